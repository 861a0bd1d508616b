// The table editor's list lines, cell editing, moves over rows and the add line, and selections.
#include <gtest/gtest.h>

#include <cstring>

#include "controls/TableEditorModel.h"
#include "platform/RecordingPorts.h"

namespace Brisol {
namespace {

// A data editor of `rows` rows and columns (number, x, y).
TableEditorModel MakeEditor(int rows, int extraLines = 0)
{
    TableEditorModel editor;
    editor.SetTableSize(3, rows);
    editor.SetColumnHeaders(3, {"No", "x", "y"});
    editor.SetLinesPerRow(extraLines);
    return editor;
}

TEST(TableEditorModel, AnEmptyTableShowsOnlyTheAddLine)
{
    const TableEditorModel editor = MakeEditor(0);
    ASSERT_EQ(editor.LineCount(), 1);
    // LineText takes (line, column): on the add line column 0 reads "new->" and column 1 reads "
    // - ".
    EXPECT_EQ(editor.LineText(0, 0), "new->");
    EXPECT_EQ(editor.LineText(0, 1), "   - ");
    EXPECT_EQ(editor.CurrentMode(), TableEditorModel::Mode::Empty);
}

TEST(TableEditorModel, CellsAreShownByTheirColumnType)
{
    TableEditorModel editor = MakeEditor(1, 1);
    S2d_fmap table(4, 1);
    table.Cell(0, 1) = 2.75;
    table.Cell(0, 2) = 0.1;
    table.Cell(0, 3) = 1.0 / 3.0;
    editor.ReplaceTable(table);
    // The columns are replaced after the table and LineText follows the new ones. Type 1 shows
    // 2.75 as "2", cut rather than rounded; type 2 pads 0.1 to nine characters with five decimals;
    // type 3 gives 1/3 fifteen significant digits.
    editor.Columns() = {{1, "No", 40, false}, {1, "a", 75, true}, {2, "b", 75, true}, {3, "c", 75, true}};
    EXPECT_EQ(editor.LineText(0, 0), "0");
    EXPECT_EQ(editor.LineText(0, 1), "2");
    EXPECT_EQ(editor.LineText(0, 2), "  0.10000");
    EXPECT_EQ(editor.LineText(0, 3), "0.333333333333333");
    EXPECT_EQ(editor.LineText(1, 1), "");  // a continuation line
    EXPECT_EQ(editor.LineText(2, 0), "new->");
}

TEST(TableEditorModel, EnterOnTheLastCellReachesTheAddLineAndANumberAppends)
{
    TableEditorModel editor = MakeEditor(1);
    // Column 2 is the row's last editable cell; the editor opens with the cell's text, "0" in the
    // zeroed table.
    ASSERT_TRUE(editor.BeginEditAt(0, 2));
    EXPECT_EQ(editor.EditorText(), "0");
    // Move(1, text) commits the text and steps forward; past the last cell it wraps to the add
    // line, row 1, at its first editable column, where the editor text is a single space.
    ASSERT_TRUE(editor.Move(1, "0"));
    EXPECT_EQ(editor.EditRow(), 1);
    EXPECT_EQ(editor.EditColumn(), 1);
    EXPECT_EQ(editor.EditorText(), " ");
    EXPECT_EQ(editor.CurrentMode(), TableEditorModel::Mode::Adding);
    // A number committed on the add line appends a row: the edited column takes 5 and the other
    // editable column is zero.
    ASSERT_TRUE(editor.Move(1, "5"));
    ASSERT_EQ(editor.Rows(), 2);
    EXPECT_EQ(editor.Table().Cell(1, 1), 5.0);
    EXPECT_EQ(editor.Table().Cell(1, 2), 0.0);
}

TEST(TableEditorModel, ALetterKeepsTheEditorOnItsCell)
{
    TableEditorModel editor = MakeEditor(1);
    ASSERT_TRUE(editor.BeginEditAt(0, 1));
    // Text that is not a number fails both Move and EndEdit, and the editor stays open on the same
    // cell.
    EXPECT_FALSE(editor.Move(1, "a"));
    EXPECT_TRUE(editor.Editing());
    EXPECT_EQ(editor.EditColumn(), 1);
    EXPECT_FALSE(editor.EndEdit("a"));
    EXPECT_TRUE(editor.Editing());
}

TEST(TableEditorModel, ShiftTabOnRowZerosFirstCellGoesToItsLast)
{
    TableEditorModel editor = MakeEditor(2);
    // Move(-1) from row 0's first editable column has no earlier cell on that row or above it, so
    // it wraps to the row's own last column, 2.
    ASSERT_TRUE(editor.BeginEditAt(0, 1));
    ASSERT_TRUE(editor.Move(-1, editor.EditorText()));
    EXPECT_EQ(editor.EditRow(), 0);
    EXPECT_EQ(editor.EditColumn(), 2);
}

TEST(TableEditorModel, ClicksOnContinuationLinesAndFixedColumnsDoNothing)
{
    TableEditorModel editor = MakeEditor(2, 1);
    EXPECT_FALSE(editor.BeginEditAt(1, 1));  // continuation line
    EXPECT_FALSE(editor.BeginEditAt(0, 0));  // the row number
    EXPECT_FALSE(editor.BeginEditAt(99, 1));
    EXPECT_TRUE(editor.BeginEditAt(2, 1));
    EXPECT_EQ(editor.EditRow(), 1);
    EXPECT_FALSE(editor.BeginEditAt(0, 1));  // already editing
}

TEST(TableEditorModel, PassingThroughOrEscapeKeepsTheCellsBits)
{
    TableEditorModel editor = MakeEditor(1);
    editor.Columns()[1].type = 2;  // "%9.5f" would round
    S2d_fmap table(3, 1);
    table.Cell(0, 1) = 0.123456789;
    table.Cell(0, 2) = 0.987654321;
    editor.ReplaceTable(table);
    // The editor shows the rounded "  0.12346", yet moving on with that unchanged text leaves the
    // stored 0.123456789 as it was, so unchanged text is not parsed back into the cell.
    ASSERT_TRUE(editor.BeginEditAt(0, 1));
    EXPECT_EQ(editor.EditorText(), "  0.12346");
    ASSERT_TRUE(editor.Move(1, editor.EditorText()));
    EXPECT_EQ(editor.Table().Cell(0, 1), 0.123456789);
    // CancelEdit ends the edit without touching any cell.
    editor.CancelEdit();
    EXPECT_FALSE(editor.Editing());
    EXPECT_EQ(editor.Table().Cell(0, 2), 0.987654321);
}

TEST(TableEditorModel, AnAddLineThatRefusesAddingSaysSo)
{
    RecordingPorts ports;
    TableEditorModel editor = MakeEditor(0);
    // Policy refuses adding, yet the add line still opens; the refusal comes at commit, as
    // Commit::Refused.
    editor.policy.addAllowed = false;
    ASSERT_TRUE(editor.BeginEditAt(0, 1));
    EXPECT_EQ(editor.CommitText("4"), TableEditorModel::Commit::Refused);
    EXPECT_EQ(editor.Rows(), 0);
    // ApplyRowValues meets the same refusal, and each refusal posts the same message, so the port
    // records it twice.
    EXPECT_FALSE(editor.ApplyRowValues(0, {1.0, 2.0}));
    EXPECT_EQ(editor.Rows(), 0);
    EXPECT_EQ(ports.MessageTexts(), (std::vector<std::string>{"Unable add the data in data-number-fix state",
                                                              "Unable add the data in data-number-fix state"}));
}

TEST(TableEditorModel, FinishingAnEditCommitsNumbersAndDiscardsOtherText)
{
    RecordingPorts ports;
    TableEditorModel editor = MakeEditor(1);
    ASSERT_TRUE(editor.BeginEditAt(0, 1));
    // FinishEdit ends the edit either way: a number is stored, while "x" leaves the cell at 0 and
    // beeps once.
    editor.FinishEdit("7");
    EXPECT_EQ(editor.Table().Cell(0, 1), 7.0);
    EXPECT_FALSE(editor.Editing());
    ASSERT_TRUE(editor.BeginEditAt(0, 2));
    editor.FinishEdit("x");
    EXPECT_EQ(editor.Table().Cell(0, 2), 0.0);
    EXPECT_FALSE(editor.Editing());
    EXPECT_EQ(ports.BeepCount(), 1);
}

TEST(TableEditorModel, RowsEqualToTheReferencesAreMarked)
{
    TableEditorModel editor = MakeEditor(2);
    // FirstTwoKeys marks a row whose columns 1 and 2 equal the first two references: row 1 holds 1
    // and 2, row 0 holds zeros.
    editor.policy.marks = RowMarkRule::FirstTwoKeys;
    editor.policy.references = {1.0, 2.0, 0.0};
    S2d_fmap table(3, 2);
    table.Cell(1, 1) = 1.0;
    table.Cell(1, 2) = 2.0;
    editor.ReplaceTable(table);
    EXPECT_FALSE(editor.LineMarked(0));
    EXPECT_TRUE(editor.LineMarked(1));
    EXPECT_TRUE(editor.LineMarked(2));  // the add line takes the last row's mark
    // The rule is read when LineMarked is called; this table has only three columns, so the wide
    // rule marks nothing.
    editor.policy.marks = RowMarkRule::FirstTwoKeysWide;  // only with more than 3 columns
    EXPECT_FALSE(editor.LineMarked(1));
}

TEST(TableEditorModel, SelectedLinesMarkRowsAndPositionsAfterPartlySelectedRows)
{
    const TableEditorModel editor = MakeEditor(3, 1);
    const TableLineSelectNumberList marks = editor.SelectedRows({0, 3});
    ASSERT_EQ(marks.Count(), 4);
    EXPECT_EQ(marks.Flag(0), 1);
    EXPECT_EQ(marks.Flag(1), 0);
    EXPECT_EQ(marks.Flag(2), 2);  // line 3 continues row 1: the position after it
    EXPECT_EQ(marks.CountSelectedDataLines(), 1);
    EXPECT_EQ(editor.SelectedRows({6}).CountSelectedDataLines(), 0);  // the add line is not counted
}

}  // namespace
}  // namespace Brisol
