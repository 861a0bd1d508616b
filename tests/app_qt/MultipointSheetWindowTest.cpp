// The Multipoint item sheet opened from the real main window on the offscreen platform, on the
// measured patches (XYZ) of the example: the table shows the points, Copy writes them, a paste
// through the paste form appends points as one undo step, Cut and the insert paste move rows, the
// cell editor's colours, Cancel leaves the item but keeps the table spacing, and the L*a*b* setting
// gives the item its white.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include "items/StandardLuminance.h"
#include "model/ColorCoordutil.h"
#include "tests/app_qt/MultipointSheetFixture.h"
#include "tests/support/ModalDialogs.h"

namespace Brisol {
namespace {

using velkora_test::Child;
using velkora_test::OnNextModal;
using L = CMultipointDataDlgLogic;
using T = MultipointTableModel;

// Gives each test its own main window on the example through the fixture; it adds nothing of its
// own.
class MultipointSheetWindowTest : public MultipointSheetFixture {};

TEST_F(MultipointSheetWindowTest, TheTableShowsThePatchesAndCopyWritesThem)
{
    ASSERT_TRUE(catalog_.ItemEditorExists(ItemKind::Multipoint));
    int rows = 0;
    QString first;
    QColor editorText;
    // The handler runs once the sheet opens modally inside EditPatches; what it sees is copied
    // into locals and checked after EditPatches returns with the sheet closed.
    OnNextModal([&](QWidget& sheet) {
        CMultipointDataDlg& page = Page(sheet);
        rows = page.Table().Editor().Rows();
        first = page.List().model()->index(0, 1).data().toString();
        editorText = Child<QLineEdit>(sheet, L::kCellEditor).palette().color(QPalette::Text);
        Child<QPushButton>(sheet, L::kCopy).click();
        // Button 2 closes the sheet; the Cancel test below shows it leaves the item as it was.
        Child<QPushButton>(sheet, 2).click();
    });
    EditPatches();
    EXPECT_EQ(rows, 6);
    EXPECT_EQ(first, "11.54");
    EXPECT_EQ(editorText, QColor(255, 0, 0));
    // Rows end in a newline and values are split by tabs: six patches of three values each, in
    // table order, starting with the 11.54 read from the first cell.
    EXPECT_EQ(ports_.Clipboard(), "11.54\t10.1\t7.19\n39.2\t35.8\t28.89\n18.96\t19.3\t38.51\n10.63\t13.3\t7.59\n"
                                  "26.84\t24.3\t50.11\n32.77\t43.1\t49.78\n");
}

TEST_F(MultipointSheetWindowTest, APasteAppendsPointsAsOneUndoStep)
{
    // Six numbers that, in the chosen mode, are read one component at a time: 1 and 2 become the
    // first component of the two new points, 3 and 4 the second, and 5 and 6 the third.
    ports_.SetClipboard("1 2 3 4 5 6");
    // Kept so the paste plus OK can be shown to add exactly one undo step.
    const int steps = doc_.UndoRing().CurrentIndex();
    OnNextModal([](QWidget& sheet) {
        // Set up before Paste is clicked, because the paste form opens modally from that click,
        // which returns only once the form has closed.
        OnNextModal([](QWidget& form) {
            Child<QRadioButton>(form, 1442).click();  // adding continuously
            Child<QPushButton>(form, 1085).click();   // B: one component a line
        });
        Child<QPushButton>(sheet, L::kPaste).click();
        // The 6 patches plus the 2 pasted points.
        EXPECT_EQ(Page(sheet).Table().Editor().Rows(), 8);
        Child<QPushButton>(sheet, 1).click();
    });
    EditPatches();
    const auto& points = Patches().points;
    ASSERT_EQ(points.size(), 8U);
    // s[4] to s[6] hold the three components, so s[5] of the first point is the 10.1 from the
    // first copied row.
    EXPECT_EQ(points[0].s[5], 10.1);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(points[6].s[static_cast<std::size_t>(4 + k)], 1 + 2 * k);
        EXPECT_EQ(points[7].s[static_cast<std::size_t>(4 + k)], 2 + 2 * k);
    }
    EXPECT_EQ(doc_.UndoRing().CurrentIndex(), steps + 1);
    EXPECT_EQ(doc_.UndoRing().Current().label, LoadResString(224));
    // Waits until the view has finished redrawing before undoing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view_->IsRendering(); }));
    // Answers the question that undo may ask.
    ports_.QueueAnswer(MessageAnswer::Ok);
    doc_.OnEditUndo();
    EXPECT_EQ(Patches().points.size(), 6U);
}

TEST_F(MultipointSheetWindowTest, ScrollingTheTableEndsACellEdit)
{
    bool editorOpen = false;
    bool editorOpenAfter = true;
    bool listFocused = false;
    double stored = 0.0;
    OnNextModal([&](QWidget& sheet) {
        CMultipointDataDlg& page = Page(sheet);
        ColFixListCtrl& list = page.List();
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(list.model()->index(0, 1)).center());
        auto& editor = Child<QLineEdit>(sheet, L::kCellEditor);
        editorOpen = editor.isVisible();
        editor.setText("12.5");
        // The scroll has to end the edit by committing the typed text and giving focus back to the
        // list.
        list.verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        editorOpenAfter = editor.isVisible();
        listFocused = list.window()->focusWidget() == &list;
        // Read from the sheet's own table before Cancel throws it away.
        stored = page.Table().Editor().Table().Cell(0, 1);
        Child<QPushButton>(sheet, 2).click();
    });
    EditPatches();
    EXPECT_TRUE(editorOpen);
    EXPECT_FALSE(editorOpenAfter);
    EXPECT_TRUE(listFocused);
    EXPECT_EQ(stored, 12.5) << "the typed value is committed, not lost";
}

