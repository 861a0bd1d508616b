/*
 * Tests how clipboard text becomes numbers, tables and typed cells, and what a paste tells the
 * user. ReadTableFromText fills a table of a given width, with a fill value for empty cells.
 * ReadNumbersFromText reads numbers in sequence with their lines and stops at the first word.
 * SelectNumberList::ReadLines types each cell as a number or text by column or by line. All three
 * refuse non-finite numbers and bytes that are not text, naming the cause, token and line.
 * RecordingPorts holds the clipboard and records each message, and tests that pick a UI language
 * clear it again at the end.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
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

// A short line or item as its line, or name, and its count, for the failure messages.
void PrintTo(const ShortSet& set, std::ostream* out)
{
    *out << "{\"" << set.name << "\", line " << set.line << ", " << set.held << " of " << set.needed << "}";
}

namespace {

// Copies each row into nested vectors, so whole tables compare in one EXPECT_EQ with readable
// failures.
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
    // The third argument of the read, -1, fills both empty cells and missing fields, as the first
    // case shows for its third column. A TAB and a comma both separate fields. A word reads as 0,
    // while "1D2" takes D as an exponent and gives 100.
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
        // Even empty text yields a table of the asked width, with no rows.
        const PastedTable read = ReadTableFromText(c.text, c.columns, -1.0);
        ASSERT_NE(read.table, nullptr);
        EXPECT_EQ(read.table->Columns(), c.columns) << c.text;
        EXPECT_EQ(Rows(*read.table), c.rows) << c.text;
    }
}

TEST(ClipboardText, NumberListsFromText)
{
    // Unlike tables, a number list stops at the first word, so "a\t1" gives nothing and "1 -- 2"
    // stops at "--".
    EXPECT_EQ(ReadNumbersFromText("1.5\t2\n3,4").values, (std::vector<double>{1.5, 2, 3, 4}));
    EXPECT_EQ(ReadNumbersFromText("a\t1").values, std::vector<double>{});
    EXPECT_EQ(ReadNumbersFromText("1 -- 2").values, std::vector<double>{1});
    // Full-width one, two, full stop, five, then an ideographic space and comma.
    EXPECT_EQ(
        ReadNumbersFromText("\xef\xbc\x91\xef\xbc\x92\xef\xbc\x8e\xef\xbc\x95\xe3\x80\x80" "3\xe3\x80\x81" "4").values,
        (std::vector<double>{12.5, 3, 4}));
    // "#" starts a comment that runs to the end of its line.
    EXPECT_EQ(ReadNumbersFromText("1 # comment 2\n3").values, (std::vector<double>{1, 3}));
    // Reading stops at a word: what follows it is not read, a number beyond range included.
    const PastedNumbers stopped = ReadNumbersFromText("1 x 1e400");
    EXPECT_EQ(stopped.values, std::vector<double>{1});
    EXPECT_FALSE(stopped.refusal.has_value());
}

TEST(ClipboardText, ThroughTheClipboardPort)
{
    RecordingPorts ports;
    // Nothing has been copied yet, so both readers get nothing and ReadClipboardLines reports
    // false.
    EXPECT_EQ(ReadClipboardTable(2, 0.0).table, nullptr);
    EXPECT_TRUE(ReadClipboardNumbers().values.empty());
    std::optional<PasteRefusal> refusal;
    EXPECT_FALSE(SelectNumberList().ReadClipboardLines(false, [](commDataContainerList&) { return true; }, refusal));

    S2d_fmap table(2, 2);
    table.Cell(0, 0) = 1;
    table.Cell(0, 1) = 2;
    table.Cell(1, 0) = 3;
    table.Cell(1, 1) = 4.5;
    // Rows become lines and cells are joined by TABs, with at most 15 significant digits, so 0.1 +
    // 0.2 prints as 0.3.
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
    // Fifteen digits bring a third back to within 1e-15.
    EXPECT_NEAR(pasted.table->Cell(1, 1), 1.0 / 3.0, 1e-15);
    // An empty table has nothing to copy, so the copy fails.
    EXPECT_FALSE(S2d_fmap().CopyToClipboard());

    // Empty text is refused, and the clipboard keeps its last text.
    EXPECT_FALSE(SetClipboardText(""));
    EXPECT_EQ(ports.Clipboard(), "1\t2\n3\t0.333333333333333");
}

TEST(ClipboardText, LinesInColumnAndLineMode)
{
    const char* text = "1\tname\t2\nred\t3";
    SelectNumberList columns(2);
    // In column mode, flag 1 marks column 0 as a number column.
    columns.SetFlag(0, 1);  // column 0 numbers, column 1 text, beyond the list text
    std::vector<std::vector<int>> kinds;
    // The second argument false picks column mode. Each line reaches the callback, and returning
    // true asks for the next line.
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
    // In line mode the flags index lines instead of columns.
    lines.SetFlag(0, 1);  // line 0 all numbers, the others all text
    kinds.clear();
    lines.ReadLines("1\t2\n3\t4\n5", true, [&](commDataContainerList& line) {
        kinds.emplace_back();
        for (int i = 0; i < line.Count(); ++i) {
            kinds.back().push_back(line[i].kind);
        }
        // Returning false ends the reading, so the third line "5" never arrives.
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
            // "%g" prints 0.64 as 0.64, so expected cells stay short.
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
    // Columns 1 and 2 are flagged as number columns, and column 0 and any column beyond are text.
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
    // With no TAB in the text line, it is cut at each blank into four cells.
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
        // The line reader gives the same refusal, so all three readers agree on every case.
        EXPECT_EQ(SelectNumberList().ReadLines(c.text, false, [](commDataContainerList&) { return true; }), c.refusal)
            << c.text;
    }
    // Words that only begin like those are words.
    for (const char* word : {"nano", "information", "in", "1e400x"}) {
        EXPECT_FALSE(ReadNumbersFromText(word).refusal.has_value()) << word;
        EXPECT_FALSE(ReadTableFromText(word, 1, 0.0).refusal.has_value()) << word;
    }
}

TEST(ClipboardText, TablesNoteTheWordsReadAsZeroAndTheNumbersBeyondTheirColumns)
{
    const PastedTable read =
        ReadTableFromText("1\tx\n2\t3\n\nred 4\n5 6 words beyond the columns\n0,3 0,4", 2, -1.0);
    ASSERT_NE(read.table, nullptr);
    // The empty line becomes a row of fill values. "red 4" gives 0 and 4. "0,3 0,4" splits at the
    // comma into 0, 3, 0, 4, of which two fit the row.
    EXPECT_EQ(Rows(*read.table), (Table{{1, 0}, {2, 3}, {-1, -1}, {0, 4}, {5, 6}, {0, 3}}));
    // Only words in number cells are listed, with their lines. Words beyond the columns are not.
    EXPECT_EQ(read.findings.ListedWords(), (std::vector<PasteWord>{{"x", 1}, {"red", 4}}));
    // Words beyond the columns are no numbers; the decimal commas of the last line give two more.
    EXPECT_EQ(read.findings.UnusedCount(), 2U);
    EXPECT_EQ(read.findings.UnusedLines(), (std::vector<int>{6}));
}

TEST(ClipboardText, NumberListsKeepTheLineOfEachNumberAndTheWordThatEndedThem)
{
    const PastedNumbers read = ReadNumbersFromText("0,64\t0,33\r\n0.3 end 7");
    // A decimal comma splits "0,64" into 0 and 64. The list of lines runs parallel to the values.
    EXPECT_EQ(read.values, (std::vector<double>{0, 64, 0, 33, 0.3}));
    EXPECT_EQ(read.lines, (std::vector<int>{1, 1, 1, 1, 2}));
    EXPECT_EQ(read.stop, (PasteWord{"end", 2}));
    // Text that ends in numbers has no stop word.
    EXPECT_FALSE(ReadNumbersFromText("1 2").stop.has_value());
}

TEST(ClipboardText, APasteSaysWhatItRefusedOrLeftOut)
{
    RecordingPorts ports;
    SetUiLanguageOverride(UiLanguage::English);
    ports.SetClipboard("0.64\t0.33\t1e400");
    // A refused number gives no values and posts one message.
    EXPECT_FALSE(NumbersToPaste().has_value());
    ports.SetClipboard(std::string("0.64\n\0", 6));
    EXPECT_FALSE(NumbersToPaste().has_value());
    ports.SetClipboard("");
    EXPECT_FALSE(NumbersToPaste().has_value());
    // A header row, and a number form the reader does not take, are words.
    ports.SetClipboard("\r\nRx\tRy\n0.64\t0.33");
    EXPECT_FALSE(NumbersToPaste().has_value());
    // The hex float form is not read as a number, so "0x1p3" counts as a word.
    ports.SetClipboard("0x1p3 2");
    EXPECT_FALSE(NumbersToPaste().has_value());
    ports.SetClipboard("1 2");
    ASSERT_TRUE(NumbersToPaste().has_value());
    // A clean read posts no message, so both calls on "1 2" add nothing to the five texts below.
    EXPECT_EQ(NumbersToPaste()->values, (std::vector<double>{1, 2}));
    EXPECT_EQ(ports.MessageTexts(),
              (std::vector<std::string>{
                  "\"1e400\" on line 1 reads as a number that is not finite or lies beyond the range of numbers: "
                  "nothing was pasted.",
                  "The clipboard holds bytes that are not text (NUL on line 2): nothing was pasted.",
                  "No text data on the Clipboard",
                  "No text data on the Clipboard\nThe text begins with \"Rx\" on line 2, which is not a number.",
                  "No text data on the Clipboard\nThe text begins with \"0x1p3\" on line 1, which is not a number.",
              }));
    SetUiLanguageOverride(UiLanguage::Japanese);
    ports.SetClipboard("Rx");
    EXPECT_FALSE(NumbersToPaste().has_value());
    EXPECT_EQ(ports.MessageTexts().back(),
              "クリップボードにテキストデータがありません\nテキストは数値でない\"Rx\"（1行目）で始まっています。");
    SetUiLanguageOverride(std::nullopt);
}

TEST(ClipboardText, APasteSaysInOneMessageWhatItReadButDidNotTake)
{
    RecordingPorts ports;
    SetUiLanguageOverride(UiLanguage::English);
    const std::string unused = "Numbers beyond what the paste takes were left unused: ";
    const std::string commas =
        " A comma separates numbers, so a decimal comma splits one number in two; a shifted column does the same.";
    const PastedNumbers read = ReadNumbersFromText("1 2\n3\n4 5\n6");
    SayNumbersTaken(read, 6, MissingValues::Zero);
    SayNumbersTaken(read, 3, MissingValues::Zero);
    SayNumbersTaken(read, 8, MissingValues::Kept);
    SayNumbersTaken(read, 8, MissingValues::Zero);
    SayNumbersTaken(read, 8, MissingValues::Delimiter);
    PasteFindings words;
    // Thirteen words are noted. The message names the first ten and counts the other three.
    for (int line = 1; line <= 13; ++line) {
        words.NoteWord(CFormat("w%d", line), line);
    }
    words.NoteUnused(14);
    SayPasteFindings(words, "Lead.");
    // Empty findings post nothing, which is why seven calls yield five texts.
    SayPasteFindings(PasteFindings());
    EXPECT_EQ(ports.MessageTexts(),
              (std::vector<std::string>{
                  unused + "3 (lines: 3, 4)." + commas,
                  "The clipboard held 6 of the 8 numbers needed: the missing values were not pasted.",
                  "The clipboard held 6 of the 8 numbers needed: the missing values were set to 0.",
                  "The clipboard held 6 of the 8 numbers needed: the points without a number were set to the "
                  "delimiter.",
                  "Lead.\nWords in number cells were read as 0: \"w1\" on line 1, \"w2\" on line 2, \"w3\" on line 3, "
                  "\"w4\" on line 4, \"w5\" on line 5, \"w6\" on line 6, \"w7\" on line 7, \"w8\" on line 8, "
                  "\"w9\" on line 9, \"w10\" on line 10 and 3 more\n" +
                      unused + "1 (lines: 14)." + commas,
              }));
    SetUiLanguageOverride(UiLanguage::Japanese);
    SayNumbersTaken(read, 8, MissingValues::Zero);
    PasteFindings one;
    one.NoteWord("abc", 3);
    SayPasteFindings(one);
    // The second-to-last text is the shortfall message and the last is the single word.
    EXPECT_EQ(ports.MessageTexts()[ports.MessageTexts().size() - 2],
              "クリップボードの数値は必要な数に足りません（6個／8個）。足りない値は0にしました。");
    EXPECT_EQ(ports.MessageTexts().back(), "数値の欄にある文字を0として読みました：\"abc\"（3行目）");
    SetUiLanguageOverride(std::nullopt);
}

// What the paste paths that read numbers one after another say, each path's row size given.
TEST(ClipboardText, AStreamPasteNamesTheWordThatStoppedItAndTheLinesThatMovedNumbers)
{
    RecordingPorts ports;
    SetUiLanguageOverride(UiLanguage::English);
    const std::string moved = ". Numbers are read one after another, so such a row was filled up from the next line and "
                              "the rows after it shifted.";
    // taken is the count of numbers needed. rowSize is the count of numbers in one row, and 0
    // means rows are not checked.
    struct Case {
        const char* text;
        std::size_t taken;
        MissingValues missing;
        std::size_t rowSize;
        std::string message;
    };
    const Case cases[] = {
        // The RGBW page, Form 2: x and y a line.
        {"0.64\t0.33\n0.3\tabc\n0.15\t0.06\n0.3127\t0.329", 8, MissingValues::Zero, 2,
         "The clipboard held 7 numbers, but reading stopped at \"abc\" on line 2, which is not a number: what came "
         "after it was not read.\n3 of the 8 numbers needed came before it: the missing values were set to 0."},
        // The Multipoint table, replacing by rows: three numbers a point.
        {"1\t2\t3\n4\tabc\t6\n7\t8\t9", 6, MissingValues::Zero, 3,
         "The clipboard held 8 numbers, but reading stopped at \"abc\" on line 2, which is not a number: what came "
         "after it was not read.\n4 of the 6 numbers needed came before it: the missing values were set to 0."},
        // The locus list: a mark and a step a row.
        {"400\tabc\n500\n600\t2\t7", 2, MissingValues::Zero, 2,
         "The clipboard held 5 numbers, but reading stopped at \"abc\" on line 1, which is not a number: what came "
         "after it was not read.\n1 of the 2 numbers needed came before it: the missing values were set to 0."},
        {"1 2 end\n# nothing more", 3, MissingValues::Kept, 0,
         "Reading stopped at \"end\" on line 1, which is not a number; no number came after it.\nThe clipboard held "
         "2 of the 3 numbers needed: the missing values were not pasted."},
        {"5 x 6", 1, MissingValues::Delimiter, 0,
         "The clipboard held 2 numbers, but reading stopped at \"x\" on line 1, which is not a number: what came "
         "after it was not read."},
        // A short middle line moves the numbers of the lines after it; the last line moves nothing.
        {"1\t2\t3\n4\t5\n6\t7\t8", 9, MissingValues::Zero, 3,
         "The clipboard held 8 of the 9 numbers needed: the missing values were set to 0.\nLines that held fewer "
         "numbers than a row takes: 2 (2 of 3)" + moved},
        {"1 2 3\n\n4\n5 6 7 8 9\n10", 12, MissingValues::Zero, 3,
         "The clipboard held 10 of the 12 numbers needed: the missing values were set to 0.\nLines that held fewer "
         "numbers than a row takes: 3 (1 of 3)" + moved},
        {"1 2 3 4 5 6\n7 8", 9, MissingValues::Zero, 3,
         "The clipboard held 8 of the 9 numbers needed: the missing values were set to 0."},
    };
    for (const Case& c : cases) {
        // Clearing the recorded messages lets each case expect exactly one text.
        ports.Clear();
        SayNumbersTaken(ReadNumbersFromText(c.text), c.taken, c.missing, c.rowSize);
        EXPECT_EQ(ports.MessageTexts(), std::vector<std::string>{c.message}) << c.text;
    }
    SetUiLanguageOverride(UiLanguage::Japanese);
    ports.Clear();
    SayNumbersTaken(ReadNumbersFromText(cases[0].text), 8, MissingValues::Zero, 2);
    SayNumbersTaken(ReadNumbersFromText("1 2 3\n4 5\n6 7 8"), 9, MissingValues::Zero, 3);
    EXPECT_EQ(ports.MessageTexts(),
              (std::vector<std::string>{
                  "クリップボードには7個の数値がありましたが、数値でない\"abc\"（2行目）で読み込みを止めました。その後は読み込んで"
                  "いません。\nその前にあった数値は必要な数に足りません（3個／8個）。足りない値は0にしました。",
                  "クリップボードの数値は必要な数に足りません（8個／9個）。足りない値は0にしました。\n1行分より少ない数値しかない"
                  "行がありました：2行目（2個／3個）。数値は続けて読むため、その行の不足分は次の行の数値で埋まり、以降の行がずれ"
                  "ました。",
              }));
    SetUiLanguageOverride(std::nullopt);
}

TEST(ClipboardText, TablesNoteTheLinesThatFilledUpTheirRow)
{
    // The table is 3 cells wide, with 0 as the fill value.
    const PastedTable read = ReadTableFromText("1\t2\n3\t4\t5\n\n6,,7\nx\n", 3, 0.0);
    ASSERT_NE(read.table, nullptr);
    EXPECT_EQ(Rows(*read.table), (Table{{1, 2, 0}, {3, 4, 5}, {0, 0, 0}, {6, 0, 7}, {0, 0, 0}}));
    EXPECT_EQ(read.findings.ShortRows(),
              (std::vector<ShortSet>{{"", 1, 2, 3}, {"", 3, 0, 3}, {"", 4, 2, 3}, {"", 5, 1, 3}}));
}

}  // namespace
}  // namespace Brisol
