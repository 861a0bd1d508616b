// The main window on the offscreen platform: toolbar, status bar, commands while the view is busy,
// the question before closing and the start-up task with the window.
#include <gtest/gtest.h>

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/batch/BatchJobs.h"
#include "app/document/VelkoraDoc.h"
#include "app/state/AppSharedValues.h"
#include "app/state/CommandIds.h"
#include "app/view/qt/VelkoraView.h"
#include "app/window/CommandState.h"
#include "app/window/StartupTask.h"
#include "app/window/qt/MainFrame.h"
#include "app/window/qt/QtTranslation.h"
#include "controls/qt/CResizeSheet.h"
#include "core/StringTable.h"
#include "dialogs/item/qt/ItemListCtrl.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingPorts.h"
#include "platform/SettingsStore.h"
#include "tests/support/TempFolder.h"

namespace Brisol {

// A stand-in for the view: it only says when it is busy.
class BusyView : public QWidget {
    Q_OBJECT
public:
    // The frame holds this widget through SetView, and the busy test expects it to grey its
    // commands on this signal.
    void SetBusy(bool busy) { emit busyChanged(busy); }
signals:
    void busyChanged(bool busy);
};

namespace {

namespace fs = std::filesystem;

// The example that the closing and start-up tests load; its file name appears in the window title.
const std::string kExample = (fs::path(VELKORA_SOURCE_DIR) / "tests" / "data" / "rgb-systems-first.vkd").string();

class MainFrameTest : public ::testing::Test {
protected:
    MainFrameTest()
    {
        SetUiLanguageOverride(UiLanguage::English);
        // Both flags are shared application state, so each test resets them before it starts.
        UndoAvailableFlag.Set(false);
        RedoAvailableFlag.Set(false);
    }
    ~MainFrameTest() override { SetUiLanguageOverride(std::nullopt); }

    velkora_test::TempFolder folder_;
    MemorySettingsStore store_;
    RecordingPorts ports_;
    CVelkoraDoc doc_{store_, folder_.Folder()};
    CMainFrame frame_{doc_};
};

TEST_F(MainFrameTest, TheToolbarHoldsTwelvePositionsWithItsIconsAndButtonSizes)
{
    const QList<QAction*> positions = frame_.ToolBar()->actions();
    ASSERT_EQ(positions.size(), 12);
    // kToolbarCommands lists the twelve positions in order, with 0 marking a separator.
    for (int i = 0; i < 12; ++i) {
        const unsigned id = kToolbarCommands[static_cast<std::size_t>(i)];
        if (id == 0) {
            EXPECT_TRUE(positions[i]->isSeparator()) << i;
            continue;
        }
        EXPECT_EQ(positions[i], frame_.Action(id)) << i;
        EXPECT_FALSE(positions[i]->icon().isNull()) << id;
        // Drawn at the band's size for this screen (ratio 1 here): 16 pixels.
        const QPixmap pixmap = positions[i]->icon().pixmap(QSize(16, 16), 1.0);
        EXPECT_EQ(pixmap.size(), QSize(16, 16)) << id;
        // Each button is 23 by 22 pixels, larger than its 16-pixel image.
        EXPECT_EQ(frame_.ToolBar()->widgetForAction(positions[i])->size(), QSize(23, 22)) << id;
    }
    EXPECT_EQ(frame_.Band().imageSize, 16);
    // Seven top-level menus.
    EXPECT_EQ(frame_.menuBar()->actions().size(), 7);

    // Accelerators, Redo without one.
    EXPECT_EQ(frame_.Action(Command::kUndo)->shortcuts(),
              (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::ALT | Qt::Key_Backspace)}));
    EXPECT_EQ(frame_.Action(Command::kPaste)->shortcuts(),
              (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)}));
    EXPECT_EQ(frame_.Action(Command::kNew)->shortcuts(), (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_N)}));
    EXPECT_TRUE(frame_.Action(Command::kRedo)->shortcuts().isEmpty());
}

