// The installed program: `cmake --install` of this build into a scratch folder, then the installed
// program run from elsewhere, as a user or a packager meets it.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>

#include <QMimeDatabase>
#include <QMimeType>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/ProgramRun.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using velkora_test::ReadFileBytes;
using velkora_test::RunProgram;
using velkora_test::RunResult;
using velkora_test::ShellQuoted;
using velkora_test::TempFolder;
using velkora_test::WriteFileBytes;

constexpr char kDesktopId[] = "org.orvaleth.Velkora";
constexpr char kModuleName[] = "libvelkora_desktop.so";
constexpr char kExampleName[] = "rgb-systems.vkd";

// The exit code of a shell command, with its output and errors in `log`.
int Shell(const std::string& command, const fs::path& log)
{
    const int status = std::system((command + " >" + ShellQuoted(log.string()) + " 2>&1").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Where an installation puts its files, from the root of its prefix.
struct Layout {
    fs::path program = fs::path(VELKORA_INSTALL_BINDIR) / "velkora";
    fs::path module = fs::path(VELKORA_MODULE_INSTALL_DIR) / kModuleName;
    fs::path share = VELKORA_INSTALL_DATADIR;
    fs::path entry = share / "applications" / (std::string(kDesktopId) + ".desktop");
    fs::path icon = share / "icons/hicolor/scalable/apps" / (std::string(kDesktopId) + ".svg");
    fs::path mime = share / "mime/packages" / (std::string(kDesktopId) + ".xml");
    fs::path examples = share / "velkora/examples";
};

// How the installation is placed: under the configured prefix in a DESTDIR, or under another
// prefix given to the install.
enum class Placing { DestDir, Prefix };

// The folder an installation went into, and the folder in it that stands for the prefix.
struct Installation {
    fs::path root;
    fs::path prefix;
};

class Installed : public ::testing::Test {
protected:
    // Installs the build, placed as asked, into a fresh folder.
    Installation Install(Placing placing)
    {
        const std::string install =
            ShellQuoted(VELKORA_CMAKE_COMMAND) + " --install " + ShellQuoted(VELKORA_BINARY_DIR);
        Installation installation;
        std::string command;
        if (placing == Placing::DestDir) {
            installation.root = scratch_.Path() / "destdir";
            installation.prefix = installation.root.string() + VELKORA_INSTALL_PREFIX;
            command = "DESTDIR=" + ShellQuoted(installation.root.string()) + " " + install;
        } else {
            installation.root = installation.prefix = scratch_.Path() / "prefix";
            command = "env -u DESTDIR " + install + " --prefix " + ShellQuoted(installation.prefix.string());
        }
        const fs::path log = scratch_.Path() / "install.log";
        EXPECT_EQ(Shell(command, log), 0) << ReadFileBytes(log);
        return installation;
    }

    // A working folder of its own, away from the build and the installation.
    fs::path Elsewhere(const std::string& name) const
    {
        const fs::path folder = scratch_.Path() / "work" / name;
        fs::create_directories(folder);
        return folder;
    }

    RunResult Run(const fs::path& program, const std::vector<std::string>& arguments, const fs::path& folder = {})
    {
        return RunProgram(program, arguments, scratch_.Path() / "run", folder);
    }

    TempFolder scratch_;
    Layout layout_;
};

// Every file of the tree under `root`, by its path from there.
std::set<fs::path> FilesUnder(const fs::path& root)
{
    std::set<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_directory()) {
            files.insert(entry.path().lexically_relative(root));
        }
    }
    return files;
}

