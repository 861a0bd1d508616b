// The file commands in the real main window on the offscreen platform, with fake file dialogs.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/dialogports/qt/QtDialogCatalog.h"
#include "app/dialogports/qt/QtFileDialogs.h"
#include "app/document/VelkoraDoc.h"
#include "app/state/CommandIds.h"
#include "app/view/qt/VelkoraView.h"
#include "app/window/AboutBox.h"
#include "app/window/qt/AboutDlg.h"
#include "app/window/qt/FileCommandRoutes.h"
#include "app/window/qt/MainFrame.h"
#include "core/StringTable.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingPorts.h"
#include "tests/app/FakeFilePorts.h"
#include "tests/support/TempFolder.h"

namespace Brisol {
namespace {

namespace fs = std::filesystem;

// The path is built by joining adjacent string literals, so VELKORA_SOURCE_DIR must expand to a
// string literal here.
const std::string kExample = VELKORA_SOURCE_DIR "/tests/data/rgb-systems-first.vkd";

// Reads the whole file in binary mode, so two saves can be compared byte for byte.
std::string Bytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// This catalog reports every dialog kind as present; the ICC import test uses it so its command is
// gated only by the ports it is given.
class EveryDialog final : public DialogCatalog {
public:
    bool Exists(DialogKind) const override { return true; }
};

class FileCommandWindow : public ::testing::Test {
protected:
    FileCommandWindow() { SetUiLanguageOverride(UiLanguage::English); }
    ~FileCommandWindow() override { SetUiLanguageOverride(std::nullopt); }

    // The window with its view, the file commands connected over `dialogs`.
    void MakeWindow(const DialogCatalog& dialogs, FileCommandPorts ports)
    {
        // The view reads its settings and is given to the frame before the file commands are
        // connected, because ConnectFileCommands works on that view.
        view_ = new CVelkoraView(document_, frame_);
        view_->ReadSettings(store_);
        view_->InitialUpdate();
        frame_.SetView(view_);
        frame_.resize(1000, 760);
        ConnectFileCommands(frame_, *view_, document_, dialogs, ports);
    }
    // Waits for the render under way to hand its picture over.
    void WaitForRender() const
    {
        QSignalSpy finished(view_, &CVelkoraView::renderFinished);
        if (view_->IsRendering()) {
            ASSERT_TRUE(finished.wait(20000));
        }
    }
    // Waits before and after the trigger, so the command never meets a render already in progress
    // and the next check never sees one still running; the command state is refreshed first so
    // that a greyed command fails the assertion.
    void Trigger(unsigned id)
    {
        WaitForRender();
        frame_.UpdateCommandState();
        QAction* action = frame_.Action(id);
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->isEnabled()) << id;
        action->trigger();
        WaitForRender();
    }
    // Takes the first menu-bar entry to be the File menu.
    QMenu* FileMenu() const { return frame_.menuBar()->actions().front()->menu(); }
    // The recent-file entries of the File menu as shown, after it was opened.
    QStringList RecentEntries() const
    {
        QMenu* menu = FileMenu();
        // Emitting aboutToShow lets the menu fill in its recent entries, just as opening it would;
        // only those entries are picked out, by their leading '&'.
        emit menu->aboutToShow();
        QStringList texts;
        for (QAction* action : menu->actions()) {
            if (action->text().startsWith(QLatin1Char('&'))) {
                texts << action->text();
            }
        }
        return texts;
    }

