// The Bitmap File command without a window: the busy state across the job, the dialog's start and
// target, the file name asked, what the job gets, and the progress and job hand-over it runs on.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/document/BatchDiagramLoad.h"
#include "app/image/BitmapFileCommand.h"
#include "app/image/BmpSetSave.h"
#include "app/jobs/BackgroundJob.h"
#include "app/jobs/ProgressMailbox.h"
#include "core/ColorMatchingFunctions.h"
#include "model/ChromaticityFigure.h"
#include "platform/Canvas.h"
#include "platform/RecordingPorts.h"
#include "platform/qt/QtCanvas.h"
#include "tests/support/TempFolder.h"

namespace Brisol {
namespace {

namespace fs = std::filesystem;

// A window that answers as the test says and runs the job at once, on another thread.
class FakeHost final : public BitmapFileHost {
public:
    // "begin" is logged before the check, so a refused attempt shows as a lone "begin" with no
    // matching "end".
    bool BeginBusy() override
    {
        events.push_back("begin");
        if (busy) {
            return false;
        }
        busy = true;
        return true;
    }
    void EndBusy() override
    {
        events.push_back("end");
        busy = false;
    }
    // The opening values are copied before onDialog acts, so tests can check what the dialog
    // started with. Without onDialog the dialog closes untouched.
    void RunSettingsDialog(BmpSetSave& dialog) override
    {
        opened = dialog.Working();
        openedUsedNextTime = dialog.UsedNextTime();
        if (onDialog) {
            onDialog(dialog);
        }
    }
    // Returning chosen unset plays a cancelled file dialog.
    std::optional<std::string> AskSaveFileName(const SaveFileRequest& request) override
    {
        asked = request;
        return chosen;
    }
    std::optional<LegendFramePlacement> LegendFrame() const override { return frame; }
    // When jobsStart is false, neither job nor done is called, which lets a test check that the
    // command gives the busy state back by itself.
    bool RunJob(std::function<bool(ProgressPort&)> job, std::function<void(bool)> done) override
    {
        events.push_back("job");
        if (!jobsStart) {
            return false;
        }
        RecordingPorts& progress = ports;
        bool made = false;
        // The worker is joined before made and progress leave scope, which the by-reference
        // capture needs. The job thus finishes before RunJob returns.
        std::thread worker([&] { made = job(progress); });
        worker.join();
        // Logs whether the busy state was still held when the job ended, which shows that EndBusy
        // came only after the job.
        events.push_back(busy ? "job ended busy" : "job ended idle");
        done(made);
        return true;
    }

    // Records status texts and the clipboard image for the tests to inspect.
    RecordingPorts ports;
    bool busy = false;
    bool jobsStart = true;
    std::vector<std::string> events;
    std::function<void(BmpSetSave&)> onDialog;
    std::optional<std::string> chosen;
    std::optional<SaveFileRequest> asked;
    std::optional<LegendFramePlacement> frame;
    BitmapMakingCondition opened;
    bool openedUsedNextTime = false;
};

class BitmapFileCommandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Colour-matching data, a canvas factory and an example diagram must all be in place
        // before a figure can be rendered.
        LoadColorMatchingFunctions(false, 2);
        InstallCanvasFactory(&QtCanvasFactory());
        const std::string example = (fs::path(VELKORA_SOURCE_DIR) / "tests" / "data" / "rgb-systems-first.vkd").string();
        ASSERT_TRUE(LoadDiagramForBatch(diagram, example));
        conditions.current = BitmapMakingCondition::ProgramDefault();
        // A direct width of 200 pixels without anti-aliasing keeps each rendered file small.
        conditions.current.sizePreset = -1;
        conditions.current.pixelCount = 200;
        conditions.current.antiAlias = false;
    }
    // Removes the factory installed in SetUp so it does not carry into later tests.
    void TearDown() override { InstallCanvasFactory(nullptr); }

    void Click(int id)
    {
        host.onDialog = [id](BmpSetSave& dialog) { dialog.OnClicked(id); };
    }

