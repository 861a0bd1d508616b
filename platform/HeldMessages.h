#pragma once
// Messages held back while a piece of work runs, shown (or taken) once it is over. A data-file read
// that fails says one thing: the reader's reasons go into the caller's one message instead of
// boxes of their own, and a read that succeeds shows what it held (its warnings) as they came. A
// long job under a progress window shows what it said once the window has closed. A question is
// asked at once, after what was held so far.
#include <string>
#include <string_view>
#include <vector>

#include "platform/UserPrompt.h"

namespace Brisol {

class HeldMessages final : public PromptPort {
public:
    // Stands in for the installed prompt port until Release or Take (or the end of its life).
    HeldMessages();
    ~HeldMessages() override;
    HeldMessages(const HeldMessages&) = delete;
    HeldMessages& operator=(const HeldMessages&) = delete;

    // Puts the port back and shows there what was held.
    void Release();
    // Puts the port back and answers what was held, in order.
    std::vector<std::string> Take();

    MessageAnswer ShowMessage(std::string_view text, std::string_view caption, MessageButtons buttons,
                              MessageIcon icon) override;
    void Beep() override;

private:
    struct Held {
        std::string text;
        std::string caption;
        MessageIcon icon;
    };
    void Restore();
    // Shows what is held on the port that was installed before, and forgets it.
    void ShowHeld();

    PromptPort* previous_;
    bool installed_ = true;
    std::vector<Held> held_;
};

}  // namespace Brisol
