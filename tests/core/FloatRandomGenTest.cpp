/*
 * Tests FloatRandomGen, a seeded generator of values in (0, 1), and NextGlobalRandom, which draws
 * from a shared generator of its own. A new generator behaves as if seeded with 1, seeds of 0 or
 * below fall back to 1, and reseeding restarts the sequence. Bounds and the mean over many draws
 * are checked for several seeds.
 */
#include <gtest/gtest.h>

#include "core/FloatRandomGen.h"

namespace Brisol {
namespace {

TEST(FloatRandomGen, SeedOneGivesTheReferenceSequence)
{
    FloatRandomGen fresh;
    FloatRandomGen seeded;
    seeded.Seed(1);
    for (const double expected : {0.285380899, 0.253358189, 0.093468531}) {
        // The reference values are given to nine decimals, hence the 5e-10 tolerance.
        EXPECT_NEAR(seeded.Next(), expected, 5e-10);
        EXPECT_NEAR(fresh.Next(), expected, 5e-10) << "a new generator starts seeded with 1";
    }
}

TEST(FloatRandomGen, SeedsBelowOneActLikeOneAndReseedingRestarts)
{
    FloatRandomGen one;
    one.Seed(1);
    FloatRandomGen zero;
    zero.Seed(0);
    FloatRandomGen negative;
    negative.Seed(-5);
    FloatRandomGen other;
    other.Seed(12345);
    const double firstOfOther = other.Next();
    for (int i = 0; i < 100; ++i) {
        const double expected = one.Next();
        // Exact equality, not a tolerance: seeds 0 and -5 must follow seed 1 draw for draw.
        ASSERT_EQ(zero.Next(), expected);
        ASSERT_EQ(negative.Next(), expected);
    }
    other.Seed(12345);
    EXPECT_EQ(other.Next(), firstOfOther);
}

TEST(FloatRandomGen, ValuesStayInsideTheOpenUnitInterval)
{
    for (const int seed : {1, 7, 2147483647}) {
        FloatRandomGen generator;
        generator.Seed(seed);
        double sum = 0.0;
        constexpr int kDraws = 200000;
        for (int i = 0; i < kDraws; ++i) {
            const double value = generator.Next();
            ASSERT_GT(value, 0.0);
            // No draw may exceed 0.99999988, so a value never reaches 1.
            ASSERT_LE(value, 0.99999988);
            sum += value;
        }
        // A uniform draw averages 0.5 with a standard deviation near 0.289, so over 200000 draws
        // the standard error is about 0.00065 and 0.005 allows roughly eight of them.
        EXPECT_NEAR(sum / kDraws, 0.5, 0.005) << "seed " << seed;
    }
}

TEST(NextGlobalRandom, DrawsFromItsOwnUnseededSequence)
{
    FloatRandomGen seeded;
    // Only the global generator is drawn here; seeded was created before the loop and must still
    // give the seed-1 reference value afterwards.
    for (int i = 0; i < 1000; ++i) {
        const float value = NextGlobalRandom();
        ASSERT_GT(value, 0.0f);
        ASSERT_LE(value, 0.99999988f);
    }
    // Drawing on the global generator leaves a seeded generator's sequence alone.
    EXPECT_NEAR(seeded.Next(), 0.285380899, 5e-10);
}

}  // namespace
}  // namespace Brisol