TEST_F(MultipointSheetWindowTest, CutRowsInsertedAtTheTop)
{
    OnNextModal([](QWidget& sheet) {
        CMultipointDataDlg& page = Page(sheet);
        // Cutting data rows 1 and 2 leaves 4 rows. Pasting them above row 0 gives the Y order
        // 35.8, 19.3, then 10.1 and the rest.
        SelectRows(page, 1, 2);
        QMenu& menu = page.PrepareMenu();
        // The test expects exactly 13 actions in the menu for a selection.
        EXPECT_EQ(menu.actions().size(), 13);
        page.RunMenuCommand(T::kCut);
        EXPECT_EQ(page.Table().Editor().Rows(), 4);
        SelectRows(page, 0, 0);
        page.PrepareMenu();
        page.RunMenuCommand(T::kPasteAbove);
        Child<QPushButton>(sheet, 1).click();
    });
    EditPatches();
    const auto& points = Patches().points;
    ASSERT_EQ(points.size(), 6U);
    const double ys[] = {35.8, 19.3, 10.1, 13.3, 24.3, 43.1};
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_EQ(points[i].s[5], ys[i]) << i;
    }
}

TEST_F(MultipointSheetWindowTest, CancelKeepsTheItemButTheSpacing)
{
    // Double spacing gives 2 lines per row and single spacing gives 1. The checkbox flips the
    // setting, and Cancel keeps that flip while restoring all six deleted points.
    const bool spacing = view_->Settings().doubleSpace;
    const auto before = Patches().points;
    int lines = 0;
    OnNextModal([&lines](QWidget& sheet) {
        Child<QCheckBox>(sheet, L::kDoubleSpace).click();
        lines = Page(sheet).Table().Editor().LinesPerRow();
        SelectRows(Page(sheet), 0, 5);
        Page(sheet).PrepareMenu();
        Page(sheet).RunMenuCommand(T::kDelete);
        Child<QPushButton>(sheet, 2).click();
    });
    EditPatches();
    EXPECT_EQ(lines, spacing ? 1 : 2);
    EXPECT_EQ(view_->Settings().doubleSpace, !spacing);
    EXPECT_EQ(Patches().points, before);
}


// The patches switched to L*a*b* have no white yet (the title warns); "L*a*b* setting" opens the
// item-level choice, whose base button opens the L*a*b* base: D65 at level 1 clears the warning and
// reaches the item on the sheet's OK as one undo step.
TEST_F(MultipointSheetWindowTest, TheLabSettingSetsTheItemsWhite)
{
    // Level 1, so the white's Y comes out as exactly 1.0.
    SetStandardLuminance(1.0);
    const int steps = doc_.UndoRing().CurrentIndex();
    OnNextModal([](QWidget& sheet) {
        auto& systems = Child<QListWidget>(sheet, L::kSystemList);
        // Picks the list row through the same mapping the sheet uses, not a fixed index.
        systems.setCurrentRow(ColorCoordutil().ScaleTypeToComboIndex(kScaleLab));
        EXPECT_TRUE(sheet.windowTitle().contains(QString::fromStdString(LoadResString(153))));
        auto& settings = Child<QPushButton>(sheet, L::kScaleEdit);
        ASSERT_TRUE(settings.isEnabled());
        EXPECT_EQ(settings.text(), QStringLiteral("L*a*b* setting"));
        // Each nested handler is registered before the click that opens its modal window: the
        // choice first, then the base inside it.
        OnNextModal([](QWidget& choice) {
            EXPECT_EQ(choice.windowTitle(), QStringLiteral("L*a*b* form"));
            OnNextModal([](QWidget& base) {
                Child<QListWidget>(base, 1502).setCurrentRow(5);  // D65
                Child<QRadioButton>(base, 1481).click();
                Child<QPushButton>(base, 1501).click();
                Child<QPushButton>(base, 1).click();
            });
            Child<QPushButton>(choice, 1260).click();
            Child<QPushButton>(choice, 1).click();
        });
        settings.click();
        EXPECT_FALSE(sheet.windowTitle().contains(QString::fromStdString(LoadResString(153))));
        Child<QPushButton>(sheet, 1).click();
    });
    EditPatches();
    const RelativeSystemBase& base = Patches().relativeBase;
    EXPECT_EQ(Patches().scaleType, kScaleLab);
    // The D65 white scaled to Y = 1, reached only through the base window's choices.
    EXPECT_NEAR(base.whiteX, 0.95044922, 1e-8);
    EXPECT_EQ(base.whiteY, 1.0);
    EXPECT_NEAR(base.whiteZ, 1.08891665, 1e-8);
    // The nested windows still make a single undo step.
    EXPECT_EQ(doc_.UndoRing().CurrentIndex(), steps + 1);
}

}  // namespace
}  // namespace Brisol
