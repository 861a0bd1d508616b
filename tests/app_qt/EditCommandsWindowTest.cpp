// The edit commands in the real main window on the offscreen platform: the clipboard keys in the
// item list and Undo, and the option commands greyed while their dialogs are missing.
#include <gtest/gtest.h>

#include <QAction>
#include <QStatusBar>
#include <QToolBar>
#include <QCoreApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "app/dialogports/DialogCatalog.h"
#include "app/document/VelkoraDoc.h"
#include "app/state/AppSharedValues.h"
#include "app/state/CommandIds.h"
#include "app/view/ItemListMenu.h"
#include "app/view/qt/VelkoraView.h"
#include "app/window/qt/DisplayCommandRoutes.h"
#include "app/window/qt/EditCommandRoutes.h"
#include "app/window/qt/ItemListRoutes.h"
#include "app/window/qt/MainFrame.h"
#include "core/StringTable.h"
#include "dialogs/item/qt/ItemListCtrl.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingPorts.h"
#include "tests/app/FakeFilePorts.h"
#include "tests/app/FakeItemDialogs.h"
#include "tests/support/TempFolder.h"

namespace Brisol {
namespace {

const std::string kExample = std::string(VELKORA_SOURCE_DIR) + "/tests/data/rgb-systems-first.vkd";

class NoDialogs final : public DialogCatalog {
public:
    bool Exists(DialogKind) const override { return false; }
};

class EditWindowTest : public ::testing::Test {
protected:
    EditWindowTest()
    {
        SetUiLanguageOverride(UiLanguage::English);
        UndoAvailableFlag.Set(false);
        RedoAvailableFlag.Set(false);
        view_ = new CVelkoraView(doc_, frame_);
        view_->ReadSettings(store_);
        view_->InitialUpdate();
        frame_.SetView(view_);
        EditCommandDialogs dialogs;
        dialogs.catalog = &catalog_;
        itemRoutes_ = ConnectItemCommands(frame_, *view_, doc_);
        ConnectEditCommands(frame_, *view_, doc_, *itemRoutes_, dialogs);
        ConnectDisplayCommands(frame_, *view_, doc_, nullptr);
        frame_.resize(1280, 900);
        frame_.show();
    }
    ~EditWindowTest() override { SetUiLanguageOverride(std::nullopt); }

    bool WaitForRender()
    {
        QSignalSpy finished(view_, &CVelkoraView::renderFinished);
        return view_->IsRendering() ? finished.wait(20000) : true;
    }
    std::vector<std::string> ListedNames() const
    {
        std::vector<std::string> names;
        for (const ItemListRow& row : view_->ItemList()->Model().Rows()) {
            names.push_back(doc_.Diagram().items[static_cast<std::size_t>(row.itemIndex)]->name);
        }
        return names;
    }

    velkora_test::TempFolder folder_;
    MemorySettingsStore store_;
    RecordingPorts ports_;
    mutable CVelkoraDoc doc_{store_, folder_.Folder()};
    CMainFrame frame_{doc_};
    NoDialogs catalog_;
    CVelkoraView* view_ = nullptr;
    std::unique_ptr<ItemListRoutes> itemRoutes_;
};

// The three names are the example file's items in list order; every later check in this test
// compares against them.
TEST_F(EditWindowTest, CopyPasteAndUndoByKeysInTheItemList)
{
    ASSERT_TRUE(doc_.LoadDataFile(kExample));
    // ASSERT_TRUE wraps WaitForRender because it returns a bool: gtest's ASSERT macros can only be
    // used inside functions that return void.
    ASSERT_TRUE(WaitForRender());
    ItemListCtrl& list = *view_->ItemList();
    ASSERT_EQ(ListedNames(), (std::vector<std::string>{"sRGB", "DCI-P3", "Measured patches"}));
    // Key clicks only reach the list once the frame is the active window, so the test waits for
    // activation before it focuses and selects.
    frame_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame_));
    list.setFocus();
    list.selectRow(0);

    // With row 0 selected, Ctrl+C fills the document's clipboard with that item, here "sRGB".
    QTest::keyClick(&list, Qt::Key_C, Qt::ControlModifier);
    ASSERT_TRUE(doc_.clipboardFilled);
    EXPECT_EQ(doc_.clipboardItem->name, "sRGB");

