// The shaft of a machine at speed: the sum of its cams' torques, its peak, mean and RMS, the fluctuation of energy
// and the flywheel that holds the speed within a coefficient of fluctuation. N·m, J, kg·m²; angles in degrees.
#pragma once

#include "camdesign/machine/machine_analysis.h"

namespace camdesign {

// The shaft's figures over the machine's grid (the cams analysed at the machine's speed, the grid made):
// integrals by two-point Gauss quadrature between the grid's angles (exact for a cubic, and never evaluated on a
// break, where a torque may jump), the extremes with the one peak search.
ShaftTorque shaftTorque(const MachineAnalysis& machine, std::optional<double> speedFluctuation);

} // namespace camdesign
