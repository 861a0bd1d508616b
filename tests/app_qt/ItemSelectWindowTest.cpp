// The item selection dialog in the real main window on the offscreen platform: Import of the
// example into itself and Delete Item Selection, each one undo step or none; and the main list's
// current row in its own colours.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <string>

#include "app/dialogports/qt/QtDialogCatalog.h"
#include "app/document/VelkoraDoc.h"
#include "app/state/CommandIds.h"
#include "app/view/qt/VelkoraView.h"
#include "app/window/qt/EditCommandRoutes.h"
#include "app/window/qt/FileCommandRoutes.h"
#include "app/window/qt/ItemListRoutes.h"
#include "app/window/qt/MainFrame.h"
#include "app/window/qt/QtItemSelect.h"
#include "core/StringTable.h"
#include "dialogs/item/qt/ItemListCtrl.h"
#include "model/ChromaticityFigure.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingPorts.h"
#include "tests/app/FakeFilePorts.h"
#include "tests/support/ModalDialogs.h"
#include "tests/support/TempFolder.h"

namespace Brisol {
namespace {

using velkora_test::Child;
using velkora_test::OnNextModal;

// The same example is loaded at set-up and later given as the Import file dialog's answer, so the
// import offers the document's own items back to it.
const std::string kExample = VELKORA_SOURCE_DIR "/examples/rgb-systems.vkd";
// The Edit menu's Select and Delete.
constexpr unsigned kSelectAndDeleteCommand = 32822;

// The row of `list` whose name is `name`.
int RowNamed(ItemListCtrl& list, const std::string& name)
{
    // Looks only at column 3, the name column, and the first row with that name wins. When no row
    // matches, the test is marked failed but keeps running with -1.
    const std::vector<ItemListRow>& rows = list.Model().Rows();
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (rows[row].cells[3] == name) {
            return static_cast<int>(row);
        }
    }
    ADD_FAILURE() << name;
    return -1;
}

void ClickCell(ItemListCtrl& list, int row, int column)
{
    // The click goes to the viewport at the cell's centre, because Qt item views take their mouse
    // events on the viewport, not on the view widget.
    const QRect cell = list.visualRect(list.Model().index(row, column));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, cell.center());
}

// The colour of the name cell of `row` near its right edge, where no text is.
QColor NameCellColour(ItemListCtrl& list, int row)
{
    // The whole viewport is grabbed as an image and sampled 3 pixels in from the cell's right edge
    // at mid height, where only the row's background is drawn.
    const QRect cell = list.visualRect(list.Model().index(row, 3));
    const QImage image = list.viewport()->grab().toImage();
    return image.pixelColor(cell.right() - 3, cell.center().y());
}

bool HasItemNamed(const ChromaticityFigure& diagram, const std::string& name)
{
    for (const auto& item : diagram.items) {
        if (item->name == name) {
            return true;
        }
    }
    return false;
}

class ItemSelectWindowTest : public ::testing::Test {
protected:
    // The view is set up and handed to the frame before any command route is connected. The
    // example is loaded after the routes, and its render is waited out, so every test starts from
    // a fully drawn document.
    ItemSelectWindowTest()
    {
        SetUiLanguageOverride(UiLanguage::English);
        view_ = new CVelkoraView(doc_, frame_);
        view_->ReadSettings(store_);
        view_->InitialUpdate();
        frame_.SetView(view_);
        frame_.resize(1280, 900);
        frame_.show();
        // Import and the Edit commands share one QtItemSelect, so the dialog either command opens
        // is the modal that OnNextModal handles; files_ answers Import's file dialog from its
        // queued answers.
        ConnectFileCommands(frame_, *view_, doc_, catalog_, {.files = &files_, .itemSelect = &select_});
        items_ = ConnectItemCommands(frame_, *view_, doc_);
        ConnectEditCommands(frame_, *view_, doc_, *items_, {.catalog = &catalog_, .itemSelect = &select_});
        EXPECT_TRUE(doc_.LoadDataFile(kExample));
        WaitForRender();
    }
    // Clears the English override so no later test inherits it.
    ~ItemSelectWindowTest() override { SetUiLanguageOverride(std::nullopt); }

    void WaitForRender()
    {
        // The spy is made before the busy check, so a renderFinished emitted just after the check
        // is still caught. When no render runs, the call returns at once; otherwise it waits at
        // most 20000 ms.
        QSignalSpy finished(view_, &CVelkoraView::renderFinished);
        if (view_->IsRendering()) {
            ASSERT_TRUE(finished.wait(20000));
        }
    }
    void Trigger(unsigned id)
    {
        // A render still running is waited out, and command state is refreshed, before the
        // action's enabled flag is asserted. The render the command starts is then waited out too.
        WaitForRender();
        frame_.UpdateCommandState();
        QAction* action = frame_.Action(id);
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->isEnabled()) << id;
        action->trigger();
        WaitForRender();
    }

    velkora_test::TempFolder folder_;
    MemorySettingsStore store_;
    RecordingPorts ports_;
    // Members are initialised in declaration order: folder_ and store_ must come before doc_, and
    // doc_ before frame_, which takes it.
    CVelkoraDoc doc_{store_, folder_.Folder()};
    CMainFrame frame_{doc_};
    // Set in the constructor; the fixture itself never deletes it.
    CVelkoraView* view_ = nullptr;
    QtDialogCatalog catalog_;
    FakeFileDialogs files_;
    QtItemSelect select_{&frame_};
    std::unique_ptr<ItemListRoutes> items_;
};

