#pragma once
// Whether the window has a display to open on, and what to say when it has none. Without one the
// toolkit would end the process with an abort and lines of its own; the program says why in one
// line instead and ends as a failed start.
#include <functional>
#include <string>

namespace Brisol {

// `variable(name)` answers an environment variable, or null when it is not set.
using EnvironmentLookup = std::function<const char*(const char*)>;

// Empty when a display is named (DISPLAY, WAYLAND_DISPLAY) or a platform that needs none
// (QT_QPA_PLATFORM other than X11); else the reason, one line without its newline.
std::string MissingDisplayReason(const EnvironmentLookup& variable);

// The one line of a window start without a display: `reason` (of MissingDisplayReason) with what
// the user can run without one.
std::string NoDisplayLine(const std::string& reason);

// The reason, one line without its newline, when the display that the environment names could not
// be opened: the display of DISPLAY, else of WAYLAND_DISPLAY (only the one of the platform when
// QT_QPA_PLATFORM names X11 or Wayland), or the platform that QT_QPA_PLATFORM names, each with its
// variable. A value with bytes that a terminal would act on is not repeated.
std::string UnreachableDisplayReason(const EnvironmentLookup& variable);

}  // namespace Brisol
