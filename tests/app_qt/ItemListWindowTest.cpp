// The item list in the real main window on the offscreen platform: Delete with its question, the
// context menu's offers, the plot check box, and a row dragged to a new place (Ctrl: a copy).
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <map>

#include "app/document/VelkoraDoc.h"
#include "app/view/ItemListMenu.h"
#include "app/view/qt/VelkoraView.h"
#include "app/window/qt/ItemListRoutes.h"
#include "app/window/qt/MainFrame.h"
#include "core/StringTable.h"
#include "dialogs/item/qt/ItemListCtrl.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingPorts.h"
#include "tests/app/FakeItemDialogs.h"
#include "tests/support/TempFolder.h"

namespace Brisol {
namespace {

// The same example document, reached here from the source directory.
const std::string kExample = std::string(VELKORA_SOURCE_DIR) + "/tests/data/rgb-systems-first.vkd";

// Unlike the item-dialog fixture, this one connects the item commands in its constructor. It uses
// fake dialogs and catalog, so every test has a working list menu and commands.
class ItemListWindowTest : public ::testing::Test {
protected:
    ItemListWindowTest()
    {
        SetUiLanguageOverride(UiLanguage::English);
        view_ = new CVelkoraView(doc_, frame_);
        view_->ReadSettings(store_);
        view_->InitialUpdate();
        frame_.SetView(view_);
        // Connected before the file is loaded, so the load already fills the connected list.
        routes_ = ConnectItemCommands(frame_, *view_, doc_, dialogs_, catalog_);
        frame_.resize(1280, 900);
        frame_.show();
        EXPECT_TRUE(doc_.LoadDataFile(kExample));
        WaitForRender();
    }
    ~ItemListWindowTest() override
    {
        // The routes are destroyed before the view and frame members.
        routes_.reset();
        SetUiLanguageOverride(std::nullopt);
    }

    void WaitForRender()
    {
        QSignalSpy finished(view_, &CVelkoraView::renderFinished);
        if (view_->IsRendering()) {
            // The spy exists before the check, so a finish signal arriving in between is not lost.
            // There is a 20 s limit.
            ASSERT_TRUE(finished.wait(20000));
        }
    }
    ItemListCtrl& List() { return *view_->ItemList(); }
    // The item names in document order, used to see the effect of a drag.
    std::vector<std::string> Names()
    {
        std::vector<std::string> names;
        for (const auto& item : doc_.Diagram().items) {
            names.push_back(item->name);
        }
        return names;
    }
    // A mouse event on the list's viewport at the middle of `row`'s name column.
    void SendMouse(QEvent::Type type, int row, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = {})
    {
        QWidget* viewport = List().viewport();
        // Column 3 is the name column. The centre of that cell is used for both the viewport
        // position and the global position.
        const QRect cell = List().visualRect(List().Model().index(row, 3));
        const QPointF at = QPointF(cell.center().x(), cell.center().y());
        // A move event carries NoButton as its button, and press and release carry LeftButton.
        // `buttons` gives the held state.
        QMouseEvent event(type, at, viewport->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          buttons, modifiers);
        QApplication::sendEvent(viewport, &event);
    }
    void DragRow(int from, int to, Qt::KeyboardModifiers modifiers)
    {
        // The first move to the target row must start the drag. The release carries the modifiers,
        // so Ctrl is judged at the drop.
        List().SelectRow(from);
        SendMouse(QEvent::MouseButtonPress, from, Qt::LeftButton);
        SendMouse(QEvent::MouseMove, to, Qt::LeftButton);
        ASSERT_TRUE(List().Dragging());
        SendMouse(QEvent::MouseMove, to, Qt::LeftButton);
        SendMouse(QEvent::MouseButtonRelease, to, Qt::NoButton, modifiers);
    }

