#pragma once
// Correlated colour temperature and Duv of a CIE 1960 point, and the point of a given CCT and Duv.
// Duv is measured in CIE 1960 u, v and is positive above the Planckian locus.

namespace Brisol {

// With `robertson`, Robertson's isotemperature lines for the observer in force; otherwise the search
// along the Planckian locus, which succeeds only for 499 K < CCT < 200010 K and sets CCT and Duv to 0
// when it fails.
bool CalcColorTemperature(double u, double v, double& duv, double& cct, bool robertson);

// The CIE 1960 point at CCT `temperature` and distance `duv` from the locus, along the locus normal.
// With `cie1976` the normal's length weighs du by 2.25. False with (0, 0) for a temperature that is
// not a positive finite number; false with the outputs unchanged when the locus has no tangent there.
bool CctDuvToUv(double& u, double& v, double temperature, double duv, bool oldC2, bool cie1976);

}  // namespace Brisol
