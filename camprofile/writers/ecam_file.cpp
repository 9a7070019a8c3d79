// The servo drive's cam table: the collected rows in the units the drive counts in.
#include "camprofile/writers/ecam_file.h"

#include "camdesign/text/number_text.h"

namespace camprofile {

using namespace camdesign;

std::string ecamCsv(const EcamTable& table, std::optional<double> masterCounts, std::optional<double> slaveCounts)
{
    // A master count is 360 / counts degrees; a slave unit is `slaveCounts` counts.
    const double perMaster = masterCounts ? 360 / *masterCounts : 1;
    const double slave = slaveCounts.value_or(1);
    std::string csv = "master,position,velocity,acceleration\n";
    for (int j = 0; j < table.points; j++) {
        const size_t k = static_cast<size_t>(j);
        const double master = masterCounts ? *masterCounts * j / table.points : ecamMaster(j, table.points);
        csv += shortestText(master) + "," + shortestText(table.position[k] * slave) + "," +
               shortestText(table.velocity[k] * perMaster * slave) + "," +
               shortestText(table.acceleration[k] * perMaster * perMaster * slave) + "\n";
    }
    return csv;
}

} // namespace camprofile
