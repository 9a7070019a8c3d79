// The translating roller follower: its centre on the line x = e draws the pitch curve, the contour lies the
// roller's radius inside it, and the contact between roller and contour is a Hertz line contact. Lengths in mm.
#include "camdesign/followers/follower_kinds.h"

namespace camdesign {

namespace followers {

namespace {

class Roller : public TranslatingFollower {
public:
    FollowerKind kind() const override { return ROLLER_FOLLOWER; }
    DimensionUse uses(FollowerDimension dimension) const override
    {
        return dimension == ROLLER_RADIUS || dimension == OFFSET ? TAKES : REFUSES;
    }
    bool signedPressureAngle() const override { return true; }

    std::optional<Notice> fault(const CamDesign& cam, bool baseRadiusSought) const override
    {
        if (std::optional<Notice> found = rollerRadiusFault(cam))
            return found;
        return offsetFault(cam, baseRadiusSought, NoticeCode::OFFSET_OFF_PITCH_CIRCLE);
    }

    CamPoint pointAt(const CamDesign& cam, const ProgramLift& lift, bool mirrored, double c, double s) const override
    {
        return pathPoint(linePath(cam, mirrored ? -cam.offset : cam.offset, lift), cam.rollerRadius, c, s);
    }

    // A roller's contour lies RF inside its pitch curve, ρ_cam = 1/κ - RF, so R' = RF (1 - RF κ): finite also
    // where the pitch curve is straight.
    double contactRadius(const CamDesign& cam, const CamPoint& point) const override
    {
        return rollerContactRadius(cam.rollerRadius, point.pitchCurvature);
    }

    void drawOutline(FollowerOutline& outline, const CamDesign& cam, double) const override
    {
        const double px = outline.restX, py = outline.restY, rf = cam.rollerRadius;
        const double stem = STEM_SHARE * cam.baseRadius;
        outline.parts = {circle(px, py, rf), line(px, py, px, py + rf + stem)};
        cover(outline, px, py, rf), cover(outline, px, py + rf + stem);
    }
};

} // namespace

const Follower& rollerFollower()
{
    static const Roller roller;
    return roller;
}

} // namespace followers

} // namespace camdesign