TEST_F(ItemSelectWindowTest, ImportOfOneTickedItemWithoutItsOverlapSourcesIsOneStep)
{
    const std::size_t before = doc_.Diagram().items.size();
    // Both the item count and the undo index are read before the command, so the checks below are
    // relative to them.
    const int steps = doc_.UndoRing().CurrentIndex();
    files_.answers = {kExample};
    OnNextModal([](QWidget& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Import Item Selection"));
        auto& list = Child<ItemListCtrl>(dialog, 1022);
        // A click in column 0, the check column, ticks just this one item.
        ClickCell(list, RowNamed(list, "Measured patches"), 0);
        auto& overlap = Child<QCheckBox>(dialog, 1075);
        // The overlap-source box starts shown and ticked. The click unticks it, so only the ticked
        // item is imported, which the count of before + 1 below expects.
        EXPECT_TRUE(overlap.isVisible());
        EXPECT_TRUE(overlap.isChecked());
        overlap.click();
        // Button 1 is the dialog's OK.
        Child<QPushButton>(dialog, 1).click();
    });
    Trigger(Command::kImport);
    ASSERT_EQ(doc_.Diagram().items.size(), before + 1);
    // The whole import is exactly one undo step, labelled File Import.
    EXPECT_EQ(doc_.UndoRing().CurrentIndex(), steps + 1);
    EXPECT_EQ(doc_.UndoRing().Current().label, "File Import");
}

TEST_F(ItemSelectWindowTest, DeleteRemovesOnlyTheTickedItemAndNothingTickedLeavesNoStep)
{
    const std::size_t before = doc_.Diagram().items.size();
    const int steps = doc_.UndoRing().CurrentIndex();
    OnNextModal([](QWidget& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Delete Item Selection"));
        // In Delete mode the overlap-source box is hidden. OK with nothing ticked changes neither
        // the item count nor the undo index.
        EXPECT_FALSE(Child<QCheckBox>(dialog, 1075).isVisible());
        Child<QPushButton>(dialog, 1).click();
    });
    Trigger(kSelectAndDeleteCommand);
    EXPECT_EQ(doc_.Diagram().items.size(), before);
    EXPECT_EQ(doc_.UndoRing().CurrentIndex(), steps);

    OnNextModal([](QWidget& dialog) {
        auto& list = Child<ItemListCtrl>(dialog, 1022);
        // Only DCI-P3 is ticked, so the delete must remove it and leave sRGB.
        ClickCell(list, RowNamed(list, "DCI-P3"), 0);
        Child<QPushButton>(dialog, 1).click();
    });
    Trigger(kSelectAndDeleteCommand);
    EXPECT_EQ(doc_.Diagram().items.size(), before - 1);
    EXPECT_FALSE(HasItemNamed(doc_.Diagram(), "DCI-P3"));
    EXPECT_TRUE(HasItemNamed(doc_.Diagram(), "sRGB"));
    EXPECT_EQ(doc_.UndoRing().CurrentIndex(), steps + 1);
}

TEST_F(ItemSelectWindowTest, AClickedMainListRowIsDrawnInTheCurrentRowColours)
{
    ItemListCtrl& list = *view_->ItemList();
    const int srgb = RowNamed(list, "sRGB");
    ASSERT_TRUE(list.Model().Rows()[static_cast<std::size_t>(srgb)].checked);  // plotted
    // A click in the name column makes the row current without touching its plot flag. The
    // trailing comment writes the expected colour with blue in the high byte: 0xF09696 is red
    // 0x96, green 0x96, blue 0xF0.
    ClickCell(list, srgb, 3);
    EXPECT_EQ(list.Logic().CurrentRow(), srgb);
    EXPECT_EQ(NameCellColour(list, srgb), QColor(0x96, 0x96, 0xF0));  // 0xF09696: dimmed, current

    // Not plotted: the click in the check column clears the plot flag, the list is filled again.
    ClickCell(list, srgb, 0);
    // Clearing the plot flag starts a redraw, which is waited out before the list is read again.
    WaitForRender();
    // The refill can move rows, so sRGB's row is looked up again instead of reusing the old index.
    const int row = RowNamed(list, "sRGB");
    ASSERT_FALSE(list.Model().Rows()[static_cast<std::size_t>(row)].checked);
    EXPECT_EQ(list.Logic().CurrentRow(), list.SelectedRow());  // the refill leaves no stale current row
    const int other = RowNamed(list, "DCI-P3");
    ClickCell(list, other, 3);
    // Another row is clicked first, so the unplotted row becomes current through a fresh click and
    // not through state left over from before the refill.
    ClickCell(list, row, 3);
    EXPECT_EQ(NameCellColour(list, row), QColor(0x33, 0x99, 0xFF));  // 0xFF9933: normal, current
    EXPECT_EQ(NameCellColour(list, other), QColor(0xD2, 0xD2, 0xD2));  // the former current row, dimmed
}

}  // namespace
}  // namespace Brisol