    // Ctrl+V inserts the copy, named "copy :sRGB", ahead of the other rows, leaves no row selected
    // and must give the busy state back.
    QTest::keyClick(&list, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"copy :sRGB", "sRGB", "DCI-P3", "Measured patches"}));
    EXPECT_EQ(list.SelectedRow(), -1);
    EXPECT_FALSE(view_->IsBusy());
    ASSERT_TRUE(frame_.Action(Command::kUndo)->isEnabled());

    // RecordingPorts answers the next message box from this queue, so the Undo confirmation gets
    // OK without a real dialog.
    ports_.QueueAnswer(MessageAnswer::Ok);  // "Undo ... OK?"
    QTest::keyClick(&list, Qt::Key_Z, Qt::ControlModifier);
    // Undo starts a new render, so the names are read only after it has finished.
    ASSERT_TRUE(WaitForRender());
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"sRGB", "DCI-P3", "Measured patches"}));
}

TEST_F(EditWindowTest, DeleteAllFromTheItemListMenuEmptiesTheListAsOneStep)
{
    ASSERT_TRUE(doc_.LoadDataFile(kExample));
    ASSERT_TRUE(WaitForRender());
    // The list's context menu is built directly, without being shown, so its actions can be
    // searched and triggered.
    const std::unique_ptr<QMenu> menu = itemRoutes_->BuildListMenu();
    QAction* deleteAll = nullptr;
    for (QAction* action : menu->actions()) {
        // The loop keeps the last action whose data is 104, or null if none matches; the test's
        // name calls that entry Delete All.
        deleteAll = action->data().toUInt() == 104U ? action : deleteAll;
    }
    ASSERT_NE(deleteAll, nullptr);
    ASSERT_TRUE(deleteAll->isEnabled());
    // The first queued OK answers Delete All's own confirmation; its final message text must be
    // resource string 263.
    ports_.QueueAnswer(MessageAnswer::Ok);
    deleteAll->trigger();
    QCoreApplication::processEvents();  // the entry runs once the menu has closed
    ASSERT_TRUE(WaitForRender());
    EXPECT_TRUE(ListedNames().empty());
    EXPECT_EQ(ports_.MessageTexts().back(), LoadResString(263));
    EXPECT_TRUE(doc_.Diagram().modified);
    // The second OK answers the Undo confirmation; a single Undo bringing back all three items
    // shows the deletion was recorded as one step.
    ports_.QueueAnswer(MessageAnswer::Ok);
    doc_.OnEditUndo();
    ASSERT_TRUE(WaitForRender());
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"sRGB", "DCI-P3", "Measured patches"}));
}

TEST_F(EditWindowTest, TheBarEntriesOfTheDisplayMenuAreTickedWhileTheirBarIsShown)
{
    // Both entries start checked because show() made both bars visible; two triggers must bring
    // each back to checked.
    for (const unsigned id : {59392U, 59393U}) {
        QAction* entry = frame_.Action(id);
        ASSERT_NE(entry, nullptr);
        EXPECT_TRUE(entry->isCheckable()) << id;
        EXPECT_TRUE(entry->isChecked()) << id;
        entry->trigger();
        EXPECT_FALSE(entry->isChecked()) << id;
        entry->trigger();
        EXPECT_TRUE(entry->isChecked()) << id;
    }
    // Triggering 59393 once hides the status bar and clears only its own tick, leaving 59392
    // checked.
    frame_.Action(59393)->trigger();
    EXPECT_TRUE(frame_.statusBar()->isHidden());
    EXPECT_FALSE(frame_.Action(59393)->isChecked());
    EXPECT_TRUE(frame_.Action(59392)->isChecked());
    // The window's own context menu offers no second switch that the check mark would not follow.
    const std::unique_ptr<QMenu> offered(frame_.createPopupMenu());
    // Qt's createPopupMenu returns null when the window has no toolbars or dock widgets; otherwise
    // every entry it offers must be hidden.
    if (offered != nullptr) {
        for (const QAction* entry : offered->actions()) {
            EXPECT_FALSE(entry->isVisible()) << entry->text().toStdString();
        }
    }
}

