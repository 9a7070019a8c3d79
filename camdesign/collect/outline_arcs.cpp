// The disk cam's outlines for the drawings and the cutter: points from the analysis, arcs from the fit, each refusal a
// coded notice. Millimetres, cam centre at the origin, y upwards, the cam at rest.
#include "camdesign/collect/output_kinds.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "camdesign/collect/table_columns.h"
#include "camdesign/followers/follower.h"
#include "camdesign/geometry/cam_solid.h"

namespace camdesign {

// Copies the piece's ends and sweep as they stand, takes the radius from arcRadius, and lets
// arcCentre write the centre over the two zeros.
DrawnArc drawn(const ArcPiece& arc)
{
    DrawnArc written{arc.x0, arc.y0, arc.x1, arc.y1, arc.sweep, arcRadius(arc), 0, 0};
    arcCentre(arc, written.cx, written.cy);
    return written;
}

// One drawn arc per piece, in the fit's order, so a closed counter-clockwise fit stays closed and
// counter-clockwise.
std::vector<DrawnArc> drawnArcs(const std::vector<ArcPiece>& arcs)
{
    std::vector<DrawnArc> written;
    for (const ArcPiece& arc : arcs)
        written.push_back(drawn(arc));
    return written;
}

namespace {

// Both ends count as inside. A stretch whose start exceeds its end wraps through 0: from 350 to
// 10, theta 355 and 5 are inside and 180 is not.
bool inside(const AngleStretch& stretch, double theta)
{
    return stretch.fromDeg <= stretch.toDeg ? theta >= stretch.fromDeg && theta <= stretch.toDeg
                                            : theta >= stretch.fromDeg || theta <= stretch.toDeg;
}

// Arcs for the curve, or the reason none fit (a corner: a contour with a cusp on it) as a refusal.
std::optional<Notice> fitted(std::vector<ArcPiece>& arcs, const CamDesign& cam, CamCurveKind kind, double offset,
                             double tolerance, const std::string& option)
{
    // A corner means no arcs at all. The refusal carries the cam angle at the corner, and `arcs`
    // is left as it was.
    ArcFit fit = fitCamCurve(cam, kind, offset, tolerance);
    if (fit.cornerAt)
        return Notice{NoticeCode::NO_ARCS_FIT, option, "", -1, {camAngleAt(cam, *fit.cornerAt)}, {}};
    arcs = std::move(fit.arcs);
    return std::nullopt;
}

std::optional<Notice> fittedDrawn(std::vector<DrawnArc>& arcs, const CamDesign& cam, CamCurveKind kind, double offset,
                                  double tolerance, const std::string& option)
{
    std::vector<ArcPiece> pieces;
    std::optional<Notice> refusal = fitted(pieces, cam, kind, offset, tolerance, option);
    // Assigned even on refusal: `pieces` is then still empty, so the drawing's arcs come out
    // empty.
    arcs = drawnArcs(pieces);
    return refusal;
}

// A fitted counter-clockwise path as the cutter runs it, clockwise from its first point.
std::optional<Notice> fittedPass(std::vector<CutPass>& passes, const CamDesign& cam, CamCurveKind kind, double offset,
                                 double tolerance)
{
    std::vector<ArcPiece> pieces;
    if (std::optional<Notice> refusal = fitted(pieces, cam, kind, offset, tolerance, "--toolpath"))
        return refusal;
    // The pass starts where the fitted path starts. The last piece ends there too, so walking the
    // pieces backwards, each reversed, runs clockwise from that same point.
    CutPass pass{pieces.front().x0, pieces.front().y0, {}};
    for (auto arc = pieces.rbegin(); arc != pieces.rend(); ++arc)
        pass.arcs.push_back(drawn(reversedArc(*arc)));
    passes.push_back(std::move(pass));
    return std::nullopt;
}

} // namespace

ClosedCurve grooveWall(const CamDesign& cam, double side)
{
    // Each wall lies the groove's half width from the pitch curve, on the side the sign of `side`
    // picks.
    return camClosedCurve(cam, PITCH_CURVE, side * grooveHalfWidth(cam));
}

std::optional<Notice> foldedWallRefusal(const CamAnalysis& analysis, const char* option)
{
    if (grooveWallCrosses(analysis.check))
        return Notice{NoticeCode::GROOVE_WALL_CROSSES, option, "", -1, {}, {}};
    return std::nullopt;
}

std::optional<ProfileOutline> contourOutline(const CamAnalysis& analysis, bool picture)
{
    const CamDesign& cam = analysis.design();
    const CamCheck& check = analysis.check;
    const int perDegree = analysis.perDegree;
    ProfileOutline outline;
    outline.baseRadius = cam.baseRadius;
    std::vector<CamPoint> turn;
    // One point per table row: with perDegree 2, that is 720 points over the turn.
    for (int j = 0; j < 360 * perDegree; j++)
        turn.push_back(analysis.turn.at(tableAngle(j, perDegree)));
    if (picture) {
        // Only a roller gets pitch points. For a knife or flat face, pitchX stays empty, and
        // fitPitchOverlay takes that as its cue to skip.
        if (followerOf(cam).roller())
            for (const CamPoint& point : turn) {
                outline.pitchX.push_back(point.pitchX);
                outline.pitchY.push_back(point.pitchY);
            }
        outline.follower = followerOutline(cam, camPointAt(cam, 0), contactReach(check));
    }
    const CamPoint zero = analysis.turn.at(0);
    outline.zeroX = zero.contourX, outline.zeroY = zero.contourY;
    outline.clockwise = cam.turn == CLOCKWISE;
    // Both undercut and cusp stretches mark the points where the contour crosses itself.
    std::vector<AngleStretch> crossings = check.undercut;
    crossings.insert(crossings.end(), check.cusps.begin(), check.cusps.end());
    for (int j = 0; j < 360 * perDegree; j++) {
        const double theta = tableAngle(j, perDegree);
        const CamPoint& point = turn[static_cast<size_t>(j)];
        // One non-finite point drops the whole outline, so collectProfile returns with no profile
        // and no arcs.
        if (!allFinite({point.contourX, point.contourY}))
            return std::nullopt;
        outline.x.push_back(point.contourX);
        outline.y.push_back(point.contourY);
        outline.crossing.push_back(
            std::any_of(crossings.begin(), crossings.end(), [&](const AngleStretch& s) { return inside(s, theta); }));
    }
    return outline;
}

std::optional<Notice> fitContour(ProfileOutline& outline, const CamDesign& cam, double tolerance)
{
    return fittedDrawn(outline.arcs, cam, WORKING_CONTOUR, 0, tolerance, "--profile");
}

std::optional<Notice> fitGrooveWalls(ProfileOutline& outline, const CamAnalysis& analysis, double tolerance,
                                     const char* option)
{
    const CamDesign& cam = analysis.design();
    // A folded wall is refused before any fitting. Its offset curve would not be a cut-able track.
    if (std::optional<Notice> refusal = foldedWallRefusal(analysis, option))
        return refusal;
    const double w = grooveHalfWidth(cam);
    // The inner wall is fitted first. If the outer wall is then refused, the inner wall's arcs
    // remain in the outline.
    if (std::optional<Notice> refusal = fittedDrawn(outline.innerWall, cam, PITCH_CURVE, -w, tolerance, option))
        return refusal;
    if (std::optional<Notice> refusal = fittedDrawn(outline.outerWall, cam, PITCH_CURVE, w, tolerance, option))
        return refusal;
    // The rim as the solid has it: beyond the farthest of the outer wall's points within the tolerance.
    double farthest = 0;
    // Uses the outer wall's chord points at the drawing's tolerance. If the farthest lies at 52.3
    // and the rim is 3, rimRadius is 55.3.
    for (const PlanePoint& p : chordPoints(grooveWall(cam, 1), tolerance).points)
        farthest = std::max(farthest, std::hypot(p.x, p.y));
    outline.rimRadius = farthest + cam.groove->rim;
    return std::nullopt;
}

void fitPitchOverlay(ProfileOutline& outline, const CamDesign& cam, double tolerance)
{
    if (outline.pitchX.empty())
        return;
    // No arcs where none fit: the points are drawn instead.
    outline.pitchArcs = drawnArcs(fitCamCurve(cam, PITCH_CURVE, 0, tolerance).arcs);
}

std::optional<Notice> pitchOutline(std::optional<ProfileOutline>& outline, const CamDesign& cam, double tolerance)
{
    if (followerOf(cam).flatFace())
        return Notice{NoticeCode::FLAT_HAS_NO_PITCH, "--pitch", "", -1, {}, {}};
    ProfileOutline pitch;
    if (std::optional<Notice> refusal = fittedDrawn(pitch.arcs, cam, PITCH_CURVE, 0, tolerance, "--pitch"))
        return refusal;
    pitch.baseRadius = cam.baseRadius;
    // The zero point comes from the design directly, not from the analysis's table.
    const CamPoint zero = camPointAt(cam, 0);
    pitch.zeroX = zero.pitchX, pitch.zeroY = zero.pitchY;
    pitch.clockwise = cam.turn == CLOCKWISE;
    // Set only once every check has passed, so any refusal leaves `outline` unset.
    outline = std::move(pitch);
    return std::nullopt;
}

std::optional<Notice> cutterPasses(std::optional<CutterPasses>& passes, const CamAnalysis& analysis,
                                   double cutterRadius, double tolerance)
{
    const CamDesign& cam = analysis.design();
    const double rc = cutterRadius;
    CutterPasses cut;
    cut.cutterRadius = rc;
    cut.track = cam.groove.has_value();
    CurveSample start;
    if (!cam.groove) {
        const std::optional<AngleExtreme>& concave = analysis.check.minConcaveRadius;
        // With no concave stretch there is no limit. Otherwise a cutter of radius 6 against a
        // smallest concave radius of 4 is refused, giving both values and the angle.
        if (concave && rc > concave->value)
            return Notice{NoticeCode::CUTTER_TOO_LARGE, "--cutter-radius", "", -1,
                          {rc, concave->value, concave->atDeg}, {}};
        cut.halfWidth = 0;
        if (std::optional<Notice> refusal = fittedPass(cut.passes, cam, WORKING_CONTOUR, rc, tolerance))
            return refusal;
        // The outside pass starts on the contour moved out by RC at theta = 0.
        start = offsetCurve(camCurve(cam, WORKING_CONTOUR), rc)(0);
    } else {
        // The track cut by a cutter no wider than it: one pass on the pitch curve when the cutter fills the track,
        // else one along each wall, its centre RC inside the wall.
        const double w = grooveHalfWidth(cam);
        cut.halfWidth = w;
        if (rc > w)
            return Notice{NoticeCode::GROOVE_CUTTER_TOO_WIDE, "--cutter-radius", "", -1, {rc, w}, {}};
        // With half width 5 and RC 3, the offsets are -2 and 2: the cutter's edge then runs along
        // each wall at ±5. With RC 5, a single pass runs on the pitch curve.
        for (double offset : rc == w ? std::vector<double>{0} : std::vector<double>{rc - w, w - rc})
            if (std::optional<Notice> refusal = fittedPass(cut.passes, cam, PITCH_CURVE, offset, tolerance))
                return refusal;
        start = camCurve(cam, PITCH_CURVE)(0);
    }
    const double speed = std::hypot(start.dx, start.dy);
    // The tangent turned a quarter clockwise is outward on a counter-clockwise curve. At (r, 0),
    // tangent (0, 1) gives the normal (1, 0).
    cut.normalX = start.dy / speed, cut.normalY = -start.dx / speed;
    // Written only after every pass has fitted.
    passes = std::move(cut);
    return std::nullopt;
}

} // namespace camdesign
