#pragma once
// Runs the built velkora program as a user runs it: no display, its own configuration folder.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"

namespace velkora_test {

// `text` quoted for the shell.
inline std::string ShellQuoted(const std::string& text)
{
    std::string out = "'";
    for (char c : text) {
        if (c == '\'') {
            out += "'\\''";
        } else {
            out += c;
        }
    }
    return out + "'";
}

struct RunResult {
    int exitCode = -1;
    std::string output;
    std::string errors;
};

// The shell command that runs `program` under `env -u DISPLAY` with XDG_CONFIG_HOME and
// XDG_RUNTIME_DIR pointing into `scratch` (config/ and runtime/), so that no test reads or writes
// the user's own settings or meets a running instance of the user, with LC_ALL set to `locale`.
inline std::string ProgramCommand(const std::filesystem::path& program, const std::filesystem::path& scratch,
                                  const std::string& locale = "C")
{
    const std::filesystem::path runtime = scratch / "runtime";
    std::filesystem::create_directories(runtime);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    // A run that hangs is killed after two minutes (exit code 137).
    return "env -u DISPLAY timeout -s KILL 120 env LC_ALL=" + ShellQuoted(locale) +
           " XDG_CONFIG_HOME=" + ShellQuoted((scratch / "config").string()) +
           " XDG_RUNTIME_DIR=" + ShellQuoted(runtime.string()) + " " + ShellQuoted(program.string());
}

// Runs `program` with `arguments` as ProgramCommand says, in `folder` when one is given. Its
// output and errors are kept in `scratch`; it reads no input.
inline RunResult RunProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                            const std::filesystem::path& scratch, const std::filesystem::path& folder = {},
                            const std::string& locale = "C")
{
    std::string command = ProgramCommand(program, scratch, locale);
    if (!folder.empty()) {
        command = "cd " + ShellQuoted(folder.string()) + " && " + command;
    }
    for (const std::string& argument : arguments) {
        command += " " + ShellQuoted(argument);
    }
    const std::filesystem::path output = scratch / "stdout.txt";
    const std::filesystem::path errors = scratch / "stderr.txt";
    command += " </dev/null >" + ShellQuoted(output.string()) + " 2>" + ShellQuoted(errors.string());
    const int status = std::system(command.c_str());
    RunResult result;
    if (WIFEXITED(status)) {
        result.exitCode = WEXITSTATUS(status);
    }
    result.output = ReadFileBytes(output);
    result.errors = ReadFileBytes(errors);
    return result;
}

// The velkora program of this build.
inline std::filesystem::path BuiltProgram() { return std::filesystem::path(VELKORA_BINARY_DIR) / "velkora"; }

}  // namespace velkora_test
