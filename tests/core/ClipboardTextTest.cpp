#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/CFormat.h"
#include "core/ClipboardText.h"
#include "core/S2d_fmap.h"
#include "core/SelectNumberList.h"
#include "core/StringTable.h"
#include "core/commDataContainerList.h"
#include "platform/RecordingPorts.h"

namespace Brisol {
namespace {

std::vector<std::vector<double>> Rows(const S2d_fmap& table)
{
    std::vector<std::vector<double>> rows;
    for (int r = 0; r < table.Rows(); ++r) {
        const auto row = table.Row(r);
        rows.emplace_back(row.begin(), row.end());
    }
    return rows;
}

using Table = std::vector<std::vector<double>>;

TEST(ClipboardText, TablesFromText)
{
    struct Case {
        const char* text;
        int columns;
        Table rows;
    };
    const Case cases[] = {
        {"1.5\t2\n3,4", 3, {{1.5, 2, -1}, {3, 4, -1}}},
        {"a\t1", 2, {{0, 1}}},
        {"1,,3", 3, {{1, -1, 3}}},                       // an empty field is an empty cell
        {"1 , 2 ,, 4\r\n", 4, {{1, 2, -1, 4}}},          // blanks around a comma are one separator
        {"1\n\n2\n", 1, {{1}, {-1}, {2}}},               // an empty line in the middle: fill values
        {"1 2 3 4", 2, {{1, 2}}},                        // fields beyond the columns are ignored
        {"1.2.3\t--\t1D2", 3, {{0, 0, 100}}},            // not whole numbers read as 0
        {"\xef\xbc\x91\t2", 2, {{0, 2}}},                // full-width digits are not folded here
        {"", 2, {}},
    };
    for (const Case& c : cases) {
        const PastedTable read = ReadTableFromText(c.text, c.columns, -1.0);
        ASSERT_NE(read.table, nullptr);
        EXPECT_EQ(read.table->Columns(), c.columns) << c.text;
        EXPECT_EQ(Rows(*read.table), c.rows) << c.text;
    }
}

TEST(ClipboardText, NumberListsFromText)
{
    EXPECT_EQ(ReadNumbersFromText("1.5\t2\n3,4").values, (std::vector<double>{1.5, 2, 3, 4}));
    EXPECT_EQ(ReadNumbersFromText("a\t1").values, std::vector<double>{});
    EXPECT_EQ(ReadNumbersFromText("1 -- 2").values, std::vector<double>{1});
    // Full-width one, two, full stop, five, then an ideographic space and comma.
    EXPECT_EQ(
        ReadNumbersFromText("\xef\xbc\x91\xef\xbc\x92\xef\xbc\x8e\xef\xbc\x95\xe3\x80\x80" "3\xe3\x80\x81" "4").values,
        (std::vector<double>{12.5, 3, 4}));
    EXPECT_EQ(ReadNumbersFromText("1 # comment 2\n3").values, (std::vector<double>{1, 3}));
    // Reading stops at a word: what follows it is not read, a number beyond range included.
    const PastedNumbers stopped = ReadNumbersFromText("1 x 1e400");
    EXPECT_EQ(stopped.values, std::vector<double>{1});
    EXPECT_FALSE(stopped.refusal.has_value());
}

TEST(ClipboardText, ThroughTheClipboardPort)
{
    RecordingPorts ports;
    EXPECT_EQ(ReadClipboardTable(2, 0.0).table, nullptr);
    EXPECT_TRUE(ReadClipboardNumbers().values.empty());
    std::optional<PasteRefusal> refusal;
    EXPECT_FALSE(SelectNumberList().ReadClipboardLines(false, [](commDataContainerList&) { return true; }, refusal));

    S2d_fmap table(2, 2);
    table.Cell(0, 0) = 1;
    table.Cell(0, 1) = 2;
    table.Cell(1, 0) = 3;
    table.Cell(1, 1) = 4.5;
    ASSERT_TRUE(table.CopyToClipboard());
    EXPECT_EQ(ports.Clipboard(), "1\t2\n3\t4.5");
    table.Cell(1, 1) = 0.1 + 0.2;
    table.CopyToClipboard();
    EXPECT_EQ(ports.Clipboard(), "1\t2\n3\t0.3");
    table.Cell(1, 1) = 1.0 / 3.0;
    table.CopyToClipboard();
    EXPECT_EQ(ports.Clipboard(), "1\t2\n3\t0.333333333333333");  // 15 significant digits

    const PastedTable pasted = ReadClipboardTable(2, 0.0);
    ASSERT_NE(pasted.table, nullptr);
    EXPECT_NEAR(pasted.table->Cell(1, 1), 1.0 / 3.0, 1e-15);
    EXPECT_FALSE(S2d_fmap().CopyToClipboard());

    EXPECT_FALSE(SetClipboardText(""));
    EXPECT_EQ(ports.Clipboard(), "1\t2\n3\t0.333333333333333");
}

TEST(ClipboardText, LinesInColumnAndLineMode)
{
    const char* text = "1\tname\t2\nred\t3";
    SelectNumberList columns(2);
    columns.SetFlag(0, 1);  // column 0 numbers, column 1 text, beyond the list text
    std::vector<std::vector<int>> kinds;
    columns.ReadLines(text, false, [&](commDataContainerList& line) {
        std::vector<int>& row = kinds.emplace_back();
        for (int i = 0; i < line.Count(); ++i) {
            row.push_back(line[i].kind);
        }
        return true;
    });
    using K = commDataContainer;
    // "red" in a number column is no number: a text cell.
    EXPECT_EQ(kinds, (std::vector<std::vector<int>>{{K::kNumber, K::kText, K::kText}, {K::kText, K::kText}}));

    SelectNumberList lines(1);
    lines.SetFlag(0, 1);  // line 0 all numbers, the others all text
    kinds.clear();
    lines.ReadLines("1\t2\n3\t4\n5", true, [&](commDataContainerList& line) {
        kinds.emplace_back();
        for (int i = 0; i < line.Count(); ++i) {
            kinds.back().push_back(line[i].kind);
        }
        return kinds.size() < 2;  // stops after the second line
    });
    EXPECT_EQ(kinds, (std::vector<std::vector<int>>{{K::kNumber, K::kNumber}, {K::kText, K::kText}}));
}


// The text of each line as cells: a number as its value printed "%g", a text cell in quotes.
std::vector<std::vector<std::string>> Cells(const SelectNumberList& columns, std::string_view text, bool lineMode)
{
    std::vector<std::vector<std::string>> lines;
    columns.ReadLines(text, lineMode, [&](commDataContainerList& line) {
        std::vector<std::string>& cells = lines.emplace_back();
        for (int i = 0; i < line.Count(); ++i) {
            cells.push_back(line[i].kind == commDataContainer::kNumber ? CFormat("%g", line[i].value)
                                                                       : "'" + line[i].text + "'");
        }
        return true;
    });
    return lines;
}

TEST(ClipboardText, InALineWithATabATextCellRunsToTheNextTab)
{
    using Lines = std::vector<std::vector<std::string>>;
    SelectNumberList names(3);  // column 0 names, 1 and 2 numbers, beyond text
    names.SetFlag(1, 1);
    names.SetFlag(2, 1);
    // A spreadsheet's rows keep their names whole; a line without a TAB is cut at blanks as before,
    // and number cells are cut at blanks in either line.
    EXPECT_EQ(Cells(names, "Adobe RGB\t0.64\t0.33\nsRGB 0.64 0.33\nD65 white\t0.31 0.32\n", false),
              (Lines{{"'Adobe RGB'", "0.64", "0.33"}, {"'sRGB'", "0.64", "0.33"}, {"'D65 white'", "0.31", "0.32"}}));
    // By lines: a line read as text is cut at TABs alone when it holds one.
    SelectNumberList valueLines(3);
    valueLines.SetFlag(1, 1);
    valueLines.SetFlag(2, 1);
    EXPECT_EQ(Cells(valueLines, "Set A\tSet B\n1\t2\n", true), (Lines{{"'Set A'", "'Set B'"}, {"1", "2"}}));
    EXPECT_EQ(Cells(valueLines, "Set A Set B\n1 2\n", true), (Lines{{"'Set'", "'A'", "'Set'", "'B'"}, {"1", "2"}}));
}

TEST(ClipboardText, EveryReaderRefusesNumbersBeyondRangeAndBytesThatAreNoText)
{
    using Cause = PasteRefusal::Cause;
    struct Case {
        std::string text;
        PasteRefusal refusal;
    };
    const std::vector<Case> cases = {
        {"0.64\t0.33\t1e400\t0.6", {Cause::NotFinite, "1e400", 1}},
        {"0.64 0.33\r\n-1e400 0.6", {Cause::NotFinite, "-1e400", 2}},
        {"1e-400", {Cause::NotFinite, "1e-400", 1}},
        {"1\n2\rnan", {Cause::NotFinite, "nan", 3}},
        {"INF 1", {Cause::NotFinite, "INF", 1}},
        {"-Infinity", {Cause::NotFinite, "-Infinity", 1}},
        {std::string("0.64\0 0.33", 10), {Cause::NotText, "NUL", 1}},
        // UTF-16 with a byte-order mark, offered as text: "0.6" arrives as U+FFFD U+FFFD 0 NUL . NUL 6 NUL.
        {std::string("\xef\xbf\xbd\xef\xbf\xbd" "0\0.\0" "6\0", 12), {Cause::NotText, "U+FFFD", 1}},
        {"1\r\n2\n3 \xef\xbf\xbd", {Cause::NotText, "U+FFFD", 3}},
    };
    for (const Case& c : cases) {
        const PastedNumbers numbers = ReadNumbersFromText(c.text);
        EXPECT_EQ(numbers.refusal, c.refusal) << c.text;
        EXPECT_TRUE(numbers.values.empty()) << c.text;
        const PastedTable table = ReadTableFromText(c.text, 4, 0.0);
        EXPECT_EQ(table.refusal, c.refusal) << c.text;
        EXPECT_EQ(table.table, nullptr) << c.text;
        EXPECT_EQ(SelectNumberList().ReadLines(c.text, false, [](commDataContainerList&) { return true; }), c.refusal)
            << c.text;
    }
    // Words that only begin like those are words.
    for (const char* word : {"nano", "information", "in", "1e400x"}) {
        EXPECT_FALSE(ReadNumbersFromText(word).refusal.has_value()) << word;
        EXPECT_FALSE(ReadTableFromText(word, 1, 0.0).refusal.has_value()) << word;
    }
}

TEST(ClipboardText, TablesNoteTheLinesWhereWordsWereReadAsZero)
{
    const PastedTable read = ReadTableFromText("1\tx\n2\t3\n\nred 4\n5 6 words beyond the columns", 2, -1.0);
    ASSERT_NE(read.table, nullptr);
    EXPECT_EQ(Rows(*read.table), (Table{{1, 0}, {2, 3}, {-1, -1}, {0, 4}, {5, 6}}));
    EXPECT_EQ(read.wordLines, (std::vector<int>{1, 4}));
}

TEST(ClipboardText, APasteSaysWhatItRefusedOrLeftOut)
{
    RecordingPorts ports;
    SetUiLanguageOverride(UiLanguage::English);
    ports.SetClipboard("0.64\t0.33\t1e400");
    EXPECT_FALSE(NumbersToPaste().has_value());
    ports.SetClipboard(std::string("0.64\n\0", 6));
    EXPECT_FALSE(NumbersToPaste().has_value());
    ports.SetClipboard("words only");
    EXPECT_FALSE(NumbersToPaste().has_value());
    ports.SetClipboard("1 2");
    EXPECT_EQ(NumbersToPaste(), (std::vector<double>{1, 2}));
    SayFewerNumbers(2, 2);
    SayFewerNumbers(2, 8);
    SayWordsReadAsZero({});
    SayWordsReadAsZero({2, 5});
    SayWordsReadAsZero({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
    EXPECT_EQ(ports.MessageTexts(),
              (std::vector<std::string>{
                  "\"1e400\" on line 1 reads as a number that is not finite or lies beyond the range of numbers: "
                  "nothing was pasted.",
                  "The clipboard holds bytes that are not text (NUL on line 2): nothing was pasted.",
                  "No text data on the Clipboard",
                  "The clipboard held 2 of the 8 numbers needed: the missing values were not pasted.",
                  "Words in number cells were read as 0. Lines: 2, 5",
                  "Words in number cells were read as 0. Lines: 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 and 3 more",
              }));
    SetUiLanguageOverride(UiLanguage::Japanese);
    SayFewerNumbers(2, 8);
    EXPECT_EQ(ports.MessageTexts().back(),
              "クリップボードの数値は必要な数に足りません（2個／8個）。足りない値は貼り付けていません。");
    SetUiLanguageOverride(std::nullopt);
}

}  // namespace
}  // namespace Brisol
