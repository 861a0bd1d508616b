// The document's file commands: New, Load, Save and the question before closing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/VelkoraDoc.h"
#include "core/StringTable.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingPorts.h"
#include "tests/app/RecordingDocumentPorts.h"
#include "tests/support/TempFolder.h"

namespace Brisol {
namespace {

namespace fs = std::filesystem;

const std::string kExample = std::string(VELKORA_SOURCE_DIR) + "/examples/rgb-systems.vkd";

class FileCommands : public ::testing::Test {
protected:
    FileCommands()
    {
        SetUiLanguageOverride(UiLanguage::English);
        doc_.AttachView(&view_);
        doc_.AttachFrame(&frame_);
    }
    ~FileCommands() override { SetUiLanguageOverride(std::nullopt); }

    std::vector<std::string> ItemNames() const
    {
        std::vector<std::string> names;
        for (const auto& item : doc_.UndoRing().Current().diagram.items) {
            names.push_back(item->name);
        }
        return names;
    }
    std::string WriteFile(const std::string& name, const std::string& text) const
    {
        const std::string path = (folder_.Path() / name).string();
        std::ofstream(path) << text;
        return path;
    }
    void LoadExample()
    {
        ASSERT_TRUE(doc_.LoadDataFile(kExample));
        ports_.Clear();
        view_.calls.clear();
        frame_.titles.clear();
    }

