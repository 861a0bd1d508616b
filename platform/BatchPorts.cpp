#include "platform/BatchPorts.h"

#include <cstdio>
#include <string>

namespace Brisol {

MessageAnswer DefaultAnswer(MessageButtons buttons)
{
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
    std::string line = "velkora: ";
    if (!caption.empty()) {
        line.append(caption).append(": ");
    }
    line.append(text);
    line.push_back('\n');
    std::fputs(line.c_str(), stderr);
    return DefaultAnswer(buttons);
}

}  // namespace Brisol
