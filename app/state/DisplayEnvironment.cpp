/*
 * Decides from environment variables whether the window has a display, and builds the one-line
 * reasons for when it has none. Every variable is read through the passed lookup, so the answers
 * depend on nothing else. MissingDisplayReason is asked before start, and NoDisplayLine adds the
 * batch commands to its reason. UnreachableDisplayReason names what the environment pointed at
 * when opening failed anyway.
 */
#include "app/state/DisplayEnvironment.h"

#include <array>
#include <span>
#include <string_view>

namespace Brisol {
namespace {

// An empty value counts as unset, the same as a null one.
bool IsSet(const char* value)
{
    return value != nullptr && *value != '\0';
}

// `value` "as typed" (VARIABLE), or the variable alone when the value holds other than printable
// ASCII.
std::string Named(const char* name, std::string_view value)
{
    // Bytes from 0x80 up fail this test whether char is signed (negative, so below space) or
    // unsigned (above '~'). Such a value is never echoed; only its variable's name is.
    for (const char c : value) {
        if (c < ' ' || c > '~') {
            return std::string("named by ") + name;
        }
    }
    return "\"" + std::string(value) + "\" (" + name + ")";
}

}  // namespace

std::string MissingDisplayReason(const EnvironmentLookup& variable)
{
    const char* platform = variable("QT_QPA_PLATFORM");
    // X11 named as the platform still needs its display.
    const bool x11Named = IsSet(platform) && std::string_view(platform).starts_with("xcb");
    // With QT_QPA_PLATFORM=offscreen and no DISPLAY, the platform is set and not xcb, so the
    // answer is empty. With QT_QPA_PLATFORM=xcb and only WAYLAND_DISPLAY set, the Wayland display
    // does not count, and the X11 reason is returned.
    if (IsSet(variable("DISPLAY")) || (IsSet(platform) && !x11Named) || (!x11Named && IsSet(variable("WAYLAND_DISPLAY")))) {
        return {};
    }
    return x11Named ? "velkora: there is no display to open the window on (QT_QPA_PLATFORM names X11, and DISPLAY is not set)"
                    : "velkora: there is no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)";
}

std::string NoDisplayLine(const std::string& reason)
{
    return reason + "; images and summaries need none: see \"velkora FILE BMPOUT n PATH\" and \"velkora FILE "
                    "DT_TEXT_ST n PATH ID\"";
}

std::string UnreachableDisplayReason(const EnvironmentLookup& variable)
{
    // The displays to name, in the order the platform looks for them.
    static constexpr std::array<const char*, 2> kBoth = {"DISPLAY", "WAYLAND_DISPLAY"};
    std::span<const char* const> displays = kBoth;
    // A platform starting with "xcb" keeps only DISPLAY (the first entry), and one starting with
    // "wayland" keeps only WAYLAND_DISPLAY (the last). Any other named platform is blamed itself,
    // without looking at displays.
    if (const char* platform = variable("QT_QPA_PLATFORM"); IsSet(platform)) {
        const std::string_view name(platform);
        if (name.starts_with("xcb")) {
            displays = displays.first(1);
        } else if (name.starts_with("wayland")) {
            displays = displays.last(1);
        } else {
            return "velkora: the window system " + Named("QT_QPA_PLATFORM", name) + " could not be started";
        }
    }
    // The first display variable that is set, in the order above, is the one named.
    for (const char* name : displays) {
        if (const char* display = variable(name); IsSet(display)) {
            return "velkora: the display " + Named(name, display) + " could not be opened";
        }
    }
    return "velkora: no display could be opened";
}

}  // namespace Brisol
