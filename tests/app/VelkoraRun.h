#pragma once
// A test of the built velkora program in a private folder of its own.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/ProgramRun.h"

namespace velkora_test {

namespace fs = std::filesystem;

inline std::string ReadFile(const fs::path& path) { return ReadFileBytes(path); }

class VelkoraRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = fs::temp_directory_path() /
               ("velkora_run_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Runs velkora with these arguments, without a display, with settings of its own and in the
    // given locale.
    RunResult Run(const std::vector<std::string>& arguments, const std::string& locale = "C") const
    {
        return RunProgram(BuiltProgram(), arguments, dir_ / "scratch", {}, locale);
    }

    static std::string TestData(const char* file)
    {
        return (fs::path(VELKORA_SOURCE_DIR) / "tests" / "data" / file).string();
    }

    fs::path dir_;
};

}  // namespace velkora_test
