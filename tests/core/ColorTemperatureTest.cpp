#include <gtest/gtest.h>

#include <cmath>

#include "core/ColorTemperature.h"
#include "core/GetColorTemp.h"
#include "core/PlanckianLocus.h"
#include "ObserverFixture.h"

namespace Brisol {
namespace {

using ColorTemperature = SpectralTest;

TEST_F(ColorTemperature, D65WhiteByBothMethods)
{
    for (const bool robertson : {false, true}) {
        double cct = 0.0;
        double duv = 0.0;
        ASSERT_TRUE(CalcColorTemperature(0.19783, 0.31222, duv, cct, robertson)) << robertson;
        EXPECT_NEAR(cct, 6504.0, 3.0) << robertson;
        EXPECT_NEAR(duv, 0.0032, 2e-4) << robertson;
    }
}

TEST_F(ColorTemperature, LocusSearchFindsPointsOnAndOffTheLocus)
{
    for (const double t : {1500.0, 2856.0, 4000.0, 6500.0, 10000.0, 25000.0}) {
        for (const double offset : {-0.02, 0.0, 0.005}) {
            double u = 0.0;
            double v = 0.0;
            ASSERT_TRUE(CctDuvToUv(u, v, t, offset, false, false));
            double cct = 0.0;
            double duv = 1.0;
            ASSERT_TRUE(CalcColorTemperature(u, v, duv, cct, false)) << t << " " << offset;
            EXPECT_NEAR(cct, t, 1e-4 * t) << offset;
            EXPECT_NEAR(duv, offset, 1e-6) << t;
        }
    }
}

TEST_F(ColorTemperature, EachMethodRefusesItsOwnRegions)
{
    double cct = 0.0;
    double duv = 0.0;
    // u beyond 0.4 is outside Robertson's table, inside the search's region.
    EXPECT_FALSE(CalcColorTemperature(0.45, 0.3, duv, cct, true));
    EXPECT_EQ(cct, 0.0);
    EXPECT_TRUE(CalcColorTemperature(0.45, 0.3, duv, cct, false));
    EXPECT_GT(cct, 499.0);
    // Outside the observer's validity region, and on its excluded triangle.
    for (const Point2D p : {Point2D{0.3, 0.23}, Point2D{0.2815, 0.252}, Point2D{0.6, 0.35}}) {
        cct = 1.0;
        duv = 1.0;
        EXPECT_FALSE(CalcColorTemperature(p.x, p.y, duv, cct, false)) << p.x << " " << p.y;
        EXPECT_EQ(cct, 0.0);
        EXPECT_EQ(duv, 0.0);
    }
}

TEST_F(ColorTemperature, LocusSearchAcceptsFiveHundredKelvinToTwoHundredThousand)
{
    struct Case {
        double temperature;
        bool accepted;
    };
    for (const Case c : {Case{498.0, false}, Case{501.0, true}, Case{199000.0, true}, Case{201000.0, false}}) {
        double u = 0.0;
        double v = 0.0;
        ASSERT_TRUE(CctDuvToUv(u, v, c.temperature, 0.0, false, false));
        double cct = 0.0;
        double duv = 0.0;
        EXPECT_EQ(CalcColorTemperature(u, v, duv, cct, false), c.accepted) << c.temperature;
        if (!c.accepted) {
            EXPECT_EQ(cct, 0.0);
        }
    }
    // The search itself finds those temperatures; only the result's range refuses them.
    double u = 0.0;
    double v = 0.0;
    ASSERT_TRUE(CctDuvToUv(u, v, 498.0, 0.0, false, false));
    GetColorTemp search;
    double cct = 0.0;
    double duv = 0.0;
    EXPECT_GT(search.Calculate(u, v, duv, cct), 0.0);
    EXPECT_NEAR(cct, 498.0, 0.05);
}

TEST_F(ColorTemperature, LocusDistanceOfNoTemperature)
{
    GetColorTemp search;
    EXPECT_EQ(search.LocusDistance2(0.0), 9.999999933815813e+36);
    EXPECT_EQ(search.LocusDistance2(-3.0), 9.999999933815813e+36);
}

TEST_F(ColorTemperature, CctDuvToUv)
{
    double u = 1.0;
    double v = 1.0;
    EXPECT_FALSE(CctDuvToUv(u, v, 0.0, 0.01, false, false));
    EXPECT_EQ(u, 0.0);
    EXPECT_EQ(v, 0.0);

    double u0 = 0.0;
    double v0 = 0.0;
    BlackbodyUv(u0, v0, 5000.0, false);
    ASSERT_TRUE(CctDuvToUv(u, v, 5000.0, 0.0, false, false));
    EXPECT_DOUBLE_EQ(u, u0);
    EXPECT_DOUBLE_EQ(v, v0);

    // Duv moves along the normal, upwards for a positive value, by exactly |Duv| in 1960 u, v.
    ASSERT_TRUE(CctDuvToUv(u, v, 5000.0, 0.01, false, false));
    EXPECT_NEAR(std::hypot(u - u0, v - v0), 0.01, 1e-12);
    EXPECT_GT(v, v0);
    // The older c2 gives the radiator of the temperature scaled by 0.01438 / 0.014388.
    double uOld = 0.0;
    double vOld = 0.0;
    ASSERT_TRUE(CctDuvToUv(uOld, vOld, 5000.0 * 0.01438 / 0.014388, 0.0, true, false));
    EXPECT_NEAR(uOld, u0, 1e-12);
    EXPECT_NEAR(vOld, v0, 1e-12);
    // With the 1976 flag the length of the normal weighs du by 2.25.
    ASSERT_TRUE(CctDuvToUv(u, v, 5000.0, 0.01, false, true));
    EXPECT_LT(std::hypot(u - u0, v - v0), 0.01);
}

}  // namespace
}  // namespace Brisol
