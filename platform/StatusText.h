#pragma once
// The one-line status messages of the main window's status bar.
#include <string_view>

namespace Brisol {

class StatusPort {
public:
    virtual ~StatusPort() = default;
    // Shows `text`; with `skipRepeat` a text equal to the one shown is not shown again.
    virtual void SetStatusMessage(std::string_view text, bool skipRepeat) = 0;
};

// Installs `port` for the whole process (nullptr restores the batch port).
void InstallStatusPort(StatusPort* port);
StatusPort& CurrentStatusPort();
void SetStatusMessage(std::string_view text, bool skipRepeat = false);

}  // namespace Brisol
