// The batch image jobs run as a user runs them: the built program copied into a program folder of
// its own with its own velkora.ini, no display, and Qt asked for an X11 platform it cannot have.
#include <gtest/gtest.h>

#include <png.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/ProgramRun.h"

namespace {

namespace fs = std::filesystem;
using velkora_test::ReadFileBytes;
using velkora_test::RunProgram;
using velkora_test::RunResult;
using velkora_test::TempFolder;
using velkora_test::WriteFileBytes;

const std::string& Example()
{
    static const std::string path = (fs::path(VELKORA_SOURCE_DIR) / "tests" / "data" / "rgb-systems-first.vkd").string();
    return path;
}

std::uint32_t Be32(const std::string& bytes, std::size_t at)
{
    const auto b = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])); };
    return (b(0) << 24) | (b(1) << 16) | (b(2) << 8) | b(3);
}

// The pixels per metre of a PNG file's pHYs chunk (0 when it has none) and its width.
void PngDensity(const std::string& png, std::uint32_t& width, std::uint32_t& ppm)
{
    width = ppm = 0;
    for (std::size_t at = 8; at + 12 <= png.size();) {
        const std::uint32_t length = Be32(png, at);
        const std::string type = png.substr(at + 4, 4);
        if (type == "IHDR") {
            width = Be32(png, at + 8);
        } else if (type == "pHYs") {
            ppm = Be32(png, at + 8);
        }
        at += 12 + length;
    }
}

// The horizontal density of a JPEG file's JFIF header in dots per inch (-1 in other units).
int JfifDotsPerInch(const std::string& jpeg)
{
    if (jpeg.size() < 18 || jpeg.compare(6, 5, std::string("JFIF\0", 5)) != 0 || jpeg[13] != 1) {
        return -1;
    }
    return (static_cast<unsigned char>(jpeg[14]) << 8) | static_cast<unsigned char>(jpeg[15]);
}

// The last line of a text (without its line end).
std::string LastLine(const std::string& text)
{
    std::string trimmed = text;
    while (!trimmed.empty() && trimmed.back() == '\n') {
        trimmed.pop_back();
    }
    return trimmed.substr(trimmed.rfind('\n') == std::string::npos ? 0 : trimmed.rfind('\n') + 1);
}

class BitmapOutJob : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
        fs::create_directories(program_.parent_path());
        fs::create_directories(out_);
        velkora_test::PlaceBuiltProgram(program_);
    }
    void TearDown() override { ::setenv("QT_QPA_PLATFORM", "offscreen", 1); }

    void Settings(const std::string& ini)
    {
        ini_ = ini;
        WriteFileBytes(program_.parent_path() / "velkora.ini", ini);
    }
    RunResult Run(const std::vector<std::string>& arguments) const
    {
        return RunProgram(program_, arguments, scratch_.Path());
    }
    // The files in the output folder, by name.
    std::vector<std::string> Files() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(out_)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    void ExpectSettingsUnchanged() const
    {
        EXPECT_EQ(ReadFileBytes(program_.parent_path() / "velkora.ini"), ini_);
        EXPECT_FALSE(fs::exists(scratch_.Path() / "config"));
    }

    TempFolder scratch_;
    fs::path program_ = scratch_.Path() / "program" / "velkora";
    fs::path out_ = scratch_.Path() / "out";
    std::string ini_;
};

TEST_F(BitmapOutJob, FormatsAndNameStylesWriteTheirFiles)
{
    const struct {
        int format;
        int style;
        const char* path;
        std::vector<std::string> files;
    } cases[] = {
        {1, 0, "chart.png", {"chart.png", "chart_L.png"}},
        {2, 1, "chart.png", {"chart_C.jpg", "chart_M.jpg"}},
        {0, 2, "chart.png", {"chart.bmp"}},
        {0, 0, "out.png", {"out.bmp", "out_L.bmp"}},
    };
    for (const auto& c : cases) {
        fs::remove_all(out_);
        fs::create_directories(out_);
        Settings("[BITMAPDEFAULT]\nSIZE=-1\nWIDTH=300\nFORM=" + std::to_string(c.format) +
                 "\nNAMETAG=" + std::to_string(c.style) + "\n");
        const RunResult result = Run({Example(), "BMPOUT", "1", (out_ / c.path).string()});
        EXPECT_EQ(result.exitCode, 0) << result.errors;
        EXPECT_EQ(result.output, "");
        EXPECT_EQ(result.errors, "");
        EXPECT_EQ(Files(), c.files) << c.format << " " << c.style;
        ExpectSettingsUnchanged();
    }
}

