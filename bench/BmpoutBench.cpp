// BMPOUT as the user runs it: the example's area 1 written 1000 pixels wide (3x3 over-sampling,
// PNG, with the legend), all workers. Twenty whole-process runs give the median wall time and the
// peak memory; twenty runs of the job inside this process, on a painting thread of Qt's pool as in
// the batch, give the median time of each step. Then the main PNG alone: its size with our encoder
// and with libpng's own single stream (the compression stays libpng's), and the median time to
// encode it with libpng's own encoder, on 1 and on all workers.
//
//   build/dev/bench/bench_BmpoutBench
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QGuiApplication>
#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/document/BatchDiagramLoad.h"
#include "app/image/BitmapMakingCondition.h"
#include "app/image/ImageMaker.h"
#include "app/state/ViewSettings.h"
#include "core/ColorMatchingFunctions.h"
#include "core/ProcessSharedValues.h"
#include "core/ResampleTables.h"
#include "core/SrgbTables.h"
#include "model/ChromaticityFigure.h"
#include "platform/Canvas.h"
#include "platform/qt/FillPoolPainting.h"
#include "platform/qt/QtCanvas.h"
#include "render/PngWriter.h"
#include "tests/diagram/PngTestSupport.h"
#include "tests/support/ProgramRun.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Ms = std::chrono::duration<double, std::milli>;

// The same run count serves the whole-process timing, the in-process jobs and each encoder timing.
constexpr int kRuns = 20;
// Settings written next to the placed program: size preset -1 with a 1000 pixel width, and at most
// 4 calculation threads, which matches the in-process view settings below.
constexpr char kSettings[] = "[BITMAPDEFAULT]\nSIZE=-1\nWIDTH=1000\n[MULTI_THREAD]\nCALC_THREAD_LIMIT=4\n";

// Returns the middle of a sorted copy, or the mean of the two middle values for an even count;
// {3,1,4,2} sorts to {1,2,3,4} and gives 2.5. It needs at least one value.
double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.size() % 2 ? values[values.size() / 2]
                             : (values[values.size() / 2 - 1] + values[values.size() / 2]) / 2.0;
}

