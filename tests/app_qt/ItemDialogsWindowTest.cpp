// The item dialogs opened from the real main window on the offscreen platform. The RGBW item sheet:
// a typed name reaches the item with Enter, a paste fills the grid in the chosen order, several
// items come from the clipboard in one step, Cancel leaves no trace, and the commands of kinds
// without an editor are greyed. Several Multipoint items from the clipboard. Base Setting's luminance
// and the MacAdam set dialog.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <array>
#include <functional>
#include <map>
#include <memory>

#include "app/dialogports/StyleDialogPort.h"
#include "app/dialogports/qt/QtDialogCatalog.h"
#include "app/document/VelkoraDoc.h"
#include "app/view/ItemListMenu.h"
#include "app/view/qt/VelkoraView.h"
#include "app/window/qt/ItemListRoutes.h"
#include "app/window/qt/MainFrame.h"
#include "app/window/qt/QtItemDialogs.h"
#include "app/window/qt/StyleCommandRoutes.h"
#include "controls/qt/CCREntEdit.h"
#include "core/StringTable.h"
#include "dialogs/item/qt/ItemListCtrl.h"
#include "items/MacAdamEllipse.h"
#include "items/Multipoint_PlotData.h"
#include "items/RGBW_Item.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingPorts.h"
#include "tests/app/FakeItemDialogs.h"
#include "tests/support/ModalDialogs.h"
#include "tests/support/TempFolder.h"

namespace Brisol {
namespace {

using velkora_test::OnNextModal;
using velkora_test::Child;

// The example document every test loads; the tests rely on its first item being the RGBW item
// "sRGB" and on position 2 holding the Multipoint item "Measured patches" with six points.
const std::string kExample = std::string(VELKORA_TEST_DATA_DIR) + "/rgb-systems-first.vkd";

// Builds the real document, main frame and view, loads the example and waits for its first render.
// The constructor does not connect the item commands, so each test either calls Connect() or wires
// its own fakes into routes_.
class ItemDialogsWindowTest : public ::testing::Test {
protected:
    ItemDialogsWindowTest()
    {
        // Forces English so that window titles, labels and undo labels can be compared with fixed
        // English strings.
        SetUiLanguageOverride(UiLanguage::English);
        view_ = new CVelkoraView(doc_, frame_);
        // The view reads its settings from the in-memory store before InitialUpdate, so no test
        // touches real user settings.
        view_->ReadSettings(store_);
        view_->InitialUpdate();
        frame_.SetView(view_);
        frame_.resize(1280, 900);
        frame_.show();
        EXPECT_TRUE(doc_.LoadDataFile(kExample));
        // Loading the file can start a render; tests begin only after it has finished.
        WaitForRender();
    }
    // Destroys in the reverse order of Connect(): styles_ was built from *routes_, so it must go
    // first.
    ~ItemDialogsWindowTest() override
    {
        styles_.reset();
        routes_.reset();
        // Clears the language override so that later tests see the default language again.
        SetUiLanguageOverride(std::nullopt);
    }

    // The order is required: the routes take the dialogs, and the style routes take both the
    // routes and the dialogs.
    void Connect()
    {
        dialogs_ = std::make_unique<QtItemDialogs>(doc_, *view_, &frame_);
        routes_ = ConnectItemCommands(frame_, *view_, doc_, *dialogs_, catalog_);
        styles_ = ConnectStyleCommands(frame_, *view_, doc_, *routes_, styleDialogs_, *dialogs_, catalog_);
    }

    void WaitForRender()
    {
        // The spy is created before IsRendering is checked, so a render that finishes between the
        // check and the wait is still counted. If nothing is rendering, the method returns at
        // once.
        QSignalSpy finished(view_, &CVelkoraView::renderFinished);
        if (view_->IsRendering()) {
            ASSERT_TRUE(finished.wait(20000));
        }
    }