    velkora_test::TempFolder folder_;
    MemorySettingsStore store_;
    RecordingPorts ports_;
    RecordingView view_;
    RecordingFrame frame_;
    CVelkoraDoc doc_{store_, folder_.Folder()};
};

TEST_F(FileCommands, NewDataWithoutAFormHoldsTheTwoLociUnmodified)
{
    doc_.NewData(false);
    EXPECT_EQ(ItemNames(), (std::vector<std::string>{"Blackbody Locus", "Spectrum Locus"}));
    EXPECT_FALSE(doc_.Diagram().modified);
    EXPECT_EQ(doc_.dataFilePath, "newDataFile.vkd");
    EXPECT_EQ(frame_.titles.back(), "Velkora  New Data");
    EXPECT_FALSE(doc_.UndoRing().CanUndo());  // the start-up's New takes no undo step
    EXPECT_EQ(view_.calls, (std::vector<std::string>{"RemoveSelectionFrame", "RefreshForNewDiagram"}));

    // Interactive over a modified diagram: question 106; Cancel keeps it, OK replaces it in one step.
    LoadExample();
    doc_.Diagram().modified = true;
    ports_.QueueAnswer(MessageAnswer::Cancel);
    doc_.NewData(true);
    EXPECT_EQ(ports_.MessageTexts(), (std::vector<std::string>{LoadResString(106)}));
    EXPECT_EQ(doc_.Diagram().items.size(), 3u);
    ports_.QueueAnswer(MessageAnswer::Ok);
    doc_.NewData(true);
    EXPECT_EQ(ItemNames(), (std::vector<std::string>{"Blackbody Locus", "Spectrum Locus"}));
    EXPECT_EQ(doc_.UndoRing().Current().label, "Data New");
    EXPECT_EQ(view_.calls.front(), "BeginBusy");
    EXPECT_EQ(view_.calls.back(), "EndBusy");
}

TEST_F(FileCommands, ABusyViewRefusesEachCommandWithItsMessage)
{
    view_.busy = true;
    doc_.NewData(true);
    EXPECT_FALSE(doc_.LoadDataFile(kExample));
    doc_.OnFileSave();
    EXPECT_FALSE(doc_.CanCloseDocument());
    EXPECT_EQ(ports_.StatusTexts(), (std::vector<std::string>{"For data in use, create new data has been canceled.",
                                                              "For data in use, data file reading has been canceled.",
                                                              "For data in use, saveing data has been canceled."}));
    EXPECT_TRUE(doc_.Diagram().items.empty());
    EXPECT_EQ(frame_.savePathQuestions, 0);
}

TEST_F(FileCommands, ABrokenFileNamesItselfAndKeepsTheDiagram)
{
    LoadExample();
    const std::vector<std::string> before = ItemNames();
    struct Case {
        const char* name;
        const char* text;
    };
    for (const Case& c : {Case{"empty.vkd", ""}, Case{"garbage.vkd", "not a data file at all\n"},
                          Case{"missing.vkd", nullptr}}) {
        const std::string path =
            c.text != nullptr ? WriteFile(c.name, c.text) : (folder_.Path() / c.name).string();
        ports_.Clear();
        view_.calls.clear();
        EXPECT_FALSE(doc_.LoadDataFile(path)) << c.name;
        const std::vector<std::string> messages = ports_.MessageTexts();
        ASSERT_FALSE(messages.empty()) << c.name;
        EXPECT_EQ(messages.back(), "Reading of a data file went wrong\n  \n  File : " + path);
        EXPECT_EQ(ItemNames(), before) << c.name;
        EXPECT_EQ(doc_.dataFilePath, kExample) << c.name;
        EXPECT_TRUE(frame_.titles.empty()) << c.name;
        // The view is still refreshed, and the busy state given back.
        EXPECT_EQ(view_.calls, (std::vector<std::string>{"BeginBusy", "RemoveSelectionFrame", "RefreshForNewDiagram",
                                                         "EndBusy"}));
    }
}

TEST_F(FileCommands, CancelAtTheOverwriteQuestionKeepsDiagramRingAndTitle)
{
    doc_.NewData(false);
    ASSERT_TRUE(doc_.PushUndoLabel("edit", true));
    doc_.Diagram().significantDigits = 3;
    frame_.titles.clear();
    ports_.QueueAnswer(MessageAnswer::Cancel);
    EXPECT_FALSE(doc_.LoadDataFile(kExample));
    EXPECT_EQ(ports_.MessageTexts(), (std::vector<std::string>{LoadResString(290)}));
    EXPECT_EQ(ItemNames(), (std::vector<std::string>{"Blackbody Locus", "Spectrum Locus"}));
    EXPECT_EQ(doc_.Diagram().significantDigits, 3);
    EXPECT_EQ(doc_.UndoRing().Current().label, "edit");
    EXPECT_TRUE(frame_.titles.empty());
    EXPECT_EQ(doc_.dataFilePath, "newDataFile.vkd");

    ports_.QueueAnswer(MessageAnswer::Ok);
    ASSERT_TRUE(doc_.LoadDataFile(kExample, 1));
    EXPECT_EQ(doc_.UndoRing().Current().label, "Data File Load");
    EXPECT_FALSE(doc_.Diagram().modified);
    EXPECT_EQ(frame_.titles, (std::vector<std::string>{"Velkora  rgb-systems.vkd"}));
    EXPECT_EQ(doc_.Diagram().currentArea, doc_.Diagram().AreaCount() - 1);  // area 1 from the end
}

TEST_F(FileCommands, AFailedSaveStaysModifiedAndKeepsItsPath)
{
    LoadExample();
    doc_.Diagram().modified = true;
    const std::string unwritable = (folder_.Path() / "no such folder" / "a.vkd").string();
    doc_.dataFilePath = unwritable;
    EXPECT_FALSE(doc_.SaveCurrentFile());
    EXPECT_EQ(ports_.MessageTexts(), (std::vector<std::string>{"Couldn't create the file!"}));
    EXPECT_EQ(ports_.StatusTexts().back(), "File was not saved");
    EXPECT_TRUE(doc_.Diagram().modified);
    EXPECT_EQ(doc_.dataFilePath, unwritable);

    const std::string good = (folder_.Path() / "b.vkd").string();
    doc_.dataFilePath = good;
    EXPECT_TRUE(doc_.SaveCurrentFile());
    EXPECT_EQ(ports_.StatusTexts().back(), "File was Saved");
    EXPECT_FALSE(doc_.Diagram().modified);
    EXPECT_EQ(frame_.titles.back(), "Velkora  b.vkd");
    ChromaticityFigure reread;
    ASSERT_TRUE(reread.LoadText(good, true));
    EXPECT_EQ(reread.items.size(), 3u);
}

TEST_F(FileCommands, SavingUnchangedDataOverAnExistingFile)
{
    LoadExample();
    const std::string path = (folder_.Path() / "a.vkd").string();
    ASSERT_TRUE(doc_.SaveDataFile(path));
    struct Case {
        bool backup;
        bool force;
        bool asks;
    };
    for (const Case& c : {Case{true, false, true}, Case{true, true, false}, Case{false, false, false}}) {
        doc_.createBackup = c.backup;
        doc_.forceOverwrite = c.force;
        ports_.Clear();
        ports_.QueueAnswer(MessageAnswer::Cancel);
        EXPECT_EQ(doc_.SaveDataFile(path), !c.asks) << c.backup << c.force;
        EXPECT_EQ(ports_.MessageTexts().size(), c.asks ? 1u : 0u) << c.backup << c.force;
    }
    // Two saves with backups on: the .bak holds the first version.
    doc_.createBackup = true;
    doc_.forceOverwrite = true;
    doc_.Diagram().significantDigits = 5;
    ASSERT_TRUE(doc_.SaveDataFile(path));
    EXPECT_TRUE(fs::exists(folder_.Path() / "a.bak"));
}

TEST_F(FileCommands, SavingNewDataAsksForAPath)
{
    doc_.NewData(false);
    doc_.OnFileSave();  // Cancel in the dialog
    EXPECT_EQ(frame_.savePathQuestions, 1);
    EXPECT_TRUE(ports_.StatusTexts().empty() || ports_.StatusTexts().back() != "File was Saved");
    EXPECT_FALSE(fs::exists("newDataFile.vkd"));

    frame_.savePath = (folder_.Path() / "chosen.vkd").string();
    doc_.OnFileSave();
    EXPECT_TRUE(fs::exists(*frame_.savePath));
    EXPECT_EQ(doc_.dataFilePath, *frame_.savePath);
    doc_.OnFileSave();  // now without a dialog
    EXPECT_EQ(frame_.savePathQuestions, 2);
}

TEST_F(FileCommands, TheCloseQuestion)
{
    LoadExample();
    EXPECT_TRUE(doc_.CanCloseDocument());  // unmodified: no question
    EXPECT_TRUE(ports_.Messages().empty());

    struct Case {
        MessageAnswer answer;
        bool writable;
        bool closes;
    };
    const std::string good = (folder_.Path() / "c.vkd").string();
    const std::string bad = (folder_.Path() / "missing" / "c.vkd").string();
    for (const Case& c : {Case{MessageAnswer::Cancel, true, false}, Case{MessageAnswer::No, true, true},
                          Case{MessageAnswer::Yes, false, false}, Case{MessageAnswer::Yes, true, true}}) {
        doc_.Diagram().modified = true;
        doc_.dataFilePath = c.writable ? good : bad;
        ports_.Clear();
        view_.calls.clear();
        ports_.QueueAnswer(c.answer);
        EXPECT_EQ(doc_.CanCloseDocument(), c.closes) << static_cast<int>(c.answer) << c.writable;
        const std::vector<RecordedMessage> messages = ports_.Messages();
        ASSERT_FALSE(messages.empty());
        EXPECT_EQ(messages[0].text, LoadResString(308));
        EXPECT_EQ(messages[0].caption, LoadResString(309));
        EXPECT_EQ(messages[0].buttons, MessageButtons::YesNoCancel);
        EXPECT_EQ(view_.calls.back(), "EndBusy");
        EXPECT_EQ(doc_.Diagram().modified, !(c.answer == MessageAnswer::Yes && c.writable));
    }
}

}  // namespace
}  // namespace Brisol
