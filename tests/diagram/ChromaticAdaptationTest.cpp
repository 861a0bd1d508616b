/*
 * Tests that build a chromatic adaptation matrix from a source and a target white, each given
 * either as a chromaticity (x, y, z) or as a tristimulus, and that apply it to tristimulus values.
 * Equal whites must give the identity in both forms, and D65 to D50 must give the expected entries
 * and carry the source white onto the target white when applied to a column. Refused builds return
 * a status and leave the output matrix untouched, AdaptTristimulus reads absent entries as zero,
 * and PointChromaData keeps its matrix and error text across failed rebuilds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/ChromaticAdaptation.h"
#include "model/PointChromaData.h"

namespace Brisol {
namespace {

// Each chromaticity white carries z = 1 - x - y, so its three values sum to one.
constexpr Tristimulus kD65xy{0.3127, 0.3290, 1.0 - 0.3127 - 0.3290};
constexpr Tristimulus kD50xy{0.3457, 0.3585, 1.0 - 0.3457 - 0.3585};

TEST(ChromaticAdaptation, SameWhiteGivesIdentityInBothForms)
{
    // One chromaticity white and two tristimulus-like triples are fed through both forms, so
    // identity must come out however the form reads them.
    const Tristimulus whites[] = {kD65xy, {0.95047, 1.0, 1.08883}, {0.2, 0.7, 0.1}};
    for (WhiteForm form : {WhiteForm::Chromaticity, WhiteForm::Tristimulus}) {
        for (const Tristimulus& white : whites) {
            MMatrixUt a;
            ASSERT_EQ(BuildAdaptationMatrix(white, white, form, a), AdaptationBuild::Built);
            for (int i = 0; i < 3; ++i) {
                for (int j = 0; j < 3; ++j) {
                    EXPECT_NEAR(a(i, j), i == j ? 1.0 : 0.0, 1e-12) << i << " " << j;
                }
            }
        }
    }
}

TEST(ChromaticAdaptation, D65ToD50IsTheBradfordMatrixActingOnColumns)
{
    MMatrixUt a;
    ASSERT_EQ(BuildAdaptationMatrix(kD65xy, kD50xy, WhiteForm::Chromaticity, a), AdaptationBuild::Built);
    const double expected[3][3] = {{1.047930, 0.022947, -0.050192},
                                   {0.029628, 0.990434, -0.017074},
                                   {-0.009243, 0.015055, 0.751874}};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            EXPECT_NEAR(a(i, j), expected[i][j], 1e-5) << i << " " << j;
        }
    }
    // The source white lands on the target white: A is applied to a column, not a row.
    Tristimulus d65{};
    Tristimulus d50{};
    ASSERT_TRUE(WhiteToTristimulus(kD65xy, WhiteForm::Chromaticity, d65));
    ASSERT_TRUE(WhiteToTristimulus(kD50xy, WhiteForm::Chromaticity, d50));
    // The adapted D65 tristimulus must match the D50 one to 1e-12, which only holds when the
    // matrix multiplies a column.
    const Tristimulus adapted = AdaptTristimulus(a, d65);
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_NEAR(adapted[k], d50[k], 1e-12) << k;
    }
}

TEST(ChromaticAdaptation, RefusedBuildsLeaveTheMatrixAsItWas)
{
    MMatrixUt a;
    // Seeded with entries that no build result would hold, so any partial write shows in
    // unchanged().
    a.Set3x3(1, 2, 3, 4, 5, 6, 7, 8, 9);
    const auto unchanged = [&a] {
        return a.Rows() == 3 && a(0, 1) == 2.0 && a(2, 2) == 9.0;
    };
    // Chromaticity whites with y not positive, either side.
    EXPECT_EQ(BuildAdaptationMatrix({0.3, 0.0, 0.7}, kD50xy, WhiteForm::Chromaticity, a), AdaptationBuild::BadWhite);
    EXPECT_EQ(BuildAdaptationMatrix(kD65xy, {0.3, -0.1, 0.8}, WhiteForm::Chromaticity, a),
              AdaptationBuild::BadWhite);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A NaN y is refused with the same status as a zero or negative y.
    EXPECT_EQ(BuildAdaptationMatrix({0.3, nan, 0.0}, kD50xy, WhiteForm::Chromaticity, a), AdaptationBuild::BadWhite);
    // Unknown forms.
    EXPECT_EQ(BuildAdaptationMatrix(kD65xy, kD50xy, static_cast<WhiteForm>(5), a), AdaptationBuild::BadWhite);
    EXPECT_EQ(BuildAdaptationMatrix(kD65xy, kD50xy, static_cast<WhiteForm>(2), a), AdaptationBuild::BadWhite);
    // A first white with no cone response (all zero) and one whose responses overflow the ratio.
    EXPECT_EQ(BuildAdaptationMatrix({0, 0, 0}, {0.95, 1.0, 1.09}, WhiteForm::Tristimulus, a),
              AdaptationBuild::NoConeResponse);
    EXPECT_EQ(BuildAdaptationMatrix({1e-320, 1e-320, 1e-320}, {0.95, 1.0, 1.09}, WhiteForm::Tristimulus, a),
              AdaptationBuild::NoConeResponse);
    EXPECT_TRUE(unchanged());
}

TEST(ChromaticAdaptation, MissingEntriesCountAsZero)
{
    const Tristimulus v{2.0, 3.0, 5.0};
    const MMatrixUt empty;
    // An empty matrix yields all three components zero.
    EXPECT_EQ(AdaptTristimulus(empty, v), (Tristimulus{0, 0, 0}));
    MMatrixUt partial;
    // Worked: the one row gives 1 * 2 + 10 * 3 = 32; the two absent rows give 0.
    partial.SetSize(2, 1);  // one row of two
    partial(0, 0) = 1.0;
    partial(0, 1) = 10.0;
    EXPECT_EQ(AdaptTristimulus(partial, v), (Tristimulus{32.0, 0, 0}));
}

TEST(ChromaticAdaptation, PointItemKeepsItsMatrixAndAdaptsTristimulusValues)
{
    PointChromaData item;
    ColorTriple v{0.5, 0.4, 0.3};
    // Without a matrix the transform writes zeros into the value.
    item.TransformByAdaptation(v);  // no matrix yet
    EXPECT_EQ(v.first, 0.0);
    EXPECT_EQ(v.third, 0.0);

    ASSERT_TRUE(item.BuildBradfordMatrix(kD65xy, kD50xy, WhiteForm::Chromaticity));
    // D65 scaled to Y = 1 as (x / y, 1, z / y); after adapting it must equal D50 scaled the same
    // way.
    ColorTriple white{0.3127 / 0.3290, 1.0, (1.0 - 0.3127 - 0.3290) / 0.3290};
    item.TransformByAdaptation(white);
    EXPECT_NEAR(white.first, 0.3457 / 0.3585, 1e-12);
    EXPECT_NEAR(white.second, 1.0, 1e-12);
    EXPECT_NEAR(white.third, (1.0 - 0.3457 - 0.3585) / 0.3585, 1e-12);
    // Kept so the failed builds below can be shown to leave the matrix alone.
    const double kept = item.adaptation(0, 0);

    // A y of 0 is refused quietly, a white with no cone response with a text; A stays.
    EXPECT_FALSE(item.BuildBradfordMatrix({0.3, 0.0, 0.0}, kD50xy, WhiteForm::Chromaticity));
    EXPECT_TRUE(item.errorText.empty());
    EXPECT_FALSE(item.BuildBradfordMatrix({0, 0, 0}, {0.95, 1, 1.09}, WhiteForm::Tristimulus));
    EXPECT_EQ(item.errorText, "white has a zero cone response");
    EXPECT_EQ(item.adaptation(0, 0), kept);
}

}  // namespace
}  // namespace Brisol
