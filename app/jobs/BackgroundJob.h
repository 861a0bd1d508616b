#pragma once
// One long job on a worker thread, with its end handed back to the user-interface thread: the
// worker never touches a window, and the user-interface thread never waits for the worker while
// it runs. A job cannot be cancelled. Closing the program while it runs is deferred to its end.
#include <atomic>
#include <functional>
#include <thread>

namespace Brisol {

class BackgroundJob {
public:
    // Runs a function on the user-interface thread later (a queued call); the job's end goes
    // through it.
    using Post = std::function<void(std::function<void()>)>;

    explicit BackgroundJob(Post toUiThread);
    // Waits for a worker that still runs (its end is then not handed back).
    ~BackgroundJob();
    BackgroundJob(const BackgroundJob&) = delete;
    BackgroundJob& operator=(const BackgroundJob&) = delete;

    // Starts `work` on a worker; once it returned and the worker ended, `done` runs on the
    // user-interface thread. False, with nothing started, while a job runs.
    bool Start(std::function<void()> work, std::function<void()> done);
    // From Start until `done` is about to run.
    bool Running() const { return running_.load(); }

    // The program asks to close: true when it may close now; while a job runs the wish is kept
    // and CloseRequested tells `done` to close the program when the job has ended.
    bool RequestClose();
    bool CloseRequested() const { return closeRequested_; }

    // Waits for the worker to end (for a program that is torn down while a job runs).
    void Wait();

private:
    void Finish();

    Post post_;
    std::thread worker_;
    std::function<void()> done_;
    std::atomic<bool> running_{false};
    bool closeRequested_ = false;
};

}  // namespace Brisol
