// Making images from a window, on the offscreen platform: the settings dialog driven by keys and
// clicks, the progress window, and the Bitmap File command of a window whose job runs on a worker
// while the window stays live.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QClipboard>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <thread>

#include "app/document/BatchDiagramLoad.h"
#include "app/image/BitmapFileCommand.h"
#include "app/image/BmpSetSave.h"
#include "app/image/qt/BitmapFileWindow.h"
#include "app/image/qt/BmpSetSaveDlg.h"
#include "app/image/qt/ImageJobRunner.h"
#include "app/jobs/qt/CWaitMessage.h"
#include "app/jobs/qt/JobThreadPorts.h"
#include "core/ColorMatchingFunctions.h"
#include "model/ChromaticityFigure.h"
#include "platform/Canvas.h"
#include "platform/RecordingPorts.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/QtPorts.h"
#include "tests/support/TempFolder.h"

namespace Brisol {
namespace {

namespace fs = std::filesystem;
using D = BmpSetSave;

// Runs the event loop until `done` holds, for at most `ms` milliseconds.
bool WaitFor(const std::function<bool()>& done, int ms = 60000)
{
    // Events are processed in slices of up to 20 ms. The final done() is returned, so a condition
    // that becomes true right at the deadline still counts.
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return done();
}

template <class W = QWidget>
W* Control(QWidget& dialog, int id)
{
    // A missing control is recorded as a failure and null is returned, and the test goes on.
    W* widget = dialog.findChild<W*>(QStringLiteral("c%1").arg(id));
    EXPECT_NE(widget, nullptr) << "no control " << id;
    return widget;
}

void ClickOn(QWidget& dialog, int id)
{
    QTest::mouseClick(Control(dialog, id), Qt::LeftButton);
}

// Ctrl+A selects the whole text first, so the typed text replaces it.
void TypeInto(QWidget* box, const QString& text)
{
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
}

// This builds the settings dialog on its logic. The attach-question callback counts each question,
// records the working condition and returns attachAnswer; with the default 0, the dialog stays
// open.
struct SettingsDialog {
    explicit SettingsDialog(const BitmapMakingCondition& stored = BitmapMakingCondition::ProgramDefault(),
                            bool legendFrame = false)
        : logic(stored, false, legendFrame), dialog(logic, [this](const BitmapMakingCondition& working) {
              ++attachQuestions;
              askedWith = working;
              return attachAnswer;
          })
    {
        // The dialog is shown and activated, waiting up to 1 s, so that key clicks and Escape
        // reach it on the offscreen platform.
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        WaitFor([this] { return dialog.isActiveWindow(); }, 1000);
    }

