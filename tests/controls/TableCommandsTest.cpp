// Row commands and table-wide clipboard operations of the data table editor.
#include <gtest/gtest.h>

#include "controls/TableCommands.h"
#include "controls/TableEditorModel.h"
#include "core/StringTable.h"
#include "platform/RecordingPorts.h"

namespace Brisol {
namespace {

// Builds a table whose column 0 holds the row index and whose other columns hold the given values;
// the constructor takes columns first, then rows, and empty input gives three columns and no rows.
S2d_fmap Rows(const std::vector<std::vector<double>>& rows)
{
    S2d_fmap table(static_cast<int>(rows.empty() ? 3 : rows[0].size() + 1), static_cast<int>(rows.size()));
    for (int r = 0; r < table.Rows(); ++r) {
        table.Cell(r, 0) = r;
        for (int k = 1; k < table.Columns(); ++k) {
            table.Cell(r, k) = rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(k - 1)];
        }
    }
    return table;
}

std::vector<double> Column(const S2d_fmap& table, int column)
{
    std::vector<double> values;
    for (int r = 0; r < table.Rows(); ++r) {
        values.push_back(table.Cell(r, column));
    }
    return values;
}

// The list is sized one entry beyond the row count; each pair sets the flag of one index.
TableLineSelectNumberList Selection(int rows, const std::vector<std::pair<int, std::uint8_t>>& flags)
{
    TableLineSelectNumberList selection(rows + 1);
    for (const auto& [index, flag] : flags) {
        selection.SetFlag(index, flag);
    }
    return selection;
}

TEST(TableCommands, CopyWholeAndSelectedRows)
{
    RecordingPorts ports;
    const S2d_fmap table = Rows({{1, 2}, {3, 4.5}});
    // The whole-table text leaves out the index column, puts tabs between cells and a newline
    // after every row; the copy of selected rows leaves out the final newline.
    EXPECT_EQ(WholeTableText(table), "1\t2\n3\t4.5\n");
    ASSERT_TRUE(CopySelectedRows(table, Selection(2, {{0, 1}, {1, 1}})));
    EXPECT_EQ(ports.Clipboard(), "1\t2\n3\t4.5");
    // No data columns, or no rows, gives empty text.
    EXPECT_EQ(WholeTableText(S2d_fmap(1, 3)), "");
    EXPECT_EQ(WholeTableText(S2d_fmap(3, 0)), "");
}

TEST(TableCommands, PastesNumbersByRowsAndByColumns)
{
    RecordingPorts ports;
    SetUiLanguageOverride(UiLanguage::English);
    // Five numbers for a table with two data columns: three rows are needed, so one value is
    // missing and set to 0; by rows fills row after row, by columns fills column after column, and
    // the index column stays 0.
    ports.SetClipboard("1 2 3 4 5");
    S2d_fmap byRows(3, 0);
    ASSERT_TRUE(PasteClipboardNumbers(byRows, true));
    EXPECT_EQ(Column(byRows, 1), (std::vector<double>{1, 3, 5}));
    EXPECT_EQ(Column(byRows, 2), (std::vector<double>{2, 4, 0}));
    EXPECT_EQ(Column(byRows, 0), (std::vector<double>{0, 0, 0}));
    S2d_fmap byColumns(3, 0);
    ASSERT_TRUE(PasteClipboardNumbers(byColumns, false));
    EXPECT_EQ(Column(byColumns, 1), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(Column(byColumns, 2), (std::vector<double>{4, 5, 0}));
    // Both say that the last row is one number short.
    EXPECT_EQ(ports.MessageTexts(),
              std::vector<std::string>(
                  2, "The clipboard held 5 of the 6 numbers needed: the missing values were set to 0."));
    SetUiLanguageOverride(std::nullopt);
}

TEST(TableCommands, PasteOverExistingRowsAsksInTheInterfaceLanguageAndCancelChangesNothing)
{
    const struct {
        UiLanguage language;
        const char* question;
    } cases[] = {
        {UiLanguage::English, "The present data will be overwritten if data is paste."},
        {UiLanguage::Japanese, "データを貼りつけると現在のデータが上書きされます"},
    };
    for (const auto& c : cases) {
        SetUiLanguageOverride(c.language);
        RecordingPorts ports;
        ports.SetClipboard("9\t9");
        S2d_fmap table = Rows({{1, 2}});
        // The queued Cancel answers the overwrite question, so the paste returns false and the
        // table keeps its row.
        ports.QueueAnswer(MessageAnswer::Cancel);
        EXPECT_FALSE(PasteClipboardNumbers(table, true));
        EXPECT_EQ(WholeTableText(table), "1\t2\n");
        ASSERT_EQ(ports.MessageTexts().size(), 1U);
        EXPECT_EQ(ports.MessageTexts()[0], c.question);
        EXPECT_EQ(ports.Messages()[0].buttons, MessageButtons::OkCancel);
    }
    SetUiLanguageOverride(std::nullopt);
}

TEST(TableCommands, PastesThatCannotWorkChangeNothing)
{
    RecordingPorts ports;
    S2d_fmap narrow(1, 2);
    ports.SetClipboard("1 2");
    // A table with only the index column takes no numbers, and its two rows stay.
    EXPECT_FALSE(PasteClipboardNumbers(narrow, true));
    EXPECT_EQ(narrow.Rows(), 2);
    S2d_fmap table(3, 0);
    ports.SetClipboard("none here");
    EXPECT_FALSE(PasteClipboardNumbers(table, true));
    // Text that begins with a word gives one message naming the word and its line.
    EXPECT_EQ(ports.MessageTexts(), std::vector<std::string>{"No text data on the Clipboard\nThe text begins with \"none\" on line 1, which is not a number."});
    EXPECT_FALSE(PasteOverSelectedRows(narrow, Selection(2, {{0, 1}})));
}

TEST(TableCommands, TablePastesRefuseANumberBeyondRangeAndSayWhereWordsWereRead)
{
    RecordingPorts ports;
    SetUiLanguageOverride(UiLanguage::English);
    const S2d_fmap before = Rows({{0.31, 0.32, 1}, {0.33, 0.34, 2}});  // x, y and magnitude
    for (const std::string& text : {std::string("0.3\t0.3\t1e400\n0.4 0.4 1"), std::string("0.3 0.3 1\n0.4 nan 1"),
                                    std::string("0.3\0 0.3 1", 10)}) {
        ports.Clear();
        ports.SetClipboard(text);
        S2d_fmap table = before;
        // All three commands refuse each of these texts and leave the table as it was, with one
        // message each.
        EXPECT_FALSE(PasteClipboardNumbers(table, true));
        EXPECT_FALSE(PasteOverSelectedRows(table, Selection(2, {{0, 1}})));
        EXPECT_EQ(InsertClipboardRows(table, 0), 0);
        EXPECT_EQ(WholeTableText(table), WholeTableText(before)) << text;
        ASSERT_EQ(ports.MessageTexts().size(), 3U) << text;
        for (const std::string& message : ports.MessageTexts()) {
            EXPECT_NE(message.find("nothing was pasted"), std::string::npos) << message;
        }
    }
    ports.Clear();
    ports.SetClipboard("0.5\tx\t2\nmag 0.6 3");
    S2d_fmap table = before;
    ASSERT_TRUE(PasteOverSelectedRows(table, Selection(2, {{0, 1}, {1, 1}})));
    // Words in the middle of lines read as 0: "0.5 x 2" gives 0.5, 0, 2 and "mag 0.6 3" gives 0,
    // 0.6, 3, with one message naming each word and its line.
    EXPECT_EQ(WholeTableText(table), "0.5\t0\t2\n0\t0.6\t3\n");
    EXPECT_EQ(ports.MessageTexts(), std::vector<std::string>{"Words in number cells were read as 0: \"x\" on line 1, \"mag\" on line 2"});
    SetUiLanguageOverride(std::nullopt);
}

TEST(TableCommands, TablePastesSayHowManyNumbersWereBeyondTheirRowsAndWhere)
{
    RecordingPorts ports;
    SetUiLanguageOverride(UiLanguage::English);
    const std::string message = "Numbers beyond what the paste takes were left unused: 3 (lines: 1, 3). A comma "
                                "separates numbers, so a decimal comma splits one number in two; a shifted column "
                                "does the same.";
    // x and y: the decimal commas of lines 1 and 3 split their numbers.
    const std::string text = "0,31\t0,32\n0.33\t0.34\n0,35\t0.36\n";
    S2d_fmap over = Rows({{1, 1}, {2, 2}, {3, 3}});
    ports.SetClipboard(text);
    ASSERT_TRUE(PasteOverSelectedRows(over, Selection(3, {{0, 1}, {1, 1}, {2, 1}})));
    EXPECT_EQ(WholeTableText(over), "0\t31\n0.33\t0.34\n0\t35\n");
    S2d_fmap inserted = Rows({{1, 1}});
    // Inserting the same text adds three rows and gives the same message.
    EXPECT_EQ(InsertClipboardRows(inserted, 1), 3);
    EXPECT_EQ(ports.MessageTexts(), std::vector<std::string>(2, message));
    SetUiLanguageOverride(std::nullopt);
}

TEST(TableCommands, RowPastesSayWhichLinesFilledUpTheirRowWithZero)
{
    RecordingPorts ports;
    SetUiLanguageOverride(UiLanguage::English);
    const S2d_fmap before = Rows({{0.31, 0.32, 1}, {0.33, 0.34, 2}});  // X, Y and Z
    ports.SetClipboard("1\t2");
    S2d_fmap over = before;
    ASSERT_TRUE(PasteOverSelectedRows(over, Selection(2, {{1, 1}})));
    // "1 2" fills X and Y of the selected row and sets Z to 0, while the unselected row stays.
    EXPECT_EQ(WholeTableText(over), "0.31\t0.32\t1\n1\t2\t0\n");
    S2d_fmap inserted = before;
    EXPECT_EQ(InsertClipboardRows(inserted, 0), 1);
    EXPECT_EQ(WholeTableText(inserted), "1\t2\t0\n0.31\t0.32\t1\n0.33\t0.34\t2\n");
    // A full row says nothing; an empty line in the middle is a row of zeros.
    ports.SetClipboard("4\t5\t6\n\n7 8\n");
    // Three lines give three rows; the trailing newline adds none.
    EXPECT_EQ(InsertClipboardRows(inserted, 0), 3);
    EXPECT_EQ(ports.MessageTexts(),
              (std::vector<std::string>{
                  "Lines that held fewer numbers than a row takes, the rest of their row set to 0: 1 (2 of 3)",
                  "Lines that held fewer numbers than a row takes, the rest of their row set to 0: 1 (2 of 3)",
                  "Lines that held fewer numbers than a row takes, the rest of their row set to 0: 2 (0 of 3), 3 "
                  "(2 of 3)",
              }));
    // The whole-table paste by rows names a short line before the last one: the rows after it shift.
    ports.Clear();
    ports.SetClipboard("1 2 3\n4 5\n6 7 8");
    S2d_fmap whole(4, 0);
    ASSERT_TRUE(PasteClipboardNumbers(whole, true));
    EXPECT_EQ(WholeTableText(whole), "1\t2\t3\n4\t5\t6\n7\t8\t0\n");
    EXPECT_EQ(ports.MessageTexts(),
              std::vector<std::string>{"The clipboard held 8 of the 9 numbers needed: the missing values were set to "
                                       "0.\nLines that held fewer numbers than a row takes: 2 (2 of 3). Numbers are "
                                       "read one after another, so such a row was filled up from the next line and "
                                       "the rows after it shifted."});
    SetUiLanguageOverride(std::nullopt);
}

TEST(TableCommands, PasteOverThenCopyGivesThePastedTextBack)
{
    RecordingPorts ports;
    S2d_fmap table = Rows({{1, 2}, {3, 4}, {5, 6}});
    const auto selection = Selection(3, {{0, 1}, {2, 1}});
    const std::string pasted = "0.1\t1e-300\n-7.25\t123456789012345";
    ports.SetClipboard(pasted);
    ASSERT_TRUE(PasteOverSelectedRows(table, selection));
    // Only the selected rows 0 and 2 change; row 1 keeps 3.
    EXPECT_EQ(Column(table, 1), (std::vector<double>{0.1, 3, -7.25}));
    ASSERT_TRUE(CopySelectedRows(table, selection));
    // The copy gives back 1e-300 and 123456789012345 exactly as they were pasted.
    EXPECT_EQ(ports.Clipboard(), pasted);
}

TEST(TableCommands, InsertsAndDeletesRenumberTheRows)
{
    RecordingPorts ports;
    S2d_fmap table = Rows({{1, 2}, {3, 4}});
    ports.SetClipboard("7\t8");
    const int after = InsertionPointAfterSelection(Selection(2, {}), 2, 1);
    EXPECT_EQ(after, 2);  // nothing selected: the end
    // Returns the number of rows inserted; 7 lands after the last row.
    EXPECT_EQ(InsertClipboardRows(table, after), 1);
    EXPECT_EQ(Column(table, 1), (std::vector<double>{1, 3, 7}));
    EXPECT_EQ(InsertBlankRow(table, 0), 0);
    // The blank row goes in at index 0 with zeros, and the index column is renumbered 0 to 3.
    EXPECT_EQ(Column(table, 0), (std::vector<double>{0, 1, 2, 3}));
    EXPECT_EQ(Column(table, 1), (std::vector<double>{0, 1, 3, 7}));
    EXPECT_EQ(DeleteSelectedRows(table, Selection(4, {{1, 1}, {3, 1}})), 1);
    EXPECT_EQ(Column(table, 1), (std::vector<double>{0, 3}));
    // After rows 1 and 3 are deleted, the index column runs 0 and 1 again.
    EXPECT_EQ(Column(table, 0), (std::vector<double>{0, 1}));
}

TEST(TableCommands, CuttingEveryRowLeavesTheAddLine)
{
    RecordingPorts ports;
    TableEditorModel editor;
    editor.SetTableSize(3, 0);
    editor.SetColumnHeaders(3, {});
    editor.SetLinesPerRow(0);
    S2d_fmap table = Rows({{1, 2}, {3, 4}});
    const auto all = Selection(2, {{0, 1}, {1, 1}});
    ASSERT_TRUE(CopySelectedRows(table, all));
    EXPECT_EQ(DeleteSelectedRows(table, all), 0);
    editor.ReplaceTable(table);
    // With every row deleted the editor has no rows but still shows one line, the add line reading
    // "new->".
    EXPECT_EQ(editor.Rows(), 0);
    EXPECT_EQ(editor.LineCount(), 1);
    EXPECT_EQ(editor.LineText(0, 0), "new->");
}

TEST(TableCommands, AContinuationLineAloneGreysTheRowCommandsButPlacesInsertsBehindItsRow)
{
    TableEditorModel editor;
    editor.SetTableSize(3, 3);
    editor.SetColumnHeaders(3, {});
    editor.SetLinesPerRow(1);
    const TableLineSelectNumberList selection = editor.SelectedRows({3});  // continuation of row 1
    const std::array<bool, 10> available = AvailableTableCommands(selection);
    const std::array<bool, 10> expected{false, false, false, false, true, true, false, true, true, true};
    // The ten flags follow the order of AvailableTableCommands; only entries 4, 5, 7, 8 and 9 stay
    // on for a continuation line alone.
    EXPECT_EQ(available, expected);
    // The continuation line stands for row 1, so an insert goes after it, at 2.
    EXPECT_EQ(InsertionPointAfterSelection(selection, 3, 2), 2);
    EXPECT_EQ(FirstMarkedEntry(selection), 2);
    // The last row selected: after it is the end.
    EXPECT_EQ(InsertionPointAfterSelection(editor.SelectedRows({4}), 3, 2), 3);
}

}  // namespace
}  // namespace Brisol