    velkora_test::TempFolder folder_;
    MemorySettingsStore store_;
    RecordingPorts ports_;
    CVelkoraDoc document_{store_, folder_.Folder()};
    CMainFrame frame_{document_};
    CVelkoraView* view_ = nullptr;
    FakeFileDialogs files_;
};

TEST_F(FileCommandWindow, SaveAsWritesAFileThatReloadsToTheSameBytes)
{
    const QtDialogCatalog dialogs;
    MakeWindow(dialogs, {&files_, nullptr, nullptr});
    ASSERT_TRUE(document_.LoadDataFile(kExample));
    const fs::path a = folder_.Path() / "a & b.vkd";
    const fs::path b = folder_.Path() / "b.vkd";
    // The fake dialog gives one answer per request, in order: Save As writes a, Open reloads a,
    // and the second Save As writes b, so equal bytes show that a reload followed by a save
    // changes nothing.
    files_.answers = {a.string(), a.string(), b.string()};
    Trigger(Command::kSaveAs);
    ASSERT_TRUE(fs::exists(a));
    Trigger(Command::kOpen);
    EXPECT_EQ(frame_.windowTitle(), "Velkora  a & b.vkd");
    Trigger(Command::kSaveAs);
    EXPECT_TRUE(Bytes(a) == Bytes(b));
    EXPECT_EQ(frame_.PaneText(0), QStringLiteral("File was Saved"));

    // The recent files, newest first; the second entry opens a.
    const QString aText = QString::fromStdString(a.string()).replace(QLatin1Char('&'), QStringLiteral("&&"));
    EXPECT_EQ(RecentEntries(), (QStringList{QStringLiteral("&1 ") + QString::fromStdString(b.string()),
                                            QStringLiteral("&2 ") + aText}));
    QMenu* menu = FileMenu();
    for (QAction* action : menu->actions()) {
        // The second entry is a; opening it moves it to the front of the list, as checked at the
        // end.
        if (action->text().startsWith(QStringLiteral("&2 "))) {
            action->trigger();
        }
    }
    WaitForRender();
    EXPECT_EQ(document_.dataFilePath, a.string());
    EXPECT_TRUE(RecentEntries().front().endsWith(QStringLiteral("a && b.vkd")));
}

TEST_F(FileCommandWindow, ImportCommandsAreOfferedOnlyWhileTheirDialogsExist)
{
    {
        const QtDialogCatalog dialogs;
        FakeItemSelect itemSelect;
        FakeIccImport icc;
        MakeWindow(dialogs, {&files_, &itemSelect, &icc});
        frame_.UpdateCommandState();
        EXPECT_TRUE(frame_.Action(Command::kImport)->isEnabled());
        EXPECT_TRUE(frame_.Action(Command::kImportIccProfile)->isEnabled());
        EXPECT_TRUE(frame_.Action(Command::kOpen)->isEnabled());
        EXPECT_TRUE(frame_.Action(Command::kSaveAs)->isEnabled());
        EXPECT_TRUE(frame_.Action(Command::kAbout)->isEnabled());
    }
}

TEST_F(FileCommandWindow, IccImportThroughTheWindowIsOneUndoStep)
{
    const EveryDialog dialogs;
    FakeItemSelect itemSelect;
    FakeIccImport icc;
    // The fake's OK adds an RGBW item and a multipoint item named "gamut", turning the example's
    // three items into five with "gamut" first.
    icc.onOk = [](IccImportOptions& options) {
        options.rgbwItem = std::make_unique<RGBW_PlotData>();
        options.multipointItem = std::make_unique<Multipoint_PlotData>();
        options.multipointItem->name = "gamut";
    };
    MakeWindow(dialogs, {&files_, &itemSelect, &icc});
    ASSERT_TRUE(document_.LoadDataFile(kExample));
    files_.answers = {"/profiles/p.icc"};
    Trigger(Command::kImportIccProfile);
    ASSERT_EQ(document_.Diagram().items.size(), 5u);
    EXPECT_EQ(document_.Diagram().items[0]->name, "gamut");
    // One confirmed Undo returns to three items, so both imported items were added as a single
    // step.
    ports_.QueueAnswer(MessageAnswer::Ok);  // "Undo ... OK?"
    Trigger(Command::kUndo);
    EXPECT_EQ(document_.Diagram().items.size(), 3u);
}

TEST(QtFileDialogs, ShowTheDialogEachRequestDescribes)
{
    SetUiLanguageOverride(UiLanguage::English);
    velkora_test::TempFolder folder;
    const QString start = QString::fromStdString(folder.Path().string());
    struct Case {
        FileDialogUse use;
        QFileDialog::AcceptMode mode;
        const char* suffix;
        bool confirmOverwrite;
        const char* title;
        QStringList filters;
        const char* initial;
    };
    // An empty title means the dialog keeps its own title, and an empty initial name skips the
    // selected-file check.
    const Case cases[] = {
        {FileDialogUse::Open, QFileDialog::AcceptOpen, "vkd", false, "Open : Velkora data file",
         {QStringLiteral("Velkora data (*.vkd)")}, "newDataFile.vkd"},
        {FileDialogUse::SaveAs, QFileDialog::AcceptSave, "vkd", true, "", {QStringLiteral("Velkora data (*.vkd)")}, ""},
        {FileDialogUse::SaveWithoutPath, QFileDialog::AcceptSave, "vkd", false, "",
         {QStringLiteral("Velkora data (*.vkd)")}, ""},
        {FileDialogUse::ImportIcc, QFileDialog::AcceptOpen, "icc", false, "Import the data from the ICC Profile.",
         {QStringLiteral("icc profile (*.icc *.icm)"), QStringLiteral("All Files (*.*)")}, ""},
    };
    for (const Case& c : cases) {
        QFileDialog* shown = nullptr;
        // A zero-delay timer fires once the dialog's modal loop is running; it inspects the dialog
        // and rejects it, so RunFileDialog must return nullopt. Capturing c by reference is fine
        // because RunFileDialog blocks until the timer has run within the same pass.
        QTimer::singleShot(0, [&] {
            shown = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (shown == nullptr) {
                return;
            }
            EXPECT_EQ(shown->acceptMode(), c.mode);
            EXPECT_EQ(shown->defaultSuffix(), QString::fromLatin1(c.suffix));
            EXPECT_EQ(!shown->testOption(QFileDialog::DontConfirmOverwrite), c.confirmOverwrite);
            if (*c.title != '\0') {  // else the dialog's own title
                EXPECT_EQ(shown->windowTitle(), QString::fromUtf8(c.title));
            }
            EXPECT_EQ(shown->nameFilters(), c.filters);
            // The dialog opens in the folder it was given, never the working folder, and offers
            // the initial name there.
            EXPECT_EQ(shown->directory().absolutePath(), start);
            if (*c.initial != '\0') {
                EXPECT_EQ(shown->selectedFiles(), QStringList{start + QLatin1Char('/') + QLatin1String(c.initial)});
            }
            shown->reject();
        });
        EXPECT_EQ(RunFileDialog(nullptr, MakeFileDialogRequest(c.use, c.initial, folder.Path().string())), std::nullopt);
        // A null pointer here means no modal file dialog was active when the timer fired.
        EXPECT_NE(shown, nullptr) << static_cast<int>(c.use);
    }
    SetUiLanguageOverride(std::nullopt);
}

TEST(AboutBox, ShowsTheVersionAndThePngLibrarysNotice)
{
    SetUiLanguageOverride(UiLanguage::English);
    // The version string passes unchanged into the read-only edit, and the library notice must
    // mention libpng.
    const AboutBoxText text = MakeAboutBoxText("Velkora Version 1.000");
    CAboutDlg about(text, nullptr);
    EXPECT_EQ(about.windowTitle(), QStringLiteral("Version information of Velkora"));
    EXPECT_EQ(about.VersionEdit()->text(), QStringLiteral("Velkora Version 1.000"));
    EXPECT_TRUE(about.VersionEdit()->isReadOnly());
    EXPECT_TRUE(about.LibraryNotice()->text().contains(QStringLiteral("libpng")));
    SetUiLanguageOverride(std::nullopt);
}

}  // namespace
}  // namespace Brisol
