// The document: its settings, user forms, title, view refresh, preset list and the undo ring.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/document/VelkoraDoc.h"
#include "app/state/AppSharedValues.h"
#include "core/StringTable.h"
#include "items/RGBW_Item.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingPorts.h"
#include "tests/app/RecordingDocumentPorts.h"
#include "tests/support/TempFolder.h"

namespace Brisol {
namespace {

namespace fs = std::filesystem;

// The constructor forces English so that message and title texts can be compared, and the
// destructor clears the override so later tests get the default language. Every document from
// MakeDocument shares store_, folder_, view_ and frame_, so a second document in one test reads
// what the first one saved, and both record into the same view and frame. ports_ records the
// messages, answers and status texts the tests inspect.
class Document : public ::testing::Test {
protected:
    Document() { SetUiLanguageOverride(UiLanguage::English); }
    ~Document() override { SetUiLanguageOverride(std::nullopt); }

    std::unique_ptr<CVelkoraDoc> MakeDocument()
    {
        // The document takes the settings store and the folder that holds its forms and preset
        // file.
        auto doc = std::make_unique<CVelkoraDoc>(store_, folder_.Folder());
        doc->AttachView(&view_);
        doc->AttachFrame(&frame_);
        return doc;
    }

    // An edit: a snapshot, then a change that tells the states apart.
    static void Edit(CVelkoraDoc& doc, int mark)
    {
        // The snapshot comes before the change, so undoing this edit brings back the previous
        // mark. An ASSERT in this helper returns only from the helper, and the test goes on.
        ASSERT_TRUE(doc.PushUndoLabel("edit " + std::to_string(mark), true));
        doc.Diagram().significantDigits = mark;
    }
    // Undoes (or redoes) while it can; answers the number of steps.
    static int StepAll(CVelkoraDoc& doc, bool redo)
    {
        int steps = 0;
        // The limit of 100 steps ends the loop even if the ring never reports that it has run out.
        while ((redo ? doc.UndoRing().CanRedo() : doc.UndoRing().CanUndo()) && steps < 100) {
            redo ? doc.OnEditRedo() : doc.OnEditUndo();
            ++steps;
        }
        return steps;
    }
    static int UndoAll(CVelkoraDoc& doc) { return StepAll(doc, false); }
    static int RedoAll(CVelkoraDoc& doc) { return StepAll(doc, true); }

