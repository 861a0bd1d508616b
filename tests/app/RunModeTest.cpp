/*
 * Checks how ParseCommandLine turns the program's arguments into a run mode and its fields. The
 * first argument is the data file, the second a mode word matched exactly, case and blanks
 * included, and the rest are that mode's numbers and paths. A mode word whose required arguments
 * are short, or a word that is not known, falls back to OpenOnly. Numbers take C-style prefixes,
 * and one that does not convert whole is described in the invalid field.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "app/state/RunMode.h"

namespace {

// Builds the vector of views that ParseCommandLine takes from a braced list.
CommandLine Parse(std::initializer_list<std::string_view> arguments)
{
    const std::vector<std::string_view> list(arguments);
    return ParseCommandLine(list);
}

TEST(RunMode, ModesFromTheWordsAndTheirArguments)
{
    struct Case {
        std::vector<std::string_view> arguments;
        RunMode mode;
    };
    // BMPOUT and BMPOUT_ST need an area and a path, LOAD_TEST needs a log path, and DT_TEXT_ST
    // needs an area and a text path, with the item id optional. "bmpout" and "BMPOUT " fall back
    // because the word must match exactly.
    const Case cases[] = {
        {{}, RunMode::NewData},
        {{"a.vkd"}, RunMode::OpenFile},
        {{"a.vkd", "BMPOUT", "2", "p.bmp"}, RunMode::BitmapOut},
        {{"a.vkd", "BMPOUT", "2"}, RunMode::OpenOnly},
        {{"a.vkd", "BMPOUT_ST", "2", "p.bmp"}, RunMode::BitmapOutStay},
        {{"a.vkd", "bmpout", "2", "p.bmp"}, RunMode::OpenOnly},
        {{"a.vkd", "BMPOUT ", "2", "p.bmp"}, RunMode::OpenOnly},
        {{"a.vkd", "LOAD_TEST", "log.txt"}, RunMode::LoadTest},
        {{"a.vkd", "LOAD_TEST"}, RunMode::OpenOnly},
        {{"a.vkd", "DT_TEXT_ST", "1", "out.csv", "3"}, RunMode::ItemSummaryText},
        {{"a.vkd", "DT_TEXT_ST", "1", "out.csv"}, RunMode::ItemSummaryText},
        {{"a.vkd", "DT_TEXT_ST", "1"}, RunMode::OpenOnly},
        {{"a.vkd", "DT_TEXT_ST"}, RunMode::OpenOnly},
        {{"a.vkd", "OTHER", "1", "x"}, RunMode::OpenOnly},
    };
    for (const Case& c : cases) {
        // The argument count labels a failing row.
        EXPECT_EQ(ParseCommandLine(c.arguments).mode, c.mode) << c.arguments.size();
    }
}

TEST(RunMode, SummaryArguments)
{
    // "0x2" reads as hex 2 and "017" as octal 15, and arguments past the item id are dropped.
    const CommandLine full = Parse({"a.vkd", "DT_TEXT_ST", "0x2", "out.csv", "017", "ignored"});
    EXPECT_EQ(full.dataPath, "a.vkd");
    EXPECT_EQ(full.areaNumber, 2);
    EXPECT_EQ(full.textPath, "out.csv");
    EXPECT_EQ(full.itemId, 15);  // leading zero: octal

    const CommandLine noId = Parse({"a.vkd", "DT_TEXT_ST", "1", "out.csv"});
    EXPECT_EQ(noId.itemId, -1);

    // A summary without an area gets area 1, whereas BMPOUT without one gets -1.
    const CommandLine noArea = Parse({"a.vkd", "DT_TEXT_ST"});
    EXPECT_EQ(noArea.areaNumber, 1);
    EXPECT_EQ(noArea.itemId, -1);
    EXPECT_TRUE(noArea.textPath.empty());

    EXPECT_TRUE(full.invalid.empty());
}

TEST(RunMode, NumbersThatDoNotConvertWholeMakeTheLineInvalid)
{
    struct Case {
        std::vector<std::string_view> arguments;
        const char* reason;
    };
    // The reason names the field and quotes the argument as given. A value beyond the int range
    // counts as not whole, and a control character is shown escaped. The last row, "-1" and
    // "0x10", converts and leaves the reason empty.
    const Case cases[] = {
        {{"a.vkd", "DT_TEXT_ST", "1", "out.csv", "abc"}, "the item id \"abc\" is not a whole number"},
        {{"a.vkd", "DT_TEXT_ST", "1", "out.csv", "3x"}, "the item id \"3x\" is not a whole number"},
        {{"a.vkd", "DT_TEXT_ST", "1", "out.csv", ""}, "the item id \"\" is not a whole number"},
        {{"a.vkd", "DT_TEXT_ST", "last", "out.csv", "1"}, "the graph area number \"last\" is not a whole number"},
        {{"a.vkd", "DT_TEXT_ST", "1", "out.csv", "99999999999"}, "the item id \"99999999999\" is not a whole number"},
        {{"a.vkd", "BMPOUT", "\x1b[2J", "p.bmp"}, "the graph area number \"\\x1B[2J\" is not a whole number"},
        {{"a.vkd", "DT_TEXT_ST", "-1", "out.csv", "0x10"}, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseCommandLine(c.arguments).invalid, c.reason);
    }
}

TEST(RunMode, BitmapArguments)
{
    const CommandLine line = Parse({"a.vkd", "BMPOUT_ST", "3", "p.png"});
    EXPECT_EQ(line.areaNumber, 3);
    EXPECT_EQ(line.bitmapPath, "p.png");
    EXPECT_EQ(Parse({"a.vkd", "BMPOUT"}).areaNumber, -1);
    EXPECT_TRUE(Parse({"a.vkd", "BMPOUT", "2"}).bitmapPath.empty());
}

}  // namespace
