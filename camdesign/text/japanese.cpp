// Every notice's Japanese sentence, one row a code in the codes' order (the English ones are in english.cpp):
// worded from the notice's values, numbers to six significant digits as the designer page shows them.
#include "camdesign/text/notice_text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "camdesign/text/english.h"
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

// values[k] written by `format`; "?" where the notice has no such value (the page words a code with none).
std::string shown(const Notice& n, size_t k, std::string (*format)(double))
{
    return k < n.values.size() ? format(n.values[k]) : "?";
}
std::string num(const Notice& n, size_t k) { return shown(n, k, pageNumber); }
std::string deg(const Notice& n, size_t k) { return num(n, k) + "°"; }
// A value to a fixed count of decimals, as the English report line writes it.
std::string fixed(const Notice& n, size_t k, int places)
{
    return k < n.values.size() ? fixedText(n.values[k], places) : "?";
}
// A value rounded as the English sentence rounds it (significant digits), then written as the page writes it.
std::string digits(double value, int significant)
{
    return pageNumber(std::strtod(significantText(value, significant).c_str(), nullptr));
}
std::string twoDigits(double value) { return digits(value, 2); }
std::string threeDigits(double value) { return digits(value, 3); }
std::string word(const Notice& n, size_t k) { return k < n.words.size() ? n.words[k] : std::string(); }
// "「abc」": a text as typed.
std::string typed(const Notice& n, size_t k = 0) { return "「" + word(n, k) + "」"; }
// The kind of cam word k names, by its word in the design file ("disk", "barrel"); another word as it stands.
std::string camKindTitle(const Notice& n, size_t k)
{
    const std::pair<const char*, const char*> titles[] = {{"disk", "板カム"}, {"barrel", "円筒カム"}};
    for (const auto& [kind, title] : titles)
        if (word(n, k) == kind)
            return title;
    return typed(n, k) + "カム";
}
// "（入力値「abc」）": what was typed, closing a refusal's sentence; nothing where the notice holds no text.
std::string got(const Notice& n) { return word(n, 0).empty() ? "" : "（入力値" + typed(n) + "）"; }
std::string gotValue(const Notice& n, size_t k) { return "（入力値 " + num(n, k) + "）"; }
// "a、b、c": a list the English joins with ", ", joined the Japanese way.
std::string listed(std::string list)
{
    for (size_t at = list.find(", "); at != std::string::npos; at = list.find(", ", at))
        list.replace(at, 2, "、");
    return list;
}

// "10°〜20°、30°〜40°": the stretches held as from, to pairs in values[first] to values[end - 1].
std::string stretches(const Notice& n, size_t first, size_t end)
{
    std::string list;
    for (size_t k = first; k + 1 < end && k + 1 < n.values.size(); k += 2)
        list += (list.empty() ? "" : "、") + deg(n, k) + "〜" + deg(n, k + 1);
    return list;
}

// "0 以上 1 以下", "0 より大きく 0.5 未満": a range, each end in or out (particles follow it unspaced).
std::string range(double lowest, double highest, bool lowestIn, bool highestIn)
{
    return pageNumber(lowest) + (lowestIn ? " 以上 " : " より大きく ") + pageNumber(highest) +
           (highestIn ? " 以下" : " 未満");
}

// The two crossings a contour can have (values[0]: 1 a cusp, 0 an undercut), as the refusals name them.
std::string crossing(const Notice& n)
{
    return !n.values.empty() && n.values[0] != 0
               ? "平面従動節の輪郭に尖点（カスプ）があり（曲率半径 r0 + s + s'' ≤ 0）、輪郭が自身と交差します"
               : "ローラがカムをアンダーカットし、輪郭が自身と交差します";
}

// The highest speed that keeps the follower on the cam as it is (values[2], 0 for none).
std::string holds(const Notice& n)
{
    return n.values.size() > 2 && n.values[2] > 0 ? "現状では " + num(n, 2) + " rpm まで接触を保ちます。"
                                                  : "現状ではどの回転数でも接触を保てません。";
}

using Sentence = std::string (*)(const Notice&);
using S = std::string;

// A sentence that quotes nothing.
#define FIXED(text) [](const Notice&) { return std::string(text); }

struct JapaneseEntry {
    NoticeCode code;
    Sentence japanese;
};

