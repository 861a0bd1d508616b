#pragma once
// Message boxes and questions shown to the user, and the system beep.
//
// Core, model, items and render never talk to a window system: they call these functions, which
// forward to the installed port. The GUI installs a port that shows real dialogs; batch runs and
// tests install their own (see BatchPorts.h and RecordingPorts.h). Without an installed port the
// batch port answers.
#include <string>
#include <string_view>

namespace Brisol {

enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageIcon { None, Information, Warning, Error, Question };
enum class MessageAnswer { Ok, Cancel, Yes, No };

class PromptPort {
public:
    virtual ~PromptPort() = default;
    virtual MessageAnswer ShowMessage(std::string_view text, std::string_view caption, MessageButtons buttons,
                                      MessageIcon icon) = 0;
    virtual void Beep() = 0;
};

// Installs `port` for the whole process (nullptr restores the batch port). The caller keeps it
// alive while it is installed.
void InstallPromptPort(PromptPort* port);
PromptPort& CurrentPromptPort();

// A plain message box with an OK button.
void ShowMessageBox(std::string_view text, std::string_view caption = {}, MessageIcon icon = MessageIcon::None);
MessageAnswer AskOkCancel(std::string_view text, std::string_view caption = {},
                          MessageIcon icon = MessageIcon::Question);
MessageAnswer AskYesNo(std::string_view text, std::string_view caption = {}, MessageIcon icon = MessageIcon::Question);
MessageAnswer AskYesNoCancel(std::string_view text, std::string_view caption = {},
                             MessageIcon icon = MessageIcon::Question);
void Beep();

}  // namespace Brisol
