// A square linear system whose rows each hold a few neighbouring columns, factored by LU with partial pivoting in
// band storage: the work and the memory grow with the rows times the band's width squared, never with rows squared.
#pragma once

#include <vector>

namespace camdesign {

// One row: its nonzero entries, the first at column `first`, and its right-hand side.
struct BandRow {
    int first;
    std::vector<double> values;
    double rhs;
};

class BandedSystem {
public:
    // The system of these rows, one per unknown; every row's entries lie within the columns 0 .. rows.size() - 1.
    explicit BandedSystem(const std::vector<BandRow>& rows);
    // Gaussian elimination with row exchanges within the band; returns the first column whose largest candidate
    // pivot is at most `smallest` in magnitude (the rows' scale is the caller's), or -1 when every pivot is larger.
    int factor(double smallest);
    // The solution of the factored system for the rows' right-hand sides.
    std::vector<double> solve() const;

private:
    // Entry (i, j) for j in i - below .. i + above + below: stored at band[i][j - i + below].
    double& at(int i, int j) { return band[i][j - i + below]; }
    double at(int i, int j) const { return band[i][j - i + below]; }

    int n = 0, below = 0, above = 0;
    std::vector<std::vector<double>> band;
    std::vector<double> rhs;
    std::vector<int> pivots;
};

} // namespace camdesign
