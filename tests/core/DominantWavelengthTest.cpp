/*
 * Checks the conversion between a chromaticity point and a dominant wavelength with purity, in
 * both directions, using the spectral locus tables from the observer fixture.
 * DominantWavelengthToXy and XyToDominantWavelength are run against each other with the same white
 * point. Negative wavelengths stand for the complementary wavelength of magentas, whose line from
 * the white meets the purple line instead of the locus. Purity is a percentage: 100 on the locus
 * or the purple line, 0 at the white itself. Every refused input must also zero both outputs.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/DominantWavelength.h"
#include "core/ObserverTables.h"
#include "ObserverFixture.h"

namespace Brisol {
namespace {

// White point used by most cases; some cases pass (0, 0) as the white instead, and both directions
// must agree for either.
constexpr double kD65x = 0.3127;
constexpr double kD65y = 0.3290;

using DominantWavelength = SpectralTest;

TEST_F(DominantWavelength, LocusPointsAreFullyPure)
{
    const ObserverTables& tables = Spectral();
    double wavelength = 0.0;
    double purity = 0.0;
    // Locus index 140 is the 500 nm sample, so its own point must come back as 500 nm at full
    // purity.
    ASSERT_TRUE(XyToDominantWavelength(wavelength, purity, tables.locusX[140], tables.locusY[140], kD65x, kD65y));
    EXPECT_NEAR(wavelength, 500.0, 1e-9);
    EXPECT_NEAR(purity, 100.0, 1e-9);
}

TEST_F(DominantWavelength, RoundTripsThroughBothDirections)
{
    struct Case {
        double wavelength;
        double purity;
        double whiteX;
        double whiteY;
    };
    // Each case goes to xy and back again; the 0 % purity case lands on the white itself and is
    // checked separately inside the loop.
    const Case cases[] = {
        {450.0, 80.0, kD65x, kD65y}, {550.25, 40.0, kD65x, kD65y}, {610.0, 5.0, 0.0, 0.0},
        {-500.0, 50.0, kD65x, kD65y}, {-530.5, 90.0, 0.0, 0.0},   {580.0, 0.0, kD65x, kD65y},
    };
    for (const Case& c : cases) {
        double x = 0.0;
        double y = 0.0;
        ASSERT_TRUE(DominantWavelengthToXy(x, y, c.wavelength, c.purity, c.whiteX, c.whiteY)) << c.wavelength;
        double wavelength = 0.0;
        double purity = 0.0;
        if (c.purity == 0.0) {
            // The white itself: no line, no wavelength.
            EXPECT_FALSE(XyToDominantWavelength(wavelength, purity, x, y, c.whiteX, c.whiteY));
            continue;
        }
        ASSERT_TRUE(XyToDominantWavelength(wavelength, purity, x, y, c.whiteX, c.whiteY)) << c.wavelength;
        // A fractional wavelength such as 550.25 must also survive the round trip to within 1e-4.
        EXPECT_NEAR(wavelength, c.wavelength, 1e-4);
        EXPECT_NEAR(purity, c.purity, 1e-4);
    }
}

TEST_F(DominantWavelength, MagentasGetTheirComplementaryWavelength)
{
    double wavelength = 0.0;
    double purity = 0.0;
    ASSERT_TRUE(XyToDominantWavelength(wavelength, purity, 0.35, 0.2, 0.0, 0.0));
    EXPECT_LT(wavelength, -490.0);
    EXPECT_GT(wavelength, -570.0);
    EXPECT_GT(purity, 0.0);
    EXPECT_LT(purity, 100.0);

    // Halfway between the white and the purple line, on the side away from 500 nm.
    const ObserverTables& tables = Spectral();
    double x = 0.0;
    double y = 0.0;
    ASSERT_TRUE(DominantWavelengthToXy(x, y, -500.0, 50.0, kD65x, kD65y));
    // The 500 nm locus point is narrowed to single precision, as in LongEndOfTheLocus, before its
    // offset from the white is taken.
    const double toLocusX = static_cast<float>(tables.locusX[140]) - kD65x;
    const double toLocusY = static_cast<float>(tables.locusY[140]) - kD65y;
    // A negative dot product of the offset to the point and the offset to the 500 nm locus point
    // puts the point on the far side of the white.
    EXPECT_LT((x - kD65x) * toLocusX + (y - kD65y) * toLocusY, 0.0);
    // The point reflected through the white by the same distance lies on the purple line.
    const double px = 2.0 * x - kD65x;
    const double py = 2.0 * y - kD65y;
    const double ax = tables.locusX[0];
    const double ay = tables.locusY[0];
    const double bx = tables.locusX[339];
    const double by = tables.locusY[339];
    // The 2D cross product of (b - a) and (p - a) is zero only when p lies on the line through
    // locus indices 0 and 339, the two ends of the table.
    EXPECT_NEAR((bx - ax) * (py - ay) - (by - ay) * (px - ax), 0.0, 1e-12);
}

TEST_F(DominantWavelength, LongEndOfTheLocus)
{
    const ObserverTables& tables = Spectral();
    double x = 0.0;
    double y = 0.0;
    // 698.5 nm lies halfway between index 338 (698 nm) and the last index 339, so at full purity
    // the result is the midpoint of those two locus points.
    ASSERT_TRUE(DominantWavelengthToXy(x, y, 698.5, 100.0, kD65x, kD65y));
    // Halfway between 698 nm and the end point, both taken in single precision.
    const auto single = [](double value) { return static_cast<double>(static_cast<float>(value)); };
    // The 1e-15 tolerance holds only if each locus value is narrowed to float before averaging,
    // which the single lambda does.
    EXPECT_NEAR(x, (single(tables.locusX[338]) + single(tables.locusX[339])) / 2.0, 1e-15);
    EXPECT_NEAR(y, (single(tables.locusY[338]) + single(tables.locusY[339])) / 2.0, 1e-15);
}

TEST_F(DominantWavelength, RefusedInputs)
{
    struct ToXy {
        double wavelength;
        double purity;
    };
    // Refused: wavelengths past the last sample or below 360 nm, a complementary -699, purity
    // outside 0 to 100, and NaN.
    for (const ToXy c : {ToXy{699.5, 50.0}, ToXy{-699.0, 50.0}, ToXy{700.0, 50.0}, ToXy{359.9, 50.0},
                         ToXy{500.0, 100.5}, ToXy{500.0, -1.0}, ToXy{std::nan(""), 50.0}}) {
        // Outputs start at 1.0, so the checks below prove that a refused call writes zero rather
        // than leaving them untouched.
        double x = 1.0;
        double y = 1.0;
        EXPECT_FALSE(DominantWavelengthToXy(x, y, c.wavelength, c.purity, kD65x, kD65y)) << c.wavelength;
        EXPECT_EQ(x, 0.0);
        EXPECT_EQ(y, 0.0);
    }
    struct FromXy {
        double x, y, whiteX, whiteY;
    };
    // Refused: points or whites with x + y above 1, a negative x, and a point equal to its white,
    // from which no line can be drawn.
    for (const FromXy c : {FromXy{0.8, 0.3, kD65x, kD65y}, FromXy{0.3, 0.3, 0.8, 0.3}, FromXy{0.3, 0.9, kD65x, kD65y},
                           FromXy{-0.1, 0.3, kD65x, kD65y}, FromXy{kD65x, kD65y, kD65x, kD65y}}) {
        double wavelength = 1.0;
        double purity = 1.0;
        EXPECT_FALSE(XyToDominantWavelength(wavelength, purity, c.x, c.y, c.whiteX, c.whiteY)) << c.x << " " << c.y;
        EXPECT_EQ(wavelength, 0.0);
        EXPECT_EQ(purity, 0.0);
    }
}

}  // namespace
}  // namespace Brisol
