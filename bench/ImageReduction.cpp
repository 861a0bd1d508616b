// Reductions and resampling of a 24-bit picture of the size that image making works on
// (3 x 1200 by 3 x 900 pixels, reduced to 1200 x 900).
#include <benchmark/benchmark.h>

#include <cstdint>

#include "render/Bitmap2DC.h"

namespace {

// Fills every byte of each row, width * 3 of them, with (i * 7 + y * 13) & 0xFF, so values change
// along and across rows; at y = 1, i = 40 it writes 293 & 0xFF = 37.
void Paint(Brisol::Bitmap24& picture, int width, int height)
{
    picture.Create(width, height);
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = picture.Row(y);
        for (int i = 0; i < width * 3; ++i) {
            row[i] = static_cast<std::uint8_t>((i * 7 + y * 13) & 0xFF);
        }
    }
}

void BM_Downsample2(benchmark::State& state)
{
    Brisol::Bitmap24 source;
    // 2400 x 1800 halved on each side gives the 1200 x 900 that image making works on.
    Paint(source, 2400, 1800);
    Brisol::Bitmap24 destination;
    for (auto _ : state) {
        benchmark::DoNotOptimize(source.Downsample2(destination));
    }
}
BENCHMARK(BM_Downsample2)->Unit(benchmark::kMillisecond);

void BM_Downsample3(benchmark::State& state)
{
    Brisol::Bitmap24 source;
    // 3600 x 2700 reduced by three on each side also ends at 1200 x 900.
    Paint(source, 3600, 2700);
    Brisol::Bitmap24 destination;
    for (auto _ : state) {
        benchmark::DoNotOptimize(source.Downsample3(destination));
    }
}
BENCHMARK(BM_Downsample3)->Unit(benchmark::kMillisecond);

void BM_Resample(benchmark::State& state)
{
    Brisol::Bitmap24 source;
    Paint(source, 3600, 2700);
    // Created at 1200 x 900 before the loop, so every run resamples into the same size.
    Brisol::Bitmap24 destination(1200, 900);
    for (auto _ : state) {
        benchmark::DoNotOptimize(destination.Resample(source));
    }
}
BENCHMARK(BM_Resample)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
