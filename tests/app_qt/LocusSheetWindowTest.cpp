// The locus sheets opened from the real main window on the offscreen platform: a new Spectrum
// Locus takes a typed name, a typed width and a pasted list in one step; a new Blackbody Locus's
// duv line page shows a corrected count, opens the line style dialog and stores the count; an
// edit of the example's locus takes its own undo step, and Cancel none.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "app/dialogports/StyleDialogPort.h"
#include "app/dialogports/qt/QtDialogCatalog.h"
#include "app/document/VelkoraDoc.h"
#include "app/view/qt/VelkoraView.h"
#include "app/window/qt/ItemListRoutes.h"
#include "app/window/qt/MainFrame.h"
#include "app/window/qt/QtItemDialogs.h"
#include "core/StringTable.h"
#include "dialogs/item/qt/ItemListCtrl.h"
#include "items/BBLocus_PlotForm.h"
#include "items/SglWave_PlotForm.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingPorts.h"
#include "tests/support/ModalDialogs.h"
#include "tests/support/TempFolder.h"

namespace Brisol {
namespace {

using velkora_test::Child;
using velkora_test::OnNextModal;

// The same example every test loads; its Spectrum Locus is the one the edit test changes.
const std::string kExample = std::string(VELKORA_SOURCE_DIR) + "/examples/rgb-systems.vkd";

// Types `text` into box `id` of `sheet` and leaves it with Tab.
void TypeAndTab(QWidget& sheet, int id, const char* text)
{
    auto& box = Child<QLineEdit>(sheet, id);
    // A box commits when the focus leaves it for another control of its active window.
    sheet.activateWindow();
    // Polls until the sheet is the active window. The Tab below only commits the box once the
    // sheet is active.
    EXPECT_TRUE(QTest::qWaitFor([&sheet] { return QApplication::activeWindow() == &sheet; }));
    box.setFocus();
    // selectAll makes the typed text replace the box's old value instead of adding to it.
    box.selectAll();
    QTest::keyClicks(&box, text);
    QTest::keyClick(&box, Qt::Key_Tab);
    // Events from the focus change are delivered before the caller reads the box or the item.
    QApplication::processEvents();
}

void ShowTab(QWidget& sheet, int index)
{
    // The first QTabWidget in the sheet is used. A failed ASSERT returns from this helper only, so
    // the caller goes on.
    auto* tabs = sheet.findChild<QTabWidget*>();
    ASSERT_NE(tabs, nullptr);
    tabs->setCurrentIndex(index);
}

class LocusSheetWindowTest : public ::testing::Test {
protected:
    LocusSheetWindowTest()
    {
        SetUiLanguageOverride(UiLanguage::English);
        view_ = new CVelkoraView(doc_, frame_);
        view_->ReadSettings(store_);
        view_->InitialUpdate();
        frame_.SetView(view_);
        frame_.resize(1280, 900);
        frame_.show();
        // The frame is made active before any sheet opens from it; TypeAndTab then moves
        // activation to each sheet.
        QApplication::setActiveWindow(&frame_);
        EXPECT_TRUE(doc_.LoadDataFile(kExample));
        WaitForRender();
        dialogs_ = std::make_unique<QtItemDialogs>(doc_, *view_, &frame_);
        // The routes take the dialogs by reference, so the dialogs are created first.
        routes_ = ConnectItemCommands(frame_, *view_, doc_, *dialogs_, catalog_);
    }
    ~LocusSheetWindowTest() override
    {
        // The routes go first; they are the only members the fixture resets by hand.
        routes_.reset();
        SetUiLanguageOverride(std::nullopt);
    }

    void WaitForRender()
    {
        QSignalSpy finished(view_, &CVelkoraView::renderFinished);
        if (view_->IsRendering()) {
            ASSERT_TRUE(finished.wait(20000));
        }
    }

    template <class Item>
    Item& ItemAt(int position)
    {
        // The item is read from the document on each call, so it reflects the diagram after an
        // edit. A wrong kind throws std::bad_cast from the reference dynamic_cast.
        return dynamic_cast<Item&>(*doc_.Diagram().items[static_cast<std::size_t>(position)]);
    }

