#pragma once
// Roots of a real polynomial of degree three or less.
#include <array>

namespace Brisol {

// Solves c0 + c1 x + c2 x^2 + c3 x^3 = 0 and answers the number of roots found, whose real and
// imaginary parts go to the first entries of the two arrays; every entry is written, entries past
// the roots are 0. A cubic answers 3 (a zero c0 lists the quadratic's two roots, then the root 0),
// a quadratic 2 (c3 = 0), a linear equation 1 (c3 = c2 = 0), a constant 0.
int SolveCubic(double c0, double c1, double c2, double c3, std::array<double, 3>& realParts,
               std::array<double, 3>& imaginaryParts);

}  // namespace Brisol