TEST_F(MainFrameTest, StatusPanesProgressAndObserver)
{
    frame_.SetStatusText("A");
    frame_.SetStatusText("B");
    // Pane 1 shows the message before the current one, after an arrow: after A and then B, pane 0
    // is B and pane 1 is " <-- A".
    EXPECT_EQ(frame_.PaneText(0), "B");
    EXPECT_EQ(frame_.PaneText(1), " <-- A");
    frame_.SetStatusReady();
    frame_.SetStatusReady();
    EXPECT_EQ(frame_.PaneText(0), "Ready");
    // Calling Ready twice does not push Ready into pane 1; the second call leaves " <-- B".
    EXPECT_EQ(frame_.PaneText(1), " <-- B");
    // The document's messages reach the same panes.
    SetStatusMessage("File was Saved", false);
    EXPECT_EQ(frame_.PaneText(0), "File was Saved");
    EXPECT_EQ(frame_.PaneText(1), " <-- Ready");

    frame_.SetReadoutText("250, 240, 230");
    EXPECT_EQ(frame_.PaneText(2), "250, 240, 230");
    frame_.SetProgress(40);
    EXPECT_TRUE(frame_.ProgressShown());
    // A negative value hides the progress bar that 40 showed.
    frame_.SetProgress(-1);
    EXPECT_FALSE(frame_.ProgressShown());
    frame_.SetObserverField(10);
    // An observer field of 10 reads "10 deg. field" in pane 3.
    EXPECT_EQ(frame_.PaneText(3), "10 deg. field");
}

// A message wider than the message pane's own width (the refused Delete of a spectrum's fixed
// rows) shows whole in a wide window, in both languages, taking its room from the replaced
// message beside it; a short message gives the room back.
TEST_F(MainFrameTest, ALongMessageShowsWholeInTheStatusBar)
{
    // The window is made wide enough for the sentence in either language.
    frame_.resize(1500, 700);
    frame_.show();
    auto* pane = frame_.findChild<QLabel*>(QStringLiteral("messagePane"));
    ASSERT_NE(pane, nullptr);
    for (const UiLanguage language : {UiLanguage::English, UiLanguage::Japanese}) {
        SetUiLanguageOverride(language);
        // Resource 14308 is loaded after the language switch, so each pass checks that language's
        // own text.
        const std::string sentence = LoadResString(14308);
        frame_.SetStatusText("A");
        frame_.SetStatusText(sentence);
        // The status bar's layout is activated before the pane is measured, so its width reflects
        // the new text.
        frame_.statusBar()->layout()->activate();
        EXPECT_EQ(frame_.PaneText(0).toStdString(), sentence);
        EXPECT_GE(pane->contentsRect().width(), pane->fontMetrics().horizontalAdvance(QString::fromStdString(sentence)))
            << sentence;
        // The tooltip also holds the whole sentence.
        EXPECT_EQ(pane->toolTip().toStdString(), sentence);
    }
    frame_.SetStatusText("B");
    frame_.statusBar()->layout()->activate();
    // A short message gives the pane back its own width of 400 pixels.
    EXPECT_EQ(pane->width(), 400);
}

TEST_F(MainFrameTest, ABusyViewGreysSixMenusAndTheEightToolbarCommands)
{
    BusyView* view = new BusyView;
    frame_.SetView(view);
    for (const unsigned id : kToolbarCommands) {
        if (id != 0) {
            // Every toolbar command gets an empty handler, so each of them is connected and can be
            // enabled.
            frame_.ConnectCommand(id, [] {});
        }
    }
    UndoAvailableFlag.Set(true);
    // Undo and Redo are made available, so only the busy state decides whether they are greyed.
    RedoAvailableFlag.Set(true);
    frame_.UpdateCommandState();
    const QList<QAction*> menus = frame_.menuBar()->actions();
    const auto expectOffered = [&](bool free) {
        for (int i = 0; i < menus.size(); ++i) {
            // Menus before index kMenusGreyedWhileBusy follow the busy state; the menus from that
            // index on stay enabled either way.
            EXPECT_EQ(menus[i]->isEnabled(), free || i >= kMenusGreyedWhileBusy) << i;
        }
        for (const unsigned id : kToolbarCommands) {
            if (id != 0 && id != Command::kAbout) {
                EXPECT_EQ(frame_.Action(id)->isEnabled(), free) << id;
            }
        }
        // About stays enabled whether or not the view is busy.
        EXPECT_TRUE(frame_.Action(Command::kAbout)->isEnabled());
    };
    view->SetBusy(true);
    expectOffered(false);
    view->SetBusy(false);
    expectOffered(true);

    // Undo follows its step; an unconnected command stays grey.
    UndoAvailableFlag.Set(false);
    // CommandStateChanged re-reads the flags without any busy change.
    frame_.CommandStateChanged();
    EXPECT_FALSE(frame_.Action(Command::kUndo)->isEnabled());
    EXPECT_TRUE(frame_.Action(Command::kRedo)->isEnabled());
    // Rendering Color Space got no handler in this test, so it stays grey even with the view free.
    EXPECT_FALSE(frame_.Action(Command::kRenderingColorSpace)->isEnabled());
}