    int PositionOfKind(ItemKind kind)
    {
        const auto& items = doc_.Diagram().items;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i]->GetKind() == kind) {
                return static_cast<int>(i);
            }
        }
        // With no item of that kind, the test is marked failed and position 0 is given back.
        ADD_FAILURE() << static_cast<int>(kind);
        return 0;
    }

    void EditItem(int position)
    {
        // Selects the last row whose itemIndex matches, then runs Edit Item and waits out any
        // redraw.
        const std::vector<ItemListRow>& rows = view_->ItemList()->Model().Rows();
        for (std::size_t row = 0; row < rows.size(); ++row) {
            if (rows[row].itemIndex == position) {
                view_->ItemList()->SelectRow(static_cast<int>(row));
            }
        }
        routes_->Commands().OnEditItem(false);
        WaitForRender();
    }

    velkora_test::TempFolder folder_;
    MemorySettingsStore store_;
    RecordingPorts ports_;
    CVelkoraDoc doc_{store_, folder_.Folder()};
    CMainFrame frame_{doc_};
    CVelkoraView* view_ = nullptr;
    std::unique_ptr<QtItemDialogs> dialogs_;
    QtDialogCatalog catalog_;
    std::unique_ptr<ItemListRoutes> routes_;
};

TEST_F(LocusSheetWindowTest, NewSpectrumLocusTakesNameWidthAndPastedListInOneStep)
{
    // Two lines of a mark and a step separated by a tab: 450 with 0, and 500 with 10, as the list
    // checks below expect.
    ports_.SetClipboard("450\t0\n500\t10");
    ports_.QueueAnswer(MessageAnswer::Ok);  // the new locus's list is overwritten
    const int steps = doc_.UndoRing().CurrentIndex();
    const std::size_t count = doc_.Diagram().items.size();
    std::vector<std::string> tabs;
    OnNextModal([&tabs](QWidget& sheet) {
        auto* tabWidget = sheet.findChild<QTabWidget*>();
        for (int i = 0; i < tabWidget->count(); ++i) {
            tabs.push_back(tabWidget->tabText(i).toStdString());
        }
        TypeAndTab(sheet, 1183, "Locus");
        ShowTab(sheet, 1);
        // On the spectrum sheet this control is hidden; on the same page of the blackbody sheet it
        // is shown and checked.
        EXPECT_FALSE(Child<QWidget>(sheet, 1441).isVisible());
        TypeAndTab(sheet, 1192, "2");
        // After the Tab the width box shows a typed 2 as " 2.000". The width stored in the item is
        // four times that, 8.0.
        EXPECT_EQ(Child<QLineEdit>(sheet, 1192).text(), " 2.000");
        ShowTab(sheet, 2);
        Child<QCheckBox>(sheet, 1081).setChecked(true);
        // This button raises the overwrite question that the queued Ok answers, and fills the list
        // from ports_' clipboard.
        Child<QPushButton>(sheet, 1218).click();
        Child<QPushButton>(sheet, 1).click();
    });
    // The sheet opens modally inside this call, and the callback queued above runs while it is
    // open.
    routes_->Commands().OnInsertItem(ItemKind::SpectrumLocus);
    WaitForRender();
    EXPECT_EQ(tabs, (std::vector<std::string>{"Item Name", "Spectrum Locus", "state of String label"}));
    ASSERT_EQ(doc_.Diagram().items.size(), count + 1);
    // The new locus is the item at position 0.
    const auto& locus = ItemAt<SglWave_PlotForm>(0);
    EXPECT_EQ(locus.name, "Locus");
    EXPECT_DOUBLE_EQ(locus.mainLineWidth, 8.0);
    ASSERT_EQ(locus.wavelengths.Count(), 2);
    EXPECT_EQ(locus.wavelengths.marks, (std::vector<double>{450, 500}));
    EXPECT_EQ(locus.wavelengths.steps, (std::vector<double>{0, 10}));
    // The pasted list clears the automatic-list flag.
    EXPECT_FALSE(locus.automaticList);
    EXPECT_EQ(ports_.MessageTexts(), std::vector<std::string>{"The present data will be overwritten if data is paste."});
    // The insertion owns the one step.
    EXPECT_EQ(doc_.UndoRing().CurrentIndex(), steps + 1);
    // The undo step carries the label of string resource 247.
    EXPECT_EQ(doc_.UndoRing().Current().label, LoadResString(247));
}

