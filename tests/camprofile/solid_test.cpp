// The cam's solid read back from its binary STL by the test's own reader: a closed, consistently oriented
// 2-manifold with no degenerate facet, edges within tolerance of the exact contour, and the volume of the exact
// areas (Green's theorem over the exact curves) times the heights; a barrel's groove against the roller's envelope
// and its volume by a quadrature of the walls; then admesh's report and PrusaSlicer's slicing. Lengths in mm,
// angles in degrees.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iomanip>
#include <map>
#include <numeric>
#include <set>
#include <sstream>

#include "camdesign/geometry/barrel_solid.h"
#include "camprofile/writers/stl_writer.h"
#include "curve_distance.h"
#include "run_command.h"

using namespace camdesign;
using namespace camprofile;

namespace {

using Corner = std::array<float, 3>;
using Facet = std::array<Corner, 3>;

// A binary STL as the test reads it: the count must match the file's size, numbers little-endian.
std::vector<Facet> readStl(const std::string& bytes)
{
    const auto word = [&](size_t at) {
        uint32_t v = 0;
        for (int k = 3; k >= 0; k--)
            v = v << 8 | static_cast<unsigned char>(bytes.at(at + k));
        return v;
    };
    const auto number = [&](size_t at) {
        const uint32_t bits = word(at);
        float f;
        std::memcpy(&f, &bits, sizeof f);
        return f;
    };
    const uint32_t count = word(80);
    EXPECT_EQ(bytes.size(), 84 + 50 * size_t(count)) << "facet count against the file's size";
    std::vector<Facet> facets(std::min<size_t>(count, (bytes.size() - 84) / 50));
    for (size_t f = 0; f < facets.size(); f++) {
        const size_t at = 84 + 50 * f;
        double normal[3], edges[2][3];
        for (int k = 0; k < 3; k++)
            normal[k] = number(at + 4 * k);
        for (int c = 0; c < 3; c++)
            for (int k = 0; k < 3; k++)
                facets[f][c][k] = number(at + 12 + 12 * c + 4 * k);
        for (int e = 0; e < 2; e++)
            for (int k = 0; k < 3; k++)
                edges[e][k] = double(facets[f][e + 1][k]) - facets[f][0][k];
        const double n[3] = {edges[0][1] * edges[1][2] - edges[0][2] * edges[1][1],
                             edges[0][2] * edges[1][0] - edges[0][0] * edges[1][2],
                             edges[0][0] * edges[1][1] - edges[0][1] * edges[1][0]};
        const double area = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]) / 2;
        EXPECT_GT(area, 0) << "facet " << f << " is degenerate";
        EXPECT_GT((n[0] * normal[0] + n[1] * normal[1] + n[2] * normal[2]) / (2 * area), 0.999) << "facet " << f;
    }
    return facets;
}

struct MeshFacts {
    double volume = 0;
    int shells = 0;
    double largestRadius = 0, nearestEdgeToAxis = 1e300;
    std::vector<std::vector<XY>> bottomLoops;  // the outlines at z = 0, each in order
};

// Every edge run once each way (shared by exactly two facets, oriented alike), the signed volume, the shells
// (facets joined through shared corners), and the outlines of the bottom face.
MeshFacts examine(const std::vector<Facet>& facets)
{
    std::map<Corner, int> ids;
    std::map<std::pair<int, int>, int> edges;
    std::vector<Corner> corners;
    std::vector<std::array<int, 3>> triangles;
    MeshFacts facts;
    for (const Facet& f : facets) {
        std::array<int, 3> t;
        for (int c = 0; c < 3; c++) {
            t[c] = ids.emplace(f[c], int(ids.size())).first->second;
            if (t[c] == int(corners.size()))
                corners.push_back(f[c]);
            facts.largestRadius = std::max(facts.largestRadius, std::hypot(double(f[c][0]), double(f[c][1])));
        }
        for (int c = 0; c < 3; c++) {
            edges[{t[c], t[(c + 1) % 3]}]++;
            const XY a{f[c][0], f[c][1]}, b{f[(c + 1) % 3][0], f[(c + 1) % 3][1]};
            facts.nearestEdgeToAxis = std::min(facts.nearestEdgeToAxis, segmentDistance({0, 0}, a, b));
        }
        triangles.push_back(t);
        const auto& [a, b, c] = f;
        facts.volume += (double(a[0]) * (double(b[1]) * c[2] - double(b[2]) * c[1]) -
                         double(a[1]) * (double(b[0]) * c[2] - double(b[2]) * c[0]) +
                         double(a[2]) * (double(b[0]) * c[1] - double(b[1]) * c[0])) / 6;
    }
    for (const auto& [edge, count] : edges)
        EXPECT_TRUE(count == 1 && edges.count({edge.second, edge.first}) && edges.at({edge.second, edge.first}) == 1)
            << "edge " << edge.first << "-" << edge.second << " runs " << count << " times this way";
    std::vector<int> shell(corners.size());
    std::iota(shell.begin(), shell.end(), 0);
    const std::function<int(int)> root = [&](int i) { return shell[i] == i ? i : shell[i] = root(shell[i]); };
    for (const auto& t : triangles)
        shell[root(t[1])] = root(t[0]), shell[root(t[2])] = root(t[0]);
    for (size_t i = 0; i < shell.size(); i++)
        facts.shells += root(i) == int(i);
    // The bottom's outline: edges at z = 0 of a bottom facet whose other facet is a wall, followed round.
    std::map<int, int> after;
    std::map<std::pair<int, int>, bool> flat;
    for (const auto& t : triangles)
        for (int c = 0; c < 3; c++)
            flat[{t[c], t[(c + 1) % 3]}] = corners[t[0]][2] == 0 && corners[t[1]][2] == 0 && corners[t[2]][2] == 0;
    for (const auto& [edge, isFlat] : flat)
        if (isFlat && !flat[{edge.second, edge.first}])
            after[edge.first] = edge.second;
    while (!after.empty()) {
        std::vector<XY> loop;
        for (int i = after.begin()->first; after.count(i); ) {
            loop.push_back({corners[i][0], corners[i][1]});
            const int next = after[i];
            after.erase(i), i = next;
        }
        facts.bottomLoops.push_back(loop);
    }
    return facts;
}