    // The row of the item at list position `position`.
    int RowOf(int position)
    {
        // The list's row order need not match the item positions, so the rows are scanned for the
        // one whose itemIndex equals `position`.
        const std::vector<ItemListRow>& rows = view_->ItemList()->Model().Rows();
        for (std::size_t row = 0; row < rows.size(); ++row) {
            if (rows[row].itemIndex == position) {
                return static_cast<int>(row);
            }
        }
        // No match records a test failure and returns -1, which SelectRow treats as no selection.
        ADD_FAILURE() << position;
        return -1;
    }

    void EditItem(int position)
    {
        // The item sheet runs modally inside OnEditItem, so each caller registers its OnNextModal
        // handler before calling this method.
        view_->ItemList()->SelectRow(RowOf(position));
        routes_->Commands().OnEditItem(false);
        WaitForRender();
    }

    // The dynamic_cast to a reference throws std::bad_cast if the item at `position` is not an
    // RGBW item. The index is not range-checked.
    RGBW_PlotData& Rgbw(int position) { return dynamic_cast<RGBW_PlotData&>(*doc_.Diagram().items[static_cast<std::size_t>(position)]); }

    velkora_test::TempFolder folder_;
    MemorySettingsStore store_;
    RecordingPorts ports_;
    // doc_ is built from store_ and folder_, and frame_ from doc_, so these members must stay
    // declared in this order.
    CVelkoraDoc doc_{store_, folder_.Folder()};
    CMainFrame frame_{doc_};
    // Created in the constructor and passed to the frame through SetView.
    CVelkoraView* view_ = nullptr;
    std::unique_ptr<QtItemDialogs> dialogs_;
    QtDialogCatalog catalog_;
    std::unique_ptr<ItemListRoutes> routes_;
    // Stands in for the style dialogs, so the style routes can be connected without real style
    // dialogs.
    AbsentStyleDialogs styleDialogs_;
    std::unique_ptr<StyleCommandRoutes> styles_;
};

TEST_F(ItemDialogsWindowTest, ANameTypedAndEnterReachTheItemAsOneStep)
{
    Connect();
    // The undo ring index before the edit; the test checks that exactly one step is added.
    const int steps = doc_.UndoRing().CurrentIndex();
    OnNextModal([](QWidget& sheet) {
        EXPECT_EQ(sheet.windowTitle(), "RGBW Item Data No.1");
        // Selecting all before typing replaces the old name instead of appending to it.
        auto& name = Child<QLineEdit>(sheet, 1029);
        name.setFocus();
        name.selectAll();
        QTest::keyClicks(&name, "Display P3");
        // Return accepts the whole sheet; no OK button is pressed.
        QTest::keyClick(&name, Qt::Key_Return);
    });
    EditItem(0);
    EXPECT_EQ(Rgbw(0).name, "Display P3");
    EXPECT_EQ(doc_.UndoRing().CurrentIndex(), steps + 1);
    EXPECT_EQ(doc_.UndoRing().Current().label, "Edit RGBW Item");
    // Undo once the redraw after the edit has given the view back.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view_->IsRendering(); }));
    // OnEditUndo first asks a question; the queued Ok answers it.
    ports_.QueueAnswer(MessageAnswer::Ok);
    doc_.OnEditUndo();
    EXPECT_EQ(Rgbw(0).name, "sRGB");
}

TEST_F(ItemDialogsWindowTest, PasteFillsTheGridAndCancelLeavesTheItem)
{
    Connect();
    // Eight numbers; the chosen form decides where each one lands in the grid.
    ports_.SetClipboard("1 2 3 4 5 6 7 8");
    const int steps = doc_.UndoRing().CurrentIndex();
    const auto before = Rgbw(0).pairs;
    std::vector<QString> shown;
    OnNextModal([&shown](QWidget& sheet) {
        // Registered before button 1092 is clicked, because that click opens the form dialog
        // modally.
        OnNextModal([](QWidget& form) { Child<QPushButton>(form, 1091).click(); });  // Form4
        Child<QPushButton>(sheet, 1092).click();
        // Reads the grid in field order. The expected values 1, 5, 2, 6, … show that the first
        // four numbers fill one coordinate of the four pairs and the last four fill the other.
        for (const int id : {1023, 1024, 1025, 1026, 1027, 1028, 1032, 1033}) {
            shown.push_back(Child<QLineEdit>(sheet, id).text().trimmed());
        }
        // Button 2 cancels the sheet, so the pasted values must not reach the item.
        Child<QPushButton>(sheet, 2).click();
    });
    EditItem(0);
    EXPECT_EQ(shown, (std::vector<QString>{"1.00000", "5.00000", "2.00000", "6.00000", "3.00000", "7.00000", "4.00000",
                                           "8.00000"}));
    EXPECT_EQ(Rgbw(0).pairs, before);
    EXPECT_EQ(doc_.UndoRing().CurrentIndex(), steps);
}

// On the sheet's "etc." page: clears summary column `cleared` (or none), presses the paste button,
// chooses `form` (names as given) and answers "Generate RGBW Item" with fixed marks and lines, or
// cancels it.
void PasteSeveralItems(QWidget& sheet, int cleared, int form, bool names, bool generate)
{
    // ASSERT here only leaves this helper; the calling test continues.
    auto* tabs = sheet.findChild<QTabWidget*>();
    ASSERT_NE(tabs, nullptr);
    // The last tab is the "etc." page that holds the paste button 2002.
    tabs->setCurrentIndex(tabs->count() - 1);
    if (cleared >= 0) {
        // The summary check boxes have ids 10 and up, so column 1 is id 11.
        Child<QCheckBox>(sheet, 10 + cleared).setChecked(false);
    }
    // Both handlers are nested: the layout handler is registered before the paste button is
    // clicked, and the generation handler before the layout's OK, because each dialog opens
    // modally from the previous click.
    OnNextModal([form, names, generate](QWidget& layout) {
        Child<QCheckBox>(layout, 1075).setChecked(names);
        // The form radio buttons have consecutive ids, so form 1 is 1393 and form 2 is 1394.
        Child<QRadioButton>(layout, 1393 + form - 1).click();
        OnNextModal([generate](QWidget& generation) {
            Child<QRadioButton>(generation, 1401).click();
            Child<QRadioButton>(generation, 1404).click();
            // 1 is OK and 2 is Cancel.
            Child<QPushButton>(generation, generate ? 1 : 2).click();
        });
        Child<QPushButton>(layout, 1).click();
    });
    Child<QPushButton>(sheet, 2002).click();
}

TEST_F(ItemDialogsWindowTest, SeveralItemsFromTheClipboardInOneStep)
{
    Connect();
    // Two lines, each a name followed by eight numbers: four x, y pairs.
    ports_.SetClipboard("A\t0.64\t0.33\t0.3\t0.6\t0.15\t0.06\t0.3127\t0.329\n"
                        "B\t0.68\t0.32\t0.265\t0.69\t0.15\t0.06\t0.3127\t0.329\n");
    const int steps = doc_.UndoRing().CurrentIndex();
    const std::size_t count = doc_.Diagram().items.size();
    OnNextModal([](QWidget& sheet) { PasteSeveralItems(sheet, 1, 1, true, true); });
    EditItem(0);
    // The first line replaces item 0 and the second is inserted after it, so the count grows by
    // one.
    ASSERT_EQ(doc_.Diagram().items.size(), count + 1);
    EXPECT_EQ(Rgbw(0).name, "A");
    // The replaced item keeps its static id.
    EXPECT_EQ(Rgbw(0).staticId, 1);
    EXPECT_EQ(Rgbw(1).name, "B");
    // The eighth number of line B, 0.329, lands in pairs[3].y.
    EXPECT_EQ(Rgbw(1).pairs[3].y, 0.329);
    // The cleared column stays cleared in the item and its copy: the page's OK step ran.
    EXPECT_FALSE(Rgbw(0).summaryFlags.IsSelected(1));
    EXPECT_FALSE(Rgbw(1).summaryFlags.IsSelected(1));
    // Replacing one item and inserting another together count as a single undo step.
    EXPECT_EQ(doc_.UndoRing().CurrentIndex(), steps + 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view_->IsRendering(); }));
    ports_.QueueAnswer(MessageAnswer::Ok);
    doc_.OnEditUndo();
    // A single undo removes the inserted item and restores the old name.
    EXPECT_EQ(doc_.Diagram().items.size(), count);
    EXPECT_EQ(Rgbw(0).name, "sRGB");
}

