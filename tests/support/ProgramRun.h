#pragma once
// Runs the built velkora program as a user runs it: no display, its own configuration folder.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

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
// The runtime folder of a run kept in `scratch`, made private to the user.
inline std::filesystem::path RuntimeFolder(const std::filesystem::path& scratch)
{
    const std::filesystem::path runtime = scratch / "runtime";
    std::filesystem::create_directories(runtime);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    return runtime;
}

inline std::string ProgramCommand(const std::filesystem::path& program, const std::filesystem::path& scratch,
                                  const std::string& locale = "C")
{
    const std::filesystem::path runtime = RuntimeFolder(scratch);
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

// Starts `program` with `arguments` in the environment that ProgramCommand gives it, without a
// shell or a time limit between, so that the answer is the program's own process (for a test that
// signals it). It reads no input; its output and errors are discarded. -1 when it cannot start.
inline pid_t StartProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                          const std::filesystem::path& scratch, const std::string& locale = "C")
{
    const std::filesystem::path runtime = RuntimeFolder(scratch);
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        const std::string name = text.substr(0, text.find('='));
        if (name != "DISPLAY" && name != "LC_ALL" && name != "XDG_CONFIG_HOME" && name != "XDG_RUNTIME_DIR") {
            environment.push_back(text);
        }
    }
    environment.push_back("LC_ALL=" + locale);
    environment.push_back("XDG_CONFIG_HOME=" + (scratch / "config").string());
    environment.push_back("XDG_RUNTIME_DIR=" + runtime.string());
    std::vector<std::string> argumentTexts{program.string()};
    argumentTexts.insert(argumentTexts.end(), arguments.begin(), arguments.end());
    const auto pointers = [](std::vector<std::string>& texts) {
        std::vector<char*> list;
        for (std::string& text : texts) {
            list.push_back(text.data());
        }
        list.push_back(nullptr);
        return list;
    };
    std::vector<char*> argv = pointers(argumentTexts);
    std::vector<char*> envp = pointers(environment);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int started = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return started == 0 ? pid : -1;
}

// The velkora program of this build.
inline std::filesystem::path BuiltProgram() { return std::filesystem::path(VELKORA_BINARY_DIR) / "velkora"; }

// Puts the program of this build at `path` (in a folder that stands): a hard link, or a copy where
// no link can be made (a temporary folder on another file system than the build).
inline void PlaceBuiltProgram(const std::filesystem::path& path)
{
    std::error_code error;
    std::filesystem::create_hard_link(BuiltProgram(), path, error);
    if (error) {
        std::filesystem::copy_file(BuiltProgram(), path);
    }
}

}  // namespace velkora_test
