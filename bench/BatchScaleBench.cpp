// BMPOUT on large diagrams as the user runs it (the first example's area 1, 1000 pixels wide, 3x3
// over-sampling, PNG with the legend): the peak memory and time with 1,000 and 5,000 RGBW items,
// and the points a second of one Multipoint item with 300,000 measured colours drawn as the
// example draws its six (circle markers, no line), against the same item of six points. Three
// whole-process runs each; the medians of wall and processor time, and the largest peak.
//
//   build/bench/bench/bench_BatchScaleBench
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/ProgramRun.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kRuns = 3;
constexpr char kSettings[] = "[BITMAPDEFAULT]\nSIZE=-1\nWIDTH=1000\n";

struct Figures {
    double wall = 0.0;     // seconds, median
    double cpu = 0.0;      // user and system seconds, median
    double peakMib = 0.0;  // the largest
};

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Runs the program on `data` kRuns times; false when a run fails.
bool Measure(const std::string& program, const std::string& data, const std::string& out, Figures& figures)
{
    std::vector<double> walls;
    std::vector<double> cpus;
    for (int i = 0; i < kRuns; ++i) {
        std::vector<std::string> texts{program, data, "BMPOUT", "1", out};
        std::vector<char*> argv;
        for (std::string& text : texts) {
            argv.push_back(text.data());
        }
        argv.push_back(nullptr);
        const auto start = Clock::now();
        pid_t pid = 0;
        if (::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
            return false;
        }
        int status = 0;
        rusage usage{};
        ::wait4(pid, &status, 0, &usage);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            return false;
        }
        walls.push_back(std::chrono::duration<double>(Clock::now() - start).count());
        cpus.push_back(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
                       (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6);
        figures.peakMib = std::max(figures.peakMib, usage.ru_maxrss / 1024.0);
    }
    figures.wall = Median(walls);
    figures.cpu = Median(cpus);
    return true;
}

// The example with `from` replaced by `to` (the first time after `after`).
std::string Edited(std::string text, const std::string& after, const std::string& from, const std::string& to)
{
    const std::size_t at = text.find(from, text.find(after));
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// The example with its sRGB item `count` times (static ids 1 to count) and nothing else.
std::string RgbwItems(const std::string& example, int count)
{
    const std::size_t first = example.find("PLOT\nRGBW\n\t1\nSTATIC_ID  1\n");
    const std::size_t second = example.find("PLOT\nRGBW\n\t1\nSTATIC_ID  2\n");
    const std::string item = example.substr(first, second - first);
    std::string text =
        Edited(example.substr(0, first), "", "DATA_NUMBER\t3", "DATA_NUMBER\t" + std::to_string(count));
    for (int i = 1; i <= count; ++i) {
        text += Edited(item, "", "STATIC_ID  1\n", "STATIC_ID  " + std::to_string(i) + "\n");
    }
    return text;
}

// The example with its Multipoint item holding `count` colours spread over its area, its line off.
std::string MultipointOf(const std::string& example, int count)
{
    std::string text = Edited(example, "MULTIPOINT", "LINE\t7 8421504 0 0", "LINE\t0 8421504 0 0");
    const std::size_t header = text.find("POINT3D 6 0 0 0");
    const std::size_t data = text.find("DATA\n", header) + 5;
    const std::size_t end = text.find("SCALE ", data);
    std::string points;
    for (int i = 0; i < count; ++i) {
        const auto value = [i](int prime) { return 5.0 + (static_cast<long long>(i) * prime % 5501) / 100.0; };
        points += "0 0 0 0 " + std::to_string(value(7919)) + " " + std::to_string(value(104729)) + " " +
                  std::to_string(value(1299709)) + "\n";
    }
    return text.substr(0, header) + "POINT3D " + std::to_string(count) + " 0 0 0" +
           text.substr(header + 15, data - header - 15) + points + text.substr(end);
}

}  // namespace

int main()
{
    const fs::path folder = fs::temp_directory_path() / ("velkora_scale_bench_" + std::to_string(::getpid()));
    fs::create_directories(folder / "program");
    const fs::path program = folder / "program" / "velkora";
    velkora_test::PlaceBuiltProgram(program);
    std::ofstream(folder / "program" / "velkora.ini") << kSettings;
    ::setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
    std::ifstream in(fs::path(VELKORA_SOURCE_DIR) / "tests" / "data" / "rgb-systems-first.vkd", std::ios::binary);
    const std::string example{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::string out = (folder / "chart.png").string();
    const auto write = [&folder](const char* name, const std::string& text) {
        std::ofstream(folder / name, std::ios::binary) << text;
        return (folder / name).string();
    };

    int failed = 0;
    Figures example1;
    if (Measure(program.string(), write("example.vkd", example), out, example1)) {
        std::printf("the example: peak %.1f MiB, %.2f s\n", example1.peakMib, example1.wall);
    } else {
        std::fprintf(stderr, "the example's run failed\n");
        ++failed;
    }
    for (const int count : {1000, 5000}) {
        Figures rgbw;
        if (Measure(program.string(), write("rgbw.vkd", RgbwItems(example, count)), out, rgbw)) {
            std::printf("%d RGBW items: peak %.1f MiB, %.2f s (%.2f s of processor time)\n", count, rgbw.peakMib,
                        rgbw.wall, rgbw.cpu);
        } else {
            std::fprintf(stderr, "the run of %d RGBW items failed\n", count);
            ++failed;
        }
    }

    constexpr int kPoints = 300000;
    Figures few;
    Figures many;
    if (Measure(program.string(), write("few.vkd", MultipointOf(example, 6)), out, few) &&
        Measure(program.string(), write("many.vkd", MultipointOf(example, kPoints)), out, many)) {
        std::printf("%d Multipoint points: %.2f s (%.2f s of processor time) beyond 6 points: %.0f points/s by the "
                    "clock, %.0f points/s of processor time; peak %.1f MiB\n",
                    kPoints, many.wall - few.wall, many.cpu - few.cpu, kPoints / (many.wall - few.wall),
                    kPoints / (many.cpu - few.cpu), many.peakMib);
    } else {
        std::fprintf(stderr, "a Multipoint run failed\n");
        ++failed;
    }
    fs::remove_all(folder);
    return failed == 0 ? 0 : 1;
}
