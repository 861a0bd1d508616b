#pragma once
// What the main window's status bar shows: the message in pane 0 with the one it replaced in
// pane 1, the readout of pane 2 and the observer pane.
#include <string>
#include <string_view>

namespace Brisol {

class StatusBarState {
public:
    // Pane 0 takes `text`, pane 1 " <-- " and the text it replaced. With `skipRepeat` a text equal
    // to the one shown changes nothing. True when the panes changed.
    bool SetStatusMessage(std::string_view text, bool skipRepeat);
    // String 216 ("Ready"), skipping a repeat.
    bool SetStatusReady();

    const std::string& MessagePane() const { return message_; }
    const std::string& HistoryPane() const { return history_; }

    // "%d deg. field".
    static std::string ObserverFieldText(int degrees);

private:
    std::string last_ = " ";
    std::string message_;
    std::string history_ = "test PS";
};

}  // namespace Brisol
