/*
 * Checks the line style table in both directions: code to word, and code to list position. It also
 * checks how gLineProp writes a one-line text record and reads it back, including older spellings
 * and an older layout. Read failures are checked too: the error count, which fields keep their
 * read values, and that only the first failure position is recorded.
 */
#include "model/LineStyle.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/CharBuffer.h"
#include "model/GraphViewProperty.h"
#include "model/gLineProp.h"
#include "platform/RecordingPorts.h"
#include "tests/diagram/BlockReadSupport.h"

namespace Brisol {
namespace {

using test::ReadBlock;

TEST(LineStyleTest, WordsOfTheTable)
{
    // Every selectable code must have a word that parses back to the same code and that
    // CopyLineStyleName returns unchanged.
    for (const LineStyleCode code : kSelectableLineStyles) {
        const char* word = GetLineStyleName(code);
        ASSERT_NE(word, nullptr) << code;
        EXPECT_EQ(ParseLineStyleName(word), code) << word;
        EXPECT_EQ(CopyLineStyleName(code), std::string(word));
    }
    EXPECT_STREQ(GetLineStyleName(9), "LINE_ARROW");
    EXPECT_STREQ(GetLineStyleName(10), "FIG_ARROW1");
    // Code 8 and the codes outside 0 to 10 have no word, so both lookups return empty.
    for (const LineStyleCode code : {8, -1, 11}) {
        EXPECT_EQ(GetLineStyleName(code), nullptr) << code;
        EXPECT_FALSE(CopyLineStyleName(code).has_value());
    }
}

TEST(LineStyleTest, ParseIsExactAndCaseSensitive)
{
    EXPECT_EQ(ParseLineStyleName("DASH1"), 1);
    for (const char* word : {"dash", "Solid", "", "DASH ", "DASH3", "LINE_ARROW2"}) {
        // Lowercase, mixed case, trailing blanks and near words all fail, and failure returns
        // kLineStyleNone.
        EXPECT_EQ(ParseLineStyleName(word), kLineStyleNone) << word;
    }
}

TEST(LineStyleTest, ListPositionsOfCodes)
{
    // Code 8 has no word and no entry; 10 maps to a position past the nine entries.
    const std::pair<LineStyleCode, int> cases[] = {{0, 0}, {7, 7}, {8, 0}, {9, 8}, {10, 9}, {-1, 0}, {11, 0}};
    for (const auto& [code, position] : cases) {
        EXPECT_EQ(LineStyleToListIndex(code), position) << code;
    }
}

TEST(LineStyleTest, CodesOfListPositions)
{
    // RecordingPorts captures user messages, so valid positions can be checked to post none.
    RecordingPorts ports;
    const std::pair<int, LineStyleCode> cases[] = {{0, 0}, {7, 7}, {8, 9}, {9, 10}};
    for (const auto& [position, code] : cases) {
        EXPECT_EQ(ListIndexToLineStyle(position), code) << position;
    }
    EXPECT_TRUE(ports.MessageTexts().empty());
    for (const int position : {10, -1}) {
        // Cleared for each position so each bad position is seen to post exactly one error message
        // while returning solid.
        ports.Clear();
        EXPECT_EQ(ListIndexToLineStyle(position), kLineSolid) << position;
        EXPECT_EQ(ports.MessageTexts(), std::vector<std::string>{"Line Style Select error"}) << position;
    }
    // Every entry a list shows goes back to its own code.
    for (int position = 0; position < kLineStyleListEntries; ++position) {
        EXPECT_EQ(LineStyleToListIndex(ListIndexToLineStyle(position)), position);
    }
}

std::string Written(const gLineProp& line)
{
    std::string out;
    line.WriteText(out);
    return out;
}

TEST(gLinePropTest, WritesOneLine)
{
    gLineProp line;
    // Fields are visible, width, colour in decimal, style word and spare; 0xFF0000 is written as
    // 16711680 and the width keeps six significant digits, 1.23457.
    EXPECT_EQ(Written(line), "  1  1  0  SOLID  0\n");
    line.visible = false;
    line.width = 1.23456789;
    line.colour = 0xFF0000;
    line.style = 7;
    line.spare = -2.5;
    EXPECT_EQ(Written(line), "  0  1.23457  16711680  DASHDOTDOT2  -2.5\n");
    line.style = kLineStyleNone;  // never left without a word: the reader would refuse the line
    EXPECT_EQ(Written(line), "  0  1.23457  16711680  SOLID  -2.5\n");
}

TEST(gLinePropTest, ReadsWhatItWrites)
{
    gLineProp source;
    source.visible = false;
    source.width = 1.23456789;
    source.colour = 0x123456;
    source.style = 10;
    source.spare = 3.5;
    gLineProp target;
    ASSERT_TRUE(ReadBlock(target, Written(source)).ok);
    EXPECT_FALSE(target.visible);
    // The written width loses digits past six significant, so the read width is 1.23457, not the
    // source value.
    EXPECT_DOUBLE_EQ(target.width, 1.23457);
    EXPECT_EQ(target.colour, 0x123456);
    EXPECT_EQ(target.style, 10);
    EXPECT_EQ(target.spare, 3.5);
}

TEST(gLinePropTest, OlderSpellingAndVersions)
{
    gLineProp dash1;
    // The older word DASH1 reads as code 1 and is written back as "DASH".
    ASSERT_TRUE(ReadBlock(dash1, "1 2 255 DASH1 0").ok);
    EXPECT_EQ(dash1.style, 1);
    EXPECT_EQ(Written(dash1), "  1  2  255  DASH  0\n");

    gLineProp two;
    two.visible = false;
    // A first field of 2 reads as visible.
    ASSERT_TRUE(ReadBlock(two, "2 1 0 DOT 0").ok);
    EXPECT_TRUE(two.visible);

    gLineProp old;
    // With the extra argument 12 the line has no visible field: 3 is the width, 99 the colour,
    // DASHDOT style 3, and visible is set true.
    ASSERT_TRUE(ReadBlock(old, "3 99 DASHDOT 0.5", 12).ok);
    EXPECT_TRUE(old.visible);
    EXPECT_EQ(old.width, 3.0);
    EXPECT_EQ(old.colour, 99);
    EXPECT_EQ(old.style, 3);
}

TEST(gLinePropTest, FailuresKeepWhatWasRead)
{
    // Bad case in the word, a non-number in a numeric field, and missing trailing fields each
    // count as exactly one error.
    for (const char* text : {"1 2 255 dash 0", "1 2 255 Solid 0", "x 2 255 DOT 0", "1 2 red DOT 0", "1 2 255 DOT",
                             "1 2 255"}) {
        gLineProp line;
        const auto result = ReadBlock(line, text);
        EXPECT_FALSE(result.ok) << text;
        EXPECT_EQ(result.errorCount, 1) << text;
    }
    gLineProp line;
    // Fields read before the bad word keep their values, and the style is left solid.
    ASSERT_FALSE(ReadBlock(line, "0 4 77 dash 0").ok);
    EXPECT_FALSE(line.visible);
    EXPECT_EQ(line.width, 4.0);
    EXPECT_EQ(line.colour, 77);
    EXPECT_EQ(line.style, kLineSolid);
}

TEST(gLinePropTest, OnlyTheFirstFailurePositionIsRecorded)
{
    // Clearing first makes the recorded position come from this test; the second failure, in a
    // GraphViewProperty block, must not replace it, and clearing at the end keeps it out of later
    // tests.
    ClearReadError();
    gLineProp line;
    ASSERT_FALSE(ReadBlock(line, "1 2 255 dash 0").ok);
    ASSERT_TRUE(IsReadErrorRecorded());
    const std::string first(ReadErrorText().Text());
    EXPECT_EQ(first.rfind("gLineProp(", 0), 0u) << first;
    GraphViewProperty style;
    ASSERT_FALSE(ReadBlock(style, "SHADOW_FORM XX").ok);
    EXPECT_EQ(std::string(ReadErrorText().Text()), first);
    ClearReadError();
}

}  // namespace
}  // namespace Brisol
