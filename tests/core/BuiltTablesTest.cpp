#include "core/BuiltTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <vector>

#include "ObserverFixture.h"
#include "core/ColorMatchingTable.h"
#include "core/DitheredSrgbCodes.h"
#include "core/ObserverTables.h"
#include "core/PlanckianLocus.h"

namespace Brisol {
namespace {

bool SameValues(std::span<const double> a, std::span<const double> b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

// The tables the program is built with are exactly what its code works out at run time.
TEST(BuiltTables, HoldExactlyWhatTheCodeWorksOut)
{
    const BuiltTables& built = ProgramBuiltTables();
    const std::vector<std::uint64_t> keys = DitheredSrgbCodes::WorkOutStepKeys();
    EXPECT_TRUE(std::equal(built.srgbStepKeys.begin(), built.srgbStepKeys.end(), keys.begin(), keys.end()));

    std::vector<double> us(kPlanckianSampleCount);
    std::vector<double> vs(us.size());
    WorkOutPlanckianLocus(ObserverColorMatching(2), us, vs);
    EXPECT_TRUE(SameValues(built.planckU1931, us));
    EXPECT_TRUE(SameValues(built.planckV1931, vs));
}

// Installed tables stand in for the CIE 1931 observer's Planckian locus only, and only when they
// have its size.
class BuiltPlanckianTables : public SpectralTest {
protected:
    void TearDown() override
    {
        InstallBuiltTables(nullptr);
        LoadObserver(10);
        LoadObserver(2);
    }
};

TEST_F(BuiltPlanckianTables, StandInForTheCie1931ObserverOnly)
{
    // Marked tables show which source the locus came from.
    const std::vector<double> marked(kPlanckianSampleCount, 0.25);
    const BuiltTables stand{{}, marked, marked};
    InstallBuiltTables(&stand);
    LoadObserver(10);
    std::vector<double> us(kPlanckianSampleCount);
    std::vector<double> vs(us.size());
    WorkOutPlanckianLocus(ObserverColorMatching(10), us, vs);
    EXPECT_TRUE(SameValues(Spectral().planckU.Row(0), us));
    EXPECT_TRUE(SameValues(Spectral().planckV.Row(0), vs));

    LoadObserver(2);
    EXPECT_TRUE(SameValues(Spectral().planckU.Row(0), marked));
    EXPECT_TRUE(SameValues(Spectral().planckV.Row(0), marked));

    // Either table one sample short: both are worked out.
    WorkOutPlanckianLocus(ObserverColorMatching(2), us, vs);
    const std::vector<double> shortTable(kPlanckianSampleCount - 1, 0.25);
    for (const BuiltTables& wrongSize : {BuiltTables{{}, shortTable, marked}, BuiltTables{{}, marked, shortTable}}) {
        InstallBuiltTables(&wrongSize);
        LoadObserver(10);
        LoadObserver(2);
        EXPECT_TRUE(SameValues(Spectral().planckU.Row(0), us));
        EXPECT_TRUE(SameValues(Spectral().planckV.Row(0), vs));
    }
}

}  // namespace
}  // namespace Brisol
