// The pictures' words in English and Japanese: one table a language, the Japanese in the field's usual terms.
#include "camdesign/design/picture_words.h"

#include "camdesign/motion/segment_law.h"

namespace camdesign {

const char* const PICTURE_LANGUAGE_WORDS[PICTURE_LANGUAGE_COUNT] = {"en", "ja"};

namespace {

const char* const JAPANESE_FOLLOWERS[FOLLOWER_KIND_COUNT] = {"ナイフエッジ", "直動ローラ", "平面", "揺動ローラ"};
const char* const JAPANESE_TURNS[TURN_SENSE_COUNT] = {"時計回り", "反時計回り"};
const char* const JAPANESE_SEGMENTS[SEGMENT_KIND_COUNT] = {"上昇", "停留", "下降", "多項式", "等速度", "スプライン", "運動表"};
const char* const JAPANESE_LAWS[SEGMENT_LAW_COUNT] = {
    "放物線", "単弦曲線", "サイクロイド曲線", "変形台形曲線", "変形正弦曲線", "Gutman F-3曲線", "変形等速度曲線",
    "２点中間点指定カム曲線", "3-4-5次多項式曲線", "4-5-6-7次多項式曲線", "正弦・定加速度・余弦曲線"};

const PictureWords ENGLISH = {
    "Cam over one turn: ", ", ", " follower", FOLLOWER_TITLES, TURN_TITLES,
    "base radius ", ", roller radius ", ", pivot ", ", arm ", ", offset ", ", turning ",
    ", mass ", ", spring ", ", preload ", ", load ", "; ",
    "Dashed lines: segment bounds. Arrows: infinite jerk where the acceleration jumps.", SEGMENT_WORDS,
    {"lift s, mm", "arm swing ψ, degrees"},
    {{"ds/dθ, mm/rad", "dψ/dθ, degrees/rad", "velocity v, m/s", "angular velocity ψ', rad/s"},
     {"d²s/dθ², mm/rad²", "d²ψ/dθ², degrees/rad²", "acceleration a, m/s²", "angular acceleration ψ'', rad/s²"},
     {"d³s/dθ³, mm/rad³", "d³ψ/dθ³, degrees/rad³", "jerk j, m/s³", "angular jerk ψ''', rad/s³"}},
    "pressure angle φ, degrees", "radius of curvature of the contour ρ, mm (clipped)", "contact force F_n, N",
    "camshaft torque T, N·m", "limit ", "−limit", "roller ", "concave", "undercut", "cusp", "jump: F < 0",
    "jump with the vibration", "mass x, elastic train", "with the vibration", "cam angle θ, degrees",
    {"S: displacement", "V = dS/dT: velocity", "A = dV/dT: acceleration", "J = dA/dT: jerk"},
    "S, V, A and J of ", "Cam motion laws: displacement, velocity, acceleration and jerk over the rise",
    {"red", "blue", "green"}, ": ", "Arrows: infinite jerk where the acceleration jumps.",
    "T: normalized time; S, V, A, J dimensionless.", nullptr, "",
    "Residual vibration spectrum of ", "Residual vibration after a rest-to-rest rise, damping ratio ",
    {"A/h below ", " drawn on the floor."}, "r = rise time / natural period",
    "A/h: residual amplitude over the lift", "Cam profile, millimetres", "Pitch curve, millimetres", "turns ",
    "Orange: the contour crosses itself here (undercut or cusp): no cutting.",
    ", inertia ", {"poly ", " degree"}, true,
    "Barrel cam over one turn: ", "barrel radius ", ", groove depth ", ", clearance ",
    {"top t = ", "pitch t = ", "bottom t = "},
    "radius of curvature ρ on the development, mm (clipped)", "wall offset h ",
};

const PictureWords JAPANESE = {
    "1回転のカム線図：", "、", "従動節", JAPANESE_FOLLOWERS, JAPANESE_TURNS,
    "基礎円半径 ", "、ローラ半径 ", "、揺動中心距離 ", "、アーム長さ ", "、オフセット ", "、回転方向 ",
    "、質量 ", "、ばね定数 ", "、初期ばね力 ", "、外力 ", "。運転条件 ",
    "破線：区間の境界。矢印：加速度が不連続な所の無限大の躍度。", JAPANESE_SEGMENTS,
    {"変位 s [mm]", "揺動角 ψ [°]"},
    {{"1階角度微分 ds/dθ [mm/rad]", "1階角度微分 dψ/dθ [°/rad]", "速度 v [m/s]", "角速度 ψ' [rad/s]"},
     {"2階角度微分 d²s/dθ² [mm/rad²]", "2階角度微分 d²ψ/dθ² [°/rad²]", "加速度 a [m/s²]", "角加速度 ψ'' [rad/s²]"},
     {"3階角度微分 d³s/dθ³ [mm/rad³]", "3階角度微分 d³ψ/dθ³ [°/rad³]", "躍度 j [m/s³]", "角躍度 ψ''' [rad/s³]"}},
    "圧力角 φ [°]", "輪郭の曲率半径 ρ [mm]（範囲外は切り詰め）", "接触力 F_n [N]", "カム軸トルク T [N·m]",
    "許容圧力角 ", "−許容圧力角", "ローラ ", "凹部", "アンダーカット", "尖点", "跳躍：F < 0", "振動による跳躍",
    "質量の変位 x（弾性のある従動系）", "振動を含む", "カム回転角 θ [°]",
    {"S：変位", "V = dS/dT：速度", "A = dV/dT：加速度", "J = dA/dT：躍度"},
    "S・V・A・Jのカム線図：", "カム曲線：上昇区間の変位・速度・加速度・躍度",
    {"赤", "青", "緑"}, "：", "矢印：加速度が不連続な所の無限大の躍度。", "T：無次元時間、S・V・A・Jは無次元。",
    JAPANESE_LAWS, "",
    "残留振動スペクトル：", "停留から停留への上昇後の残留振動、減衰比 ",
    {"A/h が ", " 未満は下端に描く。"}, "r = 上昇時間 / 固有周期", "A/h：揚程に対する残留振動振幅",
    "カムの輪郭（単位 mm）", "カムのピッチ曲線（単位 mm）", "回転方向：", "橙：輪郭が自身と交差する所（アンダーカットか尖点）。加工できません。",
    "、慣性モーメント ", {"", "次多項式"}, false,
    "1回転の円筒カム線図：", "円筒半径 ", "、溝の深さ ", "、すきま ", {"上端 t = ", "ピッチ t = ", "底 t = "},
    "展開図上の曲率半径 ρ [mm]（範囲外は切り詰め）", "溝幅の半分 h ",
};

const PictureWords* const TABLES[PICTURE_LANGUAGE_COUNT] = {&ENGLISH, &JAPANESE};

} // namespace

const PictureWords& pictureWords(PictureLanguage language) { return *TABLES[language]; }

std::string pictureLawWord(const PictureWords& words, int law)
{
    return words.lawWords ? words.lawWords[law] : LAW_WORDS[law].name;
}

std::string pictureLawName(const PictureWords& words, int law)
{
    return words.lawWords ? std::string(words.lawWords[law]) + words.lawNameSuffix : segmentLawName(law);
}

std::string pictureLawTitle(const PictureWords& words, int law)
{
    return words.lawWords ? "（" + std::to_string(law) + "）" + pictureLawName(words, law) : segmentLawTitle(law);
}

std::string picturePolyName(const PictureWords& words, int degree)
{
    std::string number = std::to_string(degree);
    if (words.ordinalDegree) {
        const int tens = degree % 100, units = degree % 10;
        number += tens >= 11 && tens <= 13 ? "th" : units == 1 ? "st" : units == 2 ? "nd" : units == 3 ? "rd" : "th";
    }
    return words.polyDegree[0] + number + words.polyDegree[1];
}

std::optional<PictureLanguage> pictureLanguageByWord(const std::string& word)
{
    const std::optional<int> index = wordIndex(PICTURE_LANGUAGE_WORDS, PICTURE_LANGUAGE_COUNT, word);
    return index ? std::optional<PictureLanguage>(static_cast<PictureLanguage>(*index)) : std::nullopt;
}

} // namespace camdesign