TEST_F(EditWindowTest, HiddenBarsStayHiddenAtTheNextStartAndThePresetSizeKeepsTheCorner)
{
    // After this, 59392 hides the toolbar and 59393 the status bar, and the document's flags must
    // follow both.
    frame_.Action(59392)->trigger();
    frame_.Action(59393)->trigger();
    EXPECT_TRUE(frame_.ToolBar()->isHidden());
    EXPECT_TRUE(frame_.statusBar()->isHidden());
    EXPECT_FALSE(doc_.toolbarShown || doc_.statusBarShown);
    // Writing the view settings and reading them into a fresh ViewSettings from the same store
    // stands in for the next start.
    view_->WriteSettings(store_);
    ViewSettings next;
    next.Read(store_);
    EXPECT_FALSE(next.toolbarShown);
    EXPECT_FALSE(next.statusBarShown);
    frame_.Action(59392)->trigger();
    EXPECT_FALSE(frame_.ToolBar()->isHidden());
    EXPECT_TRUE(doc_.toolbarShown);

    // The position is read back after moving, because the platform may place the frame differently
    // from what was asked for; 32883 must then resize the frame to 1280 by 1000 without moving it.
    frame_.move(30, 40);
    const QPoint corner = frame_.pos();
    frame_.Action(32883)->trigger();
    EXPECT_EQ(frame_.size(), QSize(1280, 1000));
    EXPECT_EQ(frame_.pos(), corner);
    EXPECT_FALSE(view_->IsBusy());
    EXPECT_FALSE(frame_.Action(32879)->isEnabled());  // no instance to leave in a test
}

TEST_F(EditWindowTest, EditCommandsAreOfferedAndOptionsWithoutTheirDialogsAreGreyed)
{
    // These four stay enabled even though no data file is loaded and the catalog reports every
    // dialog as missing.
    for (unsigned id : {Command::kCut, Command::kCopy, Command::kPaste, Command::kDelete}) {
        EXPECT_TRUE(frame_.Action(id)->isEnabled()) << id;
    }
    // Each of these ids is greyed because NoDialogs reports its dialog as missing; 32822 is the
    // Edit-menu entry that the last test ties to the item-select dialog.
    for (unsigned id : {32822U, 32844U, 32778U, 32867U, 32779U, 32827U, 32816U, 32862U, 32859U}) {
        EXPECT_FALSE(frame_.Action(id)->isEnabled()) << id;
    }
}

// Select and Delete has one state in the Edit menu and in the item list's menu: greyed in both
// while its selection dialog is missing, offered in both (the list's entry opening the dialog) when
// it exists.
TEST(SelectAndDeleteState, TheEditMenuAndTheItemListMenuFollowTheDialogCatalog)
{
    SetUiLanguageOverride(UiLanguage::English);
    // Each pass builds its own document, frame and view inside the loop, so the state from the
    // greyed pass cannot reach the offered pass.
    for (const bool dialogExists : {false, true}) {
        velkora_test::TempFolder folder;
        MemorySettingsStore store;
        RecordingPorts ports;
        CVelkoraDoc doc{store, folder.Folder()};
        CMainFrame frame{doc};
        auto* view = new CVelkoraView(doc, frame);
        view->ReadSettings(store);
        view->InitialUpdate();
        frame.SetView(view);
        FakeDialogCatalog catalog;
        if (!dialogExists) {
            catalog.missing.insert(DialogKind::ItemSelect);
        }
        FakeItemSelect select;
        // The fake answers Cancel, so triggering the entry only records one request, and the
        // command must leave the view no longer busy.
        select.cancel = true;
        EditCommandDialogs dialogs;
        dialogs.catalog = &catalog;
        dialogs.itemSelect = &select;
        const std::unique_ptr<ItemListRoutes> items = ConnectItemCommands(frame, *view, doc);
        ConnectEditCommands(frame, *view, doc, *items, dialogs);

        EXPECT_EQ(frame.Action(32822)->isEnabled(), dialogExists);
        const std::unique_ptr<QMenu> menu = items->BuildListMenu();
        QAction* entry = nullptr;
        for (QAction* action : menu->actions()) {
            // This keeps the last entry whose data matches kSelectAndDelete, as in the Delete All
            // test.
            entry = action->data().toUInt() == ItemListMenu::kSelectAndDelete ? action : entry;
        }
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->isEnabled(), dialogExists);
        if (dialogExists) {
            entry->trigger();
            QCoreApplication::processEvents();  // the entry runs once the menu has closed
            EXPECT_EQ(select.requests.size(), 1U);
            EXPECT_FALSE(view->IsBusy());
        }
    }
    SetUiLanguageOverride(std::nullopt);
}

}  // namespace
}  // namespace Brisol