    // ports is declared first, so it exists before the logic and dialog. The tests read the beeps
    // and status notes from it.
    RecordingPorts ports;
    BmpSetSave logic;
    int attachAnswer = 0;
    int attachQuestions = 0;
    BitmapMakingCondition askedWith;
    // The dialog is declared last, because it is built on logic and on a callback that reads the
    // members above it.
    BmpSetSaveDlg dialog;
};

TEST(BmpSetSaveDlg, EveryControlIsNamedByItsIdAndShowsTheLogic)
{
    SettingsDialog d;
    EXPECT_EQ(d.dialog.windowTitle().toStdString(), "Creating a bitmap of the chromaticity diagram");
    // Every id in the logic's control table must be found as a named child.
    for (int i = 0; i < D::kControlCount; ++i) {
        Control(d.dialog, D::kControlIds[i]);
    }
    EXPECT_TRUE(Control<QAbstractButton>(d.dialog, D::kRadioMiddle)->isChecked());
    EXPECT_FALSE(Control(d.dialog, D::kEditPixels)->isEnabled());
    EXPECT_FALSE(Control(d.dialog, D::kRadioWidth)->isEnabled());
    // The Lanczos box is hidden, not only disabled.
    EXPECT_FALSE(Control(d.dialog, D::kCheckLanczos)->isVisible());
    EXPECT_FALSE(Control(d.dialog, D::kRadioAutoAdjust)->isEnabled());
    EXPECT_FALSE(Control(d.dialog, D::kStaticQuality)->isEnabled());
    EXPECT_EQ(Control<QAbstractButton>(d.dialog, D::kRadioDirect)->text().toStdString(), "Specifies pixels number");

    // Choosing JPEG enables the three quality radios and their label.
    ClickOn(d.dialog, D::kRadioJpeg);
    for (int id : {D::kRadioQualityHigh, D::kRadioQualityMiddle, D::kRadioQualityLow, D::kStaticQuality}) {
        EXPECT_TRUE(Control(d.dialog, id)->isEnabled()) << id;
    }
    EXPECT_TRUE(Control<QAbstractButton>(d.dialog, D::kRadioJpeg)->isChecked());
    EXPECT_FALSE(Control<QAbstractButton>(d.dialog, D::kRadioPng)->isChecked());
    // A checked radio clicked again stays checked (the logic decides, not the button's toggle).
    ClickOn(d.dialog, D::kRadioJpeg);
    EXPECT_TRUE(Control<QAbstractButton>(d.dialog, D::kRadioJpeg)->isChecked());

    // The magnification radio enables the scroll bar. The label and the logic's lineMagnification
    // both follow the bar's value, reading "x 3" after the page-down.
    ClickOn(d.dialog, D::kRadioMagnification);
    auto* bar = Control<QScrollBar>(d.dialog, D::kScrollMagnification);
    ASSERT_TRUE(bar->isEnabled());
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(Control<QLabel>(d.dialog, D::kStaticMagnification)->text().toStdString(), "x 5");
    bar->triggerAction(QAbstractSlider::SliderPageStepSub);
    EXPECT_EQ(Control<QLabel>(d.dialog, D::kStaticMagnification)->text().toStdString(), "x 3");
    EXPECT_EQ(bar->value(), 3);
    EXPECT_EQ(d.logic.Working().lineMagnification, 3);
}

TEST(BmpSetSaveDlg, PixelBoxClampsWithABeepAndMakeFilesTakesTheWidth)
{
    SettingsDialog d;
    ClickOn(d.dialog, D::kRadioDirect);
    ClickOn(d.dialog, D::kRadioWidth);
    QWidget* box = Control(d.dialog, D::kEditPixels);
    ASSERT_TRUE(box->isEnabled());
    // A width of 5 is rejected when the focus leaves with Tab: the box is set to 10 with one beep.
    TypeInto(box, QStringLiteral("5"));
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_EQ(d.ports.BeepCount(), 1);
    EXPECT_EQ(qobject_cast<QLineEdit*>(box)->text().toStdString(), "10");

    TypeInto(box, QStringLiteral("800"));
    // The 800 is still in the focused box when Make Files is clicked, and it is taken anyway. A
    // directly typed width sets sizePreset to -1.
    ClickOn(d.dialog, D::kButtonMakeFiles);
    EXPECT_EQ(d.dialog.result(), QDialog::Accepted);
    EXPECT_EQ(d.logic.Closed(), D::Close::MakeFiles);
    EXPECT_EQ(d.logic.Working().sizePreset, -1);
    EXPECT_EQ(d.logic.Working().pixelCount, 800);
}

TEST(BmpSetSaveDlg, EscapeCancelsAndTheAttachQuestionCanKeepTheDialogOpen)
{
    {
        SettingsDialog d;
        // Escape rejects the dialog, and the logic records Cancel.
        QTest::keyClick(&d.dialog, Qt::Key_Escape);
        EXPECT_EQ(d.dialog.result(), QDialog::Rejected);
        EXPECT_EQ(d.logic.Closed(), D::Close::Cancel);
    }
    {
        SettingsDialog d;
        // The question's answer of 0 keeps the dialog open with attachPosition 0. An answer of 7
        // then closes it and stores 7.
        ClickOn(d.dialog, D::kButtonMainAndLegend);
        EXPECT_EQ(d.attachQuestions, 1);
        EXPECT_TRUE(d.dialog.isVisible()) << "the attach question was cancelled";
        EXPECT_EQ(d.logic.Working().attachPosition, 0);
        d.attachAnswer = 7;
        ClickOn(d.dialog, D::kButtonMainAndLegend);
        EXPECT_EQ(d.dialog.result(), QDialog::Accepted);
        EXPECT_EQ(d.logic.Working().attachPosition, 7);
    }
    {
        // When a legend frame is present, no question is asked and the position is 13.
        SettingsDialog d(BitmapMakingCondition::ProgramDefault(), true);
        ClickOn(d.dialog, D::kButtonMainAndLegend);
        EXPECT_EQ(d.attachQuestions, 0);
        EXPECT_EQ(d.logic.Working().attachPosition, 13);
    }
}

TEST(BmpSetSaveDlg, StoredFormatSevenOpensAsPngWithAStatusNote)
{
    BitmapMakingCondition stored = BitmapMakingCondition::ProgramDefault();
    // The stored format 7 opens with PNG checked, and one status note that mentions 7.
    stored.fileFormat = 7;
    SettingsDialog d(stored);
    EXPECT_TRUE(Control<QAbstractButton>(d.dialog, D::kRadioPng)->isChecked());
    ASSERT_EQ(d.ports.StatusTexts().size(), 1u);
    EXPECT_NE(d.ports.StatusTexts().front().find("7"), std::string::npos);
}

TEST(CWaitMessage, ShowsTheStateAndClosesOnlyAtTheEnd)
{
    CWaitMessage window;
    window.show();
    // The title from the window's template is kept until caption 0 is set.
    const QString templateTitle = window.windowTitle();
    EXPECT_EQ(templateTitle.toStdString(), "Making a graph");
    EXPECT_FALSE(window.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(Control(window, CWaitMessage::kCancel)->isVisible());
    EXPECT_EQ(Control<QLabel>(window, CWaitMessage::kFirstLabel)->text(), QString());

    WaitMessageState state;
    // After three stages at 40%, the stage bar shows 40 and the overall bar 42.
    state.NextStage();
    state.NextStage();
    state.NextStage();
    state.SetPercent(40);
    state.SetCaption(1, "Rendering");
    window.Show(state);
    // Caption 1 fills the first label, and caption 0 becomes the window title.
    EXPECT_EQ(window.windowTitle(), templateTitle) << "no title named yet";
    EXPECT_EQ(Control<QProgressBar>(window, CWaitMessage::kStageBar)->value(), 40);
    EXPECT_EQ(Control<QProgressBar>(window, CWaitMessage::kOverallBar)->value(), 42);
    EXPECT_EQ(Control<QLabel>(window, CWaitMessage::kFirstLabel)->text().toStdString(), "Rendering");
    state.SetCaption(0, "chart.png");
    window.Show(state);
    EXPECT_EQ(window.windowTitle().toStdString(), "chart.png");

    // Neither Escape nor close() hides the window. Only Finish does.
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    window.Finish();
    EXPECT_FALSE(window.isVisible());
}

// A main window with the Bitmap File command, as the program's window offers it.
class ImageWindow : public QMainWindow {
public:
    // runner, window and command are declared last, in that order, so each is built after the
    // members it uses. The first callback claims busy: std::exchange sets it true and returns its
    // old value, so the claim succeeds only when busy was false. The second callback releases it,
    // the third reports legendFrame, and the fourth counts attach questions and always answers 0.
    ImageWindow()
        : runner(this),
          window(this, runner,
                 {[this] { return !std::exchange(busy, true); }, [this] { busy = false; },
                  [this] { return legendFrame; },
                  [this](const BitmapMakingCondition&) {
                      ++attachQuestions;
                      return 0;
                  }}),
          command(window, conditions, remembered)
    {
        auto* button = new QPushButton(QStringLiteral("Bitmap File"), this);
        // The button is named c1057 so BitmapFile can find and click it. A click runs the command
        // on diagram with an empty second argument.
        button->setObjectName(QStringLiteral("c1057"));
        setCentralWidget(button);
        connect(button, &QPushButton::clicked, this, [this] { command.OnBitmapFile(diagram, {}); });
        // The save-file question is recorded in asked and answered with chosen.
        window.askSaveFileName = [this](const SaveFileRequest& request) {
            asked = request;
            return chosen;
        };
        // The current conditions start from the program defaults with anti-aliasing turned off.
        conditions.current = BitmapMakingCondition::ProgramDefault();
        conditions.current.antiAlias = false;
    }

    void closeEvent(QCloseEvent* event) override
    {
        // While the runner refuses the close, the event is ignored and the window stays open. The
        // large-job test shows such a close happening at the job's end.
        if (runner.RequestClose()) {
            QMainWindow::closeEvent(event);
        } else {
            event->ignore();
        }
    }

    // Clicks Bitmap File; `drive` works the settings dialog once it is open.
    void BitmapFile(const std::function<void(QWidget&)>& drive)
    {
        // The zero-delay timer fires inside the settings dialog's modal loop, which the click
        // below enters. The ASSERT ends only this lambda.
        QTimer::singleShot(0, this, [drive] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr);
            drive(*dialog);
        });
        QTest::mouseClick(findChild<QWidget*>(QStringLiteral("c1057")), Qt::LeftButton);
    }

