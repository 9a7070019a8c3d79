// Refusals and warnings as values: a stable code, where they apply (command-line option, design key, segment) and
// the numbers they quote. Sentences are made from them in one place per language (english.cpp; the page's tables).
#pragma once

#include <string>
#include <vector>

namespace camdesign {

// Every refusal and warning the library and the command can give. Append new codes at the end of their group;
// each has one entry in NOTICE_TABLE (english.cpp), which gives its stable name and its English sentence.
enum class NoticeCode : int {
    // Warnings of the analysis: values as listed beside each.
    PRESSURE_ANGLE_RISE,    // {largest pressure angle deg, at deg, limit deg}
    PRESSURE_ANGLE_RETURN,  // {largest pressure angle deg, at deg, limit deg}
    FLAT_FACE_CUSP,         // {from deg, to deg, smallest rho mm, at deg}
    ROLLER_UNDERCUT,        // {roller radius mm, smallest convex pitch radius mm, at deg}
    INFINITE_JERK,          // {angle deg, ...}
    CONTACT_STRESS_NOT_GIVEN,  // {}: the contour crosses itself somewhere
    FOLLOWER_JUMPS,         // {speed rpm, lowest force N, at deg, then from deg, to deg of each stretch}
    PRELOAD_NEEDED,         // {required preload N, spring rate N/mm, highest speed holding it rpm (0: none)}

