#pragma once
// While the view's render thread runs, messages, questions, beeps and status lines that the
// renderer or an item raises must reach the user on the user-interface thread. These ports wrap the
// installed ones: on the user-interface thread they pass straight through; on another thread a
// question is asked by a blocking queued call (the render waits for the answer), the rest are
// queued.
#include <QObject>
#include <QPointer>

#include "platform/StatusText.h"
#include "platform/UserPrompt.h"

namespace Brisol {

class UiThreadPromptPort final : public PromptPort {
public:
    explicit UiThreadPromptPort(QObject* context) : context_(context) {}
    void SetInner(PromptPort* inner) { inner_ = inner; }
    PromptPort* Inner() const { return inner_; }
    MessageAnswer ShowMessage(std::string_view text, std::string_view caption, MessageButtons buttons,
                              MessageIcon icon) override;
    void Beep() override;

private:
    QObject* context_;
    PromptPort* inner_ = nullptr;
};

class UiThreadStatusPort final : public StatusPort {
public:
    explicit UiThreadStatusPort(QObject* context) : context_(context) {}
    void SetInner(StatusPort* inner) { inner_ = inner; }
    StatusPort* Inner() const { return inner_; }
    void SetStatusMessage(std::string_view text, bool skipRepeat) override;

private:
    QObject* context_;
    StatusPort* inner_ = nullptr;
};

// Installs both wrappers over whatever ports are installed, and puts those back when it ends.
class UiThreadPortsScope {
public:
    UiThreadPortsScope(UiThreadPromptPort& prompt, UiThreadStatusPort& status);
    ~UiThreadPortsScope();
    UiThreadPortsScope(const UiThreadPortsScope&) = delete;
    UiThreadPortsScope& operator=(const UiThreadPortsScope&) = delete;

private:
    UiThreadPromptPort& prompt_;
    UiThreadStatusPort& status_;
};

}  // namespace Brisol
