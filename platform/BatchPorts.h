#pragma once
// Ports for runs without a user: messages go to stderr and every question takes the answer that
// does nothing (Cancel, or No where there is no Cancel), so that nothing ever waits for input.
#include "platform/ClipboardPort.h"
#include "platform/ProgressPort.h"
#include "platform/StatusText.h"
#include "platform/UserPrompt.h"

namespace Brisol {

class BatchPromptPort final : public PromptPort {
public:
    MessageAnswer ShowMessage(std::string_view text, std::string_view caption, MessageButtons buttons,
                              MessageIcon icon) override;
    void Beep() override {}
};

class BatchStatusPort final : public StatusPort {
public:
    void SetStatusMessage(std::string_view, bool) override {}
};

class BatchClipboardPort final : public ClipboardPort {
public:
    std::optional<std::string> GetText() override { return std::nullopt; }
    bool SetText(std::string_view) override { return false; }
};

class BatchProgressPort final : public ProgressPort {
public:
    void SetPercent(int) override {}
    void SetCaption(int, std::string_view) override {}
    void NextStage() override {}
};

// The answer a run without a user gives to a question with these buttons.
MessageAnswer DefaultAnswer(MessageButtons buttons);

}  // namespace Brisol
