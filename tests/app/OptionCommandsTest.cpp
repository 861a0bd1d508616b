// The Option menu's commands: each dialog is opened with the settings as they stand, its answer
// goes back into the settings store, and Cancel or a busy view changes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "app/document/OptionCommands.h"
#include "app/document/VelkoraDoc.h"
#include "core/ProcessSharedValues.h"
#include "core/StringTable.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingPorts.h"
#include "tests/app/FakeCommandView.h"
#include "tests/app/FakeOptionDialogs.h"
#include "tests/support/TempFolder.h"

namespace Brisol {
namespace {

// Path of the example data file under the source tree, which the tests load when a command needs
// real data in the document.
const std::string kExample = std::string(VELKORA_SOURCE_DIR) + "/tests/data/rgb-systems-first.vkd";

// Each test builds its own temporary folder, in-memory store, recording ports, document, fake
// view, fake dialogs and the commands under test. Members are built in declaration order, so
// folder_ and store_ exist before doc_ takes them, and doc_, view_ and dialogs_ exist before
// commands_ is wired to them.
class OptionCommandsTest : public ::testing::Test {
protected:
    OptionCommandsTest()
    {
        // English texts make the expected status and message strings below comparable.
        SetUiLanguageOverride(UiLanguage::English);
        // The commands and process-wide values work through the installed store. The destructor
        // uninstalls it with nullptr before the members, and so store_, are destroyed.
        InstallSettingsStore(&store_);
        // The four process-wide values are saved here because the Etc and Processing commands
        // change them, and the destructor puts them back so no test leaks them into the next.
        savedColour_ = DialogBackgroundColour.Get();
        savedFixed_ = DialogColourFixed.Get();
        savedWorkers_ = WorkerThreadCount.Get();
        savedPriority_ = WorkerThreadPriority.Get();
    }
    ~OptionCommandsTest() override
    {
        DialogBackgroundColour.Set(savedColour_);
        DialogColourFixed.Set(savedFixed_);
        WorkerThreadCount.Set(savedWorkers_);
        WorkerThreadPriority.Set(savedPriority_);
        // Uninstalling in the destructor body runs while store_ is still alive.
        InstallSettingsStore(nullptr);
        SetUiLanguageOverride(std::nullopt);
    }

    // Everything the view and the document would write at close, as the store then holds it.
    MemorySettingsStore& Written()
    {
        // Each call writes the view's, the bitmap conditions' and the document's settings again,
        // so a later Int reads the latest state rather than a copy from an earlier call.
        view_.settings.Write(store_, 0);
        view_.bitmapConditions.Write(store_);
        doc_.SaveSettings(store_);
        return store_;
    }
    // Save comes first so Stored() holds the current values; the result is one section/key=value
    // line per entry, used to compare everything persisted before and after a command.
    std::string Dump()
    {
        Written().Save();
        std::string text;
        for (const auto& [key, value] : store_.Stored()) {
            text += key.first + "/" + key.second + "=" + value + "\n";
        }
        return text;
    }
    // -999 as the default makes an absent key show up as -999 instead of passing for a stored 0 or
    // 1.
    int Int(const char* section, const char* key) { return Written().GetInt(section, key, -999); }

