// Messages held back while a piece of work runs.
#include "platform/HeldMessages.h"

namespace Brisol {

// Captures whatever port is current (possibly the batch fallback) before installing itself, so
// held messages and questions reach that port even if other code installs a different one
// meanwhile.
HeldMessages::HeldMessages() : previous_(&CurrentPromptPort()) { InstallPromptPort(this); }

HeldMessages::~HeldMessages() { Restore(); }

void HeldMessages::Restore()
{
    // installed_ lets Restore act once: after Release or Take, the destructor's call does not
    // reinstall previous_ over a port installed since.
    if (installed_) {
        InstallPromptPort(previous_);
        installed_ = false;
    }
}

void HeldMessages::ShowHeld()
{
    for (const Held& held : held_) {
        previous_->ShowMessage(held.text, held.caption, MessageButtons::Ok, held.icon);
    }
    held_.clear();
}

void HeldMessages::Release()
{
    Restore();
    ShowHeld();
}

std::vector<std::string> HeldMessages::Take()
{
    Restore();
    std::vector<std::string> texts;
    for (Held& held : held_) {
        // Only the texts are moved out; captions and icons are dropped, and the moved-from entries
        // are cleared next.
        texts.push_back(std::move(held.text));
    }
    held_.clear();
    return texts;
}

MessageAnswer HeldMessages::ShowMessage(std::string_view text, std::string_view caption, MessageButtons buttons,
                                            MessageIcon icon)
{
    // Only Ok boxes are held, and the caller gets Ok at once without waiting for the box.
    if (buttons == MessageButtons::Ok) {
        held_.push_back({std::string(text), std::string(caption), icon});
        return MessageAnswer::Ok;
    }
    // A question needs what led to it first.
    ShowHeld();
    return previous_->ShowMessage(text, caption, buttons, icon);
}

void HeldMessages::Beep() { previous_->Beep(); }

}  // namespace Brisol
