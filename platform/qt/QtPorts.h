#pragma once
// The ports of the desktop program: message boxes and the beep through Qt Widgets, and the system
// clipboard's text as UTF-8. They need a QApplication; the program installs them once it has one.
#include "platform/ClipboardPort.h"
#include "platform/UserPrompt.h"

namespace Brisol {

class QtPromptPort final : public PromptPort {
public:
    MessageAnswer ShowMessage(std::string_view text, std::string_view caption, MessageButtons buttons,
                              MessageIcon icon) override;
    void Beep() override;
};

class QtClipboardPort final : public ClipboardPort {
public:
    std::optional<std::string> GetText() override;
    bool SetText(std::string_view text) override;
    // "PNG" and "JFIF" as image/png and image/jpeg; "CF_DIB" as image/bmp (the file header added).
    bool SetImage(ClipboardImage image) override;
};

}  // namespace Brisol