// The same diagram and settings give the same files on a machine of one processor and of many:
// every area of the example, its picture and its legend.
TEST_F(BitmapOutJob, OneAndManyWorkersWriteTheSameFiles)
{
    const std::string example = (fs::path(VELKORA_SOURCE_DIR) / "tests" / "data" / "rgb-systems-first.vkd").string();
    for (int area = 1; area <= 5; ++area) {
        std::vector<std::string> written;
        for (const int workers : {1, 4, 8}) {
            Settings("[BITMAPDEFAULT]\nSIZE=-1\nWIDTH=600\n[MULTI_THREAD]\nCALC_THREAD_LIMIT=" +
                     std::to_string(workers) + "\n");
            const fs::path path = out_ / ("area" + std::to_string(area) + "-" + std::to_string(workers) + ".png");
            const RunResult result = Run({example, "BMPOUT", std::to_string(area), path.string()});
            ASSERT_EQ(result.exitCode, 0) << result.errors;
            const fs::path legend = out_ / (path.stem().string() + "_L.png");
            written.push_back(ReadFileBytes(path) + ReadFileBytes(legend));
            EXPECT_FALSE(written.back().empty());
        }
        EXPECT_TRUE(written[0] == written[1]) << "area " << area << ": 1 and 4 workers";
        EXPECT_TRUE(written[0] == written[2]) << "area " << area << ": 1 and 8 workers";
    }
}

// The command that runs the job on `path` without XDG_RUNTIME_DIR and with TMPDIR at `temporary`.
std::string WithoutRuntimeFolder(const fs::path& program, const fs::path& temporary, const fs::path& path)
{
    return "unset XDG_RUNTIME_DIR; TMPDIR=" + velkora_test::ShellQuoted(temporary.string()) + " exec " +
           velkora_test::ShellQuoted(program.string()) + " " + velkora_test::ShellQuoted(Example()) + " BMPOUT 1 " +
           velkora_test::ShellQuoted(path.string());
}

