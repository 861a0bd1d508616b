#pragma once
// The messages of one data-file read, held back while it runs, so that a read that fails says one
// thing: the reader's reasons go into the caller's one message instead of boxes of their own. A
// question (a file of a newer version) is asked at once, after what was held so far; a read that
// succeeds shows what it held (its warnings) as they came.
#include <string>
#include <string_view>
#include <vector>

#include "platform/UserPrompt.h"

namespace Brisol {

class HeldReadMessages final : public PromptPort {
public:
    // Stands in for the installed prompt port until Release or Take (or the end of its life).
    HeldReadMessages();
    ~HeldReadMessages() override;
    HeldReadMessages(const HeldReadMessages&) = delete;
    HeldReadMessages& operator=(const HeldReadMessages&) = delete;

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
