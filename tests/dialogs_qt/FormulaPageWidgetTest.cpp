// The formula page as widgets: a parameter typed into a box reaches the selected formula, and a
// box never stays bound to a formula that was deleted or to a row no longer shown.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "controls/qt/CCREntEdit.h"
#include "controls/qt/CResizeSheet.h"
#include "dialogs/item/qt/ColorDiffDlg2.h"
#include "items/DifferencePlotData.h"
#include "tests/support/ModalDialogs.h"

namespace Brisol {
namespace {

using velkora_test::Child;

TEST(FormulaPageWidget, TypingReachesTheSelectedFormulaAndDeletedFormulasUnbindTheBoxes)
{
    ColorDiffDlg2Logic logic(Difference_PlotData(), false);
    CResizeSheet sheet("Color Difference Item Data No.1");
    auto* page = new ColorDiffDlg2(logic);
    sheet.AddPage(page);
    sheet.show();
    QApplication::processEvents();
    auto& list = Child<QListWidget>(*page, 1022);
    ASSERT_EQ(list.count(), 4);
    EXPECT_FALSE(list.item(0)->text().isEmpty());
    list.setCurrentRow(3);  // CMC
    auto& l = Child<FloatEditBox>(*page, 1081);
    ASSERT_TRUE(l.isVisible());
    l.setFocus();
    l.selectAll();
    QTest::keyClicks(&l, "1.5");
    QTest::keyClick(&l, Qt::Key_Return);
    EXPECT_EQ(logic.Equations()[3].p[0], 1.5);
    Child<QPushButton>(*page, 1260).click();  // Add after line 4
    ASSERT_EQ(logic.Equations().size(), 5U);

    list.setCurrentRow(4);
    Child<QPushButton>(*page, 1261).click();  // the last line: none selected after
    EXPECT_EQ(logic.Selected(), -1);
    for (const int box : {1496, 1073, 1081}) {
        EXPECT_EQ(Child<FloatEditBox>(*page, box).logic().bound, nullptr) << box;
        EXPECT_FALSE(Child<FloatEditBox>(*page, box).isVisible()) << box;
    }
    sheet.accept();
    EXPECT_EQ(logic.Equations().size(), 4U);
}

}  // namespace
}  // namespace Brisol