    // Refusals of the command line, the design file and the design's rules. `option` names the command-line
    // option, `key` the design key (`option` is then "--design" when a file was read); words[0] is the text as
    // typed, unless listed otherwise.
    // CLI11's own parse errors: words {CLI11's message}, which names its option itself.
    UNEXPECTED_ARGUMENT,    // an unknown option or a word too many
    MISSING_ARGUMENT,       // a required option, argument or command left out
    ARGUMENT_COUNT,         // an option given the wrong number of values
    INVALID_VALUE,          // a value outside an option's choices, or another check of the parser
    COMMAND_LINE,           // any other fault CLI11 finds
    UNKNOWN_COMMAND,        // words {the word, the commands as a list}
    // Numbers and words on the command line.
    EMPTY_VALUE,            // an option given "" as its value
    NOT_FINITE,             // words {text, the value's name within the option or ""}
    NOT_DECIMAL,            // words {text, the value's name or ""}
    UNDERFLOWS,             // words {text, the value's name or ""}: not 0, yet below the smallest double
    NOT_POSITIVE,           // words {text}
    NOT_A_COUNT,            // {highest}, words {text}
    UNKNOWN_LAW,            // words {text, the laws as a list}
    POINTS_OUT_OF_ORDER,    // {TA, TB}
    POINTS_NEEDED,          // law 7 without --points
    LAW_OVERFLOWS_AT,       // {law, T}
    LAW_7_OVERFLOWS,        // law 7's characteristic values overflow
    TOO_MANY_LAWS,          // {most, given}
    SAME_OUTPUT_FILE,       // words {path, the other option}
    TABLE_TO_STANDARD_OUTPUT,
    // The options of cam and size.
    OPTION_BESIDE_DESIGN,
    RUNNING_OPTION_BESIDE_DESIGN,
    LAW_AND_SEGMENTS,
    NO_PROGRAM,
    SHORTHAND_OPTION_WITH_SEGMENTS,
    ROLLER_RADIUS_WITHOUT_ROLLER,
    OFFSET_OPTION_OF_OSCILLATING,
    ARM_OPTION_WITHOUT_OSCILLATING,
    ARM_OPTION_NEEDED,
    SEGMENT_KIND_UNKNOWN,   // words {text}
    DWELL_SYNTAX,           // words {text}
    MOVE_SYNTAX,            // words {text, kind}
    SEGMENT_POINTS_NEEDED,  // words {text, kind}
    SEGMENT_POINTS_NOT_LAW_7, // words {text}
    DWELL_NEGATIVE,         // words {text}
    BASE_RADIUS_OF_SIZE,    // --base-radius given to size
    // The running inputs, on the command line or in the design's "running" (words[0] the value as written).
    RUNNING_OUT_OF_RANGE,   // {lowest, highest, lowest allowed (1/0), highest allowed (1/0)}, words {value}
    RUNNING_NEEDS_SPEED,    // words {value, the speed's option or key}
    CAM_WIDTH_OF_KNIFE,
    MATERIAL_NEEDS_WIDTH,   // words {value, the cam width's option or key}
    RUNNING_WITHOUT_SPEED,
    // The design file.
    DESIGN_UNREADABLE,      // words {path, reason}
    DESIGN_NOT_JSON,        // words {path, the parser's message}
    DESIGN_TOO_DEEP,        // {deepest level}, words {path}
    KEY_NOT_OBJECT,
    KEY_UNKNOWN,
    KEY_NOT_NUMBER,
    KEY_NOT_CHOICE,         // words {the choices as a list}
    KEY_MISSING,            // words {what it holds, or ""}
    SEGMENTS_NOT_LIST,
    KEY_NOT_OF_DWELL,
    DWELL_LIFT_NOT_ZERO,
    LAW_KEY_UNKNOWN,        // {highest law}
    LAW_NAME_MISMATCH,      // {law}, words {its name}
    POINTS_KEY_NEEDED,
    POINTS_KEY_NOT_LAW_7,
    POINTS_KEY_NOT_FOUR,
    KEY_NOT_OF_FOLLOWER,    // words {follower}
    KEY_NEEDED_BY_OSCILLATING,
    RUNNING_NOT_OBJECT,
    RUNNING_KEY_UNKNOWN,
    DESIGN_TOO_LARGE,       // {most bytes}, words {path}: a file larger than any design (a device that never ends)
    // The design's own rules (camdesign's designFault); values as listed.
    LENGTH_OUT_OF_RANGE,    // {value, lowest, highest} mm
    SIGNED_LENGTH_OUT_OF_RANGE, // {value, lowest, highest, 0 allowed (1/0)} mm, by absolute value
    PRESSURE_LIMIT_OUT_OF_RANGE, // {value, lowest, highest} deg
    SEGMENT_ANGLE_OUT_OF_RANGE,  // {value, lowest, highest} deg
    SWING_OUT_OF_RANGE,     // {value, lowest, highest} deg
    LAW_OUT_OF_RANGE,       // {highest law}
    POINTS_NOT_RISING,      // {TA, SA, TB, SB}
    NO_RISE,
    OVER_ONE_TURN,          // {sum deg}
    BELOW_ZERO_LIFT,        // {lift reached}
    SWING_TOO_LARGE,        // {swing deg, most deg}
    NOT_BACK_AT_ZERO,       // {lift at the end}
    OFFSET_OFF_BASE_CIRCLE, // {base radius, offset} mm
    OFFSET_OFF_PITCH_CIRCLE, // {pitch radius, offset} mm
    OFFSET_OF_OSCILLATING,
    PIVOT_AT_CENTRE,
    PIVOT_LEAVES_NO_PLACE,  // {|RP - L|, RP + L, D} mm
    ARM_PAST_180,           // {arm angle at rest deg, that angle plus the largest swing deg}
    // Refusals of the cam's outputs (camprofile cam and size): words and values as listed beside each.
    OUTPUT_NOT_DRAWING,     // words {path}: --profile or --pitch not .dxf or .svg
    OUTPUT_NOT_SVG,         // words {path}: --plot not .svg
    CONTOUR_CROSSES_NO_DXF, // values {1 for a cusp, 0 for an undercut}
    CONTOUR_CROSSES_NO_TABLE,  // values {1 for a cusp, 0 for an undercut}
    CONTOUR_CROSSES_NO_CUT, // {}: --toolpath or --polar of a contour that crosses itself
    CAM_NOT_FINITE,         // {}: the cam's numbers overflow
    CUTTER_TOO_LARGE,       // {cutter radius mm, smallest concave radius mm, at deg}
    NO_ARCS_FIT,            // {cam angle deg}: the curve has a corner or a cusp near it
    FLAT_HAS_NO_PITCH,      // {}
    POLAR_NOT_ONE_RADIUS,   // {}
    OUTPUT_NOT_OF_CAM_KIND, // words {the cam kind's word}: a file the kind does not give (the option names it)
    // Polynomial and constant-velocity segments
    POLY_VIA_OUTSIDE,          // {F}: a via point's fraction not strictly between 0 and 1
    POLY_VIA_REPEATED,         // {F}: two via points at the same fraction
    POLY_TOO_MANY_CONDITIONS,  // {conditions, most allowed}
    POLY_SINGULAR,             // {}: the conditions fix no single polynomial
    POLY_ILL_CONDITIONED,      // {condition number, largest share of a demanded value missed}
    POLY_OVERFLOWS,            // {the value as given}: the condition (key) that makes it overflow (not finite)
    // The cam's solid (STL)
    CONTOUR_CROSSES_NO_SOLID,  // values {1 for a cusp, 0 for an undercut}
    BORE_LEAVES_THIN_WALL,     // {bore diameter, wall left, least wall, x, y of the contour's nearest point} mm
    TOLERANCE_BELOW_STL_ROUNDING,  // {tolerance, float32 rounding at the cam's size} mm
    SOLID_NOT_STL,             // words {path}: --solid not naming a .stl file
    SOLID_CURVE_CORNER,        // {cam angle deg}: no facets fit the contour or a wall near it (a corner or a cusp)
    SOLID_FACES_CROSS,         // {tolerance mm}: a face's outlines cross once made of facets and rounded to float32
    // The residual-vibration spectrum (camprofile spectrum)
    RATIOS_NOT_RANGE,          // words {value}: --ratios not FROM:TO:STEP of three numbers
    RATIOS_OUT_OF_RANGE,       // {lowest, highest}, words {value}: FROM, TO outside lowest..highest or not rising
    RATIOS_TOO_MANY,           // {ratios, most}, words {value}
    // The follower train's vibration (running inputs and the analysis's warnings)
    STIFFNESS_NEEDS_MASS,      // words {value, the mass's option or key}
    DAMPING_NEEDS_STIFFNESS,   // words {value, the stiffness's option or key}
    VIBRATION_NO_STEADY_STATE, // {natural frequency Hz, turns a second}
    VIBRATION_JUMP,            // {from, to, ...} deg: F_c < 0 with the vibration, where the rigid model holds
    VIBRATION_RESIDUAL_LARGE,  // {residual mm, lift mm, dwell from deg, to deg}
    // The sine-constant-cosine family
    SCCA_SHAPE_OUT_OF_RANGE,   // {B, C}: not 0 <= B, 0 <= C, B + C <= 1
    SCCA_NEEDED,               // {}: law 10 without --scca
    SEGMENT_SCCA_NEEDED,       // words {text, kind}: law 10 in a segment without B,C
    SCCA_KEY_NEEDED,           // {}: law 10 in the design file without "scca"
    SCCA_KEY_NOT_LAW_10,       // {}: "scca" on another law
    SCCA_KEY_NOT_TWO,          // {}: "scca" not two numbers
    // Programs of polynomial and constant-velocity segments
    POLY_SYNTAX,               // words {text}: not poly,ANGLE,END[,KEY=VALUE]...
    CV_SYNTAX,                 // words {text}: not cv,ANGLE,CHANGE
    POLY_KEY_UNKNOWN,          // words {text, the key}
    POLY_KEY_REPEATED,         // words {text, the key}
    POLY_VIA_SYNTAX,           // words {text}: a via not F:S
    POLY_VIA_NOT_PAIRS,        // {}: the design file's "via" not a list of [F, S] pairs
    KEY_NOT_OF_KIND,           // words {kind}: a segment key its kind does not take
    POLY_START_AFTER_POLY,     // {}: v0 or a0 on a poly that follows a poly (the key names which)
    CV_CHANGE_ZERO,            // {}: a cv that changes the lift by 0
    VELOCITY_JUMP,             // {velocity before, after, at deg}, words {unit of the velocity}
    SEGMENT_LIFT_OUT_OF_RANGE, // {lift reached, at deg, lowest, highest allowed}, words {unit}
    // The oscillating arm at speed
    ARM_PRELOAD_NEEDED,        // {required preload N·m, spring rate N·m/rad, highest speed holding it rpm (0: none)}
    MASS_OF_OSCILLATING,       // words {value, the arm inertia's option or key}
    ARM_INERTIA_OF_TRANSLATING, // words {value, the mass's option or key}
    VIBRATION_OF_OSCILLATING,  // words {value}: --stiffness or --damping beside the oscillating arm
    // Grooved cams
    GROOVE_NEEDS_ROLLER,       // words {follower}: --groove beside a knife or a flat face
    GROOVE_OPTION_WITHOUT_GROOVE,  // {}: --groove-clearance, --groove-depth or --rim without --groove
    GROOVE_VALUE_OUT_OF_RANGE, // {lowest, highest}, words {value}: a groove number outside its range
    GROOVE_NEEDS_NO_SPRING,    // words {value}: --spring-rate or --preload with --groove
    GROOVE_INNER_UNDERCUT,     // {half width, the pitch curve's smallest convex radius, at deg} mm
    GROOVE_OUTER_UNDERCUT,     // {half width, the pitch curve's smallest concave radius, at deg} mm
    GROOVE_WALL_CROSSES,       // {}: a file of a grooved cam whose wall folds over
    GROOVE_CUTTER_TOO_WIDE,    // {cutter radius, half width} mm
    GROOVE_DEPTH_BEYOND_THICKNESS,  // {depth, thickness} mm
    // The shop's files and the size command
    NUMBER_OUTSIDE_RANGE,      // {lowest, highest}, words {text, unit}: a shop or size number outside its range
    CUTTER_AND_TOOLPATH_APART, // {}: --cutter-radius without --toolpath or the other way round
    TOLERANCE_BELOW_GCODE,     // {least tolerance, the G-code's rounding} mm
    PITCH_FILE_FORMAT,         // words {text}: --pitch naming neither a .dxf nor a .svg file
    SOLID_OPTION_WITHOUT_SOLID, // {}: --thickness or --bore without --solid
    FILE_TO_STANDARD_OUTPUT,   // {}: "-" as a file that standard output cannot carry beside the report
    OSCILLATING_NOT_SIZED,     // {}: camprofile size of an oscillating arm
    SIZE_LIMIT_OF_ROLLER,      // {}: --min-radius-factor for another follower
    SIZE_LIMIT_OF_FLAT,        // {}: --min-radius for another follower
    OFFSET_SEARCH_OF_FLAT,     // {}: --optimise-offset for a flat face
    // Barrel cams: `key` the design key ("barrel.groove_depth_mm"), `option` the command line's
    BARREL_NEEDS_ROLLER,       // words {follower}: a barrel drives a translating roller only
    BARREL_GROOVE_TOO_DEEP,    // {depth, R - h} mm: the groove leaves the roller's half width no room at the bottom
    BARREL_VALUE_OUT_OF_RANGE, // {value, lowest, highest}: the clearance (0 ... RF) or the rim (0 ... the longest)
    BARREL_TOO_SHORT,          // {length, least length} mm: the lift's range + 2 h + 2 rims
    BARREL_WALLS_REACH_ENDS,   // {}: a rim of 0 leaves the walls at the barrel's ends
    BARREL_RIGID,              // {}: a train stiffness (--stiffness, --damping) beside a barrel
    BARREL_WALL_UNDERCUT,      // {h, smallest radius on the development, at deg, at distance} mm: a wall folds
    BARREL_WALLS_FOLD_NO_FILE, // {}: a wall folds over itself somewhere over the depth, so it cannot be drawn or cut
    BARREL_CUTTER_NOT_GROOVE,  // {cutter radius, h} mm: a barrel's end mill must be as wide as its groove
    TOOLPATH_OPTION_ALONE,     // {}: --step-down or --x-start without --toolpath
    BARREL_BORE_INTO_GROOVE,   // {bore diameter, largest diameter} mm: the bore leaves less than 1 mm below the floor
    NOT_OF_CAM_KIND,           // words {kind, its own options or keys}: an option or key of another kind of cam
    // Writing the outputs (status 1) and camprofile's own faults (status 4)
    FILE_NOT_WRITTEN,          // words {path, the system's reason}: option the one naming the file
    STANDARD_OUTPUT_NOT_WRITTEN, // {}
    OUT_OF_MEMORY,             // {}
    INTERNAL_FAULT,            // words {what the fault says}: a fault of camprofile's own, not of its input
    // A machine of several cams on one shaft (camprofile machine): refusals name the machine file's key, option
    // "machine"; the rules' warnings give {smallest margin, at deg, then from, to deg of each violation}, words {a, b}.
    MACHINE_KEY_UNKNOWN,       // {}: a key the machine file does not have
    MACHINE_KEY_NOT_TEXT,      // {}: a name that is not a text
    MACHINE_KEY_NOT_LIST,      // {}: cams or rules not an array
    MACHINE_CAM_COUNT,         // {cams given, most}
    MACHINE_NAME_EMPTY,        // {}
    MACHINE_NAME_REPEATED,     // words {name}
    MACHINE_PHASE_OUT_OF_RANGE, // {phase deg}
    MACHINE_DESIGN_EITHER,     // {}: a cam with both "design" and "design_file", or neither
    MACHINE_CAM_REFUSED,       // words {cam, design file, the refusal's key or "", its sentence}
    RULE_UNKNOWN_CAM,          // words {name}
    RULE_SAME_CAM,             // words {name}
    RULE_LEVEL_NEGATIVE,       // {level}
    SHAFT_NEEDS_SPEED,         // {}: --speed-fluctuation for a machine without speed_rpm
    CLEARANCE_VIOLATED,        // lift_a + lift_b above max_sum_mm
    KEEP_OUT_VIOLATED,         // a and b above their levels at once
    BEFORE_VIOLATED,           // b starts before a's last motion ends
    // Cam tables for servo drives (--ecam, --ecam-folder)
    ECAM_OPTION_WITHOUT_ECAM,  // {}: an --ecam-... option without --ecam (--ecam-folder)
    ECAM_POINTS_AND_TOLERANCE, // {}: --ecam-points beside --ecam-tolerance
    ECAM_TOLERANCE_NOT_MET,    // {tolerance, most points, the deviation there}: status 3
    ECAM_NAME_NOT_FILE,        // words {name}: a cam's name that cannot name its table's file
    ECAM_TOLERANCE_BELOW_ROUNDING, // {tolerance, the lift's rounding}: status 3, no table tried
    // B-spline segments (a constraint's F outside 0..1 or repeated is POLY_VIA_OUTSIDE, POLY_VIA_REPEATED)
    SPLINE_ORDER_OUT_OF_RANGE,     // {order, lowest, highest}: not a whole number in lowest..highest
    SPLINE_TOO_FEW_CONDITIONS,     // {conditions, order, how many are missing}
    SPLINE_TOO_MANY_CONDITIONS,    // {conditions, most allowed}
    SPLINE_KNOTS_INVALID,          // {values the vector must hold (n + K), order K}
    SPLINE_NO_SUPPORT,             // {F}: the condition (key) where no basis function is left to meet it
    SPLINE_NOT_MET,                // {largest share of a demanded value missed; infinite when it overflows}
    SPLINE_SYNTAX,                 // words {text}: not spline,ANGLE,END[,order=K][,at=F:S[:V[:A]]]...
    SPLINE_AT_SYNTAX,              // words {text}: an at= not F:S, F:S:V or F:S:V:A
    SPLINE_CONSTRAINTS_NOT_OBJECTS, // {}: the design file's "constraints" not a list of {"at", "s"[, "v"][, "a"]}
    // Motion tables (the key or option names the table; a file's line first where there is one)
    TABLE_HEADER,                  // {line}, words {the line}: not the header deg,lift or t,s
    TABLE_NOT_NUMBERS,             // {line}, words {the line}: not two finite decimal numbers x,lift
    TABLE_NOT_INCREASING,          // {line, x, the x before it}
    TABLE_POINT_COUNT,             // {points, fewest, most}
    TABLE_NOT_SPANNING,            // {first x, last x, the segment's end in the table's x}
    TABLE_START_MISMATCH,          // {the first point's lift, the lift the segment before ends at}
    TABLE_FIT_NEGATIVE,            // {fit}
    TABLE_NOT_SOLVED,              // {}: no spline through the points (a rounding of the x's too close together)
    TABLE_SYNTAX,                  // words {text}: not table,ANGLE,FILE.csv[,fit=MM]
    TABLE_NOT_PAIRS,               // {}: the design file's "table" not {"x": "deg" or "t", "points": [[x, s], ...]}
    TABLE_JERK_WAVERS,             // a warning {segment (from 1), jerk's sign changes, most its moves allow, moves}
    COUNT
};

struct Notice {
    NoticeCode code;
    std::string option;               // the command-line option it concerns ("--base-radius"); empty for none
    std::string key;                  // the design key ("segments[2].lift", "running.mass_kg"); empty for none
    int segment = -1;                 // the program's segment, 0-based; -1 for none
    std::vector<double> values;       // the numbers its sentence quotes, in the order its code lists
    std::vector<std::string> words;   // the texts it quotes (an argument as typed, a file's path), in that order
};

// The code's stable name in reports and JSON errors: "pressure_angle_rise".
const char* noticeCodeName(NoticeCode code);

} // namespace camdesign