// The entries of a folder, by name.
std::vector<std::string> Entries(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Started without a runtime folder, the job still says nothing on success; the folder it takes
// instead is the user's private one under a stable name.
TEST_F(BitmapOutJob, WithoutXdgRuntimeDirStderrStaysEmpty)
{
    Settings("[BITMAPDEFAULT]\nSIZE=-1\nWIDTH=200\n");
    const fs::path temporary = scratch_.Path() / "tmp";
    fs::create_directories(temporary);
    const RunResult result =
        RunProgram("/bin/sh", {"-c", WithoutRuntimeFolder(program_, temporary, out_ / "chart.png")}, scratch_.Path());
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_EQ(result.output, "");
    EXPECT_EQ(result.errors, "");
    EXPECT_EQ(Files(), (std::vector<std::string>{"chart.png", "chart_L.png"}));
    // Only the user's private runtime folder, which every run shares, stands there.
    const fs::path own = temporary / ("velkora-runtime-" + std::to_string(::geteuid()));
    EXPECT_EQ(std::distance(fs::directory_iterator(temporary), fs::directory_iterator()), 1);
    EXPECT_EQ(fs::status(own).permissions(), fs::perms::owner_all);
    ExpectSettingsUnchanged();
}

// BMPOUT_ST writes its image before it opens the window: without a display, or with one that is
// named but cannot be opened, the image is still written, and then the display is said, in one
// line, and fails the run.
TEST_F(BitmapOutJob, StayWithoutADisplayWritesTheImageFirst)
{
    Settings("[BITMAPDEFAULT]\nSIZE=-1\nWIDTH=200\n");
    const struct {
        const char* environment;
        const char* line;
    } cases[] = {
        {"unset QT_QPA_PLATFORM",
         "velkora: there is no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)"},
        {"export QT_QPA_PLATFORM=xcb",
         "velkora: there is no display to open the window on (QT_QPA_PLATFORM names X11, and DISPLAY is not set)"},
        {"unset QT_QPA_PLATFORM; export DISPLAY=:55", "velkora: the display \":55\" (DISPLAY) could not be opened"},
        {"unset QT_QPA_PLATFORM; export WAYLAND_DISPLAY=velkora-no-such-wayland",
         "velkora: the display \"velkora-no-such-wayland\" (WAYLAND_DISPLAY) could not be opened"},
        {"export QT_QPA_PLATFORM=nowhere", "velkora: the window system \"nowhere\" (QT_QPA_PLATFORM) could not be started"},
    };
    for (const auto& c : cases) {
        fs::remove_all(out_);
        fs::create_directories(out_);
        const std::string command = "unset WAYLAND_DISPLAY XDG_SESSION_TYPE; " + std::string(c.environment) + "; exec " +
                                    velkora_test::ShellQuoted(program_.string()) + " " +
                                    velkora_test::ShellQuoted(Example()) + " BMPOUT_ST 1 " +
                                    velkora_test::ShellQuoted((out_ / "chart.png").string());
        const RunResult result = RunProgram("/bin/sh", {"-c", command}, scratch_.Path());
        EXPECT_EQ(result.exitCode, 1) << c.environment;
        EXPECT_EQ(result.errors, std::string(c.line) + "\n");
        EXPECT_EQ(result.output, "");
        EXPECT_EQ(Files(), (std::vector<std::string>{"chart.png", "chart_L.png"})) << c.environment;
    }
    ExpectSettingsUnchanged();
}

TEST_F(BitmapOutJob, KilledRunsWithoutXdgRuntimeDirLeaveNoFolderOfTheirOwn)
{
    Settings("[BITMAPDEFAULT]\nSIZE=-1\nWIDTH=200\n");
    const fs::path temporary = scratch_.Path() / "tmp";
    fs::create_directories(temporary);
    for (int kill = 0; kill < 3; ++kill) {
        // Killed once it has made its runtime folder, while it starts or draws.
        const pid_t child = velkora_test::StartProgram(
            "/bin/sh", {"-c", WithoutRuntimeFolder(program_, temporary, out_ / "chart.png")}, scratch_.Path());
        ASSERT_GT(child, 0);
        for (int wait = 0; wait < 2000 && fs::is_empty(temporary); ++wait) {
            ::usleep(1000);
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
    }
    EXPECT_EQ(Entries(temporary), std::vector<std::string>{"velkora-runtime-" + std::to_string(::geteuid())});
}

TEST_F(BitmapOutJob, ThousandPixelsCarry7142PixelsPerMetreAndTheLegendAboutAsMany)
{
    Settings("[BITMAPDEFAULT]\nSIZE=-1\nWIDTH=1000\n");
    const RunResult result = Run({Example(), "BMPOUT", "1", (out_ / "chart.png").string()});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    std::uint32_t width = 0;
    std::uint32_t ppm = 0;
    PngDensity(ReadFileBytes(out_ / "chart.png"), width, ppm);
    EXPECT_EQ(width, 1000u);
    EXPECT_EQ(ppm, 7142u);
    // The legend is reduced 3:1 from a layer L pixels wide and tagged as the main image's 3000
    // rendered pixels over L.
    PngDensity(ReadFileBytes(out_ / "chart_L.png"), width, ppm);
    ASSERT_GT(width, 10u);
    std::vector<std::uint32_t> expected;
    for (std::uint32_t layer = 3 * width; layer < 3 * width + 3; ++layer) {
        expected.push_back(static_cast<std::uint32_t>(width * 7.142857142857142 * 3000.0 / layer));
    }
    EXPECT_NE(std::find(expected.begin(), expected.end(), ppm), expected.end()) << ppm;

    Settings("[BITMAPDEFAULT]\nSIZE=-1\nWIDTH=1000\nFORM=2\n");
    ASSERT_EQ(Run({Example(), "BMPOUT", "1", (out_ / "chart.jpg").string()}).exitCode, 0);
    EXPECT_EQ(JfifDotsPerInch(ReadFileBytes(out_ / "chart.jpg")), 182);
    const int legendDpi = JfifDotsPerInch(ReadFileBytes(out_ / "chart_L.jpg"));
    EXPECT_TRUE(legendDpi == 181 || legendDpi == 182) << legendDpi;
}

TEST_F(BitmapOutJob, FailuresSayWhyAndChangeNoFile)
{
    Settings("[BITMAPDEFAULT]\nSIZE=-1\nWIDTH=200\n");
    const fs::path older = out_ / "chart.png";
    WriteFileBytes(older, "an older image");
    const fs::path truncated = scratch_.Path() / "truncated.vkd";
    WriteFileBytes(truncated, ReadFileBytes(Example()).substr(0, 300));
    const fs::path random = scratch_.Path() / "random.vkd";
    constexpr char kGarbage[] = "\x89\x01\xff garbage \x00\x7f";
    WriteFileBytes(random, std::string(kGarbage, sizeof kGarbage - 1));
    const struct {
        std::string file;
        std::string n;
        std::string path;
    } cases[] = {
        {Example(), "0", older.string()},
        {Example(), "6", older.string()},
        {truncated.string(), "1", older.string()},
        {random.string(), "1", older.string()},
        {(scratch_.Path() / "missing.vkd").string(), "1", older.string()},
        {scratch_.Path().string(), "1", older.string()},
        {Example(), "1", (out_ / "no such folder" / "chart.png").string()},
    };
    for (const auto& c : cases) {
        const RunResult result = Run({c.file, "BMPOUT", c.n, c.path});
        EXPECT_EQ(result.exitCode, 1) << c.file << " " << c.n << " " << c.path;
        EXPECT_EQ(LastLine(result.errors).rfind("velkora: BMPOUT: ", 0), 0u) << result.errors;
        EXPECT_EQ(result.output, "");
        EXPECT_EQ(Files(), std::vector<std::string>{"chart.png"}) << c.file << " " << c.n;
        EXPECT_EQ(ReadFileBytes(older), "an older image");
    }
    // An area number that is not a whole number ("08" is no octal number) fails the job.
    for (const char* word : {"BMPOUT", "BMPOUT_ST"}) {
        const RunResult octal = Run({Example(), word, "08", older.string()});
        EXPECT_EQ(octal.exitCode, 1) << word;
        EXPECT_EQ(LastLine(octal.errors), "velkora: BMPOUT: the graph area number \"08\" is not a whole number")
            << octal.errors;
        EXPECT_EQ(octal.output, "");
        EXPECT_EQ(ReadFileBytes(older), "an older image");
    }
    EXPECT_EQ(Files(), std::vector<std::string>{"chart.png"});
    ExpectSettingsUnchanged();
}

// A graph area that cannot be drawn fails the job in one line that names why, and leaves no image:
// a range beyond the reals, a frame wider than the picture, a grid of more lines than pixels (a
// fine step, or the fine-grid division of the standard areas that made billions of lines in
// gigabytes). A huge marker is drawn within the picture's memory.
TEST_F(BitmapOutJob, AreasThatCannotBeDrawnFailInOneLineWithoutAnImage)
{
    Settings("[BITMAPDEFAULT]\nSIZE=-1\nWIDTH=200\n");
    const std::string example = ReadFileBytes(Example());
    const auto edited = [&](const std::string& from, const std::string& to) {
        std::string text = example;
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    };
    const struct {
        std::string from;
        std::string to;
        const char* n;
        const char* reason;
    } cases[] = {
        {"AREA\t-120 -120 120 120", "AREA\t-1e308 -1e308 1e308 1e308", "4",
         "the range of the graph area (x -1e+308 to 1e+308, y -1e+308 to 1e+308) cannot be drawn"},
        {"SIZE2\t1.5\t1\t1.5 530", "SIZE2\t1.5\t1\t1e300 530", "4",
         "the frame of the graph area does not fit in the picture"},
        {"\t\t1 2 0.10000000000000001 0 2\n", "\t\t0 2 0.01 0 2\n", "4", "lines across"},
        {"FINE_GRID\t0.050000", "FINE_GRID\t1e-12", "1", "lines across"},
    };
    const fs::path data = scratch_.Path() / "hostile.vkd";
    for (const auto& c : cases) {
        WriteFileBytes(data, edited(c.from, c.to));
        for (const char* word : {"BMPOUT", "LOAD_TEST"}) {
            const bool image = std::string(word) == "BMPOUT";
            const RunResult result = image ? Run({data.string(), word, c.n, (out_ / "chart.png").string()})
                                           : Run({data.string(), word, (out_ / "failed.txt").string()});
            EXPECT_EQ(result.exitCode, 1) << c.to << " " << word;
            EXPECT_EQ(std::count(result.errors.begin(), result.errors.end(), '\n'), 1) << result.errors;
            EXPECT_EQ(result.errors.rfind(std::string("velkora: ") + word + ": ", 0), 0u) << result.errors;
            EXPECT_NE(result.errors.find(c.reason), std::string::npos) << result.errors;
            EXPECT_TRUE(Files().empty()) << c.to << " " << word;
        }
    }

    WriteFileBytes(data, edited("circle\n\t5 33023", "circle\n\t2e9 33023"));
    const RunResult huge = Run({data.string(), "BMPOUT", "1", (out_ / "chart.png").string()});
    EXPECT_EQ(huge.exitCode, 0) << huge.errors;
    EXPECT_EQ(huge.errors, "");
    const std::string main = ReadFileBytes(out_ / "chart.png");
    const std::string legend = ReadFileBytes(out_ / "chart_L.png");
    ASSERT_GT(legend.size(), 24u);
    EXPECT_LE(Be32(legend, 20), 3 * Be32(main, 20));  // the legend is no taller than three pictures
}

TEST_F(BitmapOutJob, AMainFileThatCannotBeWrittenLeavesTheLegendOutToo)
{
    // The legend is drawn and written while the main file is still being encoded: a main file
    // that fails must still fail the job with its own reason and keep the legend out.
    Settings("[BITMAPDEFAULT]\nSIZE=-1\nWIDTH=200\n");
    fs::create_directories(out_ / "chart.png");
    const RunResult result = Run({Example(), "BMPOUT", "1", (out_ / "chart.png").string()});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(LastLine(result.errors),
              "velkora: BMPOUT: the file could not be written: " + (out_ / "chart.png").string() + " (Is a directory)");
    EXPECT_EQ(Files(), std::vector<std::string>{"chart.png"});
    EXPECT_TRUE(fs::is_directory(out_ / "chart.png"));
}

TEST_F(BitmapOutJob, AWritePastTheFileSizeLimitFailsNamingItsCauseAndLeavesNothing)
{
    Settings("[BITMAPDEFAULT]\nSIZE=-1\nWIDTH=200\n");
    WriteFileBytes(out_ / "chart.png", "an older image");
    // One 512-byte block: the image files are larger, the one line of the reason is not.
    const std::string command = "ulimit -f 1; exec " + velkora_test::ShellQuoted(program_.string()) + " " +
                                velkora_test::ShellQuoted(Example()) + " BMPOUT 1 " +
                                velkora_test::ShellQuoted((out_ / "chart.png").string());
    const RunResult result = RunProgram("/bin/sh", {"-c", command}, scratch_.Path());
    EXPECT_EQ(result.exitCode, 1) << result.errors;
    EXPECT_EQ(result.errors, "velkora: BMPOUT: the file could not be written: " + (out_ / "chart.png").string() +
                                 " (File too large)\n");
    EXPECT_EQ(Files(), std::vector<std::string>{"chart.png"});
    EXPECT_EQ(ReadFileBytes(out_ / "chart.png"), "an older image");
}

TEST_F(BitmapOutJob, AFullDiskFailsNamingItsCauseAndLeavesNothing)
{
    Settings("[BITMAPDEFAULT]\nSIZE=-1\nWIDTH=200\n");
    // A disk of 16 KiB, mounted for this run alone (in a mount namespace of its own): the files
    // left in it are listed on stdout before it goes.
    const fs::path disk = scratch_.Path() / "disk";
    fs::create_directories(disk);
    const std::string quotedDisk = velkora_test::ShellQuoted(disk.string());
    const std::string inner = "mount -t tmpfs -o size=16k tmpfs " + quotedDisk + " || exit 99; " +
                              velkora_test::ShellQuoted(program_.string()) + " " + velkora_test::ShellQuoted(Example()) +
                              " BMPOUT 1 " + velkora_test::ShellQuoted((disk / "chart.png").string()) +
                              "; code=$?; ls -A " + quotedDisk + "; exit $code";
    const RunResult result = RunProgram("/usr/bin/unshare", {"-m", "/bin/sh", "-c", inner}, scratch_.Path());
    if (result.exitCode == 99 || result.errors.rfind("unshare:", 0) == 0) {
        GTEST_SKIP() << "mounting a small disk needs root: " << result.errors;
    }
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.errors, "velkora: BMPOUT: the file could not be written: " + (disk / "chart.png").string() +
                                 " (No space left on device)\n");
    EXPECT_EQ(result.output, "");
}

TEST_F(BitmapOutJob, APathWithoutAFileNameIsRefused)
{
    Settings("[BITMAPDEFAULT]\nSIZE=-1\nWIDTH=200\n");
    for (const std::string& path : std::vector<std::string>{"", "./", ".", "..", (out_ / "").string(),
                                                               (out_ / "_L.png").string(), ".png"}) {
        SCOPED_TRACE(path);
        const RunResult result = RunProgram(program_, {Example(), "BMPOUT", "1", path}, scratch_.Path(), out_);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.errors, "velkora: BMPOUT: no file name in PATH\n");
        EXPECT_TRUE(Files().empty());
    }
}