    velkora_test::TempFolder folder;
    ChromaticityFigure diagram;
    BitmapConditionSettings conditions;
    std::string remembered;
    FakeHost host;
    // Declared after host, conditions and remembered, so those members are already constructed
    // when the command takes them by reference.
    BitmapFileCommand command{host, conditions, remembered};
};

TEST_F(BitmapFileCommandTest, FilesAreWrittenWhileTheBusyStateIsHeld)
{
    Click(BmpSetSave::kButtonMakeFiles);
    // The remembered "_M" main name is offered back as "old.png", the style-0 main name in PNG.
    remembered = (folder.Path() / "old_M.png").string();
    host.chosen = (folder.Path() / "chart.png").string();
    command.OnBitmapFile(diagram, {});

    ASSERT_TRUE(host.asked.has_value());
    EXPECT_EQ(host.asked->initialName, (folder.Path() / "old.png").string());
    EXPECT_EQ(host.asked->defaultSuffix, "png");
    EXPECT_TRUE(fs::exists(folder.Path() / "chart.png"));
    EXPECT_TRUE(fs::exists(folder.Path() / "chart_L.png"));
    // The job runs between "begin" and "end", and the busy state is still held when it ends.
    EXPECT_EQ(host.events, (std::vector<std::string>{"begin", "job", "job ended busy", "end"}));
    EXPECT_EQ(remembered, *host.chosen);
    const std::vector<std::string> statuses = host.ports.StatusTexts();
    ASSERT_FALSE(statuses.empty());
    EXPECT_EQ(statuses.front(), "Making bitmap file");
    EXPECT_EQ(statuses.back(), "Ready");
    EXPECT_NE(std::find(statuses.begin(), statuses.end(), "File creation was successful"), statuses.end());
}

TEST_F(BitmapFileCommandTest, NothingIsMadeWhenRefusedOrCancelled)
{
    // The file dialog cancelled: nothing rendered, the path kept, the busy state given back.
    Click(BmpSetSave::kButtonMakeFiles);
    // With no output remembered yet, the file dialog is offered an empty name.
    command.OnBitmapFile(diagram, {});
    ASSERT_TRUE(host.asked.has_value());
    EXPECT_EQ(host.asked->initialName, "") << "no output yet: no bare extension as the name";
    host.events.clear();
    remembered = "/somewhere/else.png";
    // No name chosen, so no job: only "begin" and "end", the remembered path is unchanged and no
    // file is written.
    command.OnBitmapFile(diagram, {});
    EXPECT_EQ(host.events, (std::vector<std::string>{"begin", "end"}));
    EXPECT_EQ(remembered, "/somewhere/else.png");
    EXPECT_TRUE(fs::is_empty(folder.Path()));

    // The settings dialog cancelled: the conditions stay as they were.
    host.events.clear();
    Click(BmpSetSave::kButtonCancel);
    const int before = conditions.current.pixelCount;
    // The pixel count is changed in the dialog and then cancelled, so conditions.current keeps its
    // value.
    host.onDialog = [](BmpSetSave& dialog) {
        dialog.SetPixelCount(999);
        dialog.OnClicked(BmpSetSave::kButtonCancel);
    };
    command.OnBitmapFile(diagram, {});
    EXPECT_EQ(host.events, (std::vector<std::string>{"begin", "end"}));
    EXPECT_EQ(conditions.current.pixelCount, before);

    // Busy: not even the dialog opens.
    host.events.clear();
    // BeginBusy refuses, so nothing follows the lone "begin", not even "end".
    host.busy = true;
    host.onDialog = [](BmpSetSave&) { ADD_FAILURE() << "the dialog opened while busy"; };
    command.OnBitmapFile(diagram, {});
    EXPECT_EQ(host.events, (std::vector<std::string>{"begin"}));

    // A job that cannot start gives the busy state back.
    host.busy = false;
    host.events.clear();
    // The job cannot start, so the command itself ends the busy state after "job".
    host.jobsStart = false;
    Click(BmpSetSave::kButtonMain);
    command.OnBitmapFile(diagram, {});
    EXPECT_EQ(host.events, (std::vector<std::string>{"begin", "job", "end"}));
}

