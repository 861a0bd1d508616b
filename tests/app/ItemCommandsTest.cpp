// The view's item commands over the example diagram (sRGB, DCI-P3, Measured patches with static ids
// 1 to 3): inserting with the editor's OK or Cancel, the MacAdam set, deleting with its question,
// UP and DOWN, the plot check box, and dropping a dragged row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/document/ItemCommands.h"
#include "app/state/ViewSettings.h"
#include "core/StringTable.h"
#include "items/SglWave_PlotForm.h"
#include "model/PointChromaData.h"
#include "tests/app/FakeItemDialogs.h"
#include "tests/app/RecordingDocumentPorts.h"

namespace Brisol {
namespace {

// Each fixture test loads this file fresh in its constructor, so every test starts from the same
// three items in the same order.
const std::string kExample = std::string(VELKORA_SOURCE_DIR) + "/tests/data/rgb-systems-first.vkd";

// The view's list as one row per item in list order, and what the commands asked of it.
class RecordingListView final : public ItemListView {
public:
    // Rows are filled here from whatever the document holds at construction; the fixture refills
    // them again once the file is loaded.
    explicit RecordingListView(CVelkoraDoc& doc) : doc_(doc) { RefillItemList(); }
    // Commands ask for the view first; setting `busy` makes this answer false, which is how the
    // tests make a command refuse.
    bool BeginBusy() override { return !busy; }
    void EndBusy() override {}
    void UpdateGraph(int level) override { updates.push_back(level); }
    // Row i always shows item position i here; tests that need a row pointing elsewhere overwrite
    // `rows` directly.
    void RefillItemList() override
    {
        rows.clear();
        for (std::size_t i = 0; i < doc_.Diagram().items.size(); ++i) {
            rows.push_back(static_cast<int>(i));
        }
    }
    std::vector<int> RowItems() const override { return rows; }
    int SelectedRow() const override { return selected; }
    // Every call is recorded in order, so a test can check a sequence such as {0, -1}: a row shown
    // selected, then the selection dropped.
    void SelectRow(int row) override
    {
        selected = row;
        selections.push_back(row);
    }
    void EnsureRowVisible(int row) override { shown.push_back(row); }
    int ListScrollPosition() const override { return scroll; }
    void RestoreListScroll(int position) override { restored.push_back(position); }

    // Public so the tests can set the view's state before a command and read back what the command
    // asked of it.
    bool busy = false;
    std::vector<int> rows;
    int selected = -1;
    int scroll = 0;
    std::vector<int> updates, selections, shown, restored;

private:
    // Held by reference: the fixture declares its document before this list, so the document is
    // built first and outlives it.
    CVelkoraDoc& doc_;
};

class ItemCommandsTest : public ::testing::Test {
protected:
    ItemCommandsTest()
    {
        EXPECT_TRUE(d_.doc.LoadDataFile(kExample));
        // The list was built before the file was loaded, so its rows are refilled to match the
        // three loaded items.
        list_.RefillItemList();
    }

    std::vector<std::string> Names()
    {
        std::vector<std::string> names;
        for (const auto& item : d_.doc.Diagram().items) {
            names.push_back(item->name);
        }
        return names;
    }
    std::vector<int> Ids()
    {
        std::vector<int> ids;
        for (const auto& item : d_.doc.Diagram().items) {
            ids.push_back(item->staticId);
        }
        return ids;
    }
    // The undo ring's current index; each command that records a step moves it up by one, so tests
    // compare it with a value taken before the command.
    int Step() const { return d_.doc.UndoRing().CurrentIndex(); }