TEST_F(ItemDialogsWindowTest, AnXyzItemTakesAllTwelveValuesWhiteFirst)
{
    Connect();
    // Switched to XYZ directly on the item before the sheet opens, so the paste expects twelve
    // values: four triples.
    Rgbw(0).scaleType = kScaleXyz;
    ports_.SetClipboard("95.05 100 108.9 41.24 21.26 1.93 35.76 71.52 11.92 18.05 7.22 95.05");
    // Form 2 without names, with no summary column cleared.
    OnNextModal([](QWidget& sheet) { PasteSeveralItems(sheet, -1, 2, false, true); });
    EditItem(0);
    const RGBW_PlotData& item = Rgbw(0);
    // The first triple of the clipboard (95.05, 100, 108.9) goes to triples[3], then triples[0],
    // [1] and [2] in turn. This is why the last value, 95.05, ends up in triples[2].third.
    EXPECT_EQ(item.triples[3].first, 95.05);
    EXPECT_EQ(item.triples[3].third, 108.9);
    EXPECT_EQ(item.triples[0].first, 41.24);
    EXPECT_EQ(item.triples[2].third, 95.05);
}

TEST_F(ItemDialogsWindowTest, CancelInGenerateLeavesItemAndRing)
{
    Connect();
    ports_.SetClipboard("A 0.64 0.33 0.3 0.6 0.15 0.06 0.3127 0.329");
    const int steps = doc_.UndoRing().CurrentIndex();
    const std::size_t count = doc_.Diagram().items.size();
    OnNextModal([](QWidget& sheet) {
        // A name typed on the sheet before the paste must also be lost when generation is
        // cancelled.
        Child<QLineEdit>(sheet, 1029).setText("not kept");
        PasteSeveralItems(sheet, 0, 1, true, false);
    });
    EditItem(0);
    EXPECT_EQ(doc_.Diagram().items.size(), count);
    EXPECT_EQ(Rgbw(0).name, "sRGB");
    // No undo step is recorded, and no item is added or changed.
    EXPECT_EQ(doc_.UndoRing().CurrentIndex(), steps);
}

