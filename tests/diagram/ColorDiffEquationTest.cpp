/*
 * Checks the color-difference equation entries: their new-entry defaults, the mapping between
 * kinds and their words, the reset to a standard list, and the numeric results of ΔE*ab, ΔE94,
 * dE2000 and CMC through CalcDE94 and EvaluateColorDiff. The two constant triples share L* 50 and
 * differ only by (3, 4) in a*, b*. That gives a difference of 5 and a chroma of 5 for kChromatic,
 * numbers several tests use.
 */
#include "items/ColorDiffEquation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Brisol {
namespace {

constexpr ColorTriple kGrey{50.0, 0.0, 0.0};
constexpr ColorTriple kChromatic{50.0, 3.0, 4.0};

TEST(ColorDiffEquation, NewEntryDefaults)
{
    const ColorDiffEquation entry;
    EXPECT_EQ(entry.kind, ColorDiffKind::CIE1976Lab_dEab);
    EXPECT_FALSE(entry.enabled);
    EXPECT_EQ(entry.p, (std::array<double, 5>{1.0, 1.0, 1.0, 0.045, 0.015}));
    EXPECT_FALSE(entry.chromaFlag);
}

TEST(ColorDiffEquation, KindWordsReadBack)
{
    // Kinds 0 to 4 are each turned into their word and found again, so word and kind must map back
    // to each other.
    for (int k = 0; k <= 4; ++k) {
        const auto kind = static_cast<ColorDiffKind>(k);
        ColorDiffKind found = ColorDiffKind::CIE1976Lab_dEab;
        ASSERT_TRUE(FindColorDiffKind(ColorDiffKindWord(kind), found)) << k;
        EXPECT_EQ(found, kind);
    }
    ColorDiffKind kind = ColorDiffKind::CMC_dE;
    // Matching is case-sensitive, and a failed lookup leaves the output kind unchanged, as the
    // check on CMC_dE shows.
    EXPECT_FALSE(FindColorDiffKind("cmc_dE", kind));
    EXPECT_FALSE(FindColorDiffKind("", kind));
    EXPECT_EQ(kind, ColorDiffKind::CMC_dE);
    EXPECT_STREQ(ColorDiffKindWord(ColorDiffKind::CIE1976Lab_dE2000), "CIE1976Lab_dE2000");
}

TEST(ColorDiffEquation, ResetKeepsParametersAndSetsTheFourKinds)
{
    // Six entries go in with changed parameters and flags. The reset cuts the list to four, sets
    // their kinds in a fixed order and enables them, but keeps the parameters of the entries it
    // kept.
    std::vector<ColorDiffEquation> list(6);
    list[1].p = {2.0, 1.0, 1.0, 0.0, 0.0};
    list[5].enabled = true;
    ResetColorDiffEquations(list);
    ASSERT_EQ(list.size(), 4U);
    const ColorDiffKind kinds[] = {ColorDiffKind::CIE1976Lab_dEab, ColorDiffKind::CIE1976Lab_dE2000,
                                   ColorDiffKind::CIE1976Lab_dE94, ColorDiffKind::CMC_dE};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(list[i].kind, kinds[i]);
        EXPECT_TRUE(list[i].enabled);
    }
    EXPECT_EQ(list[1].p[0], 2.0);

    std::vector<ColorDiffEquation> empty;
    // An empty list grows to four entries that carry the default parameters.
    ResetColorDiffEquations(empty);
    ASSERT_EQ(empty.size(), 4U);
    EXPECT_EQ(empty[3].p, ColorDiffEquation{}.p);
}

TEST(ColorDiffEquation, GreyAgainstChromaticGivesFiveByDeltaEabAndDe94)
{
    EXPECT_DOUBLE_EQ(CalcDeltaEab(kGrey, kChromatic), 5.0);
    // With grey as reference, C1 is 0, so SC = SH = 1. ΔC is -5 and ΔH² = 25 - 25 = 0, so ΔE94 =
    // sqrt(25) = 5, the same as ΔE*ab.
    const ColorDiffEquation de94{ColorDiffKind::CIE1976Lab_dE94, true, {1.0, 1.0, 1.0, 0.045, 0.015}, false};
    double value = 0.0;
    ASSERT_TRUE(EvaluateColorDiff(de94, kGrey, kChromatic, value));
    EXPECT_NEAR(value, 5.0, 1e-12);
}

