/*
 * Runs one worker at a time: Start launches it, the worker posts Finish to the user-interface
 * thread when `work` returns, and Finish joins the thread, clears running_ and calls `done`.
 */
#include "app/jobs/BackgroundJob.h"

#include <utility>

namespace Brisol {

BackgroundJob::BackgroundJob(Post toUiThread) : post_(std::move(toUiThread)) {}

BackgroundJob::~BackgroundJob()
{
    Wait();
}

bool BackgroundJob::Start(std::function<void()> work, std::function<void()> done)
{
    // A second Start while a job runs is refused, not queued.
    if (running_.load()) {
        return false;
    }
    // A finished worker whose end was not handed back yet is joined first.
    Wait();
    running_ = true;
    closeRequested_ = false;
    done_ = std::move(done);
    worker_ = std::thread([this, work = std::move(work)] {
        work();
        post_([this] { Finish(); });
    });
    return true;
}

void BackgroundJob::Finish()
{
    // The worker has already posted this call, so the join only waits for its thread to return.
    Wait();
    running_ = false;
    // Exchange empties done_ before the call, and running_ is already false, so a `done` that
    // starts a new job can store its own callback.
    if (auto done = std::exchange(done_, nullptr)) {
        done();
    }
}

bool BackgroundJob::RequestClose()
{
    if (!running_.load()) {
        return true;
    }
    closeRequested_ = true;
    return false;
}

void BackgroundJob::Wait()
{
    if (worker_.joinable()) {
        worker_.join();
    }
}

}  // namespace Brisol