TEST_F(BitmapFileCommandTest, ClipboardTargetsAndTheLegendFrame)
{
    // "Main": the picture on the clipboard, no file dialog.
    Click(BmpSetSave::kButtonMain);
    command.OnBitmapFile(diagram, {});
    EXPECT_FALSE(host.asked.has_value());
    ASSERT_TRUE(host.ports.ClipboardImageHeld().has_value());
    EXPECT_EQ(host.ports.ClipboardImageHeld()->format, "PNG");

    // "Main+Legend" with a legend frame on the view: attach position 13, no question.
    host.ports.SetClipboard(std::nullopt);
    host.frame = LegendFramePlacement{10, 5, 400};
    host.onDialog = [](BmpSetSave& dialog) {
        EXPECT_EQ(dialog.OnClicked(BmpSetSave::kButtonMainAndLegend), BmpSetSave::Next::End)
            << "no attach-position question with a legend frame";
    };
    command.OnBitmapFile(diagram, {});
    EXPECT_EQ(conditions.current.attachPosition, 13);
    const std::vector<std::string> statuses = host.ports.StatusTexts();
    EXPECT_NE(std::find(statuses.begin(), statuses.end(), "Create Both Image"), statuses.end());
    EXPECT_NE(std::find(statuses.begin(), statuses.end(), "Success to a copy of the image to clipboard"),
              statuses.end());
    EXPECT_TRUE(host.ports.ClipboardImageHeld().has_value());
}

TEST_F(BitmapFileCommandTest, NextDialogOpensOnTheProgramDefaultWhenNotKept)
{
    // The first dialog opens on the fixture's conditions (200 pixels). Unchecking "used next time"
    // makes the next dialog open from the program default.
    host.onDialog = [](BmpSetSave& dialog) {
        dialog.OnClicked(BmpSetSave::kCheckUsedNextTime, false);
        dialog.OnClicked(BmpSetSave::kButtonMain);
    };
    command.OnBitmapFile(diagram, {});
    EXPECT_EQ(host.opened.pixelCount, 200);
    EXPECT_TRUE(conditions.dialogFromProgramDefault);
    // Even a cancelled dialog shows what it opened with: preset 2, 1000 pixels, and "used next
    // time" unchecked.
    host.onDialog = [](BmpSetSave& dialog) { dialog.OnClicked(BmpSetSave::kButtonCancel); };
    command.OnBitmapFile(diagram, {});
    EXPECT_EQ(host.opened.sizePreset, 2);
    EXPECT_EQ(host.opened.pixelCount, 1000);
    EXPECT_FALSE(host.openedUsedNextTime);
}

TEST(LegendFramePlacement, ScalesByTheImageWidth)
{
    const struct {
        LegendFramePlacement frame;
        int imageWidth;
        int x, y;
    } cases[] = {
        {{100, 50, 400}, 1200, 300, 150},
        {{-10, 7, 400}, 800, -20, 14},
        {{100, 50, 1}, 1200, 0, 0},
        {{100, 50, 0}, 1200, 0, 0},
        {{3, 3, 2}, 3, 5, 5},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.frame.OffsetIn(c.imageWidth), (std::pair<int, int>{c.x, c.y})) << c.frame.left << " " << c.imageWidth;
    }
}

TEST(SaveFileRequest, SuffixAndFilterByFormat)
{
    // Formats 0, 1 and 2 give the suffixes bmp, png and jpg, and the initial name passes through
    // unchanged.
    EXPECT_EQ(SaveFileRequestFor(0, "a.bmp").defaultSuffix, "bmp");
    EXPECT_EQ(SaveFileRequestFor(1, "a.png").defaultSuffix, "png");
    EXPECT_EQ(SaveFileRequestFor(2, "a.jpg").defaultSuffix, "jpg");
    EXPECT_NE(SaveFileRequestFor(2, "").filter.find("*.jpg"), std::string::npos);
    EXPECT_EQ(SaveFileRequestFor(1, "a.png").initialName, "a.png");
}

