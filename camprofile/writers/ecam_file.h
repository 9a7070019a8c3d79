// The cam table a servo drive reads, formatted from the collected table: master, position, velocity, acceleration.
#pragma once

#include <optional>
#include <string>

#include "camdesign/machine/ecam_table.h"

namespace camprofile {

// master,position,velocity,acceleration: the master in degrees (counts with masterCounts a turn), the position in
// mm or degrees of swing (counts with slaveCounts a unit), the derivatives per master degree (count); every number
// reads back as the same double.
std::string ecamCsv(const camdesign::EcamTable& table, std::optional<double> masterCounts,
                    std::optional<double> slaveCounts);

} // namespace camprofile
