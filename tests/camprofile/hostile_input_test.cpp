// Hostile input, as a user who tries to break camprofile types it: each kind gets its status, its refusal's code
// and a fragment of its message, and leaves no file behind; with --json the refusal is one well-formed JSON object
// naming the code, option, design key and segment. Inputs the program must accept get status 0.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "run_command.h"

namespace {

// A two-segment cam as a design file, with `extra` spliced in after the segments.
std::string design(const std::string& extra = "")
{
    return R"({"segments": [{"kind": "rise", "angle_deg": 90, "lift": 20, "law": 2},
                            {"kind": "return", "angle_deg": 90, "lift": 20, "law": 2}])" + extra + "}";
}

std::string nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// The files each case may read: written once, in a folder of their own.
const std::string& inputs()
{
    static const std::string folder = [] {
        const std::string path = scratch("-inputs/");
        mkdir(path.c_str(), 0755);
        const std::pair<const char*, std::string> files[] = {
            {"deep-running.json", design(", \"running\": " + nested(100000))},
            {"deep-segment.json", R"({"segments": [{"kind": "rise", "points": )" + nested(50) + "}]}"},
            {"dot.json", R"({"segments": [1]})"},
            {"below.json", R"({"segments": [{"kind": "rise", "angle_deg": 90, "lift": 20, "law": 2},
                                            {"kind": "return", "angle_deg": 90, "lift": 30, "law": 2}]})"},
            {"plain.json", design()},
            {"mass.json", design(R"(, "running": {"speed_rpm": 100, "mass_kg": 1e-300})")},
            {"colour.json", design(R"(, "running": {"speed_rpm": 100, "colour": 1, "mass_kg": 1})")},
            {"zero-radius.json", design(R"(, "base_radius": 0)")},
            {"poly-law.json", R"({"segments": [{"kind": "poly", "angle_deg": 90, "lift": 0, "law": 2}]})"},
            // Laws are numbered 0..10 (`laws` lists 0..9; 10 is the scca family): 11 is the first past them.
            {"law-past.json", R"({"segments": [{"kind": "rise", "angle_deg": 90, "lift": 20, "law": 11},
                                               {"kind": "return", "angle_deg": 90, "lift": 20, "law": 2}]})"},
            {"poly-via.json", R"({"segments": [{"kind": "poly", "angle_deg": 90, "lift": 0, "via": [0.5, 9]}]})"},
            {"tiny.json", design(R"(, "base_radius": 1e-400)")},
            {"tiny-via.json", R"({"segments": [{"kind": "poly", "angle_deg": 90, "lift": 0, "via": [[0.5, 1e-400]]}]})"},
            {"spline-order.json", R"({"segments": [{"kind": "spline", "angle_deg": 90, "lift": 9, "order": 3},
                                      {"kind": "spline", "angle_deg": 90, "lift": 0}]})"},
            {"spline-at.json", R"({"segments": [{"kind": "spline", "angle_deg": 90, "lift": 0,
                                   "constraints": [{"at": 0.5, "lift": 9}]}]})"},
            {"bad-line.csv", "deg,lift\n0,0\n\n30,1\n60,two\n90,3\n"},
            {"table-lift.json", R"({"segments": [{"kind": "table", "angle_deg": 90, "lift": 3,
                                    "table": {"x": "t", "points": [[0, 0], [0.5, 1], [0.7, 2], [1, 3]]}}]})"},
            {"huge-jerk.json", R"({"segments": [{"kind": "dwell", "angle_deg": 10},
                                  {"kind": "poly", "angle_deg": 170, "lift": 20, "j0": 1e308},
                                  {"kind": "poly", "angle_deg": 180, "lift": 0}]})"},
        };
        for (const auto& [name, text] : files)
            std::ofstream(path + name) << text;
        return path;
    }();
    return folder;
}

// Runs a command line in which "@" stands for the inputs' folder and "%" for an empty folder for the outputs.
struct Ran {
    Outcome outcome;
    bool wroteNothing;
};
Ran runIn(const std::string& line)
{
    const std::string outputs = scratch("-outputs/");
    run("rm -rf " + outputs);
    mkdir(outputs.c_str(), 0755);
    std::string args;
    for (char c : line)
        args += c == '@' ? inputs() : c == '%' ? outputs : std::string(1, c);
    const Outcome outcome = runCamprofile(args);
    return {outcome, run("test -z \"$(ls -A " + outputs + ")\"").status == 0};
}

} // namespace

