// The main window's decisions without a window: status panes, toolbar bands, which commands are
// offered, and the menu table.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "app/state/CommandIds.h"
#include "app/window/CommandState.h"
#include "app/window/MenuTable.h"
#include "app/window/StatusBarState.h"
#include "app/window/ToolbarBand.h"

namespace Brisol {
namespace {

// The history pane shows " <-- " followed by the message that was just replaced. It starts as
// "test PS". After the first message it reads " <--  ", because that message replaced a blank one.
// After "B" it shows " <-- A".
TEST(StatusBar, PaneOneKeepsTheReplacedMessage)
{
    StatusBarState status;
    EXPECT_EQ(status.HistoryPane(), "test PS");
    EXPECT_TRUE(status.SetStatusMessage("A", false));
    EXPECT_EQ(status.HistoryPane(), " <--  ");  // the first message replaces the blank
    EXPECT_TRUE(status.SetStatusMessage("B", false));
    EXPECT_EQ(status.MessagePane(), "B");
    EXPECT_EQ(status.HistoryPane(), " <-- A");

    // A repeat shows itself in both panes unless the caller skips it.
    EXPECT_FALSE(status.SetStatusMessage("B", true));
    EXPECT_EQ(status.HistoryPane(), " <-- A");
    // With the skip flag false, "B" replacing "B" is accepted: the call returns true and the
    // history pane shows B.
    EXPECT_TRUE(status.SetStatusMessage("B", false));
    EXPECT_EQ(status.HistoryPane(), " <-- B");

    // The override is global, so it is set back to std::nullopt before the test ends. Under
    // English, the ready text is "Ready".
    SetUiLanguageOverride(UiLanguage::English);
    // The second SetStatusReady returns false because the message pane already shows Ready. After
    // both calls the history pane still reads " <-- B".
    EXPECT_TRUE(status.SetStatusReady());
    EXPECT_FALSE(status.SetStatusReady());
    EXPECT_EQ(status.MessagePane(), "Ready");
    EXPECT_EQ(status.HistoryPane(), " <-- B");
    SetUiLanguageOverride(std::nullopt);

    // The field size is written as the number followed by " deg. field".
    EXPECT_EQ(StatusBarState::ObserverFieldText(10), "10 deg. field");
}

// ChooseToolbarBand turns the device pixel ratio into a percent and picks an image size by band.
TEST(ToolbarBands, ImageAndButtonSizeByDevicePixelRatio)
{
    struct Case {
        double ratio;
        int percent;
        int image;
    };
    // The cases sit on the band edges. 1.14 (114%) keeps the 16 image, while 1.145 gives 115% and
    // 20. 2.74 gives 40 and 2.75 gives 48. A ratio of 0 gives percent 0 and the smallest image.
    const Case cases[] = {{1.0, 100, 16},  {1.14, 114, 16}, {1.145, 115, 20}, {1.25, 125, 20}, {1.5, 150, 24},
                          {1.75, 175, 28}, {2.0, 200, 32},  {2.25, 225, 40},  {2.5, 250, 40},  {2.74, 274, 40},
                          {2.75, 275, 48}, {3.0, 300, 48},  {0.0, 0, 16}};
    for (const Case& c : cases) {
        const ToolbarBand band = ChooseToolbarBand(c.ratio);
        EXPECT_EQ(band.percent, c.percent) << c.ratio;
        EXPECT_EQ(band.imageSize, c.image) << c.ratio;
        // In every case the button is 7 wider and 6 taller than its image, so at 1.0 it is 23 x
        // 22.
        EXPECT_EQ(band.buttonWidth, c.image + 7) << c.ratio;
        EXPECT_EQ(band.buttonHeight, c.image + 6) << c.ratio;
    }
    EXPECT_EQ(ChooseToolbarBand(1.0).buttonWidth, 23);
    EXPECT_EQ(ChooseToolbarBand(1.0).buttonHeight, 22);
}

// CommandEnabled is given the command id, a second flag and three CommandFlags.
TEST(Commands, AvailabilityFollowsTheThreeFlags)
{
    struct Case {
        unsigned id;
        CommandFlags flags;
        bool enabled;
    };
    // Undo and Redo need all three flags. With the third flag false, Open, Save, Paste, Delete and
    // ICC import are off too. Save stays on with the first two flags false, and New stays on with
    // the third false.
    const CommandFlags free{true, true, true};
    const CommandFlags busy{true, true, false};
    const CommandFlags noSteps{false, false, true};
    const Case cases[] = {
        {Command::kUndo, free, true},     {Command::kUndo, busy, false}, {Command::kUndo, noSteps, false},
        {Command::kRedo, free, true},     {Command::kRedo, busy, false}, {Command::kRedo, noSteps, false},
        {Command::kOpen, busy, false},    {Command::kSave, busy, false}, {Command::kPaste, busy, false},
        {Command::kDelete, busy, false},  {Command::kImportIccProfile, busy, false},
        {Command::kSave, noSteps, true},  {Command::kNew, busy, true},  // the greyed menu stops it
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CommandEnabled(c.id, true, c.flags), c.enabled) << c.id;
        EXPECT_FALSE(CommandEnabled(c.id, false, c.flags)) << c.id;  // not connected yet
    }
}

// Reads the menu table from the source tree, so the tests check the shipped resource. An
// unreadable file yields an empty string.
std::string ReadMenuFile()
{
    std::ifstream in(std::filesystem::path(VELKORA_SOURCE_DIR) / "resources" / "menus.tsv");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs for both languages. Entries with id 0 carry no command and are skipped. Every other id must
// appear in only one menu entry and have text. The last popup holds a single entry.
TEST(Menus, TheTableHoldsSevenMenusWithEachCommandOnce)
{
    for (const UiLanguage language : {UiLanguage::English, UiLanguage::Japanese}) {
        std::string error;
        const std::vector<MenuPopup> menus = ParseMenuTable(ReadMenuFile(), language, error);
        ASSERT_EQ(error, "");
        ASSERT_EQ(menus.size(), 7u);
        std::set<unsigned> ids;
        for (const MenuPopup& menu : menus) {
            for (const MenuEntry& entry : menu.entries) {
                if (entry.id != 0) {
                    EXPECT_TRUE(ids.insert(entry.id).second) << entry.id;
                    EXPECT_FALSE(entry.text.empty()) << entry.id;
                }
            }
        }
        for (const unsigned id : kToolbarCommands) {
            EXPECT_TRUE(id == 0 || ids.count(id) == 1) << id;  // every toolbar command has a menu entry
        }
        EXPECT_EQ(menus.back().entries.size(), 1u);
    }
    std::string error;
    const std::vector<MenuPopup> english = ParseMenuTable(ReadMenuFile(), UiLanguage::English, error);
    // The "(&F)" mnemonic stays in the popup text.
    EXPECT_EQ(english[0].text, "File(&F)");
    EXPECT_EQ(english[1].entries[0].text, "Undo\tCtrl+Z(&U)");  // the escape becomes a tab
}

// Each line holds MENU or a command id, then two texts, separated by tabs. Lines starting with '#'
// count toward the reported 1-based line number. On any error the result is empty and the error
// string names the line. Both "x1" and "0" are rejected as ids.
TEST(Menus, AMalformedTableNamesItsLine)
{
    struct Case {
        const char* table;
        const char* error;
    };
    const Case cases[] = {
        {"-\n", "menu table line 1: a separator before the first menu"},
        {"# note\n57600\tNew\tNew\n", "menu table line 2: a command before the first menu"},
        {"MENU\tFile\tFile\nx1\tNew\tNew\n", "menu table line 2: a command id expected"},
        {"MENU\tFile\tFile\n0\tNew\tNew\n", "menu table line 2: a command id expected"},
        {"MENU\tFile\n", "menu table line 1: three fields expected"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_TRUE(ParseMenuTable(c.table, UiLanguage::English, error).empty()) << c.table;
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace
}  // namespace Brisol
