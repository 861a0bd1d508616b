/*
 * Tests CorrectPrimariesForBlack, which takes a rule number, source RGBW primaries and a black
 * triple, and fills output primaries and an error text. Every call uses the sRGB primaries with
 * the D65 white and one small black, then checks one property of the result. The properties are: a
 * white that is the sum of the primaries under rules 0 to 3, the scaling or subtraction that each
 * rule applies, and, when a call is refused, the exact error text and an output left as it was.
 */
#include <gtest/gtest.h>

#include <string>

#include "items/BlackPointCorrection.h"

namespace Brisol {
namespace {

// sRGB primaries (XYZ at their full luminance) and D65.
const RgbwPrimaries kSource{{0.4124, 0.2126, 0.0193},
                            {0.3576, 0.7152, 0.1192},
                            {0.1805, 0.0722, 0.9505},
                            {0.95047, 1.0, 1.08883}};
// The black is slightly above zero and differs per channel, so each rule's per-component
// arithmetic shows in the results.
const ColorTriple kBlack{0.002, 0.0021, 0.0023};

// Compares the three components with one tolerance; `what` labels the quantity in a failure
// message.
void ExpectTriple(const ColorTriple& actual, const ColorTriple& expected, double tolerance, const char* what)
{
    EXPECT_NEAR(actual.first, expected.first, tolerance) << what;
    EXPECT_NEAR(actual.second, expected.second, tolerance) << what;
    EXPECT_NEAR(actual.third, expected.third, tolerance) << what;
}

// Sums red, green and blue per component and ignores the white; the tests compare an output white
// against this sum.
ColorTriple SumOf(const RgbwPrimaries& p)
{
    return {p.red.first + p.green.first + p.blue.first, p.red.second + p.green.second + p.blue.second,
            p.red.third + p.green.third + p.blue.third};
}

TEST(BlackPointCorrection, EveryRuleMakesTheWhiteTheSumOfItsPrimaries)
{
    // Rules 0 to 3 all succeed on these inputs, and the 1e-15 tolerance checks that the white is
    // built as the sum of the corrected primaries.
    for (int mode = 0; mode <= 3; ++mode) {
        RgbwPrimaries out;
        std::string error;
        ASSERT_TRUE(CorrectPrimariesForBlack(mode, kSource, kBlack, out, error)) << mode << error;
        EXPECT_TRUE(error.empty());
        ExpectTriple(out.white, SumOf(out), 1e-15, "W' = R' + G' + B'");
    }
}

TEST(BlackPointCorrection, SimpleAddKeepsThePrimariesNotTheSourceWhite)
{
    RgbwPrimaries out;
    std::string error;
    // Rule 0 keeps the primaries bit for bit (zero tolerance) and replaces the source D65 white
    // with their sum.
    ASSERT_TRUE(CorrectPrimariesForBlack(0, kSource, kBlack, out, error));
    ExpectTriple(out.red, kSource.red, 0, "R");
    ExpectTriple(out.blue, kSource.blue, 0, "B");
    ExpectTriple(out.white, SumOf(kSource), 0, "W");
}

TEST(BlackPointCorrection, ConstantWhiteKeepsTheWhiteWithTheBlackAndEachChromaticity)
{
    RgbwPrimaries out;
    std::string error;
    ASSERT_TRUE(CorrectPrimariesForBlack(1, kSource, kBlack, out, error));
    // Adding K back to the corrected white must give the source white within 1e-12.
    const ColorTriple withBlack{out.white.first + kBlack.first, out.white.second + kBlack.second,
                                out.white.third + kBlack.third};
    ExpectTriple(withBlack, kSource.white, 1e-12, "W' + K");
    // Each primary is only scaled.
    EXPECT_NEAR(out.green.first / out.green.second, kSource.green.first / kSource.green.second, 1e-12);
    EXPECT_NEAR(out.green.third / out.green.second, kSource.green.third / kSource.green.second, 1e-12);
}

TEST(BlackPointCorrection, PrimaryAndLuminanceRulesSubtractTheBlack)
{
    RgbwPrimaries prim;
    RgbwPrimaries lumi;
    std::string error;
    ASSERT_TRUE(CorrectPrimariesForBlack(2, kSource, kBlack, prim, error));
    // Rule 2 subtracts K from each primary, e.g. red 0.4124 - 0.002 = 0.4104, 0.2126 - 0.0021 =
    // 0.2105, 0.0193 - 0.0023 = 0.0170.
    ExpectTriple(prim.red, {0.4104, 0.2105, 0.0170}, 1e-15, "R - K");
    ASSERT_TRUE(CorrectPrimariesForBlack(3, kSource, kBlack, lumi, error));
    // The same chromaticities, scaled so that the white keeps the source's luminance less K's.
    const double k = lumi.red.first / prim.red.first;
    ExpectTriple(lumi.blue, {k * prim.blue.first, k * prim.blue.second, k * prim.blue.third}, 1e-15, "B");
    // The white's Y must be 1.0 - 0.0021 = 0.9979.
    EXPECT_NEAR(lumi.white.second, kSource.white.second - kBlack.second, 1e-15);
}

TEST(BlackPointCorrection, RefusalsGiveTheirTextsAndKeepTheOutput)
{
    RgbwPrimaries blackOverBlue = kSource;
    blackOverBlue.blue.second = 0.0021;  // B - K has Y = 0: row 1 (Y), column 2 (B)
    RgbwPrimaries negativeGreen = kSource;
    negativeGreen.green = {0.001, -0.5, 0.2};  // row 0 (X) is the first in row order
    RgbwPrimaries dependent = kSource;
    // Blue is the sum of red and green, so the primaries are linearly dependent; rule 1 reports
    // that, not a zero.
    dependent.blue = {0.4124 + 0.3576, 0.2126 + 0.7152, 0.0193 + 0.1192};
    struct Case {
        int mode;
        const RgbwPrimaries* source;
        const char* error;
    };
    // Zero errors name the row and column and end with a space; rules 4 and -1 are outside 0 to 3
    // and fail with an empty text.
    const Case cases[] = {
        {2, &blackOverBlue, "there is Zero in RGB system 1 2 "},
        {3, &blackOverBlue, "there is Zero in RGB system 1 2 "},
        {2, &negativeGreen, "there is Zero in RGB system 0 1 "},
        {1, &dependent, "RGB primaries are not independent"},
        {4, &kSource, ""},
        {-1, &kSource, ""},
    };
    for (const Case& c : cases) {
        RgbwPrimaries out;
        // Red is seeded with 7s so the check after the call shows that a refusal writes nothing
        // into the output.
        out.red = {7, 7, 7};
        std::string error;
        EXPECT_FALSE(CorrectPrimariesForBlack(c.mode, *c.source, kBlack, out, error)) << c.mode;
        EXPECT_EQ(error, c.error) << c.mode;
        ExpectTriple(out.red, {7, 7, 7}, 0, "untouched");
    }
}

}  // namespace
}  // namespace Brisol