TEST(ColorDiffEquation, De94ReferenceChromaAgainstGeometricMean)
{
    // Published textile-free graphic-arts form (K1 0.045, K2 0.015, all weights 1) at two chromas.
    const ColorTriple reference{50.0, 2.6772, -79.7751};
    const ColorTriple sample{50.0, 0.0, -82.7485};
    // c1 is about 79.82 and c2 is 82.7485. Both lightnesses are 50, so the expected formula leaves
    // out the lightness term.
    const double c1 = std::hypot(reference.second, reference.third);
    const double c2 = std::hypot(sample.second, sample.third);
    const double dc = c1 - c2;
    const double dh2 = std::pow(reference.second - sample.second, 2) + std::pow(reference.third - sample.third, 2) -
                       dc * dc;
    // The chroma c weights SC = 1 + K1·c and SH = 1 + K2·c. Without the chroma flag CalcDE94 must
    // use the reference chroma c1; with it, the geometric mean sqrt(c1·c2).
    const auto expected = [&](double c) {
        return std::sqrt(std::pow(dc / (1.0 + 0.045 * c), 2) + dh2 / std::pow(1.0 + 0.015 * c, 2));
    };
    EXPECT_NEAR(CalcDE94(reference, sample, 1, 1, 1, 0.045, 0.015, false), expected(c1), 1e-12);
    EXPECT_NEAR(CalcDE94(reference, sample, 1, 1, 1, 0.045, 0.015, true), expected(std::sqrt(c1 * c2)), 1e-12);
    // A swap changes the weighting chroma only without the chroma flag.
    EXPECT_NE(CalcDE94(sample, reference, 1, 1, 1, 0.045, 0.015, false),
              CalcDE94(reference, sample, 1, 1, 1, 0.045, 0.015, false));
    EXPECT_NEAR(CalcDE94(sample, reference, 1, 1, 1, 0.045, 0.015, true),
                CalcDE94(reference, sample, 1, 1, 1, 0.045, 0.015, true), 1e-12);
}

TEST(ColorDiffEquation, De94ZeroWeightOrFactorGivesMinusOne)
{
    struct Case {
        double kl, kc, kh, k1, k2;
    };
    // C1 = 5 for the chromatic reference: K1 = -0.2 makes SC 0, K2 = -0.2 makes SH 0.
    const Case cases[] = {{0, 1, 1, 0.045, 0.015},
                          {1, 0, 1, 0.045, 0.015},
                          {1, 1, 0, 0.045, 0.015},
                          {1, 1, 1, -0.2, 0.015},
                          {1, 1, 1, 0.045, -0.2}};
    for (const Case& c : cases) {
        EXPECT_EQ(CalcDE94(kChromatic, kGrey, c.kl, c.kc, c.kh, c.k1, c.k2, false), -1.0)
            << c.kl << " " << c.kc << " " << c.kh << " " << c.k1 << " " << c.k2;
    }
}

TEST(ColorDiffEquation, De94HueTermNeverNegative)
{
    // Same hue, different chroma: Δa² + Δb² − ΔC² is zero exactly and a tiny negative number after
    // rounding for many such pairs; the result must stay a number.
    for (int i = 1; i < 200; ++i) {
        // b is a times 1.1, so both share one hue. The expected value is |ΔC| / (1 + 0.045·C1),
        // since the hue term should vanish.
        const double t = 0.1 * i;
        const ColorTriple a{50.0, 0.3 * t, 0.7 * t};
        const ColorTriple b{50.0, 0.3 * t * 1.1, 0.7 * t * 1.1};
        const double value = CalcDE94(a, b, 1, 1, 1, 0.045, 0.015, false);
        ASSERT_FALSE(std::isnan(value)) << i;
        const double c1 = std::hypot(a.second, a.third);
        EXPECT_NEAR(value, std::abs(c1 - std::hypot(b.second, b.third)) / (1.0 + 0.045 * c1), 1e-9);
    }
}

TEST(ColorDiffEquation, EvaluateByKind)
{
    ColorDiffEquation equation;
    equation.p = {2.0, 1.0, 1.0, 0.045, 0.015};
    // The sentinel -7 shows that an unsupported kind returns false and leaves the output
    // untouched.
    double value = -7.0;
    equation.kind = ColorDiffKind::AdamsNickerson;
    EXPECT_FALSE(EvaluateColorDiff(equation, kGrey, kChromatic, value));
    EXPECT_EQ(value, -7.0);

    // lighter differs from grey by 10 in L* and by 5 in chroma, so every kind has both lightness
    // and chroma terms to weigh.
    const ColorTriple lighter{60.0, 3.0, 4.0};
    equation.kind = ColorDiffKind::CIE1976Lab_dE2000;
    ASSERT_TRUE(EvaluateColorDiff(equation, kGrey, lighter, value));
    EXPECT_GT(value, 0.0);
    // The copy differs only in p[0] (kL), so the smaller value with kL = 2 comes from the
    // lightness term alone.
    ColorDiffEquation unit = equation;
    unit.p[0] = 1.0;
    double unitValue = 0.0;
    ASSERT_TRUE(EvaluateColorDiff(unit, kGrey, lighter, unitValue));
    EXPECT_LT(value, unitValue);  // kL = 2 halves the lightness term

    // CMC is evaluated with the same parameters and must give a positive difference for the same
    // pair.
    equation.kind = ColorDiffKind::CMC_dE;
    ASSERT_TRUE(EvaluateColorDiff(equation, kGrey, lighter, value));
    EXPECT_GT(value, 0.0);
}

}  // namespace
}  // namespace Brisol
