// The translating flat-faced follower: its face y = r0 + s, square to the line of motion, touches the cam where
// the face's envelope does; the pressure angle is 0 throughout and the contact travels along the face. Lengths
// in mm.
#include <cmath>

#include "camdesign/followers/follower_kinds.h"

namespace camdesign {

namespace followers {

namespace {

// A face reaches this share of the base radius beyond the contact's travel, either side.
constexpr double FACE_MARGIN_SHARE = 0.4;

class FlatFace : public TranslatingFollower {
public:
    FollowerKind kind() const override { return FLAT_FOLLOWER; }
    DimensionUse uses(FollowerDimension dimension) const override { return dimension == OFFSET ? TAKES : REFUSES; }
    bool flatFace() const override { return true; }

    // A face touches the base circle wherever it stands: the offset's range alone.
    std::optional<Notice> fault(const CamDesign& cam, bool baseRadiusSought) const override
    {
        return offsetFault(cam, baseRadiusSought, std::nullopt);
    }

    // The envelope of the face y = r0 + s: contact at (-s', r0 + s), radius rho = r0 + s + s''.
    CamPoint pointAt(const CamDesign& cam, const ProgramLift& lift, bool mirrored, double c, double s) const override
    {
        const double e = mirrored ? -cam.offset : cam.offset;
        const double rho = cam.baseRadius + lift.s + lift.dds;
        const Vec contact = rotated({-lift.ds, cam.baseRadius + lift.s}, c, s);
        const Vec tangent = rotated({-rho, 0}, c, s);
        CamPoint point;
        point.pressureAngleDeg = 0;
        point.pitchCurvature = 1 / rho;
        point.contourRadius = rho;
        point.pitchX = point.contourX = contact.x;
        point.pitchY = point.contourY = contact.y;
        point.contourTangentX = tangent.x;
        point.contourTangentY = tangent.y;
        point.contactOffset = -lift.ds - e;
        // The face's normal is the line of motion; its arm about the centre is the contact's distance from it.
        point.centreArm = lift.ds;
        point.pivotArm = 0;
        return point;
    }

    // A flat face has 1/RF = 0: R' is the contour's own radius of curvature.
    double contactRadius(const CamDesign&, const CamPoint& point) const override { return point.contourRadius; }

    // The face spans the contact's travel either side of the stem, with a margin.
    void drawOutline(FollowerOutline& outline, const CamDesign& cam, double contactReach) const override
    {
        const double px = outline.restX, py = outline.restY, stem = STEM_SHARE * cam.baseRadius;
        const double half = std::fabs(contactReach) + FACE_MARGIN_SHARE * cam.baseRadius;
        outline.parts = {line(px - half, py, px + half, py), line(px, py, px, py + stem)};
        cover(outline, px - half, py), cover(outline, px + half, py + stem);
    }
};

} // namespace

const Follower& flatFaceFollower()
{
    static const FlatFace face;
    return face;
}

} // namespace followers

} // namespace camdesign
