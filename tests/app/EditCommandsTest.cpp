// The Edit menu's item commands on the example diagram: the one-item clipboard, Delete, Delete All
// and the selection dialog's Delete, each one undo step or none.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/dialogports/ItemSelectPort.h"
#include "app/document/EditCommands.h"
#include "app/document/ItemCommands.h"
#include "app/document/VelkoraDoc.h"
#include "app/state/AppSharedValues.h"
#include "core/StringTable.h"
#include "items/BBLocus_PlotForm.h"
#include "items/OverlapPlotData.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingPorts.h"
#include "tests/app/FakeCommandView.h"
#include "tests/app/FakeItemDialogs.h"
#include "tests/support/TempFolder.h"

namespace Brisol {
namespace {

// VELKORA_SOURCE_DIR comes from the build; the example has three items.
const std::string kExample = std::string(VELKORA_SOURCE_DIR) + "/tests/data/rgb-systems-first.vkd";

// The selection dialog in delete mode: records the request and answers the scripted choice.
class ScriptedItemSelect final : public ItemSelectPort {
public:
    bool RunItemSelect(const ItemSelectRequest& request, ItemSelectAnswer& result) override
    {
        // Each request is recorded, even when the script then cancels.
        requests.push_back(request);
        if (!answer) {
            // Without a scripted answer the dialog is cancelled, and `result` is left untouched.
            return false;
        }
        result = *answer;
        return true;
    }
    std::vector<ItemSelectRequest> requests;
    std::optional<ItemSelectAnswer> answer;
};

class EditCommandsTest : public ::testing::Test {
protected:
    // The language is fixed to English so that the message texts and undo labels compare as
    // written.
    EditCommandsTest() { SetUiLanguageOverride(UiLanguage::English); }
    ~EditCommandsTest() override { SetUiLanguageOverride(std::nullopt); }

    // Opens the example as the Open command does; the list shows it.
    void OpenExample()
    {
        ASSERT_TRUE(doc_.LoadDataFile(kExample));
        ASSERT_EQ(view_.RowCount(), 3);
        // The calls and messages made by the load are dropped, so each test sees only what its own
        // command did.
        view_.calls.clear();
        ports_.Clear();
    }
    std::string Text()
    {
        // Serializing the whole diagram lets a test compare states in full, for example before and
        // after an undo.
        std::string text;
        doc_.Diagram().WriteText(text, "test");
        return text;
    }
    // The ring's position: one more per recorded step (the tests stay far from its wrap).
    int UndoSteps() const { return doc_.UndoRing().CurrentIndex(); }
    std::vector<std::string> Names()
    {
        std::vector<std::string> names;
        for (int row = 0; row < view_.RowCount(); ++row) {
            // Each row's static id is included, to check that ids survive deletes, pastes and
            // undos.
            names.push_back(view_.NameAt(row) + " #" + std::to_string(view_.IdAt(row)));
        }
        return names;
    }

