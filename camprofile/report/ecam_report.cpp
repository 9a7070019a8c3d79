// The cam table's figures for a reader and for a program.
#include "camprofile/report/ecam_report.h"

#include "camdesign/machine/machine_words.h"
#include "camdesign/text/number_text.h"

namespace camprofile {

using namespace camdesign;

std::string ecamReportLine(const EcamTable& table, bool swings, const std::string& file, PictureLanguage language)
{
    const char* unit = swings ? "°" : " mm";
    const AngleExtreme& linear = table.deviation[LINEAR_ECAM];
    const AngleExtreme& hermite = table.deviation[HERMITE_ECAM];
    return machineWord(MachineWord::ECAM_LINE, language,
                       {std::to_string(table.points), significantText(linear.value, 3) + unit,
                        fixedText(linear.atDeg, 2), significantText(hermite.value, 3) + unit,
                        fixedText(hermite.atDeg, 2), file});
}

nlohmann::ordered_json ecamJson(const EcamTable& table, EcamInterpolation interpolation)
{
    return {{"points", table.points},
            {"interpolation", ECAM_INTERPOLATION_WORDS[interpolation]},
            {"linear_deviation_mm", table.deviation[LINEAR_ECAM].value},
            {"linear_at_deg", table.deviation[LINEAR_ECAM].atDeg},
            {"hermite_deviation_mm", table.deviation[HERMITE_ECAM].value},
            {"hermite_at_deg", table.deviation[HERMITE_ECAM].atDeg}};
}

} // namespace camprofile
