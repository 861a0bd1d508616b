// The locus list page's widgets: the table's context-menu commands on the page's list (copy
// without the last line end, inserts above and below with nothing selected, a paste past the
// list's limit refused whole), the enabling by the apply check, double spacing, and OK handing the
// edited table to the logic.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "controls/qt/CResizeSheet.h"
#include "controls/qt/TableDataEditCtrl.h"
#include "core/NonlinearGridPoint.h"
#include "dialogs/item/qt/ListDataEditDlg.h"
#include "items/SglWave_PlotForm.h"
#include "platform/RecordingPorts.h"
#include "tests/support/ModalDialogs.h"

namespace Brisol {
namespace {

using velkora_test::Child;
using L = ListDataEditDlgLogic;

// Each test starts from a two-row list, 450 step 0 and 500 step 10. The sheet is shown and exposed
// before any command runs.
class ListPageTest : public ::testing::Test {
protected:
    ListPageTest()
    {
        locus_.wavelengths.SetCount(2);
        locus_.wavelengths.Allocate();
        locus_.wavelengths.marks = {450, 500};
        locus_.wavelengths.steps = {0, 10};
        locus_.automaticList = false;
        // The logic keeps the locus and the shared settings, which are declared before it. sheet_
        // is declared after logic_, so the sheet and its page are destroyed before the logic.
        logic_ = std::make_unique<L>(locus_, shared_);
        page_ = new ListDataEditDlg(*logic_);
        sheet_.AddPage(page_);
        sheet_.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&sheet_));
    }

    TableDataEditCtrl& List() { return *page_->List(); }
    // Reads one column of the shown table: column 0 holds the row numbers, 1 the marks and 2 the
    // steps.
    std::vector<double> Column(int column)
    {
        std::vector<double> values;
        for (int r = 0; r < List().Table().Rows(); ++r) {
            values.push_back(List().Table().Cell(r, column));
        }
        return values;
    }

    RecordingPorts ports_;
    ItemSheetShared shared_;
    SglWave_PlotForm locus_;
    std::unique_ptr<L> logic_;
    CResizeSheet sheet_{"Spectrum Locus"};
    ListDataEditDlg* page_ = nullptr;
};

// Copy joins cells with tabs and rows with line ends, with no line end after the last row. With
// nothing selected, insert-before goes to the top and insert-after to the bottom. The row numbers
// are renumbered to 0 to 3, and the logic's table follows with 4 rows.
TEST_F(ListPageTest, MenuCopyLeavesOutTheLastLineEndAndInsertsGoToTheEndsWithoutASelection)
{
    List().RunCommand(TableCommand::SelectAll);
    List().RunCommand(TableCommand::Copy);
    EXPECT_EQ(ports_.Clipboard(), "450\t0\n500\t10");

    ports_.SetClipboard("400\t5");
    List().clearSelection();
    List().RunCommand(TableCommand::InsertClipboardBefore);
    ports_.SetClipboard("600\t7");
    List().clearSelection();
    List().RunCommand(TableCommand::InsertClipboardAfter);
    EXPECT_EQ(Column(1), (std::vector<double>{400, 450, 500, 600}));
    EXPECT_EQ(Column(2), (std::vector<double>{5, 0, 10, 7}));
    EXPECT_EQ(Column(0), (std::vector<double>{0, 1, 2, 3}));
    EXPECT_EQ(logic_->Table().Rows(), 4);
}

// kMaxCount - 1 new rows on top of the two existing ones exceed the limit. The insert is refused
// whole, both tables keep 2 rows and one message is shown.
TEST_F(ListPageTest, AnInsertPastTheLimitLeavesTheListAsItWas)
{
    std::string text;
    for (int i = 0; i < NonlinearGridPoint::kMaxCount - 1; ++i) {
        text += "1\t2\n";
    }
    ports_.SetClipboard(text);
    List().clearSelection();
    List().RunCommand(TableCommand::InsertClipboardAfter);
    EXPECT_EQ(List().Table().Rows(), 2);
    EXPECT_EQ(logic_->Table().Rows(), 2);
    EXPECT_EQ(ports_.MessageTexts(), std::vector<std::string>{"The list can hold at most 100000 rows."});
}

// Unchecking apply disables the list, double spacing, paste and copy. Toggling double spacing
// changes the lines per row, so the model's 3 rows become 3 × lines, while the marks stay 450 and
// 500.
TEST_F(ListPageTest, ApplyOffDisablesTheListAndItsButtonsDoubleSpaceKeepsTheRows)
{
    auto& apply = Child<QCheckBox>(sheet_, L::kApply);
    EXPECT_TRUE(apply.isChecked());
    apply.setChecked(false);
    for (const int id : {L::kList, L::kDoubleSpace, L::kPaste, L::kCopy}) {
        EXPECT_FALSE(Child<QWidget>(sheet_, id).isEnabled()) << id;
    }
    apply.setChecked(true);
    EXPECT_TRUE(List().isEnabled());

    Child<QCheckBox>(sheet_, L::kDoubleSpace).setChecked(!shared_.doubleSpace);
    const int lines = shared_.doubleSpace ? 2 : 1;
    EXPECT_EQ(List().Edit().Editor().LinesPerRow(), lines);
    EXPECT_EQ(List().model()->rowCount(), 3 * lines);
    EXPECT_EQ(Column(1), (std::vector<double>{450, 500}));
}

// The pasted text is split on spaces into mark and step pairs, and the odd last mark 550 gets step
// 0 once the queued OK answers the prompt. The copy button, unlike the menu copy, ends with a line
// end. The blank row inserted afterwards reaches the logic on OK as a mark of 0.
TEST_F(ListPageTest, PasteButtonShowsTheNewRowsAndOkHandsThemToTheLogic)
{
    ports_.SetClipboard("450 0 500 10 550");
    ports_.QueueAnswer(MessageAnswer::Ok);
    Child<QPushButton>(sheet_, L::kPaste).click();
    EXPECT_EQ(Column(1), (std::vector<double>{450, 500, 550}));
    Child<QPushButton>(sheet_, L::kCopy).click();
    EXPECT_EQ(ports_.Clipboard(), "450\t0\n500\t10\n550\t0\n");
    List().RunCommand(TableCommand::InsertBlankAfter);
    QTest::mouseClick(sheet_.OkButton(), Qt::LeftButton);
    EXPECT_EQ(logic_->List().marks, (std::vector<double>{450, 500, 550, 0}));
}

}  // namespace
}  // namespace Brisol
