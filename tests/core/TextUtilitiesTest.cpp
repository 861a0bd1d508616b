/*
 * Tests the text helpers: line-end conversion to CR LF, folding full-width UTF-8 characters to
 * ASCII, recognising and parsing numbers, rounding and digit counting, padding and laying out
 * TAB-separated text in columns, a fixed-size format buffer, and the process-wide record of the
 * first read error. Number parsing is checked under a German locale, whose decimal separator is a
 * comma, to show that the point is used regardless.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

#include "core/CharBuffer.h"
#include "core/ClipboardText.h"
#include "core/NumberText.h"
#include "core/QoTextFile.h"
#include "core/S2d_fmap.h"
#include "core/TabbedTextLayout.h"
#include "core/TextConvert.h"

namespace Brisol {
namespace {

TEST(TextConvert, ToCrLfText)
{
    // Lone CR, lone LF and CR LF each become one CR LF, and a trailing BEL also becomes a line
    // end.
    EXPECT_EQ(ToCrLfText("a\rb\nc\r\nd\a"), "a\r\nb\r\nc\r\nd\r\n");
    // LF, then CR, then CR LF: three line ends, because a CR followed by another CR stands alone.
    EXPECT_EQ(ToCrLfText("\n\r\r\n"), "\r\n\r\n\r\n");
    EXPECT_EQ(ToCrLfText(""), "");
}

TEST(TextConvert, FullWidthToAsciiOnCodePoints)
{
    // Full-width one, two, full stop, five; the ideographic space; full-width minus, E, d.
    EXPECT_EQ(FullWidthToAscii("\xef\xbc\x91\xef\xbc\x92\xef\xbc\x8e\xef\xbc\x95"), "12.5");
    EXPECT_EQ(FullWidthToAscii("\xe3\x80\x80"), " ");
    EXPECT_EQ(FullWidthToAscii("\xef\xbc\x8d\xef\xbc\xa5\xef\xbd\x84"), "-Ed");
    // Other characters, and broken sequences, stay as they are.
    EXPECT_EQ(FullWidthToAscii("\xe8\xa1\xa8 x\xef\xbc"), "\xe8\xa1\xa8 x\xef\xbc");
    // Bytes that do not form a full-width code point pass through unchanged.
    EXPECT_EQ(FullWidthToAscii("\x82\x4f"), "\x82\x4f");
}

TEST(TextConvert, LocateStrcatAppends)
{
    std::string text;
    locate_strcat(text, "ab");
    locate_strcat(text, "");
    locate_strcat(text, "c");
    EXPECT_EQ(text, "abc");
}

TEST(NumberText, Tests)
{
    EXPECT_TRUE(HasDigit("x1"));
    EXPECT_FALSE(HasDigit("-.e"));
    // A leading plus sign is rejected here, although TextToDouble below accepts one.
    EXPECT_FALSE(IsNumberText("+5"));
    EXPECT_TRUE(IsNumberText(" -1.5e3"));
    EXPECT_FALSE(IsNumberText("1,5"));
    EXPECT_FALSE(IsNumberText("-"));
    EXPECT_TRUE(IsBlankText(""));
    EXPECT_TRUE(IsBlankText(" \t "));
    EXPECT_FALSE(IsBlankText(" x"));
}

TEST(NumberText, Conversions)
{
    // Like strtol with base 0: "0x" means hexadecimal and a leading 0 octal, parsing stops at the
    // first non-digit, no digits give 0, and results saturate at the int limits.
    EXPECT_EQ(TextToInt("0x1F"), 31);
    EXPECT_EQ(TextToInt("010"), 8);
    EXPECT_EQ(TextToInt(" -12abc"), -12);
    EXPECT_EQ(TextToInt("abc"), 0);
    EXPECT_EQ(TextToInt("99999999999"), 2147483647);
    EXPECT_EQ(TextToInt("-99999999999999999999999"), -2147483647 - 1);

    int value = 5;
    // The value is clamped to the range from the third argument up to 10000: 20000 becomes 10000
    // and -3 becomes 1. The rejected "+5" returns false yet still sets the value to the minimum 1
    // rather than leaving 42.
    EXPECT_TRUE(ParseClampedInt(value, "20000", 1));
    EXPECT_EQ(value, 10000);
    EXPECT_TRUE(ParseClampedInt(value, "-3", 1));
    EXPECT_EQ(value, 1);
    EXPECT_TRUE(ParseClampedInt(value, "42", 1));
    EXPECT_EQ(value, 42);
    EXPECT_FALSE(ParseClampedInt(value, "+5", 1));
    EXPECT_EQ(value, 1);

    // setlocale returns null when the locale is not installed, and the test then stops before
    // changing anything.
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "locales-all is not installed";
    EXPECT_EQ(TextToDouble(" 1.5e3xyz"), 1500.0);  // a point, whatever the locale
    EXPECT_EQ(TextToDouble("+2.25"), 2.25);
    EXPECT_EQ(TextToDouble("-0.5"), -0.5);
    EXPECT_EQ(TextToDouble("x1"), 0.0);
    EXPECT_EQ(TextToDouble(""), 0.0);
    // Beyond double's range: the largest double of the sign, or zero below the smallest.
    const double largest = std::numeric_limits<double>::max();
    // 0.00001e314 is 1e309 and overflows despite its small mantissa. 100000e-330 is 1e-325, below
    // the smallest subnormal, so it becomes 0. The last entry is the largest double itself.
    const struct {
        const char* text;
        double value;
    } outOfRange[] = {{"1e400", largest},       {"-1e400", -largest},  {" 123456.7e305", largest},
                      {"0.00001e314", largest}, {"1e-400", 0.0},       {"-0.001e-330", 0.0},
                      {"100000e-330", 0.0},     {"1.7976931348623157e308", largest}};
    for (const auto& c : outOfRange) {
        EXPECT_EQ(TextToDouble(c.text), c.value) << c.text;
    }
    double parsed = 0.0;
    EXPECT_TRUE(QoTextFile::ParseNumber("1.5", parsed));
    EXPECT_EQ(parsed, 1.5);
    S2d_fmap table(1);
    table.Cell(0, 0) = 1.5;
    EXPECT_EQ(TableToText(table), "1.5");
    // Restores the C locale so later tests parse and print as usual.
    std::setlocale(LC_ALL, "C");
}

TEST(NumberText, CountFixedDigits)
{
    struct Case {
        double value;
        int digits;
        int zeros;
    };
    // In every case the digit count and the zero count add up to 8.
    const Case cases[] = {{1.5, 3, 5}, {-2.0, 2, 6}, {0.125, 5, 3}, {100.0, 4, 6}, {0.0, 2, 6}};
    for (const Case& c : cases) {
        int zeros = -1;
        EXPECT_EQ(CountFixedDigits(zeros, c.value), c.digits) << c.value;
        EXPECT_EQ(zeros, c.zeros) << c.value;
    }
}

TEST(NumberText, RoundToInt)
{
    // Halves round away from zero.
    EXPECT_EQ(RoundToInt(2.5), 3);
    EXPECT_EQ(RoundToInt(-2.5), -3);
    EXPECT_EQ(RoundToInt(2.49), 2);
    EXPECT_EQ(RoundToInt(-0.4), 0);
    // Out-of-range values give 2147483646 and -2147483647, and NaN gives 0.
    EXPECT_EQ(RoundToInt(3e9), 2147483646);
    EXPECT_EQ(RoundToInt(-3e9), -2147483647);
    EXPECT_EQ(RoundToInt(2147483644.6), 2147483645);
    EXPECT_EQ(RoundToInt(std::nan("")), 0);
}

TEST(TabbedTextLayout, PadToWidth)
{
    struct Case {
        int alignment;
        const char* padded;
    };
    // Alignment 0 pads on the right, 1 centres with the odd space on the right (1 left, 2 right
    // for width 5), 2 pads on the left, and any other value leaves the cell as it is.
    const Case cases[] = {{0, "ab   "}, {1, " ab  "}, {2, "   ab"}, {7, "ab"}};
    for (const Case& c : cases) {
        std::string cell = "ab";
        PadToWidth(cell, {5, 0, c.alignment});
        EXPECT_EQ(cell, c.padded);
    }
    std::string wide = "abcdef";
    // A cell longer than the width is neither cut nor padded.
    PadToWidth(wide, {5, 0, 2});
    EXPECT_EQ(wide, "abcdef");
}

TEST(TabbedTextLayout, LayoutAfterTheFirstLine)
{
    const ColumnLayout right{5, 2, ColumnLayout::kRight};
    // The first line is copied as it is. On later lines each cell gets the second field's spaces
    // in front and is padded to the width, so an empty line becomes 2 + 5 = 7 spaces and "a"
    // becomes six spaces then a. The over-wide "bcdefgh" is not cut.
    EXPECT_EQ(LayoutTabbedText("T\n\na\tbcdefgh\n", right), "T\r\n       \r\n      a  bcdefgh\r\n");
    // The LF of a first line's CR LF is the second line end: a line of spaces follows.
    EXPECT_EQ(LayoutTabbedText("T\r\nx\ty\r\n", {3, 1, ColumnLayout::kLeft}), "T\r\n    \r\n x   y  \r\n");
    // Cells after a TAB are cut to the width without splitting a UTF-8 character.
    EXPECT_EQ(LayoutTabbedText("h\n\n\xe8\xa1\xa8\xe7\xa4\xba\tz", {4, 0, ColumnLayout::kLeft}),
              "h\r\n    \r\n\xe8\xa1\xa8z");
    // The last line has four TABs but no line end, and the result is still 2.
    EXPECT_EQ(MaxTabsPerLine("a\tb\tc\nd\te\n\t\t\t\t"), 2);
}

TEST(CharBuffer, ReadErrorKeepsTheFirstFailure)
{
    CharBuffer buffer(4);
    EXPECT_EQ(buffer.Size(), 4);
    // Output is cut to the buffer's 4 characters.
    buffer.Format("%s", "abcdefgh");
    EXPECT_EQ(buffer.Text(), "abcd");

    ClearReadError();
    EXPECT_FALSE(IsReadErrorRecorded());
    // Only the first recorded failure is kept, as "file(line)"; the second call changes nothing.
    RecordReadError("ChromaticityFigure.cpp", 120);
    RecordReadError("Other.cpp", 7);
    EXPECT_TRUE(IsReadErrorRecorded());
    EXPECT_EQ(ReadErrorText().Text(), "ChromaticityFigure.cpp(120)");
    ClearReadError();
    EXPECT_EQ(ReadErrorText().Text(), "");
}

}  // namespace
}  // namespace Brisol
