#include "app/state/DisplayEnvironment.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace Brisol {
namespace {

TEST(DisplayEnvironment, AWindowNeedsADisplayOrANamedPlatform)
{
    const struct {
        std::map<std::string, std::string> set;
        bool missing;
    } cases[] = {
        {{}, true},
        {{{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}, true},
        {{{"DISPLAY", ":0"}}, false},
        {{{"WAYLAND_DISPLAY", "wayland-0"}}, false},
        {{{"QT_QPA_PLATFORM", "offscreen"}}, false},
    };
    for (const auto& c : cases) {
        const std::string message = MissingDisplayMessage([&c](const char* name) -> const char* {
            const auto found = c.set.find(name);
            return found == c.set.end() ? nullptr : found->second.c_str();
        });
        EXPECT_EQ(!message.empty(), c.missing) << c.set.size();
    }
}

}  // namespace
}  // namespace Brisol
