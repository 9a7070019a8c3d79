// Every design reads back: random valid designs (every follower, law, segment kind and turning sense, law 7 with
// its points, polys with some of their conditions, running inputs present or absent, with and without a cam width and material,
// grooved roller cams, barrels) written as design
// files, reported by the built command, and that report read back by --design, which must give the same report;
// the report's design must hold every value the file gave.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <functional>
#include <random>
#include <nlohmann/json.hpp>

#include "camdesign/cams/cam_kind.h"
#include "camdesign/design/design_rules.h"
#include "camdesign/followers/follower.h"
#include "camdesign/design/vocabulary.h"
#include "run_command.h"

using namespace camdesign;

extern char** environ;

namespace {

using nlohmann::json;

// The designs tried, in shards that ctest can run side by side; each costs two runs of the command, a few
// milliseconds each.
constexpr int SHARDS = 4;
constexpr int DESIGNS = 2000;

// `camprofile cam --design FILE --json --per-degree 1`, started without a shell: the report, or "" when refused.
std::string reportOf(const std::string& file, const std::string& output)
{
    const char* const argv[] = {CAMPROFILE, "cam", "--design", file.c_str(), "--json", "--per-degree", "1", nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int status = -1;
    if (posix_spawn(&pid, CAMPROFILE, &actions, nullptr, const_cast<char* const*>(argv), environ) == 0)
        waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? readFile(output) : "";
}

// A random valid design, as the struct (to be checked by the design's rules) and as the file writes it: only the
// keys it gives, each at most once.
struct RandomDesign {
    CamDesign cam;
    json file;
};

class DesignMaker {
public:
    explicit DesignMaker(unsigned seed) : random(seed) {}

    RandomDesign make()
    {
        for (;;) {
            RandomDesign made = attempt();
            if (!designFault(made.cam))
                return made;
        }
    }

private:
    std::mt19937 random;

    double uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random); }
    int whole(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
    bool chance(double p) { return uniform(0, 1) < p; }
    // A value in [low, high] to the thousandth, as a user types it.
    double typed(double low, double high) { return std::round(uniform(low, high) * 1000) / 1000; }

    TwoPoints risingPoints()
    {
        for (;;) {
            const double Ta = typed(0.05, 0.5), Tb = typed(Ta + 0.05, 0.95);
            const TwoPoints points = {Ta, typed(0.01, 0.99), Tb, typed(0.01, 0.99)};
            if (twoPointsKeepRising(points))
                return points;
        }
    }

    json segmentFile(const MotionSegment& segment)
    {
        json entry = {{"kind", SEGMENT_WORDS[segment.kind]}, {"angle_deg", segment.angleDeg}};
        if (segment.kind == DWELL_SEGMENT)
            return entry;
        entry["lift"] = segment.lift;
        if (segment.kind == TABLE_SEGMENT) {
            entry.erase("lift");
            entry["table"] = {{"x", segment.table.table.axis == TABLE_DEGREES ? "deg" : "t"}, {"points", json::array()}};
            for (const auto& point : segment.table.table.points)
                entry["table"]["points"].push_back({point[0], point[1]});
            if (segment.table.fit != 0)
                entry["fit"] = segment.table.fit;
            return entry;
        }
        if (segment.kind == SPLINE_SEGMENT) {
            entry["order"] = static_cast<int>(segment.spline.order);
            entry["constraints"] = json::array();
            for (const SplineConstraint& c : segment.spline.constraints)
                entry["constraints"].push_back({{"at", c.F}, {"s", c.S}});
            return entry;
        }
        if (segment.kind == POLY_SEGMENT || segment.kind == CV_SEGMENT) {
            const PolyGiven& given = segment.poly;
            for (const auto& [key, value] : {std::pair{"j0", given.j0}, {"a1", given.a1}, {"j1", given.j1}})
                if (value)
                    entry[key] = *value;
            for (const ViaPoint& via : given.vias)
                entry["via"].push_back({via.F, via.S});
            return entry;
        }
        entry["law"] = chance(0.5) ? json(segment.law.id) : json(LAW_WORDS[segment.law.id].name);
        if (lawTakesPoints(segment.law.id))
            entry["points"] = {segment.law.points.Ta, segment.law.points.Sa, segment.law.points.Tb,
                               segment.law.points.Sb};
        if (lawTakesShape(segment.law.id))
            entry["scca"] = {segment.law.B, segment.law.C};
        return entry;
    }

    MotionSegment moving(SegmentKind kind, double lift, double angle)
    {
        MotionSegment segment = {kind, angle, lift, whole(0, SEGMENT_LAW_COUNT - 1), {0, 0, 0, 0}};
        if (lawTakesPoints(segment.law.id))
            segment.law.points = risingPoints();
        if (lawTakesShape(segment.law.id)) {
            segment.law.B = typed(0, 1);
            segment.law.C = typed(0, 1 - segment.law.B);
        }
        return segment;
    }

    // A poly up to `lift` with some of its conditions given, at times a cv down by half, and a poly back to zero.
    void polyPair(MotionProgram& program, double lift, const std::function<double()>& angle)
    {
        MotionSegment up = {POLY_SEGMENT, angle(), lift, {}, {}};
        // At times a table of that rise every few degrees or fractions, through its points or fitted to them.
        if (chance(0.2)) {
            up.kind = TABLE_SEGMENT;
            TableGiven& given = up.table;
            given.table.axis = chance(0.5) ? TABLE_DEGREES : TABLE_FRACTIONS;
            const int count = whole(MIN_TABLE_POINTS, 40);
            const double end = given.table.axis == TABLE_DEGREES ? up.angleDeg : 1.0;
            for (int i = 0; i < count; i++) {
                const double u = double(i) / (count - 1);
                given.table.points.push_back({i + 1 == count ? end : u * end, lift * u * u * (3 - 2 * u)});
            }
            up.lift = given.table.points.back()[1];
            given.fit = chance(0.5) ? 0 : typed(0, lift / 1000);
            program.segments.push_back(up);
            program.segments.push_back({POLY_SEGMENT, angle(), 0, {}, {}});
            return;
        }
        // At times a spline instead, through points of the smooth rise 3u^2 - 2u^3 (no dip below its start).
        if (chance(0.4)) {
            up.kind = SPLINE_SEGMENT;
            up.spline.order = whole(MIN_SPLINE_ORDER, 7);
            for (double F = typed(0.1, 0.3); F < 0.9; F += typed(0.15, 0.3))
                up.spline.constraints.push_back({F, lift * F * F * (3 - 2 * F), std::nullopt, std::nullopt});
            program.segments.push_back(up);
            program.segments.push_back({POLY_SEGMENT, angle(), 0, {}, {}});
            return;
        }
        if (chance(0.3))
            up.poly.j0 = typed(-50, 50);
        if (chance(0.3))
            up.poly.a1 = typed(-5, 5);
        if (chance(0.3))
            up.poly.j1 = typed(-50, 50);
        if (chance(0.4))
            up.poly.vias.push_back({typed(0.2, 0.8), typed(0, lift)});
        program.segments.push_back(up);
        if (chance(0.5))
            program.segments.push_back({CV_SEGMENT, angle(), -lift / 2, {}, {}});
        program.segments.push_back({POLY_SEGMENT, angle(), 0, {}, {}});
    }

    // One to three rises, each undone by one return or two halves, dwells between at random; or poly pairs.
    MotionProgram program(bool swing)
    {
        MotionProgram program;
        const int pairs = whole(1, 3);
        const auto angle = [&] { return typed(5, 300.0 / (3 * pairs)); };
        for (int p = 0; p < pairs; p++) {
            // A lift and its two halves: halving is exact, so the returns undo the rise to the bit.
            const double lift = swing ? typed(1, 25) : typed(0.5, 40);
            if (chance(0.3)) {
                polyPair(program, lift, angle);
                continue;
            }
            program.segments.push_back(moving(RISE_SEGMENT, lift, angle()));
            if (chance(0.5))
                program.segments.push_back({DWELL_SEGMENT, angle(), 0, 0, {0, 0, 0, 0}});
            if (chance(0.3)) {
                program.segments.push_back(moving(RETURN_SEGMENT, lift / 2, angle()));
                program.segments.push_back(moving(RETURN_SEGMENT, lift / 2, angle()));
            } else
                program.segments.push_back(moving(RETURN_SEGMENT, lift, angle()));
        }
        return program;
    }

    RandomDesign attempt()
    {
        RandomDesign made;
        CamDesign& cam = made.cam;
        json& file = made.file;
        cam.follower = static_cast<FollowerKind>(whole(0, FOLLOWER_KIND_COUNT - 1));
        const bool oscillating = cam.follower == OSCILLATING_ROLLER_FOLLOWER;
        cam.program = program(oscillating);
        file["segments"] = json::array();
        for (const MotionSegment& segment : cam.program.segments)
            file["segments"].push_back(segmentFile(segment));
        file["follower"] = FOLLOWER_WORDS[cam.follower];
        cam.baseRadius = typed(10, 120);
        file["base_radius"] = cam.baseRadius;
        if (followerOf(cam).roller() && chance(0.7))
            file["roller_radius"] = cam.rollerRadius = typed(1, 20);
        else if (followerOf(cam).roller())
            cam.rollerRadius = 10;
        if (oscillating) {
            file["arm_length"] = cam.armLength = typed(30, 150);
            const double rp = pitchRadius(cam), low = std::fabs(rp - cam.armLength), high = rp + cam.armLength;
            file["pivot_distance"] = cam.pivotDistance = (chance(0.5) ? 1 : -1) * typed(low + 1, high - 1);
        } else if (chance(0.5))
            file["offset"] = cam.offset = typed(-8, 8);
        if (chance(0.5))
            file["turn"] = TURN_WORDS[cam.turn = static_cast<TurnSense>(whole(0, 1))];
        if (chance(0.3))
            file["max_pressure_angle_limit_deg"] = cam.maxPressureAngleDeg = typed(10, 80);
        // Running inputs; the oscillating arm has its inertia and torsional spring under keys of their own.
        if (chance(0.6)) {
            CamRunning running;
            json inputs = {{"speed_rpm", running.speedRpm = typed(1, 3000)}};
            if (chance(0.6))
                inputs[oscillating ? "arm_inertia_kg_m2" : "mass_kg"] =
                    (oscillating ? running.armInertia : running.massKg) = typed(0.01, oscillating ? 0.5 : 5);
            if (chance(0.5))
                inputs[oscillating ? "spring_rate_Nm_rad" : "spring_rate_N_mm"] = running.springRate = typed(0, 50);
            if (chance(0.4))
                inputs[oscillating ? "preload_Nm" : "preload_N"] = running.preload = typed(0, 500);
            if (chance(0.3))
                inputs[oscillating ? "load_Nm" : "load_N"] = running.load = typed(-100, 100);
            if (cam.follower != KNIFE_FOLLOWER && chance(0.5)) {
                inputs["cam_width_mm"] = running.camWidth = typed(1, 40);
                if (chance(0.5))
                    inputs["youngs_modulus_GPa"] = running.youngsModulusGPa = typed(50, 400);
                if (chance(0.5))
                    inputs["poisson"] = running.poisson = typed(0, 0.45);
            }
            file["running"] = inputs;
            cam.running = running;
        }
        // A roller's groove, whose track holds the roller without a spring; the file gives its depth or not.
        if (followerOf(cam).roller() && (!cam.running || cam.running->springRate + cam.running->preload == 0) &&
            chance(0.3)) {
            CamGroove groove{typed(0, cam.rollerRadius / 2), typed(1, 20), chance(0.5) ? typed(1, 30) : 0};
            file["groove"] = {{"clearance_mm", groove.clearance}, {"rim_mm", groove.rim}};
            if (groove.depth != 0)
                file["groove"]["depth_mm"] = groove.depth;
            cam.groove = groove;
        }
        // A barrel of the same program and roller at rest: no base circle nor offset, its cylinder and groove.
        if (cam.follower == ROLLER_FOLLOWER && !cam.running && !cam.groove && chance(0.5)) {
            cam.kind = BARREL_CAM;
            file.erase("base_radius"), file.erase("offset");
            file["cam"] = "barrel";
            CamBarrel& barrel = cam.barrel;
            barrel.radius = typed(20, 150);
            barrel.clearance = typed(0, cam.rollerRadius / 2);
            barrel.grooveDepth = typed(1, std::max(1.5, 0.8 * (barrel.radius - barrelHalfWidth(cam))));
            barrel.rim = typed(0.5, 10);
            file["barrel"] = {{"radius_mm", barrel.radius}, {"groove_depth_mm", barrel.grooveDepth},
                              {"clearance_mm", barrel.clearance}, {"rim_mm", barrel.rim}};
            if (chance(0.3))
                file["barrel"]["length_mm"] = *(barrel.length = barrelLength(cam) + typed(0, 20));
        }
        return made;
    }
};

} // namespace