    ChromaticityFigure diagram;
    BitmapConditionSettings conditions;
    std::string remembered;
    bool busy = false;
    // An empty value means no legend frame has been placed.
    std::optional<LegendFramePlacement> legendFrame;
    int attachQuestions = 0;
    std::optional<std::string> chosen;
    std::optional<SaveFileRequest> asked;
    ImageJobRunner runner;
    BitmapFileWindow window;
    BitmapFileCommand command;
};

class ImageWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The colour matching functions, the Qt canvas factory and the clipboard port are
        // installed before anything is drawn or copied.
        LoadColorMatchingFunctions(false, 2);
        InstallCanvasFactory(&QtCanvasFactory());
        InstallClipboardPort(&clipboard);
        const std::string example = (fs::path(VELKORA_SOURCE_DIR) / "tests" / "data" / "rgb-systems-first.vkd").string();
        // The test diagram is read with the batch loader straight into the window's diagram.
        ASSERT_TRUE(LoadDiagramForBatch(w.diagram, example));
        w.show();
    }
    // The canvas factory is removed so that later tests do not draw through it.
    void TearDown() override { InstallCanvasFactory(nullptr); }

    // This chooses a directly typed width, enters pixels, and closes with the given button.
    void DirectWidth(QWidget& dialog, int pixels, int closeButton)
    {
        ClickOn(dialog, D::kRadioDirect);
        ClickOn(dialog, D::kRadioWidth);
        TypeInto(Control(dialog, D::kEditPixels), QString::number(pixels));
        ClickOn(dialog, closeButton);
    }

    // ports is built before w, so the window's status texts are recorded here.
    RecordingPorts ports;
    QtClipboardPort clipboard;
    velkora_test::TempFolder folder;
    ImageWindow w;
};

