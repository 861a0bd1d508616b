// An undo snapshot (DataResumeManage::Store) of a diagram of 100 Multipoint items of 1,000 points:
// time per snapshot, and the memory that a full ring of 20 such snapshots holds.
//   ./scripts/build.sh build/dev && build/dev/bench/bench_UndoRingBench
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <memory>

#include "app/document/DataResumeManage.h"
#include "bench/BenchDiagram.h"

namespace {

using Ring = Brisol::DataResumeManage<Brisol::ChromaticityFigure>;

double HeapMegabytes() { return static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0); }

void BM_Store(benchmark::State& state)
{
    auto ring = std::make_unique<Ring>();
    FillBenchDiagram(ring->Current().diagram);
    for (auto _ : state) {
        benchmark::DoNotOptimize(&ring->Store("edit"));
    }
}

void BM_FullRingMemory(benchmark::State& state)
{
    for (auto _ : state) {
        const double before = HeapMegabytes();
        auto ring = std::make_unique<Ring>();
        const double empty = HeapMegabytes();
        FillBenchDiagram(ring->Current().diagram);
        const double one = HeapMegabytes();
        for (int i = 1; i < Ring::capacity(); ++i) {
            ring->Store("edit");
        }
        state.counters["empty_ring_MB"] = empty - before;
        state.counters["one_diagram_MB"] = one - empty;
        state.counters["full_ring_MB"] = HeapMegabytes() - before;
    }
}

BENCHMARK(BM_Store)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullRingMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
