#pragma once
// The dense, smooth spectrum locus that the renderer draws and fills: three points per locus
// segment, interpolated along the smooth curves of the locus x and y against wavelength.

namespace Brisol {

// Rebuilds the smooth locus tables of the program's spectral data (SmoothSpectrumLocus) from the
// spectrum locus in force, under the colour-table lock.
void BuildSmoothSpectrumLocus();

}  // namespace Brisol
