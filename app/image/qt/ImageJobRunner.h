#pragma once
// Runs an image job on a worker while the window stays live: the progress window shows what the
// job reports, the job's questions, status texts, beeps and clipboard images are made on the
// user-interface thread, and the job's answer comes back there once the progress window has
// closed. One job at a time; it cannot be cancelled. A window that asks to close while a job runs
// closes when the job has ended.
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

#include "app/jobs/BackgroundJob.h"
#include "app/jobs/ProgressMailbox.h"
#include "app/jobs/qt/CWaitMessage.h"

class QWidget;

namespace Brisol {

class JobThreadPorts;

class ImageJobRunner : public QObject {
    Q_OBJECT
public:
    // `window` owns the progress window; its top-level window is closed after a deferred close.
    explicit ImageJobRunner(QWidget* window);
    // A job that still runs is waited for; its questions then answer Cancel.
    ~ImageJobRunner() override;

    // Starts `job` on a worker with the progress window showing; `done` gets the job's answer on
    // the user-interface thread. False, with nothing started, while a job runs.
    bool Start(std::function<bool(ProgressPort& progress)> job, std::function<void(bool made)> done);
    bool IsRunning() const { return job_.Running(); }
    // The window wants to close: true when it may now, else it is closed after the job.
    bool RequestClose() { return job_.RequestClose(); }
    // Runs `call` on the user-interface thread for the running job, which waits for it; false when
    // it did not run (the job's ports were abandoned).
    bool OnUiThread(const std::function<void()>& call);
    // The progress window while a job runs, else null.
    CWaitMessage* ProgressWindow() const { return progressWindow_; }

signals:
    // The overall percent and the first label, for the status bar.
    void progressChanged(int overallPercent, const QString& label);

private:
    void ShowProgress();

    QPointer<QWidget> window_;
    QPointer<CWaitMessage> progressWindow_;
    ProgressMailbox mailbox_;
    std::unique_ptr<JobThreadPorts> ports_;
    bool made_ = false;
    // Last, so that it is destroyed (and its worker joined) first.
    BackgroundJob job_;
};

}  // namespace Brisol
