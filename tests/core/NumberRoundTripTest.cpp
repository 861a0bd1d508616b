/*
 * Checks that a double written by CFormat with %.17g and read back by TextToDouble comes out
 * unchanged under a German locale, whose decimal separator is a comma.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>

#include "core/CFormat.h"
#include "core/NumberText.h"

namespace Brisol {
namespace {

TEST(NumberRoundTrip, WrittenAndReadBackUnchangedUnderADecimalCommaLocale)
{
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "locales-all is not installed";
    for (const double value : {0.3127, -123.456, 1e-300, DBL_MIN / 4, DBL_MAX, 0.1 + 0.2}) {
        EXPECT_EQ(TextToDouble(CFormat("%.17g", value)), value) << CFormat("%.17g", value);
    }
    std::setlocale(LC_ALL, "C");
}

}  // namespace
}  // namespace Brisol