    velkora_test::TempFolder folder_;
    MemorySettingsStore store_;
    // Collects the message and status texts the commands put out, which the tests read back
    // through MessageTexts and StatusTexts.
    RecordingPorts ports_;
    CVelkoraDoc doc_{store_, folder_.Folder()};
    FakeCommandView view_{doc_};
    FakeOptionDialogs dialogs_;
    OptionCommands commands_{doc_, view_, dialogs_, true};
    // These defaults are overwritten in the constructor before any test runs.
    unsigned long savedColour_ = 0;
    bool savedFixed_ = false;
    int savedWorkers_ = 1;
    int savedPriority_ = 0;
};

// The dialog opens with the document's current switches, and its answer, given in the order
// createBackup then forceOverwrite, lands in the FileSave keys.
TEST_F(OptionCommandsTest, SaveOptionShowsAndStoresTheTwoSwitches)
{
    // Setting true here, against a false answer, shows that the dialog was filled from the
    // document and that the store took the answer.
    doc_.createBackup = true;
    dialogs_.dataSave.answer = DataSaveOptionValues{false, true};
    commands_.OnSaveOption();
    ASSERT_EQ(dialogs_.dataSave.shown.size(), 1u);
    EXPECT_TRUE(dialogs_.dataSave.shown[0].createBackup);
    EXPECT_FALSE(dialogs_.dataSave.shown[0].forceOverwrite);
    EXPECT_EQ(Int("FileSave", "CreateBackup"), 0);
    EXPECT_EQ(Int("FileSave", "ForceOverwrite"), 1);
    // This command only brackets the dialog with the busy state and asks the view for nothing
    // else.
    EXPECT_EQ(view_.calls, (std::vector<std::string>{"BeginBusy", "EndBusy"}));
}

TEST_F(OptionCommandsTest, VisibleStoresSizesRatiosAndLayoutThenAppliesTheLayoutWithAGraphUpdate)
{
    // The dialog's anti-alias factor is filled from overSampling, as shown[0] reporting 3 proves.
    view_.settings.overSampling = 3;
    view_.settings.antiAliasedScreen = true;
    ViewOptionValues answer;
    answer.bitmapWidth = 900;
    answer.mainWidth = 600;
    answer.height = 640;
    answer.automaticSize = false;
    // Ratios are stored as whole percentages: 0.7 becomes 70, 0.9 becomes 90, 0.85 becomes 85.
    answer.mainWidthRatio = 0.7;
    answer.widthTrimming = 0.9;
    answer.heightTrimming = 0.85;
    answer.formNumber = 2;
    // A width that differs from the current one is what brings RebuildItemListColumns into the
    // calls.
    answer.itemListWidth = 3;
    answer.antiAliasFactor = 2;
    answer.colourReadout = true;
    answer.itemDialogFont = 2;
    dialogs_.view.answer = answer;
    commands_.OnOptionView();

    ASSERT_EQ(dialogs_.view.shown.size(), 1u);
    EXPECT_EQ(dialogs_.view.shown[0].antiAliasFactor, 3);
    // 800 is the bitmap width the fake view starts with; the dialog shows it before the answer's
    // 900 is stored.
    EXPECT_EQ(dialogs_.view.shown[0].bitmapWidth, 800);
    EXPECT_EQ(Int("SCREENSIZE", "TGraphScreenH_Size"), 900);
    EXPECT_EQ(Int("SCREENSIZE", "MGraphScreenH_Size"), 600);
    EXPECT_EQ(Int("SCREENSIZE", "GraphScreenV_Size"), 640);
    EXPECT_EQ(Int("SCREENSIZE", "GraphScreen_SizeAuto"), 0);
    EXPECT_EQ(Int("SCREENSIZE", "MGraphScreenH_Ratio"), 70);
    EXPECT_EQ(Int("SCREENSIZE", "AREA_Trimming"), 90);
    EXPECT_EQ(Int("SCREENSIZE", "AREA_TrimmingH"), 85);
    EXPECT_EQ(Int("DIALOGFORM", "FORMNUMBER"), 2);
    EXPECT_EQ(Int("DIALOGFORM", "ITEMLISTWIDTH"), 3);
    // A factor above 1 turns anti-aliasing on (APPAAIMAGE 1) and stores the factor itself
    // (AAEXPMAG 2).
    EXPECT_EQ(Int("VIEWPROPERTY", "APPAAIMAGE"), 1);
    EXPECT_EQ(Int("VIEWPROPERTY", "AAEXPMAG"), 2);
    EXPECT_EQ(Int("SCREENMONITOR", "COLORRGB"), 1);
    EXPECT_EQ(Int("DIALOGSTYLE", "ITEMDLG_FONT"), 2);
    // The layout message is handled once the command has given the busy state back.
    EXPECT_EQ(view_.calls, (std::vector<std::string>{"BeginBusy", "ApplyScreenSettings", "RebuildItemListColumns",
                                                     "EndBusy", "ApplyFormLayout 2"}));
}

// The list width stays the same, so no column rebuild is called for. A factor of 1 stores
// APPAAIMAGE 0 and leaves AAEXPMAG at the earlier overSampling of 3.
TEST_F(OptionCommandsTest, VisibleKeepsTheListWhenItsWidthStaysAndTurnsAntiAliasingOffAtOne)
{
    view_.settings.overSampling = 3;
    ViewOptionValues answer;
    answer.itemListWidth = view_.settings.itemListWidth;
    answer.antiAliasFactor = 1;
    answer.formNumber = 1;
    dialogs_.view.answer = answer;
    commands_.OnOptionView();
    EXPECT_EQ(Int("VIEWPROPERTY", "APPAAIMAGE"), 0);
    EXPECT_EQ(Int("VIEWPROPERTY", "AAEXPMAG"), 3);
    EXPECT_EQ(view_.calls, (std::vector<std::string>{"BeginBusy", "ApplyScreenSettings", "EndBusy", "ApplyFormLayout 1"}));
}

TEST_F(OptionCommandsTest, VisibleStoresOnlyTheTwoLayouts)
{
    // Each row gives the stored layout, the dialog's answer and the layout that should remain.
    // Only 1 and 2 are taken, so 3, 0 and -1 keep the stored number.
    const struct {
        int stored;
        int answered;
        int kept;
    } cases[] = {{1, 3, 1}, {2, 0, 2}, {1, -1, 1}, {1, 2, 2}, {2, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answered);
        view_.settings.formNumber = c.stored;
        // Cleared per row so back() is this command's last call, which must apply the kept layout
        // even when the answer was refused.
        view_.calls.clear();
        ViewOptionValues answer;
        answer.formNumber = c.answered;
        // Keeping the current width leaves the column rebuild out of the calls.
        answer.itemListWidth = view_.settings.itemListWidth;
        dialogs_.view.answer = answer;
        commands_.OnOptionView();
        EXPECT_EQ(Int("DIALOGFORM", "FORMNUMBER"), c.kept);
        EXPECT_EQ(view_.calls.back(), "ApplyFormLayout " + std::to_string(c.kept));
    }
}

TEST_F(OptionCommandsTest, ProcessingStoresTheWorkersAndPrecisionAndAppliesThem)
{
    // The answer fields are thread limit, thread priority and high precision. The first two are
    // both stored and pushed into the process-wide worker values, which the fixture restores
    // afterwards.
    dialogs_.process.answer = ProcessOptionValues{1, -1, false};
    commands_.OnOptionProcessing();
    ASSERT_EQ(dialogs_.process.shown.size(), 1u);
    // The dialog opens with the current limit of 2 and high precision on.
    EXPECT_EQ(dialogs_.process.shown[0].calcThreadLimit, 2);
    EXPECT_TRUE(dialogs_.process.shown[0].hiPrecision);
    EXPECT_EQ(Int("MULTI_THREAD", "CALC_THREAD_LIMIT"), 1);
    EXPECT_EQ(Int("MULTI_THREAD", "CALC_THREAD_PRIORITY"), -1);
    EXPECT_EQ(Int("BITMAPPAINT", "HI_PRECISION"), 0);
    EXPECT_EQ(WorkerThreadCount.Get(), 1);
    EXPECT_EQ(WorkerThreadPriority.Get(), -1);
}

TEST_F(OptionCommandsTest, InputStoresTheAccuracyAndTurnsTheWheelFlagIntoMinusOneOrOne)
{
    // A positive stored wheel value of 2 reopens the dialog with reverseWheel false.
    view_.settings.wheelZoom = 2;
    // The last flag false stores WHEELZOOM -1, and the third flag true stores ZOOMLIMIT 0; the
    // second call below flips both and gets 1 and 1.
    dialogs_.input.answer = InputOptionValues{2, 0.05, true, false};
    commands_.OnOptionInput();
    EXPECT_FALSE(dialogs_.input.shown[0].reverseWheel);
    EXPECT_EQ(Int("MOUSEINPUT", "WHEELZOOM"), -1);
    EXPECT_EQ(Int("MOUSEINPUT", "ZOOMLIMIT"), 0);
    // The accuracy mode and step go straight into the view's settings.
    EXPECT_EQ(view_.settings.areaAccuracyMode, 2);
    EXPECT_EQ(view_.settings.areaAccuracyStep, 0.05);

    dialogs_.input.answer = InputOptionValues{0, 0.01, false, true};
    commands_.OnOptionInput();
    // After the stored -1, the dialog reopens with reverseWheel true.
    EXPECT_TRUE(dialogs_.input.shown[1].reverseWheel);
    EXPECT_EQ(Int("MOUSEINPUT", "WHEELZOOM"), 1);
    EXPECT_EQ(Int("MOUSEINPUT", "ZOOMLIMIT"), 1);
    // A fresh ViewSettings read back from the written store proves that the accuracy values are
    // persisted, not just held by the view.
    ViewSettings reread;
    reread.Read(Written());
    EXPECT_EQ(reread.areaAccuracyMode, 0);
    EXPECT_EQ(reread.areaAccuracyStep, 0.01);
}

TEST_F(OptionCommandsTest, UpdateStoresTheRuleAndTheTwoSwitches)
{
    // The answer's -1 rule and its two switches map to UPDATESELECT, UNDOCHECK (false to 0) and
    // SELECTCNT (true to 1).
    dialogs_.update.answer = UpdateTimingValues{-1, false, true};
    commands_.OnOptionUpdate();
    // The dialog opens with the current rule of 1.
    EXPECT_EQ(dialogs_.update.shown[0].updateRule, 1);
    EXPECT_EQ(Int("EDITITEM", "UPDATESELECT"), -1);
    EXPECT_EQ(Int("EDITITEM", "UNDOCHECK"), 0);
    EXPECT_EQ(Int("ITEMLIST", "SELECTCNT"), 1);
}

TEST_F(OptionCommandsTest, EtcStoresEveryValueAndRefreshesTheViewBeforeGivingTheBusyStateBack)
{
    TheOthersValues answer;
    answer.bitmapDithering = true;
    answer.randomMarker = false;
    answer.bitmapDefault = true;
    answer.idealNumber = false;
    answer.englishLocale = true;
    answer.pngImageCopy = true;
    answer.linePatternCode = 3;
    answer.dialogColourFixed = false;
    answer.dialogColour = 0x123456;
    dialogs_.others.answer = answer;
    commands_.OnOptionEtc();

    ASSERT_EQ(dialogs_.others.shown.size(), 1u);
    EXPECT_TRUE(dialogs_.others.shown[0].idealNumber);
    // The dialog is filled from the process-wide background colour as it stood when the fixture
    // began.
    EXPECT_EQ(dialogs_.others.shown[0].dialogColour, savedColour_);
    EXPECT_EQ(Int("BITMAPDITHERING", "APPLY"), 1);
    EXPECT_EQ(Int("PLOTDEFAULT", "MARKRANDOM"), 0);
    EXPECT_EQ(Int("BITMAPDEFAULT", "APPLY"), 1);
    EXPECT_EQ(Int("ITEMLIST_FORM", "IDEAL_NUMBER"), 0);
    EXPECT_EQ(Int("APP_LOCALE", "LCID0409"), 1);
    EXPECT_EQ(Int("VIEWPROPERTY", "PNG_IMAGECOPY"), 1);
    EXPECT_EQ(Int("RENDERFORM", "LINE_PATTERN_BASESIZE"), 3);
    EXPECT_EQ(Int("DIALOGSTYLE", "COLORFIX"), 0);
    EXPECT_EQ(Int("DIALOGSTYLE", "BGCOLOR"), 0x123456);
    // Besides being stored, the colour and the fixed flag are applied to the process-wide values
    // at once.
    EXPECT_EQ(DialogBackgroundColour.Get(), 0x123456UL);
    EXPECT_FALSE(DialogColourFixed.Get());
    // The view's line-pattern base size follows the new code without a reread.
    EXPECT_EQ(view_.settings.LinePatternBaseSize(), 8.0);
    // The refresh happens inside the busy bracket, before EndBusy.
    EXPECT_EQ(view_.calls, (std::vector<std::string>{"BeginBusy", "RefreshForNewDiagram", "EndBusy"}));
}

TEST_F(OptionCommandsTest, RegistryWritesTheChoiceForTheNextStartOnly)
{
    const std::string envloc = folder_.Folder() + "envloc.ini";
    // The file is read whole in binary, so the check covers the exact bytes, including the absence
    // of any line end.
    const auto read = [&] {
        std::ifstream file(envloc, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    };
    // No answer has been set yet, which the fake treats as Cancel, and Cancel writes no file.
    commands_.OnOptionRegistry();  // Cancel
    EXPECT_FALSE(std::filesystem::exists(envloc));
    // Answering false writes the ini choice, and answering true writes the registry choice, each
    // replacing the file.
    dialogs_.initialSet.answer = false;
    commands_.OnOptionRegistry();
    EXPECT_EQ(read(), "1 // Apply the ini-file");
    dialogs_.initialSet.answer = true;
    commands_.OnOptionRegistry();
    EXPECT_EQ(read(), "0 // Apply the registry settings");
    // Every opening shows the store this run uses.
    EXPECT_EQ(dialogs_.initialSet.shown, (std::vector<bool>{true, true, true}));
}

// A folder named envloc.ini makes the write fail. The command must report it in one message, leave
// the folder standing and hand the busy state back.
TEST_F(OptionCommandsTest, RegistryThatCannotWriteSaysSoAndKeepsTheOldFile)
{
    const std::string envloc = folder_.Folder() + "envloc.ini";
    std::filesystem::create_directory(envloc);  // no file can take its place
    dialogs_.initialSet.answer = false;
    commands_.OnOptionRegistry();
    const std::vector<std::string> messages = ports_.MessageTexts();
    ASSERT_EQ(messages.size(), 1u);
    // The file and the system's reason follow the sentence.
    const std::string named = "Couldn't create the file!\n  " + envloc + ": ";
    EXPECT_EQ(messages[0].substr(0, named.size()), named);
    // Something beyond the named prefix proves the system's reason was appended.
    EXPECT_GT(messages[0].size(), named.size());
    EXPECT_TRUE(std::filesystem::is_directory(envloc));
    EXPECT_FALSE(view_.busy);
}

TEST_F(OptionCommandsTest, InitialDataFormatStoresTheSwitchesAndSavesOrLoadsTheForm)
{
    ASSERT_TRUE(doc_.LoadDataFile(kExample));
    // Action 1 saves the loaded data as the new-data form. The three switches are stored as
    // NewData, NewItem and RGBWPreset, with false as 0 and true as 1.
    dialogs_.newData.answer = EditNewdataValues{1, false, true, false};
    commands_.OnInitialDataFormat();
    ASSERT_EQ(dialogs_.newData.shown.size(), 1u);
    // The dialog opens with action 7.
    EXPECT_EQ(dialogs_.newData.shown[0].action, 7);
    EXPECT_EQ(Int("NewData", "ApplyUserForm"), 0);
    EXPECT_EQ(Int("NewItem", "ApplyUserForm"), 1);
    EXPECT_EQ(Int("RGBWPreset", "ApplyUserForm"), 0);
    EXPECT_TRUE(std::filesystem::exists(doc_.NewDataForm().path));
    EXPECT_EQ(ports_.StatusTexts().back(), "File was Saved");
    // After the save, the document's data path points at the form file.
    EXPECT_EQ(doc_.dataFilePath, doc_.NewDataForm().path);

    // Loading the saved form makes it the current data.
    doc_.NewData(true);
    ASSERT_EQ(doc_.Diagram().items.size(), 2u);
    dialogs_.newData.answer = EditNewdataValues{0, false, true, false};
    commands_.OnInitialDataFormat();
    EXPECT_EQ(doc_.Diagram().items.size(), 3u);
    EXPECT_EQ(ports_.StatusTexts().back(), "load File succeeded");

    // A form file that is missing: the load's message, then the status.
    dialogs_.newData.answer = EditNewdataValues{2, false, true, false};
    commands_.OnInitialDataFormat();
    EXPECT_EQ(ports_.StatusTexts().back(), "fail load File");
    EXPECT_EQ(doc_.Diagram().items.size(), 3u);

    // Any other action does nothing but store the switches.
    const std::string text = Dump();
    dialogs_.newData.answer = EditNewdataValues{6, false, true, false};
    commands_.OnInitialDataFormat();
    EXPECT_EQ(Dump(), text);
}

TEST_F(OptionCommandsTest, CancelChangesNothingAndGivesTheBusyStateBack)
{
    ASSERT_TRUE(doc_.LoadDataFile(kExample));
    const std::string before = Dump();
    // No answers are set, so every dialog returns Cancel.
    const std::vector<std::function<void()>> commands = {
        [&] { commands_.OnSaveOption(); },       [&] { commands_.OnOptionView(); },
        [&] { commands_.OnOptionProcessing(); }, [&] { commands_.OnOptionInput(); },
        [&] { commands_.OnOptionUpdate(); },     [&] { commands_.OnOptionEtc(); },
        [&] { commands_.OnOptionRegistry(); },   [&] { commands_.OnInitialDataFormat(); },
        [&] { commands_.OnRenderingColorSpace(); },
    };
    for (const auto& command : commands) {
        // Cleared per command so the only-busy-calls check covers just this command.
        view_.calls.clear();
        command();
        EXPECT_FALSE(view_.busy);
        for (const std::string& call : view_.calls) {
            EXPECT_TRUE(call == "BeginBusy" || call == "EndBusy") << call;
        }
    }
    EXPECT_EQ(Dump(), before);
    // Eight recorded dialogs plus one rendering-colour run show that each of the nine commands
    // opened its dialog exactly once.
    EXPECT_EQ(dialogs_.view.shown.size() + dialogs_.process.shown.size() + dialogs_.input.shown.size() +
                  dialogs_.update.shown.size() + dialogs_.others.shown.size() + dialogs_.initialSet.shown.size() +
                  dialogs_.newData.shown.size() + dialogs_.dataSave.shown.size(),
              8u);
    EXPECT_EQ(dialogs_.renderingColourRuns, 1);
    EXPECT_FALSE(std::filesystem::exists(folder_.Folder() + "envloc.ini"));
}

TEST_F(OptionCommandsTest, RenderingColorSpaceRunsItsDialogOnceAndIgnoresOk)
{
    ASSERT_TRUE(doc_.LoadDataFile(kExample));
    const std::string before = Dump();
    view_.calls.clear();
    // Even an OK answer from the rendering-colour dialog leaves the store untouched and adds no
    // view call.
    dialogs_.renderingColourAnswer = true;
    commands_.OnRenderingColorSpace();
    EXPECT_EQ(dialogs_.renderingColourRuns, 1);
    EXPECT_EQ(view_.calls, (std::vector<std::string>{"BeginBusy", "EndBusy"}));
    EXPECT_EQ(Dump(), before);
}

TEST_F(OptionCommandsTest, ABusyViewOpensNoDialogAndSomeCommandsSaySo)
{
    // With the view busy, no command may open a dialog; some of them also put the refusal into the
    // status line.
    view_.busy = true;
    const std::string refused = "For data in use, edit save option has been canceled.";
    const struct {
        const char* name;
        std::function<void()> command;
        bool says;
    } cases[] = {
        {"save option", [&] { commands_.OnSaveOption(); }, true},
        {"visible", [&] { commands_.OnOptionView(); }, true},
        {"processing", [&] { commands_.OnOptionProcessing(); }, false},
        {"input", [&] { commands_.OnOptionInput(); }, false},
        {"update", [&] { commands_.OnOptionUpdate(); }, false},
        {"etc", [&] { commands_.OnOptionEtc(); }, true},
        {"registry", [&] { commands_.OnOptionRegistry(); }, false},
        {"rendering colour", [&] { commands_.OnRenderingColorSpace(); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared per case so StatusTexts holds only this command's output.
        ports_.Clear();
        c.command();
        EXPECT_EQ(ports_.StatusTexts(), c.says ? std::vector<std::string>{refused} : std::vector<std::string>{});
    }
    EXPECT_TRUE(dialogs_.view.shown.empty() && dialogs_.process.shown.empty() && dialogs_.input.shown.empty() &&
                dialogs_.update.shown.empty() && dialogs_.others.shown.empty() && dialogs_.initialSet.shown.empty() &&
                dialogs_.dataSave.shown.empty() && dialogs_.renderingColourRuns == 0);
}

}  // namespace
}  // namespace Brisol
