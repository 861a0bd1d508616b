#pragma once
// Colour differences between two CIE 1976 L*a*b* colours: CIEDE2000 and CMC (l:c).

namespace Brisol {

// CIEDE2000 (CIE 142-2001) with the parametric factors kL, kC, kH, which divide S_L, S_C, S_H.
// Symmetric in the two colours.
double CalcCIEDE2000(double l1, double a1, double b1, double l2, double a2, double b2, double kL, double kC,
                     double kH);

// CMC (l:c). Every weighting function is taken from the first colour, the reference, so exchanging
// reference and sample changes the result in general.
double CalcCMC(double l1, double a1, double b1, double l2, double a2, double b2, double l, double c);

}  // namespace Brisol