class DesignFile : public testing::TestWithParam<int> {};

TEST_P(DesignFile, EveryRandomValidDesignReadsBackAsTheSameReport)
{
    DesignMaker maker(21 + GetParam());
    const std::string designFile = scratch("-random.json"), reportFile = scratch("-report.json");
    int mismatches = 0;
    std::vector<int> followers(FOLLOWER_KIND_COUNT), laws(SEGMENT_LAW_COUNT), kinds(SEGMENT_KIND_COUNT), turns(2);
    int withRunning = 0, withWidth = 0, withMaterial = 0, barrels = 0;
    for (int n = 0; n < DESIGNS / SHARDS && mismatches < 5; n++) {
        const RandomDesign made = maker.make();
        followers[made.cam.follower]++;
        barrels += made.cam.kind == BARREL_CAM;
        turns[made.cam.turn]++;
        for (const MotionSegment& segment : made.cam.program.segments) {
            kinds[segment.kind]++;
            if (segment.kind == RISE_SEGMENT || segment.kind == RETURN_SEGMENT)
                laws[segment.law.id]++;
        }
        const json& running = made.file.contains("running") ? made.file["running"] : json();
        withRunning += !running.is_null();
        withWidth += running.contains("cam_width_mm");
        withMaterial += running.contains("youngs_modulus_GPa") || running.contains("poisson");

        std::ofstream(designFile) << made.file.dump();
        const std::string first = reportOf(designFile, reportFile);
        ASSERT_NE(first, "") << "refused: " << made.file.dump();
        // The report's design holds every value the file gave, under the same key.
        const json design = json::parse(first)["design"];
        for (const auto& item : made.file.items())
            if (item.key() == "running") {
                for (const auto& input : item.value().items())
                    EXPECT_EQ(design["running"][input.key()], input.value()) << input.key() << ": " << first;
            } else if (item.key() == "segments") {
                for (size_t k = 0; k < item.value().size(); k++) {
                    // A law given by its name is written by its number.
                    for (const auto& field : item.value()[k].items())
                        if (field.key() != "law" || field.value().is_number()) {
                            EXPECT_EQ(design["segments"][k][field.key()], field.value()) << field.key();
                        }
                }
            } else {
                EXPECT_EQ(design[item.key()], item.value()) << item.key();
            }

        const std::string second = reportOf(reportFile, designFile);
        mismatches += first != second;
        EXPECT_EQ(first, second) << made.file.dump();
    }
    // Every follower, law, segment kind and sense, and each kind of running inputs, came up in every shard.
    for (int count : followers)
        EXPECT_GT(count, 0);
    for (int count : laws)
        EXPECT_GT(count, 0);
    for (int count : kinds)
        EXPECT_GT(count, 0);
    EXPECT_GT(turns[0] * turns[1], 0);
    EXPECT_GT(withRunning, 0);
    EXPECT_GT(withWidth, 0);
    EXPECT_GT(withMaterial, 0);
    EXPECT_GT(barrels, 0);
}

INSTANTIATE_TEST_SUITE_P(Shard, DesignFile, testing::Range(0, SHARDS));
