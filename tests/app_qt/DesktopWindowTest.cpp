// The main window as the desktop program builds it, on the offscreen platform: which menu commands
// it offers with a data file loaded, and a file handed over by a later start.
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QMessageBox>
#include <QSignalSpy>
#include <set>
#include <string>
#include <vector>

#include "app/document/VelkoraDoc.h"
#include "app/state/AppSharedValues.h"
#include "app/state/CommandIds.h"
#include "app/state/VelkoraApp.h"
#include "app/view/qt/VelkoraView.h"
#include "app/window/MenuTable.h"
#include "app/window/qt/DesktopWindow.h"
#include "core/StringTable.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingPorts.h"
#include "tests/support/ModalDialogs.h"
#include "tests/support/TempFolder.h"

namespace Brisol {
namespace {

const std::string kExample = std::string(VELKORA_SOURCE_DIR) + "/tests/data/rgb-systems-first.vkd";
const std::string kOtherExample = std::string(VELKORA_SOURCE_DIR) + "/examples/rgb-systems.vkd";

class DesktopWindowTest : public ::testing::Test {
protected:
    DesktopWindowTest()
    {
        SetUiLanguageOverride(UiLanguage::English);
        window_.Frame().resize(1280, 900);
        window_.Frame().show();
        EXPECT_TRUE(doc_.LoadDataFile(kExample));
        WaitForRender();
    }
    ~DesktopWindowTest() override { SetUiLanguageOverride(std::nullopt); }

    void WaitForRender()
    {
        QSignalSpy finished(&window_.View(), &CVelkoraView::renderFinished);
        if (window_.View().IsRendering()) {
            ASSERT_TRUE(finished.wait(20000));
        }
    }

    // The menu bar's commands, as the window reads its table.
    static std::vector<MenuEntry> MenuCommands()
    {
        QFile file(QStringLiteral(":/menus.tsv"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray table = file.readAll();
        std::string error;
        std::vector<MenuEntry> commands;
        for (const MenuPopup& popup : ParseMenuTable(table.toStdString(), UiLanguage::English, error)) {
            for (const MenuEntry& entry : popup.entries) {
                if (entry.id != 0) {
                    commands.push_back(entry);
                }
            }
        }
        EXPECT_EQ(error, "");
        return commands;
    }

    velkora_test::TempFolder folder_;
    MemorySettingsStore store_;
    RecordingPorts ports_;
    CVelkoraDoc doc_{store_, folder_.Folder()};
    CVelkoraApp application_{CommandLine{}};
    DesktopWindow window_{doc_, store_, false, &application_};
    // A command that opens a dialog no test step answers fails its test at once.
    velkora_test::UnexpectedModalWatch unexpectedModals_;
};

// With a data file loaded and the view free, every menu command is offered but those that stay
// greyed by their rules: Rendering color space and the " - " entry always, Redo without a step to
// redo. Each other greyed command is named.
TEST_F(DesktopWindowTest, EveryMenuCommandIsOfferedButThoseItsRulesGrey)
{
    ASSERT_FALSE(RedoAvailableFlag.Get());
    const std::set<unsigned> greyedByTheirRules = {Command::kRenderingColorSpace, Command::kPlaceholder,
                                                   Command::kRedo};
    window_.Frame().CommandStateChanged();
    std::vector<std::string> greyed;
    for (const MenuEntry& entry : MenuCommands()) {
        const QAction* action = window_.Frame().Action(entry.id);
        ASSERT_NE(action, nullptr) << entry.id;
        if (!action->isEnabled() && greyedByTheirRules.count(entry.id) == 0) {
            greyed.push_back(std::to_string(entry.id) + " " + entry.text);
        }
    }
    EXPECT_EQ(greyed, std::vector<std::string>{});
    for (const unsigned id : greyedByTheirRules) {
        EXPECT_FALSE(window_.Frame().Action(id)->isEnabled()) << id;
    }
}

// Edit > visible area Color and Insert > Graph area do what the form's buttons do: the colour
// window opens, and a copy of the current area comes first (its chart sheet then opens as a new
// area's; Cancel keeps the area).
TEST_F(DesktopWindowTest, TheAreaCommandsOfTheMenusRunAsTheFormButtons)
{
    ASSERT_EQ(window_.View().ChromaView(), nullptr);
    window_.Frame().Action(Command::kVisibleAreaColor)->trigger();
    ASSERT_NE(window_.View().ChromaView(), nullptr);
    EXPECT_TRUE(window_.View().ChromaView()->isVisible());

    const int areas = doc_.Diagram().AreaCount();
    velkora_test::OnNextModal([](QWidget& sheet) { sheet.close(); });
    window_.Frame().Action(Command::kAddGraphArea)->trigger();
    EXPECT_EQ(doc_.Diagram().AreaCount(), areas + 1);
    EXPECT_EQ(doc_.Diagram().currentArea, 0);
    WaitForRender();
    EXPECT_FALSE(window_.View().IsBusy());  // the command gave the busy state back
}

// A command that opens a modal dialog the test does not expect fails the test at once, naming the
// dialog, instead of waiting for a user until ctest's timeout.
TEST_F(DesktopWindowTest, AnUnexpectedModalDialogFailsTheTestNamingIt)
{
    ::testing::TestPartResultArray failures;
    {
        const ::testing::ScopedFakeTestPartResultReporter intercept(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        window_.Frame().Action(Command::kAbout)->trigger();
    }
    ASSERT_EQ(failures.size(), 1);
    EXPECT_THAT(failures.GetTestPartResult(0).message(),
                ::testing::HasSubstr("a modal window that the test does not answer: Brisol::CAboutDlg \"" +
                                     LoadResString(111) + "\""));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// A file handed over by a later start is loaded once the event loop turns; while the view is busy
// or a dialog is open it is refused with the load's own status text, and the start hears it.
TEST_F(DesktopWindowTest, AHandedOverFileIsRefusedWhileTheWindowIsBusy)
{
    ASSERT_TRUE(window_.View().BeginBusy(true));
    EXPECT_FALSE(window_.TakeHandedOverFile(kOtherExample));
    window_.View().EndBusy();
    EXPECT_EQ(window_.Frame().PaneText(0).toStdString(), "For data in use, data file reading has been canceled.");

    bool takenUnderADialog = true;
    velkora_test::OnNextModal([&](QWidget& dialog) {
        takenUnderADialog = window_.TakeHandedOverFile(kOtherExample);
        dialog.close();
    });
    QMessageBox box(QMessageBox::Information, "About", "About", QMessageBox::Ok, &window_.Frame());
    box.exec();
    EXPECT_FALSE(takenUnderADialog);
    QCoreApplication::processEvents();
    EXPECT_EQ(doc_.dataFilePath, kExample);

    EXPECT_TRUE(window_.TakeHandedOverFile(""));  // only the window comes forward
    EXPECT_TRUE(window_.TakeHandedOverFile(kOtherExample));
    QCoreApplication::processEvents();
    EXPECT_EQ(doc_.dataFilePath, kOtherExample);
}

}  // namespace
}  // namespace Brisol
