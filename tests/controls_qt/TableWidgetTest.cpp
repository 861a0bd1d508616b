// The data table editor driven by mouse and keys: cell editing, the add line after every append,
// Escape, accept of its dialog, the one-row dialog, the row commands and the horizontal bar.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTimer>
#include <cmath>

#include "controls/qt/BGColorFixDlg.h"
#include "controls/qt/CCREntEdit.h"
#include "controls/qt/TableDataEditCtrl.h"
#include "controls/qt/TableEditOne.h"
#include "platform/RecordingPorts.h"
#include "tests/controls_qt/WidgetTestSupport.h"

namespace Brisol {
namespace {

// Builds a table of three columns with one row per entry of `rows`: column 0 holds the row index,
// and columns 1 and 2 hold the first two values of the entry. For example, Table({{1, 2}}) gives
// the single row 0, 1, 2, and an empty list gives zero rows.
S2d_fmap Table(const std::vector<std::vector<double>>& rows)
{
    S2d_fmap table(3, static_cast<int>(rows.size()));
    for (int r = 0; r < table.Rows(); ++r) {
        table.Cell(r, 0) = r;
        table.Cell(r, 1) = rows[static_cast<std::size_t>(r)][0];
        table.Cell(r, 2) = rows[static_cast<std::size_t>(r)][1];
    }
    return table;
}

// Fixture that puts the control in a shown, active dialog. `ports` is declared before `dialog`, so
// it is built first and destroyed last, and it outlives the dialog and the list that the dialog
// owns as its Qt child. The tests read the clipboard and queue message answers through `ports`.
struct TableDialog {
    explicit TableDialog(const S2d_fmap& table, int extraLines = 0)
    {
        dialog.resize(500, 400);
        list = new TableDataEditCtrl(QStringList(), &dialog);
        list->setGeometry(0, 0, 480, 380);
        // `extraLines` adds continuation lines under each row, so every row takes extraLines + 1
        // list lines.
        list->SetTable(table, {"No", "x", "y"}, extraLines);
        // The dialog must be active, or focus and key clicks would not reach the cell editor.
        ShowActive(dialog);
    }

    // Clicks the cell of list line `line`, list column `column`.
    void Click(int line, int column)
    {
        // visualRect is in viewport coordinates, so the click goes to the viewport and not to the
        // view itself.
        const QRect cell = list->visualRect(list->model()->index(line, column));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    }

    CCREntEdit* Editor() const { return list->Edit().CellEditor(); }