    velkora_test::TempFolder folder_;
    MemorySettingsStore store_;
    RecordingView view_;
    RecordingFrame frame_;
    RecordingPorts ports_;
};

TEST_F(Document, AFirstStartHasEmptyPathsNoBackupsFormsOnAndTheBuiltInPresets)
{
    auto doc = MakeDocument();
    doc->LoadUserForms();
    EXPECT_EQ(doc->dataFilePath, "");
    EXPECT_EQ(doc->summaryCsvPath, "");
    EXPECT_EQ(doc->iccProfilePath, "");
    EXPECT_FALSE(doc->createBackup);
    EXPECT_FALSE(doc->forceOverwrite);
    EXPECT_TRUE(doc->applyNewDataForm && doc->applyNewItemForm && doc->applyPresetForm);
    EXPECT_FALSE(doc->NewDataForm().loaded || doc->NewItemForm().loaded || doc->PresetForm().loaded);
    // The preset form's path is set to the folder plus presetRGBW.vkd even though no such file
    // exists and nothing is loaded.
    EXPECT_EQ(doc->PresetForm().path, folder_.Folder() + "presetRGBW.vkd");
    std::vector<RgbwPreset> builtIn;
    ListStandardRgbSystems(builtIn);
    // With no preset form loaded, the preset list holds exactly the built-in systems, in the same
    // order.
    ASSERT_EQ(doc->GetRgbwPresetList().size(), builtIn.size());
    EXPECT_EQ(doc->GetRgbwPresetList().front().name, builtIn.front().name);
    EXPECT_FALSE(doc->Diagram().modified);
    // rfind with a start of 0 matches only at the front, so this checks the prefix.
    EXPECT_EQ(doc->VersionText().rfind("Velkora Version ", 0), 0u);
    EXPECT_EQ(ports_.Messages().size(), 0u);  // the forms are read quietly
}

TEST_F(Document, APresetFormPutsItsRgbwItemsFirstTheSameEveryTime)
{
    // The copied file becomes the preset form that LoadUserForms reads from the document's folder.
    fs::copy_file(fs::path(VELKORA_SOURCE_DIR) / "tests" / "data" / "rgb-systems-first.vkd", folder_.Path() / "presetRGBW.vkd");
    auto doc = MakeDocument();
    doc->LoadUserForms();
    ASSERT_TRUE(doc->PresetForm().loaded);
    std::vector<RgbwPreset> fromForm;
    doc->PresetForm().diagram.CollectRgbwPresets(fromForm);
    ASSERT_FALSE(fromForm.empty());
    std::vector<RgbwPreset> builtIn;
    ListStandardRgbSystems(builtIn);

    // Asking for the list twice checks that a second call neither adds the form's presets again
    // nor changes their order: form presets first, then the built-in ones, last of all the last
    // built-in.
    for (int time = 0; time < 2; ++time) {
        const std::vector<RgbwPreset>& list = doc->GetRgbwPresetList();
        ASSERT_EQ(list.size(), fromForm.size() + builtIn.size()) << time;
        EXPECT_EQ(list.front().name, fromForm.front().name);
        EXPECT_EQ(list[fromForm.size()].name, builtIn.front().name);
        EXPECT_EQ(list.back().name, builtIn.back().name);
    }
    // With the form switched off, only the built-in systems are listed, although the form stays
    // loaded.
    doc->applyPresetForm = false;
    EXPECT_EQ(doc->GetRgbwPresetList().size(), builtIn.size());
}

TEST_F(Document, TheEightSettingsSurviveASaveAndANewConstruction)
{
    {
        auto doc = MakeDocument();
        doc->dataFilePath = "/data/a \"quoted\" name.vkd";
        doc->summaryCsvPath = "/data/summary, 1.csv";
        doc->iccProfilePath = "/icc/display #2.icc";
        doc->createBackup = true;
        doc->forceOverwrite = true;
        doc->applyNewDataForm = false;
        doc->applyNewItemForm = false;
        doc->applyPresetForm = false;
        doc->SaveSettings(store_);
        ASSERT_TRUE(store_.Save());
    }
    auto doc = MakeDocument();
    EXPECT_EQ(doc->dataFilePath, "/data/a \"quoted\" name.vkd");
    EXPECT_EQ(doc->summaryCsvPath, "/data/summary, 1.csv");
    EXPECT_EQ(doc->iccProfilePath, "/icc/display #2.icc");
    EXPECT_TRUE(doc->createBackup && doc->forceOverwrite);
    EXPECT_FALSE(doc->applyNewDataForm || doc->applyNewItemForm || doc->applyPresetForm);
    // applyPresetForm is kept as RGBWPreset/ApplyUserForm and is written as 0 when off.
    EXPECT_EQ(store_.GetInt("RGBWPreset", "ApplyUserForm", 1), 0);
}

TEST_F(Document, TitlesAndTheLuminanceSnap)
{
    auto doc = MakeDocument();
    doc->UpdateTitle("New Data");
    doc->dataFilePath = "/any/folder/a.vkd";
    doc->Diagram().filePath = doc->dataFilePath;
    Edit(*doc, 1);
    doc->OnEditUndo();
    // The undo retitles the frame from the diagram's file path, giving only the file name after
    // "Velkora" and two spaces.
    EXPECT_EQ(frame_.titles, (std::vector<std::string>{"Velkora  New Data", "Velkora  a.vkd"}));

    // The refresh snaps the program-wide value; the diagram keeps the value its file gave it.
    const double before = ProcessDefaultLuminance.load();
    struct Case {
        double programWide;
        double snapped;
        const char* caption;
    };
    // A program-wide value below 5 snaps to 1 and one of 5 or more snaps to 100. The caption for 1
    // is padded with two spaces to the length of "Default Y=100".
    for (const Case& c : {Case{4.99, 1.0, "Default Y=1  "}, Case{5.0, 100.0, "Default Y=100"},
                          Case{0.0, 1.0, "Default Y=1  "}, Case{250.0, 100.0, "Default Y=100"}}) {
        ProcessDefaultLuminance.store(c.programWide);
        doc->Diagram().defaultLuminance = 42.0;
        view_.captions.clear();
        doc->RefreshView();
        EXPECT_EQ(ProcessDefaultLuminance.load(), c.snapped) << c.programWide;
        EXPECT_EQ(view_.captions, (std::vector<std::string>{c.caption})) << c.programWide;
        EXPECT_EQ(doc->Diagram().defaultLuminance, 42.0) << c.programWide;
    }
    // The value is process-wide, so it is put back for the tests that follow.
    ProcessDefaultLuminance.store(before);
}

TEST_F(Document, RefreshAndSnapshotsDeselectItems)
{
    auto doc = MakeDocument();
    doc->Diagram().AppendItem(std::make_unique<RGBW_PlotData>(), true);
    doc->Diagram().items[0]->selected = true;
    // A graph-area edit keeps the selection, while other ids such as 244 clear every item's
    // selection and set selectionChanged.
    ASSERT_TRUE(doc->PushUndo(kUndoGraphAreaEdit));
    EXPECT_TRUE(doc->Diagram().items[0]->selected);  // a graph-area edit keeps the selection
    ASSERT_TRUE(doc->PushUndo(244));
    EXPECT_FALSE(doc->Diagram().items[0]->selected);
    EXPECT_TRUE(doc->Diagram().selectionChanged);
    doc->Diagram().items[0]->selected = true;
    view_.calls.clear();
    // The refresh deselects again and removes the selection frame before the view is refreshed for
    // the diagram.
    doc->RefreshView();
    EXPECT_FALSE(doc->Diagram().items[0]->selected);
    EXPECT_EQ(view_.calls, (std::vector<std::string>{"RemoveSelectionFrame", "RefreshForNewDiagram"}));
}

TEST_F(Document, NineteenStepsBackAndForwardAfterTwentyFiveEdits)
{
    auto doc = MakeDocument();
    for (int mark = 1; mark <= 25; ++mark) {
        Edit(*doc, mark);
    }
    EXPECT_TRUE(UndoAvailableFlag.Get());
    // 25 edits leave 19 undo steps, so the ring holds 20 states. After them all, the digits are 6,
    // the state that edit 6 left; the states of edits 1 to 5 are gone.
    EXPECT_EQ(UndoAll(*doc), 19);
    EXPECT_EQ(doc->Diagram().significantDigits, 6);
    EXPECT_FALSE(UndoAvailableFlag.Get());
    EXPECT_TRUE(RedoAvailableFlag.Get());
    EXPECT_EQ(RedoAll(*doc), 19);
    EXPECT_EQ(doc->Diagram().significantDigits, 25);
    EXPECT_FALSE(RedoAvailableFlag.Get());
}

TEST_F(Document, AnEditAfterUndosEndsRedo)
{
    auto doc = MakeDocument();
    for (int mark = 1; mark <= 4; ++mark) {
        Edit(*doc, mark);
    }
    doc->OnEditUndo();
    doc->OnEditUndo();
    EXPECT_EQ(doc->Diagram().significantDigits, 2);
    // The new edit snapshots state 2 and drops the redo states 3 and 4. One undo brings back 2,
    // and then two more steps remain: to 1 and to the initial state.
    Edit(*doc, 10);
    EXPECT_FALSE(doc->UndoRing().CanRedo());
    EXPECT_FALSE(RedoAvailableFlag.Get());
    doc->OnEditUndo();
    EXPECT_EQ(doc->Diagram().significantDigits, 2);
    EXPECT_EQ(UndoAll(*doc), 2);
}

TEST_F(Document, GraphAreaStepsCoalesceOnlyIntoTheNewestStep)
{
    auto doc = MakeDocument();
    Edit(*doc, 1);
    // The five zooms merge into one step on top of the edit, so the ring holds two steps in all.
    for (int zoom = 0; zoom < 5; ++zoom) {
        ASSERT_TRUE(doc->PushUndoCoalesced(kUndoGraphAreaZoom));
    }
    EXPECT_EQ(doc->UndoRing().Current().label, "Graph Area Zoom");
    EXPECT_EQ(UndoAll(*doc), 2);

    auto mixed = MakeDocument();
    // A move between two zooms keeps them apart: each id starts a step of its own.
    for (unsigned id : {kUndoGraphAreaZoom, kUndoGraphAreaMove, kUndoGraphAreaZoom}) {
        ASSERT_TRUE(mixed->PushUndoCoalesced(id));
    }
    EXPECT_EQ(UndoAll(*mixed), 3);

    // After an Undo back to a zoom step, a zoom takes a snapshot of its own and ends Redo.
    auto undone = MakeDocument();
    undone->PushUndoCoalesced(kUndoGraphAreaZoom);
    undone->Diagram().significantDigits = 1;
    Edit(*undone, 2);
    undone->OnEditUndo();
    ASSERT_EQ(undone->UndoRing().Current().label, "Graph Area Zoom");
    // The zoom would otherwise merge into the step now current, which is the state Redo would
    // bring back. Instead it takes a snapshot of its own, which ends Redo.
    ASSERT_TRUE(undone->PushUndoCoalesced(kUndoGraphAreaZoom));
    undone->Diagram().significantDigits = 3;
    EXPECT_FALSE(undone->UndoRing().CanRedo());
    undone->OnEditUndo();
    EXPECT_EQ(undone->Diagram().significantDigits, 1);  // the state Redo left is untouched
}

TEST_F(Document, LabelledStepsCoalesceByTheirText)
{
    // A drag of a window's bar is one step; another label between starts a new one.
    auto doc = MakeDocument();
    // The three "Transmittance" steps merge into one, "Gain" starts another, and the last
    // "Transmittance" starts a third, because only the newest step is merged into.
    for (const char* label : {"Transmittance", "Transmittance", "Transmittance", "Gain", "Transmittance"}) {
        ASSERT_TRUE(doc->PushUndoCoalesced(label, true));
    }
    // PushUndoLabel always starts a new step; the coalesced push after it merges into that step,
    // so the count is 4.
    ASSERT_TRUE(doc->PushUndoLabel("Transmittance", true));
    ASSERT_TRUE(doc->PushUndoCoalesced("Transmittance", true));
    EXPECT_EQ(UndoAll(*doc), 4);
    doc->SetUndoEnabled(false);
    // While undo is disabled, a coalesced push is refused like a plain one.
    EXPECT_FALSE(doc->PushUndoCoalesced("Transmittance", true));
}

TEST_F(Document, AMergedZoomAfterASaveMarksTheDiagramModified)
{
    auto doc = MakeDocument();
    ASSERT_TRUE(doc->PushUndoCoalesced(kUndoGraphAreaZoom));
    doc->Diagram().modified = false;  // saved
    // Even a zoom that merges, and so takes no snapshot, marks the saved diagram modified again.
    ASSERT_TRUE(doc->PushUndoCoalesced(kUndoGraphAreaZoom));
    EXPECT_TRUE(doc->Diagram().modified);
}

TEST_F(Document, UndoAndRedoMarkTheStateTheyEnterModified)
{
    auto doc = MakeDocument();
    Edit(*doc, 1);
    doc->Diagram().modified = false;  // saved
    doc->OnEditUndo();
    EXPECT_TRUE(doc->Diagram().modified);
    doc->OnEditRedo();
    EXPECT_TRUE(doc->Diagram().modified);
}

TEST_F(Document, ADroppedStepLeavesTheLastCompletedEdit)
{
    auto doc = MakeDocument();
    Edit(*doc, 1);
    Edit(*doc, 2);
    // The dropped step was pushed after edit 2's change, so dropping it returns to digits 2 and
    // discards the 99. No Redo is left for it.
    ASSERT_TRUE(doc->PushUndo(244));
    doc->Diagram().significantDigits = 99;
    doc->DropUndoStep();
    EXPECT_EQ(doc->Diagram().significantDigits, 2);
    EXPECT_FALSE(doc->UndoRing().CanRedo());
    doc->OnEditUndo();
    EXPECT_EQ(doc->Diagram().significantDigits, 1);
    // Only one Redo step exists afterwards, which shows the dropped step did not stay in the ring.
    EXPECT_EQ(RedoAll(*doc), 1);
    EXPECT_EQ(doc->Diagram().significantDigits, 2);
}

TEST_F(Document, NothingHappensWhileUndoIsDisabledTheViewIsBusyOrTheUserCancels)
{
    auto doc = MakeDocument();
    const int initial = doc->Diagram().significantDigits;
    Edit(*doc, 1);
    doc->SetUndoEnabled(false);
    const auto statusBefore = ports_.StatusTexts();
    // While disabled, neither push adds a step: the index stays at the one step Edit made, and no
    // status text is written.
    EXPECT_FALSE(doc->PushUndo(244));
    EXPECT_FALSE(doc->PushUndoCoalesced(kUndoGraphAreaZoom));
    EXPECT_EQ(doc->UndoRing().CurrentIndex(), 1);
    EXPECT_EQ(ports_.StatusTexts(), statusBefore);
    doc->SetUndoEnabled(true);

    // A view that refuses BeginBusy makes Undo do nothing.
    view_.busy = true;
    doc->OnEditUndo();
    EXPECT_EQ(doc->Diagram().significantDigits, 1);
    view_.busy = false;

    view_.undoCheck = true;
    // With undoCheck on, Undo asks first. Cancel leaves the state as it was, and the question
    // names the step's label.
    ports_.QueueAnswer(MessageAnswer::Cancel);
    doc->OnEditUndo();
    EXPECT_EQ(doc->Diagram().significantDigits, 1);
    ASSERT_EQ(ports_.Messages().size(), 1u);
    EXPECT_EQ(ports_.Messages()[0].text, "Undo \"edit 1\" OK?");
    ports_.QueueAnswer(MessageAnswer::Ok);
    doc->OnEditUndo();
    EXPECT_EQ(doc->Diagram().significantDigits, initial);
}

// Two edits, "Add RGBW Item" then "Add Multipoint Item": Undo names the step it takes back, and
// Redo after it names the step it brings back (the next one, not the one it leaves).
TEST_F(Document, UndoAndRedoTellWhatTheyStepOver)
{
    struct Case {
        bool redo;
        const char* asked;
        const char* done;
    };
    for (const Case& c : {Case{false, "Undo \"Add Multipoint Item\" OK?", "Undo \"Add Multipoint Item\" done."},
                          Case{true, "Redo \"Add Multipoint Item\" OK?", "Redo \"Add Multipoint Item\" done."}}) {
        auto doc = MakeDocument();
        // Ids 244 and 245 are the two labelled steps that the comment above names.
        ASSERT_TRUE(doc->PushUndo(244));
        ASSERT_TRUE(doc->PushUndo(245));
        if (c.redo) {
            doc->OnEditUndo();
        }
        // Clearing the recorded messages and calls leaves only what the one command produces.
        ports_.Clear();
        view_.calls.clear();
        view_.undoCheck = true;
        ports_.QueueAnswer(MessageAnswer::Ok);
        c.redo ? doc->OnEditRedo() : doc->OnEditUndo();
        view_.undoCheck = false;
        ASSERT_EQ(ports_.Messages().size(), 1u) << c.done;
        EXPECT_EQ(ports_.Messages()[0].text, c.asked);
        const std::vector<std::string> status = ports_.StatusTexts();
        ASSERT_GE(status.size(), 2u) << c.done;
        // "done." is the second-to-last status text, and "Ready" comes after it.
        EXPECT_EQ(status[status.size() - 2], c.done);
        EXPECT_EQ(status.back(), "Ready");
        // The command runs inside the view's busy state, from BeginBusy to EndBusy.
        EXPECT_EQ(view_.calls.front(), "BeginBusy");
        EXPECT_EQ(view_.calls.back(), "EndBusy");
    }
}

TEST_F(Document, APendingChangeIsPublishedOnce)
{
    auto doc = MakeDocument();
    DataChangedFlag.Set(false);
    // With nothing pending, publishing leaves the flag unset.
    doc->PublishDataChanged();
    EXPECT_FALSE(DataChangedFlag.Get());
    Edit(*doc, 1);
    doc->PublishDataChanged();
    EXPECT_TRUE(DataChangedFlag.Get());
    DataChangedFlag.Set(false);
    // The change was published already, so a second call sets nothing.
    doc->PublishDataChanged();
    EXPECT_FALSE(DataChangedFlag.Get());
}

TEST_F(Document, WriteEnvlocIniReportsAFolderItCannotWrite)
{
    // A plain file named "plain" stands where the folder should be, so creating envloc.ini inside
    // it fails with ENOTDIR.
    velkora_test::WriteFileBytes(folder_.Path() / "plain", "x");
    CVelkoraDoc doc(store_, folder_.Folder() + "plain/");
    EXPECT_FALSE(doc.WriteEnvlocIni(true));
    // The message names the file and the system's reason, in the interface's language.
    const std::string line = "\n  " + folder_.Folder() + "plain/envloc.ini: " + std::strerror(ENOTDIR);
    SetUiLanguageOverride(UiLanguage::Japanese);
    EXPECT_FALSE(doc.WriteEnvlocIni(true));
    SetUiLanguageOverride(std::nullopt);
    ASSERT_EQ(ports_.Messages().size(), 2u);
    EXPECT_EQ(ports_.Messages()[0].text, "Couldn't create the file!" + line);
    EXPECT_EQ(ports_.Messages()[1].text, "ファイルを作成できませんでした!" + line);
    CVelkoraDoc good(store_, folder_.Folder());
    // In the real folder the file is written and true comes back.
    EXPECT_TRUE(good.WriteEnvlocIni(false));
}

}  // namespace
}  // namespace Brisol
