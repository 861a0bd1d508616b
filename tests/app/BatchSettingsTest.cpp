// Batch runs read the user's settings and leave them as they are: the program copied into a
// program folder of its own, as a portable copy or an installed one.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/ProgramRun.h"

namespace {

namespace fs = std::filesystem;
using velkora_test::ReadFileBytes;
using velkora_test::RunProgram;
using velkora_test::TempFolder;
using velkora_test::WriteFileBytes;

class BatchSettings : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(program_.parent_path());
        velkora_test::PlaceBuiltProgram(program_);
    }

    // Runs DT_TEXT_ST on the RGB systems example and answers the CSV it wrote.
    std::string ItemSummary()
    {
        const fs::path out = scratch_.Path() / "out.csv";
        fs::remove(out);
        const std::string example = (fs::path(VELKORA_SOURCE_DIR) / "tests" / "data" / "rgb-systems-first.vkd").string();
        const velkora_test::RunResult result =
            RunProgram(program_, {example, "DT_TEXT_ST", "1", out.string(), "1"}, scratch_.Path());
        EXPECT_EQ(result.exitCode, 0) << result.errors;
        return ReadFileBytes(out);
    }

    // The most significant digits of any decimal number (digits, '.', digits) in `text`.
    static std::size_t MostDigits(const std::string& text)
    {
        std::size_t most = 0;
        std::size_t i = 0;
        while (i < text.size()) {
            std::string digits;
            bool point = false;
            while (i < text.size() && (std::isdigit(static_cast<unsigned char>(text[i])) != 0 ||
                                       (text[i] == '.' && !point && !digits.empty()))) {
                point = point || text[i] == '.';
                if (text[i] != '.') {
                    digits += text[i];
                }
                ++i;
            }
            if (point) {
                digits.erase(0, digits.find_first_not_of('0'));
                most = std::max(most, digits.size());
            }
            if (digits.empty() && !point) {
                ++i;
            }
        }
        return most;
    }

    TempFolder scratch_;
    fs::path program_ = scratch_.Path() / "program" / "velkora";
};

TEST_F(BatchSettings, ThePortableIniSetsTheDigitsAndStaysUnchanged)
{
    const std::string defaults = ItemSummary();
    const fs::path ini = program_.parent_path() / "velkora.ini";
    const std::string settings = "[SUMMARY]\nVIEW_MT_KETA=3\n";
    WriteFileBytes(ini, settings);
    const std::string three = ItemSummary();
    EXPECT_GE(MostDigits(defaults), 5u) << defaults;
    EXPECT_LE(MostDigits(three), 3u) << three;
    EXPECT_EQ(ReadFileBytes(ini), settings);
    EXPECT_FALSE(fs::exists(scratch_.Path() / "config"));
}

TEST_F(BatchSettings, TheUserIniIsReadAndNoSettingsAreCreated)
{
    const std::string defaults = ItemSummary();
    EXPECT_FALSE(fs::exists(scratch_.Path() / "config"));
    const fs::path ini = scratch_.Path() / "config" / "velkora" / "velkora.ini";
    fs::create_directories(ini.parent_path());
    WriteFileBytes(ini, "[SUMMARY]\nVIEW_MT_KETA=3\n");
    EXPECT_LE(MostDigits(ItemSummary()), 3u);
    EXPECT_EQ(ReadFileBytes(ini), "[SUMMARY]\nVIEW_MT_KETA=3\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(ini.parent_path()), fs::directory_iterator()), 1);
}

TEST_F(BatchSettings, AnUnreadableStoreGivesOneMessageAndTheDefaults)
{
    const std::string defaults = ItemSummary();
    const fs::path ini = scratch_.Path() / "config" / "velkora" / "velkora.ini";
    fs::create_directories(ini);  // a folder in the file's place
    const fs::path out = scratch_.Path() / "out.csv";
    const std::string example = (fs::path(VELKORA_SOURCE_DIR) / "tests" / "data" / "rgb-systems-first.vkd").string();
    const velkora_test::RunResult result =
        RunProgram(program_, {example, "DT_TEXT_ST", "1", out.string(), "1"}, scratch_.Path());
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_NE(result.errors.find("File : " + ini.string()), std::string::npos) << result.errors;
    EXPECT_EQ(ReadFileBytes(out), defaults);
    EXPECT_TRUE(fs::is_directory(ini));
}

// The program placed in a folder on another file system than the build (a temporary folder on a
// tmpfs) is a copy, which runs as the link does. The file system is mounted in a child process's
// own mount namespace; without the right to mount, the test is skipped.
TEST_F(BatchSettings, AProgramFolderOnAnotherFileSystemGetsACopyThatRuns)
{
    constexpr int kCannotMount = 99;
    const fs::path folder = program_.parent_path();
    const std::string example = (fs::path(VELKORA_SOURCE_DIR) / "tests" / "data" / "rgb-systems-first.vkd").string();
    const fs::path log = scratch_.Path() / "log.txt";
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", folder.c_str(), "tmpfs", 0, nullptr) != 0) {
            std::_Exit(kCannotMount);
        }
        try {
            velkora_test::PlaceBuiltProgram(program_);
        } catch (const fs::filesystem_error&) {
            std::_Exit(1);
        }
        std::_Exit(RunProgram(program_, {example, "LOAD_TEST", log.string()}, scratch_.Path()).exitCode == 0 ? 0 : 2);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == kCannotMount) {
        GTEST_SKIP() << "mounting a file system needs root";
    }
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: no program was placed; 2: the placed program failed";
}

}  // namespace
