#pragma once
// Loading of the standard observer's colour-matching functions, the spectrum locus derived from
// them, and the integration of a spectrum into XYZ.
#include "core/ColorMatchingTable.h"
#include "core/ColorTriple.h"
#include "core/S2d_fmap.h"

namespace Brisol {

// Selects the CIE 1964 10-degree functions when `useTenDegree` is set and `observer` is 10, the CIE
// 1931 2-degree ones otherwise, and rebuilds the spectrum locus and the Planckian tables for them.
// Sets the tables-ready flag and the tables-replaced flag. Nothing happens when those functions are
// already in force.
void LoadColorMatchingFunctions(bool useTenDegree, int observer);

// Makes both tables one row of the locus point count on the wavelength axis of the colour-matching
// tables and copies the spectrum locus x and y into them.
void CopySpectrumLocusXy(S2d_fmap& x, S2d_fmap& y);

// X, Y, Z of a spectrum (row 0 of `spectrum`, sample i at start + i * step nm) with the observer in
// force, or with the given functions. A spectrum on the grid of the functions is summed directly;
// any other grid gives zeros with `sameGridOnly`, and is otherwise sampled by linear interpolation
// at every wavelength of the functions that it covers.
void IntegrateSpectrumXyz(const S2d_fmap& spectrum, double& X, double& Y, double& Z, bool sameGridOnly);
void IntegrateSpectrumXyz(const ColorMatchingSet& cmf, const S2d_fmap& spectrum, double& X, double& Y, double& Z,
                          bool sameGridOnly);

// X, Y, Z of a spectrum given by an item, resampled when its grid differs; always true.
bool CalcSpectrumXyz(const S2d_fmap& spectrum, ColorTriple& xyz);

// x = X / (X + Y + Z), y = Y / (X + Y + Z); (0, 0) when the sum is 0.
void TristimulusChromaticity(double X, double Y, double Z, double& x, double& y);

}  // namespace Brisol
