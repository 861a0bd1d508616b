#pragma once
// Whether the window has a display to open on. Without one the toolkit would end the process with
// an abort of its own; the program says why instead and ends as a failed start.
#include <functional>
#include <string>

namespace Brisol {

// `variable(name)` answers an environment variable, or null when it is not set. Empty when a
// platform is named (QT_QPA_PLATFORM) or a display is (DISPLAY, WAYLAND_DISPLAY); else the message
// for the user.
std::string MissingDisplayMessage(const std::function<const char*(const char*)>& variable);

}  // namespace Brisol
