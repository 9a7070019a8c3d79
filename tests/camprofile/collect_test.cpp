// The collecting stage's promises: each refusal comes back as its code, with nothing to write; the arcs come ready
// for the writers, their centres and radii those of the arcs themselves; the table and the plot's series hold the
// closed-form motion at their angles.
#include <gtest/gtest.h>

#include <cmath>

#include "camdesign/collect/cam_outputs.h"

using namespace camdesign;

namespace {

// A cycloid rise and return of `beta` (120°: dwells of 120° at the top), lift 20 unless said, base radius 40 unless
// said; a knife, clockwise, unless said.
CamDesign cycloidCam(FollowerKind follower = KNIFE_FOLLOWER, double rollerRadius = 0, double baseRadius = 40,
                     double lift = 20, double beta = 120)
{
    CamDimensions dimensions;
    dimensions.law.id = 2;
    dimensions.baseRadius = baseRadius;
    dimensions.lift = lift;
    dimensions.riseDeg = dimensions.returnDeg = beta;
    CamDesign cam = camDesignFor(dimensions);
    cam.follower = follower;
    cam.rollerRadius = rollerRadius;
    return cam;
}

} // namespace

TEST(Collect, EachRefusalIsItsCodeWithNothingToWrite)
{
    // A roller of 30 mm on a pitch curve bending tighter than that undercuts (its contour crosses itself); a flat
    // face has no pitch curve; a cutter wider than the track does not fit it; a bore of 90 mm is beyond a cam of 40.
    const CamDesign undercut = cycloidCam(ROLLER_FOLLOWER, 30, 12, 40, 50), flat = cycloidCam(FLAT_FOLLOWER);
    CamDesign grooved = cycloidCam(ROLLER_FOLLOWER, 10);
    grooved.groove = CamGroove{};
    const auto asked = [](auto change) {
        CamOutputsAsked a;
        change(a);
        return a;
    };
    const struct {
        const CamDesign* cam;
        CamOutputsAsked asked;
        NoticeCode code;
    } cases[] = {
        {&undercut, asked([](auto& a) { a.profile = DrawingAsked::CAD; }), NoticeCode::CONTOUR_CROSSES_NO_DXF},
        {&undercut, asked([](auto& a) { a.polar = true; }), NoticeCode::CONTOUR_CROSSES_NO_CUT},
        {&undercut, asked([](auto& a) { a.solid = SolidAsked{0.001, {}, 0}; }), NoticeCode::CONTOUR_CROSSES_NO_SOLID},
        {&flat, asked([](auto& a) { a.pitch = true; }), NoticeCode::FLAT_HAS_NO_PITCH},
        {&grooved, asked([](auto& a) { a.cutterRadius = 10.5, a.toolpathTolerance = 0.001; }),
         NoticeCode::GROOVE_CUTTER_TOO_WIDE},
        {&flat, asked([](auto& a) { a.solid = SolidAsked{0.001, {}, 90}; }), NoticeCode::BORE_LEAVES_THIN_WALL},
    };
    for (const auto& c : cases) {
        const CamOutputs outputs = collectCamOutputs(analyseCam(*c.cam, 1), c.asked);
        ASSERT_TRUE(outputs.refusal) << static_cast<int>(c.code);
        EXPECT_EQ(outputs.refusal->code, c.code);
        EXPECT_FALSE(outputs.toolpath || outputs.pitch || outputs.polar || outputs.solid) << static_cast<int>(c.code);
    }
}

TEST(Collect, ArcsComeWithTheirOwnCentresAndRadiiAndTheCutRunsBackwards)
{
    CamOutputsAsked asked;
    asked.profile = DrawingAsked::PICTURE;
    asked.cutterRadius = 3, asked.toolpathTolerance = 0.001;
    const CamOutputs outputs = collectCamOutputs(analyseCam(cycloidCam(), 1), asked);
    ASSERT_FALSE(outputs.refusal);
    // Every arc's ends stand its radius from its centre, its chord is 2 R sin(sweep / 2), and each arc begins where
    // the one before it ends (the last closing on the first).
    const auto checkArcs = [](const std::vector<DrawnArc>& arcs, const char* what) {
        ASSERT_FALSE(arcs.empty()) << what;
        for (size_t i = 0; i < arcs.size(); i++) {
            const DrawnArc& a = arcs[i];
            const DrawnArc& before = arcs[i > 0 ? i - 1 : arcs.size() - 1];
            EXPECT_EQ(std::hypot(a.x0 - before.x1, a.y0 - before.y1), 0) << what << i;
            if (!std::isfinite(a.radius))
                continue;
            EXPECT_NEAR(std::hypot(a.x0 - a.cx, a.y0 - a.cy), a.radius, 1e-9 * a.radius) << what << i;
            EXPECT_NEAR(std::hypot(a.x1 - a.cx, a.y1 - a.cy), a.radius, 1e-9 * a.radius) << what << i;
            EXPECT_NEAR(std::hypot(a.x1 - a.x0, a.y1 - a.y0), 2 * a.radius * std::fabs(std::sin(a.sweep / 2)), 1e-9)
                << what << i;
        }
    };
    checkArcs(outputs.profile->arcs, "contour ");
    const CutPass& pass = outputs.toolpath->passes.at(0);
    checkArcs(pass.arcs, "cut ");
    // The cut starts and ends at the fitted path's first point and runs clockwise: the area it sweeps is negative.
    EXPECT_EQ(pass.arcs.back().x1, pass.startX);
    EXPECT_EQ(pass.arcs.back().y1, pass.startY);
    double area = 0;
    for (const DrawnArc& a : pass.arcs)
        area += a.x0 * a.y1 - a.x1 * a.y0;
    EXPECT_LT(area, 0);
    // The cutter's centre stands RC outside the contour: its first point 43 mm up the y axis (r0 + RC, lift 0).
    EXPECT_NEAR(pass.startX, 0, 1e-9);
    EXPECT_NEAR(pass.startY, 43, 1e-9);
    // The picture's follower stands on the contour at theta = 0, the knife's tip at (0, r0).
    ASSERT_TRUE(outputs.profile->follower);
    EXPECT_NEAR(outputs.profile->follower->restY, 40, 1e-12);
}