TEST_F(ItemDialogsWindowTest, CancelInGenerateTakesAnInsertedItemOutAgain)
{
    Connect();
    ports_.SetClipboard("A 0.64 0.33 0.3 0.6 0.15 0.06 0.3127 0.329");
    const std::size_t count = doc_.Diagram().items.size();
    // The handler is attached to the sheet that OnInsertItem opens for the new item.
    OnNextModal([](QWidget& sheet) { PasteSeveralItems(sheet, -1, 1, true, false); });
    routes_->Commands().OnInsertItem(ItemKind::Rgbw);
    EXPECT_EQ(doc_.Diagram().items.size(), count);
    // Cancelling in generation removes the new item again, and status pane 0 reports the cancelled
    // insertion.
    EXPECT_EQ(frame_.PaneText(0), QStringLiteral("Cancel:Add RGBW Item"));
}

// Several Multipoint items from the clipboard, on the Multipoint item (static id 3, XYZ) at list
// position 2: the sheet's "etc." page, its paste button and the dialog's choices.
class MultipointPasteWindowTest : public ItemDialogsWindowTest {
protected:
    void SetUp() override
    {
        // GTEST_SKIP inside SetUp skips the test body. Connect runs only when the editor exists.
        if (!catalog_.ItemEditorExists(ItemKind::Multipoint)) {
            GTEST_SKIP() << "this build has no Multipoint item sheet";
        }
        Connect();
    }