TEST_F(LocusSheetWindowTest, NewBlackbodyLocusDuvPageCorrectsTheCountAndOpensTheLineStyleDialog)
{
    QString shown;
    QString styleTitle;
    OnNextModal([&](QWidget& sheet) {
        ShowTab(sheet, 1);
        // On the blackbody sheet's second page this control is shown and checked, and its sibling
        // is unchecked.
        EXPECT_TRUE(Child<QWidget>(sheet, 1441).isVisible());
        EXPECT_TRUE(Child<QAbstractButton>(sheet, 1441).isChecked());
        EXPECT_FALSE(Child<QAbstractButton>(sheet, 1439).isChecked());
        ShowTab(sheet, 2);
        // The count box starts disabled. Ticking the check box enables it, so the count can then
        // be typed.
        EXPECT_FALSE(Child<QWidget>(sheet, 1227).isEnabled());
        Child<QCheckBox>(sheet, 1222).setChecked(true);
        TypeAndTab(sheet, 1227, "1");
        shown = Child<QLineEdit>(sheet, 1227).text();
        // The inner handler is queued before the style button is clicked, so it takes the Line
        // Style dialog that opens on top of the still-open sheet.
        OnNextModal([&styleTitle](QWidget& style) {
            styleTitle = style.windowTitle();
            Child<QPushButton>(style, 1).click();
        });
        Child<QPushButton>(sheet, 1228).click();
        Child<QPushButton>(sheet, 1).click();
    });
    routes_->Commands().OnInsertItem(ItemKind::BlackbodyLocus);
    WaitForRender();
    // A typed 1 is shown as "  2" after the Tab commits it, and the item then stores that 2 as
    // duvCount.
    EXPECT_EQ(shown, "  2");
    EXPECT_EQ(styleTitle, "Line Style");
    const auto& locus = ItemAt<BBLocus_PlotForm>(0);
    // The tick set on the third page becomes the item's gridOn.
    EXPECT_TRUE(locus.gridOn);
    EXPECT_EQ(locus.duvCount, 2);
}

TEST_F(LocusSheetWindowTest, EditOfTheExamplesLocusTakesItsStepAndCancelNone)
{
    const int position = PositionOfKind(ItemKind::SpectrumLocus);
    const double width = ItemAt<SglWave_PlotForm>(position).mainLineWidth;
    const int steps = doc_.UndoRing().CurrentIndex();
    OnNextModal([](QWidget& sheet) {
        ShowTab(sheet, 1);
        TypeAndTab(sheet, 1192, "3");
        // Button 2 is Cancel: the typed 3 is dropped, and neither the width nor the undo index
        // changes.
        Child<QPushButton>(sheet, 2).click();
    });
    EditItem(position);
    EXPECT_DOUBLE_EQ(ItemAt<SglWave_PlotForm>(position).mainLineWidth, width);
    EXPECT_EQ(doc_.UndoRing().CurrentIndex(), steps);

    OnNextModal([](QWidget& sheet) {
        ShowTab(sheet, 1);
        TypeAndTab(sheet, 1192, "3");
        Child<QPushButton>(sheet, 1).click();
    });
    EditItem(position);
    // The same typed 3 accepted with OK stores 12.0, four times the typed value, as a typed 2
    // gives 8.0 in the insert test.
    EXPECT_DOUBLE_EQ(ItemAt<SglWave_PlotForm>(position).mainLineWidth, 12.0);
    EXPECT_EQ(doc_.UndoRing().CurrentIndex(), steps + 1);
    EXPECT_EQ(doc_.UndoRing().Current().label, "Spectrum Locus Edit");
}

}  // namespace
}  // namespace Brisol
