// The cam's plate and grooved plate as closed triangle meshes: the curves sampled into chords within a tolerance,
// flat faces triangulated by ear clipping, walls as quads split in two. Lengths in mm.
#include "camdesign/geometry/cam_solid.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "camdesign/motion/motion_program.h"

namespace camdesign {

namespace {

// Steps along each chord at which the closed forms are sampled for its curvature and length.
const int CHORD_SAMPLES = 8;
// The largest turn of the tangent along a chord (rad), which keeps the curve's projection onto it one-to-one.
const double MAX_CHORD_TURN = 1;
// A chord spans at most this share of the curve's parameter range, so that its samples see the curve's features.
const double LONGEST_STEP = 1.0 / 72;
// A step below this share of the range is a corner or a cusp, where no chord fits.
const double SHORTEST_STEP = 1e-12;
// The fewest corners a circle's polygon gets, however coarse the tolerance.
const int MIN_CIRCLE_CORNERS = 12;
// Float32, an STL's numbers, steps by 6e-8 of a coordinate: points nearer than this share of their size to the
// last one kept are left out, as the file could not tell them apart.
const double FLOAT_SPACING = 1e-6;

using Triangles = std::vector<std::array<uint32_t, 3>>;
using Polygon = std::vector<PlanePoint>;

// Twice the signed area of the triangle o, a, b: positive when it turns counter-clockwise.
double cross(PlanePoint o, PlanePoint a, PlanePoint b)
{
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Whether the chord from ta to tb stays within tolerance of the curve, by the bound chordPoints states.
bool chordHolds(const CurveFunction& curve, double ta, double tb, double tolerance)
{
    CurveSample s[CHORD_SAMPLES + 1];
    double largest = 0, change = 0;
    for (int i = 0; i <= CHORD_SAMPLES; i++) {
        s[i] = curve(ta + (tb - ta) * i / CHORD_SAMPLES);
        largest = std::max(largest, std::fabs(s[i].curvature));
        if (i > 0)
            change = std::max(change, std::fabs(s[i].curvature - s[i - 1].curvature));
    }
    const double k = largest + change;
    double length = 0;
    for (int i = 1; i <= CHORD_SAMPLES; i++) {
        // A stretch of length S between samples h apart bends by at most k S, so S <= h / cos(k S / 2), which for
        // k h <= 1/2 gives S <= h / cos(k h).
        const double h = std::hypot(s[i].x - s[i - 1].x, s[i].y - s[i - 1].y);
        if (!(k * h <= 0.5))
            return false;
        length += h / std::cos(k * h);
    }
    return k * length <= MAX_CHORD_TURN && k * length * length / 8 <= tolerance;
}

// Whether the closed segments ab and cd have a point in common.
bool segmentsMeet(PlanePoint a, PlanePoint b, PlanePoint c, PlanePoint d)
{
    const double d1 = cross(a, b, c), d2 = cross(a, b, d), d3 = cross(c, d, a), d4 = cross(c, d, b);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
        return true;
    const auto within = [](PlanePoint p, PlanePoint q, PlanePoint r) {  // r on the line pq: is it between them?
        return std::min(p.x, q.x) <= r.x && r.x <= std::max(p.x, q.x) && std::min(p.y, q.y) <= r.y &&
               r.y <= std::max(p.y, q.y);
    };
    return (d1 == 0 && within(a, b, c)) || (d2 == 0 && within(a, b, d)) || (d3 == 0 && within(c, d, a)) ||
           (d4 == 0 && within(c, d, b));
}

// One polygon through outer (counter-clockwise) and the hole (clockwise), joined by a bridge from the hole's
// rightmost corner to the nearest outer corner it sees: both ends appear twice. Indices into points (outer's n
// first, then the hole's); nothing when no outer corner sees it (the polygons cross).
std::optional<std::vector<uint32_t>> bridged(const std::vector<PlanePoint>& points, uint32_t n)
{
    const uint32_t count = points.size();
    uint32_t h = n;
    for (uint32_t j = n; j < count; j++)
        if (points[j].x > points[h].x)
            h = j;
    std::vector<uint32_t> candidates(n);
    std::iota(candidates.begin(), candidates.end(), 0);
    const auto distance = [&](uint32_t o) { return std::hypot(points[o].x - points[h].x, points[o].y - points[h].y); };
    std::sort(candidates.begin(), candidates.end(), [&](uint32_t a, uint32_t b) { return distance(a) < distance(b); });
    // The edge after each corner, within its own ring.
    const auto following = [&](uint32_t i) { return i < n ? (i + 1) % n : n + (i - n + 1) % (count - n); };
    for (uint32_t o : candidates) {
        bool clear = true;
        for (uint32_t i = 0; i < count && clear; i++) {
            const uint32_t j = following(i);
            if (i != o && j != o && i != h && j != h)
                clear = !segmentsMeet(points[h], points[o], points[i], points[j]);
        }
        if (!clear)
            continue;
        std::vector<uint32_t> order(count + 2);
        auto out = order.begin();
        for (uint32_t i = 0; i <= o; i++)
            *out++ = i;
        for (uint32_t k = 0; k <= count - n; k++)
            *out++ = n + (h - n + (count - n) - k % (count - n)) % (count - n);
        for (uint32_t i = o; i < n; i++)
            *out++ = i;
        return order;
    }
    return std::nullopt;
}

// Whether the triangle a, b, c turns counter-clockwise, and still does with its corners rounded to float32 as the
// STL writes them (whose products and differences double holds exactly).
bool standsUpAt(PlanePoint a, PlanePoint b, PlanePoint c)
{
    const auto rounded = [](PlanePoint p) { return PlanePoint{static_cast<float>(p.x), static_cast<float>(p.y)}; };
    return cross(a, b, c) > 0 && cross(rounded(a), rounded(b), rounded(c)) > 0;
}

// The last triangle of an ear clipping, which the others force, set in place of a sliver that float32 turns over:
// it and a neighbour across one of its edges, the quadrilateral they make split by its other diagonal, when both
// halves stand up (the quadrilateral is then convex and the halves cover it). False when no neighbour serves.
bool flipLast(const std::vector<PlanePoint>& points, Triangles& triangles, std::array<uint32_t, 3> last)
{
    for (int k = 0; k < 3; k++) {
        // The edge u -> v of the last triangle (u, v, x), and the neighbour (v, u, w) that runs it the other way.
        const uint32_t u = last[k], v = last[(k + 1) % 3], x = last[(k + 2) % 3];
        for (std::array<uint32_t, 3>& t : triangles)
            for (int j = 0; j < 3; j++) {
                if (t[j] != v || t[(j + 1) % 3] != u)
                    continue;
                const uint32_t w = t[(j + 2) % 3];
                if (!standsUpAt(points[u], points[w], points[x]) || !standsUpAt(points[w], points[v], points[x]))
                    continue;
                t = {u, w, x};
                triangles.push_back({w, v, x});
                return true;
            }
    }
    return false;
}

// Ears clipped off the polygon `order` (indices into points, counter-clockwise) until one triangle is left, flipped
// with a neighbour where float32 turns it over; nothing when a round finds no ear or no flip serves (the polygon
// crosses itself, or does once rounded to float32).
std::optional<Triangles> clipEars(const std::vector<PlanePoint>& points, const std::vector<uint32_t>& order)
{
    const size_t count = order.size();
    std::vector<size_t> prev(count), next(count);
    for (size_t i = 0; i < count; i++)
        prev[i] = (i + count - 1) % count, next[i] = (i + 1) % count;
    const auto area = [&](size_t i) { return cross(points[order[prev[i]]], points[order[i]], points[order[next[i]]]); };
    // Whether the corner's triangle turns counter-clockwise, also in float32.
    const auto standsUp = [&](size_t i) {
        return standsUpAt(points[order[prev[i]]], points[order[i]], points[order[next[i]]]);
    };
    // Only a reflex corner can lie in an ear's triangle when any corner does, and clipping ears never makes a
    // corner reflex: the corners reflex at the start are all an ear's test needs.
    std::vector<size_t> reflex;
    for (size_t i = 0; i < count; i++)
        if (area(i) <= 0)
            reflex.push_back(i);
    std::vector<bool> clipped(count);
    const auto isEar = [&](size_t i) {
        const uint32_t a = order[prev[i]], b = order[i], c = order[next[i]];
        if (!standsUp(i))
            return false;
        // A bridge's second copy of a corner is the corner itself.
        for (size_t j : reflex) {
            const uint32_t p = order[j];
            if (clipped[j] || p == a || p == b || p == c || area(j) > 0)
                continue;
            if (cross(points[a], points[b], points[p]) >= 0 && cross(points[b], points[c], points[p]) >= 0 &&
                cross(points[c], points[a], points[p]) >= 0)
                return false;
        }
        return true;
    };
    Triangles triangles;
    size_t i = 0, left = count, tried = 0;
    while (left > 3) {
        if (isEar(i)) {
            triangles.push_back({order[prev[i]], order[i], order[next[i]]});
            next[prev[i]] = next[i], prev[next[i]] = prev[i], clipped[i] = true;
            i = next[i], left--, tried = 0;
        } else if (++tried > left) {
            return std::nullopt;
        } else {
            i = next[i];
        }
    }
    const std::array<uint32_t, 3> last = {order[prev[i]], order[i], order[next[i]]};
    if (standsUp(i))
        triangles.push_back(last);
    else if (!flipLast(points, triangles, last))
        return std::nullopt;
    return triangles;
}

// A flat face's outline and its triangles (indices into outer, then hole).
struct Region {
    const Polygon& outer;
    const Polygon& hole;
    Triangles triangles;
};

struct MeshBuilder {
    TriangleMesh mesh;

    // The ring's points at height z, added once each; the first one's index.
    uint32_t ring(const std::vector<PlanePoint>& points, double z)
    {
        const uint32_t first = mesh.vertices.size();
        for (const PlanePoint& p : points)
            mesh.vertices.push_back({p.x, p.y, z});
        return first;
    }

    // The region's face on the rings added at outerAt and holeAt, facing up or down.
    void face(const Region& region, uint32_t outerAt, uint32_t holeAt, bool up)
    {
        const uint32_t n = region.outer.size();
        for (const auto& t : region.triangles) {
            std::array<uint32_t, 3> corners;
            for (int k = 0; k < 3; k++)
                corners[k] = t[k] < n ? outerAt + t[k] : holeAt + t[k] - n;
            if (!up)
                std::swap(corners[1], corners[2]);
            mesh.triangles.push_back(corners);
        }
    }

    // The upright wall between a counter-clockwise ring's copies at two heights, facing out of the material:
    // outwards for a boundary with the material inside it, inwards for one with the material outside.
    void wall(uint32_t bottom, uint32_t top, uint32_t n, bool materialInside)
    {
        for (uint32_t i = 0; i < n; i++) {
            const uint32_t j = (i + 1) % n;
            if (materialInside) {
                mesh.triangles.push_back({bottom + i, bottom + j, top + j});
                mesh.triangles.push_back({bottom + i, top + j, top + i});
            } else {
                mesh.triangles.push_back({bottom + i, top + j, bottom + j});
                mesh.triangles.push_back({bottom + i, top + i, top + j});
            }
        }
    }
};

std::vector<PlanePoint> boreOf(const SolidShape& shape)
{
    return shape.boreDiameter > 0 ? circlePoints(shape.boreDiameter / 2, shape.tolerance, true)
                                  : std::vector<PlanePoint>{};
}

// The faults a solid can meet, as its notices.
Notice cornerFault(double at) { return Notice{NoticeCode::SOLID_CURVE_CORNER, "", "", -1, {at}, {}}; }
Notice crossingFault(const SolidShape& shape)
{
    return Notice{NoticeCode::SOLID_FACES_CROSS, "", "", -1, {shape.tolerance}, {}};
}

// The faces' regions, each triangulated, or the fault of the first that cannot be.
struct Regions {
    std::vector<Region> regions;
    std::optional<Notice> fault;
};
Regions regionsOf(std::initializer_list<std::pair<const Polygon*, const Polygon*>> outlines, const SolidShape& shape)
{
    Regions made;
    for (const auto& [outer, hole] : outlines) {
        std::optional<Triangles> triangles = triangulateRegion(*outer, *hole);
        if (!triangles)
            return {{}, crossingFault(shape)};
        made.regions.push_back({*outer, *hole, std::move(*triangles)});
    }
    return made;
}

// The cam-level fault: a corner named by the cam angle rather than the curve's parameter.
SolidBuild atCamAngle(SolidBuild build, const CamDesign& cam)
{
    if (build.fault && build.fault->code == NoticeCode::SOLID_CURVE_CORNER)
        build.fault->values[0] = camAngleAt(cam, build.fault->values[0]);
    return build;
}

} // namespace

ChordPoints chordPoints(const ClosedCurve& curve, double tolerance)
{
    const double range = curve.knots.back() - curve.knots.front();
    std::vector<PlanePoint> points;
    // A point that float32 would not tell from the last one kept is left out; the chord moves by less than that.
    const auto keep = [&points](double t, const CurveFunction& f) {
        const CurveSample c = f(t);
        const PlanePoint last = points.empty() ? PlanePoint{HUGE_VAL, HUGE_VAL} : points.back();
        if (std::hypot(c.x - last.x, c.y - last.y) > FLOAT_SPACING * std::max(std::hypot(c.x, c.y), 1.0))
            points.push_back({c.x, c.y});
    };
    for (size_t i = 0; i + 1 < curve.knots.size(); i++) {
        double t = curve.knots[i];
        const double end = curve.knots[i + 1];
        if (!(end > t))
            continue;
        keep(t, curve.curve);
        double step = LONGEST_STEP * range;
        while (true) {
            const double next = step >= end - t ? end : t + step;
            if (chordHolds(curve.curve, t, next, tolerance)) {
                if (next == end)
                    break;
                keep(next, curve.curve);
                t = next, step = std::min(1.5 * step, LONGEST_STEP * range);
                continue;
            }
            step = (next - t) / 2;
            if (step < SHORTEST_STEP * range)
                return {{}, t};
        }
    }
    // The curve closes where it began.
    const PlanePoint first = points.front(), last = points.back();
    if (points.size() > 1 && !(std::hypot(last.x - first.x, last.y - first.y) >
                               FLOAT_SPACING * std::max(std::hypot(last.x, last.y), 1.0)))
        points.pop_back();
    return {points, std::nullopt};
}

std::vector<PlanePoint> circlePoints(double radius, double tolerance, bool around)
{
    // An n-gon's edges stand r (sec(pi/n) - 1) outside the circle when they touch it, its chords r (1 - cos(pi/n))
    // inside when its corners lie on it.
    const double halfAngle = around ? std::acos(radius / (radius + tolerance))
                                    : std::acos(std::max(-1.0, 1 - tolerance / radius));
    const int n = std::max(MIN_CIRCLE_CORNERS, static_cast<int>(std::ceil(M_PI / halfAngle)));
    const double reach = around ? radius / std::cos(M_PI / n) : radius;
    std::vector<PlanePoint> points;
    for (int i = 0; i < n; i++)
        points.push_back({reach * std::cos(2 * M_PI * i / n), reach * std::sin(2 * M_PI * i / n)});
    return points;
}

std::optional<Triangles> triangulateRegion(const std::vector<PlanePoint>& outer, const std::vector<PlanePoint>& hole)
{
    std::vector<PlanePoint> points(outer);
    points.insert(points.end(), hole.begin(), hole.end());
    std::optional<std::vector<uint32_t>> order = std::vector<uint32_t>(outer.size());
    if (!hole.empty())
        order = bridged(points, outer.size());
    else
        std::iota(order->begin(), order->end(), 0);
    return order ? clipEars(points, *order) : std::nullopt;
}

SolidBuild plateSolid(const ClosedCurve& contour, const SolidShape& shape)
{
    const ChordPoints chords = chordPoints(contour, shape.tolerance);
    if (chords.cornerAt)
        return {{}, cornerFault(*chords.cornerAt)};
    const Polygon& outline = chords.points;
    const Polygon bore = boreOf(shape);
    Regions faces = regionsOf({{&outline, &bore}}, shape);
    if (faces.fault)
        return {{}, faces.fault};
    const Region& plate = faces.regions[0];
    MeshBuilder b;
    const uint32_t o0 = b.ring(outline, 0), o1 = b.ring(outline, shape.thickness);
    const uint32_t h0 = b.ring(bore, 0), h1 = b.ring(bore, shape.thickness);
    b.face(plate, o0, h0, false);
    b.face(plate, o1, h1, true);
    b.wall(o0, o1, outline.size(), true);
    b.wall(h0, h1, bore.size(), false);
    return {b.mesh, std::nullopt};
}

SolidBuild groovedPlateSolid(const ClosedCurve& innerWall, const ClosedCurve& outerWall, const SolidShape& shape,
                             const GrooveShape& groove)
{
    const ChordPoints innerChords = chordPoints(innerWall, shape.tolerance);
    const ChordPoints outerChords = chordPoints(outerWall, shape.tolerance);
    for (const ChordPoints* chords : {&innerChords, &outerChords})
        if (chords->cornerAt)
            return {{}, cornerFault(*chords->cornerAt)};
    const Polygon &inner = innerChords.points, &outer = outerChords.points;
    const Polygon bore = boreOf(shape);
    double farthest = 0;
    for (const PlanePoint& p : outer)
        farthest = std::max(farthest, std::hypot(p.x, p.y));
    // The outer wall's polygon lies within `farthest`; the rim's chords stand inside its circle by at most their
    // tolerance, which must stay below the rim.
    const double rimTolerance = groove.rim > shape.tolerance ? shape.tolerance : groove.rim / 2;
    const Polygon rim = circlePoints(farthest + groove.rim, rimTolerance, false);
    const double top = shape.thickness;
    const bool through = groove.depth >= top;
    const double floor = through ? 0 : top - groove.depth;

    MeshBuilder b;
    const uint32_t rim0 = b.ring(rim, 0), rim1 = b.ring(rim, top), bore0 = b.ring(bore, 0), bore1 = b.ring(bore, top);
    const uint32_t outerFloor = b.ring(outer, floor), outerTop = b.ring(outer, top);
    const uint32_t innerFloor = b.ring(inner, floor), innerTop = b.ring(inner, top);
    // The ring and the island; below them the same, or the plate's bottom and the track's floor.
    Regions faces = through ? regionsOf({{&rim, &outer}, {&inner, &bore}}, shape)
                            : regionsOf({{&rim, &outer}, {&inner, &bore}, {&rim, &bore}, {&outer, &inner}}, shape);
    if (faces.fault)
        return {{}, faces.fault};
    const Region &ring = faces.regions[0], &island = faces.regions[1];
    b.face(ring, rim1, outerTop, true);
    b.face(island, innerTop, bore1, true);
    if (through) {
        b.face(ring, rim0, outerFloor, false);
        b.face(island, innerFloor, bore0, false);
    } else {
        b.face(faces.regions[2], rim0, bore0, false);
        b.face(faces.regions[3], outerFloor, innerFloor, true);
    }
    b.wall(rim0, rim1, rim.size(), true);
    b.wall(bore0, bore1, bore.size(), false);
    b.wall(outerFloor, outerTop, outer.size(), false);
    b.wall(innerFloor, innerTop, inner.size(), true);
    return {b.mesh, std::nullopt};
}

SolidBuild camPlateSolid(const CamDesign& cam, const SolidShape& shape)
{
    return atCamAngle(plateSolid(camClosedCurve(cam, WORKING_CONTOUR, 0), shape), cam);
}

SolidBuild groovedCamSolid(const CamDesign& cam, const SolidShape& shape, const GrooveShape& groove)
{
    const double halfWidth = cam.rollerRadius + groove.clearance / 2;
    // The walls stand 2 halfWidth apart and each polygon within its tolerance of its wall: below halfWidth they
    // cannot meet.
    SolidShape walls = shape;
    if (halfWidth <= shape.tolerance)
        walls.tolerance = halfWidth / 2;
    return atCamAngle(groovedPlateSolid(camClosedCurve(cam, PITCH_CURVE, -halfWidth),
                                        camClosedCurve(cam, PITCH_CURVE, halfWidth), walls, groove),
                      cam);
}

} // namespace camdesign