    // The X, Y, Z input of each point of the item at `position`.
    std::vector<std::array<double, 3>> Points(int position)
    {
        std::vector<std::array<double, 3>> values;
        const auto& item = dynamic_cast<const Multipoint_PlotData&>(*doc_.Diagram().items[static_cast<std::size_t>(position)]);
        for (const MultipointPoint& point : item.points) {
            // Elements 4–6 of each point's s array are read as its X, Y and Z input.
            values.push_back({point.s[4], point.s[5], point.s[6]});
        }
        return values;
    }
    std::string Name(int position) { return doc_.Diagram().items[static_cast<std::size_t>(position)]->name; }
};

using Triples = std::vector<std::array<double, 3>>;

// On the sheet's "etc." page: presses the paste button and answers the dialog with `transpose`.
void PasteSeveralMultipointItems(QWidget& sheet, bool transpose)
{
    auto* tabs = sheet.findChild<QTabWidget*>();
    ASSERT_NE(tabs, nullptr);
    tabs->setCurrentIndex(tabs->count() - 1);
    OnNextModal([transpose](QWidget& dialog) {
        // The title is compared exactly as the dialog spells it.
        EXPECT_EQ(dialog.windowTitle(), "Multipint paste");
        Child<QCheckBox>(dialog, 1079).setChecked(transpose);
        Child<QPushButton>(dialog, 1).click();
    });
    Child<QPushButton>(sheet, 2002).click();
}

TEST_F(MultipointPasteWindowTest, LinesWithNamesBecomeItemsInOneStep)
{
    // Line p carries six numbers and so becomes two points; line q carries three and becomes one
    // point.
    ports_.SetClipboard("p\t1\t2\t3\t4\t5\t6\nq\t7\t8\t9\n");
    const int steps = doc_.UndoRing().CurrentIndex();
    const std::size_t count = doc_.Diagram().items.size();
    const Triples before = Points(2);
    OnNextModal([](QWidget& sheet) { PasteSeveralMultipointItems(sheet, false); });
    EditItem(2);
    ASSERT_EQ(doc_.Diagram().items.size(), count + 1);
    EXPECT_EQ(Name(2), "p");
    // Item 2 is replaced in place and keeps static id 3, while q is inserted after it at position
    // 3.
    EXPECT_EQ(doc_.Diagram().items[2]->staticId, 3);
    EXPECT_EQ(Points(2), (Triples{{1, 2, 3}, {4, 5, 6}}));
    EXPECT_EQ(Name(3), "q");
    EXPECT_EQ(Points(3), (Triples{{7, 8, 9}}));
    EXPECT_EQ(doc_.UndoRing().CurrentIndex(), steps + 1);
    EXPECT_EQ(doc_.UndoRing().Current().label, "Update Multipoint Data");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view_->IsRendering(); }));
    ports_.QueueAnswer(MessageAnswer::Ok);
    doc_.OnEditUndo();
    EXPECT_EQ(doc_.Diagram().items.size(), count);
    // The single undo removes q and restores both the name and the six points of the original
    // item.
    EXPECT_EQ(Name(2), "Measured patches");
    EXPECT_EQ(Points(2), before);
}

TEST_F(MultipointPasteWindowTest, TransposedColumnsStandInFrontOfTheItem)
{
    // Transposed: each column is one item, with its name in the first row and one value per row
    // below it.
    ports_.SetClipboard("p\tq\n1\t7\n2\t8\n3\t9\n");
    OnNextModal([](QWidget& sheet) { PasteSeveralMultipointItems(sheet, true); });
    EditItem(2);
    // Here the new item q comes before the replaced item, so p, which keeps static id 3, moves to
    // position 3.
    EXPECT_EQ(Name(2), "q");
    EXPECT_EQ(Points(2), (Triples{{7, 8, 9}}));
    EXPECT_EQ(Name(3), "p");
    EXPECT_EQ(doc_.Diagram().items[3]->staticId, 3);
    EXPECT_EQ(Points(3), (Triples{{1, 2, 3}}));
}

