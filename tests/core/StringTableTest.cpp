/*
 * Tests string lookup by numeric id under a forced UI language, the format of the program version
 * text, and the first and last rows of the compiled colour-matching-function tables.
 */
#include <gtest/gtest.h>

#include "core/ProgramVersion.h"
#include "core/StringTable.h"
#include "data/CmfTables.h"

namespace Brisol {
namespace {

TEST(StringTable, LooksUpByIdInTheChosenLanguage)
{
    SetUiLanguageOverride(UiLanguage::English);
    EXPECT_EQ(LoadResString(137), "ENG");
    EXPECT_EQ(LoadResString(102), "A file does not exist");
    // An unknown id gives an empty string.
    EXPECT_EQ(LoadResString(999999), "");
    SetUiLanguageOverride(UiLanguage::Japanese);
    EXPECT_NE(LoadResString(137), "ENG");
    EXPECT_FALSE(LoadResString(137).empty());
    // Clearing the override keeps the forced language from reaching later tests.
    SetUiLanguageOverride(std::nullopt);
}

TEST(ProgramVersion, IsFormattedWithThreeDigitsAfterThePoint)
{
    EXPECT_EQ(ProgramVersionText().rfind("Velkora Version ", 0), 0u);
    // Only the length is compared: a one-digit major number with three digits after the point.
    EXPECT_EQ(ProgramVersionText().size(), std::string("Velkora Version 1.000").size());
}

TEST(CompiledCmfTables, HoldTheCsvRows)
{
    EXPECT_EQ(data::kCie1931Cmf2deg[0].wavelength, 360.0);
    EXPECT_DOUBLE_EQ(data::kCie1931Cmf2deg[0].x, 0.0001299);
    EXPECT_EQ(data::kCie1964Cmf10deg[data::kCmfRowCount - 1].wavelength, 830.0);
}

}  // namespace
}  // namespace Brisol