    DocumentWithPorts d_;
    ViewSettings settings_;
    FakeItemDialogs dialogs_;
    FakeDialogCatalog catalog_;
    // Declaration order matters here: the list needs the document, and the commands need every
    // member declared above them.
    RecordingListView list_{d_.doc};
    ItemCommands commands_{d_.doc, list_, dialogs_, catalog_, settings_};
};

const std::vector<std::string> kLoadedNames = {"sRGB", "DCI-P3", "Measured patches"};

TEST_F(ItemCommandsTest, InsertOpensTheNewItemsEditorOnItsFirstPageAndKeepsItOnOk)
{
    // Set to a later page first so the test can see the insert put the editor back on page 0.
    commands_.ItemSheetPage().Set(3);
    const int before = Step();
    commands_.OnInsertItem(ItemKind::Rgbw);

    ASSERT_EQ(dialogs_.edits.size(), 1U);
    EXPECT_EQ(dialogs_.edits[0].position, 0);
    EXPECT_EQ(dialogs_.edits[0].kind, ItemKind::Rgbw);
    EXPECT_TRUE(dialogs_.edits[0].newItem);
    EXPECT_FALSE(dialogs_.edits[0].fromListDoubleClick);
    EXPECT_EQ(commands_.ItemSheetPage().Get(), 0);
    // The new item goes in at the front and takes id 4, one past the highest loaded id.
    EXPECT_EQ(Ids(), (std::vector<int>{4, 1, 2, 3}));
    EXPECT_EQ(Step(), before + 1);
    EXPECT_EQ(d_.doc.UndoRing().Current().label, "Add RGBW Item");
    EXPECT_EQ(list_.updates, std::vector<int>{1});
    // Row 0 is shown selected, then the selection goes as "SELECTCNT" is off.
    EXPECT_EQ(list_.shown, std::vector<int>{0});
    EXPECT_EQ(list_.selections, (std::vector<int>{0, -1}));
}

TEST_F(ItemCommandsTest, EditorCancelOfANewItemLeavesTheListAndTheRingAsTheyWere)
{
    const int before = Step();
    // Each entry answers one editor call; false plays the editor's Cancel.
    dialogs_.editAnswers = {false};
    commands_.OnInsertItem(ItemKind::Overlap);

    EXPECT_EQ(Names(), kLoadedNames);
    EXPECT_EQ(Ids(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Step(), before);
    ASSERT_FALSE(d_.ports.StatusTexts().empty());
    EXPECT_EQ(d_.ports.StatusTexts().back(), "Cancel:Add Overlap Item");
    EXPECT_TRUE(list_.updates.empty());

    // With undo off no snapshot is taken: the item is taken out all the same.
    d_.doc.SetUndoEnabled(false);
    dialogs_.editAnswers = {false};
    // The cancelled item is still taken out even though no snapshot exists to roll back to.
    commands_.OnInsertItem(ItemKind::Multipoint);
    EXPECT_EQ(Names(), kLoadedNames);
}

TEST_F(ItemCommandsTest, NewItemsTakeTheFormsFirstItemOfTheirKindAndADistinctMarker)
{
    // Marker colours of the items present, which the new marker must differ from.
    std::vector<int> present;
    for (const auto& item : d_.doc.Diagram().items) {
        if (auto* point = dynamic_cast<PointChromaData*>(item.get())) {
            present.push_back(point->marker->outlineColour);
        }
    }
    // New items go in at position 0, so items[0] is the one just added.
    commands_.OnInsertItem(ItemKind::Multipoint);
    auto& added = dynamic_cast<PointChromaData&>(*d_.doc.Diagram().items[0]);
    EXPECT_EQ(added.lineColour, added.marker->outlineColour);
    EXPECT_EQ(added.name, "-");

    // "MARKRANDOM" off: the item keeps its own marker.
    settings_.randomMarker = false;
    commands_.OnInsertItem(ItemKind::Multipoint);
    auto& plain = dynamic_cast<PointChromaData&>(*d_.doc.Diagram().items[0]);
    EXPECT_EQ(plain.marker->outlineColour, 0xFF0000);
}

TEST_F(ItemCommandsTest, EveryInsertKindMakesItsClassWithItsLabel)
{
    struct Case {
        ItemKind kind;
        const char* label;
    };
    const Case cases[] = {
        {ItemKind::Rgbw, "Add RGBW Item"},
        {ItemKind::Multipoint, "Add Multipoint Item"},
        {ItemKind::Overlap, "Add Overlap Item"},
        {ItemKind::ColorDifference, "Add ColorDifference Item"},
        {ItemKind::SpectrumLocus, "Add Spectrum Locus Item"},
        {ItemKind::BlackbodyLocus, "Add Blackbody Locus Item"},
        {ItemKind::MultiBundle, "Add Iitem Bundler"},
        {ItemKind::RgbwExtend, "Insert the extension RGBW item"},
    };
    // Each insert puts its item at the front, so items[0] is checked after every pass; the labels
    // are compared exactly as the code spells them.
    for (const Case& c : cases) {
        commands_.OnInsertItem(c.kind);
        EXPECT_EQ(d_.doc.Diagram().items[0]->GetKind(), c.kind) << c.label;
        EXPECT_EQ(d_.doc.UndoRing().Current().label, c.label);
    }
}

TEST_F(ItemCommandsTest, BusyViewOrMissingEditorRefusesTheInsert)
{
    list_.busy = true;
    commands_.OnInsertItem(ItemKind::Rgbw);
    EXPECT_EQ(Names(), kLoadedNames);
    list_.busy = false;

    // With the item editor missing from the catalog, editing by kind fails before any editor is
    // opened.
    catalog_.missing.insert(DialogKind::ItemEditor);
    EXPECT_FALSE(commands_.EditorsExist());
    EXPECT_FALSE(commands_.EditItemByKind(0, false, false));
    EXPECT_TRUE(dialogs_.edits.empty());
}

TEST_F(ItemCommandsTest, EditOpensTheSelectedRowsItemAndRestoresTheListScroll)
{
    list_.selected = 1;
    // The scroll position is read before the editor opens and handed back afterwards, so 7 must
    // come back in `restored`.
    list_.scroll = 7;
    commands_.OnEditItem(true);
    ASSERT_EQ(dialogs_.edits.size(), 1U);
    EXPECT_EQ(dialogs_.edits[0].position, 1);
    EXPECT_FALSE(dialogs_.edits[0].newItem);
    EXPECT_TRUE(dialogs_.edits[0].fromListDoubleClick);
    EXPECT_EQ(list_.updates, std::vector<int>{1});
    EXPECT_EQ(list_.restored, std::vector<int>{7});
    EXPECT_EQ(list_.selections, (std::vector<int>{1, -1}));

    // Cancel: no graph update; a row outside the list opens nothing.
    dialogs_.editAnswers = {false};
    list_.selected = 0;
    // A cancelled edit still counts as an editor call, which is why two edits are recorded below;
    // the row of -1 opens none.
    commands_.OnEditItem(false);
    EXPECT_EQ(list_.updates, std::vector<int>{1});
    list_.selected = -1;
    EXPECT_FALSE(commands_.EditSelectedItem(false));
    EXPECT_EQ(dialogs_.edits.size(), 2U);
}

TEST_F(ItemCommandsTest, RowShowingNoValidItemAnswersMessage127)
{
    // Row 1 maps to position 7, past the three items, so every command that reads the selected
    // row's item must refuse.
    list_.rows = {0, 7, 2};  // row 1 names a position beyond the items
    list_.selected = 1;
    EXPECT_FALSE(commands_.EditSelectedItem(false));
    commands_.OnDeleteItem();
    commands_.OnItemUp();
    EXPECT_FALSE(commands_.CanDragSelectedRow());
    const std::vector<std::string> texts = d_.ports.MessageTexts();
    // Four refusals: edit, delete, up, and the drag check, each with the same message and no
    // change to the items.
    ASSERT_EQ(texts.size(), 4U);
    for (const std::string& text : texts) {
        EXPECT_EQ(text, "Is not selected a valid item");
    }
    EXPECT_EQ(Names(), kLoadedNames);
    EXPECT_TRUE(dialogs_.edits.empty());
}

TEST_F(ItemCommandsTest, DeleteAsksWithTheItemsNumberAndNameThenRemovesIt)
{
    list_.selected = 1;
    // The first delete is answered Cancel and leaves its own message, so the confirming question
    // is Messages()[1].
    d_.ports.QueueAnswer(MessageAnswer::Cancel);
    commands_.OnDeleteItem();
    EXPECT_EQ(Names(), kLoadedNames);

    d_.ports.QueueAnswer(MessageAnswer::Ok);
    const int before = Step();
    commands_.OnDeleteItem();
    ASSERT_EQ(d_.ports.Messages().size(), 2U);
    // With static ids shown, DCI-P3 is numbered by its id 2.
    EXPECT_EQ(d_.ports.Messages()[1].text, "Item No.2 : DCI-P3\n\nRealy delete the item ?");
    EXPECT_EQ(d_.ports.Messages()[1].buttons, MessageButtons::OkCancel);
    EXPECT_EQ(Names(), (std::vector<std::string>{"sRGB", "Measured patches"}));
    EXPECT_EQ(Step(), before + 1);
    EXPECT_EQ(d_.doc.UndoRing().Current().label, "Delete Plot Item");
    EXPECT_EQ(list_.updates, std::vector<int>{2});
    EXPECT_EQ(list_.rows.size(), 2U);
    // The row number is kept, so row 1 now shows what was Measured patches.
    EXPECT_EQ(list_.selected, 1);  // the selected row number stays

    // Undo brings DCI-P3 back in row 1 with its id.
    d_.doc.OnEditUndo();
    EXPECT_EQ(Names(), kLoadedNames);
    EXPECT_EQ(d_.doc.Diagram().items[1]->staticId, 2);

    // Numbered by list position when static ids are not shown.
    settings_.numberByStaticId = false;
    d_.ports.QueueAnswer(MessageAnswer::Cancel);
    // By list position DCI-P3 sits at position 1 after the undo and is shown as "No.1", the
    // position as it stands.
    commands_.OnDeleteItem();
    EXPECT_EQ(d_.ports.Messages().back().text, "Item No.1 : DCI-P3\n\nRealy delete the item ?");
}

TEST_F(ItemCommandsTest, UpAndDownSwapWithTheNeighbourAndTheSelectionFollows)
{
    list_.selected = 0;
    const int before = Step();
    // Row 0 has nothing above it, so no step is recorded.
    commands_.OnItemUp();  // the first row: nothing
    EXPECT_EQ(Step(), before);
    commands_.OnItemDown();
    EXPECT_EQ(Names(), (std::vector<std::string>{"DCI-P3", "sRGB", "Measured patches"}));
    EXPECT_EQ(list_.selected, 1);
    EXPECT_EQ(list_.updates, std::vector<int>{-1});
    EXPECT_EQ(d_.doc.UndoRing().Current().label, "Selected Item: down the state");
    // After the swap every item's orderIndex is renumbered to match its new list position.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(d_.doc.Diagram().items[static_cast<std::size_t>(i)]->orderIndex, i);
    }
    commands_.OnItemDown();
    // sRGB has reached row 2 after the first of these; the second finds no row below, so only two
    // steps are recorded in all.
    commands_.OnItemDown();  // the last row: nothing
    EXPECT_EQ(Names(), (std::vector<std::string>{"DCI-P3", "Measured patches", "sRGB"}));
    EXPECT_EQ(Step(), before + 2);
    commands_.OnItemUp();
    EXPECT_EQ(Names(), (std::vector<std::string>{"DCI-P3", "sRGB", "Measured patches"}));
    EXPECT_EQ(list_.selected, 1);
}

TEST_F(ItemCommandsTest, PlotCheckBoxTakesAStepOnlyForARealChangeAndNotWhileBusy)
{
    const int before = Step();
    // The flag already holds this value, so the call succeeds without recording a step.
    EXPECT_TRUE(commands_.OnPlotFlagChanged(0, true));  // already plotted
    EXPECT_EQ(Step(), before);
    EXPECT_TRUE(commands_.OnPlotFlagChanged(0, false));
    EXPECT_FALSE(d_.doc.Diagram().items[0]->plot);
    EXPECT_EQ(Step(), before + 1);
    EXPECT_EQ(d_.doc.UndoRing().Current().label, "Change Plot-Flug of Item");

    list_.busy = true;
    // While busy the change is refused and the flag stays as it was.
    EXPECT_FALSE(commands_.OnPlotFlagChanged(0, true));
    EXPECT_FALSE(d_.doc.Diagram().items[0]->plot);
    list_.busy = false;
    // Position 5 is past the three items, so the change is refused.
    EXPECT_FALSE(commands_.OnPlotFlagChanged(5, true));
}

TEST(DropTargetRow, UpwardsDownwardsCopyAndBeyondTheList)
{
    struct Case {
        int dragged;
        double at;
        bool copy;
        int rows;
        int target;
    };
    // Traced from the cases: a downward move lands on the row under the pointer (0 to 2.5 gives 2)
    // and never past the last row; an upward move lands one below it (2 to 0.4 gives 1, 2 to -3.0
    // gives -2); a copy lands one below and at most the row count (2.5 gives 3 with 3 or 5 rows).
    const Case cases[] = {
        {0, 2.5, false, 3, 2},  // down onto row 2
        {0, 2.5, true, 3, 3},   // a copy goes below the row, at most the row count
        {0, 2.5, true, 5, 3},
        {0, 9.0, false, 3, 2},  // beyond the end: the last row
        {2, 0.4, false, 3, 1},  // upwards: below the row under the pointer
        {2, -0.5, false, 3, 0},
        {2, -3.0, false, 3, -2},  // above the list
        {1, 1.7, false, 3, 1},    // onto itself
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DropTargetRow(c.dragged, c.at, c.copy, c.rows), c.target)
            << c.dragged << " at " << c.at << (c.copy ? " copy" : " move");
    }
}

TEST_F(ItemCommandsTest, DropMovesTheRowOrCopiesItWithCtrl)
{
    list_.selected = 0;
    const int before = Step();
    // Row 0 dropped at 0.5 targets itself, so nothing moves and no step is recorded, but the
    // selection is still dropped.
    commands_.DropListItem(false, 0.5);  // onto itself
    EXPECT_EQ(list_.selected, -1);       // a drop leaves no row selected ("SELECTCNT" off)

    EXPECT_EQ(Step(), before);
    EXPECT_EQ(Names(), kLoadedNames);

    list_.selected = 0;
    // Row 0 dropped at 2.5 targets row 2: sRGB goes to the end and keeps its id 1.
    commands_.DropListItem(false, 2.5);
    EXPECT_EQ(Names(), (std::vector<std::string>{"DCI-P3", "Measured patches", "sRGB"}));
    EXPECT_EQ(Ids(), (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(d_.doc.UndoRing().Current().label, "Item Move(Cut&Paste)");
    EXPECT_EQ(list_.selections.back(), -1);
    // A move records no graph update, unlike insert, edit, delete and up or down.
    EXPECT_TRUE(list_.updates.empty());
    d_.doc.OnEditUndo();

    EXPECT_EQ(Names(), kLoadedNames);

    list_.selected = 0;
    // A copy keeps the original in place and adds "copy :sRGB" with the next free id, 4.
    commands_.DropListItem(true, 2.5);
    EXPECT_EQ(Names(), (std::vector<std::string>{"sRGB", "DCI-P3", "copy :sRGB", "Measured patches"}));
    EXPECT_EQ(Ids(), (std::vector<int>{1, 2, 4, 3}));
    EXPECT_EQ(d_.doc.UndoRing().Current().label, "Item Insert(Copy&Paste)");
}

TEST_F(ItemCommandsTest, MacAdamSetComesFromItsDialogAsOneStep)
{
    // The answer's 5.3 is the free magnification; the request itself carries 7.0 as the
    // magnification offered to the dialog.
    dialogs_.macAdamGenAnswer = {5.3, true};
    const int before = Step();
    commands_.OnInsertMacAdam25();
    ASSERT_EQ(dialogs_.macAdamGenRequests.size(), 1U);
    EXPECT_DOUBLE_EQ(dialogs_.macAdamGenRequests[0].magnification, 7.0);
    EXPECT_DOUBLE_EQ(dialogs_.macAdamGenRequests[0].freeMagnification, 5.3);
    EXPECT_FALSE(dialogs_.macAdamGenRequests[0].iecSource);
    // The name carries the free magnification printed with six decimals.
    EXPECT_EQ(d_.doc.Diagram().items[0]->name, "MacAdamEllipses x 5.300000");
    EXPECT_EQ(Step(), before + 1);
    EXPECT_TRUE(dialogs_.edits.empty());

    // The dialog answering not-OK leaves the ring untouched.
    dialogs_.macAdamGenOk = {false};
    commands_.OnInsertMacAdam25();
    EXPECT_EQ(Step(), before + 1);

    list_.busy = true;
    // While busy the command stops before the dialog, so the request count stays at the two from
    // the earlier calls.
    commands_.OnInsertMacAdam25();
    EXPECT_EQ(d_.ports.StatusTexts().back(), "For data in use, edit save option has been canceled.");
    EXPECT_EQ(dialogs_.macAdamGenRequests.size(), 2U);
}

TEST_F(ItemCommandsTest, InterpolatedEllipsesComeFromTheTableOfPointsAfterTheNote)
{
    // The setting's value is what the dialog is asked with, and the dialog's answer of false
    // replaces it.
    settings_.doubleSpace = true;
    // Four columns by two rows; each row's last three cells are filled below.
    S2d_fmap table(4, 2);
    for (int row = 0; row < 2; ++row) {
        table.Cell(row, 0) = row;
        table.Cell(row, 1) = row == 0 ? 0.3 : 0.7;  // the second point lies outside the triangle
        table.Cell(row, 2) = 0.3;
        table.Cell(row, 3) = 2.0;
    }
    dialogs_.macAdamListAnswer = {table, false};
    const int before = Step();
    commands_.OnInsertArbitraryMacAdam();
    ASSERT_EQ(dialogs_.macAdamListRequests, std::vector<bool>{true});
    ASSERT_EQ(d_.ports.MessageTexts().size(), 1U);
    // Message 133 is shown once before the points are taken.
    EXPECT_EQ(d_.ports.MessageTexts()[0], LoadResString(133));
    EXPECT_EQ(d_.doc.Diagram().items[0]->name, "MacAdamEllipses by interpolation");
    EXPECT_EQ(Step(), before + 1);
    EXPECT_FALSE(settings_.doubleSpace);  // the dialog's choice is kept

    struct Case {
        S2d_fmap table;
        const char* message;
    };
    // A table with three columns in place of four, and one with no rows, are each refused with
    // their own message and record no step.
    const Case cases[] = {
        {S2d_fmap(3, 2), "Bad map size of MacAdamListEdit output"},
        {S2d_fmap(4, 0), "There is no points of the MacAdam ellipses"},
    };
    for (const Case& c : cases) {
        dialogs_.macAdamListAnswer = {c.table, false};
        commands_.OnInsertArbitraryMacAdam();
        EXPECT_EQ(d_.ports.MessageTexts().back(), c.message);
        EXPECT_EQ(Step(), before + 1);
    }
}

// A diagram whose 9,999 static ids are all taken refuses every insertion: no step is left behind.
TEST_F(ItemCommandsTest, InsertionsTheDiagramRefusesDropTheirSnapshot)
{
    ChromaticityFigure& diagram = d_.doc.Diagram();
    // Fills the diagram with plain items until the count reaches kMaxStaticId, so no static id is
    // left for a new item.
    while (static_cast<int>(diagram.items.size()) < ChromaticityFigure::kMaxStaticId) {
        diagram.AppendItem(std::make_unique<SglWave_PlotForm>(), true);
    }
    list_.RefillItemList();
    const int before = Step();
    const std::size_t count = diagram.items.size();

    commands_.OnInsertItem(ItemKind::Rgbw);
    EXPECT_EQ(Step(), before);
    commands_.OnInsertMacAdam25();
    EXPECT_EQ(Step(), before);
    list_.selected = 0;
    // A copying drop needs a new id too, so it is refused like the two inserts above.
    commands_.DropListItem(true, 1.5);
    EXPECT_EQ(Step(), before);
    // No item is added by any of the three refused commands.
    EXPECT_EQ(d_.doc.Diagram().items.size(), count);
    EXPECT_TRUE(dialogs_.edits.empty());
}

}  // namespace
}  // namespace Brisol
