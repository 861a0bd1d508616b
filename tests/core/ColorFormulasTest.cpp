/*
 * Checks the scalar colour helpers. CubeRoot is compared with std::cbrt over magnitudes spread
 * across nearly the whole double range and on special values. The L*a*b* companding, the XYZ-ratio
 * conversions and the polar form are checked for continuity, round trips and fixed points.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "core/ColorFormulas.h"

namespace Brisol {
namespace {

TEST(ColorFormulas, CubeRootIsWithinThreeUlpEverywhere)
{
    // Seed 7 makes the 200000 samples the same on every run. Exponents from −300 to 300 cover
    // almost every positive double magnitude.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> decade(-300.0, 300.0);
    for (int i = 0; i < 200000; ++i) {
        const double t = std::pow(10.0, decade(random));
        const double exact = std::cbrt(t);
        // The gap to the next double above the exact root; the check allows three of these.
        const double ulp = std::nextafter(exact, HUGE_VAL) - exact;
        ASSERT_LE(std::fabs(CubeRoot(t) - exact), 3.0 * ulp) << t;
    }
    EXPECT_EQ(CubeRoot(8.0), 2.0);
    EXPECT_EQ(CubeRoot(1.0), 1.0);
    EXPECT_EQ(CubeRoot(HUGE_VAL), HUGE_VAL);
    EXPECT_EQ(CubeRoot(0.0), 0.0);
    EXPECT_EQ(CubeRoot(-8.0), -2.0);
    EXPECT_TRUE(std::isnan(CubeRoot(std::nan(""))));
}

TEST(ColorFormulas, LabRoundTripsAndBranches)
{
    // Both branches of the lightness function meet at t = (6/29)^3.
    const double knee = 0.008856451679035631;
    // The point just above the knee must give nearly the same value, so the two branches meet
    // without a jump.
    EXPECT_NEAR(LabCompand(knee), LabCompand(std::nextafter(knee, 1.0)), 1e-12);
    EXPECT_NEAR(LabExpand(LabCompand(0.5)), 0.5, 1e-15);
    EXPECT_NEAR(LabExpand(LabCompand(0.001)), 0.001, 1e-15);
    const ColorTriple lab = XyzRatioToLab(0.7, 0.5, 0.2);
    const ColorTriple back = LabToXyzRatio(lab.first, lab.second, lab.third);
    EXPECT_NEAR(back.first, 0.7, 1e-15);
    EXPECT_NEAR(back.second, 0.5, 1e-15);
    EXPECT_NEAR(back.third, 0.2, 1e-15);
    const ColorTriple white = XyzRatioToLab(1, 1, 1);
    // Ratios of 1 map exactly to L* = 100 with zero a* and b*.
    EXPECT_EQ(white.first, 100.0);
    EXPECT_EQ(white.second, 0.0);
    EXPECT_EQ(white.third, 0.0);
    ColorTriple polar = {50, 0, -10};
    LabToLchInPlace(polar);
    // a* = 0, b* = −10 points at −90 degrees, which is reported as 270: chroma 10, with the hue
    // kept non-negative.
    EXPECT_NEAR(polar.second, 10, 1e-12);
    EXPECT_NEAR(polar.third, 270, 1e-12);
}

}  // namespace
}  // namespace Brisol