    velkora_test::TempFolder folder_;
    MemorySettingsStore store_;
    RecordingPorts ports_;
    // The members depend on those declared before them: `doc_` uses `folder_` and `store_`,
    // `view_` uses `doc_`, and the two command sets use `view_` and its settings.
    CVelkoraDoc doc_{store_, folder_.Folder()};
    FakeCommandView view_{doc_};
    FakeItemDialogs itemDialogs_;
    FakeDialogCatalog catalog_;
    ItemCommands items_{doc_, view_, itemDialogs_, catalog_, view_.settings};
    EditCommands commands_{doc_, view_, items_, view_.settings};
};

TEST_F(EditCommandsTest, CopyThenThreePastesStackCopiesOnTopAndUndoTakesThemBackOneByOne)
{
    // This is taken before loading, and the fourth undo returns to it, so the load itself is one
    // undo step.
    const std::string before = Text();
    OpenExample();
    const std::string loaded = Text();
    view_.selectedRow = 0;
    commands_.OnEditCopy();
    ASSERT_TRUE(doc_.clipboardFilled);
    for (int i = 0; i < 3; ++i) {
        // The flag is cleared before each paste, to show that every paste sets it again.
        DataChangedFlag.Set(false);
        commands_.OnEditPaste();
        EXPECT_TRUE(DataChangedFlag.Get());
        EXPECT_EQ(doc_.UndoRing().Current().label, "Paste Data");
    }
    // Each copy goes on top and takes the next free id, 4, then 5, then 6, so the newest copy is
    // first.
    EXPECT_EQ(Names(), (std::vector<std::string>{"copy :sRGB #6", "copy :sRGB #5", "copy :sRGB #4", "sRGB #1",
                                                 "DCI-P3 #2", "Measured patches #3"}));
    // The list shows the copies at once; the graph waits for the next update. Nothing stays selected.
    for (const std::string& call : view_.calls) {
        // rfind with position 0 matches only at the start, so this rejects any call whose name
        // begins with UpdateGraph.
        EXPECT_EQ(call.rfind("UpdateGraph", 0), std::string::npos) << call;
    }
    EXPECT_EQ(view_.selectedRow, -1);
    EXPECT_FALSE(view_.busy);
    // The clipboard keeps the original's name; the "copy :" prefix is given only to the pasted
    // item.
    EXPECT_EQ(doc_.clipboardItem->name, "sRGB");

    for (int i = 0; i < 3; ++i) {
        doc_.OnEditUndo();
    }
    EXPECT_EQ(Text(), loaded);
    EXPECT_EQ(view_.RowCount(), 3);
    doc_.OnEditUndo();
    EXPECT_EQ(Text(), before);
}

TEST_F(EditCommandsTest, PasteKeepsTheSelectionWhenTheListKeepsIt)
{
    OpenExample();
    view_.settings.selectAfterInsert = true;
    view_.selectedRow = 1;
    commands_.OnEditCopy();
    commands_.OnEditPaste();
    // With selectAfterInsert set, the new copy at row 0 is selected and scrolled into view.
    EXPECT_EQ(view_.selectedRow, 0);
    EXPECT_EQ(view_.NameAt(0), "copy :DCI-P3");
    EXPECT_NE(std::find(view_.calls.begin(), view_.calls.end(), "EnsureRowVisible 0"), view_.calls.end());
}

TEST_F(EditCommandsTest, PasteWithAnEmptyClipboardSaysSoAndTakesNothing)
{
    OpenExample();
    const int steps = UndoSteps();
    commands_.OnEditPaste();
    EXPECT_EQ(ports_.MessageTexts(), std::vector<std::string>{"There is no Paste-Data"});
    // A paste with nothing to paste leaves the view uncalled and the undo ring where it was.
    EXPECT_TRUE(view_.calls.empty());
    EXPECT_EQ(UndoSteps(), steps);
}

TEST_F(EditCommandsTest, CopyAndCutWithoutAValidRowKeepTheClipboard)
{
    OpenExample();
    view_.selectedRow = 2;
    // The clipboard first holds row 2's item, so each case can check that a failed copy or cut
    // keeps it.
    commands_.OnEditCopy();
    ASSERT_EQ(doc_.clipboardItem->name, "Measured patches");
    struct Case {
        const char* what;
        int row;
        bool rowNamesNoItem;
        std::function<void()> command;
        std::vector<std::string> messages;
    };
    const std::vector<Case> cases = {
        {"copy, no row", -1, false, [&] { commands_.OnEditCopy(); }, {}},
        {"copy, row past the list", 3, false, [&] { commands_.OnEditCopy(); }, {}},
        {"copy, row names no item", 0, true, [&] { commands_.OnEditCopy(); }, {"Is not selected a valid item"}},
        {"cut, no row", -1, false, [&] { commands_.OnEditCut(); }, {}},
        {"cut, row names no item", 0, true, [&] { commands_.OnEditCut(); },
         {"Is not selected a valid item", "Is not selected a valid item"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The example is reopened for each case, so the undo count and the three items start
        // afresh.
        OpenExample();
        const int steps = UndoSteps();
        view_.selectedRow = c.row;
        if (c.rowNamesNoItem) {
            // Item index 7 does not exist in the three-item diagram, so row 0 names no item. Copy
            // then reports it once and cut twice, while rows -1 and 3 fail silently.
            view_.rows[0].itemIndex = 7;
        }
        c.command();
        EXPECT_EQ(doc_.clipboardItem->name, "Measured patches");
        EXPECT_EQ(ports_.MessageTexts(), c.messages);
        EXPECT_EQ(UndoSteps(), steps);
        EXPECT_EQ(doc_.Diagram().items.size(), 3u);
        EXPECT_FALSE(view_.busy);
    }
}

TEST_F(EditCommandsTest, DeleteAndUndoBringTheItemBackInItsRowWithItsId)
{
    OpenExample();
    view_.selectedRow = 1;
    // Delete asks first, and the queued Ok confirms it.
    ports_.QueueAnswer(MessageAnswer::Ok);
    items_.OnDeleteItem();
    EXPECT_EQ(Names(), (std::vector<std::string>{"sRGB #1", "Measured patches #3"}));
    EXPECT_EQ(doc_.UndoRing().Current().label, "Delete Plot Item");
    EXPECT_TRUE(doc_.Diagram().modified);
    doc_.OnEditUndo();
    ASSERT_EQ(view_.RowCount(), 3);
    EXPECT_EQ(view_.NameAt(1), "DCI-P3");
    // The undo restores the item at its old row and with its old static id.
    EXPECT_EQ(view_.IdAt(1), 2);
}

TEST_F(EditCommandsTest, CutPutsTheItemOnTheClipboardAndRemovesIt)
{
    OpenExample();
    view_.selectedRow = 0;
    commands_.OnEditCut();
    EXPECT_EQ(doc_.clipboardItem->name, "sRGB");
    EXPECT_EQ(Names(), (std::vector<std::string>{"DCI-P3 #2", "Measured patches #3"}));
    commands_.OnEditPaste();
    EXPECT_EQ(view_.NameAt(0), "copy :sRGB");
    // The cut freed id 1, and the paste takes it.
    EXPECT_EQ(view_.IdAt(0), 1);  // the lowest free id
}

TEST_F(EditCommandsTest, DeleteAllAsksThenEmptiesTheDiagramInOneModifiedStep)
{
    OpenExample();
    // Cancelling the confirmation leaves every item in place.
    ports_.QueueAnswer(MessageAnswer::Cancel);
    commands_.OnDeleteAllItems();
    EXPECT_EQ(doc_.Diagram().items.size(), 3u);

    const int steps = UndoSteps();
    ports_.Clear();
    ports_.QueueAnswer(MessageAnswer::Ok);
    commands_.OnDeleteAllItems();
    ASSERT_EQ(ports_.Messages().size(), 1u);
    // The confirmation uses string resource 263 with OK and Cancel buttons.
    EXPECT_EQ(ports_.Messages()[0].text, LoadResString(263));
    EXPECT_EQ(ports_.Messages()[0].buttons, MessageButtons::OkCancel);
    EXPECT_TRUE(doc_.Diagram().items.empty());
    EXPECT_EQ(view_.RowCount(), 0);
    EXPECT_EQ(UndoSteps(), steps + 1);
    EXPECT_EQ(doc_.UndoRing().Current().label, "Delete All Plot Items");
    // Closing must still ask: the deletion is unsaved.
    EXPECT_TRUE(doc_.Diagram().modified);
    EXPECT_FALSE(view_.busy);

    doc_.OnEditUndo();
    EXPECT_EQ(Names(), (std::vector<std::string>{"sRGB #1", "DCI-P3 #2", "Measured patches #3"}));
}

TEST_F(EditCommandsTest, DeleteAllOnAnEmptyDiagramAsksAndRecordsNothing)
{
    const int steps = UndoSteps();
    ports_.QueueAnswer(MessageAnswer::Ok);
    // The confirmation is asked even on an empty diagram, but no undo step is recorded.
    commands_.OnDeleteAllItems();
    EXPECT_EQ(ports_.Messages().size(), 1u);
    EXPECT_EQ(UndoSteps(), steps);
    EXPECT_FALSE(doc_.UndoRing().CanUndo());
    EXPECT_FALSE(view_.busy);
}

TEST_F(EditCommandsTest, WithoutUndoAnEditThatChangesNothingKeepsTheStepsBefore)
{
    OpenExample();
    ports_.QueueAnswer(MessageAnswer::Ok);
    commands_.OnDeleteAllItems();
    const int steps = UndoSteps();
    // With undo off, deleting all items from the now empty diagram changes nothing and must not
    // disturb the step recorded before.
    doc_.SetUndoEnabled(false);
    ports_.QueueAnswer(MessageAnswer::Ok);
    commands_.OnDeleteAllItems();
    EXPECT_EQ(UndoSteps(), steps);
    EXPECT_EQ(doc_.UndoRing().Current().label, "Delete All Plot Items");
    EXPECT_TRUE(doc_.UndoRing().CanUndo());
}

TEST_F(EditCommandsTest, ABusyViewRefusesEveryCommand)
{
    OpenExample();
    view_.selectedRow = 0;
    // The copy happens before the view turns busy, so a paste would otherwise have something to
    // paste.
    commands_.OnEditCopy();
    const std::string text = Text();
    const int steps = UndoSteps();
    ScriptedItemSelect select;
    // An answer choosing every item is ready, so only the busy refusal can keep the dialog from
    // being asked.
    select.answer = ItemSelectAnswer{{true, true, true}, {}, true};
    view_.busy = true;
    const std::vector<std::function<void()>> commands = {
        [&] { commands_.OnEditCopy(); },       [&] { commands_.OnEditCut(); },
        [&] { commands_.OnEditPaste(); },
        [&] { commands_.OnDeleteAllItems(); }, [&] { commands_.OnSelectAndDelete(select); },
    };
    for (const auto& command : commands) {
        command();
    }
    EXPECT_EQ(Text(), text);
    EXPECT_EQ(UndoSteps(), steps);
    EXPECT_TRUE(ports_.Messages().empty());
    EXPECT_TRUE(select.requests.empty());
}

TEST_F(EditCommandsTest, APastedCopyNamesNoItemTheDiagramLacks)
{
    // An Overlap of items 1 and 2, copied, then pasted into a diagram that has only item 1.
    auto source = std::make_unique<Overlap_PlotData>();
    source->name = "overlap";
    source->baseId = 1;
    source->targetId = 2;
    doc_.clipboardItem = std::move(source);
    doc_.clipboardFilled = true;
    auto kept = std::make_unique<BBLocus_PlotForm>();
    kept->name = "locus";
    ASSERT_TRUE(doc_.Diagram().AppendItem(std::move(kept), true));
    // `kept` receives static id 1, so item 2, which the overlap targets, is absent.
    ASSERT_EQ(doc_.Diagram().items[0]->staticId, 1);
    view_.RefillItemList();

    commands_.OnEditPaste();
    ASSERT_EQ(view_.NameAt(0), "copy :overlap");
    const auto& pasted = static_cast<const Overlap_PlotData&>(*doc_.Diagram().items[0]);
    EXPECT_EQ(pasted.staticId, 2);  // the id the missing item had: the copy must not name itself
    EXPECT_EQ(pasted.baseId, 1);
    EXPECT_EQ(pasted.targetId, -1);
    // The clipboard's own item is untouched, for the next paste.
    const auto& held = static_cast<const Overlap_PlotData&>(*doc_.clipboardItem);
    EXPECT_EQ(held.targetId, 2);
}

TEST_F(EditCommandsTest, APasteTheDiagramHasNoIdForDropsItsStep)
{
    ChromaticityFigure& diagram = doc_.Diagram();
    for (int id = 1; id <= ChromaticityFigure::kMaxStaticId; ++id) {
        ASSERT_TRUE(diagram.AppendItem(std::make_unique<BBLocus_PlotForm>(), false));
        // The ids are set explicitly so that every id from 1 to kMaxStaticId is taken and the
        // paste finds none free.
        diagram.items.back()->staticId = id;
    }
    diagram.items[0]->name = "first";
    view_.RefillItemList();
    view_.selectedRow = 0;
    commands_.OnEditCopy();
    const int steps = UndoSteps();
    commands_.OnEditPaste();
    EXPECT_EQ(diagram.items.size(), static_cast<std::size_t>(ChromaticityFigure::kMaxStaticId));
    // The failed paste leaves the diagram untouched, first item included.
    EXPECT_EQ(doc_.Diagram().items[0]->name, "first");
    EXPECT_EQ(UndoSteps(), steps);
    // The model says why.
    ASSERT_FALSE(ports_.MessageTexts().empty());
    // The message must begin with this text; rfind at 0 is a prefix test.
    EXPECT_EQ(ports_.MessageTexts()[0].rfind("Data Number overflow", 0), 0u);
    EXPECT_FALSE(view_.busy);
}

TEST_F(EditCommandsTest, SelectAndDeleteRemovesTheChosenItemsAndAreasAsOneStep)
{
    OpenExample();
    const int areas = doc_.Diagram().AreaCount();
    ASSERT_GT(areas, 3);
    ScriptedItemSelect select;
    ItemSelectAnswer answer;
    // Rows 0 and 2 are chosen, sRGB and the measured patches, which leaves DCI-P3 alone.
    answer.items = {true, false, true};
    answer.areas.assign(static_cast<std::size_t>(areas), false);
    answer.areas[0] = true;
    select.answer = answer;
    // It is cleared so that the check below shows the command sets it again.
    doc_.pathIsCurrent = false;
    const int steps = UndoSteps();
    const ChromaticityFigure* shown = &doc_.Diagram();
    commands_.OnSelectAndDelete(select);

    ASSERT_EQ(select.requests.size(), 1u);
    EXPECT_FALSE(select.requests[0].importMode);
    EXPECT_EQ(select.requests[0].title, "Delete Item Selection");
    // The dialog is given the displayed diagram itself, not a copy of it.
    EXPECT_EQ(select.requests[0].diagram, shown);
    EXPECT_EQ(Names(), (std::vector<std::string>{"DCI-P3 #2"}));
    EXPECT_EQ(doc_.Diagram().AreaCount(), areas - 1);
    EXPECT_EQ(UndoSteps(), steps + 1);
    EXPECT_EQ(doc_.UndoRing().Current().label, "Delete Selected Item");
    EXPECT_TRUE(doc_.Diagram().modified);
    EXPECT_TRUE(doc_.pathIsCurrent);
    EXPECT_NE(std::find(view_.calls.begin(), view_.calls.end(), "RefreshForNewDiagram"), view_.calls.end());
    // The busy state is released last, after the view has been refreshed.
    EXPECT_EQ(view_.calls.back(), "EndBusy");
}

TEST_F(EditCommandsTest, SelectAndDeleteWithNothingChosenOrCancelledRecordsNothing)
{
    OpenExample();
    const std::string text = Text();
    const int steps = UndoSteps();
    ScriptedItemSelect select;
    // There is no scripted answer yet, so this first call is the cancelled dialog.
    commands_.OnSelectAndDelete(select);  // Cancel
    // The second call answers OK with nothing chosen, which must record no step either.
    select.answer = ItemSelectAnswer{{false, false, false}, std::vector<bool>(static_cast<std::size_t>(doc_.Diagram().AreaCount()), false), true};
    commands_.OnSelectAndDelete(select);
    EXPECT_EQ(select.requests.size(), 2u);
    EXPECT_EQ(Text(), text);
    EXPECT_EQ(UndoSteps(), steps);
    EXPECT_FALSE(view_.busy);
}

}  // namespace
}  // namespace Brisol
