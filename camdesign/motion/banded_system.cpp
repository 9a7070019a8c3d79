// Banded LU with partial pivoting: a row exchange within the lower band widens the upper band by the lower's width
// (the fill-in the storage leaves room for), and the multipliers stay where they were made, so the forward pass
// replays each exchange before its elimination step.
#include "camdesign/motion/banded_system.h"

#include <algorithm>
#include <cmath>

namespace camdesign {

BandedSystem::BandedSystem(const std::vector<BandRow>& rows) : n(static_cast<int>(rows.size()))
{
    for (int i = 0; i < n; i++) {
        below = std::max(below, i - rows[i].first);
        above = std::max(above, rows[i].first + static_cast<int>(rows[i].values.size()) - 1 - i);
    }
    const int width = 2 * below + above + 1;
    band.assign(n, std::vector<double>(width, 0.0));
    for (int i = 0; i < n; i++) {
        for (size_t k = 0; k < rows[i].values.size(); k++)
            at(i, rows[i].first + static_cast<int>(k)) = rows[i].values[k];
        rhs.push_back(rows[i].rhs);
    }
}

int BandedSystem::factor(double smallest)
{
    pivots.assign(n, 0);
    for (int k = 0; k < n; k++) {
        const int last = std::min(n - 1, k + below), right = std::min(n - 1, k + below + above);
        int pivot = k;
        for (int i = k + 1; i <= last; i++)
            if (std::fabs(at(i, k)) > std::fabs(at(pivot, k)))
                pivot = i;
        pivots[k] = pivot;
        if (!(std::fabs(at(pivot, k)) > smallest))
            return k;
        if (pivot != k)
            for (int j = k; j <= right; j++)
                std::swap(at(k, j), at(pivot, j));
        for (int i = k + 1; i <= last; i++) {
            const double m = at(i, k) / at(k, k);
            at(i, k) = m;
            if (m != 0)
                for (int j = k + 1; j <= right; j++)
                    at(i, j) -= m * at(k, j);
        }
    }
    return -1;
}

std::vector<double> BandedSystem::solve() const
{
    std::vector<double> x = rhs;
    for (int k = 0; k < n; k++) {
        std::swap(x[k], x[pivots[k]]);
        for (int i = k + 1; i <= std::min(n - 1, k + below); i++)
            x[i] -= at(i, k) * x[k];
    }
    for (int i = n - 1; i >= 0; i--) {
        for (int j = i + 1; j <= std::min(n - 1, i + below + above); j++)
            x[i] -= at(i, j) * x[j];
        x[i] /= at(i, i);
    }
    return x;
}

} // namespace camdesign
