// The desktop program's windows live in a module that the program loads with every symbol bound at
// once: a window the module lacks a symbol of would fail every start of the desktop program. Here
// the built program loads it as a user's start does and draws an image from inside it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/app/VelkoraRun.h"

namespace velkora_test {
namespace {

class DesktopModule : public VelkoraRun {};

TEST_F(DesktopModule, LoadsAndRunsTheWindowsJob)
{
    const fs::path scratch = dir_ / "scratch";
    fs::create_directories(scratch);
    const fs::path image = dir_ / "chart.png";
    const fs::path errors = scratch / "errors.txt";
    const std::string example = std::string(VELKORA_TEST_DATA_DIR) + "/rgb-systems-first.vkd";
    // The window stays open after its image: stop it once the image is there.
    const std::string run = "QT_QPA_PLATFORM=offscreen " + ProgramCommand(BuiltProgram(), scratch) + " " +
                            ShellQuoted(example) + " BMPOUT_ST 1 " + ShellQuoted(image.string()) + " 2>" +
                            ShellQuoted(errors.string()) + " </dev/null & pid=$!; " +
                            "for i in $(seq 1 600); do [ -s " + ShellQuoted(image.string()) +
                            " ] && break; kill -0 $pid 2>/dev/null || break; sleep 0.1; done; " +
                            "kill $pid 2>/dev/null; wait $pid 2>/dev/null; exit 0";
    ASSERT_EQ(std::system(("sh -c " + ShellQuoted(run)).c_str()), 0);
    EXPECT_TRUE(fs::exists(image)) << ReadFile(errors);
    EXPECT_EQ(ReadFile(errors).find("velkora:"), std::string::npos) << ReadFile(errors);
}

}  // namespace
}  // namespace velkora_test
