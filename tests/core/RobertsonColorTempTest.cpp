/*
 * Checks the Robertson colour-temperature code: its isotemperature table against known rows, and
 * CalcColorTempRobertson, which maps a (u, v) point to a correlated colour temperature and Duv and
 * returns whether the result can be used.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/RobertsonColorTemp.h"

namespace Brisol {
namespace {

TEST(RobertsonColorTemp, TableFollowsThePlanckianLocus)
{
    struct Row {
        int row;
        double u2, v2, slope2, u10, v10, slope10;
    };
    // Published rows of the table.
    const Row rows[] = {
        {1, 0.180046, 0.263577, -4.09562, 0.177107, 0.265867, -3.15533},
        {2, 0.180638, 0.265948, -3.9133, 0.177827, 0.268099, -3.03964},
        {11, 0.190312, 0.293293, -2.08544, 0.189114, 0.294169, -1.77276},
        {31, 0.240097, 0.34308, -0.484439, 0.242622, 0.343034, -0.466469},
        {65, 0.349746, 0.360483, 0.012722, 0.350279, 0.360752, 0.008108},
    };
    const RobertsonTable& table = RobertsonIsotemperatureTable();
    for (const Row& r : rows) {
        // Rows are looked up by their published number; row 0 holds only zeros, as checked below.
        const auto& row = table[r.row];
        EXPECT_NEAR(row[kRobertsonU2], r.u2, 6e-5) << r.row;
        EXPECT_NEAR(row[kRobertsonV2], r.v2, 6e-5) << r.row;
        EXPECT_NEAR(row[kRobertsonU10], r.u10, 6e-5) << r.row;
        EXPECT_NEAR(row[kRobertsonV10], r.v10, 6e-5) << r.row;
        // Slopes get a 0.5% relative tolerance once their size passes 1 and 0.005 below that; for
        // -4.09562 the tolerance is about 0.0205.
        EXPECT_NEAR(row[kRobertsonSlope2], r.slope2, 5e-3 * std::max(1.0, std::fabs(r.slope2))) << r.row;
        EXPECT_NEAR(row[kRobertsonSlope10], r.slope10, 5e-3 * std::max(1.0, std::fabs(r.slope10))) << r.row;
    }
    for (const double cell : table[0]) {
        EXPECT_EQ(cell, 0.0);
    }
}

TEST(RobertsonColorTemp, D65White)
{
    double cct = 0.0;
    double duv = 0.0;
    ASSERT_TRUE(CalcColorTempRobertson(0.19783, 0.31222, cct, duv, true));
    EXPECT_NEAR(cct, 6504.0, 3.0);
    EXPECT_NEAR(duv, 0.0032, 2e-4);
    // With the last argument false the other column set is used, and the same point only lands
    // within 150 K of 6500.
    ASSERT_TRUE(CalcColorTempRobertson(0.19783, 0.31222, cct, duv, false));
    EXPECT_NEAR(cct, 6500.0, 150.0);
}

TEST(RobertsonColorTemp, PointsOnTheLocusAndBelowIt)
{
    // Illuminant A (2856 K) lies on the locus; a point below it has a negative Duv.
    double cct = 0.0;
    double duv = 0.0;
    ASSERT_TRUE(CalcColorTempRobertson(0.25597, 0.34953, cct, duv, true));
    EXPECT_NEAR(cct, 2856.0, 3.0);
    EXPECT_NEAR(duv, 0.0, 1e-4);
    // Moving v down by 0.01 from the locus point gives a Duv below -0.009.
    ASSERT_TRUE(CalcColorTempRobertson(0.25597, 0.33953, cct, duv, true));
    EXPECT_LT(duv, -0.009);
}

TEST(RobertsonColorTemp, RefusesPointsOutsideItsRange)
{
    struct Case {
        double u, v;
    };
    // Outside the accepted rectangle, and beyond the 640-mired line (no extrapolation).
    for (const Case c : {Case{0.45, 0.3}, Case{0.0, 0.3}, Case{0.2, 0.22}, Case{0.2, 0.41}, Case{0.39, 0.36},
                         Case{std::nan(""), 0.3}}) {
        // Both outputs start at 1 so the checks show a refusal zeroes them.
        double cct = 1.0;
        double duv = 1.0;
        EXPECT_FALSE(CalcColorTempRobertson(c.u, c.v, cct, duv, true)) << c.u << " " << c.v;
        EXPECT_EQ(cct, 0.0);
        EXPECT_EQ(duv, 0.0);
    }
    // Hotter than 100000 K: the values are kept but the result is false.
    double cct = 0.0;
    double duv = 0.0;
    // Unlike the refusals above, this one leaves the computed temperature in cct.
    EXPECT_FALSE(CalcColorTempRobertson(0.1801, 0.2638, cct, duv, true));
    EXPECT_GT(cct, 100000.0);
}

}  // namespace
}  // namespace Brisol
