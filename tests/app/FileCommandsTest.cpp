// The document's file commands: New, Load, Save and the question before closing.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/state/AppSharedValues.h"
#include "model/ChromaticityFigure.h"
#include "tests/app/RecordingDocumentPorts.h"

namespace Brisol {
namespace {

namespace fs = std::filesystem;

// The example data file the tests load; it holds three items, which the checks on the item count
// and on the reread saved file rely on.
const std::string kExample = std::string(VELKORA_SOURCE_DIR) + "/tests/data/rgb-systems-first.vkd";

// The fixture takes doc, ports, view, frame and folder from DocumentWithPorts as protected
// members, so each test drives the document and reads what its fakes recorded.
class FileCommands : public ::testing::Test, protected DocumentWithPorts {
protected:
    // Reads the names from the undo ring's current entry rather than from the live diagram, so
    // equal lists also show that the ring's current state holds the expected items.
    std::vector<std::string> ItemNames() const
    {
        std::vector<std::string> names;
        for (const auto& item : doc.UndoRing().Current().diagram.items) {
            names.push_back(item->name);
        }
        return names;
    }
    // The ofstream is a temporary, so it is flushed and closed at the end of the statement and the
    // file is complete before the returned path is used.
    std::string WriteFile(const std::string& name, const std::string& text) const
    {
        const std::string path = (folder.Path() / name).string();
        std::ofstream(path) << text;
        return path;
    }
    // Clears the recorded messages, view calls and titles after the load, so later expectations
    // see only what the command under test produced.
    void LoadExample()
    {
        ASSERT_TRUE(doc.LoadDataFile(kExample));
        ports.Clear();
        view.calls.clear();
        frame.titles.clear();
    }

};

TEST_F(FileCommands, NewDataWithoutAFormHoldsTheTwoLociUnmodified)
{
    doc.NewData(false);
    EXPECT_EQ(ItemNames(), (std::vector<std::string>{"Blackbody Locus", "Spectrum Locus"}));
    EXPECT_FALSE(doc.Diagram().modified);
    EXPECT_EQ(doc.dataFilePath, "newDataFile.vkd");
    EXPECT_EQ(frame.titles.back(), "Velkora  New Data");
    EXPECT_FALSE(doc.UndoRing().CanUndo());  // the start-up's New takes no undo step
    // A non-interactive New does not go through BeginBusy/EndBusy; it only removes the selection
    // frame and refreshes the view.
    EXPECT_EQ(view.calls, (std::vector<std::string>{"RemoveSelectionFrame", "RefreshForNewDiagram"}));

    // Interactive over a modified diagram: question 106; Cancel keeps it, OK replaces it in one step.
    LoadExample();
    doc.Diagram().modified = true;
    ports.QueueAnswer(MessageAnswer::Cancel);
    doc.NewData(true);
    EXPECT_EQ(ports.MessageTexts(), (std::vector<std::string>{LoadResString(106)}));
    // Cancel leaves the three items of the loaded example in place.
    EXPECT_EQ(doc.Diagram().items.size(), 3u);
    ports.QueueAnswer(MessageAnswer::Ok);
    doc.NewData(true);
    EXPECT_EQ(ItemNames(), (std::vector<std::string>{"Blackbody Locus", "Spectrum Locus"}));
    EXPECT_EQ(doc.UndoRing().Current().label, "Data New");
    EXPECT_EQ(view.calls.front(), "BeginBusy");
    EXPECT_EQ(view.calls.back(), "EndBusy");
}

// New gives its diagram the program-wide default luminance (a New data form only when it names its
// own, as an opened file does), and that value goes into the saved file and comes back on Open.
TEST_F(FileCommands, NewDataCarriesTheProgramWideLuminanceThroughSaveAndOpen)
{
    // ProcessDefaultLuminance is shared by the whole process, so its value is kept here and
    // restored at the end for the tests that follow.
    const double before = ProcessDefaultLuminance.load();
    // A New data form as the model makes it (default luminance 1), and the same without that line.
    std::string formText;
    // The default figure written without a comment line serves as a New data form that names
    // default luminance 1.
    ChromaticityFigure().WriteText(formText, nullptr);
    const std::size_t line = formText.find("DEFAULT_LUMINANCE");
    ASSERT_NE(line, std::string::npos);
    // Cuts out the whole DEFAULT_LUMINANCE line: the text before its start plus everything after
    // its newline, giving a form that names no value.
    const std::string formWithout = formText.substr(0, line) + formText.substr(formText.find('\n', line) + 1);
    struct Case {
        const char* name;
        const char* formText;  // the New data form, or none
        double programWide;
        double expected;
    };
    // Only a form that names a value overrides the program-wide one; no form, or a form without
    // the line, keeps the program-wide 100 or 1.
    for (const Case& c : {Case{"no form, 100", nullptr, 100.0, 100.0}, Case{"no form, 1", nullptr, 1.0, 1.0},
                          Case{"a form without a value", formWithout.c_str(), 100.0, 100.0},
                          Case{"a form that names 1", formText.c_str(), 100.0, 1.0}}) {
        // Removes the form left by the previous case, so the cases without a form find none.
        fs::remove(folder.Path() / "newData.vkd");
        if (c.formText != nullptr) {
            WriteFile("newData.vkd", c.formText);
        }
        // The forms are read again so that the file just written or removed decides the next New.
        doc.LoadUserForms();
        ProcessDefaultLuminance.store(c.programWide);
        view.captions.clear();
        doc.NewData(false);
        // Both captions are 13 characters; the Y=1 one is padded with two spaces.
        const std::string caption = c.expected == 1.0 ? "Default Y=1  " : "Default Y=100";
        EXPECT_EQ(view.captions, (std::vector<std::string>{caption})) << c.name;
        // New also sets the program-wide value to the diagram's, so a form naming 1 turns 100 into
        // 1.
        EXPECT_EQ(ProcessDefaultLuminance.load(), c.expected) << c.name;
        EXPECT_EQ(doc.Diagram().defaultLuminance, c.expected) << c.name;

        // Saved and opened again while the program-wide value is the other one: the file's counts.
        const std::string saved = (folder.Path() / "saved.vkd").string();
        ASSERT_TRUE(doc.SaveDataFile(saved)) << c.name;
        // Flips the program-wide value before reopening, so the caption and value after the load
        // can only have come from the saved file.
        ProcessDefaultLuminance.store(c.expected == 1.0 ? 100.0 : 1.0);
        view.captions.clear();
        ASSERT_TRUE(doc.LoadDataFile(saved)) << c.name;
        EXPECT_EQ(view.captions, (std::vector<std::string>{caption})) << c.name;
        EXPECT_EQ(ProcessDefaultLuminance.load(), c.expected) << c.name;
    }
    fs::remove(folder.Path() / "newData.vkd");

    // Opened as a data file, a diagram that names no default luminance takes the program-wide one.
    ProcessDefaultLuminance.store(100.0);
    view.captions.clear();
    ASSERT_TRUE(doc.LoadDataFile(WriteFile("without.vkd", formWithout)));
    EXPECT_EQ(view.captions, (std::vector<std::string>{"Default Y=100"}));
    EXPECT_EQ(doc.Diagram().defaultLuminance, 100.0);
    ProcessDefaultLuminance.store(before);
}

// Each command meets BeginBusy refused; New, Load and Save each report it in the status bar, while
// the close check returns false without a status text, hence three texts.
TEST_F(FileCommands, ABusyViewRefusesEachCommandWithItsMessage)
{
    view.busy = true;
    doc.NewData(true);
    EXPECT_FALSE(doc.LoadDataFile(kExample));
    doc.OnFileSave();
    EXPECT_FALSE(doc.CanCloseDocument());
    EXPECT_EQ(ports.StatusTexts(), (std::vector<std::string>{"For data in use, create new data has been canceled.",
                                                              "For data in use, data file reading has been canceled.",
                                                              "For data in use, saveing data has been canceled."}));
    // Nothing was ever loaded into this fixture's document, so the diagram stays empty.
    EXPECT_TRUE(doc.Diagram().items.empty());
    // The refused save never reached the question for a path.
    EXPECT_EQ(frame.savePathQuestions, 0);
}

// A file that cannot be read gives one message, naming the cause and the file, and changes
// nothing: the diagram, the title and the path stay as they were.
TEST_F(FileCommands, ABrokenFileNamesItselfAndKeepsTheDiagram)
{
    LoadExample();
    const std::vector<std::string> before = ItemNames();
    std::ifstream frozen(VELKORA_SOURCE_DIR "/tests/data/rgb-systems-first.vkd", std::ios::binary);
    const std::string whole{std::istreambuf_iterator<char>(frozen), std::istreambuf_iterator<char>()};
    // The first third of the example, which ends in the middle of its data and gives "Bad value".
    const std::string cut = whole.substr(0, whole.size() / 3);
    struct Case {
        const char* name;
        const char* text;  // none: the file is missing
        std::string cause;
    };
    const std::string missing = (folder.Path() / "missing.vkd").string();
    for (const Case& c : {Case{"empty.vkd", "", "This is not a Velkora-data."},
                          Case{"garbage.vkd", "not a data file at all\n", "This is not a Velkora-data."},
                          Case{"missing.vkd", nullptr, LoadResString(102) + ": " + missing},
                          Case{"cut.vkd", cut.c_str(), "Bad value"}}) {
        const std::string path = c.text != nullptr ? WriteFile(c.name, c.text) : missing;
        ports.Clear();
        view.calls.clear();
        EXPECT_FALSE(doc.LoadDataFile(path)) << c.name;
        const std::vector<std::string> messages = ports.MessageTexts();
        ASSERT_EQ(messages.size(), 1U) << c.name << ": one message";
        // rfind from position 0 works as a starts-with check: the message begins with the fixed
        // heading and then the cause.
        EXPECT_EQ(messages[0].rfind("Reading of a data file went wrong\n" + c.cause, 0), 0U) << messages[0];
        EXPECT_TRUE(messages[0].ends_with("\n  \n  File : " + path)) << messages[0];
        EXPECT_EQ(ItemNames(), before) << c.name;
        // The failed load keeps the previous path, so a later Save still writes to the example.
        EXPECT_EQ(doc.dataFilePath, kExample) << c.name;
        EXPECT_TRUE(frame.titles.empty()) << c.name;
        // The view is still refreshed, and the busy state given back.
        EXPECT_EQ(view.calls, (std::vector<std::string>{"BeginBusy", "RemoveSelectionFrame", "RefreshForNewDiagram",
                                                         "EndBusy"}));
    }
}

TEST_F(FileCommands, CancelAtTheOverwriteQuestionKeepsDiagramRingAndTitle)
{
    doc.NewData(false);
    // The undo step and the digit change give the diagram unsaved state, which is why the load
    // asks question 290 first.
    ASSERT_TRUE(doc.PushUndoLabel("edit", true));
    doc.Diagram().significantDigits = 3;
    frame.titles.clear();
    ports.QueueAnswer(MessageAnswer::Cancel);
    EXPECT_FALSE(doc.LoadDataFile(kExample));
    EXPECT_EQ(ports.MessageTexts(), (std::vector<std::string>{LoadResString(290)}));
    EXPECT_EQ(ItemNames(), (std::vector<std::string>{"Blackbody Locus", "Spectrum Locus"}));
    EXPECT_EQ(doc.Diagram().significantDigits, 3);
    EXPECT_EQ(doc.UndoRing().Current().label, "edit");
    EXPECT_TRUE(frame.titles.empty());
    EXPECT_EQ(doc.dataFilePath, "newDataFile.vkd");

    ports.QueueAnswer(MessageAnswer::Ok);
    // The second argument picks the current area counted from the end; 1 selects the last area.
    ASSERT_TRUE(doc.LoadDataFile(kExample, 1));
    EXPECT_EQ(doc.UndoRing().Current().label, "Data File Load");
    EXPECT_FALSE(doc.Diagram().modified);
    EXPECT_EQ(frame.titles, (std::vector<std::string>{"Velkora  rgb-systems-first.vkd"}));
    EXPECT_EQ(doc.Diagram().currentArea, doc.Diagram().AreaCount() - 1);  // area 1 from the end
}

TEST_F(FileCommands, AFailedSaveStaysModifiedAndKeepsItsPath)
{
    LoadExample();
    doc.Diagram().modified = true;
    // The parent folder does not exist, so creating the file fails with ENOENT.
    const std::string unwritable = (folder.Path() / "no such folder" / "a.vkd").string();
    doc.dataFilePath = unwritable;
    EXPECT_FALSE(doc.SaveCurrentFile());
    // The message names the file and the system's reason.
    EXPECT_EQ(ports.MessageTexts(), (std::vector<std::string>{"Couldn't create the file!\n  " + unwritable + ": " +
                                                               std::strerror(ENOENT)}));
    EXPECT_EQ(ports.StatusTexts().back(), "File was not saved");
    EXPECT_TRUE(doc.Diagram().modified);
    // The path is kept after the failure, so the user can retry with the same name.
    EXPECT_EQ(doc.dataFilePath, unwritable);

    const std::string good = (folder.Path() / "b.vkd").string();
    doc.dataFilePath = good;
    EXPECT_TRUE(doc.SaveCurrentFile());
    EXPECT_EQ(ports.StatusTexts().back(), "File was Saved");
    EXPECT_FALSE(doc.Diagram().modified);
    EXPECT_EQ(frame.titles.back(), "Velkora  b.vkd");
    ChromaticityFigure reread;
    ASSERT_TRUE(reread.LoadText(good, true));
    // The file just written can be read back by the model on its own and has the example's three
    // items.
    EXPECT_EQ(reread.items.size(), 3u);
}

TEST_F(FileCommands, SavingUnchangedDataOverAnExistingFile)
{
    LoadExample();
    const std::string path = (folder.Path() / "a.vkd").string();
    ASSERT_TRUE(doc.SaveDataFile(path));
    struct Case {
        bool backup;
        bool force;
        bool asks;
    };
    // The overwrite question comes only when backups are on and overwriting is not forced; Cancel
    // to it makes the save return false, and otherwise the save returns true with no message.
    for (const Case& c : {Case{true, false, true}, Case{true, true, false}, Case{false, false, false}}) {
        doc.createBackup = c.backup;
        doc.forceOverwrite = c.force;
        ports.Clear();
        ports.QueueAnswer(MessageAnswer::Cancel);
        EXPECT_EQ(doc.SaveDataFile(path), !c.asks) << c.backup << c.force;
        EXPECT_EQ(ports.MessageTexts().size(), c.asks ? 1u : 0u) << c.backup << c.force;
    }
    // Two saves with backups on: the .bak holds the first version.
    doc.createBackup = true;
    doc.forceOverwrite = true;
    // A change between the two forced saves, so the second save writes something different from
    // what the .bak keeps.
    doc.Diagram().significantDigits = 5;
    ASSERT_TRUE(doc.SaveDataFile(path));
    EXPECT_TRUE(fs::exists(folder.Path() / "a.bak"));
}

TEST_F(FileCommands, SavingNewDataCurrentlyAsksForAPath)
{
    doc.NewData(false);
    // frame.savePath is not yet set, which stands for Cancel in the path dialog.
    doc.SaveCurrentFile();  // Cancel in the dialog
    EXPECT_EQ(frame.savePathQuestions, 1);
    EXPECT_TRUE(ports.StatusTexts().empty() || ports.StatusTexts().back() != "File was Saved");
    // New data's placeholder name is not used as a file, so nothing appears in the working folder.
    EXPECT_FALSE(fs::exists("newDataFile.vkd"));

    frame.savePath = (folder.Path() / "chosen.vkd").string();
    doc.SaveCurrentFile();
    EXPECT_TRUE(fs::exists(*frame.savePath));
    EXPECT_EQ(doc.dataFilePath, *frame.savePath);
    // The chosen path is now the document's, so this save asks no question and the count stays at
    // 2.
    doc.SaveCurrentFile();  // now without a dialog
    EXPECT_EQ(frame.savePathQuestions, 2);
}

TEST_F(FileCommands, TheCloseQuestion)
{
    LoadExample();
    EXPECT_TRUE(doc.CanCloseDocument());  // unmodified: no question
    EXPECT_TRUE(ports.Messages().empty());

    struct Case {
        MessageAnswer answer;
        bool writable;
        bool closes;
    };
    const std::string good = (folder.Path() / "c.vkd").string();
    const std::string bad = (folder.Path() / "missing" / "c.vkd").string();
    for (const Case& c : {Case{MessageAnswer::Cancel, true, false}, Case{MessageAnswer::No, true, true},
                          Case{MessageAnswer::Yes, false, false}, Case{MessageAnswer::Yes, true, true}}) {
        doc.Diagram().modified = true;
        doc.dataFilePath = c.writable ? good : bad;
        ports.Clear();
        view.calls.clear();
        ports.QueueAnswer(c.answer);
        EXPECT_EQ(doc.CanCloseDocument(), c.closes) << static_cast<int>(c.answer) << c.writable;
        const std::vector<RecordedMessage> messages = ports.Messages();
        ASSERT_FALSE(messages.empty());
        EXPECT_EQ(messages[0].text, LoadResString(308));
        EXPECT_EQ(messages[0].caption, LoadResString(309));
        EXPECT_EQ(messages[0].buttons, MessageButtons::YesNoCancel);
        // Whatever the answer, the busy state is given back.
        EXPECT_EQ(view.calls.back(), "EndBusy");
        // Only a Yes whose save succeeded clears modified; No closes with the diagram still marked
        // modified.
        EXPECT_EQ(doc.Diagram().modified, !(c.answer == MessageAnswer::Yes && c.writable));
    }

    // A running image job ends first: no question, nothing taken, the window stays for now.
    view.jobRunning = true;
    ports.Clear();
    view.calls.clear();
    // The running job refuses the close before BeginBusy is even called, so no view call or
    // message is recorded.
    EXPECT_FALSE(doc.CanCloseDocument());
    EXPECT_TRUE(ports.Messages().empty());
    EXPECT_TRUE(view.calls.empty());
}

}  // namespace
}  // namespace Brisol
