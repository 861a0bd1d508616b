/*
 * Tests the colour matching tables held in the shared ObserverTables, which the SpectralTest
 * fixture supplies. It covers the spectrum locus of the 2- and 10-degree observers, switching
 * between them, copying the locus into maps indexed by wavelength, and integrating spectra to XYZ.
 * IlluminantSpectrum turns one column of an illuminant CSV into a one-row spectrum to use as
 * input. The tables are shared, and the first test ends with observer 2 loaded again, which the
 * locus values checked in later tests depend on.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <fstream>
#include <string>
#include <vector>

#include "core/ColorMatchingFunctions.h"
#include "core/PlanckianLocus.h"
#include "core/ProcessSharedValues.h"
#include "core/ObserverTables.h"
#include "ObserverFixture.h"

namespace Brisol {
namespace {

// Column `column` of the 5 nm illuminant table (380 to 780 nm) as a one-row spectrum.
S2d_fmap IlluminantSpectrum(int column)
{
    // Each row is read by parsing `column` + 1 comma-separated numbers and keeping the last one;
    // for column 5 it parses fields 0 to 5 and keeps field 5. Rows are taken in file order as the
    // wavelengths 380, 385 and so on.
    std::ifstream file(VELKORA_TEST_DATA_DIR "/cie_illuminants_5nm.csv");
    std::string line;
    std::getline(file, line);  // header
    std::vector<double> values;
    while (std::getline(file, line)) {
        const char* p = line.data();
        const char* end = p + line.size();
        double value = 0.0;
        for (int c = 0; c <= column; ++c) {
            p = std::from_chars(p, end, value).ptr;
            if (p < end && *p == ',') {
                ++p;
            }
        }
        values.push_back(value);
    }
    // One row with one cell per file row; the axis maps index i to 380 + 5i nm, so 81 rows reach
    // 780 nm.
    S2d_fmap spectrum(static_cast<int>(values.size()));
    spectrum.columnAxis.start = 380.0;
    spectrum.columnAxis.step = 5.0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        spectrum.Cell(0, static_cast<int>(i)) = values[i];
    }
    return spectrum;
}

// The column holding D65, as the chromaticity check against (0.31272, 0.32903) confirms.
constexpr int kD65Column = 5;

using ColorMatchingFunctions = SpectralTest;

TEST_F(ColorMatchingFunctions, SpectrumLocusOfEachObserver)
{
    const ObserverTables& tables = Spectral();
    ASSERT_TRUE(tables.tablesReady);
    // The fixture starts on the 2-degree observer with a 340-point locus.
    EXPECT_EQ(StandardObserver(), 2);
    EXPECT_EQ(tables.locusCount, 340);
    EXPECT_NEAR(tables.locusX[0], 0.17556, 5e-6);
    EXPECT_NEAR(tables.locusY[0], 0.00529, 5e-6);
    // The last locus point is stored exactly, while the point before it is computed and only
    // close.
    EXPECT_DOUBLE_EQ(tables.locusX[339], 0.7347);
    EXPECT_DOUBLE_EQ(tables.locusY[339], 0.2653);
    EXPECT_NEAR(tables.locusX[338], 0.73469, 5e-5);  // 698 nm, computed

    // Clearing the flag first shows that switching to 10 degrees really replaces the tables.
    ColorMatchingTablesReplaced.Set(false);
    LoadColorMatchingFunctions(true, 10);
    EXPECT_EQ(StandardObserver(), 10);
    EXPECT_TRUE(ColorMatchingTablesReplaced.Get());
    EXPECT_DOUBLE_EQ(tables.locusX[339], 0.72036);
    EXPECT_DOUBLE_EQ(tables.locusY[339], 0.27964);
    // The 10-degree flag needs observer 10 as well; anything else selects the 2-degree data.
    LoadColorMatchingFunctions(true, 2);
    EXPECT_EQ(StandardObserver(), 2);
    LoadColorMatchingFunctions(false, 10);
    EXPECT_EQ(StandardObserver(), 2);
    EXPECT_NEAR(tables.locusX[0], 0.17556, 5e-6);
    // Asking again for the observer in force replaces nothing.
    ColorMatchingTablesReplaced.Set(false);
    // One sample of the Planckian u table is saved, so the test can show that reloading the
    // observer already in force leaves the derived tables untouched.
    const double planckU = tables.planckU.Samples()[4000];
    LoadColorMatchingFunctions(false, 2);
    EXPECT_FALSE(ColorMatchingTablesReplaced.Get());
    EXPECT_EQ(tables.planckU.Samples()[4000], planckU);
}

TEST_F(ColorMatchingFunctions, CopiesTheLocusOnTheWavelengthAxis)
{
    // x starts as a 7×3 map and y starts empty. The copy resizes both to one row of 340 on a 1 nm
    // axis from 360 nm, so index 339 is 699 nm.
    S2d_fmap x(7, 3);
    S2d_fmap y;
    CopySpectrumLocusXy(x, y);
    ASSERT_EQ(x.Rows(), 1);
    ASSERT_EQ(x.Columns(), 340);
    ASSERT_EQ(y.Columns(), 340);
    EXPECT_EQ(x.columnAxis.start, 360.0);
    EXPECT_EQ(y.columnAxis.step, 1.0);
    EXPECT_EQ(x.Cell(0, 339), 0.7347);
    EXPECT_EQ(y.Cell(0, 0), Spectral().locusY[0]);
}

TEST_F(ColorMatchingFunctions, IntegratesSpectraOnTheirGridOrResampled)
{
    const S2d_fmap d65 = IlluminantSpectrum(kD65Column);
    ASSERT_EQ(d65.Columns(), 81);
    double X = 1.0;
    double Y = 1.0;
    double Z = 1.0;
    // With true, the spectrum must already be on the functions' own 1 nm grid from 360 nm. D65 in
    // 5 nm steps is not, so all three sums are overwritten with 0.
    IntegrateSpectrumXyz(d65, X, Y, Z, true);
    EXPECT_EQ(X, 0.0);
    EXPECT_EQ(Y, 0.0);
    EXPECT_EQ(Z, 0.0);

    ColorTriple xyz;
    // CalcSpectrumXyz agrees bit for bit with the resampling path, the false argument.
    EXPECT_TRUE(CalcSpectrumXyz(d65, xyz));
    IntegrateSpectrumXyz(d65, X, Y, Z, false);
    EXPECT_EQ(xyz.first, X);
    EXPECT_EQ(xyz.second, Y);
    EXPECT_EQ(xyz.third, Z);
    double x = 0.0;
    double y = 0.0;
    TristimulusChromaticity(X, Y, Z, x, y);
    EXPECT_NEAR(x, 0.31272, 2e-4);
    EXPECT_NEAR(y, 0.32903, 2e-4);

    // The equal-energy spectrum on the functions' own grid sums directly.
    S2d_fmap flat(471);
    // 471 samples from 360 nm reach 830 nm. Only the start is set, and the step stays at the map's
    // default.
    flat.columnAxis.start = 360.0;
    for (int i = 0; i < 471; ++i) {
        flat.Cell(0, i) = 1.0;
    }
    IntegrateSpectrumXyz(flat, X, Y, Z, true);
    TristimulusChromaticity(X, Y, Z, x, y);
    EXPECT_NEAR(x, 1.0 / 3.0, 1e-4);
    EXPECT_NEAR(y, 1.0 / 3.0, 1e-4);
    EXPECT_NEAR(Y, 106.857, 0.01);  // the sum of ȳ at 1 nm
}

TEST_F(ColorMatchingFunctions, EmptySpectraIntegrateToZero)
{
    double X = 1.0;
    double Y = 1.0;
    double Z = 1.0;
    // The outputs start at 1, so the zero sums show that an empty map writes zeros rather than
    // leaving the outputs as they were.
    IntegrateSpectrumXyz(S2d_fmap(), X, Y, Z, false);
    EXPECT_EQ(X + Y + Z, 0.0);
    S2d_fmap single(1);  // one sample cannot be interpolated
    single.Cell(0, 0) = 5.0;
    single.columnAxis.start = 500.0;
    IntegrateSpectrumXyz(single, X, Y, Z, false);
    EXPECT_EQ(X + Y + Z, 0.0);
}

}  // namespace
}  // namespace Brisol