TEST_F(ImageWindowTest, MakeFilesWritesTheChartAndSaysReady)
{
    // chosen answers the save-file question.
    w.chosen = (folder.Path() / "chart.png").string();
    w.BitmapFile([this](QWidget& dialog) { DirectWidth(dialog, 800, D::kButtonMakeFiles); });
    // The test waits until the job has ended and the busy claim has been released.
    ASSERT_TRUE(WaitFor([this] { return !w.runner.IsRunning() && !w.busy; }));
    const QImage chart(QString::fromStdString(*w.chosen));
    ASSERT_FALSE(chart.isNull());
    EXPECT_EQ(chart.width(), 800);
    // 800 x 7.142857 is 5714.29, which is stored as 5714.
    EXPECT_EQ(chart.dotsPerMeterX(), 5714) << "800 x 7.142857";
    // The legend image is written next to the chart, with _L added to its name.
    EXPECT_FALSE(QImage(QString::fromStdString((folder.Path() / "chart_L.png").string())).isNull());
    ASSERT_FALSE(ports.StatusTexts().empty());
    EXPECT_EQ(ports.StatusTexts().back(), "Ready");
    // The chosen path and the width are kept for next time.
    EXPECT_EQ(w.remembered, *w.chosen);
    EXPECT_EQ(w.conditions.current.pixelCount, 800);
}

