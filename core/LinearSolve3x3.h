#pragma once
// Solving 3 x 3 linear systems by LU decomposition with implicit row scaling and partial pivoting.
#include <array>

namespace Brisol {

using Rows3x3 = std::array<std::array<double, 3>, 3>;
using Permutation3 = std::array<int, 3>;

// Decomposes `a` in place (Crout style; rows are never moved, their order is `permutation`): each
// eliminated element is replaced by its multiplier. Answers false for a matrix that is singular to
// working precision (a zero row, a zero pivot column, a vanishing last pivot).
bool DecomposeLU3x3(Rows3x3& a, Permutation3& permutation);

// Solves with a decomposition of DecomposeLU3x3: x from b by forward and back substitution.
void SubstituteLU3x3(const Rows3x3& a, std::array<double, 3>& x, const std::array<double, 3>& b,
                     const Permutation3& permutation);

// Solves A x = b where `columns` holds the three columns of A one after the other (A row i,
// column j is columns[3 j + i]). A singular matrix gives x = (1, 1, 1) and false.
bool SolveLinear3x3(const std::array<double, 3>& b, const std::array<double, 9>& columns,
                    std::array<double, 3>& x);

}  // namespace Brisol
