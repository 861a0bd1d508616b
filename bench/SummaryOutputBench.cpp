// The summary of a diagram of 100 Multipoint items x 1,000 points: making its text, converting it
// to CSV, and reading it into the summary window's table (the parse alone, and the window showing
// it through its model).
//   QT_QPA_PLATFORM=offscreen build/dev/bench/bench_SummaryOutputBench
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <string>

#include "BenchDiagram.h"
#include "app/summary/SummaryCsv.h"
#include "app/summary/SummaryTable.h"
#include "app/summary/SummaryText.h"
#include "app/summary/qt/SummaryViewDlg.h"
#include "bench/QtBenchMain.h"
#include "core/TextConvert.h"
#include "model/SummaryOptions.h"
#include "render/GraphBitmap.h"

namespace {

using namespace Brisol;

// A failed build gives an empty string rather than stopping the run, so a `bytes` counter of zero
// shows the failure.
std::string MakeText(ChromaticityFigure& diagram, GraphBitmap& renderer)
{
    SummaryRequest request;
    request.versionText = "bench";
    return BuildSummaryText(diagram, renderer, SummaryOptions(), request).value_or(std::string());
}

const std::string& BenchText()
{
    // This static is built on the first call and reused. The three benchmarks that only read text
    // call it before their loops, so the diagram setup and text build are never timed there.
    static const std::string text = [] {
        auto diagram = MakeBenchDiagram();
        GraphBitmap renderer;
        renderer.Prepare(*diagram);
        return MakeText(*diagram, renderer);
    }();
    return text;
}

void BM_BuildSummaryText(benchmark::State& state)
{
    auto diagram = MakeBenchDiagram();
    GraphBitmap renderer;
    // The renderer is prepared once, outside the loop, so only the text building is timed.
    renderer.Prepare(*diagram);
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = MakeText(*diagram, renderer);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

void BM_ConvertSummaryToCsv(benchmark::State& state)
{
    const std::string& text = BenchText();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ConvertSummaryToCsv(text).data());
    }
    // Iterations times text size makes the reported rate summary bytes read per second.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}

void BM_SummaryTableFill(benchmark::State& state)
{
    // The line-ending conversion runs once before timing, so the loop measures only the parse.
    const std::string text = ToCrLfText(BenchText());
    SummaryTable table;
    for (auto _ : state) {
        // The same text is filled into the same table each round.
        table.Fill(text);
        benchmark::DoNotOptimize(table.RowCount());
    }
    state.counters["rows"] = table.RowCount();
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}

void BM_SummaryWindowShowText(benchmark::State& state)
{
    const std::string text = ToCrLfText(BenchText());
    SummaryViewDlg window(80);
    // The window is resized and shown before timing, so each ShowText works on a visible, laid-out
    // widget.
    window.resize(900, 500);
    window.show();
    for (auto _ : state) {
        window.ShowText(text);
        // Processing events inside the loop puts the repaint and layout work that ShowText queues
        // into the measured time.
        QApplication::processEvents();
    }
    state.counters["rows"] = window.Model().rowCount();
}

BENCHMARK(BM_BuildSummaryText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConvertSummaryToCsv)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SummaryTableFill)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SummaryWindowShowText)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // The QApplication must exist before any widget is built, so it is created before the
    // benchmarks run.
    return RunQtBenchmarks<QApplication>(argc, argv);
}
