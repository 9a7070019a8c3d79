// Every notice's Japanese sentence, one row a code in the codes' order (the English ones are in english.cpp):
// worded from the notice's values, numbers to six significant digits as the designer page shows them.
#include "camdesign/text/notice_text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "camdesign/text/number_text.h"
#include "camdesign/text/table_order.h"

namespace camdesign {

namespace {

// A number as the page writes one (JavaScript's String of the value rounded to six significant digits): whole
// numbers in full, else the shortest digits, in fixed form from 1e-6 to below 1e21 ("0.000123", "1e-7",
// "1.5e+21"), never "-0".
std::string pageNumber(double value)
{
    if (!std::isfinite(value))
        return value != value ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
    if (value == 0)
        return "0";
    const bool whole = std::trunc(value) == value && std::fabs(value) < 1e21;
    const double shown = whole ? value : std::strtod(significantText(value, 6).c_str(), nullptr);
    // The shortest digits and the place of the decimal point: shown = 0.DIGITS x 10^point.
    const std::string written = shortestText(std::fabs(shown));
    const size_t e = written.find('e');
    std::string digits;
    int point = 0;
    bool seenPoint = false;
    for (size_t k = 0; k < std::min(e, written.size()); k++) {
        if (written[k] == '.') {
            seenPoint = true;
            continue;
        }
        digits += written[k];
        if (!seenPoint)
            point++;
    }
    if (e != std::string::npos)
        point += std::atoi(written.c_str() + e + 1);
    // Leading zeros ("0.0012") move the point; trailing ones ("1200") are places before it.
    const size_t first = digits.find_first_not_of('0');
    point -= static_cast<int>(first);
    digits = digits.substr(first);
    digits = digits.substr(0, digits.find_last_not_of('0') + 1);
    const int count = static_cast<int>(digits.size());
    std::string text;
    if (point >= count && point <= 21)
        text = digits + std::string(static_cast<size_t>(point - count), '0');
    else if (point > 0 && point <= 21)
        text = digits.substr(0, static_cast<size_t>(point)) + "." + digits.substr(static_cast<size_t>(point));
    else if (point > -6 && point <= 0)
        text = "0." + std::string(static_cast<size_t>(-point), '0') + digits;
    else
        text = digits.substr(0, 1) + (count > 1 ? "." + digits.substr(1) : "") + "e" + (point - 1 > 0 ? "+" : "") +
               std::to_string(point - 1);
    return (shown < 0 ? "-" : "") + text;
}

std::string num(const Notice& n, size_t k) { return k < n.values.size() ? pageNumber(n.values[k]) : "?"; }
std::string deg(const Notice& n, size_t k) { return num(n, k) + "°"; }

// "10〜20°、30〜40°": the stretches held as from, to pairs in values[first] to values[end - 1].
std::string stretches(const Notice& n, size_t first, size_t end)
{
    std::string list;
    for (size_t k = first; k + 1 < end && k + 1 < n.values.size(); k += 2)
        list += (list.empty() ? "" : "、") + num(n, k) + "〜" + num(n, k + 1) + "°";
    return list;
}

using Sentence = std::string (*)(const Notice&);

// A sentence that quotes nothing.
#define FIXED(text) [](const Notice&) { return std::string(text); }

struct JapaneseEntry {
    NoticeCode code;
    Sentence japanese;
};

// One row a code, in the codes' order; a code's number quoted where its English sentence quotes it too.
constexpr JapaneseEntry JAPANESE_TABLE[] = {
    {NoticeCode::PRESSURE_ANGLE_RISE,
     [](const Notice& v) {
         return "上昇中に圧力角が " + deg(v, 0) + " に達し（" + deg(v, 1) + " で）、限界 " + deg(v, 2) + " を超えています。";
     }},
    {NoticeCode::PRESSURE_ANGLE_RETURN,
     [](const Notice& v) {
         return "下降中に圧力角が " + deg(v, 0) + " に達し（" + deg(v, 1) + " で）、限界 " + deg(v, 2) + " を超えています。";
     }},
    // One notice a cusp: its stretch, values[0] to values[1].
    {NoticeCode::FLAT_FACE_CUSP,
     [](const Notice& v) { return "平面従動節の輪郭に尖りがあります（" + stretches(v, 0, 2) + "）。"; }},
    {NoticeCode::ROLLER_UNDERCUT,
     [](const Notice& v) {
         return "ローラ半径 " + num(v, 0) + " mm がピッチ曲線の凸部の最小曲率半径 " + num(v, 1) + " mm 以上です（" +
                deg(v, 2) + " で）：アンダーカットが生じます。";
     }},
    {NoticeCode::INFINITE_JERK,
     [](const Notice& v) {
         std::string list;
         for (size_t k = 0; k < v.values.size(); k++)
             list += (k ? "、" : "") + deg(v, k);
         return "加速度が跳ぶため躍度が無限大になります（" + list + "）。";
     }},
    {NoticeCode::CONTACT_STRESS_NOT_GIVEN,
     FIXED("輪郭が自身と交差するため接触応力は求めていません。")},
    {NoticeCode::FOLLOWER_JUMPS,
     [](const Notice& v) {
         return num(v, 0) + " rpm で従動節がカムから離れます（跳躍：" + stretches(v, 3, v.values.size()) +
                "）。最小接触力 " + num(v, 1) + " N（" + deg(v, 2) + " で）。";
     }},
    {NoticeCode::PRELOAD_NEEDED,
     [](const Notice& v) {
         return "この回転数では初期ばね力が " + num(v, 0) + " N 以上必要です。現状では " + num(v, 2) +
                " rpm まで接触を保ちます。";
     }},
    {NoticeCode::UNEXPECTED_ARGUMENT, FIXED("不明なオプションか、余分な語があります。")},
    {NoticeCode::MISSING_ARGUMENT, FIXED("必要なオプションか値がありません。")},
    {NoticeCode::ARGUMENT_COUNT, FIXED("オプションの値の個数が正しくありません。")},
    {NoticeCode::INVALID_VALUE, FIXED("オプションの値が選択肢にないか、正しくありません。")},
    {NoticeCode::COMMAND_LINE, FIXED("コマンドラインが正しくありません。")},
    {NoticeCode::UNKNOWN_COMMAND, FIXED("不明なコマンドです。")},
    {NoticeCode::EMPTY_VALUE, FIXED("値を入力してください。")},
    {NoticeCode::NOT_FINITE, FIXED("有限の数値を入力してください。")},
    {NoticeCode::NOT_DECIMAL, FIXED("数値を入力してください。")},
    {NoticeCode::UNDERFLOWS, FIXED("値が小さすぎます。")},
    {NoticeCode::NOT_POSITIVE, FIXED("正の数を入力してください。")},
    {NoticeCode::NOT_A_COUNT, [](const Notice& v) { return "1〜" + num(v, 0) + " の整数を入力してください。"; }},
    {NoticeCode::UNKNOWN_LAW, FIXED("カム曲線の番号か名前が正しくありません。")},
    {NoticeCode::POINTS_OUT_OF_ORDER, FIXED("点 A、B は 0 < TA < TB < 1 の順に並べてください。")},
    {NoticeCode::POINTS_NEEDED, FIXED("カム曲線 7 には点 TA、SA、TB、SB が必要です。")},
    {NoticeCode::LAW_OVERFLOWS_AT,
     [](const Notice& v) {
         return "カム曲線 " + num(v, 0) + " の値が T = " + num(v, 1) + " で大きすぎて計算できません。";
     }},
    {NoticeCode::LAW_7_OVERFLOWS, FIXED("カム曲線 7 の値が大きすぎて計算できません。")},
    {NoticeCode::TOO_MANY_LAWS,
     [](const Notice& v) {
         return "1 つの図に描けるカム曲線は " + num(v, 0) + " 本までです（" + num(v, 1) + " 本）。";
     }},
    {NoticeCode::SAME_OUTPUT_FILE, FIXED("2 つの出力が同じファイルを指しています：別々のファイル名にしてください。")},
    {NoticeCode::TABLE_TO_STANDARD_OUTPUT, FIXED("標準出力には結果を書きます：数表にはファイル名を指定してください。")},
    {NoticeCode::OPTION_BESIDE_DESIGN, FIXED("設計ファイルと一緒には使えないオプションです（出力のオプションだけが使えます）。")},
    {NoticeCode::RUNNING_OPTION_BESIDE_DESIGN, FIXED("運転条件は設計ファイルの \"running\" に書いてください。")},
    {NoticeCode::LAW_AND_SEGMENTS, FIXED("1 つのカム曲線の指定と区間の指定は同時に使えません。")},
    {NoticeCode::NO_PROGRAM, FIXED("運動線図がありません：カム曲線か区間を指定してください。")},
    {NoticeCode::SHORTHAND_OPTION_WITH_SEGMENTS, FIXED("区間を指定するときは、角度・変位・カム曲線を各区間に書きます。")},
    {NoticeCode::ROLLER_RADIUS_WITHOUT_ROLLER, FIXED("ローラ半径はローラ従動節だけのものです。")},
    {NoticeCode::OFFSET_OPTION_OF_OSCILLATING, FIXED("オフセットは直動従動節だけのものです：揺動ローラは揺動中心距離とアーム長さで置きます。")},
    {NoticeCode::ARM_OPTION_WITHOUT_OSCILLATING, FIXED("揺動ローラ従動節だけの項目です。")},
    {NoticeCode::ARM_OPTION_NEEDED, FIXED("揺動ローラ従動節には揺動中心距離とアーム長さが必要です。")},
    {NoticeCode::SEGMENT_KIND_UNKNOWN, FIXED("区間は rise、dwell、return、poly、cv のいずれかで始めてください。")},
    {NoticeCode::DWELL_SYNTAX, FIXED("停留区間は dwell,角度 と書きます。")},
    {NoticeCode::MOVE_SYNTAX, FIXED("上昇・下降区間は 種類,角度,変位,カム曲線 と書きます（カム曲線 7 には点、10 には形状を続けます）。")},
    {NoticeCode::SEGMENT_POINTS_NEEDED, FIXED("カム曲線 7 には点 TA、SA、TB、SB が必要です。")},
    {NoticeCode::SEGMENT_POINTS_NOT_LAW_7, FIXED("点を取るのはカム曲線 7 だけです。")},
    {NoticeCode::DWELL_NEGATIVE, FIXED("0 以上の値を入力してください。")},
    {NoticeCode::BASE_RADIUS_OF_SIZE, FIXED("基礎円半径は size コマンドが求めます：指定しないでください。")},
    {NoticeCode::RUNNING_OUT_OF_RANGE,
     [](const Notice& v) {
         return std::string() + num(v, 0) + "〜" + num(v, 1) + " の値を入力してください。";
     }},
    {NoticeCode::RUNNING_NEEDS_SPEED, FIXED("この運転条件には回転数が必要です。")},
    {NoticeCode::CAM_WIDTH_OF_KNIFE, FIXED("ナイフエッジ従動節に接触応力はありません：カム幅は不要です。")},
    {NoticeCode::MATERIAL_NEEDS_WIDTH, FIXED("材料の値にはカム幅が必要です。")},
    {NoticeCode::RUNNING_WITHOUT_SPEED, FIXED("運転条件には回転数が必要です。")},
    {NoticeCode::DESIGN_UNREADABLE, FIXED("設計ファイルを読めません。")},
    {NoticeCode::DESIGN_NOT_JSON, FIXED("設計ファイルが JSON ではありません。")},
    {NoticeCode::DESIGN_TOO_DEEP, [](const Notice& v) { return "設計ファイルの入れ子が " + num(v, 0) + " 段を超えています。"; }},
    {NoticeCode::KEY_NOT_OBJECT, FIXED("この項目はオブジェクトでなければなりません。")},
    {NoticeCode::KEY_UNKNOWN, FIXED("設計にない項目です。")},
    {NoticeCode::KEY_NOT_NUMBER, FIXED("数値を入力してください。")},
    {NoticeCode::KEY_NOT_CHOICE, FIXED("選択肢にない値です。")},
    {NoticeCode::KEY_MISSING, FIXED("必要な項目がありません。")},
    {NoticeCode::SEGMENTS_NOT_LIST, FIXED("区間は空でない配列でなければなりません。")},
    {NoticeCode::KEY_NOT_OF_DWELL, FIXED("停留区間にはない項目です。")},
    {NoticeCode::DWELL_LIFT_NOT_ZERO, FIXED("停留区間の変位は 0 です。")},
    {NoticeCode::LAW_KEY_UNKNOWN, [](const Notice& v) { return "カム曲線は 0〜" + num(v, 0) + " の番号かその名前です。"; }},
    {NoticeCode::LAW_NAME_MISMATCH, [](const Notice& v) { return "カム曲線 " + num(v, 0) + " の名前と一致しません。"; }},
    {NoticeCode::POINTS_KEY_NEEDED, FIXED("カム曲線 7 には点 [TA, SA, TB, SB] が必要です。")},
    {NoticeCode::POINTS_KEY_NOT_LAW_7, FIXED("点を取るのはカム曲線 7 だけです。")},
    {NoticeCode::POINTS_KEY_NOT_FOUR, FIXED("点は TA、SA、TB、SB の 4 つです。")},
    {NoticeCode::KEY_NOT_OF_FOLLOWER, FIXED("この従動節にはない項目です。")},
    {NoticeCode::KEY_NEEDED_BY_OSCILLATING, FIXED("揺動ローラ従動節に必要な項目です。")},
    {NoticeCode::RUNNING_NOT_OBJECT, FIXED("運転条件はオブジェクトか null です。")},
    {NoticeCode::RUNNING_KEY_UNKNOWN, FIXED("運転条件にない項目です。")},
    {NoticeCode::DESIGN_TOO_LARGE,
     [](const Notice& v) { return "設計ファイルが " + num(v, 0) + " バイトを超えています。"; }},
    {NoticeCode::LENGTH_OUT_OF_RANGE,
     [](const Notice& v) {
         return std::string() + num(v, 1) + "〜" + num(v, 2) + " mm の値を入力してください（入力値 " + num(v, 0) + "）。";
     }},
    {NoticeCode::SIGNED_LENGTH_OUT_OF_RANGE,
     [](const Notice& v) {
         return "絶対値が " + num(v, 1) + "〜" + num(v, 2) + " mm の値を入力してください（入力値 " + num(v, 0) + "）。";
     }},
    {NoticeCode::PRESSURE_LIMIT_OUT_OF_RANGE,
     [](const Notice& v) {
         return std::string() + num(v, 1) + "〜" + num(v, 2) + "° の値を入力してください（入力値 " + num(v, 0) + "）。";
     }},
    {NoticeCode::SEGMENT_ANGLE_OUT_OF_RANGE,
     [](const Notice& v) {
         return "区間の角度は " + num(v, 1) + "〜" + num(v, 2) + "° です（入力値 " + num(v, 0) + "）。";
     }},
    {NoticeCode::SWING_OUT_OF_RANGE,
     [](const Notice& v) {
         return "揺動角は " + num(v, 1) + "〜" + num(v, 2) + "° です（入力値 " + num(v, 0) + "）。";
     }},
    {NoticeCode::LAW_OUT_OF_RANGE, [](const Notice& v) { return "カム曲線の番号は 0〜" + num(v, 0) + " です。"; }},
    {NoticeCode::POINTS_NOT_RISING, FIXED("点 A、B は 0 < TA < TB < 1、0 < SA < SB < 1 の順に並べてください。")},
    {NoticeCode::NO_RISE, FIXED("上昇区間がありません。")},
    {NoticeCode::OVER_ONE_TURN, [](const Notice& v) { return "区間の角度の合計 " + deg(v, 0) + " が 360° を超えています。"; }},
    {NoticeCode::BELOW_ZERO_LIFT, [](const Notice& v) { return "変位が負になります（" + num(v, 0) + "）。"; }},
    {NoticeCode::SWING_TOO_LARGE,
     [](const Notice& v) {
         return "揺動角 " + deg(v, 0) + " は最大 " + deg(v, 1) + " を超えています。";
     }},
    {NoticeCode::NOT_BACK_AT_ZERO, [](const Notice& v) { return "運動線図の終わりで変位が 0 に戻りません（" + num(v, 0) + "）。"; }},
    {NoticeCode::OFFSET_OFF_BASE_CIRCLE,
     [](const Notice& v) {
         return "オフセット " + num(v, 1) + " mm が基礎円半径 " + num(v, 0) + " mm 以上です。";
     }},
    {NoticeCode::OFFSET_OFF_PITCH_CIRCLE,
     [](const Notice& v) {
         return "オフセット " + num(v, 1) + " mm がピッチ円半径 " + num(v, 0) + " mm 以上です。";
     }},
    {NoticeCode::OFFSET_OF_OSCILLATING, FIXED("オフセットは直動従動節だけのものです。")},
    {NoticeCode::PIVOT_AT_CENTRE, FIXED("揺動中心がカム中心と重なっています。")},
    {NoticeCode::PIVOT_LEAVES_NO_PLACE, FIXED("揺動中心距離とアーム長さではローラがピッチ円に届きません。")},
    {NoticeCode::ARM_PAST_180,
     [](const Notice& v) {
         return "静止時のアーム角度 " + deg(v, 0) + " が最大 " + deg(v, 1) + " を超えています。";
     }},
    {NoticeCode::OUTPUT_NOT_DRAWING, FIXED("輪郭のファイルは .dxf か .svg です。")},
    {NoticeCode::OUTPUT_NOT_SVG, FIXED("カム線図のファイルは .svg です。")},
    {NoticeCode::CONTOUR_CROSSES_NO_DXF, FIXED("輪郭が自身と交差するため DXF は書けません。")},
    {NoticeCode::CONTOUR_CROSSES_NO_TABLE, FIXED("輪郭に尖りがあるため数表は書けません。")},
    {NoticeCode::CONTOUR_CROSSES_NO_CUT, FIXED("輪郭が自身と交差するため加工データは書けません。")},
    {NoticeCode::CAM_NOT_FINITE, FIXED("カムの値が大きすぎて計算できません。")},
    {NoticeCode::CUTTER_TOO_LARGE,
     [](const Notice& v) {
         return "工具半径 " + num(v, 0) + " mm が凹部の最小曲率半径 " + num(v, 1) + " mm（" + deg(v, 2) + " で）より大きいです。";
     }},
    {NoticeCode::NO_ARCS_FIT, FIXED("許容差内で円弧を当てはめられません。")},
    {NoticeCode::FLAT_HAS_NO_PITCH, FIXED("平面従動節にピッチ曲線はありません。")},
    {NoticeCode::POLAR_NOT_ONE_RADIUS, FIXED("極座標表は 1 つの角度に 1 つの半径を持つ輪郭だけです。")},
    {NoticeCode::OUTPUT_NOT_OF_CAM_KIND, FIXED("この種類のカムにはこのファイルがありません。")},
    {NoticeCode::POLY_VIA_OUTSIDE, FIXED("経由点の位置は 0 と 1 の間です。")},
    {NoticeCode::POLY_VIA_REPEATED, FIXED("同じ位置に経由点が 2 つあります。")},
    {NoticeCode::POLY_TOO_MANY_CONDITIONS,
     [](const Notice& v) {
         return "条件が " + num(v, 0) + " 個あり、最大 " + num(v, 1) + " 個を超えています。";
     }},
    {NoticeCode::POLY_SINGULAR, FIXED("この条件では多項式が一つに決まりません。")},
    {NoticeCode::POLY_ILL_CONDITIONED, FIXED("この条件では多項式を精度よく求められません。")},
    {NoticeCode::POLY_OVERFLOWS, FIXED("この条件では多項式の値が大きすぎて計算できません：小さな値にしてください。")},
    {NoticeCode::CONTOUR_CROSSES_NO_SOLID, FIXED("輪郭が自身と交差するため立体は書けません。")},
    {NoticeCode::BORE_LEAVES_THIN_WALL,
     [](const Notice& v) {
         return "軸穴 " + num(v, 0) + " mm では肉厚が " + num(v, 1) + " mm しか残りません（最小 " + num(v, 2) + " mm）。";
     }},
    {NoticeCode::TOLERANCE_BELOW_STL_ROUNDING,
     [](const Notice& v) {
         return "許容差 " + num(v, 0) + " mm は STL の丸め " + num(v, 1) + " mm より小さいです。";
     }},
    {NoticeCode::SOLID_NOT_STL, FIXED("立体のファイル名は .stl で終えてください。")},
    {NoticeCode::SOLID_CURVE_CORNER,
     [](const Notice& v) { return deg(v, 0) + " 付近で輪郭か溝壁が尖っているため立体は書けません。"; }},
    {NoticeCode::SOLID_FACES_CROSS,
     [](const Notice& v) {
         return "許容差 " + num(v, 0) + " mm では立体の面が交差します：許容差を変えるか、間隔を広げてください。";
     }},
    {NoticeCode::RATIOS_NOT_RANGE, FIXED("比は 始め:終わり:刻み の 3 つの数値で書きます。")},
    {NoticeCode::RATIOS_OUT_OF_RANGE,
     [](const Notice& v) {
         return "比は " + num(v, 0) + " 以上 " + num(v, 1) + " 以下で、始め < 終わり、刻み > 0 です。";
     }},
    {NoticeCode::RATIOS_TOO_MANY,
     [](const Notice& v) {
         return "比が " + num(v, 0) + " 個あり、最大 " + num(v, 1) + " 個を超えています：刻みを大きくしてください。";
     }},
    {NoticeCode::STIFFNESS_NEEDS_MASS, FIXED("剛性には従動節の質量が必要です。")},
    {NoticeCode::DAMPING_NEEDS_STIFFNESS, FIXED("減衰比には剛性が必要です。")},
    {NoticeCode::VIBRATION_NO_STEADY_STATE, FIXED("振動が定常状態に落ち着きません。")},
    {NoticeCode::VIBRATION_JUMP,
     [](const Notice& v) {
         return "振動を含めると従動節が跳躍します（" + stretches(v, 0, v.values.size()) + "）。";
     }},
    {NoticeCode::VIBRATION_RESIDUAL_LARGE,
     FIXED("停留区間の残留振動が直前の変位の 1 % を超えています：より滑らかなカム曲線、長い区間、または剛性の高い"
           "従動系にしてください。")},
    {NoticeCode::SCCA_SHAPE_OUT_OF_RANGE,
     [](const Notice& v) {
         return "カム曲線 10 の形状は 0 ≤ B、0 ≤ C、B + C ≤ 1 です（B = " + num(v, 0) + "、C = " + num(v, 1) + "）。";
     }},
    {NoticeCode::SCCA_NEEDED, FIXED("カム曲線 10 には形状 B、C が必要です。")},
    {NoticeCode::SEGMENT_SCCA_NEEDED, FIXED("カム曲線 10 には形状 B、C が必要です。")},
    {NoticeCode::SCCA_KEY_NEEDED, FIXED("カム曲線 10 には形状 [B, C] が必要です。")},
    {NoticeCode::SCCA_KEY_NOT_LAW_10, FIXED("形状を取るのはカム曲線 10 だけです。")},
    {NoticeCode::SCCA_KEY_NOT_TWO, FIXED("形状は 2 つの数値 [B, C] です。")},
    {NoticeCode::POLY_SYNTAX, FIXED("多項式区間は poly,角度,終端 の後に v0=、a0=、j0=、v1=、a1=、j1=、via=F:S を書きます。")},
    {NoticeCode::CV_SYNTAX, FIXED("等速度区間は cv,角度,変位の変化 と書きます。")},
    {NoticeCode::POLY_KEY_UNKNOWN, FIXED("多項式区間の条件は v0、a0、j0、v1、a1、j1、via だけです。")},
    {NoticeCode::POLY_KEY_REPEATED, FIXED("同じ条件が 2 回書かれています。")},
    {NoticeCode::POLY_VIA_SYNTAX, FIXED("経由点は via=F:S（2 つの数値）と書きます。")},
    {NoticeCode::POLY_VIA_NOT_PAIRS, FIXED("経由点は数値の組 [F, S] の配列です。")},
    {NoticeCode::KEY_NOT_OF_KIND, FIXED("この種類の区間にはない項目です。")},
    {NoticeCode::POLY_START_AFTER_POLY, FIXED("多項式区間に続く多項式区間には始端の条件を書けません：接続点では前の区間の v1、a1 を引き継ぎます。")},
    {NoticeCode::CV_CHANGE_ZERO, FIXED("等速度区間の変位の変化は 0 にできません：停留区間にしてください。")},
    {NoticeCode::VELOCITY_JUMP,
     [](const Notice& v) {
         return std::string() + deg(v, 2) + " で速度が " + num(v, 0) + " から " + num(v, 1) + " に跳びます：多項式区間でつないでください。";
     }},
    {NoticeCode::SEGMENT_LIFT_OUT_OF_RANGE,
     [](const Notice& v) {
         return "変位が " + deg(v, 1) + " で " + num(v, 0) + " に達し、" + num(v, 2) + "〜" + num(v, 3) +
                " の範囲を外れます：多項式区間の終端の値か経由点を変えてください。";
     }},
    {NoticeCode::ARM_PRELOAD_NEEDED,
     [](const Notice& v) {
         return "この回転数ではアームの初期ばねトルクが " + num(v, 0) + " N·m 以上必要です。現状では " + num(v, 2) +
                " rpm まで接触を保ちます。";
     }},
    {NoticeCode::MASS_OF_OSCILLATING, FIXED("揺動アームは揺動中心まわりに回ります：質量ではなく慣性モーメント (kg·m²) を入力してください。")},
    {NoticeCode::ARM_INERTIA_OF_TRANSLATING, FIXED("直動従動節には慣性モーメントではなく質量 (kg) を入力してください。")},
    {NoticeCode::VIBRATION_OF_OSCILLATING, FIXED("剛性と減衰比は直動従動節だけのものです：揺動アームは剛体として扱います。")},
    {NoticeCode::GROOVE_NEEDS_ROLLER, FIXED("溝カムにできるのはローラ従動節（直動・揺動）だけです。")},
    {NoticeCode::GROOVE_OPTION_WITHOUT_GROOVE, FIXED("溝カムの項目です：溝カムにしてください。")},
    {NoticeCode::GROOVE_VALUE_OUT_OF_RANGE,
     [](const Notice& v) {
         return std::string() + num(v, 0) + "〜" + num(v, 1) + " mm の値を入力してください。";
     }},
    {NoticeCode::GROOVE_NEEDS_NO_SPRING, FIXED("溝カムはローラを両側から拘束するため、ばねも初期ばね力も使いません。")},
    // The page named the wall's undercut stretches, which the notice does not hold: the angle of the tightest bend.
    {NoticeCode::GROOVE_INNER_UNDERCUT,
     [](const Notice& v) {
         return "内側の溝壁が折り返します（" + deg(v, 2) + "）：溝幅の半分 " + num(v, 0) +
                " mm がピッチ曲線の凸部の曲率半径を超えています。";
     }},
    {NoticeCode::GROOVE_OUTER_UNDERCUT,
     [](const Notice& v) {
         return "外側の溝壁が折り返します（" + deg(v, 2) + "）：溝幅の半分 " + num(v, 0) +
                " mm がピッチ曲線の凹部の曲率半径を超えています。";
     }},
    {NoticeCode::GROOVE_WALL_CROSSES, FIXED("溝壁が折り返すため（警告を参照）溝を加工できず、ファイルは書けません。")},
    {NoticeCode::GROOVE_CUTTER_TOO_WIDE,
     [](const Notice& v) {
         return "工具半径 " + num(v, 0) + " mm が溝幅の半分 " + num(v, 1) + " mm を超えています。";
     }},
    {NoticeCode::GROOVE_DEPTH_BEYOND_THICKNESS,
     [](const Notice& v) {
         return "溝の深さ " + num(v, 0) + " mm が立体の厚さ " + num(v, 1) + " mm を超えています。";
     }},
    {NoticeCode::NUMBER_OUTSIDE_RANGE,
     [](const Notice& v) {
         return std::string() + num(v, 0) + "〜" + num(v, 1) + " の値を入力してください。";
     }},
    {NoticeCode::CUTTER_AND_TOOLPATH_APART, FIXED("工具経路は工具中心の経路です：工具半径と工具経路は一緒に指定してください。")},
    {NoticeCode::TOLERANCE_BELOW_GCODE,
     [](const Notice& v) {
         return "工具経路には許容差 " + num(v, 0) + " mm 以上が必要です（G コードの丸め " + num(v, 1) + " mm）。";
     }},
    {NoticeCode::PITCH_FILE_FORMAT, FIXED("ピッチ曲線は .dxf か .svg のファイルに書きます。")},
    {NoticeCode::SOLID_OPTION_WITHOUT_SOLID, FIXED("立体の項目です：立体 (STL) を書くときに指定してください。")},
    {NoticeCode::FILE_TO_STANDARD_OUTPUT, FIXED("標準出力はレポートを運ぶため、ファイル名を指定してください。")},
    {NoticeCode::OSCILLATING_NOT_SIZED, FIXED("揺動ローラ従動節の基礎円半径は揺動中心とアーム長さで決まるため、size では求めません。")},
    {NoticeCode::SIZE_LIMIT_OF_ROLLER, FIXED("この条件はローラ従動節だけに適用されます。")},
    {NoticeCode::SIZE_LIMIT_OF_FLAT, FIXED("この条件は平面従動節だけに適用されます。")},
    {NoticeCode::OFFSET_SEARCH_OF_FLAT, FIXED("平面従動節のオフセットは輪郭も曲率半径も変えないため、探索しません。")},
    {NoticeCode::BARREL_NEEDS_ROLLER, FIXED("円筒カムの従動節は溝の中の直動ローラです：--follower roller にしてください。")},
    {NoticeCode::BARREL_GROOVE_TOO_DEEP,
     [](const Notice& v) {
         return "溝の深さ " + num(v, 0) + " mm は R - h = " + num(v, 1) + " mm より浅くしてください。";
     }},
    {NoticeCode::BARREL_VALUE_OUT_OF_RANGE,
     [](const Notice& v) { return num(v, 1) + "〜" + num(v, 2) + " mm の値にしてください。"; }},
    {NoticeCode::BARREL_TOO_SHORT,
     [](const Notice& v) { return "円筒の長さは " + num(v, 1) + " mm 以上必要です。"; }},
    {NoticeCode::BARREL_WALLS_REACH_ENDS, FIXED("縁が 0 では溝壁が円筒の端に達します。")},
    {NoticeCode::BARREL_RIGID, FIXED("円筒カムの従動節は剛体として扱い、従動系の振動は求めません。")},
    {NoticeCode::BARREL_WALL_UNDERCUT,
     [](const Notice& v) {
         return "溝壁が折り返しています：溝幅の半分 " + num(v, 0) + " mm が展開図上のピッチ曲線の最小曲率半径 " +
                num(v, 1) + " mm（" + deg(v, 2) + "、軸から " + num(v, 3) + " mm）を超えています。";
     }},
    {NoticeCode::NOT_OF_CAM_KIND,
     [](const Notice& v) { return "この種類のカムにはない指定です（使えるのは " + v.words.at(1) + "）。"; }},
    // Writing the outputs and the command's own faults.
    {NoticeCode::FILE_NOT_WRITTEN, FIXED("ファイルを書けません。")},
    {NoticeCode::STANDARD_OUTPUT_NOT_WRITTEN, FIXED("標準出力に書けません。")},
    {NoticeCode::OUT_OF_MEMORY, FIXED("メモリが足りません：何も書きません。")},
    {NoticeCode::INTERNAL_FAULT, FIXED("プログラム内部の障害です（報告してください）。")},
};
static_assert(rowsInIdOrder(JAPANESE_TABLE, &JapaneseEntry::code, NoticeCode::COUNT),
              "one row a code, in the codes' order");

} // namespace

std::string japaneseText(const Notice& notice)
{
    return JAPANESE_TABLE[static_cast<int>(notice.code)].japanese(notice);
}

std::string pageNumberText(double value) { return pageNumber(value); }

} // namespace camdesign