// Reads the whole file as bytes; a file that cannot be opened gives an empty vector.
std::vector<std::uint8_t> ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One run of the program; its wall time in ms and its peak resident memory in KiB.
bool RunOnce(const std::string& program, const std::vector<std::string>& arguments, double& wall, long& peakKib)
{
    // posix_spawn takes a null-terminated char* array and does not modify the strings, hence the
    // const_cast on the borrowed c_str pointers.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& a : arguments) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);
    // Timing starts before the spawn, so the wall time includes process creation.
    const auto start = Clock::now();
    pid_t pid = 0;
    if (::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
        return false;
    }
    int status = 0;
    // wait4 fills in the child's resource usage; ru_maxrss is its peak resident size, counted in
    // KiB on Linux.
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    wall = Ms(Clock::now() - start).count();
    peakKib = usage.ru_maxrss;
    // A signal or a nonzero exit counts as failure, although wall and peak are still set.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

int main()
{
    // A folder named after the process id keeps concurrent runs apart.
    const fs::path folder = fs::temp_directory_path() / ("velkora_bmpout_bench_" + std::to_string(::getpid()));
    fs::create_directories(folder / "program");
    const fs::path program = folder / "program" / "velkora";
    velkora_test::PlaceBuiltProgram(program);
    // The settings go beside the placed program, and XDG_CONFIG_HOME is then pointed into the
    // temporary folder, so the runs see neither the user's own configuration nor another run's.
    std::ofstream(folder / "program" / "velkora.ini") << kSettings;
    const std::string example = (fs::path(VELKORA_SOURCE_DIR) / "examples" / "rgb-systems.vkd").string();
    const std::string out = (folder / "chart.png").string();
    ::setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);

    std::vector<double> walls;
    long peak = 0;
    // Any failed run stops the benchmark at once; the peak kept is the largest over all runs.
    for (int i = 0; i < kRuns; ++i) {
        double wall = 0.0;
        long kib = 0;
        if (!RunOnce(program.string(), {example, "BMPOUT", "1", out}, wall, kib)) {
            std::fprintf(stderr, "the run failed\n");
            return 1;
        }
        walls.push_back(wall);
        peak = std::max(peak, kib);
    }
    std::printf("whole process, %d runs: median %.1f ms, fastest %.1f ms, peak memory %.1f MiB\n", kRuns,
                Median(walls), *std::min_element(walls.begin(), walls.end()), peak / 1024.0);

    // The split, inside this process.
    const auto qtStart = Clock::now();
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // QGuiApplication keeps references to argc and argv, so they must stay alive for as long as
    // the application object exists.
    int argc = 1;
    char name[] = "bench";
    char* argv[] = {name, nullptr};
    QGuiApplication application(argc, argv);
    // Qt's start-up can take the numeric locale from the environment; resetting it to C keeps '.'
    // as the decimal point when numbers are read.
    std::setlocale(LC_NUMERIC, "C");
    // The Qt start-up time is measured once and reported with the split.
    const double qt = Ms(Clock::now() - qtStart).count();
    // Process-wide set-up done once before any diagram is loaded: the canvas factory, the colour
    // matching functions, and the sRGB and resampling tables.
    Brisol::InstallCanvasFactory(&Brisol::QtCanvasFactory());
    Brisol::LoadColorMatchingFunctions(false, 2);
    Brisol::BuildSrgbTables();
    Brisol::InitResampleTables();
    Brisol::ViewSettings view;
    // The in-process limit of 4 matches CALC_THREAD_LIMIT in kSettings, so both measurements allow
    // the same number of calculation threads.
    view.calcThreadLimit = 4;
    view.ApplyCalcThreadSettings();
    // The condition mirrors the BITMAPDEFAULT section of kSettings: preset -1 with 3x3
    // over-sampling, and grid-line rule 0.
    Brisol::BitmapMakingCondition condition = Brisol::BitmapMakingCondition::ProgramDefault();
    condition.sizePreset = -1;
    condition.overSampling = 3;
    condition.gridLineRule = 0;
    std::vector<double> load, render, legend, reduction, encoding, write;
    std::string failure;
    // On a painting thread of Qt's pool, as the batch job runs.
    Brisol::RunOnFillPool(
        [&] {
            // The loop stops at the first failure.
            for (int i = 0; i < kRuns && failure.empty(); ++i) {
                // The load time covers building the diagram, reading the example and making area 1
                // from the end current.
                const auto start = Clock::now();
                Brisol::ChromaticityFigure diagram;
                std::string reason;
                if (!Brisol::LoadDiagramForBatch(diagram, example) ||
                    !Brisol::MakeAreaCurrentFromEnd(diagram, 1, reason)) {
                    failure = "the example could not be loaded";
                    return;
                }
                load.push_back(Ms(Clock::now() - start).count());
                Brisol::ImageMaker::Options options;
                options.batch = true;
                options.linePatternBase = view.LinePatternBaseSize();
                options.inputPath = example;
                // Every job writes the same output path, so the file left after the loop is the
                // last job's.
                Brisol::ImageMaker maker(diagram, condition, options);
                if (!maker.MakeBitmapWithSizeCheck(out)) {
                    failure = maker.FailureReason();
                    return;
                }
                // The per-step times come from the maker's own timings, converted to milliseconds.
                const Brisol::ImageJobTimings& t = maker.Timings();
                render.push_back(Ms(t.render).count());
                legend.push_back(Ms(t.legend).count());
                reduction.push_back(Ms(t.reduction).count());
                encoding.push_back(Ms(t.encoding).count());
                write.push_back(Ms(t.write).count());
            }
        },
        [] {});
    if (!failure.empty()) {
        std::fprintf(stderr, "%s\n", failure.c_str());
        return 1;
    }
    std::printf("split (median of %d in-process jobs, ms): Qt start %.1f (once), load %.1f, render %.1f, legend %.1f, "
                "reduction %.1f, encoding %.1f, write %.1f\n",
                kRuns, qt, Median(load), Median(render), Median(legend), Median(reduction), Median(encoding),
                Median(write));

    // The main image again, decoded from the file the job wrote.
    int width = 0;
    int height = 0;
    // The written PNG is decoded back to BGR rows so that both encoders compress the same pixels;
    // an empty result ends the benchmark with status 1.
    const std::vector<std::uint8_t> pixels = Brisol::DecodePngAsBgr(ReadFile(out), width, height);
    if (pixels.empty()) {
        return 1;
    }
    // Copies row by row through Row(y) rather than in one block, taking width * 3 bytes per row
    // from the packed decoded buffer.
    Brisol::Bitmap24 image(width, height);
    const auto rowBytes = static_cast<std::size_t>(width) * 3;
    for (int y = 0; y < height; ++y) {
        std::memcpy(image.Row(y), pixels.data() + rowBytes * static_cast<std::size_t>(y), rowBytes);
    }
    const int workers = Brisol::WorkerThreadCount.Get();
    const auto ours = Brisol::EncodePng(image, 0, workers);
    const std::vector<std::uint8_t> libpng = Brisol::LibpngDefaultPng(image);
    if (!ours || libpng.empty()) {
        return 1;
    }
    // A positive percentage means our file is larger than libpng's; 1010 bytes against 1000 prints
    // +1.000 %.
    std::printf("main PNG %d x %d without pHYs: %zu bytes on %d workers, %zu bytes from libpng's own encoder "
                "(%+.3f %%)\n",
                width, height, ours->size(), workers, libpng.size(),
                100.0 * (static_cast<double>(ours->size()) / static_cast<double>(libpng.size()) - 1.0));
    // Worker count 0 stands for libpng's own encoder.
    for (const int count : {0, 1, workers}) {
        std::vector<double> times;
        for (int i = 0; i < kRuns; ++i) {
            const auto start = Clock::now();
            // A failed encoding from either encoder ends the benchmark with status 1.
            if (count == 0 ? Brisol::LibpngDefaultPng(image).empty() : !Brisol::EncodePng(image, 0, count)) {
                return 1;
            }
            times.push_back(Ms(Clock::now() - start).count());
        }
        if (count == 0) {
            std::printf("main PNG encoded by libpng's own encoder: median %.1f ms\n", Median(times));
        } else {
            std::printf("main PNG encoded on %d worker(s): median %.1f ms\n", count, Median(times));
        }
    }
    // The temporary folder, with the program copy and the chart, is removed once every measurement
    // has been printed.
    fs::remove_all(folder);
    return 0;
}
