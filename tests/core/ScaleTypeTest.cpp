/*
 * Checks the scale-type keyword tables and the standard RGB system lookups. Every keyword given
 * for a code must look up to that same code, and lookups match exact text only. Label queries fill
 * their strings only for codes that have labels. The RGB lookups fill a preset by index and leave
 * their outputs alone on a bad index, and the list call replaces a vector's contents with systems
 * followed by white points.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/ScaleType.h"
#include "core/StandardRgbSystem.h"

namespace Brisol {
namespace {

TEST(ScaleType, EveryWrittenKeywordReadsBack)
{
    int keywords = 0;
    // Codes 0 to 30 are scanned. Codes with no keyword return nullptr and are skipped, and exactly
    // 20 of them have one.
    for (ScaleType code = 0; code <= 30; ++code) {
        const char* keyword = GetScaleTypeKeyword(code);
        if (keyword != nullptr) {
            ++keywords;
            EXPECT_EQ(FindScaleTypeByKeyword(keyword), code) << keyword;
        }
    }
    EXPECT_EQ(keywords, 20);
    EXPECT_EQ(GetScaleTypeKeyword(22), nullptr);
    EXPECT_EQ(GetScaleTypeKeyword(17), nullptr);
    EXPECT_STREQ(GetScaleTypeKeyword(20), "CIE1964XYZ");
    EXPECT_STREQ(GetScaleTypeKeyword(15), "CCT(c2=1.438)_CIE1960_duv");
}

TEST(ScaleType, KeywordLookupIsExact)
{
    EXPECT_EQ(FindScaleTypeByKeyword("HSVmodel"), 9);
    EXPECT_EQ(FindScaleTypeByKeyword("HSV_cylinder"), 9);
    EXPECT_EQ(FindScaleTypeByKeyword("HSV_cone"), 8);
    // 100 is the not-found result for a case difference, a trailing space, empty text and a null
    // pointer alike.
    EXPECT_EQ(FindScaleTypeByKeyword("hsv_cylinder"), 100);
    EXPECT_EQ(FindScaleTypeByKeyword("CIE1931XYZ "), 100);
    EXPECT_EQ(FindScaleTypeByKeyword(""), 100);
    EXPECT_EQ(FindScaleTypeByKeyword(nullptr), 100);
}

TEST(ScaleType, Labels)
{
    std::string first = "keep", second, third, difference = "keep";
    // On a false return, the output strings keep the values they had.
    EXPECT_FALSE(GetScaleTypeLabels(12, first, second, third, &difference));
    EXPECT_FALSE(GetScaleTypeLabels(15, first, second, third, &difference));
    EXPECT_FALSE(GetScaleTypeLabels(100, first, second, third, &difference));
    EXPECT_EQ(first, "keep");
    EXPECT_TRUE(GetScaleTypeLabels(11, first, second, third, &difference));
    EXPECT_EQ(first + "|" + second + "|" + third + "|" + difference, "CCT|du'v'| |d-bad");
    difference = "untouched";
    // The difference pointer may be left out, and code 16 still fills its three labels.
    EXPECT_TRUE(GetScaleTypeLabels(16, first, second, third));
    EXPECT_EQ(first + "|" + second + "|" + third + "|" + difference, "CCT|MPCD| |untouched");
}

TEST(StandardRgbSystem, RowsAndBadIndex)
{
    RgbwPreset preset;
    preset.r.third = 7.0;
    ASSERT_TRUE(GetStandardRgbSystem(2, preset));
    EXPECT_EQ(preset.name, "sRGB");
    EXPECT_EQ(preset.scaleType, 0);
    EXPECT_EQ(preset.g.first, 0.3);
    EXPECT_EQ(preset.g.second, 0.6);
    EXPECT_EQ(preset.w.first, 0.312713);
    EXPECT_EQ(preset.r.third, 7.0);  // third values are left as they were

    RgbwPreset untouched;
    untouched.name = "mine";
    // 10 and -1 fall outside the table, and the preset keeps its name.
    EXPECT_FALSE(GetStandardRgbSystem(10, untouched));
    EXPECT_FALSE(GetStandardRgbSystem(-1, untouched));
    EXPECT_EQ(untouched.name, "mine");

    double v[8] = {1, 1, 1, 1, 1, 1, 1, 1};
    std::string name;
    // For a bad index the name becomes "- error -" and the eight numbers keep their values.
    GetStandardRgbPrimaries(10, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], name);
    EXPECT_EQ(name, "- error -");
    EXPECT_EQ(v[0], 1.0);
    GetStandardRgbPrimaries(7, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], name);
    EXPECT_EQ(name, "ROMM RGB");
    EXPECT_EQ(v[5], 0.0001);
}

TEST(StandardRgbSystem, ListHoldsSystemsThenWhites)
{
    std::vector<RgbwPreset> presets(3);
    // The vector starts with three entries and ends with 26, so the list replaces its contents
    // rather than appending.
    ListStandardRgbSystems(presets);
    ASSERT_EQ(presets.size(), 26u);
    const char* expected[] = {"BT.2020", "DCI-P3", "AdobeRGB", "sRGB", "EBU", "SMPTE-240M", "SMPTE-C",
                              "NTSC", "AppleRGB", "ROMM RGB", "A", "B", "C", "D50", "D55", "D65", "D75",
                              "D93", "E", "A(10)", "B(10)", "C(10)", "D50(10)", "D55(10)", "D65(10)", "D75(10)"};
    for (std::size_t i = 0; i < presets.size(); ++i) {
        EXPECT_EQ(presets[i].name, expected[i]) << i;
        EXPECT_EQ(presets[i].scaleType, 0);
    }
    // Entries from index 10 on are white points, with zero primaries.
    const RgbwPreset& a = presets[10];
    EXPECT_EQ(a.r.first, 0.0);
    EXPECT_EQ(a.b.second, 0.0);
    EXPECT_EQ(a.w.first, 0.44757);
    EXPECT_EQ(a.w.second, 0.40745);
    EXPECT_EQ(presets[25].w.second, 0.3174);
    EXPECT_EQ(presets[0].b.second, 0.046);
    EXPECT_EQ(presets[0].r.third, 0.0);
}

}  // namespace
}  // namespace Brisol
