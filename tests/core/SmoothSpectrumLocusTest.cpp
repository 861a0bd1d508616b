#include <gtest/gtest.h>

#include <algorithm>

#include "core/SmoothSpectrumLocus.h"
#include "core/ObserverTables.h"
#include "ObserverFixture.h"

namespace Brisol {
namespace {

using SmoothSpectrumLocus = SpectralTest;

int Count(const S2d_fmap& table)
{
    return static_cast<int>(table.Samples().size());
}

void ExpectDenseBranchesFollowTheLocus()
{
    BuildSmoothSpectrumLocus();
    const ObserverTables& tables = Spectral();
    const auto& smooth = tables.smooth;
    const int shortCount = Count(smooth.shortBranchX);
    const int longCount = Count(smooth.longBranchX);
    ASSERT_EQ(Count(smooth.shortBranchY), shortCount);
    ASSERT_EQ(Count(smooth.longBranchY), longCount);
    // The two branches overlap by three points around the tip: (j + 3) + (m - j + 1) = m + 4.
    EXPECT_EQ(shortCount + longCount, 3 * 340 - 2 + 4);

    // The short branch starts at the red end and runs through 360 nm; the long one ends there.
    EXPECT_EQ(smooth.shortBranchX.Cell(0, 0), tables.locusX[339]);
    EXPECT_EQ(smooth.shortBranchY.Cell(0, 1), tables.locusY[0]);
    EXPECT_EQ(smooth.longBranchX.Cell(0, longCount - 1), tables.locusX[339]);
    EXPECT_EQ(smooth.longBranchY.Cell(0, longCount - 1), tables.locusY[339]);

    // Every third dense point is a locus point; the points between stay near the locus.
    for (int i = 0; i + 1 < shortCount; i += 3) {
        const int wavelengthIndex = i / 3;
        EXPECT_NEAR(smooth.shortBranchX.Cell(0, i + 1), tables.locusX[wavelengthIndex], 1e-9) << i;
        EXPECT_NEAR(smooth.shortBranchY.Cell(0, i + 1), tables.locusY[wavelengthIndex], 1e-9) << i;
    }
    const int tipIndex = shortCount - 3;  // dense index of the point of smallest x
    for (int i = 0; i < longCount; ++i) {
        const int dense = tipIndex - 1 + i;
        if (dense % 3 == 0) {
            EXPECT_NEAR(smooth.longBranchX.Cell(0, i), tables.locusX[dense / 3], 1e-9) << i;
            EXPECT_NEAR(smooth.longBranchY.Cell(0, i), tables.locusY[dense / 3], 1e-9) << i;
        }
        EXPECT_GT(smooth.longBranchY.Cell(0, i), 0.2) << i;
    }
    // The tip: x falls to its smallest value there and rises after it.
    EXPECT_LT(smooth.shortBranchX.Cell(0, tipIndex + 1), smooth.shortBranchX.Cell(0, tipIndex));
    EXPECT_GE(smooth.shortBranchX.Cell(0, tipIndex + 2), smooth.shortBranchX.Cell(0, tipIndex + 1));
    const double smallestLocusX = *std::min_element(tables.locusX.begin(), tables.locusX.begin() + 340);
    EXPECT_LE(smooth.shortBranchX.Cell(0, tipIndex + 1), smallestLocusX);
    EXPECT_GT(smooth.shortBranchX.Cell(0, tipIndex + 1), smallestLocusX - 1e-5);

    // The small-x region: x below 0.01 except at its two ends.
    const int tipCount = Count(smooth.tipX);
    ASSERT_GE(tipCount, 3);
    EXPECT_GE(smooth.tipX.Cell(0, 0), 0.01);
    EXPECT_GE(smooth.tipX.Cell(0, tipCount - 1), 0.01);
    for (int i = 1; i + 1 < tipCount; ++i) {
        EXPECT_LT(smooth.tipX.Cell(0, i), 0.01) << i;
    }

    // A rebuild of the same size keeps the tables' storage.
    const double* before = smooth.longBranchX.Samples().data();
    BuildSmoothSpectrumLocus();
    EXPECT_EQ(smooth.longBranchX.Samples().data(), before);
}

TEST_F(SmoothSpectrumLocus, DenseBranchesFollowTheLocusOfEachObserver)
{
    ExpectDenseBranchesFollowTheLocus();
    LoadObserver(10);
    ExpectDenseBranchesFollowTheLocus();
    LoadObserver(2);
}

TEST_F(SmoothSpectrumLocus, OddLociStayInsideTheirTables)
{
    ObserverTables& tables = Spectral();
    struct Shape {
        double x0, dx, y0, dy;
    };
    // Rising from the first point (the tip at index 0), steep, flat at tiny x, a single segment.
    for (const Shape s : {Shape{0.1, 0.001, 0.2, 0.0005}, Shape{0.3, 0.0, 0.0, 0.002}, Shape{0.005, 0.0, 0.1, 0.0},
                          Shape{0.009, -0.00001, 0.3, 0.0001}}) {
        for (int i = 0; i < tables.locusCount; ++i) {
            tables.locusX[i] = s.x0 + i * s.dx;
            tables.locusY[i] = s.y0 + i * s.dy;
        }
        BuildSmoothSpectrumLocus();
        EXPECT_GE(Count(tables.smooth.longBranchX), 2);
        EXPECT_GE(Count(tables.smooth.shortBranchX), 2);
    }
    LoadColorMatchingFunctions(false, 2);
    BuildSmoothSpectrumLocus();
}

}  // namespace
}  // namespace Brisol
