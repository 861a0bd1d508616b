#pragma once
// CIE 1976 lightness of a relative luminance and back, as the RGBW item and its gamut painter
// compute them (the cube root in single precision).
#include <cmath>

namespace Brisol {

inline double LightnessOfRatio(double ratio)
{
    const double f = ratio > 0.008856451679035631
                         ? static_cast<double>(std::pow(static_cast<float>(ratio), 0.33333334F))
                         : 7.787037037037035 * ratio + 0.13793103448275862;
    return 116.0 * f - 16.0;
}

inline double RatioOfLightness(double lightness)
{
    const double fy = (lightness + 16.0) / 116.0;
    return fy > 0.20689655172413793 ? fy * fy * fy : (fy - 0.13793103448275862) * 0.12841854934601665;
}

}  // namespace Brisol