// The installation holds the program, its module, the menu entry, icon and MIME type and the
// examples, and nothing else (no test, benchmark, fuzzer or build tool), however it is placed.
TEST_F(Installed, HoldsTheProgramItsModuleDesktopFilesAndExamplesAlone)
{
    for (const Placing placing : {Placing::DestDir, Placing::Prefix}) {
        const Installation installed = Install(placing);
        std::set<fs::path> rest = FilesUnder(installed.root);
        const fs::path base = installed.prefix.lexically_relative(installed.root);
        for (const fs::path& file :
             {layout_.program, layout_.module, layout_.entry, layout_.icon, layout_.mime, layout_.examples / kExampleName}) {
            EXPECT_EQ(rest.erase((base / file).lexically_normal()), 1u) << file << " is missing";
        }
        for (const fs::path& file : rest) {
            const bool example = file.parent_path() == (base / layout_.examples).lexically_normal() &&
                                 file.extension() == ".vkd";
            EXPECT_TRUE(example) << file << " should not be installed";
        }
        EXPECT_EQ(ReadFileBytes(installed.prefix / layout_.examples / kExampleName),
                  ReadFileBytes(fs::path(VELKORA_SOURCE_DIR) / "examples" / kExampleName));
    }
}

// The installed program, run from a folder of its own on the installed example, draws the same
// images as the program of the build, whether the installation went to a DESTDIR or a prefix.
TEST_F(Installed, BatchJobFromAnotherFolderDrawsWhatTheBuildDraws)
{
    for (const Placing placing : {Placing::DestDir, Placing::Prefix}) {
        const fs::path prefix = Install(placing).prefix;
        const std::string example = (prefix / layout_.examples / kExampleName).string();
        const fs::path built = Elsewhere("built");
        const fs::path installed = Elsewhere(placing == Placing::DestDir ? "destdir" : "prefix");
        const RunResult reference = Run(velkora_test::BuiltProgram(), {example, "BMPOUT", "1", "chart.png"}, built);
        ASSERT_EQ(reference.exitCode, 0) << reference.errors;
        const RunResult result = Run(prefix / layout_.program, {example, "BMPOUT", "1", "chart.png"}, installed);
        ASSERT_EQ(result.exitCode, 0) << result.errors;
        EXPECT_EQ(result.errors, "");
        for (const char* image : {"chart.png", "chart_L.png"}) {
            const std::string expected = ReadFileBytes(built / image);
            ASSERT_FALSE(expected.empty()) << image;
            EXPECT_TRUE(ReadFileBytes(installed / image) == expected) << image << " differs";
        }
    }
}

// The module whose code a running process maps, or "" when none is mapped.
std::string MappedModule(pid_t pid)
{
    const std::string maps = ReadFileBytes("/proc/" + std::to_string(pid) + "/maps");
    const std::size_t name = maps.find(std::string("/") + kModuleName);
    if (name == std::string::npos) {
        return "";
    }
    const std::size_t start = maps.rfind(' ', name) + 1;
    return maps.substr(start, name + 1 + std::string(kModuleName).size() - start);
}

