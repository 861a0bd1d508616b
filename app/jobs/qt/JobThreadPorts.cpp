/*
 * Installs itself in place of the current prompt, status and clipboard ports for its lifetime and
 * puts them back when destroyed. Each port method copies its string arguments and calls the
 * wrapped port inside OnUiThread. OnUiThread calls directly on context_'s thread. From any other
 * thread it queues the call there and blocks on a condition variable until the call is done or the
 * ports are abandoned.
 */
#include "app/jobs/qt/JobThreadPorts.h"

#include <QMetaObject>
#include <QThread>
#include <string>

namespace Brisol {

JobThreadPorts::JobThreadPorts()
    : prompt_(CurrentPromptPort()), status_(CurrentStatusPort()), clipboard_(CurrentClipboardPort())
{
    InstallPromptPort(this);
    InstallStatusPort(this);
    InstallClipboardPort(this);
}

JobThreadPorts::~JobThreadPorts()
{
    // Abandon comes first, so a worker that is still waiting is released before the old ports
    // return.
    Abandon();
    InstallPromptPort(&prompt_);
    InstallStatusPort(&status_);
    InstallClipboardPort(&clipboard_);
}

void JobThreadPorts::Abandon()
{
    {
        const std::lock_guard lock(shared_->mutex);
        shared_->abandoned = true;
    }
    shared_->changed.notify_all();
}

bool JobThreadPorts::OnUiThread(const std::function<void()>& call)
{
    if (QThread::currentThread() == context_.thread()) {
        call();
        return true;
    }
    struct Pending {
        bool started = false;
        bool done = false;
    };
    auto pending = std::make_shared<Pending>();
    // The lambda holds its own copy of the shared state, so the mutex and flag stay alive for a
    // queued call even after the ports are gone.
    std::shared_ptr<Shared> shared = shared_;
    {
        const std::lock_guard lock(shared->mutex);
        if (shared->abandoned) {
            return false;
        }
    }
    // A call that has not started when the ports are abandoned never runs: its caller is gone.
    QMetaObject::invokeMethod(
        &context_,
        [call, pending, shared] {
            {
                const std::lock_guard lock(shared->mutex);
                if (shared->abandoned) {
                    return;
                }
                pending->started = true;
            }
            call();
            {
                const std::lock_guard lock(shared->mutex);
                pending->done = true;
            }
            shared->changed.notify_all();
        },
        Qt::QueuedConnection);
    std::unique_lock lock(shared->mutex);
    // The wait ends when the call has finished, or when the ports were abandoned before it
    // started; a call already running is waited out.
    shared->changed.wait(lock, [&] { return pending->done || (shared->abandoned && !pending->started); });
    return pending->done;
}

MessageAnswer JobThreadPorts::ShowMessage(std::string_view text, std::string_view caption, MessageButtons buttons,
                                         MessageIcon icon)
{
    // Cancel stays the answer when the call never ran.
    MessageAnswer answer = MessageAnswer::Cancel;
    const std::string t(text);
    const std::string c(caption);
    OnUiThread([&] { answer = prompt_.ShowMessage(t, c, buttons, icon); });
    return answer;
}

void JobThreadPorts::Beep()
{
    OnUiThread([this] { prompt_.Beep(); });
}

void JobThreadPorts::SetStatusMessage(std::string_view text, bool skipRepeat)
{
    const std::string t(text);
    OnUiThread([&] { status_.SetStatusMessage(t, skipRepeat); });
}

std::optional<std::string> JobThreadPorts::GetText()
{
    std::optional<std::string> text;
    OnUiThread([&] { text = clipboard_.GetText(); });
    return text;
}

bool JobThreadPorts::SetText(std::string_view text)
{
    bool written = false;
    const std::string t(text);
    OnUiThread([&] { written = clipboard_.SetText(t); });
    return written;
}

bool JobThreadPorts::SetImage(ClipboardImage image)
{
    bool written = false;
    // The image moves into the wrapped port only if the call runs.
    OnUiThread([&] { written = clipboard_.SetImage(std::move(image)); });
    return written;
}

}  // namespace Brisol
