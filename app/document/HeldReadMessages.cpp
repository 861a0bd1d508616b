// The messages of a data-file read, held back for one message when the read fails.
#include "app/document/HeldReadMessages.h"

namespace Brisol {

// The previous port is read before this one is installed; reading it afterwards would make
// previous_ point at this object.
HeldReadMessages::HeldReadMessages() : previous_(&CurrentPromptPort()) { InstallPromptPort(this); }

HeldReadMessages::~HeldReadMessages() { Restore(); }

void HeldReadMessages::Restore()
{
    // installed_ makes the swap back happen once, so the destructor after Release or Take leaves
    // the port alone.
    if (installed_) {
        InstallPromptPort(previous_);
        installed_ = false;
    }
}

void HeldReadMessages::ShowHeld()
{
    for (const Held& held : held_) {
        previous_->ShowMessage(held.text, held.caption, MessageButtons::Ok, held.icon);
    }
    held_.clear();
}

void HeldReadMessages::Release()
{
    Restore();
    ShowHeld();
}

std::vector<std::string> HeldReadMessages::Take()
{
    Restore();
    std::vector<std::string> texts;
    // Only the texts are answered; captions and icons are dropped, and held_ is emptied so nothing
    // is shown later.
    for (Held& held : held_) {
        texts.push_back(std::move(held.text));
    }
    held_.clear();
    return texts;
}

MessageAnswer HeldReadMessages::ShowMessage(std::string_view text, std::string_view caption, MessageButtons buttons,
                                            MessageIcon icon)
{
    // A message with only an OK button is held and answered OK without being shown.
    if (buttons == MessageButtons::Ok) {
        held_.push_back({std::string(text), std::string(caption), icon});
        return MessageAnswer::Ok;
    }
    // A question needs what led to it first.
    ShowHeld();
    return previous_->ShowMessage(text, caption, buttons, icon);
}

void HeldReadMessages::Beep() { previous_->Beep(); }

}  // namespace Brisol
