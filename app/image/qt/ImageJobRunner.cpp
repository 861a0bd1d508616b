/*
 * Runs one image job at a time on a BackgroundJob worker. The mailbox collects the job's progress
 * and queues ShowProgress onto the user-interface thread, and the job's finish step is queued
 * there too. Start makes fresh ports and a progress window. The finish step drops both before
 * handing the job's answer to done. A close asked for during the job is carried out once it has
 * ended.
 */
#include "app/image/qt/ImageJobRunner.h"

#include <QMetaObject>
#include <QWidget>

#include "app/jobs/qt/JobThreadPorts.h"

namespace Brisol {

ImageJobRunner::ImageJobRunner(QWidget* window)
    : QObject(window),
      window_(window),
      mailbox_([this] { QMetaObject::invokeMethod(this, [this] { ShowProgress(); }, Qt::QueuedConnection); }),
      job_([this](std::function<void()> call) { QMetaObject::invokeMethod(this, std::move(call), Qt::QueuedConnection); })
{
}

ImageJobRunner::~ImageJobRunner()
{
    // Abandoned ports make the job's pending questions answer Cancel, so the job can finish while
    // this thread waits for it.
    if (ports_) {
        ports_->Abandon();
    }
    job_.Wait();
    ports_.reset();
    delete progressWindow_;
}

bool ImageJobRunner::Start(std::function<bool(ProgressPort& progress)> job, std::function<void(bool made)> done)
{
    if (job_.Running()) {
        return false;
    }
    // Clears progress left from the previous job.
    mailbox_.Reset();
    ports_ = std::make_unique<JobThreadPorts>();
    progressWindow_ = new CWaitMessage(window_);
    progressWindow_->setAttribute(Qt::WA_DeleteOnClose);
    progressWindow_->show();
    made_ = false;
    return job_.Start([this, job = std::move(job)] { made_ = job(mailbox_); },
                      [this, done = std::move(done)] {
                          // The ports go before done runs, so any OnUiThread call from here on
                          // runs directly.
                          ports_.reset();
                          // The window deletes itself once closed; from here on there is none.
                          if (CWaitMessage* progress = progressWindow_.data()) {
                              progressWindow_ = nullptr;
                              progress->Finish();
                          }
                          if (done) {
                              done(made_);
                          }
                          if (job_.CloseRequested() && window_) {
                              window_->window()->close();
                          }
                      });
}

bool ImageJobRunner::OnUiThread(const std::function<void()>& call)
{
    // Without a job the caller is the user-interface thread itself.
    if (!ports_) {
        call();
        return true;
    }
    return ports_->OnUiThread(call);
}

void ImageJobRunner::ShowProgress()
{
    const WaitMessageState state = mailbox_.Take();
    if (progressWindow_) {
        progressWindow_->Show(state);
    }
    // The status bar gets the same state as the progress window, even after that window has gone.
    emit progressChanged(state.OverallPercent(), QString::fromStdString(state.FirstLabel()));
}

}  // namespace Brisol