// Area inside the curve (Green's theorem, the integral of x dy, as the sum over short chords of the triangle each
// makes with the origin plus the sliver kappa L^3 / 12 between chord and curve) and its length (L + kappa^2 L^3
// / 24 a chord), on chords of at most 0.01° between knots: both exact to far below a micrometre here.
struct AreaLength { double area, length; };
AreaLength areaAndLength(const ClosedCurve& c)
{
    AreaLength sum{0, 0};
    for (size_t i = 0; i + 1 < c.knots.size(); i++) {
        const int pieces = std::ceil((c.knots[i + 1] - c.knots[i]) / 0.01);
        const auto at = [&](double p) { return c.curve(c.knots[i] + (c.knots[i + 1] - c.knots[i]) * p / pieces); };
        CurveSample a = at(0);
        for (int p = 1; p <= pieces; p++) {
            const CurveSample b = at(p), middle = at(p - 0.5);
            const double chord = std::hypot(b.x - a.x, b.y - a.y), k = middle.curvature;
            sum.area += (a.x * b.y - b.x * a.y) / 2 + k * std::pow(chord, 3) / 12;
            sum.length += chord + k * k * std::pow(chord, 3) / 24;
            a = b;
        }
    }
    return sum;
}

std::vector<XY> densePoints(const ClosedCurve& c, int count)
{
    std::vector<XY> points;
    for (int i = 0; i < count; i++) {
        const CurveSample s = c.curve(c.knots.front() + (c.knots.back() - c.knots.front()) * i / count);
        points.push_back({s.x, s.y});
    }
    return points;
}

MotionSegment segment(SegmentKind kind, double angle, double lift, int law)
{
    return {kind, angle, lift, {law, {}}};
}

// A curve with deep lobes about a point off the origin: a ray from the origin meets it more than once.
ClosedCurve lobesOffCentre()
{
    const double DEG = M_PI / 180, r0 = 40, amplitude = 12, n = 4, shift = 25;
    const CurveFunction curve = [=](double t) {
        const double c = std::cos(t * DEG), s = std::sin(t * DEG);
        const double r = r0 + amplitude * std::cos(n * t * DEG), r1 = -n * amplitude * std::sin(n * t * DEG),
                     r2 = -n * n * amplitude * std::cos(n * t * DEG);
        const double k = (r * r + 2 * r1 * r1 - r * r2) / std::pow(r * r + r1 * r1, 1.5);
        return CurveSample{shift + r * c, r * s, (r1 * c - r * s) * DEG, (r1 * s + r * c) * DEG, k};
    };
    return {curve, {0, 360}};
}

// The figure eight x = 20 sin t, y = 10 sin 2t: its lobes turn opposite ways and cross at the origin.
ClosedCurve figureEight()
{
    const double DEG = M_PI / 180;
    const CurveFunction curve = [=](double t) {
        const double a = t * DEG, dx = 20 * std::cos(a), dy = 20 * std::cos(2 * a);
        const double k = (dx * -40 * std::sin(2 * a) - dy * -20 * std::sin(a)) / std::pow(dx * dx + dy * dy, 1.5);
        return CurveSample{20 * std::sin(a), 10 * std::sin(2 * a), dx * DEG, dy * DEG, k};
    };
    return {curve, {0, 360}};
}

// camprofile's default cam: knife, base radius 50, lift 60, cycloid rise, dwell and return of 120° each.
CamDesign defaultCam() { return camDesignFor({{2, {}}, 50, 60, 120, 120, 120, 0, 0}); }

// A roller cam turning counter-clockwise with concave stretches where the lift falls fast.
CamDesign concaveRoller()
{
    CamDesign cam;
    cam.follower = ROLLER_FOLLOWER, cam.rollerRadius = 8, cam.baseRadius = 30, cam.turn = COUNTER_CLOCKWISE;
    cam.program.segments = {segment(RISE_SEGMENT, 80, 25, 4), segment(DWELL_SEGMENT, 40, 0, 0),
                            segment(RISE_SEGMENT, 60, 15, 9), segment(RETURN_SEGMENT, 120, 40, 2)};
    return cam;
}

