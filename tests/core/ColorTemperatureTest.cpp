/*
 * Tests the conversion from 1960 u, v chromaticity to correlated colour temperature and Duv, with
 * both the Robertson table (flag true) and the locus search (flag false) through
 * CalcColorTemperature. They also drive GetColorTemp directly, to check its status, its table
 * estimates and its refinement step. CctDuvToUv is the inverse and builds the points on and off
 * the locus that feed the searches. Each test runs on the SpectralTest fixture. Tests that call
 * LoadObserver switch between observers 2 and 10 and load observer 2 again before they return.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/ColorTemperature.h"
#include "core/GetColorTemp.h"
#include "core/PlanckianLocus.h"
#include "core/Point2D.h"
#include "ObserverFixture.h"

namespace Brisol {
namespace {

using ColorTemperature = SpectralTest;

TEST_F(ColorTemperature, D65WhiteByBothMethods)
{
    // Both methods must agree on this white point; streaming the flag into each message tells
    // which method failed.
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
            // The two false flags select the current c2 and the 1960 normal, so each point lies
            // exactly Duv off the radiator at t.
            ASSERT_TRUE(CctDuvToUv(u, v, t, offset, false, false));
            double cct = 0.0;
            // Starts away from every offset tried, so a call that never writes Duv fails even the
            // zero-offset case.
            double duv = 1.0;
            ASSERT_TRUE(CalcColorTemperature(u, v, duv, cct, false)) << t << " " << offset;
            // The tolerance scales with t: 0.15 K at 1500 K, 2.5 K at 25000 K.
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
    // A refused point must leave CCT at zero rather than a partial result.
    EXPECT_EQ(cct, 0.0);
    EXPECT_TRUE(CalcColorTemperature(0.45, 0.3, duv, cct, false));
    // The search accepts the same point and puts it above the 500 K floor that the next test
    // probes.
    EXPECT_GT(cct, 499.0);
    // Outside the observer's validity region, and on its excluded triangle.
    for (const Point2D p : {Point2D{0.3, 0.23}, Point2D{0.2815, 0.252}, Point2D{0.6, 0.35}}) {
        // Both outputs are set to 1 first, so the checks below see the zeroing on failure rather
        // than the starting values.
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
    // The four temperatures sit just either side of each end of the accepted range.
    for (const Case c : {Case{498.0, false}, Case{501.0, true}, Case{199000.0, true}, Case{201000.0, false}}) {
        double u = 0.0;
        double v = 0.0;
        ASSERT_TRUE(CctDuvToUv(u, v, c.temperature, 0.0, false, false));
        double cct = 0.0;
        double duv = 0.0;
        EXPECT_EQ(CalcColorTemperature(u, v, duv, cct, false), c.accepted) << c.temperature;
        if (!c.accepted) {
            // Only refusal has a fixed output to check; accepted results are checked for accuracy
            // elsewhere.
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
    // Calculate reports success as a positive status even where CalcColorTemperature refuses the
    // result.
    EXPECT_GT(search.Calculate(u, v, duv, cct), 0.0);
    EXPECT_NEAR(cct, 498.0, 0.05);
}

TEST_F(ColorTemperature, LocusSearchKeepsItsResults)
{
    // Results of the search on integrated distances alone: observer, u, v, CCT, Duv and the status
    // (the last step); CCT 0 and status -1 where it fails.
    struct Case {
        int observer;
        double u;
        double v;
        double cct;
        double duv;
        double status;
    };
    // The point at u 0.18006, v 0.26359 is found at about 3.6 million K for observer 2 but fails
    // under observer 10 with CCT 0, Duv 0 and status -1.
    const Case cases[] = {
        {2, 0.19783000000000001, 0.31222, 6503.7452358960672, 0.0032111229297525092, 4.2417913977062549e-05},
        {2, 0.25596999999999998, 0.34953000000000001, 2855.5449856163546, 3.1188528104178846e-06, 2.104864512241575e-05},
        {2, 0.22, 0.33000000000000002, 4331.4403487009586, -0.00049894921094800326, 3.1887194536381451e-05},
        {2, 0.29999999999999999, 0.34999999999999998, 2075.5928021091495, -0.0085297474410418912, 1.5285481554361677e-05},
        {2, 0.186, 0.28999999999999998, 11494.581438768482, 0.002578291008900706, 8.4605403643601935e-05},
        {2, 0.20999999999999999, 0.31, 5899.954811073314, -0.0077941000345696735, 3.6649077676182036e-05},
        {2, 0.45000000000000001, 0.29999999999999999, 971.52534282463512, -0.054242981626406651, 1.1934587920444671e-05},
        {2, 0.17999999999999999, 0.27000000000000002, 41511.902306634503, 0.001684190241436845, 0.000287388898653352},
        {2, 0.33000000000000002, 0.35999999999999999, 1732.668168843998, -0.00039963959080355818, 1.2769243904622704e-05},
        {2, 0.40000000000000002, 0.33000000000000002, 1221.773515864619, -0.028282729338249719, 7.9576664016461782e-06},
        {2, 0.20000000000000001, 0.29999999999999999, 7739.1520831382995, -0.0053443168869943417, 5.7080795177054562e-05},
        {2, 0.23999999999999999, 0.34499999999999997, 3309.5458344711637, 0.0017752131442491236, 2.4555583663304738e-05},
        {2, 0.27000000000000002, 0.32000000000000001, 2742.7812196654413, -0.032399262756240853, 1.8186029385767205e-05},
        {2, 0.19, 0.32000000000000001, 6336.4466391833821, 0.014129301419028456, 5.0901496772475057e-05},
        {2, 0.5, 0.29999999999999999, 782.74129879075849, -0.04961060717198644, 9.6170107500819206e-06},
        {2, 0.10000000000000001, 0.33000000000000002, 10987.142981025703, 0.097405465550798306, 8.0890567040150599e-05},
        {2, 0.34999999999999998, 0.29999999999999999, 1553.5278935945757, -0.060473865828764004, 1.9068288198928123e-05},
        {2, 0.20960000000000001, 0.32300000000000001, 5096.560131837904, 0.0012051988627712138, 3.7578432724924759e-05},
        {2, 0.18006, 0.26358999999999999, 3565188.5121799866, 2.0515627621187656e-05, 0.028517321682788612},
        {2, 0.28000000000000003, 0.35999999999999999, 2346.6849363247802, 0.0042319726786910544, 1.7294369062092845e-05},
        {10, 0.19783000000000001, 0.31222, 6552.7154626531919, 0.0029372160175938616, 5.8913769412586876e-05},
        {10, 0.25596999999999998, 0.34953000000000001, 2923.2953100174068, 0.00099649772184290451, 2.1540867165617525e-05},
        {10, 0.22, 0.33000000000000002, 4393.3179228705549, 0.0003712152269413342, 3.2306578945014256e-05},
        {10, 0.29999999999999999, 0.34999999999999998, 2117.0623168725147, -0.0082569982680322403, 1.6974704877912739e-05},
        {10, 0.186, 0.28999999999999998, 11663.196821079075, 0.00077497883931715642, 8.5588044800902877e-05},
        {10, 0.20999999999999999, 0.31, 5897.2024346966291, -0.0077468649492691182, 3.6649077676182036e-05},
        {10, 0.45000000000000001, 0.29999999999999999, 917.98566486329719, -0.054472853941700865, 6.7662571456778658e-06},
        {10, 0.17999999999999999, 0.27000000000000002, 50390.201605540962, -0.001447047444245123, 0.00047898149775558671},
        {10, 0.33000000000000002, 0.35999999999999999, 1750.2494006708664, -0.00052629842001449955, 1.157412995447575e-05},
        {10, 0.40000000000000002, 0.33000000000000002, 1195.5194476459355, -0.028640682950417738, 8.8136953203657039e-06},
        {10, 0.20000000000000001, 0.29999999999999999, 7708.0964035312618, -0.0061361198581620481, 5.6642049633802735e-05},
        {10, 0.23999999999999999, 0.34499999999999997, 3381.3787080330394, 0.002898431685735781, 2.4887303807354807e-05},
        {10, 0.27000000000000002, 0.32000000000000001, 2821.4104259264577, -0.031467758184208591, 2.5258374146898899e-05},
        {10, 0.19, 0.32000000000000001, 6441.5392319019338, 0.013923778995830282, 4.2417913977062549e-05},
        {10, 0.5, 0.29999999999999999, 704.5993587124741, -0.049716362761830807, 6.3159465672661386e-06},
        {10, 0.10000000000000001, 0.33000000000000002, 12505.744252085031, 0.095584067039264989, 9.1999134299097706e-05},
        {10, 0.34999999999999998, 0.29999999999999999, 1560.3115875952385, -0.060754239933925494, 1.1494510462264493e-05},
        {10, 0.20960000000000001, 0.32300000000000001, 5149.1026608445263, 0.0016781193193298033, 3.7965639656660159e-05},
        {10, 0.18006, 0.26358999999999999, 0, 0, -1},
        {10, 0.28000000000000003, 0.35999999999999999, 2398.1835657384017, 0.0048158955492750271, 1.5913343883921784e-05},
    };
    for (const Case& c : cases) {
        // Each case loads its own observer, since the table mixes observers 2 and 10 and the
        // search reads whichever is loaded.
        LoadObserver(c.observer);
        GetColorTemp search;
        double duv = 0.0;
        double cct = 0.0;
        const double status = search.Calculate(c.u, c.v, duv, cct);
        // The tolerances are relative to the expected status and CCT, so the failing case with CCT
        // 0 must match exactly.
        EXPECT_NEAR(status, c.status, 1e-9 * std::fabs(c.status)) << c.observer << " " << c.u << " " << c.v;
        EXPECT_NEAR(cct, c.cct, 1e-9 * c.cct) << c.observer << " " << c.u << " " << c.v;
        EXPECT_NEAR(duv, c.duv, 1e-12) << c.observer << " " << c.u << " " << c.v;
    }
    LoadObserver(2);
}

// The search settles most comparisons on table estimates; it must take every step the search on
// integrated distances takes. A grid over both observers' regions, and points on and just off the
// locus (where the last steps compare nearly equal distances), 450 K to 300,000 K.
TEST_F(ColorTemperature, TableEstimatesLeaveTheSearchUnchanged)
{
    struct Result {
        double status = 0.0;
        double cct = 0.0;
        double duv = 0.0;
    };
    // A fresh calculator for each call keeps one run's state from reaching the other; the flag
    // turns the table estimates on or off.
    const auto search = [](double u, double v, bool estimates) {
        GetColorTemp calculator(estimates);
        Result r;
        r.status = calculator.Calculate(u, v, r.duv, r.cct);
        return r;
    };
    for (const int observer : {2, 10}) {
        LoadObserver(observer);
        std::vector<Point2D> points;
        // A grid of about 40 u values by 23 v values, many of them outside the regions where the
        // search succeeds.
        for (double u = 0.08; u < 0.6; u += 0.013) {
            for (double v = 0.23; v < 0.39; v += 0.007) {
                points.push_back({u, v});
            }
        }
        // Steps of 17 percent give about 42 temperatures, each with four Duv offsets.
        for (double t = 450.0; t < 300000.0; t *= 1.17) {
            for (const double offset : {0.0, 1e-6, -3e-5, 0.02}) {
                Point2D p;
                // Offsets of 1e-6 and -3e-5 put points almost on the locus, where the last
                // comparisons are closest.
                ASSERT_TRUE(CctDuvToUv(p.x, p.y, t, offset, false, false));
                points.push_back(p);
            }
        }
        int found = 0;
        for (const Point2D p : points) {
            const Result fast = search(p.x, p.y, true);
            const Result plain = search(p.x, p.y, false);
            // Counts successes so the check at the end can show that the comparison was not made
            // only on failures.
            found += plain.status > 0.0;
            // Status must be exactly equal, since it holds the last step the search took.
            EXPECT_EQ(fast.status, plain.status) << observer << " " << p.x << " " << p.y;
            EXPECT_NEAR(fast.cct, plain.cct, 1e-9 * plain.cct) << observer << " " << p.x << " " << p.y;
            EXPECT_NEAR(fast.duv, plain.duv, 1e-12) << observer << " " << p.x << " " << p.y;
        }
        // At least 300 successful points, so the agreement covers real results and not just shared
        // failures.
        EXPECT_GT(found, 300) << observer;
    }
    LoadObserver(2);
}

// Starts far off the minimum: below it the bracket meets the 100 K floor, above it the search gives
// up without a bracket (status 0); trials fall outside the table either way.
TEST_F(ColorTemperature, RefinementFromAFarStartIsUnchanged)
{
    double u = 0.0;
    double v = 0.0;
    ASSERT_TRUE(CctDuvToUv(u, v, 520.0, 0.001, false, false));
    for (const double start : {101.0, 150.0, 400000.0}) {
        // Indexed by the estimates flag: entry 0 holds the plain search and entry 1 the search
        // with estimates.
        double cct[2] = {start, start};
        double duv[2] = {0.0, 0.0};
        double status[2] = {0.0, 0.0};
        for (const bool estimates : {false, true}) {
            GetColorTemp search(estimates);
            // RefineTemperature starts from the CCT passed in and writes its result back into it.
            status[estimates] = search.RefineTemperature(u, v, duv[estimates], cct[estimates]);
        }
        EXPECT_EQ(status[true], status[false]) << start;
        EXPECT_NEAR(cct[true], cct[false], 1e-9 * cct[false]) << start;
        EXPECT_NEAR(duv[true], duv[false], 1e-12) << start;
        // From below 520 K the refinement must still reach the true 520 K within 0.1 K; from
        // 400000 K it gives up with status 0.
        if (start < 520.0) {
            EXPECT_GT(status[false], 0.0) << start;
            EXPECT_NEAR(cct[false], 520.0, 0.1) << start;
        } else {
            EXPECT_EQ(status[false], 0.0);
        }
    }
}

TEST_F(ColorTemperature, LocusDistanceOfNoTemperature)
{
    GetColorTemp search;
    // Zero and negative temperatures both give the same fixed large distance, compared for exact
    // equality.
    EXPECT_EQ(search.LocusDistance2(0.0), 9.999999933815813e+36);
    EXPECT_EQ(search.LocusDistance2(-3.0), 9.999999933815813e+36);
}

TEST_F(ColorTemperature, CctDuvToUv)
{
    // Starting from 1 shows that a failing call with temperature zero writes zeros to both
    // outputs.
    double u = 1.0;
    double v = 1.0;
    EXPECT_FALSE(CctDuvToUv(u, v, 0.0, 0.01, false, false));
    EXPECT_EQ(u, 0.0);
    EXPECT_EQ(v, 0.0);

    double u0 = 0.0;
    double v0 = 0.0;
    // The radiator's own u, v at 5000 K is the reference: zero Duv must reproduce it exactly.
    BlackbodyUv(u0, v0, 5000.0, false);
    ASSERT_TRUE(CctDuvToUv(u, v, 5000.0, 0.0, false, false));
    EXPECT_DOUBLE_EQ(u, u0);
    EXPECT_DOUBLE_EQ(v, v0);

    // Duv moves along the normal, upwards for a positive value, by exactly |Duv| in 1960 u, v.
    ASSERT_TRUE(CctDuvToUv(u, v, 5000.0, 0.01, false, false));
    EXPECT_NEAR(std::hypot(u - u0, v - v0), 0.01, 1e-12);
    // The offset point lies exactly 0.01 away and above the radiator, which fixes the sign
    // convention.
    EXPECT_GT(v, v0);
    // The older c2 gives the radiator of the temperature scaled by 0.01438 / 0.014388.
    double uOld = 0.0;
    double vOld = 0.0;
    ASSERT_TRUE(CctDuvToUv(uOld, vOld, 5000.0 * 0.01438 / 0.014388, 0.0, true, false));
    EXPECT_NEAR(uOld, u0, 1e-12);
    EXPECT_NEAR(vOld, v0, 1e-12);
    // With the 1976 flag the length of the normal weighs du by 2.25.
    ASSERT_TRUE(CctDuvToUv(u, v, 5000.0, 0.01, false, true));
    // The 1976 weighting shortens the step measured in 1960 u, v below the requested 0.01.
    EXPECT_LT(std::hypot(u - u0, v - v0), 0.01);
}

}  // namespace
}  // namespace Brisol
