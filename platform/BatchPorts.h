#pragma once
// Ports for runs without a user: messages go to stderr and every question takes the answer that
// does nothing (Cancel, or No where there is no Cancel), so that nothing ever waits for input.
#include <mutex>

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

// A clipboard of the process's own: what a batch job copies stays here (a run without a user
// never touches the desktop's clipboard).
class BatchClipboardPort final : public ClipboardPort {
public:
    std::optional<std::string> GetText() override;
    bool SetText(std::string_view text) override;
    bool SetImage(ClipboardImage image) override;
    // The image held, if the last copy was one.
    std::optional<ClipboardImage> Image() const;

private:
    mutable std::mutex mutex_;
    std::optional<std::string> text_;
    std::optional<ClipboardImage> image_;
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
