/*
 * Converts between CIE x, y and dominant or complementary wavelength and purity by crossing the
 * line from the white through the colour with the segments of the spectrum locus from Spectral()
 * and with the purple line joining the locus's first and last points. Purity is the
 * white-to-colour distance as a percent of the distance SquaredDistance() reports for the
 * crossing.
 */
#include "core/DominantWavelength.h"

#include <cmath>

#include "core/LineCrossPoint_2D.h"
#include "core/ObserverTables.h"

namespace Brisol {
namespace {

constexpr double kCrossTolerance = 1e-5;

Point2D WhiteOrEqualEnergy(double whiteX, double whiteY)
{
    if (whiteX == 0.0 && whiteY == 0.0) {
        return {0.3333333333333333, 0.3333333333333333};
    }
    return {whiteX, whiteY};
}

Point2D LocusPoint(const ObserverTables& tables, int i)
{
    return {tables.locusX[i], tables.locusY[i]};
}

// The value as single precision holds it (24 significant bits, nearest even), for values in the
// normal range of single precision. Written without a float cast: GCC 12 at -O2 drops a pair of
// double-float-double round trips that it vectorises.
double RoundToSingle(double value)
{
    int exponent = 0;
    const double mantissa = std::frexp(value, &exponent);
    // frexp gives a mantissa in [0.5, 1); scaled by 2^24 and rounded to a whole number it keeps 24
    // significant bits, with nearbyint rounding in the current mode.
    return std::ldexp(std::nearbyint(std::ldexp(mantissa, 24)), exponent - 24);
}

bool InChromaticityRange(double x, double y)
{
    return x >= 0.0 && x <= 0.75 && y >= 0.0 && y <= 0.85;
}

}  // namespace

bool XyToDominantWavelength(double& wavelength, double& purity, double x, double y, double whiteX, double whiteY)
{
    wavelength = 0.0;
    purity = 0.0;
    if (!InChromaticityRange(x, y) || !InChromaticityRange(whiteX, whiteY)) {
        return false;
    }
    const ObserverTables& tables = Spectral();
    const int count = tables.locusCount;
    if (count < 2) {
        return false;
    }
    const Point2D white = WhiteOrEqualEnergy(whiteX, whiteY);
    // The white-to-colour distance, the numerator of the purity.
    const double h = std::hypot(x - white.x, y - white.y);
    LineCrossPoint_2D line(white, {x, y}, kCrossTolerance);
    const Point2D purpleStart = LocusPoint(tables, 0);
    const Point2D purpleEnd = LocusPoint(tables, count - 1);

    for (int i = 1; i < count; ++i) {
        if (!line.Cross(LocusPoint(tables, i - 1), LocusPoint(tables, i))) {
            continue;
        }
        // The code counts one nanometre per locus step from kSpectrumLocusFirstWavelength: with i
        // = 3 and S() = 0.25 the result is that wavelength plus 2.25.
        const double found = kSpectrumLocusFirstWavelength - 1 + i + line.S();
        // A crossing ahead of the white gives the dominant wavelength directly.
        if (line.Forward()) {
            const double d = std::sqrt(line.SquaredDistance());
            wavelength = found;
            purity = d == 0.0 ? 0.0 : 100.0 * h / d;
            return true;
        }
        // The locus lies behind the colour: its line leaves through the purple line.
        if (line.Cross(purpleStart, purpleEnd)) {
            // The purple crossing must lie ahead; otherwise the colour has no wavelength and the
            // search stops.
            if (!line.Forward()) {
                return false;
            }
            const double d = std::sqrt(line.SquaredDistance());
            wavelength = -found;
            purity = d == 0.0 ? 100.0 : 100.0 * h / d;
            return true;
        }
    }
    // Reached when the line crosses no segment, or crosses only behind and misses the purple line
    // each time.
    return false;
}

bool DominantWavelengthToXy(double& x, double& y, double wavelength, double purity, double whiteX, double whiteY)
{
    x = 0.0;
    y = 0.0;
    const double magnitude = std::fabs(wavelength);
    // The negated tests also reject NaN; 700 itself passes here but fails the count check below.
    if (!(magnitude >= 360.0 && magnitude <= 700.0) || !(purity >= 0.0 && purity <= 100.0)) {
        return false;
    }
    const ObserverTables& tables = Spectral();
    // Index of the locus point at the whole nanometre; 500.25 nm gives point 500 -
    // kSpectrumLocusFirstWavelength and g = 0.25.
    const int k = static_cast<int>(std::floor(magnitude)) - kSpectrumLocusFirstWavelength;
    if (k + 1 >= tables.locusCount) {
        return false;
    }
    const double g = magnitude - std::floor(magnitude);
    // Locus points are taken at single precision before the interpolation.
    const auto rounded = [&](int i) { return Point2D{RoundToSingle(tables.locusX[i]), RoundToSingle(tables.locusY[i])}; };
    const Point2D p0 = rounded(k);
    const Point2D p1 = rounded(k + 1);
    const Point2D onLocus{p0.x + g * (p1.x - p0.x), p0.y + g * (p1.y - p0.y)};
    const Point2D white = WhiteOrEqualEnergy(whiteX, whiteY);
    const double share = purity / 100.0;

    // A straight mix: purity 0 gives the white, 100 the locus point, 50 the midpoint.
    if (wavelength > 0.0) {
        x = (1.0 - share) * white.x + share * onLocus.x;
        y = (1.0 - share) * white.y + share * onLocus.y;
        return true;
    }
    // Complementary: the colour lies between the white and the purple line, opposite the locus.
    LineCrossPoint_2D line(white, onLocus, kCrossTolerance);
    // The purple crossing must lie behind the white, opposite the locus point.
    if (!line.Cross(LocusPoint(tables, 0), LocusPoint(tables, tables.locusCount - 1)) || line.Forward()) {
        return false;
    }
    const double b = std::hypot(onLocus.x - white.x, onLocus.y - white.y);
    const double d = std::sqrt(line.SquaredDistance());
    // The colour goes from the white away from the locus, `share` of the way to the purple
    // crossing; purity 50 puts it halfway.
    x = white.x - d * share / b * (onLocus.x - white.x);
    y = white.y - d * share / b * (onLocus.y - white.y);
    return true;
}

}  // namespace Brisol
