/*
 * Keeps pane 0's message and pane 1's history; each accepted message moves the previous one into
 * the history behind " <-- ".
 */
#include "app/window/StatusBarState.h"

#include "core/StringTable.h"

namespace Brisol {

namespace {
constexpr unsigned kReadyText = 216;
}  // namespace

bool StatusBarState::SetStatusMessage(std::string_view text, bool skipRepeat)
{
    if (skipRepeat && text == last_) {
        return false;
    }
    // last_ starts as " ", so the first message makes the history " <--  ".
    history_ = " <-- " + last_;
    message_ = text;
    last_ = text;
    return true;
}

bool StatusBarState::SetStatusReady() { return SetStatusMessage(LoadResString(kReadyText), true); }

std::string StatusBarState::ObserverFieldText(int degrees) { return std::to_string(degrees) + " deg. field"; }

}  // namespace Brisol