TEST(Collect, TableAndSeriesHoldTheClosedFormMotion)
{
    CamDesign cam = cycloidCam();
    cam.running = CamRunning{};
    cam.running->speedRpm = 600;
    CamOutputsAsked asked;
    asked.table = asked.plot = true;
    const int perDegree = 4;
    const CamOutputs outputs = collectCamOutputs(analyseCam(cam, perDegree), asked);
    ASSERT_FALSE(outputs.refusal);
    const TableColumns& table = *outputs.table;
    ASSERT_EQ(table.rows.size(), 360u * perDegree);
    EXPECT_TRUE(table.atSpeed && !table.forces && !table.vibration && table.finite);
    // Mid-rise (60°) of a cycloid: s = h / 2 and s' = 2 h / beta, so v = 2 h / beta ω / 1000 m/s.
    const std::vector<double>& mid = table.rows[60 * perDegree];
    const double beta = 120 * M_PI / 180, omega = 600 * 2 * M_PI / 60;
    ASSERT_EQ(mid.size(), size_t(TABLE_CAM_COLUMNS + TABLE_SPEED_COLUMNS));
    EXPECT_EQ(mid[0], 60);
    EXPECT_NEAR(mid[1], 10, 1e-12);
    EXPECT_NEAR(mid[TABLE_CAM_COLUMNS], 2 * 20 / beta * omega / 1000, 1e-12);
    // The plot's series: one value an angle in every chart, the lift the same closed form at its own grid.
    const TurnSeries& series = *outputs.plot;
    for (const std::vector<double>* values : {&series.lift, &series.first, &series.pressure, &series.radius})
        EXPECT_EQ(values->size(), series.angles.size());
    for (size_t i = 0; i < series.angles.size(); i++) {
        const double T = series.angles[i] / 120;
        const double closedForm = T <= 1 ? 20 * (T - std::sin(2 * M_PI * T) / (2 * M_PI)) : series.lift[i];
        EXPECT_NEAR(series.lift[i], closedForm, 1e-9) << series.angles[i];
        EXPECT_LE(std::fabs(series.radius[i]), series.radiusClip);
    }
    // A cycloid's acceleration never jumps; the rise, the dwell and the return tile the turn, 120° each.
    EXPECT_TRUE(series.accelerationJumps.empty());
    ASSERT_EQ(series.segments.size(), 3u);
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(series.segments[i].fromDeg, 120 * i);
        EXPECT_EQ(series.segments[i].toDeg, 120 * (i + 1));
    }
}

TEST(Collect, EachOutputAskedAloneIsCollectedAloneIntoItsOwnPlace)
{
    // The stage asks the cam kind's collector of each output by its place in CamOutput: a collector entered in the
    // wrong place would fill another output, or none.
    const CamDesign cam = cycloidCam(ROLLER_FOLLOWER, 10);
    const CamAnalysis analysis = analyseCam(cam, 1);
    for (int k = 0; k < CAM_OUTPUT_COUNT; k++) {
        CamOutputsAsked asked;
        const CamOutput output = static_cast<CamOutput>(k);
        asked.table = output == TABLE_OUTPUT, asked.plot = output == PLOT_OUTPUT;
        asked.profile = output == PROFILE_OUTPUT ? DrawingAsked::CAD : DrawingAsked::NONE;
        if (output == TOOLPATH_OUTPUT)
            asked.cutterRadius = 3, asked.toolpathTolerance = 0.001;
        asked.pitch = output == PITCH_OUTPUT, asked.polar = output == POLAR_OUTPUT;
        if (output == SOLID_OUTPUT)
            asked.solid = SolidAsked{0.01, {}, 0};
        EXPECT_TRUE(offersOutput(cam, output) && !unofferedOutput(cam, asked)) << CAM_OUTPUT_OPTIONS[k];
        const CamOutputs outputs = collectCamOutputs(analysis, asked);
        ASSERT_FALSE(outputs.refusal) << CAM_OUTPUT_OPTIONS[k];
        const bool filled[CAM_OUTPUT_COUNT] = {outputs.table.has_value(),    outputs.profile.has_value(),
                                               outputs.plot.has_value(),     outputs.toolpath.has_value(),
                                               outputs.pitch.has_value(),    outputs.polar.has_value(),
                                               outputs.solid.has_value()};
        for (int j = 0; j < CAM_OUTPUT_COUNT; j++)
            EXPECT_EQ(filled[j], j == k) << CAM_OUTPUT_OPTIONS[k] << " filled " << CAM_OUTPUT_OPTIONS[j];
    }
}
