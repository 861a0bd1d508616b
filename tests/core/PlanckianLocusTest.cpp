#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/ColorMatchingFunctions.h"
#include "core/PlanckianLocus.h"
#include "core/ObserverTables.h"
#include "ObserverFixture.h"

namespace Brisol {
namespace {

using PlanckianLocus = SpectralTest;

TEST_F(PlanckianLocus, TableCoversTwoHundredKelvinToTenMillion)
{
    const ObserverTables& tables = Spectral();
    ASSERT_EQ(tables.planckU.Columns(), 5001);
    ASSERT_EQ(tables.planckV.Columns(), 5001);
    const S2dAxis& axis = tables.planckU.columnAxis;
    EXPECT_NEAR(1.0 / axis.start, 199.996, 5e-4);
    EXPECT_NEAR(1.0 / (axis.start + 5000 * axis.step), 1e7, 1e-2);
    EXPECT_EQ(tables.planckV.columnAxis.step, -1e-6);

    // Each sample is the blackbody at its temperature.
    for (const int i : {0, 1234, 4850, 5000}) {
        double u = 0.0;
        double v = 0.0;
        BlackbodyUv(u, v, 1.0 / (axis.start + i * axis.step), false);
        EXPECT_NEAR(tables.planckU.Cell(0, i), u, 1e-12) << i;
        EXPECT_NEAR(tables.planckV.Cell(0, i), v, 1e-12) << i;
    }
}

// The table is built incrementally along its samples; every sample, for either observer, must stay the
// blackbody computed directly at its temperature, from the coolest radiator to the hottest.
TEST_F(PlanckianLocus, EverySampleMatchesTheDirectFormulaForBothObservers)
{
    for (const int observer : {10, 2}) {
        LoadObserver(observer);
        const ObserverTables& tables = Spectral();
        double worst = 0.0;
        for (int i = 0; i < kPlanckianSampleCount; ++i) {
            double u = 0.0;
            double v = 0.0;
            BlackbodyUv(u, v, 1.0 / (kPlanckianStart + i * kPlanckianStep), false);
            worst = std::max({worst, std::abs(tables.planckU.Cell(0, i) - u), std::abs(tables.planckV.Cell(0, i) - v)});
        }
        EXPECT_LT(worst, 1e-14) << "observer " << observer;
    }
}

TEST_F(PlanckianLocus, BlackbodyChromaticities)
{
    // Illuminant A: 2848 K with c2 = 0.01435, the same radiator as 2856 K with c2 = 0.014388.
    double x = 0.0;
    double y = 0.0;
    BlackbodyXy(x, y, 2856.0, false);
    EXPECT_NEAR(x, 0.44757, 1e-4);
    EXPECT_NEAR(y, 0.40745, 1e-4);
    // The older constant moves the same temperature a little.
    double xOld = 0.0;
    double yOld = 0.0;
    BlackbodyXy(xOld, yOld, 2856.0 * 0.01438 / 0.014388, true);
    EXPECT_NEAR(xOld, x, 1e-9);
    EXPECT_NEAR(yOld, y, 1e-9);
    // Very hot radiators stay precise: 1e9 K lies at the limit of the locus.
    BlackbodyXy(x, y, 1e9, false);
    EXPECT_NEAR(x, 0.2399, 1e-3);
    EXPECT_TRUE(std::isfinite(y));
    // The chromaticity is that of the filled spectrum integrated on the functions' grid.
    S2d_fmap spectrum(471);
    spectrum.columnAxis.start = 360.0;
    ASSERT_TRUE(FillPlanckSpectrum(spectrum, 4321.0, false));
    double X = 0.0;
    double Y = 0.0;
    double Z = 0.0;
    IntegrateSpectrumXyz(spectrum, X, Y, Z, true);
    BlackbodyXy(x, y, 4321.0, false);
    EXPECT_EQ(x, X / (X + Y + Z));
    EXPECT_EQ(y, Y / (X + Y + Z));
    BlackbodyXy(x, y, 0.0, false);
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(y, 0.0);
}

TEST_F(PlanckianLocus, FillRefusesBadTemperaturesAndTables)
{
    S2d_fmap spectrum(3);
    spectrum.columnAxis.start = 500.0;
    spectrum.Cell(0, 1) = 7.0;
    for (const double t : {0.0, -5.0, std::nan(""), static_cast<double>(INFINITY)}) {
        EXPECT_FALSE(FillPlanckSpectrum(spectrum, t, false)) << t;
        EXPECT_EQ(spectrum.Cell(0, 0), 0.0);
        EXPECT_EQ(spectrum.Cell(0, 1), 7.0);
    }
    S2d_fmap twoRows(3, 2);
    EXPECT_FALSE(FillPlanckSpectrum(twoRows, 5000.0, false));
    S2d_fmap empty;
    EXPECT_FALSE(FillPlanckSpectrum(empty, 5000.0, false));

    ASSERT_TRUE(FillPlanckSpectrum(spectrum, 5000.0, false));
    // Planck's law at 500 nm, 5000 K, in the table's units (wavelength in units of 10 micrometres).
    const double l = 500e-9 * 1e5;
    EXPECT_NEAR(spectrum.Cell(0, 0), 1.0 / (std::pow(l, 5) * (std::exp(0.014388 / (500e-9 * 5000.0)) - 1.0)),
                1e-9 * spectrum.Cell(0, 0));
    EXPECT_GT(spectrum.Cell(0, 1), spectrum.Cell(0, 0));  // rising towards the peak near 580 nm
}

}  // namespace
}  // namespace Brisol
