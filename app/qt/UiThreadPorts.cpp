/*
 * Prompt and status ports that forward to the ports they wrap. They call straight through on
 * context_'s thread and queue the call there from any other thread. The scope makes the wrappers
 * wrap the current ports, installs them, and reinstalls the wrapped ones when it ends.
 */
#include "app/qt/UiThreadPorts.h"

#include <QThread>
#include <string>

namespace Brisol {
namespace {

bool OnContextThread(const QObject* context)
{
    return QThread::currentThread() == context->thread();
}

}  // namespace

MessageAnswer UiThreadPromptPort::ShowMessage(std::string_view text, std::string_view caption,
                                              MessageButtons buttons, MessageIcon icon)
{
    if (OnContextThread(context_)) {
        return inner_->ShowMessage(text, caption, buttons, icon);
    }
    MessageAnswer answer = MessageAnswer::Cancel;
    const std::string textCopy(text);
    const std::string captionCopy(caption);
    PromptPort* inner = inner_;
    QMetaObject::invokeMethod(
        context_, [&] { answer = inner->ShowMessage(textCopy, captionCopy, buttons, icon); },
        Qt::BlockingQueuedConnection);
    return answer;
}

void UiThreadPromptPort::Beep()
{
    if (OnContextThread(context_)) {
        inner_->Beep();
        return;
    }
    PromptPort* inner = inner_;
    // A beep from another thread is queued without waiting for it.
    QMetaObject::invokeMethod(context_, [inner] { inner->Beep(); }, Qt::QueuedConnection);
}

void UiThreadStatusPort::SetStatusMessage(std::string_view text, bool skipRepeat)
{
    if (OnContextThread(context_)) {
        inner_->SetStatusMessage(text, skipRepeat);
        return;
    }
    StatusPort* inner = inner_;
    QMetaObject::invokeMethod(
        context_, [inner, copy = std::string(text), skipRepeat] { inner->SetStatusMessage(copy, skipRepeat); },
        Qt::QueuedConnection);
}

UiThreadPortsScope::UiThreadPortsScope(UiThreadPromptPort& prompt, UiThreadStatusPort& status)
    : prompt_(prompt), status_(status)
{
    prompt_.SetInner(&CurrentPromptPort());
    status_.SetInner(&CurrentStatusPort());
    InstallPromptPort(&prompt_);
    InstallStatusPort(&status_);
}

UiThreadPortsScope::~UiThreadPortsScope()
{
    // Restores the ports that were current when the scope began.
    InstallPromptPort(prompt_.Inner());
    InstallStatusPort(status_.Inner());
}

}  // namespace Brisol
