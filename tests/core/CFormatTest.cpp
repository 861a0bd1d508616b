/*
 * Checks that CFormat prints numbers with a point even under a locale with a decimal comma,
 * including output longer than a short string. It also checks that the saturating conversions
 * clamp, truncate and round doubles into the int range.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>

#include "core/CFormat.h"
#include "core/SaturatedInt.h"

namespace Brisol {
namespace {

TEST(CFormat, WritesAPointUnderADecimalCommaLocale)
{
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "locales-all is not installed";
    EXPECT_EQ(CFormat("%.17g", 0.3127), "0.31269999999999998");
    EXPECT_EQ(CFormat("%g|%s|%d", 1.5, "x", 7), "1.5|x|7");
    const std::string longText(1000, 'a');
    // %.1f of 2.25 gives 2.2, because 2.25 is an exact tie and printf rounds it to even.
    EXPECT_EQ(CFormat("%s%.1f", longText.c_str(), 2.25), longText + "2.2");
    // Restores the C locale so that later tests are unaffected.
    std::setlocale(LC_ALL, "C");
}

TEST(SaturatedInt, NeverLeavesIntsRange)
{
    const double nan = 0.0 / 0.0;
    EXPECT_EQ(SaturatedInt(nan), 0);
    EXPECT_EQ(SaturatedInt(3e9), INT_MAX);
    EXPECT_EQ(SaturatedInt(-3e9), INT_MIN);
    // SaturatedInt truncates toward zero, while SaturatedRound rounds halves away from zero.
    EXPECT_EQ(SaturatedInt(-2.7), -2);
    EXPECT_EQ(SaturatedRound(-2.5), -3);
    EXPECT_EQ(SaturatedRound(DBL_MAX), INT_MAX);
}

}  // namespace
}  // namespace Brisol