TEST(ProgressMailbox, CoalescesUntilTaken)
{
    int notified = 0;
    ProgressMailbox mailbox([&] { ++notified; });
    // Only the first change after a Take asks for a hand-over, so three changes give one
    // notification.
    mailbox.SetCaption(0, "chart.png");
    mailbox.NextStage();
    mailbox.SetPercent(40);
    EXPECT_EQ(notified, 1) << "one hand-over while the display has not looked";
    const WaitMessageState state = mailbox.Take();
    EXPECT_EQ(state.Title(), "chart.png");
    EXPECT_EQ(state.StagePercent(), 40);
    // One finished stage (100) plus 40 of the next, over 8 stages: 140 / 8 is 17 in integer
    // arithmetic.
    EXPECT_EQ(state.OverallPercent(), (100 + 40) / 8);
    // Take re-arms the notification, so the next change asks again.
    mailbox.SetCaption(1, "Rendering");
    EXPECT_EQ(notified, 2);
    mailbox.Reset();
    EXPECT_EQ(mailbox.Take().FirstLabel(), "");

    // Many senders: every change is kept, and each hand-over was asked for once.
    notified = 0;
    std::vector<std::thread> senders;
    // 4000 percent updates and four stage steps arrive with no Take between them, so one
    // notification covers them all. The four NextStage calls after Reset leave stage 4.
    for (int t = 0; t < 4; ++t) {
        senders.emplace_back([&mailbox] {
            for (int i = 0; i < 1000; ++i) {
                mailbox.SetPercent(i % 101);
            }
            mailbox.NextStage();
        });
    }
    for (auto& s : senders) {
        s.join();
    }
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(mailbox.Take().Stage(), 4);
}

TEST(BackgroundJob, EndIsHandedBackAndCloseWaitsForIt)
{
    std::deque<std::function<void()>> uiQueue;
    std::mutex queueLock;
    // Runs each queued call outside the lock, so a call may queue another without blocking.
    const auto runQueued = [&] {
        for (;;) {
            std::function<void()> call;
            {
                const std::lock_guard lock(queueLock);
                if (uiQueue.empty()) {
                    return;
                }
                call = std::move(uiQueue.front());
                uiQueue.pop_front();
            }
            call();
        }
    };
    // The constructor takes the poster that hands the end call to the user-interface queue.
    BackgroundJob job([&](std::function<void()> call) {
        const std::lock_guard lock(queueLock);
        uiQueue.push_back(std::move(call));
    });
    EXPECT_TRUE(job.RequestClose()) << "nothing runs: the window may close";

    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::thread::id workerThread;
    bool done = false;
    // The worker blocks on released, so the job is still running while the next checks are made.
    ASSERT_TRUE(job.Start(
        [&] {
            workerThread = std::this_thread::get_id();
            released.wait();
        },
        [&] { done = true; }));
    EXPECT_TRUE(job.Running());
    EXPECT_FALSE(job.Start([] {}, [] {})) << "one job at a time";
    // A close asked for while running is refused but remembered.
    EXPECT_FALSE(job.RequestClose());
    EXPECT_TRUE(job.CloseRequested());
    release.set_value();
    job.Wait();
    EXPECT_NE(workerThread, std::this_thread::get_id());
    EXPECT_FALSE(done) << "the end runs on the user-interface thread only";
    // The job counts as running until its end call runs from the queue, even after the worker has
    // finished.
    EXPECT_TRUE(job.Running());
    runQueued();
    EXPECT_TRUE(done);
    EXPECT_FALSE(job.Running());
    EXPECT_TRUE(job.RequestClose());

    // The next job starts afresh: the close wish of the last one is gone.
    ASSERT_TRUE(job.Start([] {}, [] {}));
    job.Wait();
    EXPECT_FALSE(job.CloseRequested());
    // Drains the second job's end call so the queue is empty before the test ends.
    runQueued();
}

}  // namespace
}  // namespace Brisol