TEST_F(MainFrameTest, ClosingAsksOnlyForModifiedData)
{
    ASSERT_TRUE(doc_.LoadDataFile(kExample));
    // The title is "Velkora", two spaces, then the loaded file's name.
    EXPECT_EQ(frame_.windowTitle(), "Velkora  rgb-systems-first.vkd");
    struct Case {
        bool modified;
        std::optional<MessageAnswer> answer;
        bool closes;
    };
    // An unmodified diagram closes without a question. A modified one asks with message 308:
    // Cancel keeps the window open, and No lets it close.
    for (const Case& c : {Case{false, std::nullopt, true}, Case{true, MessageAnswer::Cancel, false},
                          Case{true, MessageAnswer::No, true}}) {
        doc_.Diagram().modified = c.modified;
        // Clearing ports_ leaves only this case's messages and answers.
        ports_.Clear();
        if (c.answer) {
            ports_.QueueAnswer(*c.answer);
        }
        QCloseEvent event;
        QCoreApplication::sendEvent(&frame_, &event);
        EXPECT_EQ(event.isAccepted(), c.closes) << c.modified;
        EXPECT_EQ(ports_.MessageTexts(), c.modified ? std::vector<std::string>{LoadResString(308)}
                                                    : std::vector<std::string>{});
    }
    // Forced (a batch run), nothing is asked.
    doc_.Diagram().modified = true;
    ports_.Clear();
    // With force close set, a modified diagram closes and no message is recorded.
    frame_.SetForceClose(true);
    QCloseEvent event;
    QCoreApplication::sendEvent(&frame_, &event);
    EXPECT_TRUE(event.isAccepted());
    EXPECT_TRUE(ports_.Messages().empty());
}

// The program's window shown at `size`, its view's form laid out for it.
struct ShownWindow {
    // Events are processed after show and resize, so the window has its size before SetLayoutMode
    // lays out the form it read from the store.
    explicit ShownWindow(SettingsStore& store, const fs::path& folder, QSize size) : doc(store, folder.string())
    {
        view = new CVelkoraView(doc, frame);
        view->ReadSettings(store);
        view->InitialUpdate();
        frame.SetView(view);
        frame.resize(size);
        frame.show();
        QCoreApplication::processEvents();
        view->SetLayoutMode(view->FormNumber(), false);
    }
    // Hides the window so it does not stay shown for the next case or test.
    ~ShownWindow() { frame.hide(); }
    CVelkoraDoc doc;
    CMainFrame frame{doc};
    CVelkoraView* view = nullptr;
};

// The start-up task's layout step reaches the real view: a window that grew after its first
// layout has its form laid out for the size it has now, as a window made at that size has.
TEST_F(MainFrameTest, TheStartupLayoutStepLaysTheViewOutForTheWindowsSize)
{
    for (const int form : {1, 2}) {
        MemorySettingsStore store;
        // Each pass stores the form number that the view reads through ReadSettings.
        store.SetInt("DIALOGFORM", "FORMNUMBER", form);
        const ShownWindow made(store, folder_.Path(), QSize(1400, 950));
        // The geometry of a window made at 1400 by 950 is the target.
        const QRect wanted = made.view->ItemList()->geometry();

        ShownWindow grown(store, folder_.Path(), QSize(960, 700));
        const QRect first = grown.view->ItemList()->geometry();
        // Made at 960 by 700, the list must start elsewhere, otherwise the checks below would
        // prove nothing.
        ASSERT_NE(first, wanted) << form;
        grown.frame.resize(1400, 950);
        QCoreApplication::processEvents();
        // A resize alone leaves the list where it was; ApplyFormLayout then moves it to where the
        // window made at the new size has it.
        EXPECT_EQ(grown.view->ItemList()->geometry(), first) << form << ": a resize alone lays nothing out";
        grown.frame.ApplyFormLayout();
        EXPECT_EQ(grown.view->ItemList()->geometry(), wanted) << form;
        EXPECT_EQ(grown.view->FormNumber(), form);
    }
}

// A file handed over by a later start brings a minimised window back as it was before it was
// minimised; a window that is not minimised keeps its state.
TEST_F(MainFrameTest, RestoringClearsOnlyTheMinimisedState)
{
    struct Case {
        Qt::WindowStates before;
        Qt::WindowStates after;
    };
    // Minimised over maximised comes back maximised, minimised alone comes back to no state, and
    // windows that are not minimised keep their state.
    for (const Case& c : {Case{Qt::WindowMinimized | Qt::WindowMaximized, Qt::WindowMaximized},
                          Case{Qt::WindowMinimized, Qt::WindowNoState},
                          Case{Qt::WindowMaximized, Qt::WindowMaximized}, Case{Qt::WindowNoState, Qt::WindowNoState}}) {
        frame_.show();
        frame_.setWindowState(c.before);
        frame_.RestoreAndRaise();
        // WindowActive is masked out, so whether the platform activated the window does not affect
        // the comparison.
        EXPECT_EQ(frame_.windowState() & ~Qt::WindowActive, c.after) << c.before.toInt();
        frame_.hide();
        // The window is hidden and reset, so each case starts from the same state.
        frame_.setWindowState(Qt::WindowNoState);
    }
}

