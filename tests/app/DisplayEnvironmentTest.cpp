// The window's display: what is said when there is none or it cannot be opened, and the program
// started on a display that is named but not there.
#include "app/state/DisplayEnvironment.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/support/ProgramRun.h"

namespace Brisol {
namespace {

using Environment = std::map<std::string, std::string>;

EnvironmentLookup LookUpIn(const Environment& set)
{
    return [&set](const char* name) -> const char* {
        const auto found = set.find(name);
        return found == set.end() ? nullptr : found->second.c_str();
    };
}

TEST(DisplayEnvironment, AWindowNeedsADisplayOrAPlatformThatNeedsNone)
{
    const struct {
        Environment set;
        bool missing;
    } cases[] = {
        {{}, true},
        {{{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}, true},
        {{{"DISPLAY", ":0"}}, false},
        {{{"WAYLAND_DISPLAY", "wayland-0"}}, false},
        {{{"QT_QPA_PLATFORM", "offscreen"}}, false},
        {{{"QT_QPA_PLATFORM", "xcb"}}, true},
        {{{"QT_QPA_PLATFORM", "xcb"}, {"WAYLAND_DISPLAY", "wayland-0"}}, true},
        {{{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ":1"}}, false},
    };
    for (const auto& c : cases) {
        const std::string reason = MissingDisplayReason(LookUpIn(c.set));
        EXPECT_EQ(!reason.empty(), c.missing) << c.set.size();
        EXPECT_EQ(reason.find('\n'), std::string::npos);
    }
}

TEST(DisplayEnvironment, TheReasonNamesTheDisplayThatCouldNotBeOpened)
{
    const struct {
        Environment set;
        const char* reason;
    } cases[] = {
        {{{"DISPLAY", ":55"}}, "velkora: the display \":55\" (DISPLAY) could not be opened"},
        {{{"DISPLAY", ":55"}, {"QT_QPA_PLATFORM", "nowhere"}},
         "velkora: the window system \"nowhere\" (QT_QPA_PLATFORM) could not be started"},
        {{{"WAYLAND_DISPLAY", "wayland-9"}}, "velkora: the display \"wayland-9\" (WAYLAND_DISPLAY) could not be opened"},
        {{{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ":7"}, {"WAYLAND_DISPLAY", "w"}},
         "velkora: the display \":7\" (DISPLAY) could not be opened"},
        {{{"QT_QPA_PLATFORM", "wayland"}, {"DISPLAY", ":7"}, {"WAYLAND_DISPLAY", "w"}},
         "velkora: the display \"w\" (WAYLAND_DISPLAY) could not be opened"},
        // Bytes a terminal would act on are not repeated.
        {{{"DISPLAY", "\x1b[31m:0"}}, "velkora: the display named by DISPLAY could not be opened"},
        {{}, "velkora: no display could be opened"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UnreachableDisplayReason(LookUpIn(c.set)), c.reason);
    }
}

// No display, or a display, a platform or a Wayland socket that is named but not there, ends the
// window's start with one line that names it and exit code 1, never with the toolkit's abort and
// its lines.
TEST(DisplayStart, ADisplayThatCannotBeReachedIsOneLineAndExitCodeOne)
{
    const struct {
        const char* environment;
        const char* reason;
    } cases[] = {
        {"", "velkora: there is no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); images "
             "and summaries need none: see \"velkora FILE BMPOUT n PATH\" and \"velkora FILE DT_TEXT_ST n PATH ID\"\n"},
        {"DISPLAY=:55", "velkora: the display \":55\" (DISPLAY) could not be opened\n"},
        {"QT_QPA_PLATFORM=nowhere", "velkora: the window system \"nowhere\" (QT_QPA_PLATFORM) could not be started\n"},
        {"QT_QPA_PLATFORM=xcb DISPLAY=/no/such/socket",
         "velkora: the display \"/no/such/socket\" (DISPLAY) could not be opened\n"},
    };
    for (const auto& c : cases) {
        const velkora_test::TempFolder scratch;
        const std::string command = std::string("unset QT_QPA_PLATFORM WAYLAND_DISPLAY; exec env ") + c.environment +
                                    " " + velkora_test::ShellQuoted(velkora_test::BuiltProgram().string());
        const velkora_test::RunResult result = velkora_test::RunProgram("/bin/sh", {"-c", command}, scratch.Path());
        EXPECT_EQ(result.exitCode, 1) << c.environment;
        EXPECT_EQ(result.errors, c.reason);
        EXPECT_EQ(result.output, "");
    }
}

}  // namespace
}  // namespace Brisol