    velkora_test::TempFolder folder_;
    MemorySettingsStore store_;
    RecordingPorts ports_;
    CVelkoraDoc doc_{store_, folder_.Folder()};
    CMainFrame frame_{doc_};
    CVelkoraView* view_ = nullptr;
    FakeItemDialogs dialogs_;
    FakeDialogCatalog catalog_;
    std::unique_ptr<ItemListRoutes> routes_;
};

TEST_F(ItemListWindowTest, DeleteKeyOnASelectedRowAsksThenRemovesTheRow)
{
    // The example has three items.
    ASSERT_EQ(List().Model().rowCount(), 3);
    List().setFocus();
    List().SelectRow(0);
    // Cancelling the question keeps the row.
    ports_.QueueAnswer(MessageAnswer::Cancel);
    QTest::keyClick(&List(), Qt::Key_Delete);
    EXPECT_EQ(List().Model().rowCount(), 3);

    ports_.QueueAnswer(MessageAnswer::Ok);
    QTest::keyClick(&List(), Qt::Key_Delete);
    // Both Delete presses asked; the second text names the item that was removed.
    ASSERT_EQ(ports_.MessageTexts().size(), 2U);
    EXPECT_EQ(ports_.MessageTexts()[1], "Item No.1 : sRGB\n\nRealy delete the item ?");
    EXPECT_EQ(List().Model().rowCount(), 2);
    EXPECT_EQ(List().Model().Rows()[0].cells[3], "DCI-P3");
    // The render after the delete must not bring back the deleted row.
    WaitForRender();
    EXPECT_EQ(List().Model().rowCount(), 2);
}

TEST_F(ItemListWindowTest, ColumnsGrowToTheirWidestTextAndNeverBelowTheWidthModesWidth)
{
    const auto check = [this] {
        // The smallest widths of this width mode. A column may grow past them to fit its text, but
        // never shrink below them.
        const ItemListLayout least = SetupItemListColumns(false, 1.0, 2);
        const QFontMetrics cells(List().font());
        const QFontMetrics headers(List().horizontalHeader()->font());
        for (int column = 0; column < kItemListColumnCount; ++column) {
            const auto c = static_cast<std::size_t>(column);
            const int width = List().columnWidth(column);
            EXPECT_GE(width, least.columns[c].width) << column;
            EXPECT_GT(width, headers.horizontalAdvance(QString::fromStdString(least.columns[c].header))) << column;
            for (const ItemListRow& row : List().Model().Rows()) {
                // Each column must be strictly wider than every cell text, so no text is clipped.
                EXPECT_GT(width, cells.horizontalAdvance(QString::fromStdString(row.cells[c]))) << column << " " << row.cells[c];
            }
        }
        // The plot flag's column has room to spare: it keeps the mode's width.
        EXPECT_EQ(List().columnWidth(0), least.columns[0].width);
    };
    check();
    // A long name widens its column on the next fill; the shorter one after it narrows it again.
    const int nameWidth = List().columnWidth(3);
    // A copy of the current rows, used to restore them later.
    const std::vector<ItemListRow> shown = List().Model().Rows();
    std::vector<ItemListRow> rows = shown;
    rows[0].cells[3] = "A measured display of the laboratory, first series";
    List().SetRows(rows);
    EXPECT_GT(List().columnWidth(3), nameWidth);
    check();
    List().SetRows(shown);
    // Restoring the short name gives back the exact earlier width, so columns shrink again and do
    // not only grow.
    EXPECT_EQ(List().columnWidth(3), nameWidth);
}

TEST_F(ItemListWindowTest, MenuOffersTheSelectedItemsEntriesOnlyWithARowSelected)
{
    const auto offered = [this] {
        std::map<unsigned, bool> enabled;
        const std::unique_ptr<QMenu> menu = routes_->BuildListMenu();
        for (QAction* action : menu->actions()) {
            // Separators are skipped, so the map has one key per menu entry and its size can be
            // compared with Entries().
            if (!action->isSeparator()) {
                enabled[action->data().toUInt()] = action->isEnabled();
            }
        }
        return enabled;
    };
    // -1 clears the selection.
    List().SelectRow(-1);
    std::map<unsigned, bool> enabled = offered();
    EXPECT_EQ(enabled.size(), ItemListMenu::Entries().size());
    EXPECT_FALSE(enabled[ItemListMenu::kEdit]);
    EXPECT_FALSE(enabled[ItemListMenu::kDelete]);
    // Adding items needs no selection, so these entries stay enabled.
    EXPECT_TRUE(enabled[ItemListMenu::kAddOverlap]);
    EXPECT_TRUE(enabled[ItemListMenu::kAddItemBundler]);
    EXPECT_FALSE(enabled[ItemListMenu::kSummary]);  // carried out by no command yet

    List().SelectRow(1);
    enabled = offered();
    EXPECT_TRUE(enabled[ItemListMenu::kEdit]);
    EXPECT_TRUE(enabled[ItemListMenu::kDelete]);
    EXPECT_FALSE(enabled[ItemListMenu::kSummary]);
}

TEST_F(ItemListWindowTest, MissingEditorsGreyTheInsertCommands)
{
    // The old routes are destroyed before new ones are connected to the same frame and view.
    routes_.reset();
    // With no item editor at all, Insert RGBW (1044) is greyed, and so are Edit and Add RGBW in
    // the menu, even with a row selected.
    catalog_.missing.insert(DialogKind::ItemEditor);
    routes_ = ConnectItemCommands(frame_, *view_, doc_, dialogs_, catalog_);
    EXPECT_FALSE(view_->Control(1044)->isEnabled());
    List().SelectRow(0);
    const std::unique_ptr<QMenu> menu = routes_->BuildListMenu();
    for (QAction* action : menu->actions()) {
        if (action->data().toUInt() == ItemListMenu::kAddRgbw || action->data().toUInt() == ItemListMenu::kEdit) {
            EXPECT_FALSE(action->isEnabled());
        }
    }
}

TEST_F(ItemListWindowTest, PlotCheckBoxIsOneStepAndRefusedWhileBusy)
{
    const QModelIndex box = List().Model().index(0, 0);
    // While rendering is held, the check box refuses the change and keeps showing Checked.
    view_->SetRenderHoldForTest(true);
    EXPECT_FALSE(List().Model().setData(box, Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_EQ(List().Model().data(box, Qt::CheckStateRole).toInt(), Qt::Checked);
    view_->SetRenderHoldForTest(false);

    // Once released, one uncheck clears the item's plot flag and records one undo step with this
    // label.
    EXPECT_TRUE(List().Model().setData(box, Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_FALSE(doc_.Diagram().items[0]->plot);
    EXPECT_EQ(doc_.UndoRing().Current().label, "Change Plot-Flug of Item");
}

TEST_F(ItemListWindowTest, DraggedRowMovesAndWithCtrlLeavesACopyThere)
{
    // A plain drag from row 0 to row 2 moves sRGB to the end: the list ends with it.
    DragRow(0, 2, Qt::NoModifier);
    EXPECT_FALSE(List().Dragging());
    EXPECT_EQ(Names(), (std::vector<std::string>{"DCI-P3", "Measured patches", "sRGB"}));
    EXPECT_EQ(List().Model().Rows()[2].cells[3], "sRGB");

    ports_.QueueAnswer(MessageAnswer::Ok);  // "Undo ... OK?"
    doc_.OnEditUndo();
    // Undo starts a render; the next drag needs the restored rows.
    WaitForRender();
    ASSERT_EQ(Names(), (std::vector<std::string>{"sRGB", "DCI-P3", "Measured patches"}));
    DragRow(0, 2, Qt::ControlModifier);
    // With Ctrl, a copy named "copy :sRGB" is inserted at position 2, in front of the row that was
    // dropped on, and the original stays at the top.
    EXPECT_EQ(Names(), (std::vector<std::string>{"sRGB", "DCI-P3", "copy :sRGB", "Measured patches"}));
}

TEST_F(ItemListWindowTest, DragImageIsTheRowsOwnRenderingWithRedHalved)
{
    const QImage image = List().RowDragImage(0);
    ASSERT_FALSE(image.isNull());
    const QRect row = List().visualRect(List().Model().index(0, 3));
    EXPECT_EQ(image.height(), row.height());
    // Grabs the same row as shown, converted to 8-bit RGB so that channels can be compared
    // directly with the drag image.
    const QImage shown = List().viewport()->grab(row).toImage().convertToFormat(QImage::Format_RGB888);
    const QPoint at(row.width() / 2, row.height() / 2);
    const QColor original = shown.pixelColor(at);
    // The point is shifted by the row's left edge, so both points refer to the same spot in the
    // row.
    const QColor dragged = image.pixelColor(at + QPoint(row.left() - image.rect().left(), 0));
    // Red is halved with integer division, for example 255 becomes 127, while green is unchanged.
    EXPECT_EQ(dragged.red(), original.red() / 2);
    EXPECT_EQ(dragged.green(), original.green());
}

}  // namespace
}  // namespace Brisol
