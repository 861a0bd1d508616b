#include "app/jobs/qt/ModalProgressJob.h"

#include <QMetaObject>
#include <QObject>

#include "app/jobs/qt/CWaitMessage.h"
#include "app/jobs/qt/JobThreadPorts.h"
#include "app/jobs/BackgroundJob.h"
#include "app/jobs/ProgressMailbox.h"
#include "platform/HeldMessages.h"

namespace Brisol {
namespace {

// The work on a worker under the modal window, until both have ended.
void RunUnderWindow(QWidget* parent, const std::function<void(ProgressPort& progress)>& work)
{
    // Calls queued for `context` are dropped with it, so none outlives this frame.
    QObject context;
    CWaitMessage window(parent);
    ProgressMailbox mailbox(
        [&] { QMetaObject::invokeMethod(&context, [&] { window.Show(mailbox.Take()); }, Qt::QueuedConnection); }, 1);
    const JobThreadPorts ports;
    BackgroundJob job(
        [&context](std::function<void()> call) { QMetaObject::invokeMethod(&context, std::move(call), Qt::QueuedConnection); });
    job.Start([&] { work(mailbox); }, [&window] { window.Finish(); });
    // The job's end is a queued call, so it closes the window only once this runs.
    window.exec();
}

}  // namespace

void RunModalProgressJob(QWidget* parent, const std::function<void(ProgressPort& progress)>& work)
{
    // What the work says (how it went, what it left out) waits for the window to close, so that
    // the window never stands over its own closing message; a question is asked at once.
    HeldMessages said;
    RunUnderWindow(parent, work);
    said.Release();
}

}  // namespace Brisol
