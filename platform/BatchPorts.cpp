/*
 * Implements the batch ports. A message becomes one stderr line and gets the answer from
 * DefaultAnswer. The clipboard holds either a text or an image, guarded by a mutex.
 */
#include "platform/BatchPorts.h"

#include <cstdio>
#include <string>

namespace Brisol {

MessageAnswer DefaultAnswer(MessageButtons buttons)
{
    // Ok alone answers Ok and YesNo answers No. The two kinds that offer Cancel answer Cancel.
    switch (buttons) {
    case MessageButtons::Ok:
        return MessageAnswer::Ok;
    case MessageButtons::YesNo:
        return MessageAnswer::No;
    case MessageButtons::OkCancel:
    case MessageButtons::YesNoCancel:
        break;
    }
    return MessageAnswer::Cancel;
}

MessageAnswer BatchPromptPort::ShowMessage(std::string_view text, std::string_view caption, MessageButtons buttons,
                                           MessageIcon)
{
    // The line is the fixed prefix, then the caption followed by ": " when a caption is given,
    // then the text and a newline.
    std::string line = "velkora: ";
    if (!caption.empty()) {
        line.append(caption).append(": ");
    }
    line.append(text);
    line.push_back('\n');
    // The message is built as one string first, so it goes out in a single fputs call.
    std::fputs(line.c_str(), stderr);
    return DefaultAnswer(buttons);
}

std::optional<std::string> BatchClipboardPort::GetText()
{
    std::lock_guard lock(mutex_);
    return text_;
}

bool BatchClipboardPort::SetText(std::string_view text)
{
    std::lock_guard lock(mutex_);
    text_ = std::string(text);
    // Text and image exclude each other: after SetText, Image gives nothing, and after SetImage,
    // GetText gives nothing.
    image_.reset();
    return true;
}

bool BatchClipboardPort::SetImage(ClipboardImage image)
{
    std::lock_guard lock(mutex_);
    image_ = std::move(image);
    text_.reset();
    return true;
}

std::optional<ClipboardImage> BatchClipboardPort::Image() const
{
    std::lock_guard lock(mutex_);
    return image_;
}

}  // namespace Brisol
