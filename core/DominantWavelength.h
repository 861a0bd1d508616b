#pragma once
// Dominant wavelength and excitation purity in CIE x, y on the spectrum locus of the observer in
// force. A colour whose line from the white meets the purple line gets its complementary wavelength,
// as a negative number. A white of (0, 0) stands for the equal-energy white (1/3, 1/3).

namespace Brisol {

// Wavelength (nm) and purity (percent) of (x, y) against the white. False, with both 0, for x or the
// white x outside 0 to 0.75, y or the white y outside 0 to 0.85, or a line from the white that meets
// neither the locus nor the purple line ahead (the white itself among them).
bool XyToDominantWavelength(double& wavelength, double& purity, double x, double y, double whiteX, double whiteY);

// The colour of a dominant (or, negative, complementary) wavelength and purity against the white.
// False, with (0, 0), for |wavelength| outside 360 to 699 nm, purity outside 0 to 100, or a
// complementary wavelength whose line from the white does not meet the purple line behind it.
bool DominantWavelengthToXy(double& x, double& y, double wavelength, double purity, double whiteX, double whiteY);

}  // namespace Brisol
