/*
 * Implements all four ports on one object, which records every message, status, beep, clipboard
 * change and progress call under a single mutex and answers questions from a queue the test fills.
 * Construction installs it in all four process slots. Destruction installs nullptr in each slot,
 * so they go back to the batch ports even if another port was installed after this one.
 */
#include "platform/RecordingPorts.h"

#include "platform/BatchPorts.h"

namespace Brisol {

RecordingPorts::RecordingPorts()
{
    InstallPromptPort(this);
    InstallStatusPort(this);
    InstallClipboardPort(this);
    InstallProgressPort(this);
}

RecordingPorts::~RecordingPorts()
{
    InstallPromptPort(nullptr);
    InstallStatusPort(nullptr);
    InstallClipboardPort(nullptr);
    InstallProgressPort(nullptr);
}

void RecordingPorts::QueueAnswer(MessageAnswer answer)
{
    std::lock_guard lock(mutex_);
    answers_.push_back(answer);
}

std::vector<RecordedMessage> RecordingPorts::Messages() const
{
    std::lock_guard lock(mutex_);
    // Accessors return copies taken under the lock, so a test can read them while other threads
    // keep recording.
    return messages_;
}

std::vector<std::string> RecordingPorts::MessageTexts() const
{
    std::lock_guard lock(mutex_);
    std::vector<std::string> texts;
    for (const auto& m : messages_) {
        texts.push_back(m.text);
    }
    return texts;
}

std::vector<std::string> RecordingPorts::StatusTexts() const
{
    std::lock_guard lock(mutex_);
    return statuses_;
}

std::vector<RecordedProgress> RecordingPorts::Progress() const
{
    std::lock_guard lock(mutex_);
    return progress_;
}

int RecordingPorts::BeepCount() const
{
    std::lock_guard lock(mutex_);
    return beeps_;
}

void RecordingPorts::Clear()
{
    // Clear leaves the clipboard text and image as they are.
    std::lock_guard lock(mutex_);
    answers_.clear();
    messages_.clear();
    statuses_.clear();
    progress_.clear();
    beeps_ = 0;
}

void RecordingPorts::SetClipboard(std::optional<std::string> text)
{
    std::lock_guard lock(mutex_);
    clipboard_ = std::move(text);
    // Text and image exclude each other: setting either resets the other, so the clipboard holds
    // one kind at a time.
    clipboardImage_.reset();
}

std::optional<std::string> RecordingPorts::Clipboard() const
{
    std::lock_guard lock(mutex_);
    return clipboard_;
}

MessageAnswer RecordingPorts::ShowMessage(std::string_view text, std::string_view caption, MessageButtons buttons,
                                          MessageIcon icon)
{
    std::lock_guard lock(mutex_);
    messages_.push_back({std::string(text), std::string(caption), buttons, icon});
    // Ok boxes never take a queued answer, so queued answers go to questions only. For example,
    // with Yes queued, an Ok box and then a YesNo question get the default and Yes, in that order.
    if (buttons == MessageButtons::Ok || answers_.empty()) {
        return DefaultAnswer(buttons);
    }
    const MessageAnswer answer = answers_.front();
    answers_.pop_front();
    return answer;
}

void RecordingPorts::Beep()
{
    std::lock_guard lock(mutex_);
    ++beeps_;
}

void RecordingPorts::SetStatusMessage(std::string_view text, bool skipRepeat)
{
    std::lock_guard lock(mutex_);
    // Only the last recorded status is compared, so with skipRepeat the sequence A, A, B, A
    // records A, B, A.
    if (skipRepeat && !statuses_.empty() && statuses_.back() == text) {
        return;
    }
    statuses_.emplace_back(text);
}

std::optional<std::string> RecordingPorts::GetText()
{
    // This takes no lock of its own because Clipboard takes it, and std::mutex is not recursive.
    return Clipboard();
}

bool RecordingPorts::SetText(std::string_view text)
{
    // This goes through SetClipboard, so it also drops any held image.
    SetClipboard(std::string(text));
    return true;
}

bool RecordingPorts::SetImage(ClipboardImage image)
{
    std::lock_guard lock(mutex_);
    clipboardImage_ = std::move(image);
    clipboard_.reset();
    return true;
}

std::optional<ClipboardImage> RecordingPorts::ClipboardImageHeld() const
{
    std::lock_guard lock(mutex_);
    return clipboardImage_;
}

void RecordingPorts::SetPercent(int percent)
{
    std::lock_guard lock(mutex_);
    // Progress entries of all kinds share one list in call order; a NextStage entry has value 0.
    progress_.push_back({RecordedProgress::Kind::Percent, percent, {}});
}

void RecordingPorts::SetCaption(int slot, std::string_view text)
{
    std::lock_guard lock(mutex_);
    progress_.push_back({RecordedProgress::Kind::Caption, slot, std::string(text)});
}

void RecordingPorts::NextStage()
{
    std::lock_guard lock(mutex_);
    progress_.push_back({RecordedProgress::Kind::NextStage, 0, {}});
}

}  // namespace Brisol
