/*
 * Tests ColorCoordutil's two-way mapping between scale types and positions in its scale lists: the
 * full list, the base list and the tristimulus-only variant. It also checks the list texts chosen
 * by the observer argument and the extended flag, the scale display names, PrimaryColors' axis
 * captions per scale type, and IsJapaneseUi following the string table's language override.
 */
#include <gtest/gtest.h>

#include "core/StringTable.h"
#include "model/ColorCoordutil.h"
#include "model/IsJapaneseUi.h"
#include "model/PrimaryColors.h"

namespace Brisol {
namespace {

TEST(ColorCoordutil, InputListPositionsAndScaleTypesMapBothWays)
{
    const ColorCoordutil util;
    struct Case {
        ScaleType type;
        int position;
    };
    // Type 7 has no position, so types 8 to 16 sit one position below their value. For example,
    // type 8 maps to position 7.
    const Case cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {8, 7}, {9, 8},
                          {10, 9}, {11, 10}, {12, 11}, {13, 12}, {14, 13}, {15, 14}, {16, 15}};
    for (const Case& c : cases) {
        EXPECT_EQ(util.ScaleTypeToComboIndex(c.type), c.position) << c.type;
        EXPECT_EQ(util.ComboIndexToScaleType(c.position), c.type) << c.position;
    }
    // L*u*v* and the plane types are in no list; positions outside the maps are unknown.
    for (ScaleType type : {7, 20, 21, 100, -1}) {
        EXPECT_EQ(util.ScaleTypeToComboIndex(type), -1) << type;
    }
    // Position 16 is one past the last mapped position.
    for (int position : {-1, 16, 1000}) {
        EXPECT_EQ(util.ComboIndexToScaleType(position), kScaleUnknown) << position;
    }
}

TEST(ColorCoordutil, BaseListGroupsLabAndLch)
{
    const ColorCoordutil util;
    EXPECT_EQ(util.ScaleTypeToBaseComboIndex(5), 3);
    EXPECT_EQ(util.ScaleTypeToBaseComboIndex(6), 3);
    EXPECT_EQ(util.ScaleTypeToBaseComboIndex(8), 4);
    EXPECT_EQ(util.ScaleTypeToBaseComboIndex(9), 5);
    EXPECT_EQ(util.ScaleTypeToBaseComboIndex(3), -1);
    EXPECT_EQ(util.ScaleTypeToBaseComboIndex(7), -1);
}

TEST(ColorCoordutil, TristimulusOnlyOffersXyAndXyz)
{
    ColorCoordutil util;
    // In tristimulus-only mode, XYZ (type 3) moves to position 1 in both lists, while type 0 stays
    // at 0.
    util.tristimulusOnly = true;
    EXPECT_EQ(util.ScaleTypeToComboIndex(3), 1);
    EXPECT_EQ(util.ComboIndexToScaleType(1), 3);
    EXPECT_EQ(util.ScaleTypeToBaseComboIndex(3), 1);
    EXPECT_EQ(util.ScaleTypeToComboIndex(0), 0);
    // Other entries fall through to the full maps.
    EXPECT_EQ(util.ComboIndexToScaleType(7), 8);
    const std::vector<std::string> expected = {"CIE 1931 x-y", "CIE 1931 XYZ"};
    // The tristimulus-only texts ignore the observer argument: 10 still yields the 1931 x-y
    // caption, which otherwise changes to 1964.
    EXPECT_EQ(util.ScaleComboTexts(10), expected);
    EXPECT_EQ(util.BaseScaleComboTexts(10), expected);
}

TEST(ColorCoordutil, ListTextsFollowTheObserverAndTheExtendedFlag)
{
    ColorCoordutil util;
    // Argument 2 gives the nine-entry 1931 list; argument 10 changes only the x-y caption, and XYZ
    // stays 1931.
    const std::vector<std::string> input = util.ScaleComboTexts(2);
    ASSERT_EQ(input.size(), 9u);
    EXPECT_EQ(input.front(), "CIE 1931 x-y");
    EXPECT_EQ(input[3], "CIE 1931 XYZ");
    EXPECT_EQ(input.back(), "HSV cylinder");

    const std::vector<std::string> input1964 = util.ScaleComboTexts(10);
    EXPECT_EQ(input1964.front(), "CIE 1964 x-y");
    EXPECT_EQ(input1964[3], "CIE 1931 XYZ");
    const std::vector<std::string> base1964 = util.BaseScaleComboTexts(10);
    const std::vector<std::string> expectedBase = {"CIE 1964 x-y",     "CIE 1960 u-v", "CIE 1976 u'-v'",
                                                   "CIE L*a*b*/L*C*h", "HSV_cone",     "HSV_cylinder"};
    EXPECT_EQ(base1964, expectedBase);

    util.extended = true;
    const std::vector<std::string> extended = util.ScaleComboTexts(2);
    // The extended flag grows the list from 9 to 14 texts. Each text stays at the index its type
    // maps to.
    ASSERT_EQ(extended.size(), 14u);
    // Every shown text sits at the position its scale type maps to.
    EXPECT_EQ(extended[static_cast<std::size_t>(util.ScaleTypeToComboIndex(10))], "CCT+duv");
    EXPECT_EQ(extended[static_cast<std::size_t>(util.ScaleTypeToComboIndex(14))], "DominantWavelength");
    EXPECT_EQ(extended[static_cast<std::size_t>(util.ScaleTypeToComboIndex(8))], "HSV cone");
}

TEST(ColorCoordutil, DisplayNames)
{
    // Unmapped types such as 7 and 100 both get "No Scale".
    EXPECT_EQ(ColorCoordutil::GetScaleDisplayName(2), " u' v'");
    EXPECT_EQ(ColorCoordutil::GetScaleDisplayName(9), "HSV cylinder model");
    EXPECT_EQ(ColorCoordutil::GetScaleDisplayName(16), "CCT(c2=1.438 and MPCD (CIE1976)");
    EXPECT_EQ(ColorCoordutil::GetScaleDisplayName(7), "No Scale");
    EXPECT_EQ(ColorCoordutil::GetScaleDisplayName(100), "No Scale");
}

TEST(PrimaryColors, SetScaleSetsCaptionsAndKeepsThemForATypeWithout)
{
    PrimaryColors colors;
    colors.SetScale(11);
    EXPECT_EQ(colors.first, "CCT");
    EXPECT_EQ(colors.second, "dv'u'");
    EXPECT_EQ(colors.third, "");
    colors.SetScale(5);
    EXPECT_EQ(colors.first, "L*");
    EXPECT_EQ(colors.second, "a*");
    EXPECT_EQ(colors.third, "b*");
    // Type 7 sets scaleType but has no captions of its own, so the L*a*b* captions from the
    // previous call remain.
    colors.SetScale(7);
    EXPECT_EQ(colors.scaleType, 7);
    EXPECT_EQ(colors.first, "L*");
    EXPECT_EQ(colors.second, "a*");
    EXPECT_EQ(colors.third, "b*");
    colors.SetScale(16);
    EXPECT_EQ(colors.second, "MPDC");
    EXPECT_EQ(colors.scaleType, 16);
}

TEST(IsJapaneseUi, FollowsTheStringTableLanguage)
{
    // The answer follows the override each time, and the override is cleared afterwards.
    SetUiLanguageOverride(UiLanguage::English);
    EXPECT_FALSE(IsJapaneseUi());
    SetUiLanguageOverride(UiLanguage::Japanese);
    EXPECT_TRUE(IsJapaneseUi());
    SetUiLanguageOverride(std::nullopt);
}

}  // namespace
}  // namespace Brisol