// Each kind of hostile input: refused with status 2, its code (read from the --json error where the command takes
// --json) and a fragment of its message, nothing on standard output and no file written.
TEST(HostileInput, IsRefusedByCodeWithItsMessageAndWritesNothing)
{
    const std::string cam = "cam cycloid --table %t.csv ";
    const std::string groove = cam + "--follower roller --groove ";
    const std::string dipping = "cam --segment dwell,30 --segment poly,150,";
    // Lift 20 (the default cycloid's 60 would do too): walls 20 + 2 x 10 mm along the axis, rims of 5 beyond.
    const std::string barrel = "cam cycloid --cam barrel --lift 20 ";
    const auto twoPolys = [](const std::string& conditions) {
        return " --segment dwell,10 --segment poly,170,20," + conditions + " --segment poly,180,0 --json";
    };
    const struct { const char* kind; std::string args; const char* code; const char* fragment; } cases[] = {
        {"deep nesting in running", "cam --design @deep-running.json --json", "design_too_deep", "deeper than 32"},
        {"deep nesting in a segment", "cam --design @deep-segment.json --json", "design_too_deep", "deeper"},
        {"a folder as design, cam", "cam --design @ --json", "design_unreadable", "Is a directory"},
        {"a folder as design, size", "size --design @ --json", "design_unreadable", "Is a directory"},
        {"same file twice", cam + "--profile %a.svg --plot %a.svg --json", "same_output_file",
         "--profile: and --plot name the same file"},
        {"same file by another name", cam + "--polar %t.csv --json", "same_output_file", "--polar name the same"},
        {"empty design", "cam --design '' --json", "empty_value", "--design: is empty"},
        {"empty table", "cam cycloid --table '' --json", "empty_value", "--table: is empty"},
        {"empty profile", cam + "--profile '' --json", "empty_value", "--profile: is empty"},
        {"empty running input", cam + "--speed '' --json", "empty_value", "--speed: is empty"},
        {"empty output of table", "table 2 -o ''", nullptr, "--output: is empty"},
        {"vanishing speed", cam + "--speed 1e-300 --json", "running_out_of_range", "from 0.001 to 100000"},
        {"vanishing mass", cam + "--speed 100 --mass 1e-300 --json", "running_out_of_range", "from 0.000001"},
        {"vanishing mass in a file", "cam --design @mass.json --json", "running_out_of_range", "running.mass_kg"},
        {"unknown running input", "cam --design @colour.json --json", "running_key_unknown", "running.colour"},
        {"a running input beside a design", "cam --design @plain.json --speed 100 --json", "running_option_beside_design",
         "--speed"},
        {"underflow", cam + "--rise 1e-400 --json", "underflows", "too small to be told from 0"},
        {"underflow in a segment", "cam --segment rise,90,1e-999,2 --json", "underflows", "LIFT is too small"},
        {"misspelt command", "siz", nullptr, "give laws, table, plot, cam, size, spectrum or machine"},
        {"leading space in a count", "table 1 --samples ' 5'", nullptr, "got ' 5'"},
        {"trailing space in a count", "table 1 --samples '5 '", nullptr, "got '5 '"},
        {"points that are no numbers beside law 2", "table 2 --points x y z w", nullptr, "TA must be a number"},
        {"no exponent for everyday sizes", cam + "--base-radius 1e6 --json", "length_out_of_range",
         "from 0.001 to 100000 mm, got 1000000"},
        {"no minus zero", cam + "--follower roller --roller-radius=-0 --json", "length_out_of_range", "got 0"},
        {"no stray dot in a key", "cam --design @dot.json --json", "key_not_object", "key 'segments[0]' must"},
        {"unknown option", "cam cycloid --frob --json", "unexpected_argument", "--frob"},
        {"too few points", "cam 7 --points 0.1 0.2 0.3 --json", "argument_count", "--points"},
        {"a follower not among the choices", "cam 2 --follower cup --json", "invalid_value", "--follower: cup"},
        {"base radius given to size", "size 2 --base-radius 40 --json", "base_radius_of_size", "leave it out"},
        // Polynomial and constant-velocity segments: each refusal names the segment and the key.
        {"an unknown poly key", "cam --segment poly,90,20,w0=1 --segment poly,90,0 --plot %a.svg --json",
         "poly_key_unknown", "--segment 1: 'w0' is not a condition"},
        {"a poly key twice", "cam --segment poly,90,20,v1=0,v1=1 --segment poly,90,0 --json", "poly_key_repeated",
         "--segment 1: 'v1' is given twice"},
        {"a via outside the segment", "cam --segment poly,90,0,via=1.5:9 --json", "poly_via_outside",
         "--segment 1: via F = 1.5 is not"},
        {"a via fraction twice", "cam --segment poly,90,0,via=0.5:9,via=0.5:8 --json", "poly_via_repeated",
         "--segment 1: via F = 0.5 is given twice"},
        {"a via without its lift", "cam --segment poly,90,0,via=0.5 --json", "poly_via_syntax", "--segment 1: via"},
        {"v0 on a poly after a poly", "cam --segment poly,90,20 --segment poly,90,0,v0=1 --json",
         "poly_start_after_poly", "--segment 2: v0 cannot be given"},
        // 6 end conditions, j0, j1 and 8 via points (golden: the count the solver refuses above 15).
        {"too many conditions",
         "cam --segment poly,180,0,j0=0,j1=0,via=0.1:1,via=0.2:2,via=0.3:3,via=0.4:4,via=0.5:5,via=0.6:4,"
         "via=0.7:3,via=0.8:2 --json",
         "poly_too_many_conditions", "--segment 1: the polynomial has 16 conditions"},
        {"via points too close", "cam --segment poly,90,0,via=0.5:9,via=0.5000001:9 --json", "poly_ill_conditioned",
         "--segment 1: the conditions fix the polynomial only to a few digits"},
        {"a cv of no change", "cam --segment rise,90,20,2 --segment cv,90,0 --segment return,90,20,2 --json",
         "cv_change_zero", "--segment 2: LIFT of a cv must not be 0: write a dwell"},
        // 20 mm over 60 degrees at constant velocity: 20 / (pi / 3) = 19.099 mm/rad, met by a dwell at 90 degrees.
        {"a velocity jump", "cam --segment dwell,30 --segment poly,60,10 --segment cv,60,20 --segment rise,20,5,2 "
         "--segment poly,90,0 --json", "velocity_jump",
         "--segment 4: the velocity jumps from 19.099 to 0 mm/rad at 150.00°: join them with a poly segment"},
        {"a poly below zero lift", "cam --segment rise,60,20,2 --segment poly,120,0,via=0.3:-2 --json",
         "segment_lift_out_of_range", "--segment 2: the lift reaches -"},
        // A condition near the largest double: refused naming it, never a report of NaN, whatever the command.
        {"an acceleration that overflows", "cam" + twoPolys("a1=1e308"), "poly_overflows",
         "--segment 2: a1 makes the polynomial too large to compute"},
        {"a velocity that overflows", "cam" + twoPolys("v1=1e308"), "poly_overflows", "--segment 2: v1 makes"},
        {"a via that overflows, sized", "size" + twoPolys("via=0.5:5e307"), "poly_overflows", "via makes"},
        {"a jerk that overflows in a file", "cam --design @huge-jerk.json --json", "poly_overflows",
         "key 'segments[1].j0' makes"},
        // A lift that goes below zero by more than 1e-9 of the largest: the dip is lower than its via (the lift
        // there), -1e-6 of 10 mm, and the same program 10,000 times larger dips 10,000 times lower.
        {"a dip a micrometre below zero", dipping + "10,via=0.01:-1e-6 --segment poly,180,0 --table %t.csv --json",
         "segment_lift_out_of_range", "--segment 2: the lift reaches -0.00000"},
        {"the same dip 10,000 times larger", dipping + "100000,via=0.01:-0.01 --segment poly,180,0 --json",
         "segment_lift_out_of_range", "--segment 2: the lift reaches -0.01"},
        {"a return before any rise", "cam --segment return,90,10,2 --segment rise,90,10,2 --json", "below_zero_lift",
         "--segment 1: LIFT takes the follower below zero lift (to -10)"},
        // -10 (1 - t^2)^3 in t = 2x - 1: at rest at both ends, through the via, lowest at the middle.
        {"a poly that only dips", "cam --segment poly,180,0,via=0.5:-10 --json", "segment_lift_out_of_range",
         "--segment 1: the lift reaches -10 mm at 90.00°"},
        {"a jerk that throws the lift out", "cam" + twoPolys("j1=1e16"), "segment_lift_out_of_range",
         "--segment 2: the lift reaches -"},
        {"an underflow in a file", "cam --design @tiny.json --json", "underflows",
         "key 'base_radius' is too small to be told from 0 (below about 4.9e-324), got '1e-400'"},
        {"an underflow in a file's via", "cam --design @tiny-via.json --json", "underflows",
         "key 'segments[0].via[0][1]' is too small"},
        {"a solid without .stl", cam + "--solid %s --json", "solid_not_stl", "--solid: must name a .stl file"},
        {"a law number past the last", "cam --design @law-past.json --json", "law_key_unknown",
         "'segments[0].law' must be a law 0..10"},
        {"a law on a poly in a file", "cam --design @poly-law.json --json", "key_not_of_kind",
         "key 'segments[0].law' does not belong to a poly segment"},
        {"via not pairs in a file", "cam --design @poly-via.json --json", "poly_via_not_pairs",
         "key 'segments[0].via' must be an array of [F, S] pairs"},
        // B-spline segments: order 10 at rest at both ends meets 8 conditions (the jerks from order 8).
        {"a spline short of conditions", "cam --segment spline,120,30,order=10 --segment spline,120,0 --table %t.csv "
         "--json", "spline_too_few_conditions",
         "--segment 1: the spline has 8 conditions, its order 10 needs at least as many: 2 missing"},
        {"a spline word unknown", "cam --segment spline,120,30,degree=5 --json", "spline_syntax",
         "--segment 1: a spline is spline,ANGLE,END"},
        {"a spline constraint without its lift", "cam --segment spline,180,0,at=0.5 --json", "spline_at_syntax",
         "--segment 1: a constraint must be at=F:S"},
        {"a spline constraint twice at one place", "cam --segment spline,180,0,at=0.5:9,at=0.5:8 --json",
         "poly_via_repeated", "--segment 1: constraints[1] F = 0.5 is given twice"},
        {"a spline order in a file", "cam --design @spline-order.json --json", "spline_order_out_of_range",
         "key 'segments[0].order' must be a whole number from 4 to 10, got 3"},
        {"a spline constraint's unknown key in a file", "cam --design @spline-at.json --json",
         "spline_constraints_not_objects", "key 'segments[0].constraints' must be an array of objects"},
        // Motion tables: the file's line, or the design's key.
        {"a table's line that is no number", "cam --segment table,90,@bad-line.csv --segment return,90,3,2 "
         "--table %t.csv --json", "table_not_numbers", "--segment 1: line 5 must be two decimal numbers x,lift"},
        {"a table file that is missing", "cam --segment table,90,@none.csv --json", "design_unreadable",
         "none.csv': No such file"},
        {"a table with a lift of its own", "cam --design @table-lift.json --json", "key_not_of_kind",
         "key 'segments[0].lift' does not belong to a table segment"},
        {"a groove beside a knife", cam + "--groove --json", "groove_needs_roller", "not a knife follower"},
        {"a rim without a groove", cam + "--rim 3 --json", "groove_option_without_groove", "--rim: shapes the track"},
        {"a clearance above the roller's radius", groove + "--groove-clearance 11 --json", "groove_value_out_of_range",
         "from 0 to 10 mm, got '11'"},
        {"a clearance that is no number", groove + "--groove-clearance nan --json", "not_finite", "got 'nan'"},
        {"a depth of nothing", groove + "--groove-depth 0 --json", "groove_value_out_of_range", "got '0'"},
        {"a spring on a grooved cam", groove + "--speed 100 --spring-rate 2 --json", "groove_needs_no_spring",
         "--spring-rate: has no place"},
        {"a cutter wider than the track", groove + "--cutter-radius 11 --toolpath %t.nc --json",
         "groove_cutter_too_wide", "at most half its width, 10 mm"},
        {"a track deeper than the solid", groove + "--solid %s.stl --thickness 4 --groove-depth 5 --json",
         "groove_depth_beyond_thickness", "4 mm thick"},
        // The pitch curve's concave radius falls below RF at the rise's foot: only the outer wall folds.
        {"a folded outer wall", groove + "--base-radius 20 --lift 40 --rise 60 --return 60 --profile %p.dxf --json",
         "groove_wall_crosses", "folds over"},
        // A harmonic rise and return of 60° each: rho = r0 + h + s''(60°) = 140 + 40 - 20 x 3^2 = 0, a cusp.
        {"a flat face's contour radius of exactly 0",
         "cam harmonic --lift 40 --rise 60 --dwell 0 --return 60 --follower flat --base-radius 140 --solid %s.stl "
         "--json", "contour_crosses_no_solid", "has a cusp"},
        // The inner dwell's pitch radius, 5 + 10, is the half width 10 + 10 / 2: the inner wall shrinks to a point.
        {"a grooved inner wall of radius 0",
         "cam cycloid --base-radius 5 --lift 20 --follower roller --roller-radius 10 --groove --groove-clearance 10 "
         "--solid %s.stl --json", "groove_wall_crosses", "folds over"},
        // /dev/full reads as zeros without end.
        {"a design file without end", "cam --design /dev/full --json", "design_too_large", "more than 67108864 bytes"},
        // A barrel's own options and rules, each refused under the option typed.
        {"a base radius on a barrel", barrel + "--base-radius 40 --json", "not_of_cam_kind",
         "--base-radius: does not belong to a barrel cam: its own are --barrel-radius"},
        {"a barrel's radius on a disk", "cam cycloid --barrel-radius 40 --json", "not_of_cam_kind",
         "--barrel-radius: does not belong to a disk cam"},
        {"a knife in a barrel", barrel + "--follower knife --json", "barrel_needs_roller", "got 'knife'"},
        {"a groove to the roller's half width", barrel + "--groove-depth 40 --json", "barrel_groove_too_deep",
         "shallower than R - h = 40 mm"},
        {"a barrel's rim of 0", barrel + "--rim 0 --json", "barrel_walls_reach_ends", "--rim: a rim of 0"},
        {"a barrel shorter than its walls", barrel + "--barrel-length 49.999 --json", "barrel_too_short",
         "at least 50 mm long"},
        {"a spring on a barrel", barrel + "--speed 100 --preload 5 --json", "groove_needs_no_spring",
         "--preload: has no place on a grooved cam"},
        {"a barrel's follower train", barrel + "--speed 100 --mass 1 --stiffness 50 --json", "barrel_rigid",
         "--stiffness: a barrel's follower is taken rigid"},
        {"a barrel's polar table", barrel + "--polar %p.csv --json", "output_not_of_cam_kind",
         "--polar: is not a file a barrel cam gives"},
        {"a bore into a barrel's groove", barrel + "--solid %p.stl --bore 79 --json", "barrel_bore_into_groove",
         "--bore: the bore must leave 1 mm below the groove's floor: at most 78 mm across, got 79"},
        {"a barrel's cutter narrower than its groove", barrel + "--toolpath %p.nc --cutter-radius 6 --json",
         "barrel_cutter_not_groove", "--cutter-radius: a barrel's walls are cut on four axes"},
        {"a step down without a path", barrel + "--step-down 2 --json", "toolpath_option_alone",
         "--step-down: belongs to the cutter's path"},
        {"a disk's path in steps", cam + "--toolpath %p.nc --cutter-radius 5 --x-start 3 --json", "not_of_cam_kind",
         "--x-start: does not belong to a disk cam"},
        {"a plate's thickness on a barrel", barrel + "--solid %p.stl --thickness 8 --json", "not_of_cam_kind",
         "--thickness: does not belong to a barrel cam: its own are --barrel-length"},
        {"a barrel's radius to size", "size cycloid --cam barrel --barrel-radius 40 --json", "base_radius_of_size",
         "--barrel-radius: is what camprofile size finds"},
        {"a chart that is no SVG", "spectrum 2 -o %s.png --json", "output_not_svg", "must name an .svg file"},
        {"a chart where the JSON goes", "spectrum 2 -o - --json", "file_to_standard_output", "-o: cannot be"},
        {"one file by two names, spectrum", "spectrum 2 --table %x.svg -o %./x.svg --json", "same_output_file",
         "name the same file"},
    };
    for (const auto& c : cases) {
        const Ran ran = runIn(c.args);
        EXPECT_EQ(ran.outcome.status, 2) << c.kind << ": " << ran.outcome.err;
        EXPECT_EQ(ran.outcome.out, "") << c.kind;
        EXPECT_TRUE(ran.wroteNothing) << c.kind;
        std::string message = ran.outcome.err;
        if (c.code) {
            const nlohmann::json error = nlohmann::json::parse(ran.outcome.err, nullptr, false);
            ASSERT_FALSE(error.is_discarded()) << c.kind << ": " << ran.outcome.err;
            EXPECT_EQ(error["error"]["code"], c.code) << c.kind;
            message = error["error"]["message"].get<std::string>();
        }
        EXPECT_NE(message.find(c.fragment), std::string::npos) << c.kind << ": " << message;
    }
}

