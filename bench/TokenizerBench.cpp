// Tokenizer throughput over a generated 50 MB data file, as the data-file reader uses it.
//   ./scripts/build.sh build/dev && build/dev/bench/bench_TokenizerBench
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "core/CFormat.h"
#include "core/QoTextFile.h"

namespace {

// 50 << 20 is 52,428,800 bytes. The generator stops only after the block that crosses this size,
// so the file ends slightly larger.
constexpr std::size_t kFileBytes = 50U << 20U;

// A temporary file removed when the program ends.
class BenchFile {
public:
    explicit BenchFile(std::string path) : path_(std::move(path)) {}
    ~BenchFile() { std::filesystem::remove(path_); }
    // Copying is deleted so that only one object removes the file. `return BenchFile(file)` still
    // compiles because C++17 guarantees the copy is elided.
    BenchFile(const BenchFile&) = delete;
    BenchFile& operator=(const BenchFile&) = delete;
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

// A data file of the program's shape: keyword lines, quoted names, comments and number rows.
const std::string& DataFile()
{
    // A function-local static: the file is written once per process and removed when the static is
    // destroyed at exit.
    static const BenchFile data = [] {
        const std::string file = (std::filesystem::temp_directory_path() / "velkora_bench_tokens.vkd").string();
        // `out` is closed when the lambda returns, before any reader opens the path.
        std::ofstream out(file, std::ios::binary);
        out << "Velkora Z\r\n";
        std::size_t written = 0;
        // Each block holds a comment line, a keyword line with a quoted name, a line-style line
        // and 40 number rows.
        for (int item = 0; written < kFileBytes; ++item) {
            std::string block = Brisol::CFormat("# item %d\r\nMULTIPOINT \"Sample %d\" 1 %d\r\nLINE SOLID 2.0 255\r\n",
                                                item, item, item);
            for (int row = 0; row < 40; ++row) {
                block += Brisol::CFormat("%.15g\t%.15g\t%.15g /* xyz */\r\n", 0.3127 + row * 1e-4,
                                         0.329 - item * 1e-7, 100.0 / (row + 1));
            }
            out << block;
            written += block.size();
        }
        return BenchFile(file);
    }();
    return data.Path();
}

void BM_NextToken(benchmark::State& state)
{
    const std::string& path = DataFile();
    // The size is taken from the file as written, not from kFileBytes, so the throughput counts
    // the real byte count.
    const auto bytes = static_cast<std::int64_t>(std::filesystem::file_size(path));
    for (auto _ : state) {
        Brisol::QoTextFile reader(path);
        std::size_t tokens = 0;
        // Reading ends as soon as NextToken returns zero or less.
        while (reader.NextToken() > 0) {
            ++tokens;
        }
        benchmark::DoNotOptimize(tokens);
    }
    state.SetBytesProcessed(bytes * state.iterations());
}

void BM_ReadDouble(benchmark::State& state)
{
    const std::string& path = DataFile();
    const auto bytes = static_cast<std::int64_t>(std::filesystem::file_size(path));
    for (auto _ : state) {
        Brisol::QoTextFile reader(path);
        double sum = 0.0;
        while (!reader.AtEnd()) {
            double value = 0.0;
            // Only values that ReadDouble reports as read are summed. The sum is kept so the reads
            // cannot be optimised away.
            if (reader.ReadDouble(value)) {
                sum += value;
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(bytes * state.iterations());
}

BENCHMARK(BM_NextToken)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadDouble)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
