#pragma once
// Ports for code that runs on a worker while the window's ports must be used on the user-interface
// thread: it wraps the ports installed when it is made and installs itself in their place. A call
// from the user-interface thread goes straight through; a call from another thread is made on the
// user-interface thread (a queued call) while the caller waits. Abandon releases waiting callers
// with the batch answers, so a worker can always be joined.
#include <QObject>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

#include "platform/ClipboardPort.h"
#include "platform/StatusText.h"
#include "platform/UserPrompt.h"

namespace Brisol {

class JobThreadPorts final : public PromptPort, public StatusPort, public ClipboardPort {
public:
    // Made on the user-interface thread.
    JobThreadPorts();
    // Installs the wrapped ports again.
    ~JobThreadPorts() override;
    JobThreadPorts(const JobThreadPorts&) = delete;
    JobThreadPorts& operator=(const JobThreadPorts&) = delete;

    // From now on calls from other threads are not made: questions answer Cancel, the clipboard
    // is not written, status texts and beeps are dropped.
    void Abandon();

    MessageAnswer ShowMessage(std::string_view text, std::string_view caption, MessageButtons buttons,
                              MessageIcon icon) override;
    void Beep() override;
    void SetStatusMessage(std::string_view text, bool skipRepeat) override;
    std::optional<std::string> GetText() override;
    bool SetText(std::string_view text) override;
    bool SetImage(ClipboardImage image) override;

    // Runs `call` on the user-interface thread and answers whether it ran (not after Abandon).
    bool OnUiThread(const std::function<void()>& call);

private:
    PromptPort& prompt_;
    StatusPort& status_;
    ClipboardPort& clipboard_;
    QObject context_;
    struct Shared {
        std::mutex mutex;
        std::condition_variable changed;
        bool abandoned = false;
    };
    std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
};

}  // namespace Brisol