std::string Bytes(const fs::path& path)
{
    // Reads the whole file into a string for a byte-for-byte comparison; a file that cannot be
    // opened gives an empty string.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(MainFrameTest, TheStayOpenImageModeWritesWhatBmpoutWritesThenShowsTheArea)
{
    MemorySettingsStore settings;
    settings.SetInt("BITMAPDEFAULT", "SIZE", -1);
    settings.SetInt("BITMAPDEFAULT", "WIDTH", 240);
    settings.SetInt("BITMAPDEFAULT", "FORM", 0);
    // The batch job reads these values through the installed store, which is removed after the
    // second run.
    InstallSettingsStore(&settings);
    CommandLine line;
    line.mode = RunMode::BitmapOut;
    line.dataPath = kExample;
    line.areaNumber = 2;
    line.bitmapPath = (folder_.Path() / "a.bmp").string();
    std::string failure;
    // The plain bitmap-out job writes the reference a.bmp, along with a_L.bmp beside it.
    ASSERT_EQ(RunBatchJobInApplication(line, failure), 0) << failure;

    line.mode = RunMode::BitmapOutStay;
    line.bitmapPath = (folder_.Path() / "b.bmp").string();
    // The stay-open mode runs the same job through the start-up task, writing b.bmp and b_L.bmp
    // for comparison with the reference files.
    const int code = RunStartupTask(line, doc_, frame_, {}, [](const CommandLine& job, std::string& reason) {
        return RunBatchJobInApplication(job, reason);
    });
    InstallSettingsStore(nullptr);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(Bytes(folder_.Path() / "a.bmp"), Bytes(folder_.Path() / "b.bmp"));
    EXPECT_EQ(Bytes(folder_.Path() / "a_L.bmp"), Bytes(folder_.Path() / "b_L.bmp"));
    EXPECT_TRUE(frame_.isVisible());
    // With areaNumber 2, the current area ends up at AreaCount() - 2.
    EXPECT_EQ(doc_.Diagram().currentArea, doc_.Diagram().AreaCount() - 2);
    EXPECT_EQ(frame_.windowTitle(), "Velkora  rgb-systems-first.vkd");

    // A job that fails says why in pane 0 and makes the exit code 1.
    line.areaNumber = 99;
    const int failed = RunStartupTask(line, doc_, frame_, {}, [](const CommandLine& job, std::string& reason) {
        return RunBatchJobInApplication(job, reason);
    });
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(frame_.PaneText(0).toStdString().rfind("BMPOUT: ", 0), 0u) << frame_.PaneText(0).toStdString();
    // Force close lets the window close without the modified-data question.
    frame_.SetForceClose(true);
    frame_.close();
}

TEST(QtTranslation, TheJapaneseInterfaceGetsQtsOwnButtonsInJapanese)
{
    QCoreApplication& application = *QCoreApplication::instance();
    SetUiLanguageOverride(UiLanguage::English);
    // With English, no translation is installed and the call returns false.
    EXPECT_FALSE(InstallQtTranslation(application));
    SetUiLanguageOverride(UiLanguage::Japanese);
    ASSERT_TRUE(InstallQtTranslation(application));
    QMessageBox box(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("q"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_TRUE(box.button(QMessageBox::Yes)->text().contains(QStringLiteral("はい")));
    EXPECT_TRUE(box.button(QMessageBox::No)->text().contains(QStringLiteral("いいえ")));
    EXPECT_TRUE(box.button(QMessageBox::Cancel)->text().contains(QStringLiteral("キャンセル")));
    // The property sheets' own buttons too.
    CResizeSheet sheet("t");
    sheet.show();
    EXPECT_TRUE(sheet.CancelButton()->text().contains(QStringLiteral("キャンセル")));
    sheet.hide();
    // Every translator the application holds is removed and deleted, so later tests see Qt's
    // default texts again.
    for (QTranslator* translator : application.findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    SetUiLanguageOverride(std::nullopt);
}

}  // namespace
}  // namespace Brisol

#include "MainFrameTest.moc"
