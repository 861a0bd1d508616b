// Long work inside a command on the offscreen platform: it runs on a worker under a modal progress
// window that shows what it tells and closes at its end, and its messages reach the user.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMetaObject>
#include <QProgressBar>
#include <QWidget>
#include <chrono>
#include <thread>

#include "app/jobs/qt/CWaitMessage.h"
#include "app/jobs/qt/ModalProgressJob.h"
#include "platform/ProgressPort.h"
#include "platform/RecordingPorts.h"
#include "platform/UserPrompt.h"

namespace Brisol {
namespace {

// What the modal progress window shows, asked from the worker on the user-interface thread.
struct ShownWindow {
    bool modal = false;
    QString title;
    int overall = -1;
    bool stageBarShown = true;
};

ShownWindow AskWindow()
{
    ShownWindow shown;
    QMetaObject::invokeMethod(
        qApp,
        [&shown] {
            auto* window = qobject_cast<CWaitMessage*>(QApplication::activeModalWidget());
            if (window == nullptr) {
                return;
            }
            shown.modal = true;
            shown.title = window->windowTitle();
            shown.overall = window->findChild<QProgressBar*>(QStringLiteral("c%1").arg(CWaitMessage::kOverallBar))->value();
            shown.stageBarShown =
                window->findChild<QProgressBar*>(QStringLiteral("c%1").arg(CWaitMessage::kStageBar))->isVisible();
        },
        Qt::BlockingQueuedConnection);
    return shown;
}

TEST(ModalProgressJob, WorkRunsOnAWorkerUnderAModalWindowThatShowsItsProgress)
{
    RecordingPorts ports;
    QWidget parent;
    parent.show();
    std::thread::id worker;
    ShownWindow shown;
    RunModalProgressJob(&parent, [&](ProgressPort& progress) {
        worker = std::this_thread::get_id();
        progress.SetCaption(0, "Items from the clipboard");
        progress.SetPercent(40);
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        do {
            shown = AskWindow();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        } while (shown.overall != 40 && std::chrono::steady_clock::now() < end);
        // A message of the work is shown on the user-interface thread while the worker waits.
        ShowMessageBox("said from the worker");
    });
    EXPECT_NE(worker, std::thread::id());
    EXPECT_NE(worker, std::this_thread::get_id());
    EXPECT_TRUE(shown.modal);
    EXPECT_EQ(shown.title.toStdString(), "Items from the clipboard");
    // The work is one stage: its percent fills the one bar shown.
    EXPECT_EQ(shown.overall, 40);
    EXPECT_FALSE(shown.stageBarShown);
    EXPECT_EQ(ports.MessageTexts(), std::vector<std::string>{"said from the worker"});
    // The window closed with the work's end.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(parent.findChildren<CWaitMessage*>().isEmpty());
}

TEST(ModalProgressJob, QuickWorkEndsTheWindowToo)
{
    RecordingPorts ports;
    int runs = 0;
    RunModalProgressJob(nullptr, [&runs](ProgressPort&) { ++runs; });
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace Brisol