    RecordingPorts ports;
    BGColorFixDlg dialog;
    TableDataEditCtrl* list = nullptr;
};

// With no rows, the list still shows one line: the add line, whose number column reads "new->" and
// whose data cells are blank placeholders.
TEST(TableDataEditCtrl, AnEmptyTableShowsTheAddLineOnly)
{
    TableDialog d(Table({}));
    ASSERT_EQ(d.list->model()->rowCount(), 1);
    EXPECT_EQ(d.list->model()->index(0, 0).data().toString(), QStringLiteral("new->"));
    EXPECT_EQ(d.list->model()->index(0, 1).data().toString(), QStringLiteral("   - "));
}

// Return on the last cell of row 0 moves the editor onto the add line, where it shows " ". A
// number typed there and confirmed with Return appends row 1 with x = 5 and y = 0. The list then
// has three lines: row 0, row 1 and a new add line.
TEST(TableDataEditCtrl, EnterWalksTheCellsOntoTheAddLineAndANumberAppends)
{
    TableDialog d(Table({{1, 2}}));
    d.Click(0, 2);
    ASSERT_TRUE(d.Editor()->isVisible());
    EXPECT_EQ(d.Editor()->text(), QStringLiteral("2"));
    QTest::keyClick(d.Editor(), Qt::Key_Return);
    EXPECT_EQ(d.Editor()->text(), QStringLiteral(" "));
    TypeInto(d.Editor(), QStringLiteral("5"));
    QTest::keyClick(d.Editor(), Qt::Key_Return);
    ASSERT_EQ(d.list->Table().Rows(), 2);
    EXPECT_EQ(d.list->Table().Cell(1, 1), 5.0);
    EXPECT_EQ(d.list->Table().Cell(1, 2), 0.0);
    EXPECT_EQ(d.list->model()->rowCount(), 3);
}

TEST(TableDataEditCtrl, EveryAppendLeavesAnAddLineUnderTheRows)
{
    for (const int extraLines : {0, 1}) {
        TableDialog d(Table({{1, 2}}), extraLines);
        const int linesPerRow = extraLines + 1;
        for (int rows = 1; rows <= 3; ++rows) {
            // The add line stands under the last row in the list the user sees.
            const int addLine = rows * linesPerRow;
            ASSERT_EQ(d.list->verticalHeader()->count(), addLine + linesPerRow) << extraLines << " " << rows;
            EXPECT_EQ(d.list->model()->index(addLine, 0).data().toString(), QStringLiteral("new->"));
            d.Click(addLine, 1);
            ASSERT_TRUE(d.Editor()->isVisible()) << extraLines << " " << rows;
            EXPECT_EQ(d.list->Edit().Editor().EditRow(), rows);
            TypeInto(d.Editor(), QString::number(rows * 10));
            QTest::keyClick(d.Editor(), Qt::Key_Return);
            // Return has already written the value and moved the editor on; Escape then closes the
            // editor without writing anything more.
            QTest::keyClick(d.Editor(), Qt::Key_Escape);
            ASSERT_EQ(d.list->Table().Rows(), rows + 1);
            EXPECT_EQ(d.list->Table().Cell(rows, 1), rows * 10.0);
            // The former add line now shows the new row's number.
            EXPECT_EQ(d.list->model()->index(addLine, 0).data().toString(), QString::number(rows));
        }
    }
}

// A letter does not parse, so Return leaves the editor on column 1. The 9 typed next is dropped by
// Escape, which closes only the editor and not the dialog.
TEST(TableDataEditCtrl, ALetterKeepsTheEditorAndEscapeWritesNothing)
{
    TableDialog d(Table({{1, 2}}));
    d.Click(0, 1);
    TypeInto(d.Editor(), QStringLiteral("a"));
    QTest::keyClick(d.Editor(), Qt::Key_Return);
    EXPECT_TRUE(d.Editor()->isVisible());
    EXPECT_EQ(d.list->Edit().Editor().EditColumn(), 1);
    TypeInto(d.Editor(), QStringLiteral("9"));
    QTest::keyClick(d.Editor(), Qt::Key_Escape);
    EXPECT_FALSE(d.Editor()->isVisible());
    EXPECT_TRUE(d.dialog.isVisible());
    EXPECT_EQ(d.list->Table().Cell(0, 1), 1.0);
}

TEST(TableDataEditCtrl, ShiftTabOnRowZerosFirstCellGoesToItsLast)
{
    TableDialog d(Table({{1, 2}, {3, 4}}));
    d.Click(0, 1);
    // Qt delivers Shift+Tab as Key_Backtab. From the first data cell of row 0, it wraps to column
    // 2 of the same row instead of leaving the table.
    QTest::keyClick(d.Editor(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(d.list->Edit().Editor().EditRow(), 0);
    EXPECT_EQ(d.list->Edit().Editor().EditColumn(), 2);
    EXPECT_EQ(d.Editor()->text(), QStringLiteral("2"));
}

TEST(TableDataEditCtrl, ClicksOnContinuationLinesOrTheNumberColumnDoNothing)
{
    TableDialog d(Table({{1, 2}}), 1);
    d.Click(1, 1);
    EXPECT_FALSE(d.Editor()->isVisible());
    d.Click(0, 0);
    EXPECT_FALSE(d.Editor()->isVisible());
    d.Click(0, 1);
    EXPECT_TRUE(d.Editor()->isVisible());
}

TEST(TableDataEditCtrl, ACellPassedThroughKeepsItsBitsAndAcceptCommitsAnOpenEdit)
{
    S2d_fmap table = Table({{0.1234567890123, 2}});
    TableDialog d(table);
    d.Click(0, 1);
    QTest::keyClick(d.Editor(), Qt::Key_Tab);
    // The exact comparison shows that leaving the cell with Tab keeps the double unchanged rather
    // than rounding it through its text.
    EXPECT_EQ(d.list->Table().Cell(0, 1), 0.1234567890123);
    TypeInto(d.Editor(), QStringLiteral("6.5"));
    // accept() writes the 6.5 still open in column 2's editor before the dialog closes.
    d.dialog.accept();
    EXPECT_EQ(d.list->Table().Cell(0, 2), 6.5);
}

TEST(TableDataEditCtrl, RowCommandsEndAnOpenEditFirst)
{
    TableDialog d(Table({{1, 2}, {3, 4.5}}));
    d.Click(0, 1);
    // The 8 is typed but not confirmed. The Copy command must commit it first, or the clipboard
    // would hold the old 1.
    TypeInto(d.Editor(), QStringLiteral("8"));
    d.list->selectRow(0);
    d.list->RunCommand(TableCommand::Copy);
    // Only the data columns are copied, separated by a tab, and a single copied row has no
    // trailing newline.
    EXPECT_EQ(d.ports.Clipboard(), "8\t2");
    d.list->CopyToClipboard();
    // Copying the whole table ends every row with a newline, unlike the copy of selected rows
    // above.
    EXPECT_EQ(d.ports.Clipboard(), "8\t2\n3\t4.5\n");
}

TEST(TableDataEditCtrl, TheMenuGreysRowCommandsWithoutARow)
{
    TableDialog d(Table({{1, 2}}), 1);
    d.list->selectRow(1);  // a continuation line
    const QList<QAction*> actions = d.list->BuildMenu()->actions();
    std::vector<bool> enabled;
    for (QAction* action : actions) {
        if (!action->isSeparator()) {
            enabled.push_back(action->isEnabled());
        }
    }
    // The flags follow the non-separator actions in menu order.
    EXPECT_EQ(enabled, (std::vector<bool>{false, false, false, false, true, true, false, true, true, true}));
}

TEST(TableDataEditCtrl, CutOfEveryRowLeavesTheAddLine)
{
    TableDialog d(Table({{1, 2}, {3, 4}}));
    d.list->RunCommand(TableCommand::SelectAll);
    d.list->RunCommand(TableCommand::Cut);
    // Cut joins the rows with newlines, with none after the last, and then removes every row; the
    // list keeps only the add line.
    EXPECT_EQ(d.ports.Clipboard(), "1\t2\n3\t4");
    EXPECT_EQ(d.list->Table().Rows(), 0);
    EXPECT_EQ(d.list->model()->rowCount(), 1);
}

TEST(TableDataEditCtrl, PasteByRowsAsksBeforeOverwriting)
{
    TableDialog d(Table({{1, 2}}));
    d.ports.SetClipboard("1\t2\t3\t4\t5");
    // The Cancel answer makes PasteByRows leave the table as it was.
    d.ports.QueueAnswer(MessageAnswer::Cancel);
    d.list->PasteByRows();
    EXPECT_EQ(d.list->Table().Rows(), 1);
    d.ports.QueueAnswer(MessageAnswer::Ok);
    d.list->PasteByRows();
    EXPECT_EQ(d.list->Table().Rows(), 3);
    // Three rows plus the add line.
    EXPECT_EQ(d.list->model()->rowCount(), 4);
}

// Where a part of a scroll bar stands as the style draws it now.
QRect ScrollBarPart(const QScrollBar& bar, QStyle::SubControl part)
{
    // The option carries the bar's current range, position and steps, so subControlRect returns
    // the rectangles the style draws for the bar as it stands.
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.orientation = bar.orientation();
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.pageStep = bar.pageStep();
    option.singleStep = bar.singleStep();
    return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &bar);
}

TEST(ColFixListCtrl, DraggingTheHorizontalBarMovesTheColumnsWithItsHandle)
{
    // The row numbers' column and two of 75 pixels in a narrower list: less than the row number's
    // width hidden.
    TableDialog d(Table({{1, 2}}));
    // Narrowing the list to 160 pixels makes the columns wider than the viewport, which shows the
    // horizontal bar.
    d.list->setGeometry(0, 0, 160, 200);
    QScrollBar* bar = d.list->horizontalScrollBar();
    // The bar appears only after queued layout work, so the test runs the event loop until it is
    // visible.
    ASSERT_TRUE(WaitUntil([bar] { return bar->isVisible(); }));
    // `overflow` is the number of pixels the columns can scroll: the header's full length minus
    // the visible width.
    const int overflow = d.list->horizontalHeader()->length() - d.list->viewport()->width();
    ASSERT_GT(overflow, 0);
    for (const double part : {0.25, 0.5, 1.0}) {
        // Each pass starts with the handle at the left, so `part` measures the drag from the
        // start.
        bar->setValue(bar->minimum());
        const QRect handle = ScrollBarPart(*bar, QStyle::SC_ScrollBarSlider);
        // `travel` is how far the handle can move, the groove width minus the handle width. For
        // example, with a 100-pixel groove and a 40-pixel handle, travel is 60 and part 0.5 drags
        // the handle 30 pixels.
        const int travel = ScrollBarPart(*bar, QStyle::SC_ScrollBarGroove).width() - handle.width();
        const QPointF to = handle.center() + QPoint(static_cast<int>(std::lround(part * travel)), 0);
        QTest::mousePress(bar, Qt::LeftButton, {}, handle.center());
        // A move event with the left button held, sent directly, so the bar treats it as a drag of
        // the pressed handle.
        QMouseEvent drag(QEvent::MouseMove, to, bar->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(bar, &drag);
        QTest::mouseRelease(bar, Qt::LeftButton, {}, to.toPoint());
        // Scrolling moves column 0 to a negative viewport position. The columns must move in
        // proportion to the handle, within 2 pixels of rounding.
        EXPECT_NEAR(-d.list->columnViewportPosition(0), part * overflow, 2.0) << part;
    }
}

TEST(TableEditOne, EnterInTheLastBoxFocusesOkAndOkKeepsTheTypedValues)
{
    RecordingPorts ports;
    TableEditOne dialog;
    // Two values give the dialog two boxes; Build must run after the logic holds its count and
    // values.
    dialog.logic.SetCount(2);
    dialog.logic.values = {1.0, 2.0};
    dialog.Build();
    EXPECT_EQ(dialog.width(), 600);
    ShowActive(dialog);
    NumEditBox* first = dialog.Boxes()[0];
    NumEditBox* last = dialog.Boxes()[1];
    ASSERT_TRUE(WaitUntil([&] { return first->hasFocus(); }));
    QTest::keyClicks(first, QStringLiteral("7"));
    // Return commits the box to `logic.values` and moves the focus to the next box. On the last
    // box it moves the focus to OK, so the values are already written before OK is clicked.
    QTest::keyClick(first, Qt::Key_Return);
    ASSERT_TRUE(WaitUntil([&] { return last->hasFocus(); }));
    QTest::keyClick(last, Qt::Key_Return);
    ASSERT_TRUE(WaitUntil([&] { return dialog.OkButton()->hasFocus(); }));
    EXPECT_EQ(dialog.logic.values, (std::vector<double>{7.0, 2.0}));

    ports.SetClipboard("9\t8\t7");
    // Clicking the button named "c32971" with three clipboard values puts the clipboard's second
    // value, 8, into the last box.
    dialog.findChild<QPushButton*>(QStringLiteral("c32971"))->click();
    EXPECT_EQ(last->text(), QStringLiteral("8"));
    // Clicking the button named "c32970" puts the two box values on the clipboard, tab-separated,
    // with no trailing newline.
    dialog.findChild<QPushButton*>(QStringLiteral("c32970"))->click();
    EXPECT_EQ(ports.Clipboard(), "9\t8");
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(TableEditOne, OpenedOnARowWritesItBackOnOk)
{
    RecordingPorts ports;
    TableEditorModel editor;
    // One row to start with; editing row 1 below it appends a second row.
    editor.SetTableSize(3, 1);
    editor.SetColumnHeaders(3, {"No", "x", "y"});
    // EditRowInDialog runs the dialog modally and does not return until it closes. The zero-delay
    // timer therefore fires inside the dialog's event loop, where the dialog is the active modal
    // widget.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<TableEditOne*>(QApplication::activeModalWidget());
        // ASSERT_NE inside the lambda returns only from the lambda, so a missing dialog fails here
        // without closing anything.
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("No.1"));
        // Box 1 feeds column 2, the y column, as the check of Cell(1, 2) below shows.
        dialog->Boxes()[1]->setText(QStringLiteral("4.25"));
        dialog->accept();
    });
    ASSERT_TRUE(EditRowInDialog(editor, 1, nullptr));
    ASSERT_EQ(editor.Rows(), 2);
    EXPECT_EQ(editor.Table().Cell(1, 2), 4.25);
}

}  // namespace
}  // namespace Brisol