CamDesign flatFace()
{
    CamDesign cam = defaultCam();
    cam.follower = FLAT_FOLLOWER, cam.baseRadius = 40;
    cam.program.segments = {segment(RISE_SEGMENT, 100, 20, 8), segment(DWELL_SEGMENT, 80, 0, 0),
                            segment(RETURN_SEGMENT, 100, 20, 1)};
    return cam;
}

CamDesign oscillatingRoller()
{
    CamDesign cam = concaveRoller();
    cam.follower = OSCILLATING_ROLLER_FOLLOWER, cam.rollerRadius = 12, cam.baseRadius = 40;
    cam.pivotDistance = -110, cam.armLength = 90;
    cam.program.segments = {segment(RISE_SEGMENT, 120, 15, 2), segment(RETURN_SEGMENT, 150, 15, 8)};
    return cam;
}

std::string writtenStl(const TriangleMesh& mesh, const std::string& name)
{
    std::ostringstream out;
    writeStl(out, mesh, "camcurves test: " + name);
    return out.str();
}

} // namespace

// A cusp and an outline that crosses itself are faults with their codes, not exceptions: a flat face's contour
// whose r0 + s + s'' is 0 at 60° (harmonic rise and return of 40 mm over 60° each on r0 = 140: s''(60°) =
// -20 x 3^2), named by the cam angle in either sense, a barrel's corner likewise, and the figure eight.
TEST(Solid, CuspsAndCrossingOutlinesAreCodedFaults)
{
    const SolidShape shape{5, 0, 0.01};
    CamDesign flat = camDesignFor({{1, {}}, 140, 40, 60, 0, 60, 0, 0});
    flat.follower = FLAT_FOLLOWER;
    // Either way round the cusp stands at the cam angle of 60°, whatever way its contour runs.
    for (TurnSense turn : {CLOCKWISE, COUNTER_CLOCKWISE}) {
        flat.turn = turn;
        const SolidBuild cusp = camPlateSolid(flat, shape);
        ASSERT_TRUE(cusp.fault);
        EXPECT_EQ(cusp.fault->code, NoticeCode::SOLID_CURVE_CORNER);
        EXPECT_NEAR(cusp.fault->values.at(0), 60, 1e-3) << turn;
    }
    // A barrel's walls turning a corner where a cv meets the dwells (a jump the rules refuse) are named by the cam
    // angle of the first met along the development: the cv's start at 100° turning clockwise, its end at 160°
    // counter-clockwise, the development then running from 360° back.
    CamDesign barrel = camDesignFor({{2, {}}, 40, 10, 90, 0, 90, 0, 0});
    barrel.kind = BARREL_CAM, barrel.follower = ROLLER_FOLLOWER, barrel.rollerRadius = 8;
    barrel.barrel.radius = 50, barrel.barrel.grooveDepth = 10;
    barrel.program.segments = {segment(DWELL_SEGMENT, 100, 0, 0), segment(CV_SEGMENT, 60, 10, 0),
                               segment(DWELL_SEGMENT, 40, 0, 0), segment(RETURN_SEGMENT, 90, 10, 2)};
    for (const auto& [turn, at] : {std::pair{CLOCKWISE, 100.0}, {COUNTER_CLOCKWISE, 160.0}}) {
        barrel.turn = turn;
        const SolidBuild corner = barrelSolid(barrel, {-20, 30, 0, 0.01});
        ASSERT_TRUE(corner.fault) << turn;
        EXPECT_EQ(corner.fault->code, NoticeCode::SOLID_CURVE_CORNER);
        EXPECT_NEAR(corner.fault->values.at(0), at, 1e-5) << turn;
    }
    const SolidBuild crossing = plateSolid(figureEight(), shape);
    ASSERT_TRUE(crossing.fault);
    EXPECT_EQ(crossing.fault->code, NoticeCode::SOLID_FACES_CROSS);
    EXPECT_EQ(crossing.fault->values, std::vector<double>{0.01});
}