TEST_F(ImageWindowTest, ClipboardTargetsHoldThePicture)
{
    // The clipboard is cleared so that an old picture cannot pass the check.
    QGuiApplication::clipboard()->clear();
    w.BitmapFile([this](QWidget& dialog) { DirectWidth(dialog, 300, D::kButtonMain); });
    ASSERT_TRUE(WaitFor([this] { return !w.runner.IsRunning() && !w.busy; }));
    // Copying to the clipboard never asks for a file name.
    EXPECT_FALSE(w.asked.has_value()) << "no file dialog for the clipboard";
    const QImage picture = QGuiApplication::clipboard()->image();
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.width(), 300);

    // With a legend frame placed by a drag, "Main+Legend" attaches at 13 without the question.
    w.legendFrame = LegendFramePlacement{20, 10, 400};
    // The dialog is closed with Main+Legend and nothing typed.
    w.BitmapFile([](QWidget& dialog) { ClickOn(dialog, D::kButtonMainAndLegend); });
    ASSERT_TRUE(WaitFor([this] { return !w.runner.IsRunning() && !w.busy; }));
    EXPECT_EQ(w.attachQuestions, 0);
    EXPECT_EQ(w.conditions.current.attachPosition, 13);
}

TEST_F(ImageWindowTest, LargeJobKeepsTheWindowLiveAndCloseWaitsForIt)
{
    w.chosen = (folder.Path() / "big.png").string();
    std::set<std::string> captions;
    std::set<std::string> titles;
    int stageMax = 0;
    int overallMax = 0;
    // Each progress report takes a snapshot of the progress window's caption c1094, its title, and
    // its bars c1092 and c1093, but only while that window exists.
    QObject::connect(&w.runner, &ImageJobRunner::progressChanged, &w, [&](int, const QString&) {
        if (CWaitMessage* progress = w.runner.ProgressWindow()) {
            captions.insert(progress->findChild<QLabel*>(QStringLiteral("c1094"))->text().toStdString());
            titles.insert(progress->windowTitle().toStdString());
            stageMax = std::max(stageMax, progress->findChild<QProgressBar*>(QStringLiteral("c1092"))->value());
            overallMax = std::max(overallMax, progress->findChild<QProgressBar*>(QStringLiteral("c1093"))->value());
        }
    });
    int ticksDuringJob = 0;
    // The 1 ms timer counts only the ticks that come while the job runs, which proves that the
    // user-interface loop keeps turning during the job.
    QTimer tick;
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, &w, [&] {
        if (w.runner.IsRunning()) {
            ++ticksDuringJob;
        }
    });
    tick.start();

    // A 3000 px width keeps the job running after the click returns, so the checks below see it
    // live.
    w.BitmapFile([this](QWidget& dialog) { DirectWidth(dialog, 3000, D::kButtonMakeFiles); });
    ASSERT_TRUE(w.runner.IsRunning());
    CWaitMessage* progress = w.runner.ProgressWindow();
    ASSERT_NE(progress, nullptr);
    EXPECT_TRUE(progress->isVisible());
    // Escape on the progress window does not stop the job, and the window's close is refused while
    // the job runs.
    QTest::keyClick(progress, Qt::Key_Escape);
    EXPECT_FALSE(w.close()) << "the window waits for the job";
    EXPECT_TRUE(w.isVisible());
    // The busy claim stays held for the whole job.
    EXPECT_TRUE(w.busy);
    // A second command while the job runs is refused.
    w.command.OnBitmapFile(w.diagram, {});
    EXPECT_TRUE(w.runner.IsRunning());

    // When the job ends, the close requested earlier is carried out, and the progress window is
    // gone.
    ASSERT_TRUE(WaitFor([this] { return !w.runner.IsRunning(); }));
    EXPECT_FALSE(w.isVisible()) << "the close asked for during the job happened at its end";
    EXPECT_EQ(w.runner.ProgressWindow(), nullptr);
    // This joins every caption seen, for the failure messages below.
    const auto seen = [&captions] {
        std::string all;
        for (const auto& c : captions) {
            all += "[" + c + "]";
        }
        return all;
    };
    // rfind with position 0 is a starts-with test.
    EXPECT_TRUE(std::any_of(captions.begin(), captions.end(), [](const std::string& c) { return c.rfind("Rendering", 0) == 0; }))
        << seen();
    EXPECT_TRUE(captions.count("save the Bitmap file")) << seen();
    EXPECT_TRUE(titles.count("big.png"));
    EXPECT_GT(stageMax, 0);
    EXPECT_GT(overallMax, 0);
    EXPECT_GT(ticksDuringJob, 0) << "the user-interface thread ran while the job rendered";
    // The saved file has the full 3000 px width.
    EXPECT_EQ(QImage(QString::fromStdString(*w.chosen)).width(), 3000);
}

