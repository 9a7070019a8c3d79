// The shop's options: declared on a command, then checked together once the command line is complete.
#include "camprofile/input/shop_options.h"

#include <utility>

#include "camdesign/design/design_rules.h"
#include "camdesign/text/number_text.h"
#include "camprofile/input/arguments.h"
#include "camprofile/input/drawing_format.h"
#include "camprofile/input/refusal.h"
#include "camprofile/writers/gcode_writer.h"

namespace camprofile {

using namespace camdesign;

namespace {

const double MIN_TOLERANCE_MM = 1e-6, MAX_TOLERANCE_MM = 1;
const double MIN_THICKNESS_MM = 0.1, MAX_THICKNESS_MM = 1000;

} // namespace

double numberWithin(const std::string& text, const std::string& option, double lowest, double highest,
                    const std::string& unit)
{
    const double value = finiteNumberFromArgument(text, option);
    if (value < lowest || value > highest)
        refuse(NoticeCode::NUMBER_OUTSIDE_RANGE, option, {text, unit}, {lowest, highest});
    return value;
}

void addShopOptions(CLI::App& command, ShopOptionTexts& texts)
{
    command.add_option("--tolerance", texts.tolerance,
                       "MM: the profile's and pitch curve's arcs and the cutter's path stay within MM of the exact "
                       "curve, both ways; 1e-6 to 1")
        ->type_name("MM")
        ->capture_default_str();
    command.add_option("--cutter-radius", texts.cutterRadius, "RC: the cutter's or grinding wheel's radius, mm")
        ->type_name("RC");
    command.add_option("--toolpath", texts.toolpath,
                       "write the cutter centre's path round the outside of the cam (G2/G3, mm, absolute, no Z; a "
                       "barrel's groove on four axes, X A Z) to FILE.nc; needs --cutter-radius")
        ->type_name("FILE.nc");
    command.add_option("--feed", texts.feed, "F: the toolpath's feed, mm/min")->type_name("F")->capture_default_str();
    command.add_option("--step-down", texts.stepDown,
                       "MM: a barrel's cutter path cuts its groove in steps of MM (default: the groove's depth at "
                       "once)")
        ->type_name("MM");
    command.add_option("--x-start", texts.xStart, "X: a barrel's cutter path's X at zero lift, mm (default 0)")
        ->type_name("X");
    command.add_option("--pitch", texts.pitch,
                       "write the pitch curve (knife tip or roller centre path) to FILE.dxf or FILE.svg")
        ->type_name("FILE");
    command.add_option("--polar", texts.polar,
                       "write polar_angle_deg,radius of the contour at rest to FILE.csv: the angle from +y, "
                       "counter-clockwise, every 1/K degree")
        ->type_name("FILE.csv");
    command.add_option("--solid", texts.solid,
                       "write the cam plate as a closed solid for a 3-D printer to FILE.stl (binary STL, mm, z from 0 "
                       "to the thickness, facets within --tolerance of the contour)")
        ->type_name("FILE.stl");
    command.add_option("--thickness", texts.thickness,
                       "MM: the solid's thickness, 0.1 to 1000 (default: --cam-width when given, else 10)")
        ->type_name("MM");
    command.add_option("--bore", texts.bore,
                       "D: a centred bore through the solid, mm; at least 1 mm of material must remain to the "
                       "contour")
        ->type_name("D");
}

ShopOptions shopOptionsFrom(const ShopOptionTexts& texts)
{
    ShopOptions options;
    options.tolerance = numberWithin(texts.tolerance, "--tolerance", MIN_TOLERANCE_MM, MAX_TOLERANCE_MM, "mm");
    options.feed = numberWithin(texts.feed, "--feed", MIN_LENGTH_MM, MAX_LENGTH_MM, "mm/min");
    if (!texts.cutterRadius.empty())
        options.cutterRadius =
            numberWithin(texts.cutterRadius, "--cutter-radius", MIN_LENGTH_MM, MAX_LENGTH_MM, "mm");
    if (options.cutterRadius.has_value() != !texts.toolpath.empty())
        refuse(NoticeCode::CUTTER_AND_TOOLPATH_APART, "--cutter-radius, --toolpath");
    if (!texts.toolpath.empty() && options.tolerance < 2 * GCODE_ROUNDING_MM)
        refuse(NoticeCode::TOLERANCE_BELOW_GCODE, "--tolerance", {}, {2 * GCODE_ROUNDING_MM, GCODE_ROUNDING_MM});
    if (!texts.pitch.empty() && !profileFormatFor(texts.pitch))
        refuse(NoticeCode::PITCH_FILE_FORMAT, "--pitch", {texts.pitch});
    for (const auto& [text, option] : {std::pair{texts.thickness, "--thickness"}, {texts.bore, "--bore"}})
        if (!text.empty() && texts.solid.empty())
            refuse(NoticeCode::SOLID_OPTION_WITHOUT_SOLID, option);
    for (const auto& [text, option] : {std::pair{texts.stepDown, "--step-down"}, {texts.xStart, "--x-start"}})
        if (!text.empty() && texts.toolpath.empty())
            refuse(NoticeCode::TOOLPATH_OPTION_ALONE, option);
    if (!texts.stepDown.empty())
        options.stepDown = numberWithin(texts.stepDown, "--step-down", MIN_LENGTH_MM, MAX_LENGTH_MM, "mm");
    if (!texts.xStart.empty())
        options.xStart = numberWithin(texts.xStart, "--x-start", -MAX_LENGTH_MM, MAX_LENGTH_MM, "mm");
    if (!texts.thickness.empty())
        options.thickness = numberWithin(texts.thickness, "--thickness", MIN_THICKNESS_MM, MAX_THICKNESS_MM, "mm");
    if (!texts.bore.empty())
        options.boreDiameter = numberWithin(texts.bore, "--bore", MIN_LENGTH_MM, MAX_LENGTH_MM, "mm");
    for (const auto& [path, option] : {std::pair{texts.toolpath, "--toolpath"}, {texts.pitch, "--pitch"},
                                       {texts.polar, "--polar"}, {texts.solid, "--solid"}})
        if (path == "-")
            refuse(NoticeCode::FILE_TO_STANDARD_OUTPUT, option);
    // The solid is written as STL only: a name without the extension is a slip, as for the drawings.
    if (!texts.solid.empty() && pathExtension(texts.solid) != ".stl")
        refuse(NoticeCode::SOLID_NOT_STL, "--solid", {texts.solid});
    options.toolpath = texts.toolpath, options.pitch = texts.pitch, options.polar = texts.polar;
    options.solid = texts.solid;
    return options;
}

} // namespace camprofile
