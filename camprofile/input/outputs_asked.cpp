// The outputs asked of `camprofile cam` and `size`: the drawings' formats checked, the shop's tolerances carried.
#include "camprofile/input/outputs_asked.h"

#include "camprofile/input/drawing_format.h"
#include "camprofile/input/refusal.h"
#include "camprofile/writers/gcode_writer.h"

namespace camprofile {

using namespace camdesign;

CamOutputsAsked camOutputsAsked(const CamRequest& request, const ShopOptions& shop)
{
    const std::optional<ProfileFormat> format = profileFormatFor(request.profile);
    if (!request.profile.empty() && !format)
        throw Refusal(Notice{NoticeCode::OUTPUT_NOT_DRAWING, "--profile", "", -1, {}, {request.profile}});
    if (!request.plot.empty() && profileFormatFor(request.plot) != SVG_PROFILE)
        throw Refusal(Notice{NoticeCode::OUTPUT_NOT_SVG, "--plot", "", -1, {}, {request.plot}});
    CamOutputsAsked asked;
    asked.table = !request.table.empty();
    asked.profile = !format ? DrawingAsked::NONE : format == SVG_PROFILE ? DrawingAsked::PICTURE : DrawingAsked::CAD;
    asked.plot = !request.plot.empty();
    asked.tolerance = shop.tolerance;
    if (!shop.toolpath.empty())
        asked.cutterRadius = shop.cutterRadius;
    asked.stepDown = shop.stepDown;
    asked.xStart = shop.xStart;
    // Fitted closer by what the G-code's rounding may add, so that the written path keeps the tolerance.
    asked.toolpathTolerance = shop.tolerance - GCODE_ROUNDING_MM;
    asked.pitch = !shop.pitch.empty();
    asked.polar = !shop.polar.empty();
    if (!shop.solid.empty())
        asked.solid = SolidAsked{shop.tolerance, shop.thickness, shop.boreDiameter};
    if (std::optional<Notice> refusal = unofferedOutput(request.design, asked))
        throw Refusal(*refusal);
    return asked;
}

} // namespace camprofile
