// The barrel's mesh as one strip of station profiles round the axis, closed by its two ends and its bore: each
// profile's points on the closed-form surfaces, so that only the facets' sag between them is to be bounded.
#include "camdesign/geometry/barrel_solid.h"

#include <algorithm>
#include <cmath>

#include "camdesign/geometry/barrel_walls.h"

namespace camdesign {

namespace {

using Point3 = std::array<double, 3>;
using Profile = std::vector<Point3>;

constexpr double RAD = PI / 180;
// The finest station spacing tried, degrees, before a corner is reported; the most rows a wall is cut into.
constexpr double LEAST_STEP_DEG = 1e-6;
constexpr int MOST_ROWS = 256;

Point3 cylinderPoint(double radius, double psi, double z)
{
    return {radius * std::cos(psi), radius * std::sin(psi), z};
}
double angleOf(const Point3& p) { return std::atan2(p[1], p[0]); }
double distance(const Point3& a, const Point3& b) { return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]); }
Point3 middle(const Point3& a, const Point3& b) { return {(a[0] + b[0]) / 2, (a[1] + b[1]) / 2, (a[2] + b[2]) / 2}; }

// How the profile at each station is cut: rows up each wall, steps across the floor.
struct Cuts {
    int rows = 1, floorSteps = 1;
};

// The angle psi of the point nearest to `near`, unwrapped: atan2's branch moved by whole turns.
double unwrapped(double psi, double near) { return psi + 2 * PI * std::round((near - psi) / (2 * PI)); }

// A wall's points at parameter p from its bottom (t = R - D) to its top (t = R), `rows` rows evenly in t'.
Profile wallRows(const CamDesign& cam, double p, BarrelWallSide side, int rows)
{
    const double h = barrelHalfWidth(cam), slope = developmentLift(cam, p).ds;
    const double bottom = wallAxisDistance(barrelBottom(cam), h, slope);
    const double top = wallAxisDistance(barrelTop(cam), h, slope);
    Profile points;
    for (int j = 0; j <= rows; j++) {
        Point3 point;
        barrelWallPoint(cam, p, bottom + (top - bottom) * j / rows, side, point.data());
        points.push_back(point);
    }
    return points;
}

// The station's profile: the land's end at zFrom, the lower wall from its top down, the floor's inner points, the
// upper wall up, the land's end at zTo, each on its own surface.
Profile profileAt(const CamDesign& cam, const BarrelSolidShape& shape, const Cuts& cuts, double p)
{
    const Profile lower = wallRows(cam, p, LOWER_WALL, cuts.rows), upper = wallRows(cam, p, UPPER_WALL, cuts.rows);
    const double R = barrelTop(cam), floor = barrelBottom(cam), psi = p * RAD;
    Profile profile = {cylinderPoint(R, unwrapped(angleOf(lower.back()), psi), shape.zFrom)};
    profile.insert(profile.end(), lower.rbegin(), lower.rend());
    const double from = unwrapped(angleOf(lower.front()), psi), to = unwrapped(angleOf(upper.front()), psi);
    for (int q = 1; q < cuts.floorSteps; q++) {
        const double k = double(q) / cuts.floorSteps;
        const double z = lower.front()[2] + (upper.front()[2] - lower.front()[2]) * k;
        profile.push_back(cylinderPoint(floor, from + (to - from) * k, z));
    }
    profile.insert(profile.end(), upper.begin(), upper.end());
    profile.push_back(cylinderPoint(R, unwrapped(angleOf(upper.back()), psi), shape.zTo));
    return profile;
}

// A chord of a circle of `radius` over `sweep` radians stands radius (1 - cos(sweep / 2)) inside its arc.
double sagOf(double radius, double sweep) { return radius * (1 - std::cos(sweep / 2)); }

// The rows and floor steps that hold a quarter of the tolerance at every degree: a wall's row chord against the
// wall's point at the middle t', the floor's chords against its circle.
Cuts cutsFor(const CamDesign& cam, double tolerance)
{
    Cuts cuts;
    for (int degree = 0; degree < 360; degree++) {
        for (BarrelWallSide side : {LOWER_WALL, UPPER_WALL})
            for (;;) {
                const Profile coarse = wallRows(cam, degree, side, cuts.rows);
                const Profile fine = wallRows(cam, degree, side, 2 * cuts.rows);
                bool holds = true;
                for (int j = 0; j < cuts.rows && holds; j++)
                    holds = distance(middle(coarse[j], coarse[j + 1]), fine[2 * j + 1]) <= tolerance / 4;
                if (holds || cuts.rows >= MOST_ROWS)
                    break;
                cuts.rows *= 2;
            }
        const double floor = barrelBottom(cam), psi = degree * RAD;
        const double sweep = std::fabs(unwrapped(angleOf(wallRows(cam, degree, UPPER_WALL, 1)[0]), psi) -
                                       unwrapped(angleOf(wallRows(cam, degree, LOWER_WALL, 1)[0]), psi));
        while (sagOf(floor, sweep / cuts.floorSteps) > tolerance / 4)
            cuts.floorSteps++;
    }
    return cuts;
}