// One row a code, in the codes' order: each sentence quotes every number, unit and typed text its English one
// quotes (english.cpp), in the terms of docs/glossary.md.
constexpr JapaneseEntry JAPANESE_TABLE[] = {
    {NoticeCode::PRESSURE_ANGLE_RISE,
     [](const Notice& v) {
         return "上昇中に圧力角が " + deg(v, 0) + " に達し（" + deg(v, 1) + " で）、許容圧力角 " + deg(v, 2) +
                " を超えています。";
     }},
    {NoticeCode::PRESSURE_ANGLE_RETURN,
     [](const Notice& v) {
         return "下降中に圧力角が " + deg(v, 0) + " に達し（" + deg(v, 1) + " で）、許容圧力角 " + deg(v, 2) +
                " を超えています。";
     }},
    {NoticeCode::FLAT_FACE_CUSP,
     [](const Notice& v) {
         return deg(v, 0) + "〜" + deg(v, 1) + " で平面従動節がカムに沿えません。輪郭の曲率半径 r0 + s + s'' が " +
                num(v, 2) + " mm まで下がり（" + deg(v, 3) + " で）、尖点（カスプ）になります。";
     }},
    {NoticeCode::ROLLER_UNDERCUT,
     [](const Notice& v) {
         return "ローラ（半径 " + num(v, 0) + " mm）がカムをアンダーカットします。ピッチ曲線の凸部の最小曲率半径は " +
                num(v, 1) + " mm です（" + deg(v, 2) + " で）。";
     }},
    {NoticeCode::INFINITE_JERK,
     [](const Notice& v) {
         std::string list;
         for (size_t k = 0; k < v.values.size(); k++)
             list += (k ? "、" : "") + deg(v, k);
         return "加速度が不連続なため、躍度が無限大になります（" + list + "）。";
     }},
    {NoticeCode::CONTACT_STRESS_NOT_GIVEN,
     FIXED("接触応力は求めていません。輪郭が自身と交差し、一周にわたって従動節を支えられないためです。")},
    {NoticeCode::FOLLOWER_JUMPS,
     [](const Notice& v) {
         return num(v, 0) + " rpm では従動節がカムから離れます（跳躍、" + stretches(v, 3, v.values.size()) +
                "）。接触力は " + num(v, 1) + " N まで下がります（" + deg(v, 2) + " で）。";
     }},
    {NoticeCode::PRELOAD_NEEDED,
     [](const Notice& v) {
         return "この回転数で接触を保つには、初期ばね力が " + num(v, 0) + " N 以上必要です（ばね定数 " + num(v, 1) +
                " N/mm）。" + holds(v);
     }},
    // CLI11's own faults: its message is English, so the sentence says only what kind of fault it is.
    {NoticeCode::UNEXPECTED_ARGUMENT, FIXED("不明なオプションか、余分な語があります。")},
    {NoticeCode::MISSING_ARGUMENT, FIXED("必要なオプションか値がありません。")},
    {NoticeCode::ARGUMENT_COUNT, FIXED("オプションの値の個数が正しくありません。")},
    {NoticeCode::INVALID_VALUE, FIXED("オプションの値が選択肢にないか、正しくありません。")},
    {NoticeCode::COMMAND_LINE, FIXED("コマンドラインが正しくありません。")},
    {NoticeCode::UNKNOWN_COMMAND,
     [](const Notice& v) { return "不明なコマンドです" + got(v) + "。" + listed(word(v, 1)) + " のいずれかを指定してください。"; }},
    {NoticeCode::EMPTY_VALUE, FIXED("値が空です。値を入れるか、このオプションを外してください。")},
    {NoticeCode::NOT_FINITE,
     [](const Notice& v) { return S(word(v, 1).empty() ? "" : word(v, 1) + " には") + "有限の数値を入力してください" + got(v) + "。"; }},
    {NoticeCode::NOT_DECIMAL,
     [](const Notice& v) {
         return S(word(v, 1).empty() ? "" : word(v, 1) + " には") +
                "十進表記の数値を入力してください（1e3 のような指数表記も可）" + got(v) + "。";
     }},
    {NoticeCode::UNDERFLOWS,
     [](const Notice& v) {
         return S(word(v, 1).empty() ? "" : word(v, 1) + " の") + "値が小さすぎて 0 と区別できません（約 4.9e-324 未満）" +
                got(v) + "。";
     }},
    {NoticeCode::NOT_POSITIVE, [](const Notice& v) { return "0 より大きい値を入力してください" + got(v) + "。"; }},
    {NoticeCode::NOT_A_COUNT,
     [](const Notice& v) { return "1〜" + num(v, 0) + " の整数を入力してください" + got(v) + "。"; }},
    {NoticeCode::UNKNOWN_LAW,
     [](const Notice& v) {
         return "不明なカム曲線です" + got(v) + "。番号か名前（" + listed(word(v, 1)) + "）で指定してください。";
     }},
    {NoticeCode::POINTS_OUT_OF_ORDER,
     [](const Notice& v) {
         return "中間点は 0 < Ta < Tb < 1 としてください（入力値 Ta = " + num(v, 0) + "、Tb = " + num(v, 1) + "）。";
     }},
    {NoticeCode::POINTS_NEEDED, FIXED("カム曲線 7 には --points Ta Sa Tb Sb で中間点を指定してください。")},
    {NoticeCode::LAW_OVERFLOWS_AT,
     [](const Notice& v) {
         return "カム曲線 " + num(v, 0) + " の値が T = " + num(v, 1) +
                " で大きすぎて計算できません。S、V、A、J は有限でなければなりません。";
     }},
    {NoticeCode::LAW_7_OVERFLOWS,
     FIXED("カム曲線 7 の値が 0〜1 の間で大きすぎて計算できません。S、V、A、J は有限でなければなりません。")},
    {NoticeCode::TOO_MANY_LAWS,
     [](const Notice& v) {
         return "一つの図に描けるカム曲線は " + num(v, 0) + " 本までです（入力 " + num(v, 1) + " 本）。";
     }},
    {NoticeCode::SAME_OUTPUT_FILE,
     [](const Notice& v) {
         return word(v, 1) + " と同じファイル" + typed(v) + "を指しています。出力ごとに別のファイル名にしてください。";
     }},
    {NoticeCode::TABLE_TO_STANDARD_OUTPUT, FIXED("標準出力にはレポートを書くため、ファイル名を指定してください。")},
    {NoticeCode::OPTION_BESIDE_DESIGN,
     FIXED("--design と一緒には使えません。設計ファイルがカム全体を決めるため、一緒に使えるのは出力のオプションだけです。")},
    {NoticeCode::RUNNING_OPTION_BESIDE_DESIGN,
     FIXED("--design と一緒には使えません。運転条件も設計ファイルに書きます。")},
    {NoticeCode::LAW_AND_SEGMENTS,
     FIXED("--segment と一緒には使えません。一つのカム曲線を --lift、--rise、--dwell、--return で指定するか、"
           "運動区間の構成全体を --segment で指定してください。")},
    {NoticeCode::NO_PROGRAM,
     FIXED("カム曲線（一つのカム曲線による上昇・停留・下降）を指定するか、運動区間の構成を --segment 種類,角度[,揚程,"
           "カム曲線] で、または --design 設計ファイル.json で指定してください。")},
    {NoticeCode::SHORTHAND_OPTION_WITH_SEGMENTS,
     FIXED("一つのカム曲線で指定するときのオプションです。--segment では区間ごとに角度・揚程・カム曲線・中間点を書きます。")},
    {NoticeCode::ROLLER_RADIUS_WITHOUT_ROLLER,
     FIXED("直動ローラ従動節と揺動ローラ従動節だけの項目です（--follower roller か oscillating-roller）。")},
    {NoticeCode::OFFSET_OPTION_OF_OSCILLATING,
     FIXED("直動従動節だけの項目です。揺動ローラ従動節のアームは --pivot-distance と --arm-length で置きます。")},
    {NoticeCode::ARM_OPTION_WITHOUT_OSCILLATING,
     FIXED("--follower oscillating-roller（揺動ローラ従動節）だけの項目です。")},
    {NoticeCode::ARM_OPTION_NEEDED,
     FIXED("--follower oscillating-roller（揺動ローラ従動節）に必要です（--pivot-distance D と --arm-length L）。")},
    {NoticeCode::SEGMENT_KIND_UNKNOWN,
     [](const Notice& v) {
         return "区間は rise（上昇）、dwell（停留）、return（下降）、poly（多項式区間）、cv（等速度区間）、"
                "spline（スプライン区間）、table（運動表）のいずれかで始めてください" + got(v) + "。";
     }},
    {NoticeCode::DWELL_SYNTAX, [](const Notice& v) { return "停留区間は dwell,角度 と書きます" + got(v) + "。"; }},
    {NoticeCode::MOVE_SYNTAX,
     [](const Notice& v) {
         return word(v, 1) + " の区間は " + word(v, 1) +
                ",角度,揚程,カム曲線 と書き、カム曲線 7 には Ta,Sa,Tb,Sb を、10 には B,C を続けます" + got(v) + "。";
     }},
    {NoticeCode::SEGMENT_POINTS_NEEDED,
     [](const Notice& v) {
         return "カム曲線 7 には中間点が必要です。" + word(v, 1) + ",角度,揚程,7,Ta,Sa,Tb,Sb と書きます。";
     }},
    {NoticeCode::SEGMENT_POINTS_NOT_LAW_7,
     [](const Notice& v) { return "中間点を取るのはカム曲線 7 だけです" + got(v) + "。"; }},
    {NoticeCode::DWELL_NEGATIVE, [](const Notice& v) { return "0 以上の値を入力してください" + got(v) + "。"; }},
    {NoticeCode::BASE_RADIUS_OF_SIZE, FIXED("基礎円半径は camprofile size が求めます。指定しないでください。")},
    {NoticeCode::RUNNING_OUT_OF_RANGE,
     [](const Notice& v) {
         // The value as written, without the quotes some callers give it.
         Notice bare = v;
         if (!bare.words.empty() && bare.words[0].size() >= 2 && bare.words[0].front() == '\'' &&
             bare.words[0].back() == '\'')
             bare.words[0] = bare.words[0].substr(1, bare.words[0].size() - 2);
         const std::string bounds = v.values.size() < 4 ? num(v, 0) + "〜" + num(v, 1) + " "
                                                        : range(v.values[0], v.values[1], v.values[2] != 0,
                                                                v.values[3] != 0);
         return bounds + "の値を入力してください" + got(bare) + "。";
     }},
    {NoticeCode::RUNNING_NEEDS_SPEED,
     [](const Notice& v) { return "力は回転数で決まるため、" + word(v, 1) + "（回転数）が必要です。"; }},
    {NoticeCode::CAM_WIDTH_OF_KNIFE,
     FIXED("直動ローラ従動節・揺動ローラ従動節・平面従動節の項目です。ナイフエッジ従動節の接触応力は有限の値に"
           "なりません。")},
    {NoticeCode::MATERIAL_NEEDS_WIDTH,
     [](const Notice& v) { return "接触応力の材料の値です。" + word(v, 1) + "（カム幅）も指定してください。"; }},
    {NoticeCode::RUNNING_WITHOUT_SPEED, FIXED("運転条件は回転数で決まるため、この項目が必要です。")},
    {NoticeCode::DESIGN_UNREADABLE, [](const Notice& v) { return "設計ファイル" + typed(v) + "を読めません。"; }},
    {NoticeCode::DESIGN_NOT_JSON, [](const Notice& v) { return typed(v) + "は JSON ではありません。"; }},
    {NoticeCode::DESIGN_TOO_DEEP,
     [](const Notice& v) {
         return typed(v) + "は入れ子が " + num(v, 0) + " 段を超えています。設計ファイルにもレポートにもそこまで深い"
                "ものはありません。";
     }},
    {NoticeCode::KEY_NOT_OBJECT, FIXED("オブジェクトでなければなりません。")},
    {NoticeCode::KEY_UNKNOWN, FIXED("設計ファイルにない項目です。")},
    {NoticeCode::KEY_NOT_NUMBER, FIXED("数値でなければなりません。")},
    {NoticeCode::KEY_NOT_CHOICE,
     [](const Notice& v) { return listed(word(v, 0)) + " のいずれかでなければなりません。"; }},
    {NoticeCode::KEY_MISSING,
     [](const Notice& v) {
         return "必要な項目がありません" + (word(v, 0).empty() ? S() : "（" + listed(word(v, 0)) + " のいずれか）") + "。";
     }},
    {NoticeCode::SEGMENTS_NOT_LIST, FIXED("区間の空でない配列でなければなりません。")},
    {NoticeCode::KEY_NOT_OF_DWELL, FIXED("停留区間にはない項目です。")},
    {NoticeCode::DWELL_LIFT_NOT_ZERO, FIXED("停留区間の揚程は 0 か null です。")},
    {NoticeCode::LAW_KEY_UNKNOWN,
     [](const Notice& v) { return "カム曲線の番号 0〜" + num(v, 0) + " かその名前でなければなりません。"; }},
    {NoticeCode::LAW_NAME_MISMATCH,
     [](const Notice& v) { return "カム曲線 " + num(v, 0) + " の名前 " + word(v, 0) + " でなければなりません。"; }},
    {NoticeCode::POINTS_KEY_NEEDED, FIXED("カム曲線 7 には中間点 [Ta, Sa, Tb, Sb] が必要です。")},
    {NoticeCode::POINTS_KEY_NOT_LAW_7, FIXED("中間点を取るのはカム曲線 7 だけです。")},
    {NoticeCode::POINTS_KEY_NOT_FOUR, FIXED("中間点は四つの数値の配列 [Ta, Sa, Tb, Sb] です。")},
    {NoticeCode::KEY_NOT_OF_FOLLOWER,
     [](const Notice& v) { return "この従動節（" + word(v, 0) + "）にはない項目です。"; }},
    {NoticeCode::KEY_NEEDED_BY_OSCILLATING, FIXED("揺動ローラ従動節に必要な項目です。")},
    {NoticeCode::RUNNING_NOT_OBJECT, FIXED("運転条件はオブジェクトか null でなければなりません。")},
    {NoticeCode::RUNNING_KEY_UNKNOWN, FIXED("運転条件にない項目です。")},
    {NoticeCode::DESIGN_TOO_LARGE,
     [](const Notice& v) {
         return typed(v) + "は " + num(v, 0) + " バイトを超えています。そこまで大きな設計ファイルはありません。";
     }},
    {NoticeCode::LENGTH_OUT_OF_RANGE,
     [](const Notice& v) { return num(v, 1) + "〜" + num(v, 2) + " mm の値を入力してください" + gotValue(v, 0) + "。"; }},
    {NoticeCode::SIGNED_LENGTH_OUT_OF_RANGE,
     [](const Notice& v) {
         return S(v.values.size() > 3 && v.values[3] != 0 ? "0 か、" : "") + "絶対値が " + num(v, 1) + "〜" +
                num(v, 2) + " mm の値を入力してください" + gotValue(v, 0) + "。";
     }},
    {NoticeCode::PRESSURE_LIMIT_OUT_OF_RANGE,
     [](const Notice& v) { return deg(v, 1) + "〜" + deg(v, 2) + " の値を入力してください" + gotValue(v, 0) + "。"; }},
    {NoticeCode::SEGMENT_ANGLE_OUT_OF_RANGE,
     [](const Notice& v) { return "区間の角度は " + deg(v, 1) + "〜" + deg(v, 2) + " です" + gotValue(v, 0) + "。"; }},
    {NoticeCode::SWING_OUT_OF_RANGE,
     [](const Notice& v) { return "アームの揺動角は " + deg(v, 1) + "〜" + deg(v, 2) + " です" + gotValue(v, 0) + "。"; }},
    {NoticeCode::LAW_OUT_OF_RANGE, [](const Notice& v) { return "カム曲線の番号は 0〜" + num(v, 0) + " です。"; }},
    {NoticeCode::POINTS_NOT_RISING,
     [](const Notice& v) {
         return "カム曲線 7 が上昇し続けるように中間点を選んでください（0 < Ta < Tb < 1、S は 0〜1 の範囲、全体で "
                "V ≥ 0）。入力値は Ta = " + num(v, 0) + "、Sa = " + num(v, 1) + "、Tb = " + num(v, 2) + "、Sb = " +
                num(v, 3) + " です。";
     }},
    {NoticeCode::NO_RISE, FIXED("上昇区間が少なくとも一つ必要です。")},
    {NoticeCode::OVER_ONE_TURN,
     [](const Notice& v) { return "区間の角度の合計 " + deg(v, 0) + " が一回転（360°）を超えています。"; }},
    {NoticeCode::BELOW_ZERO_LIFT,
     [](const Notice& v) { return "従動節の変位がゼロより下がります（" + num(v, 0) + " まで）。"; }},
    {NoticeCode::SWING_TOO_LARGE,
     [](const Notice& v) { return "アームの揺動角が合計 " + deg(v, 0) + " となり、" + deg(v, 1) + " を超えています。"; }},
    {NoticeCode::NOT_BACK_AT_ZERO,
     [](const Notice& v) {
         return "運動区間の終わりで変位が " + num(v, 0) + " となり、ゼロに戻りません。下降で上昇を打ち消してください。";
     }},
    {NoticeCode::OFFSET_OFF_BASE_CIRCLE,
     [](const Notice& v) {
         return "オフセットは ±" + num(v, 0) + " mm（基礎円半径）より内側の値にしてください" + gotValue(v, 1) + "。";
     }},
    {NoticeCode::OFFSET_OFF_PITCH_CIRCLE,
     [](const Notice& v) {
         return "オフセットは ±" + num(v, 0) + " mm（基礎円半径＋ローラ半径）より内側の値にしてください" +
                gotValue(v, 1) + "。";
     }},
    {NoticeCode::OFFSET_OF_OSCILLATING, FIXED("オフセットは直動従動節の項目です。揺動ローラ従動節にはありません。")},
    {NoticeCode::PIVOT_AT_CENTRE, FIXED("0 にはできません。")},
    {NoticeCode::PIVOT_LEAVES_NO_PLACE,
     [](const Notice& v) {
         return "変位ゼロでローラを置ける位置がありません。|D| は |RP - L| = " + num(v, 0) + " と RP + L = " +
                num(v, 1) + " mm の間（両端を含まない）にしてください（RP は基礎円半径＋ローラ半径。入力値 " +
                num(v, 2) + "）。";
     }},
    {NoticeCode::ARM_PAST_180,
     [](const Notice& v) {
         return "アームは静止時にカム中心への線から " + deg(v, 0) + " にあり、最大の揺動で " + deg(v, 1) +
                " まで回ります。180° 未満にしてください。";
     }},
    {NoticeCode::OUTPUT_NOT_DRAWING,
     [](const Notice& v) { return ".dxf か .svg のファイル名にしてください" + got(v) + "。"; }},
    {NoticeCode::OUTPUT_NOT_SVG, [](const Notice& v) { return ".svg のファイル名にしてください" + got(v) + "。"; }},
    {NoticeCode::CONTOUR_CROSSES_NO_DXF,
     [](const Notice& v) {
         return crossing(v) + "。どの機械でも加工できないため、DXF は書きません（SVG の輪郭にその位置を示します）。";
     }},
    {NoticeCode::CONTOUR_CROSSES_NO_TABLE,
     [](const Notice& v) { return crossing(v) + "。曲率が無限大を通るため、数表は書きません。"; }},
    {NoticeCode::CONTOUR_CROSSES_NO_CUT,
     FIXED("輪郭が自身と交差するため（アンダーカットか尖点）、どの機械でも加工できません。")},
    {NoticeCode::CAM_NOT_FINITE,
     FIXED("この寸法とカム曲線ではカムの値が大きすぎて（有限でない）計算できません。何も書きません。")},
    {NoticeCode::CUTTER_TOO_LARGE,
     [](const Notice& v) {
         const std::string radius = v.values.size() > 1 ? radiusBelowText(v.values[1], v.values[0]) : "?";
         return "工具半径 " + shown(v, 0, shortestText) + " mm が輪郭の凹部の最小曲率半径 " + radius + " mm（" +
                deg(v, 2) +
                " で）より大きいため、工具がカムに食い込みます。";
     }},
    {NoticeCode::NO_ARCS_FIT,
     [](const Notice& v) { return deg(v, 0) + " 付近で曲線に角か尖点があるため、円弧で近似できません。"; }},
    {NoticeCode::FLAT_HAS_NO_PITCH, FIXED("平面従動節にピッチ曲線はありません。輪郭がそのままカムの形です。")},
    {NoticeCode::POLAR_NOT_ONE_RADIUS,
     FIXED("カム中心からの半直線が輪郭と二度交わるため、極座標の角度ごとの半径が一つに決まりません。")},
    {NoticeCode::OUTPUT_NOT_OF_CAM_KIND,
     [](const Notice& v) { return camKindTitle(v, 0) + "からはこのファイルを作れません。"; }},
    {NoticeCode::POLY_VIA_OUTSIDE,
     [](const Notice& v) {
         return "経由点 F = " + num(v, 0) + " は 0 と 1 の間（両端を含まない）にしてください。区間の両端は始端と"
                "終端の条件で決まります。";
     }},
    {NoticeCode::POLY_VIA_REPEATED,
     [](const Notice& v) { return "経由点 F = " + num(v, 0) + " が二度指定されています。"; }},
    {NoticeCode::POLY_TOO_MANY_CONDITIONS,
     [](const Notice& v) {
         return "多項式の条件が " + num(v, 0) + " 個あり、最大 " + num(v, 1) + " 個（次数 " +
                (v.values.size() > 1 ? pageNumber(v.values[1] - 1) : "?") + "）を超えています。";
     }},
    {NoticeCode::POLY_SINGULAR,
     FIXED("条件から多項式が一つに決まりません。その次数では出せない導関数を求める条件か、ほかの条件と重なる条件が"
           "あります。")},
    {NoticeCode::POLY_ILL_CONDITIONED,
     [](const Notice& v) {
         return "条件から多項式が数桁の精度でしか決まりません（条件数 " + shown(v, 0, threeDigits) +
                "、最大値に対する誤差 " + shown(v, 1, twoDigits) + "）。経由点を離すか、条件を減らしてください。";
     }},
    {NoticeCode::POLY_OVERFLOWS,
     [](const Notice& v) {
         return "多項式の値が大きすぎて計算できません（変位か導関数が有限でない）" + gotValue(v, 0) +
                "。小さな値にしてください。";
     }},
    {NoticeCode::CONTOUR_CROSSES_NO_SOLID,
     [](const Notice& v) { return crossing(v) + "。立体の境界にならないため、STL は書きません。"; }},
    {NoticeCode::BORE_LEAVES_THIN_WALL,
     [](const Notice& v) {
         return "軸穴 " + num(v, 0) + " mm では、輪郭上の点（" + num(v, 3) + ", " + num(v, 4) + "）までの肉厚が " +
                num(v, 1) + " mm しか残りません。肉厚は " + num(v, 2) + " mm 以上必要です。";
     }},
    {NoticeCode::TOLERANCE_BELOW_STL_ROUNDING,
     [](const Notice& v) {
         return "許容差 " + num(v, 0) + " mm は --solid には細かすぎます。STL の float32 の頂点はこの大きさのカムで最大 " +
                shown(v, 1, twoDigits) + " mm ずれるため、許容差は " +
                (v.values.size() > 1 ? twoDigits(2 * v.values[1]) : "?") +
                " mm 以上にしてください。";
     }},
    {NoticeCode::SOLID_NOT_STL, [](const Notice& v) { return ".stl のファイル名にしてください" + got(v) + "。"; }},
    {NoticeCode::SOLID_CURVE_CORNER,
     [](const Notice& v) {
         return deg(v, 0) + " 付近で輪郭か溝壁に角か尖点があり、面で近似できないため STL は書きません。";
     }},
    {NoticeCode::SOLID_FACES_CROSS,
     [](const Notice& v) {
         return "許容差 " + shown(v, 0, threeDigits) + " mm で作った立体の面は、float32 に丸めると交差します"
                "（輪郭・溝壁・縁・軸穴がほかの部分に近づきすぎているか、点のように細くなっています）。--tolerance を変えるか、各部の間隔を"
                "広げてください。";
     }},
    {NoticeCode::RATIOS_NOT_RANGE,
     [](const Notice& v) { return "始め:終わり:刻み の三つの数値で書いてください" + got(v) + "。"; }},
    {NoticeCode::RATIOS_OUT_OF_RANGE,
     [](const Notice& v) {
         return num(v, 0) + " ≤ 始め < 終わり ≤ " + num(v, 1) + "、刻み > 0 としてください" + got(v) + "。";
     }},
    {NoticeCode::RATIOS_TOO_MANY,
     [](const Notice& v) {
         return "比が " + num(v, 0) + " 個になり、最大 " + num(v, 1) + " 個を超えています。刻みを大きくしてください" +
                got(v) + "。";
     }},
    {NoticeCode::STIFFNESS_NEEDS_MASS,
     [](const Notice& v) { return "従動系は従動節の質量とともに振動するため、" + word(v, 1) + "（質量）が必要です。"; }},
    {NoticeCode::DAMPING_NEEDS_STIFFNESS,
     [](const Notice& v) { return "減衰は従動系のものなので、" + word(v, 1) + "（剛性）が必要です。"; }},
    {NoticeCode::VIBRATION_NO_STEADY_STATE,
     [](const Notice& v) {
         return "減衰のない従動系の固有振動数 " + num(v, 0) + " Hz がカムの毎秒回転数 " + num(v, 1) +
                " の整数倍のため、定常状態がありません。減衰を与えるか、回転数を変えてください。";
     }},
    {NoticeCode::VIBRATION_JUMP,
     [](const Notice& v) {
         return "振動を含めると従動節がカムから離れます（" + stretches(v, 0, v.values.size()) +
                "）。剛体として扱えば跳躍しない所です。初期ばね力かばね定数を上げるか、従動系の剛性を高めてください。";
     }},
    {NoticeCode::VIBRATION_RESIDUAL_LARGE,
     [](const Notice& v) {
         return deg(v, 2) + "〜" + deg(v, 3) + " の停留で従動節がまだ " + num(v, 0) + " mm 振動しており、直前の揚程 " +
                num(v, 1) + " mm の 1 % を超えています。より滑らかなカム曲線、長い上昇区間、または剛性の高い従動系に"
                "してください。";
     }},
    {NoticeCode::SCCA_SHAPE_OUT_OF_RANGE,
     [](const Notice& v) {
         return "カム曲線 10 の形状は 0 ≤ B、0 ≤ C、B + C ≤ 1 です（入力値 B = " + num(v, 0) + "、C = " + num(v, 1) +
                "）。";
     }},
    {NoticeCode::SCCA_NEEDED, FIXED("カム曲線 10 には --scca B C で形状を指定してください。")},
    {NoticeCode::SEGMENT_SCCA_NEEDED,
     [](const Notice& v) {
         return "カム曲線 10 には形状が必要です。" + word(v, 1) + ",角度,揚程,scca,B,C と書きます" + got(v) + "。";
     }},
    {NoticeCode::SCCA_KEY_NEEDED, FIXED("カム曲線 10 には形状 [B, C] が必要です。")},
    {NoticeCode::SCCA_KEY_NOT_LAW_10, FIXED("形状を取るのはカム曲線 10 だけです。")},
    {NoticeCode::SCCA_KEY_NOT_TWO, FIXED("形状は二つの数値の配列 [B, C] です。")},
    {NoticeCode::POLY_SYNTAX,
     [](const Notice& v) {
         return "多項式区間は poly,角度,終端の変位 の後に v0=、a0=、j0=、v1=、a1=、j1=、via=F:S を続けて書きます" +
                got(v) + "。";
     }},
    {NoticeCode::CV_SYNTAX, [](const Notice& v) { return "等速度区間は cv,角度,揚程 と書きます" + got(v) + "。"; }},
    {NoticeCode::POLY_KEY_UNKNOWN,
     [](const Notice& v) {
         return typed(v, 1) + "は多項式区間の条件ではありません。条件は v0、a0、j0、v1、a1、j1、via です" + got(v) + "。";
     }},
    {NoticeCode::POLY_KEY_REPEATED,
     [](const Notice& v) { return "条件" + typed(v, 1) + "が二度書かれています" + got(v) + "。"; }},
    {NoticeCode::POLY_VIA_SYNTAX,
     [](const Notice& v) { return "経由点は via=F:S（二つの数値）と書きます" + got(v) + "。"; }},
    {NoticeCode::POLY_VIA_NOT_PAIRS, FIXED("経由点は数値の組 [F, S] の配列です。")},
    {NoticeCode::KEY_NOT_OF_KIND,
     [](const Notice& v) { return "この種類の区間（" + word(v, 0) + "）にはない項目です。"; }},
    {NoticeCode::POLY_START_AFTER_POLY,
     FIXED("多項式区間に続く多項式区間には書けません。接続点では前の区間の v1、a1 を引き継ぎます。")},
    {NoticeCode::CV_CHANGE_ZERO, FIXED("等速度区間の揚程は 0 にできません。停留区間にしてください。")},
    {NoticeCode::VELOCITY_JUMP,
     [](const Notice& v) {
         return deg(v, 2) + " で 1階角度微分 ds/dθ が " + num(v, 0) + " から " + num(v, 1) + " " + word(v, 0) +
                " へ不連続に変わります。多項式区間でつないでください。";
     }},
    {NoticeCode::SEGMENT_LIFT_OUT_OF_RANGE,
     [](const Notice& v) {
         return "変位が " + deg(v, 1) + " で " + num(v, 0) + word(v, 0) + " に達し、" + num(v, 2) + "〜" + num(v, 3) +
                word(v, 0) + " の範囲を外れます。多項式区間の終端の変位か経由点を変えてください。";
     }},
    {NoticeCode::ARM_PRELOAD_NEEDED,
     [](const Notice& v) {
         return "この回転数でアームの接触を保つには、初期ばねトルクが " + num(v, 0) + " N·m 以上必要です（ばね定数 " +
                num(v, 1) + " N·m/rad）。" + holds(v);
     }},
    {NoticeCode::MASS_OF_OSCILLATING,
     [](const Notice& v) {
         return "質量は直動従動節の項目です。揺動アームは揺動中心まわりに回るため、代わりに " + word(v, 1) +
                "（揺動中心まわりの慣性モーメント、kg·m²）を指定してください。";
     }},
    {NoticeCode::ARM_INERTIA_OF_TRANSLATING,
     [](const Notice& v) {
         return "慣性モーメントは揺動アームの項目です。直動従動節は直線上を動くため、代わりに " + word(v, 1) +
                "（動く部分の質量、kg）を指定してください。";
     }},
    {NoticeCode::VIBRATION_OF_OSCILLATING,
     FIXED("直動従動節だけの項目です。一質点モデルは直線上の運動を扱い、揺動アームの弾性は扱いません。指定しないで"
           "ください（アームは剛体として扱います）。")},
    {NoticeCode::GROOVE_NEEDS_ROLLER,
     [](const Notice& v) {
         return "溝カムは直動ローラ従動節と揺動ローラ従動節（roller、oscillating-roller）だけのものです。溝を走るのは"
                "ローラで、" + word(v, 0) + " の従動節は走れません。";
     }},
    {NoticeCode::GROOVE_OPTION_WITHOUT_GROOVE, FIXED("溝カムの溝の項目です。--groove が必要です。")},
    {NoticeCode::GROOVE_VALUE_OUT_OF_RANGE,
     [](const Notice& v) { return num(v, 0) + "〜" + num(v, 1) + " mm の値を入力してください" + got(v) + "。"; }},
    {NoticeCode::GROOVE_NEEDS_NO_SPRING,
     [](const Notice& v) {
         return "溝カムでは使えません。溝がローラを両側から拘束するため、ばねで押し付けません" + got(v) + "。";
     }},
    {NoticeCode::GROOVE_INNER_UNDERCUT,
     [](const Notice& v) {
         return "内側の溝壁が折り返します。溝幅の半分 " + num(v, 0) + " mm がピッチ曲線の凸部の最小曲率半径 " +
                num(v, 1) + " mm（" + deg(v, 2) + " で）を超えています。";
     }},
    {NoticeCode::GROOVE_OUTER_UNDERCUT,
     [](const Notice& v) {
         return "外側の溝壁が折り返します。溝幅の半分 " + num(v, 0) + " mm がピッチ曲線の凹部の最小曲率半径 " +
                num(v, 1) + " mm（" + deg(v, 2) + " で）を超えています。";
     }},
    {NoticeCode::GROOVE_WALL_CROSSES,
     FIXED("溝壁が自身に折り返すため（警告を参照）溝を加工できず、ファイルは書きません。")},
    {NoticeCode::GROOVE_CUTTER_TOO_WIDE,
     [](const Notice& v) {
         return "工具半径 " + shown(v, 0, shortestText) + " mm は溝に対して大きすぎます。工具半径は溝幅の半分 " +
                shown(v, 1, shortestText) + " mm（RF + すきま / 2）以下にしてください。";
     }},
    {NoticeCode::GROOVE_DEPTH_BEYOND_THICKNESS,
     [](const Notice& v) {
         return "溝の深さ " + shown(v, 0, shortestText) + " mm が立体の厚さ " + shown(v, 1, shortestText) +
                " mm を超えています。溝は立体を貫くまでです。";
     }},
    {NoticeCode::NUMBER_OUTSIDE_RANGE,
     [](const Notice& v) {
         const std::string unit = word(v, 1) == "times RF" ? " 倍（ローラ半径 RF に対する比）"
                                                           : word(v, 1).empty() ? "" : " " + word(v, 1);
         return num(v, 0) + "〜" + num(v, 1) + unit + " の値を入力してください" + got(v) + "。";
     }},
    {NoticeCode::CUTTER_AND_TOOLPATH_APART,
     FIXED("工具半径と工具経路は一緒に指定してください。工具経路は工具中心の経路です。")},
    {NoticeCode::TOLERANCE_BELOW_GCODE,
     [](const Notice& v) {
         return "--toolpath では許容差を " +
                shown(v, 0, [](double x) { return fixedText(x, 4); }) + " mm 以上にしてください。G コードの小数点"
                "以下四桁の丸めで最大 " +
                shown(v, 1, [](double x) { return fixedText(x, 5); }) + " mm を使うためです。";
     }},
    {NoticeCode::PITCH_FILE_FORMAT,
     [](const Notice& v) { return "ピッチ曲線は .dxf か .svg のファイル名にしてください" + got(v) + "。"; }},
    {NoticeCode::SOLID_OPTION_WITHOUT_SOLID, FIXED("立体の項目です。--solid ファイル名.stl が必要です。")},
    {NoticeCode::FILE_TO_STANDARD_OUTPUT, FIXED("標準出力にはレポートを書くため、ここには指定できません。")},
    {NoticeCode::OSCILLATING_NOT_SIZED,
     FIXED("揺動ローラ従動節（oscillating-roller）は size で寸法を求めません。揺動中心とアームが基礎円半径を制約する"
           "ため、「camprofile cam」で選んでください。")},
    {NoticeCode::SIZE_LIMIT_OF_ROLLER, FIXED("直動ローラ従動節だけに適用される条件です。")},
    {NoticeCode::SIZE_LIMIT_OF_FLAT, FIXED("平面従動節だけに適用される条件です。")},
    {NoticeCode::OFFSET_SEARCH_OF_FLAT,
     FIXED("平面従動節には適用されません。そのオフセットは従動節の軸の位置を決めるだけで、輪郭も曲率半径も変えないため"
           "です。")},
    // Barrel cams.
    {NoticeCode::BARREL_NEEDS_ROLLER,
     [](const Notice& v) {
         return "円筒カムは溝の中の直動ローラ従動節を動かします（入力値" + typed(v) + "）。--follower roller にして"
                "ください。";
     }},
    {NoticeCode::BARREL_GROOVE_TOO_DEEP,
     [](const Notice& v) {
         return "溝の深さは R - h = " + num(v, 1) + " mm より浅くしてください（h = RF + すきま / 2、ローラの中心線から"
                "溝壁までの距離。入力値 " + num(v, 0) + "）。";
     }},
    {NoticeCode::BARREL_VALUE_OUT_OF_RANGE,
     [](const Notice& v) {
         return num(v, 1) + "〜" + num(v, 2) + " mm にしてください（入力値 " + num(v, 0) + "）。";
     }},
    {NoticeCode::BARREL_TOO_SHORT,
     [](const Notice& v) {
         return "円筒の長さは " + num(v, 1) + " mm 以上にしてください（揚程の範囲、溝幅、両端の縁。入力値 " +
                num(v, 0) + "）。";
     }},
    {NoticeCode::BARREL_WALLS_REACH_ENDS,
     FIXED("縁が 0 では溝壁が円筒の端に達します。縁を設けるか、円筒を長くしてください。")},
    {NoticeCode::BARREL_RIGID, FIXED("円筒カムの従動節は剛体として扱うため、従動系の振動は求めません。")},
    {NoticeCode::BARREL_WALL_UNDERCUT,
     [](const Notice& v) {
         return "溝壁が折り返しています。溝幅の半分 " + fixed(v, 0, 3) + " mm が、展開図上のピッチ曲線の最小曲率半径 " +
                fixed(v, 1, 3) + " mm（" + fixed(v, 2, 2) + "°、軸から " + fixed(v, 3, 3) + " mm）を超えています。";
     }},
    {NoticeCode::BARREL_WALLS_FOLD_NO_FILE,
     FIXED("展開図上で溝壁が自身に折り返すため（警告を参照）、溝壁を描くことも加工することもできず、ファイルは書きません。")},
    {NoticeCode::BARREL_CUTTER_NOT_GROOVE,
     [](const Notice& v) {
         return "円筒カムの溝壁は溝と同じ幅のエンドミルで四軸加工するため、工具半径は h = RF + すきま / 2 = " + num(v, 1) +
                " mm にしてください（小さいとピッチ線から両壁に届かず、大きいと壁に食い込みます。入力値 " + num(v, 0) +
                "）。";
     }},
    {NoticeCode::TOOLPATH_OPTION_ALONE, FIXED("加工経路の項目です。--toolpath が必要です。")},
    {NoticeCode::BARREL_BORE_INTO_GROOVE,
     [](const Notice& v) {
         return "穴は溝の底から 1 mm 以上離してください。直径は " + num(v, 1) + " mm 以下です（入力値 " + num(v, 0) + "）。";
     }},
    {NoticeCode::NOT_OF_CAM_KIND,
     [](const Notice& v) {
         return camKindTitle(v, 0) + "の指定ではありません。このカムの指定は " + word(v, 1) + " です。";
     }},
    // Writing the outputs and the command's own faults (the system's reason is English and left out).
    {NoticeCode::FILE_NOT_WRITTEN, [](const Notice& v) { return typed(v) + "に書き込めません。"; }},
    {NoticeCode::STANDARD_OUTPUT_NOT_WRITTEN, FIXED("標準出力に書き込めません。")},
    {NoticeCode::OUT_OF_MEMORY, FIXED("メモリが足りなくなったため、何も書きません。")},
    {NoticeCode::INTERNAL_FAULT, FIXED("camprofile 自身の障害です（報告してください）。")},
    // A machine of several cams on one shaft.
    {NoticeCode::MACHINE_KEY_UNKNOWN, FIXED("機械ファイルにない項目です。")},
    {NoticeCode::MACHINE_KEY_NOT_TEXT, FIXED("文字列で指定してください。")},
    {NoticeCode::MACHINE_KEY_NOT_LIST, FIXED("配列で指定してください。")},
    {NoticeCode::MACHINE_CAM_COUNT,
     [](const Notice& v) { return "カムは 1〜" + num(v, 1) + " 個にしてください（" + num(v, 0) + " 個あります）。"; }},
    {NoticeCode::MACHINE_NAME_EMPTY, FIXED("カムの名前を指定してください。条件とレポートはこの名前でカムを呼びます。")},
    {NoticeCode::MACHINE_NAME_REPEATED,
     [](const Notice& v) { return "カムの名前" + typed(v) + "が重複しています。"; }},
    {NoticeCode::MACHINE_PHASE_OUT_OF_RANGE,
     [](const Notice& v) { return "位相は 0 以上 360° 未満にしてください（入力値 " + num(v, 0) + "）。"; }},
    {NoticeCode::MACHINE_DESIGN_EITHER,
     FIXED("カムの設計は、その場に書く \"design\" か設計ファイルを指す \"design_file\" の、どちらか一方で指定してください。")},
    {NoticeCode::MACHINE_CAM_REFUSED,
     [](const Notice& v) {
         return "カム" + typed(v, 0) + "の設計ファイル" + typed(v, 1) + "を読めません。" +
                (word(v, 2).empty() ? "" : "項目" + typed(v, 2) + "：") + word(v, 3);
     }},
    {NoticeCode::RULE_UNKNOWN_CAM, [](const Notice& v) { return typed(v) + "という名前のカムはありません。"; }},
    {NoticeCode::RULE_SAME_CAM,
     [](const Notice& v) { return "両側に同じカム" + typed(v) + "があります。条件は二つの異なるカムの間に設けます。"; }},
    {NoticeCode::RULE_LEVEL_NEGATIVE,
     [](const Notice& v) { return "0 以上の値を指定してください（入力値 " + num(v, 0) + "）。"; }},
    {NoticeCode::SHAFT_NEEDS_SPEED,
     FIXED("はずみ車は軸の回転数から決まるため、機械ファイルに \"speed_rpm\" を指定してください。")},
    {NoticeCode::CLEARANCE_VIOLATED,
     [](const Notice& v) {
         return typed(v, 0) + "と" + typed(v, 1) + "が干渉します。揚程の和が上限を最大 " +
                pageNumber(v.values.empty() ? 0.0 : -v.values[0]) + " 超えます（" + deg(v, 1) + "、" +
                stretches(v, 2, v.values.size()) + "）。";
     }},
    {NoticeCode::KEEP_OUT_VIOLATED,
     [](const Notice& v) {
         return typed(v, 0) + "と" + typed(v, 1) + "が同時にそれぞれの高さを超えます。最大 " +
                pageNumber(v.values.empty() ? 0.0 : -v.values[0]) + "（" + deg(v, 1) + "、" +
                stretches(v, 2, v.values.size()) + "）。";
     }},
    {NoticeCode::BEFORE_VIOLATED,
     [](const Notice& v) {
         return typed(v, 1) + "が " + deg(v, 2) + " で動き始めますが、" + typed(v, 0) + "の動作は " + deg(v, 1) +
                " まで続きます。" + pageNumber(v.values.empty() ? 0.0 : -v.values[0]) + "° 早すぎます。";
     }},
    // Cam tables for servo drives.
    {NoticeCode::ECAM_OPTION_WITHOUT_ECAM, FIXED("電子カム表の項目です。電子カム表のファイルも指定してください。")},
    {NoticeCode::ECAM_POINTS_AND_TOLERANCE, FIXED("電子カム表の点数と許容差は、どちらか一方を指定してください。")},
    {NoticeCode::ECAM_TOLERANCE_NOT_MET,
     [](const Notice& v) {
         return num(v, 1) + " 点までの電子カム表では許容差 " + num(v, 0) + " に収まりません（" + num(v, 1) +
                " 点で誤差 " + num(v, 2) + "）。";
     }},
    {NoticeCode::ECAM_NAME_NOT_FILE,
     [](const Notice& v) {
         return "名前" + typed(v) + "は --ecam-folder のファイル名にできません（空、「.」、「..」、「/」を含む名前）。";
     }},
    {NoticeCode::ECAM_TOLERANCE_BELOW_ROUNDING,
     [](const Notice& v) {
         return "許容差 " + num(v, 0) + " は揚程そのものの丸め " + num(v, 1) + " より小さく、どの電子カム表も収まりません。";
     }},
    // B-spline segments.
    {NoticeCode::SPLINE_ORDER_OUT_OF_RANGE,
     [](const Notice& v) {
         return "スプラインの階数は " + num(v, 1) + " から " + num(v, 2) + " までの整数にしてください（指定は " +
                num(v, 0) + "）。";
     }},
    {NoticeCode::SPLINE_TOO_FEW_CONDITIONS,
     [](const Notice& v) {
         return "スプラインの条件が " + num(v, 0) + " 個で階数 " + num(v, 1) + " より少ないため、あと " + num(v, 2) +
                " 個足りません。拘束点 at=F:S を加えるか、階数を下げてください。";
     }},
    {NoticeCode::SPLINE_TOO_MANY_CONDITIONS,
     [](const Notice& v) {
         return "スプラインの条件が " + num(v, 0) + " 個あり、最大 " + num(v, 1) + " 個を超えています。";
     }},
    {NoticeCode::SPLINE_KNOTS_INVALID,
     [](const Notice& v) {
         return "節点は減らない " + num(v, 0) + " 個の数値にしてください。初めに 0 を " + num(v, 1) +
                " 個、次に 0 と 1 の間の値、最後に 1 を " + num(v, 1) + " 個並べます。";
     }},
    {NoticeCode::SPLINE_NO_SUPPORT,
     [](const Notice& v) {
         return "F = " + num(v, 0) + " の条件を受け持つ基底関数がこの節点にはないため、解けません。節点か条件を"
                "動かしてください。";
     }},
    {NoticeCode::SPLINE_NOT_MET,
     [](const Notice& v) {
         return "スプラインが条件を最大値に対して " + shown(v, 0, twoDigits) +
                " の誤差でしか満たせません。条件が近すぎるか、値が大きすぎます。";
     }},
    {NoticeCode::SPLINE_SYNTAX,
     [](const Notice& v) {
         return "スプライン区間は spline,角度,終端の変位 の後に order=K、at=F:S[:V[:A]] を続けて書きます" + got(v) +
                "。";
     }},
    {NoticeCode::SPLINE_AT_SYNTAX,
     [](const Notice& v) {
         return "拘束点は at=F:S、at=F:S:V、at=F:S:V:A（数値）と書きます" + got(v) + "。";
     }},
    {NoticeCode::SPLINE_CONSTRAINTS_NOT_OBJECTS,
     FIXED("拘束点は数値の項目 at、s（と、あれば v、a）を持つオブジェクトの配列です。")},
    // Motion tables.
    {NoticeCode::TABLE_HEADER,
     [](const Notice& v) {
         return num(v, 0) + " 行目は見出し deg,lift（区間の始まりからの角度、mm）か t,s（0 から 1 の割合、mm）に"
                "してください" + got(v) + "。";
     }},
    {NoticeCode::TABLE_NOT_NUMBERS,
     [](const Notice& v) { return num(v, 0) + " 行目は二つの数値 x,lift にしてください" + got(v) + "。"; }},
    {NoticeCode::TABLE_NOT_INCREASING,
     [](const Notice& v) {
         return num(v, 0) + " 行目の x = " + num(v, 1) + " が前の " + num(v, 2) + " より大きくありません。";
     }},
    {NoticeCode::TABLE_POINT_COUNT,
     [](const Notice& v) {
         return "表の点が " + num(v, 0) + " 個あります。" + num(v, 1) + " 個から " + num(v, 2) +
                " 個にしてください。";
     }},
    {NoticeCode::TABLE_NOT_SPANNING,
     [](const Notice& v) {
         return "表は x = " + num(v, 0) + " から " + num(v, 1) + " までのため、区間（0 から " + num(v, 2) +
                "）を覆っていません。";
     }},
    {NoticeCode::TABLE_START_MISMATCH,
     [](const Notice& v) {
         return "表の始まりの変位 " + num(v, 0) + " が前の区間の終わりの変位 " + num(v, 1) + " と合いません。";
     }},
    {NoticeCode::TABLE_FIT_NEGATIVE,
     [](const Notice& v) { return "fit は 0（すべての点を通る）以上にしてください（指定は " + num(v, 0) + "）。"; }},
    {NoticeCode::TABLE_NOT_SOLVED,
     FIXED("x が近すぎて区別できない点があるため、これらの点を通るスプラインがありません。")},
    {NoticeCode::TABLE_SYNTAX,
     [](const Notice& v) { return "運動表の区間は table,角度,FILE.csv の後に fit=MM を続けるか、何も書きません" + got(v) + "。"; }},
    {NoticeCode::TABLE_NOT_PAIRS,
     FIXED("運動表は項目 x（deg か t）と数値の組 [x, s] の配列 points を持つオブジェクトです。")},
    {NoticeCode::TABLE_JERK_WAVERS,
     [](const Notice& v) {
         return "区間 " + num(v, 0) + " の運動表に合わせた躍度は符号が " + num(v, 1) + " 回変わり、" + num(v, 3) +
                " 回の上昇・下降に要る " + num(v, 2) + " 回を超えています。点に誤差があるようです。誤差程度の "
                "fit=MM を指定して滑らかにしてください。";
     }},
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