TEST_F(MultipointPasteWindowTest, AnEmptyClipboardSaysSoAndKeepsThePoints)
{
    // No clipboard content at all.
    ports_.SetClipboard(std::nullopt);
    const int steps = doc_.UndoRing().CurrentIndex();
    const std::size_t count = doc_.Diagram().items.size();
    const Triples before = Points(2);
    ASSERT_EQ(before.size(), 6U);
    const bool doubleSpace = view_->Settings().doubleSpace;
    OnNextModal([](QWidget& sheet) {
        // The double-spacing change is the sheet's only edit. It produces the one undo step
        // expected below, while the points stay as they were.
        Child<QCheckBox>(sheet, 1080).click();  // double spacing of the point table
        PasteSeveralMultipointItems(sheet, false);
    });
    EditItem(2);
    ASSERT_FALSE(ports_.MessageTexts().empty());
    // The failed clipboard read is reported as a message, and no items are created.
    EXPECT_EQ(ports_.MessageTexts().back(), "fail in getting clipboard (NULL)");
    EXPECT_EQ(doc_.Diagram().items.size(), count);
    EXPECT_EQ(Points(2), before);
    EXPECT_EQ(doc_.UndoRing().CurrentIndex(), steps + 1);
    EXPECT_NE(view_->Settings().doubleSpace, doubleSpace);
}

TEST_F(ItemDialogsWindowTest, BaseSettingChoosesTheDefaultLuminanceAsOneStep)
{
    Connect();
    // A non-default luminance, so the dialog opens with 1481 checked instead of the default choice
    // 1480.
    doc_.SetStandardLuminance(1.0);
    const int steps = doc_.UndoRing().CurrentIndex();
    OnNextModal([](QWidget& dialog) {
        EXPECT_TRUE(Child<QRadioButton>(dialog, 1481).isChecked());
        Child<QRadioButton>(dialog, 1480).click();
        Child<QPushButton>(dialog, 1).click();
    });
    // The static_cast assumes the control is a button. The dialog opens modally from this click.
    static_cast<QAbstractButton*>(view_->Control(StyleCommand::kBaseSettingButton))->click();
    // Label 1483 shows the chosen luminance after the dialog closes.
    EXPECT_EQ(static_cast<QLabel*>(view_->Control(1483))->text(), QStringLiteral("Default Y=100"));
    EXPECT_EQ(doc_.UndoRing().CurrentIndex(), steps + 1);
    EXPECT_EQ(doc_.UndoRing().Current().label, "Standard Luminance");
}

TEST_F(ItemDialogsWindowTest, OriginalMacAdamEllipsesAtTheChosenMagnification)
{
    Connect();
    const std::size_t count = doc_.Diagram().items.size();
    OnNextModal([](QWidget& dialog) {
        // x 7 is the preset choice.
        EXPECT_TRUE(Child<QRadioButton>(dialog, 1343).isChecked());  // "  x 7"
        Child<QRadioButton>(dialog, 1338).click();                  // "  x 2"
        Child<QPushButton>(dialog, 1).click();
    });
    routes_->Commands().OnInsertMacAdam25();
    ASSERT_EQ(doc_.Diagram().items.size(), count + 1);
    // The new item is inserted at the front, and its name holds the magnification padded with
    // spaces.
    EXPECT_EQ(doc_.Diagram().items[0]->name, "MacAdamEllipses x   2");
}

