/*
 * Solves 3 x 3 linear systems by LU decomposition. SolveLinear3x3 transposes the column-ordered
 * input into rows, DecomposeLU3x3 factors those rows in place and records the pivot order in a
 * permutation, and SubstituteLU3x3 runs forward and back substitution through that permutation.
 * Rows never move; every row access goes through the permutation, so the decomposition and the
 * substitution must share the same one.
 */
#include "core/LinearSolve3x3.h"

#include <cfloat>
#include <cmath>
#include <utility>

namespace Brisol {
namespace {

// A scaled pivot at or below this is rounding noise of a singular matrix.
constexpr double kNegligibleScaledPivot = 3.0 * DBL_EPSILON;

// Converts a loop index to a std::array subscript; every index used here is 0 to 2.
std::size_t At(int index)
{
    return static_cast<std::size_t>(index);
}

}  // namespace

bool DecomposeLU3x3(Rows3x3& a, Permutation3& permutation)
{
    std::array<double, 3> scale{};
    for (int i = 0; i < 3; ++i) {
        permutation[At(i)] = i;
        double big = 0.0;
        for (const double element : a[At(i)]) {
            big = std::fmax(big, std::fabs(element));
        }
        // A row whose largest magnitude is zero or infinite answers false before any elimination
        // starts.
        if (!(big > 0.0) || !std::isfinite(big)) {
            return false;
        }
        scale[At(i)] = 1.0 / big;
    }
    for (int j = 0; j < 2; ++j) {
        int best = j;
        double bestValue = 0.0;
        for (int l = j; l < 3; ++l) {
            const int row = permutation[At(l)];
            // Implicit scaling measures each candidate against its own row's largest element: row
            // (0.001, 0, 0) scores 1 and beats row (0.5, 10, 0), which scores 0.05.
            const double value = std::fabs(a[At(row)][At(j)]) * scale[At(row)];
            if (value > bestValue) {
                best = l;
                bestValue = value;
            }
        }
        if (!(bestValue > kNegligibleScaledPivot)) {
            return false;
        }
        std::swap(permutation[At(j)], permutation[At(best)]);

        const auto& pivotRow = a[At(permutation[At(j)])];
        const double pivot = pivotRow[At(j)];
        for (int m = j + 1; m < 3; ++m) {
            auto& row = a[At(permutation[At(m)])];
            const double factor = row[At(j)] / pivot;
            // The multiplier takes the eliminated element's place, so L sits below the diagonal
            // with an implied unit diagonal.
            row[At(j)] = factor;
            if (factor != 0.0) {
                for (int d = j + 1; d < 3; ++d) {
                    row[At(d)] -= factor * pivotRow[At(d)];
                }
            }
        }
    }
    // The third pivot has no candidates to search, so it is tested here against the same scaled
    // bound.
    const int last = permutation[2];
    return std::fabs(a[At(last)][2]) * scale[At(last)] > kNegligibleScaledPivot;
}

void SubstituteLU3x3(const Rows3x3& a, std::array<double, 3>& x, const std::array<double, 3>& b,
                     const Permutation3& permutation)
{
    for (int i = 0; i < 3; ++i) {
        const auto& row = a[At(permutation[At(i)])];
        // b is read in pivot order, and x holds the forward result until back substitution
        // overwrites it.
        double y = b[At(permutation[At(i)])];
        for (int n = 0; n < i; ++n) {
            y -= row[At(n)] * x[At(n)];
        }
        x[At(i)] = y;
    }
    for (int i = 2; i >= 0; --i) {
        const auto& row = a[At(permutation[At(i)])];
        double y = x[At(i)];
        for (int n = i + 1; n < 3; ++n) {
            y -= row[At(n)] * x[At(n)];
        }
        // The diagonal is nonzero whenever DecomposeLU3x3 answered true.
        x[At(i)] = y / row[At(i)];
    }
}

bool SolveLinear3x3(const std::array<double, 3>& b, const std::array<double, 9>& columns,
                    std::array<double, 3>& x)
{
    Rows3x3 a{};
    for (std::size_t i = 0; i < 3; ++i) {
        for (std::size_t j = 0; j < 3; ++j) {
            a[i][j] = columns[3 * j + i];
        }
    }
    Permutation3 permutation{};
    if (!DecomposeLU3x3(a, permutation)) {
        x = {1.0, 1.0, 1.0};
        return false;
    }
    SubstituteLU3x3(a, x, b, permutation);
    return true;
}

}  // namespace Brisol
