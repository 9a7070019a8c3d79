// The text report's words: one row an id, its English and its Japanese side by side, in the ids' order.
#include "camdesign/text/report_words.h"

#include <cstddef>

namespace camdesign {

namespace {

struct ReportWordRow {
    ReportWord id;
    const char* english;
    const char* japanese;
};

constexpr ReportWordRow REPORT_WORDS[] = {
    {ReportWord::NONE, "none", "なし"},
    {ReportWord::STRETCH_TO, "° to ", "°〜"},
    {ReportWord::OF_RADIUS, " of radius ", "、半径 "},
    {ReportWord::PIVOT_AT, " mm, pivot at (", " mm、揺動中心 ("},
    {ReportWord::ARM_LENGTH, ", 0) mm, arm ", ", 0) mm、アーム "},
    {ReportWord::TO_END, ", to ", "、終端 "},
    {ReportWord::POLY_DEGREE, ", polynomial of degree ", "、多項式の次数 "},
    {ReportWord::CV_CHANGE, ", change ", "、変位の変化 "},
    {ReportWord::AT, " at ", "（"},
    {ReportWord::AT_END, "°", "° で）"},
    {ReportWord::CV_AT, " at ", "、速度 "},
    {ReportWord::PRESSURE_RETURN, ", return ", "、下降 "},
    {ReportWord::LIFT, ", lift ", "、変位 "},
    {ReportWord::LAW, ", law ", "、カム曲線 "},
    {ReportWord::DWELL_AT, ", at ", "、変位 "},
    {ReportWord::SEGMENT_PRESSURE, ", pressure angle up to ", "、圧力角 最大 "},
    {ReportWord::REST_FROM, "  rest of the turn from ", "  残りの回転："},
    {ReportWord::REST_DWELL, "°: dwell at zero lift\n", "° から変位ゼロで停留\n"},
    {ReportWord::MIN_CONTOUR_RADIUS, "Smallest radius of curvature of the contour (r0 + s + s''): ",
     "輪郭の最小曲率半径 (r0 + s + s'')："},
    {ReportWord::CUSPS, "\nCusps: ", "\n尖り："},
    {ReportWord::CONTACT_POINT, "\nContact point from the stem's axis: ", "\n軸から接触点までの距離："},
    {ReportWord::OPEN_AT, " mm (at ", " mm（"},
    {ReportWord::CLOSE_AT_TO, "°) to ", "°）〜"},
    {ReportWord::CLOSE_AT_FACE, "°): face width ", "°）：平面の幅 "},
    {ReportWord::SYMMETRIC_FACE, " mm; a face symmetric about its stem needs ", " mm、軸に対称な平面では "},
    {ReportWord::JOINTS, "Joints (s in ", "接続点（s の単位 "},
    {ReportWord::JOINTS_PER_RADIAN, "; v, a, j per radian, ", "、v, a, j はラジアンあたり "},
    {ReportWord::JOINTS_INFINITE, "/rad³; j infinite where a jumps):\n", "/rad³、a が跳ぶ点で j は無限大）：\n"},
    {ReportWord::JOINT_COLUMNS, "      at        s   v before    v after   a before    a after   j before    j after\n",
     "    角度        s     v 直前     v 直後     a 直前     a 直後     j 直前     j 直後\n"},
    {ReportWord::GROOVE_TRACK, "Groove: track width ", "溝：溝幅 "},
    {ReportWord::GROOVE_ROLLER, " mm (roller ", " mm（ローラ "},
    {ReportWord::GROOVE_CLEARANCE, " mm, clearance ", " mm、すきま "},
    {ReportWord::GROOVE_RIM, " mm), rim ", " mm）、縁 "},
    {ReportWord::GROOVE_INNER_RADIUS, " mm\n  smallest radius of the inner wall ", " mm\n  内側の溝壁の最小曲率半径 "},
    {ReportWord::GROOVE_OUTER_RADIUS, ", of the outer wall ", "、外側の溝壁 "},
    {ReportWord::GROOVE_INNER_UNDERCUT, "\n  undercut of the inner wall: ", "\n  内側の溝壁のアンダーカット："},
    {ReportWord::GROOVE_OUTER_UNDERCUT, "; of the outer wall: ", "、外側の溝壁："},
    {ReportWord::CAM_FOR_LAW, "Cam for law ", "カム曲線 "},
    {ReportWord::LAW_NAME_OPEN, " (", "（"},
    {ReportWord::LAW_NAME_CLOSE, "), ", "）のカム、"},
    {ReportWord::BASE_CIRCLE, "\n  base circle radius ", "\n  基礎円半径 "},
    {ReportWord::ARM_SWING, "° of arm swing", "°（アームの揺動角）"},
    {ReportWord::OFFSET, ", offset ", "、オフセット "},
    {ReportWord::RISE, "\n  rise ", "\n  上昇 "},
    {ReportWord::OUTER_DWELL, "°, outer dwell ", "°、上側の停留 "},
    {ReportWord::RETURN, "°, return ", "°、下降 "},
    {ReportWord::INNER_DWELL, "°, inner dwell ", "°、下側の停留 "},
    {ReportWord::CAM_OF, "Cam of ", "区間 "},
    {ReportWord::SEGMENTS, " segments, ", " 個のカム、"},
    {ReportWord::LARGEST_LIFT, " mm, largest lift ", " mm、最大変位 "},
    {ReportWord::TURNING, "  turning ", "  回転方向 "},
    {ReportWord::PRESSURE_LIMIT, ", pressure angle limit ", "、圧力角の限界 "},
    {ReportWord::LARGEST_PRESSURE, "Largest pressure angle: rise ", "最大圧力角：上昇 "},
    {ReportWord::SMALLEST_CONVEX, "\nSmallest convex radius of the contour: ", "\n輪郭の凸部の最小曲率半径："},
    {ReportWord::CONCAVE_PITCH, "\nConcave (pitch curve): ", "\n凹部（ピッチ曲線）："},
    {ReportWord::FLAT_PRESSURE, "Pressure angle: 0° throughout (flat face)\n", "圧力角：常に 0°（平面従動節）\n"},
    {ReportWord::UNDERCUT, "Undercut: ", "アンダーカット："},
    {ReportWord::SMALLEST_CONCAVE, "Smallest concave radius of the contour: ", "輪郭の凹部の最小曲率半径："},
    {ReportWord::LARGEST_CUTTER, " (the largest cutter)\n", "（工具半径の上限）\n"},
    {ReportWord::WARNINGS_NONE, "Warnings: none\n", "警告：なし\n"},
    {ReportWord::WARNINGS, "Warnings:\n", "警告：\n"},
    {ReportWord::AT_SPEED, "At ", "回転数 "},
    {ReportWord::RPM_OPEN, " rpm (", " rpm（"},
    {ReportWord::RAD_S_CLOSE, " rad/s):\n", " rad/s）：\n"},
    {ReportWord::VELOCITY, "velocity", "速度"},
    {ReportWord::ARM_VELOCITY, "arm's angular velocity", "アームの角速度"},
    {ReportWord::UP_TO, " up to ", " 最大 "},
    {ReportWord::ACCELERATION, ", acceleration ", "、加速度 "},
    {ReportWord::TO, " to ", " 〜 "},
    {ReportWord::JERK_UP_TO, ", jerk up to ", "、躍度 最大 "},
    {ReportWord::JERK_INSIDE, " inside the segments (∞ where the acceleration jumps)", "（区間内。加速度が跳ぶ点では ∞）"},
    {ReportWord::FORCES_GIVE, "  forces: give ", "  接触力："},
    {ReportWord::FORCES_FOR, " for the contact force, jump, torque and stress\n", " を与えると接触力、跳躍、トルク、応力を求めます\n"},
    {ReportWord::ARM_TORQUE, "  torque on the arm ", "  アームに働くトルク "},
    {ReportWord::CONTACT_FORCE, "  contact force ", "  接触力 "},
    {ReportWord::WALL_CROSSES, "  the roller crosses to the other wall of the track at: ", "  ローラが反対側の溝壁へ移る角度："},
    {ReportWord::INNER_WALL_STRESS, "  Hertz contact stress on the inner wall up to ", "  内側の溝壁のヘルツ接触応力 最大 "},
    {ReportWord::OUTER_WALL_STRESS, "  Hertz contact stress on the outer wall up to ", "  外側の溝壁のヘルツ接触応力 最大 "},
    {ReportWord::NEVER_CARRIES, "0 MPa (it never carries the roller)", "0 MPa（ローラを支えることはありません）"},
    {ReportWord::CAMSHAFT_TORQUE, "  camshaft torque ", "  カム軸トルク "},
    {ReportWord::POWER_UP_TO, ", power up to ", "、動力 最大 "},
    {ReportWord::JUMP, "  jump: ", "  跳躍："},
    {ReportWord::JUMP_YES, "yes, see the warnings", "あり（警告を参照）"},
    {ReportWord::HOLDS_UP_TO, "; it holds up to ", "、接触を保つ回転数 "},
    {ReportWord::SMALLEST_PRELOAD, " rpm; the smallest preload holding it at this speed: ",
     " rpm まで、この回転数で必要な最小の初期ばね力："},
    {ReportWord::HERTZ, "  Hertz contact stress up to ", "  ヘルツ接触応力 最大 "},
    {ReportWord::E_STAR, " (E* ", "（E* "},
    {ReportWord::WIDTH, " GPa, width ", " GPa、幅 "},
    {ReportWord::MM_CLOSE, " mm)\n", " mm）\n"},
    {ReportWord::TRAIN, "  follower train: natural frequency ", "  従動系：固有振動数 "},
    {ReportWord::DAMPING, " Hz, damping ratio ", " Hz、減衰比 "},
    {ReportWord::DEFLECTION, "; deflection up to ", "、たわみ 最大 "},
    {ReportWord::VIBRATION_FORCE, "  with its vibration: contact force ", "  振動を含む接触力 "},
    {ReportWord::SEMICOLON, "; ", "、"},
    {ReportWord::JUMP_WORD, "jump: ", "跳躍："},
    {ReportWord::YES, "yes", "あり"},
    {ReportWord::CROSSES_AT, "it crosses to the other wall at ", "反対側の溝壁へ移る角度 "},
    {ReportWord::VIBRATION_STRESS, "  with its vibration: Hertz contact stress up to ", "  振動を含むヘルツ接触応力 最大 "},
    {ReportWord::ON_INNER_WALL, " on the inner wall, ", "（内側の溝壁）、"},
    {ReportWord::ON_OUTER_WALL, " on the outer\n", "（外側の溝壁）\n"},
    {ReportWord::DWELL, "  dwell ", "  停留 "},
    {ReportWord::RESIDUAL, "°: residual vibration ", "°：残留振動 "},
    {ReportWord::RATIO, ", rise or return over natural period ", "、区間の時間と固有周期の比 "},
    {ReportWord::SMALLEST_BASE, "Smallest base radius ", "最小の基礎円半径 "},
    {ReportWord::BEST_OFFSET, " with the best offset, ", "、最適なオフセット "},
    {ReportWord::BOUND_BY, ": bound by ", "：制約は "},
    {ReportWord::BINDING_PRESSURE, "the pressure angle", "圧力角"},
    {ReportWord::BINDING_CURVATURE, "the pitch curve's smallest convex radius", "ピッチ曲線の凸部の最小曲率半径"},
    {ReportWord::BINDING_CUSP, "the contour's smallest radius of curvature", "輪郭の最小曲率半径"},
    {ReportWord::BINDING_OUTER_WALL, "the pitch curve's smallest concave radius (the track's outer wall)",
     "ピッチ曲線の凹部の最小曲率半径（溝の外側の壁）"},
    {ReportWord::WOULD_BREAK_OPEN, " (", "（"},
    {ReportWord::WOULD_BREAK, " mm would break it)\n", " mm では満たしません）\n"},
    {ReportWord::NO_SIZE, "no base radius up to ", "基礎円半径 "},
    {ReportWord::NO_SIZE_LIMITS, " mm meets the limits: even there the ", " mm までに制約を満たすものはありません：そこでも"},
    {ReportWord::NO_SIZE_FLAT, "contour's radius of curvature stays below --min-radius",
     "輪郭の曲率半径が --min-radius を下回ります"},
    {ReportWord::NO_SIZE_OTHER, "pressure angle or the pitch curve's bend stays beyond its limit",
     "圧力角かピッチ曲線の曲がりが限界を超えます"},
    {ReportWord::NO_SIZE_ADVICE, "; a longer rise or return, or a smaller lift, needs less\n",
     "。上昇・下降を長くするか変位を小さくすれば緩くなります\n"},
};
constexpr bool inIdOrder()
{
    for (size_t k = 0; k < sizeof REPORT_WORDS / sizeof REPORT_WORDS[0]; k++)
        if (static_cast<size_t>(REPORT_WORDS[k].id) != k)
            return false;
    return true;
}
static_assert(inIdOrder(), "the table in the order of the ids");
static_assert(sizeof REPORT_WORDS / sizeof REPORT_WORDS[0] == static_cast<size_t>(ReportWord::COUNT),
              "one row an id");

} // namespace

const char* reportWord(ReportWord word, PictureLanguage language)
{
    const ReportWordRow& row = REPORT_WORDS[static_cast<int>(word)];
    return language == JAPANESE_PICTURE ? row.japanese : row.english;
}

} // namespace camdesign
