/*
 * Checks CalcCIEDE2000 against a CSV of published reference pairs and checks CalcCMC against cases
 * built by hand. LoadSharmaPairs reads the file on each call and turns every comma-separated row
 * into 21 numbers. It keeps only the row number, the two L*a*b* colours and the expected
 * difference. The tests then check both argument orders, the parametric weights, and the CMC
 * lightness and hue branches.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "core/ColorDifference.h"

namespace Brisol {
namespace {

// One reference row: the row number, the two L*a*b* colours from fields 1 to 3 and 4 to 6, and the
// expected CIEDE2000 difference from field 20. The fields in between are parsed but not kept.
struct SharmaPair {
    int number = 0;
    double lab1[3] = {};
    double lab2[3] = {};
    double deltaE = 0.0;
};

std::vector<SharmaPair> LoadSharmaPairs()
{
    // VELKORA_TEST_DATA_DIR is a string literal joined to the file name at compile time. If the
    // file cannot be opened, the loop reads nothing and the 34-row check in the test fails.
    std::ifstream file(VELKORA_TEST_DATA_DIR "/ciede2000_sharma2005.csv");
    std::vector<SharmaPair> pairs;
    std::string line;
    std::getline(file, line);  // header
    while (std::getline(file, line)) {
        std::vector<double> fields;
        const char* p = line.data();
        const char* end = line.data() + line.size();
        // Parses one number at a time and then steps over one character, the comma, so
        // "1,50,2.6772" yields 1, 50 and 2.6772. A parse error is reported, but the value, still
        // 0.0, is pushed anyway.
        while (p < end) {
            double value = 0.0;
            const auto result = std::from_chars(p, end, value);
            EXPECT_EQ(result.ec, std::errc()) << line;
            fields.push_back(value);
            p = result.ptr < end ? result.ptr + 1 : end;
        }
        // A row without exactly 21 fields is reported and skipped, so the fixed indexes below
        // never read past the end.
        if (fields.size() != 21) {
            ADD_FAILURE() << "bad line: " << line;
            continue;
        }
        SharmaPair pair;
        pair.number = static_cast<int>(fields[0]);
        for (int i = 0; i < 3; ++i) {
            pair.lab1[i] = fields[static_cast<std::size_t>(1 + i)];
            pair.lab2[i] = fields[static_cast<std::size_t>(4 + i)];
        }
        pair.deltaE = fields[20];
        pairs.push_back(pair);
    }
    return pairs;
}

TEST(ColorDifference, Ciede2000ReproducesThePublishedPairsBothWays)
{
    const std::vector<SharmaPair> pairs = LoadSharmaPairs();
    // The file must yield exactly 34 rows. A short or failed read stops the test here instead of
    // quietly comparing fewer pairs.
    ASSERT_EQ(pairs.size(), 34u);
    for (const SharmaPair& p : pairs) {
        const double forward =
            CalcCIEDE2000(p.lab1[0], p.lab1[1], p.lab1[2], p.lab2[0], p.lab2[1], p.lab2[2], 1.0, 1.0, 1.0);
        const double backward =
            CalcCIEDE2000(p.lab2[0], p.lab2[1], p.lab2[2], p.lab1[0], p.lab1[1], p.lab1[2], 1.0, 1.0, 1.0);
        // The published value must be met to 1e-4. Swapping the colours must give the same result
        // to 1e-12, because CIEDE2000 is symmetric in its two colours.
        EXPECT_NEAR(forward, p.deltaE, 1e-4) << "pair " << p.number;
        EXPECT_NEAR(backward, forward, 1e-12) << "pair " << p.number;
    }
}

TEST(ColorDifference, Ciede2000ParametricFactorsAndIdentity)
{
    EXPECT_EQ(CalcCIEDE2000(50, 2.6772, -79.7751, 50, 2.6772, -79.7751, 1, 1, 1), 0.0);
    EXPECT_EQ(CalcCIEDE2000(0, 0, 0, 0, 0, 0, 1, 1, 1), 0.0);
    // A pure lightness difference at L' = 50 has S_L = 1, so kL divides it directly.
    EXPECT_NEAR(CalcCIEDE2000(45, 0, 0, 55, 0, 0, 1, 1, 1), 10.0, 1e-12);
    // This pair also straddles L' = 50, so kL = 2 exactly halves the difference.
    EXPECT_NEAR(CalcCIEDE2000(49, 0, 0, 51, 0, 0, 2, 1, 1), CalcCIEDE2000(49, 0, 0, 51, 0, 0, 1, 1, 1) / 2.0,
                1e-12);
}

TEST(ColorDifference, CmcWeightsFromTheReference)
{
    EXPECT_EQ(CalcCMC(50, 10, 20, 50, 10, 20, 2, 1), 0.0);
    const double forward = CalcCMC(40, 30, -10, 60, -5, 25, 2, 1);
    const double backward = CalcCMC(60, -5, 25, 40, 30, -10, 2, 1);
    // CMC weights by the first colour only, so swapping the arguments here changes the result by
    // more than 0.1.
    EXPECT_GT(std::fabs(forward - backward), 0.1);

    // Below L* 16 S_L is the constant 0.511: a pure lightness step of 0.511 gives 1 at l = 1.
    EXPECT_NEAR(CalcCMC(15.9, 0, 0, 15.9 - 0.511, 0, 0, 1, 1), 1.0, 1e-12);
    // At L* = 16 the other branch applies: 0.040975 × 16 / (1 + 0.01765 × 16) ≈ 0.5112. A step of
    // that size again gives 1, which pins the branch boundary.
    const double sL16 = 0.040975 * 16.0 / (1.0 + 0.01765 * 16.0);
    EXPECT_NEAR(CalcCMC(16, 0, 0, 16 - sL16, 0, 0, 1, 1), 1.0, 1e-12);
}

TEST(ColorDifference, CmcHueBranchAtThreeHundredFortyFive)
{
    // A hue step around a reference at exactly 345 degrees uses T = 0.36 + |0.4 cos(380)|.
    const double rad = 345.0 * 0.017453292519943295;
    // Both colours have chroma 30 and L* 50, so only the hue term contributes and l and c drop
    // out.
    const double c1 = 30.0;
    const double a1 = c1 * std::cos(rad), b1 = c1 * std::sin(rad);
    const double rad2 = 346.0 * 0.017453292519943295;
    const double a2 = c1 * std::cos(rad2), b2 = c1 * std::sin(rad2);
    // S_C at chroma 30 is 0.0638 × 30 / 1.393 + 0.638 ≈ 2.012.
    const double sC = 0.0638 * c1 / (1.0 + 0.0131 * c1) + 0.638;
    // F = √(30⁴ / (30⁴ + 1900)) ≈ 0.9988, so T carries almost all of the weight.
    const double f = std::sqrt(std::pow(c1, 4) / (std::pow(c1, 4) + 1900.0));
    // cos 380° equals cos 20° ≈ 0.9397, so T ≈ 0.36 + 0.3759 = 0.7359.
    const double t = 0.36 + std::fabs(0.4 * std::cos(380.0 * 0.017453292519943295));
    const double sH = sC * (f * t + 1.0 - f);
    // With equal L* and chroma, ΔH is the straight-line a*b* distance between the two points.
    const double deltaH = std::hypot(a1 - a2, b1 - b2);
    EXPECT_NEAR(CalcCMC(50, a1, b1, 50, a2, b2, 2, 1), deltaH / sH, 1e-9);
}

}  // namespace
}  // namespace Brisol