// The installed desktop program opens its window (offscreen) with the installed module.
TEST_F(Installed, DesktopProgramLoadsTheInstalledModule)
{
    const fs::path prefix = Install(Placing::DestDir).prefix;
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const pid_t pid = velkora_test::StartProgram(prefix / layout_.program, {}, scratch_.Path() / "run");
    ASSERT_GT(pid, 0);
    std::string mapped;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    int status = 0;
    while (mapped.empty() && ::waitpid(pid, &status, WNOHANG) == 0 && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        mapped = MappedModule(pid);
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    EXPECT_EQ(mapped, fs::canonical(prefix / layout_.module).string());
}

// An installed program never loads the module of the folder it was built in: without a module
// of its own it says why and ends, and the reason of a module that is there but broken is the one
// it gives.
TEST_F(Installed, WithoutItsOwnModuleTheProgramSaysWhyAndEnds)
{
    const fs::path prefix = Install(Placing::DestDir).prefix;
    const fs::path module = prefix / layout_.module;
    // No display: a module that loaded would end at once, failing to open its window.
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    const struct {
        const char* name;
        const char* moduleBytes;  // nullptr: no module
        std::string reason;
    } cases[] = {
        {"missing", nullptr, "cannot open shared object file"},
        {"broken", "not a module\n", module.string()},
    };
    for (const auto& c : cases) {
        fs::remove(module);
        if (c.moduleBytes != nullptr) {
            WriteFileBytes(module, c.moduleBytes);
        }
        const RunResult result = Run(prefix / layout_.program, {}, Elsewhere(c.name));
        EXPECT_EQ(result.exitCode, 1) << c.name;
        EXPECT_NE(result.errors.find("velkora: the desktop program cannot be loaded: "), std::string::npos)
            << c.name << ": " << result.errors;
        EXPECT_NE(result.errors.find(c.reason), std::string::npos) << c.name << ": " << result.errors;
    }
}

// The menu entry and the MIME type pass their checkers, and name each other: the entry opens the
// type, shows the installed icon and starts the program by its bare name.
TEST_F(Installed, DesktopEntryAndMimeTypePassTheirCheckersAndAgree)
{
    const fs::path prefix = Install(Placing::DestDir).prefix;
    const fs::path log = scratch_.Path() / "check.log";
    EXPECT_EQ(Shell("desktop-file-validate " + ShellQuoted((prefix / layout_.entry).string()), log), 0)
        << ReadFileBytes(log) << "(desktop-file-validate comes with desktop-file-utils: scripts/setup.sh desktop-file-utils)";
    EXPECT_EQ(ReadFileBytes(log).find("warning:"), std::string::npos) << ReadFileBytes(log);
    for (const fs::path& xml : {layout_.mime, layout_.icon}) {
        EXPECT_EQ(Shell("xmllint --noout " + ShellQuoted((prefix / xml).string()), log), 0)
            << xml << ": " << ReadFileBytes(log) << "(xmllint comes with libxml2-utils: scripts/setup.sh libxml2-utils)";
    }
    const std::string entry = ReadFileBytes(prefix / layout_.entry);
    const std::string lines[] = {"Exec=velkora %f\n", "Icon=" + std::string(kDesktopId) + "\n",
                                 "MimeType=application/x-velkora-data;\n", "GenericName=Chromaticity Diagram\n",
                                 "Terminal=false\n", "Categories=Graphics;Science;\n"};
    for (const std::string& line : lines) {
        EXPECT_NE(entry.find("\n" + line), std::string::npos) << line;
    }
}

// A file manager that reads the installed MIME type knows the data file by its name and, under
// any name, by its first bytes, in every version of the file.
TEST_F(Installed, TheDataFileIsKnownByItsNameAndByItsContent)
{
    const fs::path prefix = Install(Placing::DestDir).prefix;
    // Only the installed types and the system's: read before the first question to the database.
    ::setenv("XDG_DATA_HOME", (scratch_.Path() / "nohome").c_str(), 1);
    ::setenv("XDG_DATA_DIRS", ((prefix / layout_.share).string() + ":/usr/share").c_str(), 1);
    const fs::path files = Elsewhere("files");
    const std::string example = ReadFileBytes(prefix / layout_.examples / kExampleName);
    const struct {
        const char* name;
        std::string bytes;
        bool ours;
    } cases[] = {
        {"example.vkd", example, true},
        {"example.data", example, true},
        {"older", "VelkoraY\n\nFONT_STYLE\n", true},
        {"empty.vkd", "", true},
        {"notes.data", "Velkor\n", false},
        {"offset", " VelkoraZ\n", false},
    };
    const QMimeDatabase database;
    for (const auto& c : cases) {
        WriteFileBytes(files / c.name, c.bytes);
        const QMimeType type = database.mimeTypeForFile(QString::fromStdString((files / c.name).string()));
        EXPECT_EQ(type.name() == "application/x-velkora-data", c.ours) << c.name << ": " << type.name().toStdString();
    }
}

}  // namespace