TEST_F(ItemDialogsWindowTest, ArbitraryMacAdamEllipsesFromTheAutomaticGrid)
{
    Connect();
    const std::size_t count = doc_.Diagram().items.size();
    int rows = 0;
    // Returns a handler for the list dialog. `ok` picks OK or Cancel, and the row count is written
    // back through the captured `rows`.
    const auto fill = [&rows](bool ok) {
        return [&rows, ok](QWidget& list) {
            // Registered before button 1262 is clicked, because that click opens the grid dialog
            // modally.
            OnNextModal([](QWidget& grid) {
                Child<QRadioButton>(grid, 1369).click();
                Child<QPushButton>(grid, 1).click();
            });
            Child<QPushButton>(list, 1262).click();
            // The table is the item view named "c1022" inside the dialog.
            rows = static_cast<int>(list.findChild<QAbstractItemView*>(QStringLiteral("c1022"))->model()->rowCount());
            // Enter outside the cell editor leaves the dialog open.
            QTest::keyClick(&list, Qt::Key_Return);
            EXPECT_TRUE(list.isVisible());
            Child<QPushButton>(list, ok ? 1 : 2).click();
        };
    };
    // The note first, then the table.
    ports_.QueueAnswer(MessageAnswer::Ok);
    OnNextModal(fill(false));
    routes_->Commands().OnInsertArbitraryMacAdam();
    // Cancel leaves the item count unchanged, even after the table was filled.
    EXPECT_EQ(doc_.Diagram().items.size(), count);
    // The table holds more rows than MacAdamGridPoints(8, 2).Rows().
    EXPECT_GT(rows, MacAdamGridPoints(8, 2).Rows());  // the grid's rows and the "new->" line

    ports_.QueueAnswer(MessageAnswer::Ok);
    OnNextModal(fill(true));
    routes_->Commands().OnInsertArbitraryMacAdam();
    ASSERT_EQ(doc_.Diagram().items.size(), count + 1);
    EXPECT_EQ(doc_.Diagram().items[0]->name, "MacAdamEllipses by interpolation");
}

TEST_F(ItemDialogsWindowTest, KindsWithoutAnEditorAreGreyedOneByOne)
{
    // Connect() is not called here; fakes replace the real dialogs and catalog, and only the
    // Multipoint editor is reported missing.
    FakeItemDialogs fakes;
    FakeDialogCatalog catalog;
    catalog.missingEditors = {ItemKind::Multipoint};
    routes_ = ConnectItemCommands(frame_, *view_, doc_, fakes, catalog);
    EXPECT_TRUE(view_->Control(1044)->isEnabled());   // Insert RGBW
    EXPECT_FALSE(view_->Control(1052)->isEnabled());  // Insert Multipoint
    // Builds the list menu for the selected row and maps each action's data to its enabled state.
    const auto offered = [&](int position) {
        view_->ItemList()->SelectRow(RowOf(position));
        std::map<unsigned, bool> enabled;
        const std::unique_ptr<QMenu> menu = routes_->BuildListMenu();
        for (QAction* action : menu->actions()) {
            enabled[action->data().toUInt()] = action->isEnabled();
        }
        return enabled;
    };
    std::map<unsigned, bool> menu = offered(2);  // the Multipoint item
    // With the Multipoint row selected, Edit and Add Multipoint are greyed, while Add RGBW stays
    // enabled.
    EXPECT_FALSE(menu[ItemListMenu::kEdit]);
    EXPECT_FALSE(menu[ItemListMenu::kAddMultipoint]);
    EXPECT_TRUE(menu[ItemListMenu::kAddRgbw]);
    menu = offered(0);
    EXPECT_TRUE(menu[ItemListMenu::kEdit]);
    // Enter on the Multipoint row opens nothing.
    view_->ItemList()->SelectRow(RowOf(2));
    routes_->Commands().OnEditItem(false);
    // The fake dialogs record every edit they open; an empty list means no sheet was requested.
    EXPECT_TRUE(fakes.edits.empty());
}

}  // namespace
}  // namespace Brisol
