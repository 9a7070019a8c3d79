// The shaft's torque over the turn: its extremes found with the one peak search, its integrals by Gauss quadrature
// between the machine grid's angles.
#include "camdesign/machine/machine_shaft.h"

#include <algorithm>
#include <cmath>

#include "camdesign/followers/follower.h"

namespace camdesign {

namespace {

constexpr double RADIANS_A_DEGREE = PI / 180;

// The integral of f from a to b (degrees) by the two-point Gauss rule, in f's unit times radians.
double gaussIntegral(const RealFunction& f, double a, double b)
{
    const double middle = (a + b) / 2, half = (b - a) / 2, offset = half / std::sqrt(3.0);
    return (f(middle - offset) + f(middle + offset)) * half * RADIANS_A_DEGREE;
}

} // namespace

ShaftTorque shaftTorque(const MachineAnalysis& machine, std::optional<double> speedFluctuation)
{
    ShaftTorque shaft{};
    for (size_t k = 0; k < machine.cams.size(); k++)
        if (drivesShaft(machine.cams[k]))
            shaft.cams.push_back(static_cast<int>(k));
    const RealFunction torque = [&machine](double theta) { return shaftTorqueAt(machine, theta); };
    const std::vector<double>& grid = machine.grid;

    const SearchPoint highest = largestOver(torque, grid, 0, 360);
    const SearchPoint lowest = largestOver([&torque](double theta) { return -torque(theta); }, grid, 0, 360);
    shaft.peak = std::fabs(lowest.value) > std::fabs(highest.value) ? AngleExtreme{-lowest.value, lowest.x}
                                                                    : AngleExtreme{highest.value, highest.x};
    // The turn's integrals, and the energy's at every angle of the grid.
    double integral = 0, squares = 0;
    for (size_t i = 0; i + 1 < grid.size(); i++) {
        integral += gaussIntegral(torque, grid[i], grid[i + 1]);
        squares += gaussIntegral([&torque](double theta) { return std::pow(torque(theta), 2); }, grid[i], grid[i + 1]);
    }
    const double turn = 2 * PI;
    shaft.meanNm = integral / turn;
    shaft.rmsNm = std::sqrt(squares / turn);
    const double mean = shaft.meanNm;
    const RealFunction excess = [&torque, mean](double theta) { return torque(theta) - mean; };
    std::vector<double> energy = {0};
    for (size_t i = 0; i + 1 < grid.size(); i++)
        energy.push_back(energy.back() + gaussIntegral(excess, grid[i], grid[i + 1]));
    // The energy between the grid's angles: from the last angle at or before theta.
    const RealFunction energyAt = [&](double theta) {
        const size_t i = static_cast<size_t>(std::upper_bound(grid.begin(), grid.end(), theta) - grid.begin()) - 1;
        return theta == grid[i] ? energy[i] : energy[i] + gaussIntegral(excess, grid[i], theta);
    };
    const double most = largestOver(energyAt, grid, 0, 360).value;
    const double least = -largestOver([&energyAt](double theta) { return -energyAt(theta); }, grid, 0, 360).value;
    shaft.energyFluctuationJ = most - least;
    if (speedFluctuation) {
        const double omega = angularSpeed(*machine.cams.front().design().running);
        shaft.flywheelInertia = shaft.energyFluctuationJ / (*speedFluctuation * omega * omega);
    }
    return shaft;
}

} // namespace camdesign