// What the hostile user tried that has a right answer: a status 0 and a report.
TEST(HostileInput, SizeAcceptsWhatItNeverUsesAndReadsItsOwnReport)
{
    const std::string sized = scratch("-sized.json");
    const struct { const char* kind; std::string args; } cases[] = {
        {"an offset beyond the unused default radius", "size cycloid --offset 60"},
        {"a design file's base radius of 0, ignored", "size --design @zero-radius.json"},
        {"the slowest and lightest running inputs", "cam cycloid --follower roller --speed 0.001 --mass 1e-6"},
        {"a count with a plus, as any number may have", "table 1 --samples +5"},
        // Solids whose last facet float32 would turn over, laid the other way (see the solid's tests).
        {"a nearly cusped inner wall turning counter-clockwise", "cam --segment poly,180,0,via=0.5:20 --follower "
         "roller --base-radius 5 --roller-radius 12 --groove --turn ccw --groove-clearance 7.9732 --solid %s.stl"},
        {"a bore near the contour at a fine tolerance", "cam harmonic --lift 40 --rise 60 --dwell 0 --return 60 "
         "--follower roller --base-radius 20 --roller-radius 20 --bore 37.8 --tolerance 1e-4 --solid %s.stl"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(runIn(c.args).outcome.status, 0) << c.kind << ": " << runIn(c.args).outcome.err;
    // A size report read by --design gives its cam: the cam's report at the radius found.
    const Outcome size = runIn("size --design @zero-radius.json --json").outcome;
    ASSERT_EQ(size.status, 0) << size.err;
    std::ofstream(sized) << size.out;
    const Outcome cam = runCamprofile("cam --json --design " + sized);
    ASSERT_EQ(cam.status, 0) << cam.err;
    EXPECT_EQ(nlohmann::json::parse(cam.out), nlohmann::json::parse(size.out)["cam"]);
}

// The JSON error names what the refusal concerns: the option, the design key and the segment, null where none,
// and the numbers and texts its sentence quotes.
TEST(HostileInput, JsonErrorNamesOptionKeyAndSegment)
{
    using nlohmann::json;
    const struct { std::string args; json expected; } cases[] = {
        {"cam --segment rise,90,20,2 --segment return,90,30,2",
         {{"code", "below_zero_lift"}, {"option", "--segment 2"}, {"key", "segments[1].lift"}, {"segment", 1},
          {"values", {-10.0}}}},
        {"cam --design @below.json",
         {{"code", "below_zero_lift"}, {"option", "--design"}, {"key", "segments[1].lift"}, {"segment", 1},
          {"values", {-10.0}}}},
        {"cam --segment rise,90,20,2 --segment fall,90",
         {{"code", "segment_kind_unknown"}, {"option", "--segment 2"}, {"key", nullptr}, {"segment", 1},
          {"values", json::array()}, {"words", {"fall,90"}}}},
        {"cam 2 --offset 50",
         {{"code", "offset_off_base_circle"}, {"option", "--offset"}, {"key", "offset"}, {"segment", nullptr},
          {"values", {50.0, 50.0}}}},
        {"cam 2 --rise 0",
         {{"code", "not_positive"}, {"option", "--rise"}, {"key", nullptr}, {"segment", nullptr},
          {"values", json::array()}, {"words", {"0"}}}},
        {"cam --design @mass.json",
         {{"code", "running_out_of_range"}, {"option", "--design"}, {"key", "running.mass_kg"},
          {"segment", nullptr}, {"values", {1e-6, 1e4, 1.0, 1.0}}, {"words", {"1e-300"}}}},
        {"cam --segment poly,90,20 --segment poly,90,0,a0=1",
         {{"code", "poly_start_after_poly"}, {"option", "--segment 2"}, {"key", "segments[1].a0"}, {"segment", 1},
          {"values", json::array()}}},
        {"cam --segment dwell,10 --segment poly,170,20,a1=1e308 --segment poly,180,0",
         {{"code", "poly_overflows"}, {"option", "--segment 2"}, {"key", "segments[1].a1"}, {"segment", 1},
          {"values", {1e308}}}},
        {"cam --design @tiny.json",
         {{"code", "underflows"}, {"option", "--design"}, {"key", "base_radius"}, {"segment", nullptr},
          {"values", json::array()}, {"words", {"1e-400"}}}},
        {"cam 2 --frob",
         {{"code", "unexpected_argument"}, {"option", "--frob"}, {"key", nullptr}, {"segment", nullptr},
          {"values", json::array()}, {"words", {"The following argument was not expected: --frob"}}}},
        {"laws --points 0.3 -1e308 0.30000000000000004 1e308",
         {{"code", "law_7_overflows"}, {"option", "--points"}, {"key", nullptr}, {"segment", nullptr},
          {"values", json::array()}}},
    };
    for (const auto& c : cases) {
        const Outcome result = runIn(c.args + " --json").outcome;
        EXPECT_EQ(result.status, 2) << c.args;
        // One object, one line.
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << c.args;
        json error = json::parse(result.err)["error"];
        ASSERT_TRUE(error.is_object()) << result.err;
        EXPECT_EQ(error.size(), 7u) << result.err;
        // The message is the line the command prints without --json.
        EXPECT_EQ("camprofile: " + error["message"].get<std::string>() + "\n",
                  runIn(c.args).outcome.err.substr(0, error["message"].get<std::string>().size() + 13))
            << c.args;
        error.erase("message");
        // The texts quoted: none unless the case lists them.
        json expected = c.expected;
        if (!expected.contains("words"))
            expected["words"] = json::array();
        EXPECT_EQ(error, expected) << c.args;
    }
}

// Each follower takes, refuses or needs each dimension alike on the command line and in a design file, as the
// options' help and the manual say: a roller's radius for the two rollers only, the offset for the translating
// followers only, the pivot and the arm for the oscillating roller only, which needs both.
TEST(HostileInput, EachFollowerTakesOnlyItsOwnDimensions)
{
    const char* const followers[] = {"knife", "roller", "flat", "oscillating-roller"};
    const struct { const char* option; const char* key; const char* value; const char* refused; } dimensions[] = {
        {"--roller-radius", "roller_radius", "10", "roller_radius_without_roller"},
        {"--offset", "offset", "5", "offset_option_of_oscillating"},
        {"--pivot-distance", "pivot_distance", "110", "arm_option_without_oscillating"},
        {"--arm-length", "arm_length", "80", "arm_option_without_oscillating"}};
    // A row per follower, a column per dimension: T takes it, R refuses it, N needs it.
    const char* const uses[] = {"RTRR", "TTRR", "RTRR", "TRNN"};
    const std::string file = scratch("-dimensions.json");
    // The refusal's code, or "" for a cam accepted.
    const auto code = [](const Outcome& outcome) {
        return outcome.status == 0 ? std::string()
                                   : nlohmann::json::parse(outcome.err, nullptr, false)["error"]["code"].dump();
    };
    for (int f = 0; f < 4; f++)
        for (int d = 0; d < 4; d++)
            for (bool given : {true, false}) {
                const char use = uses[f][d];
                if (!given && use != 'N')
                    continue;
                const std::string follower = followers[f];
                std::string args = "cam cycloid --base-radius 40 --lift 20 --json --follower " + follower;
                std::string keys = R"(, "follower": ")" + follower + '"';
                for (int other = 0; other < 4; other++)
                    if (other == d ? given : uses[f][other] == 'N') {
                        args += std::string(" ") + dimensions[other].option + " " + dimensions[other].value;
                        keys += std::string(", \"") + dimensions[other].key + "\": " + dimensions[other].value;
                    }
                std::ofstream(file) << design(keys);
                const std::string what = follower + " " + dimensions[d].key + (given ? "" : ", left out");
                const std::string option = !given ? "\"arm_option_needed\""
                                           : use == 'R' ? '"' + std::string(dimensions[d].refused) + '"' : "";
                const std::string key = !given ? "\"key_needed_by_oscillating\""
                                        : use == 'R' ? "\"key_not_of_follower\"" : "";
                EXPECT_EQ(code(runCamprofile(args)), option) << what;
                EXPECT_EQ(code(runCamprofile("cam --json --design " + file)), key) << what;
            }
}

// Each kind of segment in a design file takes its own keys only (docs/disk-cam.md, docs/end-conditions.md): a key of
// another kind is refused by code, naming the key, before anything is computed; a dwell's law keys by a code of their
// own. Each kind's segment alone, then with one key more.
TEST(HostileInput, EachSegmentKindTakesOnlyItsOwnKeys)
{
    const struct { const char* kind; const char* segment; } kinds[] = {
        {"rise", R"("kind": "rise", "angle_deg": 90, "lift": 10, "law": 2)"},
        {"return", R"("kind": "return", "angle_deg": 90, "lift": 10, "law": 2)"},
        {"dwell", R"("kind": "dwell", "angle_deg": 90)"},
        {"poly", R"("kind": "poly", "angle_deg": 180, "lift": 0, "via": [[0.5, 10]])"},
        {"cv", R"("kind": "cv", "angle_deg": 90, "lift": 0)"},
        {"spline", R"("kind": "spline", "angle_deg": 180, "lift": 0, "constraints": [{"at": 0.5, "s": 10}])"},
        {"table", R"("kind": "table", "angle_deg": 90, "table": {"x": "t", "points": [[0, 0], [0.5, 1], [1, 0]]})"}};
    const struct { const char* key; const char* value; const char* takenBy; } keys[] = {
        {"law", "2", "rise return"}, {"points", "[0.25, 0.2, 0.75, 0.8]", "rise return"},
        {"v0", "0", "poly cv"}, {"j1", "0", "poly cv"}, {"via", "[[0.5, 1]]", "poly cv"},
        {"order", "6", "spline"}, {"constraints", R"([{"at": 0.5, "s": 1}])", "spline"},
        {"fit", "0.1", "table"}, {"table", R"({"x": "t", "points": [[0, 0], [1, 0]]})", "table"}};
    const std::string file = scratch("-segment-keys.json");
    const auto code = [&](const std::string& segment) {
        std::ofstream(file) << "{\"segments\": [{" << segment << "}]}";
        const Outcome outcome = runCamprofile("cam --json --design " + file);
        const nlohmann::json error = nlohmann::json::parse(outcome.err, nullptr, false);
        return outcome.status == 2 && error.contains("error") ? error["error"]["code"].get<std::string>() + " " +
                                                                     error["error"]["key"].dump()
                                                               : "status " + std::to_string(outcome.status);
    };
    for (const auto& kind : kinds) {
        // Alone each is read; where it is no whole program, refused by another code than a key's.
        EXPECT_EQ(code(kind.segment).find("key_"), std::string::npos) << kind.kind;
        for (const auto& key : keys) {
            if (std::string(key.takenBy).find(kind.kind) != std::string::npos)
                continue;
            const std::string expected = std::string(kind.kind) == "dwell" &&
                                                 (std::string(key.key) == "law" || std::string(key.key) == "points")
                                             ? "key_not_of_dwell"
                                             : "key_not_of_kind";
            EXPECT_EQ(code(std::string(kind.segment) + ", \"" + key.key + "\": " + key.value),
                      expected + " \"segments[0]." + key.key + "\"")
                << kind.kind << " with " << key.key;
        }
    }
}

// Memory that runs out (an address space of 12 MB, where a table of 36,000 rows does not fit) ends the run with
// status 4 and the coded out_of_memory, nothing written; skipped where camprofile cannot start in that space at all
// (a sanitizer's build reserves more).
TEST(HostileInput, MemoryRunningOutIsStatusFourAndWritesNothing)
{
    const std::string limit = "ulimit -v 12000; ", table = scratch("-memory.csv");
    std::remove(table.c_str());
    if (run(limit + CAMPROFILE " laws").status != 0)
        GTEST_SKIP() << "camprofile does not start in 12 MB";
    const Outcome result = run(limit + CAMPROFILE " cam cycloid --per-degree 100 --json --table " + table);
    EXPECT_EQ(result.status, 4) << result.err;
    const nlohmann::json error = nlohmann::json::parse(result.err, nullptr, false);
    ASSERT_TRUE(error.is_object()) << result.err;
    EXPECT_EQ(error["error"]["code"], "out_of_memory");
    EXPECT_FALSE(std::ifstream(table)) << "nothing written";
}
