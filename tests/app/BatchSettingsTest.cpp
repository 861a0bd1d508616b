// Batch runs read the user's settings and leave them as they are: the program copied into a
// program folder of its own, as a portable copy or an installed one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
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
        std::error_code error;
        fs::create_hard_link(velkora_test::BuiltProgram(), program_, error);
        if (error) {
            fs::copy_file(velkora_test::BuiltProgram(), program_);
        }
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

}  // namespace
