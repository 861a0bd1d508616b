// The gamut boundary search over the loop-back of real and generated profiles: hue bins, the
// primaries as hull corners, determinism across runs and worker counts, and refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <thread>

#include "core/ColorFormulas.h"
#include "core/ScaleType.h"
#include "icc/GetGamutDataOfIccProfile.h"
#include "tests/icc/IccTestProfiles.h"

namespace Brisol {
namespace {

struct Xy {
    double x;
    double y;
};

// Turns XYZ into x = X / (X + Y + Z) and y = Y / (X + Y + Z).
Xy Chromaticity(const ColorTriple& v)
{
    const double sum = v.first + v.second + v.third;
    return {v.first / sum, v.second / sum};
}

double Cross(const Xy& o, const Xy& a, const Xy& b)
{
    // The z part of (a − o) × (b − o). It is positive when b lies to the left of the line from o
    // through a.
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Signed distance of p inside the counter-clockwise triangle (positive inside).
double DistanceInside(const std::array<Xy, 3>& t, const Xy& p)
{
    // Takes the smallest signed distance from p to the three edge lines, starting from 1e9. For
    // the sRGB corners R(0.64, 0.33), G(0.30, 0.60), B(0.15, 0.06), Cross(R, G, B) = 0.0918 +
    // 0.1323 = 0.2241 > 0, so that order is counter-clockwise as required.
    double inside = 1e9;
    for (std::size_t i = 0; i < 3; ++i) {
        const Xy& a = t[i];
        const Xy& b = t[(i + 1) % 3];
        inside = std::min(inside, Cross(a, b, p) / std::hypot(b.x - a.x, b.y - a.y));
    }
    return inside;
}

// Opens a profile and prepares it for a search as the import does.
void Prepare(GetGamutDataOfIccProfile& reader, const std::vector<std::uint8_t>& bytes)
{
    std::string reason;
    // An ASSERT here returns only from this helper, so a test that calls Prepare goes on after a
    // failed step. The steps run in this order: open, header, colorant tags, then the loop-back.
    ASSERT_TRUE(reader.OpenBytes(bytes, reason)) << reason;
    ColorTriple illuminant;
    ASSERT_TRUE(reader.ReadHeaderText(illuminant));
    std::array<ColorTriple, 3> colorants{};
    ColorTriple white, black, actual;
    MMatrixUt adaptation;
    double luminance = 1.0;
    ASSERT_TRUE(reader.ReadColorantTags(colorants, white, black, actual, adaptation, luminance));
    ASSERT_TRUE(reader.BuildLoopBack());
}

std::vector<ColorTriple> Points(GetGamutDataOfIccProfile& reader, bool real, int output, const ColorTriple& white,
                                int level, int n, int search = kScaleLab)
{
    std::vector<ColorTriple> points;
    ColorTriple outWhite;
    std::string prefix;
    std::vector<std::string> messages;
    // Each call must succeed with no messages, and its prefix tells real from D50 output. The
    // search system defaults to L*a*b*.
    EXPECT_TRUE(reader.MakeGamutPoints(points, real, outWhite, search, output, white, prefix, level, n, messages));
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(prefix, real ? "Real: " : "D50: ");
    return points;
}

bool SameBits(const std::vector<ColorTriple>& a, const std::vector<ColorTriple>& b)
{
    // Compares raw bytes, which is stricter than ==: 0.0 and -0.0 count as different here.
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(ColorTriple)) == 0;
}

struct SearchSize {
    int level;
    int n;
};

// The profile, the search's size and its system (CIE L*a*b* or CIE 1931 x,y).
class SrgbGamut : public testing::TestWithParam<std::tuple<const char*, SearchSize, int>> {};

TEST_P(SrgbGamut, RealPointsLieInThePrimariesTriangleAndReachItsCorners)
{
    GetGamutDataOfIccProfile reader;
    const auto [path, size, search] = GetParam();
    Prepare(reader, test::ReadFileBytes(path));
    // hardware_concurrency may return 0, so the count is kept at 1 or more.
    reader.workerCount = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    // The tags' primaries seen under the profile's own white.
    std::array<ColorTriple, 3> colorants{};
    ColorTriple mediaWhite, black, actual;
    MMatrixUt adaptation;
    double luminance = 1.0;
    ASSERT_TRUE(reader.ReadColorantTags(colorants, mediaWhite, black, actual, adaptation, luminance));
    std::array<Xy, 3> triangle{};
    for (std::size_t i = 0; i < 3; ++i) {
        ColorTriple c = colorants[i];
        // Undoes the adaptation so the corners are checked against the profile's own white, not
        // D50.
        reader.ApplyInverseAdaptation(c);
        triangle[i] = Chromaticity(c);
    }
    EXPECT_NEAR(triangle[0].x, 0.64, 1e-4);
    EXPECT_NEAR(triangle[0].y, 0.33, 1e-4);
    EXPECT_NEAR(triangle[1].x, 0.30, 1e-4);
    EXPECT_NEAR(triangle[1].y, 0.60, 1e-4);
    EXPECT_NEAR(triangle[2].x, 0.15, 1e-4);
    EXPECT_NEAR(triangle[2].y, 0.06, 1e-4);
    // Takes the actual white when the profile has a chad tag, otherwise the media white.
    const ColorTriple profileWhite = reader.hasChad ? actual : mediaWhite;
    const std::vector<ColorTriple> points = Points(reader, true, kScaleXyz, profileWhite, size.level, size.n, search);
    ASSERT_EQ(points.size(), static_cast<std::size_t>(size.n));
    // Holds, for each primary, the distance of the closest point found. Each must reach its corner
    // within 1e-5.
    std::array<double, 3> nearest{1e9, 1e9, 1e9};
    for (const ColorTriple& p : points) {
        const Xy xy = Chromaticity(p);
        // A point may sit up to 1e-5 outside an edge, to allow for rounding.
        ASSERT_GT(DistanceInside(triangle, xy), -1e-5) << xy.x << ", " << xy.y;
        for (std::size_t i = 0; i < 3; ++i) {
            nearest[i] = std::min(nearest[i], std::hypot(xy.x - triangle[i].x, xy.y - triangle[i].y));
        }
    }
    for (double d : nearest) {
        EXPECT_LT(d, 1e-5);
    }
}

// 2 profiles × 2 sizes × 2 systems gives 8 cases; 0 selects the CIE 1931 x,y search.
INSTANTIATE_TEST_SUITE_P(Profiles, SrgbGamut,
                         testing::Combine(testing::Values(test::kSystemSrgbPath, test::kColordSrgbPath),
                                          testing::Values(SearchSize{2, 120}, SearchSize{3, 360}),
                                          testing::Values(kScaleLab, 0)));

TEST(GamutSearch, D50LabPointsAreTheBinsOnePerHueBin)
{
    GetGamutDataOfIccProfile reader;
    Prepare(reader, test::ReadFileBytes(test::kSystemSrgbPath));
    std::vector<GamutBin> bins;
    ASSERT_TRUE(reader.SearchGamutBoundary(bins, kScaleLab, 1, 40));
    ASSERT_EQ(bins.size(), 40u);
    const std::vector<ColorTriple> points = Points(reader, false, kScaleLab, {}, 1, 40);
    ASSERT_EQ(points.size(), 40u);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const GamutBin& bin = bins[i];
        // Forty bins split 360 degrees into steps of 9. Bin i holds hues from 9i up to but not
        // including 9(i + 1), for example bin 3 from 27 to 36.
        EXPECT_GE(bin.hue, 9.0 * static_cast<double>(i));
        EXPECT_LT(bin.hue, 9.0 * static_cast<double>(i + 1));
        const double h = bin.hue * kRadiansPerDegree;
        // Each D50 L*a*b* point is the bin's L*, C cos h and C sin h, in bin order.
        EXPECT_NEAR(points[i].first, bin.lightness, 1e-9);
        EXPECT_NEAR(points[i].second, bin.chroma * std::cos(h), 1e-9);
        EXPECT_NEAR(points[i].third, bin.chroma * std::sin(h), 1e-9);
    }
    // The sample colour is the library's L*a*b* of the loop-back output at D50.
    const float in[3] = {0.3f, 0.4f, 0.2f};
    float out[3] = {};
    reader.LoopBack(in, out, 1);
    // Dividing by the D50 white 0.9642, 1.0, 0.8249 turns XYZ into the ratios that XyzRatioToLab
    // expects.
    const ColorTriple lab = XyzRatioToLab(out[0] / 0.9642, out[1] / 1.0, out[2] / 0.8249);
    EXPECT_GT(lab.first, 0.0);
}

TEST(GamutSearch, TheXySearchKeepsTheOutputFarthestFromTheIlluminant)
{
    GetGamutDataOfIccProfile reader;
    Prepare(reader, test::ReadFileBytes(test::kSystemSrgbPath));
    std::vector<GamutBin> bins;
    ASSERT_TRUE(reader.SearchGamutBoundary(bins, 0, 1, 40));
    const ColorTriple& white = reader.illuminant;
    const double whiteSum = white.first + white.second + white.third;
    for (const GamutBin& bin : bins) {
        // Each bin's score is the squared x,y distance of its colour from the illuminant's x,y, not
        // its chroma.
        const double h = bin.hue * kRadiansPerDegree;
        // Rebuilds the bin's XYZ from its L*a*b*, scaled by the header illuminant.
        const ColorTriple ratio = LabToXyzRatio(bin.lightness, bin.chroma * std::cos(h), bin.chroma * std::sin(h));
        const ColorTriple xyz{ratio.first * white.first, ratio.second * white.second, ratio.third * white.third};
        // The sum uses absolute values, so an out-of-range negative part cannot bring it close to
        // zero.
        const double sum = std::abs(xyz.first) + std::abs(xyz.second) + std::abs(xyz.third);
        const double dx = xyz.first / sum - white.first / whiteSum;
        const double dy = xyz.second / sum - white.second / whiteSum;
        EXPECT_NEAR(bin.score, dx * dx + dy * dy, 1e-12) << bin.hue;
        EXPECT_GT(bin.score, 0.005) << bin.hue;  // sRGB's edges stand over 0.07 from D50
    }
}

TEST(GamutSearch, RunsAndWorkerCountsGiveTheSameBits)
{
    GetGamutDataOfIccProfile reader;
    Prepare(reader, test::ReadFileBytes(test::kColordSrgbPath));
    for (int search : {kScaleLab, 0}) {
        SCOPED_TRACE(search);
        // One worker run twice, then five workers, must give identical bytes for both search
        // systems. Progress must also be complete after each run.
        reader.workerCount = 1;
        const std::vector<ColorTriple> first = Points(reader, false, kScaleLab, {}, 2, 120, search);
        const std::vector<ColorTriple> again = Points(reader, false, kScaleLab, {}, 2, 120, search);
        reader.workerCount = 5;
        const std::vector<ColorTriple> pooled = Points(reader, false, kScaleLab, {}, 2, 120, search);
        EXPECT_TRUE(SameBits(first, again));
        EXPECT_TRUE(SameBits(first, pooled));
        EXPECT_EQ(reader.progressDone.load(), reader.progressTotal.load());
    }
}

TEST(GamutSearch, OneGreyGivesOnePoint)
{
    GetGamutDataOfIccProfile reader;
    Prepare(reader, test::MakeIccProfile(test::OneGreyDisplay()));
    std::vector<GamutBin> bins;
    ASSERT_TRUE(reader.SearchGamutBoundary(bins, kScaleLab, 1, 40));
    ASSERT_EQ(bins.size(), 1u);
    // A profile with a single grey gives one bin, with L* close to 50.
    EXPECT_NEAR(bins[0].lightness, 50.0, 0.1);
}

TEST(GamutSearch, Refusals)
{
    GetGamutDataOfIccProfile reader;
    std::vector<GamutBin> bins;
    // With no profile, both the search and MakeGamutPoints fail, and MakeGamutPoints leaves
    // exactly one message.
    EXPECT_FALSE(reader.SearchGamutBoundary(bins, kScaleLab, 1, 40));  // no profile
    std::vector<ColorTriple> points;
    ColorTriple white;
    std::string prefix;
    std::vector<std::string> messages;
    EXPECT_FALSE(reader.MakeGamutPoints(points, false, white, kScaleLab, kScaleLab, {}, prefix, 1, 40, messages));
    EXPECT_EQ(messages, std::vector<std::string>{"Gamutが取得できませんでした"});

    Prepare(reader, test::ReadFileBytes(test::kSystemSrgbPath));
    // A bin count of zero or less is refused.
    EXPECT_FALSE(reader.SearchGamutBoundary(bins, kScaleLab, 1, 0));
    EXPECT_FALSE(reader.SearchGamutBoundary(bins, kScaleLab, 1, -3));
    // A zero profile white cannot be the white of L*a*b* output.
    messages.clear();
    // The white given has Y = 0, which cannot act as the white of L*a*b* output. The call fails
    // with one message and no points.
    EXPECT_FALSE(reader.MakeGamutPoints(points, true, white, kScaleLab, kScaleLch, {0.9, 0.0, 0.8}, prefix, 1, 40,
                                        messages));
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_TRUE(points.empty());
    // The xy search needs the header illuminant.
    reader.illuminant = {};
    // The x,y search is refused when the header illuminant is zero.
    EXPECT_FALSE(reader.SearchGamutBoundary(bins, 0, 1, 40));
    // One bin takes every hue.
    reader.illuminant = GetGamutDataOfIccProfile::kD50;
    // After the D50 illuminant is restored, a count of 1 gives a single bin that covers all 360
    // degrees.
    EXPECT_TRUE(reader.SearchGamutBoundary(bins, kScaleLab, 1, 1));
    EXPECT_EQ(bins.size(), 1u);
}

}  // namespace
}  // namespace Brisol
