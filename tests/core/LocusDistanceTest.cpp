#include <gtest/gtest.h>

#include <cmath>
#include <vector>
#include <limits>

#include "core/LocusDistance.h"
#include "core/Point2D.h"
#include "core/PlanckianLocus.h"
#include "ObserverFixture.h"

namespace Brisol {
namespace {

using LocusDistanceTest = SpectralTest;

// A white, a point far below the locus, one far above it and one on the locus at 3000 K.
std::vector<Point2D> TestPoints()
{
    double u = 0.0;
    double v = 0.0;
    BlackbodyUv(u, v, 3000.0, false);
    return {{0.19783, 0.31222}, {0.45, 0.3}, {0.1, 0.33}, {u, v}};
}

// Every estimate lies within its stated error of the integrated distance, for both observers, from
// below the table (integrated at once) to beyond it; the comparisons rely on nothing else.
TEST_F(LocusDistanceTest, EstimatesStayWithinTheirBound)
{
    for (const int observer : {2, 10}) {
        LoadObserver(observer);
        const ObserverTables& tables = Spectral();
        for (const Point2D p : TestPoints()) {
            const LocusDistance distance(p.x, p.y, &tables.planckU, &tables.planckV);
            int estimated = 0;
            for (double t = 150.0; t < 600000.0; t *= 1.001) {
                const LocusDistance::Trial trial = distance.At(t);
                const LocusDistance::Trial exact = distance.Integrated(t);
                ASSERT_TRUE(exact.integrated);
                if (trial.integrated) {
                    EXPECT_EQ(trial.distance2, exact.distance2) << t;
                    EXPECT_TRUE(t < 201.0 || t > 470000.0) << observer << " " << t;
                    continue;
                }
                ++estimated;
                EXPECT_GT(trial.error, 0.0);
                EXPECT_LE(std::fabs(trial.distance2 - exact.distance2), trial.error)
                    << observer << " " << p.x << " " << p.y << " " << t;
            }
            EXPECT_GT(estimated, 7000) << observer;
        }
    }
    LoadObserver(2);
}

TEST_F(LocusDistanceTest, WithoutTablesEveryTrialIsIntegrated)
{
    const LocusDistance distance(0.2, 0.3);
    for (const double t : {150.0, 6500.0, 1e6}) {
        const LocusDistance::Trial trial = distance.At(t);
        EXPECT_TRUE(trial.integrated);
        double u = 0.0;
        double v = 0.0;
        BlackbodyUv(u, v, t, false);
        EXPECT_EQ(trial.locusU, u);
        EXPECT_EQ(trial.locusV, v);
        EXPECT_EQ(trial.distance2, (u - 0.2) * (u - 0.2) + (v - 0.3) * (v - 0.3));
    }
    for (const double t : {0.0, -5.0}) {
        EXPECT_EQ(distance.At(t).distance2, 9.999999933815813e+36);
    }
}

// Comparisons answer as the integrated distances do, from temperatures far apart to neighbours
// closer than the estimates can tell and a tie; unordered for a point that is not a number.
TEST_F(LocusDistanceTest, ComparisonsAnswerAsIntegratedDistances)
{
    const ObserverTables& tables = Spectral();
    for (const Point2D p : TestPoints()) {
        const LocusDistance distance(p.x, p.y, &tables.planckU, &tables.planckV);
        for (const double t : {700.0, 2999.0, 6500.0, 40000.0}) {
            for (const double relative : {0.1, 1e-4, 1e-7, 1e-9, 1e-12, 0.0}) {
                LocusDistance::Trial a = distance.At(t);
                LocusDistance::Trial b = distance.At(t * (1.0 + relative));
                const double exactA = distance.Integrated(a.temperature).distance2;
                const double exactB = distance.Integrated(b.temperature).distance2;
                EXPECT_EQ(distance.Compare(a, b), exactA <=> exactB) << p.x << " " << t << " " << relative;
            }
        }
    }
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const LocusDistance distance(nan, 0.3, &tables.planckU, &tables.planckV);
    LocusDistance::Trial a = distance.At(5000.0);
    LocusDistance::Trial b = distance.At(6000.0);
    EXPECT_EQ(distance.Compare(a, b), std::partial_ordering::unordered);
}

}  // namespace
}  // namespace Brisol
