#pragma once
// Ports for tests: they keep everything the code showed or asked and answer as the test says.
// `RecordingPorts` installs all four on construction and restores the batch ports on destruction.
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/ClipboardPort.h"
#include "platform/ProgressPort.h"
#include "platform/StatusText.h"
#include "platform/UserPrompt.h"

namespace Brisol {

struct RecordedMessage {
    std::string text;
    std::string caption;
    MessageButtons buttons = MessageButtons::Ok;
    MessageIcon icon = MessageIcon::None;
};

struct RecordedProgress {
    enum class Kind { Percent, Caption, NextStage };
    Kind kind = Kind::Percent;
    int value = 0;  // the percent, or the caption slot
    std::string text;
};

class RecordingPorts final : public PromptPort, public StatusPort, public ClipboardPort, public ProgressPort {
public:
    RecordingPorts();
    ~RecordingPorts() override;
    RecordingPorts(const RecordingPorts&) = delete;
    RecordingPorts& operator=(const RecordingPorts&) = delete;

    // Answers given to the next questions, in order; when none is queued a question gets the batch
    // default answer.
    void QueueAnswer(MessageAnswer answer);

    std::vector<RecordedMessage> Messages() const;
    std::vector<std::string> MessageTexts() const;
    std::vector<std::string> StatusTexts() const;
    std::vector<RecordedProgress> Progress() const;
    int BeepCount() const;
    void Clear();

    // Clipboard content (nothing: the clipboard holds no text).
    void SetClipboard(std::optional<std::string> text);
    std::optional<std::string> Clipboard() const;
    // The image on the clipboard (nothing when it holds text or nothing).
    std::optional<ClipboardImage> ClipboardImageHeld() const;

    MessageAnswer ShowMessage(std::string_view text, std::string_view caption, MessageButtons buttons,
                              MessageIcon icon) override;
    void Beep() override;
    void SetStatusMessage(std::string_view text, bool skipRepeat) override;
    std::optional<std::string> GetText() override;
    bool SetText(std::string_view text) override;
    bool SetImage(ClipboardImage image) override;
    void SetPercent(int percent) override;
    void SetCaption(int slot, std::string_view text) override;
    void NextStage() override;

private:
    mutable std::mutex mutex_;
    std::deque<MessageAnswer> answers_;
    std::vector<RecordedMessage> messages_;
    std::vector<std::string> statuses_;
    std::vector<RecordedProgress> progress_;
    std::optional<std::string> clipboard_;
    std::optional<ClipboardImage> clipboardImage_;
    int beeps_ = 0;
};

}  // namespace Brisol