TEST(ImageJobRunner, JobRunsOffTheUiThreadAndItsEndComesBack)
{
    RecordingPorts ports;
    QWidget owner;
    ImageJobRunner runner(&owner);
    // The counter is atomic because the job thread reads it while the user-interface thread
    // increments it.
    std::atomic<int> uiTicks{0};
    QTimer tick;
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, &owner, [&] { ++uiTicks; });
    tick.start();
    QThread* jobThread = nullptr;
    QThread* doneThread = nullptr;
    bool made = false;
    std::string asked;
    // Start takes the job and the callback for its end, and returns false while a job is already
    // running.
    ASSERT_TRUE(runner.Start(
        [&](ProgressPort& progress) {
            jobThread = QThread::currentThread();
            progress.SetCaption(1, "Working");
            // The job waits until the user-interface thread has served its timer several times.
            while (uiTicks.load() < 5) {
                QThread::yieldCurrentThread();
            }
            // AskYesNo and SetStatusMessage called from the job reach ports, and the question gets
            // the queued Yes.
            ports.QueueAnswer(MessageAnswer::Yes);
            asked = AskYesNo("Go on?") == MessageAnswer::Yes ? "yes" : "no";
            SetStatusMessage("from the job");
            return true;
        },
        [&](bool result) {
            doneThread = QThread::currentThread();
            made = result;
        }));
    // The first job is still waiting for ticks here, so a second Start is refused.
    EXPECT_FALSE(runner.Start([](ProgressPort&) { return true; }, nullptr)) << "one job at a time";
    ASSERT_TRUE(WaitFor([&] { return !runner.IsRunning(); }, 10000));
    EXPECT_NE(jobThread, QThread::currentThread());
    // The end callback runs on the user-interface thread, not the job's.
    EXPECT_EQ(doneThread, QThread::currentThread());
    EXPECT_TRUE(made);
    EXPECT_EQ(asked, "yes");
    EXPECT_EQ(ports.StatusTexts(), std::vector<std::string>{"from the job"});
    EXPECT_EQ(&CurrentStatusPort(), static_cast<StatusPort*>(&ports)) << "the job's ports are taken down";
}

TEST(JobThreadPorts, WorkerCallsWaitForTheUiThreadUntilAbandoned)
{
    RecordingPorts ports;
    // The wrapper is kept on the heap so it can be reset mid-test, showing that ports becomes
    // current again.
    auto wrapped = std::make_unique<JobThreadPorts>();
    SetStatusMessage("from the window");
    EXPECT_EQ(ports.StatusTexts(), std::vector<std::string>{"from the window"}) << "the window's own calls pass";

    // A worker's question waits for the user-interface thread, which answers it.
    ports.QueueAnswer(MessageAnswer::Yes);
    MessageAnswer answer = MessageAnswer::Cancel;
    // The worker's question is answered once the user-interface thread processes events inside
    // WaitFor, and only then is the thread joined.
    std::thread asking([&] { answer = AskYesNo("Go on?"); });
    ASSERT_TRUE(WaitFor([&] { return ports.Messages().size() == 1; }, 5000));
    asking.join();
    EXPECT_EQ(answer, MessageAnswer::Yes);

    // Abandoned while the user-interface thread serves nothing: the worker is released with Cancel
    // and its question never shows.
    std::atomic<bool> started{false};
    answer = MessageAnswer::Yes;
    std::thread abandoned([&] {
        started = true;
        answer = AskYesNo("Still there?");
    });
    while (!started.load()) {
        std::this_thread::yield();
    }
    wrapped->Abandon();
    abandoned.join();
    EXPECT_EQ(answer, MessageAnswer::Cancel);
    // Processing events after the abandonment still shows no second message, so the abandoned
    // question never reached ports.
    QCoreApplication::processEvents();
    EXPECT_EQ(ports.Messages().size(), 1u);
    // Resetting the wrapper hands the prompt port back to ports.
    wrapped.reset();
    EXPECT_EQ(&CurrentPromptPort(), static_cast<PromptPort*>(&ports)) << "the wrapped ports are back";
}

}  // namespace
}  // namespace Brisol