TEST_F(BitmapOutJob, EightRunsAtOnce)
{
    Settings("[BITMAPDEFAULT]\nSIZE=-1\nWIDTH=200\n");
    std::vector<std::future<RunResult>> runs;
    std::vector<std::unique_ptr<TempFolder>> scratches;
    for (int i = 0; i < 8; ++i) {
        scratches.push_back(std::make_unique<TempFolder>());
        const fs::path scratch = scratches.back()->Path();
        const std::string path = (out_ / ("chart" + std::to_string(i) + ".png")).string();
        runs.push_back(std::async(std::launch::async, [this, scratch, path] {
            return RunProgram(program_, {Example(), "BMPOUT", "1", path}, scratch);
        }));
    }
    for (auto& run : runs) {
        const RunResult result = run.get();
        EXPECT_EQ(result.exitCode, 0) << result.errors;
    }
    EXPECT_EQ(Files().size(), 16u);  // eight images and their legends
    ExpectSettingsUnchanged();
}

TEST_F(BitmapOutJob, LoadTestNotesFilesThatDoNotLoad)
{
    Settings("");
    const fs::path log = out_ / "failed.txt";
    RunResult result = Run({Example(), "LOAD_TEST", log.string()});
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_EQ(result.errors, "");
    EXPECT_FALSE(fs::exists(log));
    const fs::path broken = scratch_.Path() / "broken.vkd";
    WriteFileBytes(broken, "Velkora");
    for (int i = 0; i < 2; ++i) {
        result = Run({broken.string(), "LOAD_TEST", log.string()});
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(LastLine(result.errors).rfind("velkora: LOAD_TEST: ", 0), 0u) << result.errors;
    }
    EXPECT_EQ(ReadFileBytes(log), broken.string() + "\r\n" + broken.string() + "\r\n");
}

TEST_F(BitmapOutJob, TooLargeForTheAddressSpaceFailsWithAReason)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizers reserve address space of their own";
#endif
    Settings("[BITMAPDEFAULT]\nSIZE=5\n");
    const fs::path out = out_ / "huge.png";
    const std::string command = "ulimit -v 2097152; exec " + velkora_test::ShellQuoted(program_.string()) + " " +
                                velkora_test::ShellQuoted(Example()) + " BMPOUT 1 " +
                                velkora_test::ShellQuoted(out.string());
    const RunResult result = RunProgram("/bin/sh", {"-c", command}, scratch_.Path());
    EXPECT_EQ(result.exitCode, 1) << result.errors;
    EXPECT_NE(LastLine(result.errors).find("memory"), std::string::npos) << result.errors;
    // A batch job asks nothing (no window's question of a smaller size) and says only its reason.
    EXPECT_EQ(result.errors, LastLine(result.errors) + "\n");
    EXPECT_TRUE(Files().empty());
}

}  // namespace
