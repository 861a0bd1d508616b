// Long work inside a command on the offscreen platform: it runs on a worker under a modal progress
// window that shows what it tells and closes at its end, and its messages reach the user.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMetaObject>
#include <QProgressBar>
#include <QWidget>
#include <chrono>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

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

// A prompt port that notes, for each message, whether a progress window stood on screen.
class WindowAtMessage final : public PromptPort {
public:
    WindowAtMessage() : previous_(CurrentPromptPort()) { InstallPromptPort(this); }
    ~WindowAtMessage() override { InstallPromptPort(&previous_); }
    WindowAtMessage(const WindowAtMessage&) = delete;
    WindowAtMessage& operator=(const WindowAtMessage&) = delete;

    MessageAnswer ShowMessage(std::string_view text, std::string_view, MessageButtons buttons, MessageIcon) override
    {
        bool standing = false;
        for (QWidget* widget : QApplication::allWidgets()) {
            standing |= qobject_cast<CWaitMessage*>(widget) != nullptr && widget->isVisible();
        }
        said.push_back(std::string(text) + (standing ? " (over the progress window)" : ""));
        return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
    }
    void Beep() override {}

    std::vector<std::string> said;

private:
    PromptPort& previous_;
};

// What the work says at its end (several items made, what was left out) is shown once the window
// has closed; a question is asked at once, under the window, after what was said before it.
TEST(ModalProgressJob, TheWorksClosingMessageComesAfterTheWindowHasClosed)
{
    RecordingPorts ports;
    WindowAtMessage messages;
    QWidget parent;
    parent.show();
    MessageAnswer answer = MessageAnswer::Ok;
    RunModalProgressJob(&parent, [&](ProgressPort& progress) {
        progress.SetPercent(50);
        ShowMessageBox("read as 0");
        answer = AskOkCancel("go on?");
        progress.SetPercent(100);
        ShowMessageBox("Data paste 3 items");
    });
    EXPECT_EQ(answer, MessageAnswer::Cancel);
    EXPECT_EQ(messages.said, (std::vector<std::string>{"read as 0 (over the progress window)",
                                                       "go on? (over the progress window)", "Data paste 3 items"}));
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
