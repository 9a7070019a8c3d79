// The translating knife-edge follower: its tip on the line x = e is the pitch point and the contact at once, so
// the contour is the pitch curve and no cam width bears a stress at its edge. Lengths in mm.
#include <cmath>

#include "camdesign/followers/follower_kinds.h"

namespace camdesign {

namespace followers {

namespace {

class Knife : public TranslatingFollower {
public:
    FollowerKind kind() const override { return KNIFE_FOLLOWER; }
    DimensionUse uses(FollowerDimension dimension) const override { return dimension == OFFSET ? TAKES : REFUSES; }
    bool bearsStress() const override { return false; }
    bool signedPressureAngle() const override { return true; }

    std::optional<Notice> fault(const CamDesign& cam, bool baseRadiusSought) const override
    {
        return offsetFault(cam, baseRadiusSought, NoticeCode::OFFSET_OFF_BASE_CIRCLE);
    }

    CamPoint pointAt(const CamDesign& cam, const ProgramLift& lift, bool mirrored, double c, double s) const override
    {
        return pathPoint(linePath(cam, mirrored ? -cam.offset : cam.offset, lift), 0, c, s);
    }

    double contactRadius(const CamDesign&, const CamPoint&) const override { return NAN; }

    // A tip as a small triangle, and its stem.
    void drawOutline(FollowerOutline& outline, const CamDesign& cam, double) const override
    {
        const double px = outline.restX, py = outline.restY, w = TIP_SHARE * cam.baseRadius;
        const double stem = STEM_SHARE * cam.baseRadius;
        outline.parts = {{OutlinePart::POLYGON, {px, py, px - w, py + 2 * w, px + w, py + 2 * w}},
                         line(px, py + 2 * w, px, py + stem)};
        cover(outline, px - w, py + stem), cover(outline, px + w, py);
    }
};

} // namespace

const Follower& knifeFollower()
{
    static const Knife knife;
    return knife;
}

} // namespace followers

} // namespace camdesign