// Whether the profiles at a and b have every chord between matching points within a quarter of the tolerance of
// the surface's point at the middle parameter, and the lands' and floor's chords round the axis within it of
// their circles.
bool stationsHold(const Profile& a, const Profile& b, const Profile& mid, double tolerance)
{
    for (size_t i = 0; i < a.size(); i++) {
        if (distance(middle(a[i], b[i]), mid[i]) > tolerance / 4)
            return false;
        const double radius = std::hypot(a[i][0], a[i][1]);
        if (sagOf(radius, std::fabs(unwrapped(angleOf(b[i]) - angleOf(a[i]), 0))) > tolerance / 4)
            return false;
    }
    return true;
}

} // namespace

SolidBuild barrelSolid(const CamDesign& cam, const BarrelSolidShape& shape)
{
    const Cuts cuts = cutsFor(cam, shape.tolerance);
    // Stations at every degree and every knot, each stretch bisected until its chords hold.
    std::vector<double> starts = barrelDevelopmentWall(cam, barrelTop(cam), 0).knots;
    for (int degree = 1; degree < 360; degree++)
        starts.push_back(degree);
    std::sort(starts.begin(), starts.end());
    starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
    std::vector<Profile> stations;
    for (size_t s = 0; s + 1 < starts.size(); s++) {
        std::vector<std::pair<double, Profile>> pending = {{starts[s + 1], profileAt(cam, shape, cuts, starts[s + 1])}};
        double at = starts[s];
        Profile here = profileAt(cam, shape, cuts, at);
        while (!pending.empty()) {
            const auto& [next, there] = pending.back();
            const double mid = (at + next) / 2;
            Profile middleProfile = profileAt(cam, shape, cuts, mid);
            if (!stationsHold(here, there, middleProfile, shape.tolerance)) {
                if (next - at < LEAST_STEP_DEG)
                    return {{}, Notice{NoticeCode::SOLID_CURVE_CORNER, "", "", -1,
                                       {cam.turn == CLOCKWISE ? at : 360 - at}, {}}};
                pending.push_back({mid, std::move(middleProfile)});
                continue;
            }
            stations.push_back(std::move(here));
            at = next;
            here = std::move(pending.back().second);
            pending.pop_back();
        }
    }
    // The turn closes: the station at 360 is the one at 0.
    const size_t count = stations.size(), width = stations.front().size();
    TriangleMesh mesh;
    for (const Profile& profile : stations)
        mesh.vertices.insert(mesh.vertices.end(), profile.begin(), profile.end());
    const auto index = [count, width](size_t k, size_t i) { return uint32_t((k % count) * width + i); };
    // Going round the axis and along the profile the right-hand rule points out of the material: e_theta x e_z is
    // the lands' and the floor's outward e_r, e_theta x -e_r the lower wall's +z.
    for (size_t k = 0; k < count; k++)
        for (size_t i = 0; i + 1 < width; i++) {
            mesh.triangles.push_back({index(k, i), index(k + 1, i), index(k + 1, i + 1)});
            mesh.triangles.push_back({index(k, i), index(k + 1, i + 1), index(k, i + 1)});
        }
    // The bore, its polygon's edges touching its circle from outside; its wall faces the axis.
    std::vector<PlanePoint> bore;
    if (shape.boreDiameter > 0)
        bore = circlePoints(shape.boreDiameter / 2, shape.tolerance, true);
    const uint32_t boreFrom = uint32_t(mesh.vertices.size()), boreCount = uint32_t(bore.size());
    for (double z : {shape.zFrom, shape.zTo})
        for (const PlanePoint& point : bore)
            mesh.vertices.push_back({point.x, point.y, z});
    for (uint32_t i = 0; i < boreCount; i++) {
        const uint32_t a = boreFrom + i, b = boreFrom + (i + 1) % boreCount;
        mesh.triangles.push_back({a, b + boreCount, b});
        mesh.triangles.push_back({a, a + boreCount, b + boreCount});
    }
    // The ends: the annulus between the land's edge and the bore, counter-clockwise seen from +z at zTo and
    // turned over at zFrom.
    for (const bool top : {false, true}) {
        std::vector<PlanePoint> edge;
        for (size_t k = 0; k < count; k++) {
            const Point3& p = mesh.vertices[index(k, top ? width - 1 : 0)];
            edge.push_back({p[0], p[1]});
        }
        const std::optional<std::vector<std::array<uint32_t, 3>>> triangles = triangulateRegion(edge, bore);
        if (!triangles)
            return {{}, Notice{NoticeCode::SOLID_FACES_CROSS, "", "", -1, {shape.tolerance}, {}}};
        const auto vertex = [&](uint32_t n) {
            return n < count ? index(n, top ? width - 1 : 0) : boreFrom + (top ? boreCount : 0) + (n - uint32_t(count));
        };
        for (const auto& t : *triangles)
            mesh.triangles.push_back(top ? std::array<uint32_t, 3>{vertex(t[0]), vertex(t[1]), vertex(t[2])}
                                         : std::array<uint32_t, 3>{vertex(t[0]), vertex(t[2]), vertex(t[1])});
    }
    return {std::move(mesh), std::nullopt};
}

} // namespace camdesign