TEST(Solid, PlatesAndGroovedPlatesAreClosedManifoldsOfTheExactVolume)
{
    const CamDesign knife = defaultCam(), roller = concaveRoller(), flat = flatFace(), swinging = oscillatingRoller();
    // Law joints 1e-6° apart where the contour runs aslant: closer than float32 tells apart.
    // A bore 1.1 mm inside a roller cam's contour at a fine tolerance (the command's for --tolerance 1e-4, the
    // float32 rounding given up): the ear clipping's last triangle is a sliver float32 turns over, flipped.
    const CamDesign near = camDesignFor({{1, {}}, 20, 40, 60, 0, 60, 20, 0});
    CamDesign narrow = knife;
    const SegmentLaw nearEnds{7, {0.0001, 0.0001, 0.9999, 0.9999}};
    narrow.program.segments = {segment(DWELL_SEGMENT, 45, 0, 0), {RISE_SEGMENT, 0.01, 0.001, nearEnds},
                               segment(DWELL_SEGMENT, 10, 0, 0), {RETURN_SEGMENT, 0.01, 0.001, nearEnds}};
    const struct {
        const char* name;
        const CamDesign* cam;  // none: the off-centre lobes on their own
        SolidShape shape;
        std::optional<GrooveShape> groove;
        int shells;
    } cases[] = {
        {"default cam, fine", &knife, {10, 0, 0.001}, {}, 1},
        {"default cam, coarse", &knife, {10, 0, 0.01}, {}, 1},
        {"default cam with a bore", &knife, {8, 20, 0.001}, {}, 1},
        {"roller with concave stretches, counter-clockwise", &roller, {6, 12, 0.002}, {}, 1},
        {"flat face", &flat, {12, 30, 0.005}, {}, 1},
        {"oscillating roller", &swinging, {5, 10, 0.001}, {}, 1},
        {"law joints closer than float32 tells apart", &narrow, {5, 10, 0.001}, {}, 1},
        {"not star-shaped about the bore", nullptr, {4, 8, 0.003}, {}, 1},
        {"a bore near the contour, fine", &near, {10, 37.8, 9.730260169530279e-05}, {}, 1},
        {"groove half deep, bore", &roller, {10, 10, 0.002}, GrooveShape{0.5, 5, 5}, 1},
        {"groove through, no bore", &roller, {6, 0, 0.005}, GrooveShape{0, 4, 6}, 2},
        {"oscillating, groove through, bore", &swinging, {8, 16, 0.002}, GrooveShape{1, 6, 8}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const double tolerance = c.shape.tolerance, thickness = c.shape.thickness, bore = c.shape.boreDiameter / 2;
        const ClosedCurve contour = c.cam ? camClosedCurve(*c.cam, WORKING_CONTOUR, 0) : lobesOffCentre();
        if (!c.cam) {
            bool turnsBack = false;
            for (double t = 0; t < 360; t += 0.1) {
                const CurveSample s = contour.curve(t);
                turnsBack |= s.x * s.dy - s.y * s.dx < 0;
            }
            EXPECT_TRUE(turnsBack) << "the case must have a ray from the centre meeting its contour twice";
        }
        const double width = c.groove && c.cam ? c.cam->rollerRadius + c.groove->clearance / 2 : 0;
        const ClosedCurve inner = c.groove ? camClosedCurve(*c.cam, PITCH_CURVE, -width) : contour;
        const ClosedCurve outer = c.groove ? camClosedCurve(*c.cam, PITCH_CURVE, width) : contour;
        const auto start = std::chrono::steady_clock::now();
        const SolidBuild built = c.groove ? groovedCamSolid(*c.cam, c.shape, *c.groove)
                                          : (c.cam ? camPlateSolid(*c.cam, c.shape) : plateSolid(contour, c.shape));
        ASSERT_FALSE(built.fault) << noticeCodeName(built.fault->code);
        const TriangleMesh& mesh = built.mesh;
        const std::string bytes = writtenStl(mesh, c.name);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        std::cout << "[ solid    ] " << c.name << ": " << bytes.size() << " bytes, " << ms << " ms\n";

        const MeshFacts facts = examine(readStl(bytes));
        EXPECT_EQ(facts.shells, c.shells);
        // The bore's polygon lies round its circle, never inside it (float rounding apart).
        EXPECT_GE(facts.nearestEdgeToAxis, bore * (1 - 1e-6));
        const AreaLength in = areaAndLength(inner), out = areaAndLength(outer);
        double volume, bound;
        if (!c.groove) {
            volume = (in.area - M_PI * bore * bore) * thickness;
            bound = thickness * tolerance * (in.length + (bore > 0 ? 2 * M_PI * (bore + tolerance) : 0));
        } else {
            // The plate's corners lie on its circle, whose radius is the outer wall's farthest point plus the rim.
            double farthest = 0;
            for (const XY& p : densePoints(outer, 36000))
                farthest = std::max(farthest, std::hypot(p.x, p.y));
            const double plate = facts.largestRadius;
            EXPECT_NEAR(plate, farthest + c.groove->rim, tolerance + 1e-5);
            volume = M_PI * (plate * plate - bore * bore) * thickness - (out.area - in.area) * c.groove->depth;
            bound = tolerance * (thickness * 2 * M_PI * (plate + bore + tolerance) +
                                 c.groove->depth * (in.length + out.length));
        }
        EXPECT_GT(facts.volume, 0);
        EXPECT_NEAR(facts.volume, volume, bound) << "bound " << bound;
        // A plate's outline at the bottom stands within tolerance of the exact contour, both ways.
        if (!c.groove) {
            ASSERT_EQ(facts.bottomLoops.size(), bore > 0 ? 2u : 1u);
            const auto reach = [](const std::vector<XY>& loop) {
                double r = 0;
                for (const XY& p : loop)
                    r = std::max(r, std::hypot(p.x, p.y));
                return r;
            };
            const auto& loop = *std::max_element(facts.bottomLoops.begin(), facts.bottomLoops.end(),
                                                  [&](const auto& a, const auto& b) { return reach(a) < reach(b); });
            std::vector<XY> midpoints = loop;
            for (size_t i = 0; i < loop.size(); i++)
                midpoints.push_back({(loop[i].x + loop[(i + 1) % loop.size()].x) / 2,
                                     (loop[i].y + loop[(i + 1) % loop.size()].y) / 2});
            // 36,000 points: their chords sag below 1e-6 mm on these curves; float rounding adds 1e-5 mm.
            const std::vector<XY> exact = densePoints(contour, 36000);
            EXPECT_LE(distancesToChain(exact, loop).largest, tolerance + 1e-5);
            EXPECT_LE(distancesToChain(midpoints, exact).largest, tolerance + 1e-5);
            // And with few chords: a chord of length L where the curvature is k sags k L^2 / 8, so no chords within
            // tolerance number fewer than the integral of sqrt(|k| / (8 tolerance)) along the curve.
            double fewest = 0;
            const double first = contour.knots.front(), range = contour.knots.back() - first;
            for (size_t i = 0; i < exact.size(); i++) {
                const XY a = exact[i], b = exact[(i + 1) % exact.size()];
                const double k = contour.curve(first + range * i / exact.size()).curvature;
                fewest += std::sqrt(std::fabs(k) / (8 * tolerance)) * std::hypot(b.x - a.x, b.y - a.y);
            }
            EXPECT_LE(loop.size(), 1.6 * fewest);
        }
    }
}

namespace {

// The number after "label :" in a tool's report; NaN when the label is missing.
double figure(const std::string& report, const std::string& label)
{
    const size_t at = report.find(label);
    if (at == std::string::npos)
        return NAN;
    const size_t colon = report.find_first_of(":=", at + label.size());
    return std::strtod(report.c_str() + colon + 1, nullptr);
}

bool installed(const std::string& program) { return run("command -v " + program).status == 0; }

// A plain cam with a bore, a grooved one and a barrel, small enough for a 200 mm bed: their files and volumes as
// read here.
struct Printable { std::string name, path; double volume; };
std::vector<Printable> printables()
{
    std::vector<Printable> files;
    // Both as camprofile writes them.
    for (const auto& [name, arguments] :
         {std::pair{"plain", "cam cycloid --base-radius 30 --lift 25 --thickness 8 --bore 10"},
          {"grooved", "cam 8 --base-radius 20 --lift 20 --dwell 60 --follower roller --roller-radius 6 --groove "
                      "--groove-clearance 0.4 --thickness 10 --bore 8 --groove-depth 6"},
          {"barrel", "cam cycloid --cam barrel --lift 20 --rise 120 --dwell 60 --return 120 --roller-radius 4 "
                     "--barrel-radius 30 --groove-depth 6 --bore 10"}}) {
        const std::string path = scratch(std::string(name) + ".stl");
        const Outcome written = runCamprofile(std::string(arguments) + " --tolerance 0.01 --solid " + path);
        EXPECT_EQ(written.status, 0) << written.err;
        files.push_back({name, path, examine(readStl(readFile(path))).volume});
    }
    return files;
}

// The barrels' program: a cycloid rise of 30 mm over 90°, a dwell of 90°, the cycloid return over 90°, the rest a
// dwell; s and s' per radian at theta (degrees) from the cycloid's closed form s = L (T - sin(2 pi T) / (2 pi)).
void barrelLift(double thetaDeg, double& s, double& ds)
{
    const double theta = std::fmod(std::fmod(thetaDeg, 360) + 360, 360);
    const bool rising = theta < 90, returning = theta >= 180 && theta < 270;
    const double T = (rising ? theta : theta - 180) / 90, beta = M_PI / 2;
    const double rise = 30 * (T - std::sin(2 * M_PI * T) / (2 * M_PI));
    const double slope = 30 / beta * (1 - std::cos(2 * M_PI * T));
    s = rising ? rise : returning ? 30 - rise : theta < 180 ? 30 : 0;
    ds = rising ? slope : returning ? -slope : 0;
}

// A barrel's wall cut by the cylinder of radius r, at the angle psi (radians, the cam at rest, counter-clockwise;
// sense +1 where the cam turns clockwise, so that theta = psi, -1 where theta = -psi): the roller's envelope
// P = t' e_r + side h (s' e_theta - t' e_z) / n + s e_z, its t' found by bisection so that |P_xy| = r, its
// parameter by bisection so that the point's own angle is psi; 34 halvings leave 1e-9 mm and 1e-10 rad, far
// below any tolerance checked. Returns the wall's height there.
double wallHeightAt(double r, double psi, double h, int side, int sense)
{
    const auto point = [&](double p, double& angle) {
        double s, ds;
        barrelLift(sense * p * 180 / M_PI, s, ds);
        ds *= sense;
        double lo = r - h, hi = r;
        for (int k = 0; k < 34; k++) {
            const double mid = (lo + hi) / 2;
            (std::hypot(mid, h * ds / std::hypot(mid, ds)) > r ? hi : lo) = mid;
        }
        const double tp = (lo + hi) / 2, n = std::hypot(tp, ds);
        angle = p + std::atan2(side * h * ds / n, tp);
        return s - side * h * tp / n;
    };
    double lo = psi - 0.6, hi = psi + 0.6, angle;
    for (int k = 0; k < 34; k++) {
        const double mid = (lo + hi) / 2;
        point(mid, angle);
        (angle > psi ? hi : lo) = mid;
    }
    return point((lo + hi) / 2, angle);
}

// The groove's volume: the band between the walls on the cylinder of radius r, the integral of (z_upper -
// z_lower) d psi, taken on a fine grid of psi, times r, over r from R - D to R by five-point Gauss-Legendre.
double grooveVolume(double R, double D, double h, int sense)
{
    const double nodes[5] = {0, -0.5384693101056831, 0.5384693101056831, -0.9061798459386640, 0.9061798459386640};
    const double weights[5] = {0.5688888888888889, 0.4786286704993665, 0.4786286704993665, 0.2369268850561891,
                               0.2369268850561891};
    const int steps = 3600;
    double volume = 0;
    for (int g = 0; g < 5; g++) {
        const double r = R - D / 2 + D / 2 * nodes[g];
        double band = 0;
        for (int i = 0; i < steps; i++) {
            const double psi = 2 * M_PI * (i + 0.5) / steps;
            band += (wallHeightAt(r, psi, h, -1, sense) - wallHeightAt(r, psi, h, 1, sense)) * 2 * M_PI / steps;
        }
        volume += weights[g] * D / 2 * r * band;
    }
    return volume;
}

} // namespace

// camprofile's --solid read back: the plate of the cam the command line names, its thickness from --thickness, the
// cam's width or 10, less the bore; the volume against the exact contour's area (areaAndLength) times the
// thickness, within plateSolid's bound (thickness x tolerance x boundary length) plus float32's share. A grooved
// cam's: the round plate less the track between the exact walls, its depth given or half the thickness; and its
// DXF's walls read back by ezdxf within the tolerance of the exact walls.
TEST(SolidCommand, WritesThePlateOfTheNamedCam)
{
    CamDesign roller = defaultCam();
    roller.follower = ROLLER_FOLLOWER, roller.rollerRadius = 10;
    CamDesign small = camDesignFor({{2, {}}, 30, 25, 120, 120, 120, 0, 0});
    CamDesign grooved = roller, deep = roller, thinRim = roller;
    grooved.groove = CamGroove{0.5, 4, 0};
    deep.groove = CamGroove{0, 5, 2};
    thinRim.groove = CamGroove{0, 0.005, 0};
    CamDesign thinTrack = camDesignFor({{2, {}}, 0.8, 60, 120, 120, 120, 0.02, 0});
    thinTrack.groove = CamGroove{0, 5, 0};
    const struct {
        std::string arguments;
        CamDesign cam;
        double thickness, bore, tolerance;
    } cases[] = {
        {"cam cycloid", defaultCam(), 10, 0, 0.001},
        {"cam cycloid --thickness 4 --bore 30 --tolerance 0.01", defaultCam(), 4, 30, 0.01},
        {"cam cycloid --follower roller --speed 100 --cam-width 12", roller, 12, 0, 0.001},
        {"cam cycloid --follower roller --speed 100 --cam-width 12 --thickness 0.5", roller, 0.5, 0, 0.001},
        // The base radius size finds is taken from its report.
        {"size cycloid --lift 25 --bore 8", small, 10, 8, 0.001},
        {"cam cycloid --follower roller --groove --groove-clearance 0.5 --rim 4 --thickness 6 --bore 20 "
         "--tolerance 0.01", grooved, 6, 20, 0.01},
        {"cam cycloid --follower roller --groove --groove-depth 2 --thickness 5 --tolerance 0.002", deep, 5, 0, 0.002},
        // A rim, and a track's half width, no wider than the tolerance: their polygons are made finer to stay apart.
        {"cam cycloid --follower roller --groove --rim 0.005 --tolerance 0.01", thinRim, 10, 0, 0.01},
        {"cam cycloid --base-radius 0.8 --follower roller --roller-radius 0.02 --groove --tolerance 0.05", thinTrack,
         10, 0, 0.05},
    };
    for (const auto& c : cases) {
        const std::string path = scratch("command.stl");
        std::remove(path.c_str());
        const std::string dxf = scratch("command.dxf");
        const Outcome result = runCamprofile(c.arguments + " --json --solid " + path + " --profile " + dxf);
        ASSERT_EQ(result.status, 0) << c.arguments << result.err;
        CamDesign cam = c.cam;
        if (c.arguments.rfind("size", 0) == 0)
            cam.baseRadius = figure(result.out, "\"base_radius\"");
        const std::string bytes = readFile(path);
        EXPECT_EQ(bytes.rfind("camprofile cam", 0), 0u) << c.arguments << ": the header names the cam";
        const MeshFacts facts = examine(readStl(bytes));
        EXPECT_EQ(facts.shells, 1) << c.arguments;
        const AreaLength contour = areaAndLength(camClosedCurve(cam, WORKING_CONTOUR, 0));
        const double r = c.bore / 2, boreArea = M_PI * r * r;
        double exact = (contour.area - boreArea) * c.thickness;
        // float32 moves each corner by under 1e-5 mm at these sizes.
        const double slack = c.tolerance + 1e-5;
        double bound = c.thickness * slack * (contour.length + 2 * M_PI * (r + c.tolerance));
        if (cam.groove) {
            const double w = cam.rollerRadius + cam.groove->clearance / 2;
            const double depth = cam.groove->depth > 0 ? cam.groove->depth : c.thickness / 2;
            const ClosedCurve walls[] = {camClosedCurve(cam, PITCH_CURVE, -w), camClosedCurve(cam, PITCH_CURVE, w)};
            const AreaLength in = areaAndLength(walls[0]), out = areaAndLength(walls[1]);
            double farthest = 0;
            for (const XY& p : densePoints(walls[1], 36000))
                farthest = std::max(farthest, std::hypot(p.x, p.y));
            const double plate = facts.largestRadius;
            EXPECT_NEAR(plate, farthest + cam.groove->rim, slack) << c.arguments;
            exact = M_PI * (plate * plate - r * r) * c.thickness - (out.area - in.area) * depth;
            bound = slack * (c.thickness * 2 * M_PI * (plate + r + c.tolerance) + depth * (in.length + out.length));
            // Each wall on its layer within the tolerance of the exact wall (once: ezdxf takes a second a file).
            for (int k = 0; k < 2 && c.bore > 0; k++) {
                const std::string table = scratch("wall.csv");
                std::ofstream csv(table);
                csv << "x,y\n";
                for (const XY& p : densePoints(walls[k], 1000))
                    csv << std::setprecision(17) << p.x << ',' << p.y << '\n';
                csv.close();
                EXPECT_EQ(run("/usr/bin/python3 " DXF_CHECK " " + dxf + " " + table + " 50 " +
                              std::to_string(c.tolerance) + " - " + (k ? "CAM_GROOVE_OUTER" : "CAM_GROOVE_INNER"))
                              .status,
                          0)
                    << c.arguments << " wall " << k;
            }
        }
        EXPECT_NEAR(facts.volume, exact, bound) << c.arguments;
        EXPECT_GT(facts.nearestEdgeToAxis, r - 1e-5) << c.arguments << ": the bore is no smaller than asked";
        if (c.bore > 0) {
            EXPECT_LT(facts.nearestEdgeToAxis, r + c.tolerance + 1e-5) << c.arguments;
        }
    }
}

// Each refusal names its option, exits 2 and writes nothing.
TEST(SolidCommand, RefusesWhatCannotBePrinted)
{
    const struct {
        std::string arguments, option, words;
    } cases[] = {
        {"cam cycloid --bore 99", "--bore", "wall of"},  // the knife cam's nearest contour point is 50 mm away
        {"cam cycloid --bore 98.01", "--bore", "at least 1 mm"},
        // A grooved cam's bore is measured to its inner wall, nearest the axis over the dwell at base radius 40 +
        // roller 10 - (roller 10 + clearance 0.5 / 2) = 39.75 mm: 0.75 mm beyond a 78 mm bore; the outer wall is
        // 60.25 mm away.
        {"cam cycloid --follower roller --base-radius 40 --roller-radius 10 --groove --groove-clearance 0.5 --bore 78",
         "--bore", "at least 1 mm"},
        {"cam cycloid --thickness 0.05", "--thickness", "0.1 and 1000"},
        {"cam cycloid --thickness 1001", "--thickness", "0.1 and 1000"},
        {"cam cycloid --bore -3", "--bore", "between"},
        {"cam cycloid --tolerance 0.00001", "--tolerance", "float32"},  // 2 x 5.4e-6 below 128 mm
        {"cam cycloid --follower roller --roller-radius 30 --base-radius 20 --rise 60 --return 60", "--solid",
         "no STL"},
    };
    for (const auto& c : cases) {
        const std::string path = scratch("refused.stl");
        std::remove(path.c_str());
        const Outcome result = runCamprofile(c.arguments + " --solid " + path);
        EXPECT_EQ(result.status, 2) << c.arguments;
        EXPECT_NE(result.err.find(c.option), std::string::npos) << c.arguments << result.err;
        EXPECT_NE(result.err.find(c.words), std::string::npos) << c.arguments << result.err;
        EXPECT_FALSE(std::ifstream(path)) << c.arguments << ": nothing written";
    }
    for (const char* arguments : {"--thickness 5", "--bore 10", "--solid -"}) {
        const Outcome result = runCamprofile(std::string("cam cycloid ") + arguments);
        EXPECT_EQ(result.status, 2) << arguments;
        EXPECT_NE(result.err.find(arguments[2] == 's' ? "standard output" : "needs --solid"), std::string::npos)
            << arguments << result.err;
    }
}

TEST(Solid, AdmeshFindsNothingToRepair)
{
    if (!installed("admesh"))
        GTEST_SKIP() << "admesh is not installed";
    for (const Printable& p : printables()) {
        const Outcome report = run("admesh " + p.path);
        ASSERT_EQ(report.status, 0) << p.name << report.err;
        for (const char* label : {"Facets with 1 disconnected edge", "Facets with 2 disconnected edges",
                                  "Degenerate facets", "Edges fixed", "Facets reversed", "Backwards edges",
                                  "Normals fixed"})
            EXPECT_EQ(figure(report.out, label), 0) << p.name << ": " << label;
        EXPECT_EQ(figure(report.out, "Number of parts"), 1) << p.name;
        // admesh sums the volume in single precision: over the barrel's many more facets its sum drifts further.
        const double share = p.name == "barrel" ? 1e-5 : 1e-6;
        EXPECT_NEAR(figure(report.out, "Volume"), p.volume, share * p.volume) << p.name;
    }
}

TEST(Solid, PrusaSlicerSlicesWithoutRepair)
{
    if (!installed("prusa-slicer"))
        GTEST_SKIP() << "prusa-slicer is not installed";
    for (const Printable& p : printables()) {
        const Outcome info = run("prusa-slicer --info " + p.path);
        EXPECT_NE(info.out.find("manifold = yes"), std::string::npos) << p.name << info.out;
        EXPECT_EQ(figure(info.out, "number_of_parts"), 1) << p.name;
        const std::string gcode = p.path + ".gcode";
        const Outcome sliced = run("prusa-slicer --export-gcode -o " + gcode + " " + p.path);
        EXPECT_EQ(sliced.status, 0) << p.name << sliced.err;
        EXPECT_NE(readFile(gcode).find("\nG1 "), std::string::npos) << p.name << ": no moves in the G-code";
    }
}

// A barrel's --solid read back: one closed shell, every edge run once each way, outward; every vertex off the
// lands, ends and bore on a wall within the tolerance of the roller's envelope (wallHeightAt, its own bisections)
// or on the floor at R - D between the walls; the volume the cylinder's less the bore's and the groove's
// (grooveVolume), within the tolerance times the surfaces' area and the bore polygon's share.
TEST(SolidCommand, WritesTheBarrelWithItsExactGroove)
{
    const struct {
        const char* arguments;
        double R, D, h, bore, tolerance;
        int sense;
    } cases[] = {
        {"--barrel-radius 50 --groove-depth 10 --roller-radius 8 --bore 20 --tolerance 0.005", 50, 10, 8, 20, 0.005, 1},
        {"--barrel-radius 45 --groove-depth 8 --roller-radius 7 --groove-clearance 1 --turn ccw --barrel-length 70 "
         "--tolerance 0.01", 45, 8, 7.5, 0, 0.01, -1},
    };
    const std::string stl = scratch("-barrel.stl");
    for (const auto& c : cases) {
        const Outcome written = runCamprofile(std::string("cam cycloid --cam barrel --lift 30 --rise 90 --dwell 90 "
                                                          "--return 90 --solid ") + stl + " " + c.arguments);
        ASSERT_EQ(written.status, 0) << c.arguments << written.err;
        const std::vector<Facet> facets = readStl(readFile(stl));
        const MeshFacts facts = examine(facets);
        EXPECT_EQ(facts.shells, 1) << c.arguments;
        std::set<Corner> corners;
        for (const Facet& f : facets)
            corners.insert(f.begin(), f.end());
        double worst = 0;
        float zFrom = 1e30f, zTo = -1e30f;
        for (const Corner& v : corners) {
            zFrom = std::min(zFrom, v[2]), zTo = std::max(zTo, v[2]);
            const double r = std::hypot(double(v[0]), double(v[1])), psi = std::atan2(double(v[1]), double(v[0]));
            if (r > c.R - 1e-4 || r < c.bore / 2 + c.tolerance + 1e-4)
                continue;
            const double below = wallHeightAt(std::max(r, c.R - c.D), psi, c.h, 1, c.sense);
            const double above = wallHeightAt(std::max(r, c.R - c.D), psi, c.h, -1, c.sense);
            // On the floor the vertex lies between the walls; elsewhere on one of them.
            const double off = r < c.R - c.D + 1e-4 ? std::max({c.R - c.D - r, below - v[2], v[2] - above, 0.0})
                                                     : std::min(std::fabs(v[2] - below), std::fabs(v[2] - above));
            worst = std::max(worst, off);
        }
        EXPECT_LE(worst, c.tolerance) << c.arguments;
        // A wall's facet (its corners spread over the depth) stands within the tolerance of the wall at its centre:
        // measured along the axis, which is no less than the distance to the wall.
        double worstFacet = 0;
        for (const Facet& f : facets) {
            double x = 0, y = 0, z = 0, low = 1e30, high = 0;
            for (const Corner& v : f) {
                const double r = std::hypot(double(v[0]), double(v[1]));
                low = std::min(low, r), high = std::max(high, r);
                x += v[0] / 3.0, y += v[1] / 3.0, z += v[2] / 3.0;
            }
            if (high - low < 1e-3 || low < c.R - c.D - 1e-4)
                continue;
            const double r = std::clamp(std::hypot(x, y), c.R - c.D, c.R), psi = std::atan2(y, x);
            worstFacet = std::max(worstFacet, std::min(std::fabs(z - wallHeightAt(r, psi, c.h, 1, c.sense)),
                                                       std::fabs(z - wallHeightAt(r, psi, c.h, -1, c.sense))));
        }
        EXPECT_LE(worstFacet, c.tolerance) << c.arguments;
        const double length = double(zTo) - zFrom, outer = 2 * M_PI * c.R * length + 2 * M_PI * c.R * c.R;
        const double bore = M_PI * std::pow(c.bore / 2, 2) * length;
        const double exact = M_PI * c.R * c.R * length - bore - grooveVolume(c.R, c.D, c.h, c.sense);
        const double bound = c.tolerance * (outer + 2 * M_PI * c.bore / 2 * length + 4 * M_PI * c.R * c.D * 2);
        EXPECT_NEAR(facts.volume, exact, bound) << c.arguments;
        std::cout << c.arguments << ": worst vertex " << worst << " mm, facet " << worstFacet << " mm, volume "
                  << facts.volume << " against "
                  << exact << " mm³ (bound " << bound << ")\n";
    }
}
