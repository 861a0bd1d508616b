// Several RGBW or Multipoint items from clipboard text, the whole road from the item's sheet
// without its windows: named rows of numbers pasted into an item of the example with random marks
// and lines; the undo snapshot, the write-back, the rows read from the clipboard and the copies
// made. The RGBW paste takes twelve values a row into the first item (at most 999 rows become
// items), the Multipoint paste nine a row (three points) into the Multipoint item (as many rows as
// static ids are free). `peak_MiB` is the process's peak resident memory so far: run one benchmark
// at a time to read it.
//   ./scripts/build.sh build/bench -DCMAKE_BUILD_TYPE=Release -DVELKORA_BENCH=ON
//   build/bench/bench/bench_SeveralItemsBench --benchmark_filter=Rgbw/300000
//   build/bench/bench/bench_SeveralItemsBench --benchmark_filter=Multipoint/300000
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/CFormat.h"
#include "core/StandardRgbSystem.h"
#include "dialogs/NestedDialogPort.h"
#include "dialogs/item/ItemOptionDlgLogic.h"
#include "dialogs/item/ItemSheetLauncher.h"
#include "items/Multipoint_PlotData.h"
#include "model/ChromaticityFigure.h"
#include "platform/BatchPorts.h"
#include "platform/RecordingPorts.h"

namespace {

using namespace Brisol;

const std::string kExample = std::string(VELKORA_SOURCE_DIR) + "/tests/data/rgb-systems-first.vkd";

// The window: the current diagram and its snapshots, nothing shown.
class Host final : public ItemSheetHost {
public:
    ChromaticityFigure& Diagram() override { return *current; }
    bool PushUndo(unsigned) override
    {
        auto copy = std::make_unique<ChromaticityFigure>();
        copy->CopyFrom(*current);
        previous = std::move(current);
        current = std::move(copy);
        return true;
    }
    void PublishDataChanged() override {}
    MThreadAccData<int>& ItemSheetPage() override { return page; }
    int ItemDialogFont() const override { return 1; }
    bool ItemEditOneCursor() const override { return true; }
    bool NumberByStaticId() const override { return true; }
    bool DoubleSpace() const override { return false; }
    void SetDoubleSpace(bool) override {}
    GraphBitmap* MainRenderer() override { return nullptr; }
    void RunWithProgress(const std::function<void(ProgressPort& progress)>& work) override { work(progress); }
    const std::vector<RgbwPreset>& RgbwPresets() override { return presets; }

    std::unique_ptr<ChromaticityFigure> current;
    std::unique_ptr<ChromaticityFigure> previous;
    BatchProgressPort progress;
    MThreadAccData<int> page{0};
    std::vector<RgbwPreset> presets;
};

// Every nested dialog answers OK: the layout one line per item with names, random marks and lines.
class Answers final : public NestedDialogPort {
public:
    bool Exists(NestedDialog) const override { return true; }
    bool RgbwPasteForm(const RgbwPasteFormRequest&, RgbwPasteFormAnswer&) override { return true; }
    bool RenderingColorSpace(const RenderingColorSpaceRequest&, RenderingColorSpaceAnswer&) override { return true; }
    bool ItemLabSet(const ItemLabSetRequest&, ItemLabSetAnswer&) override { return true; }
    bool GenericItemSelect(const GenericItemSelectRequest&, GenericItemSelectAnswer&) override { return true; }
    bool DominantWlWhite(const DominantWlWhiteRequest&, DominantWlWhiteAnswer&) override { return true; }
    bool RgbwMultiPaste(const RgbwMultiPasteRequest&, RgbwMultiPasteAnswer& answer) override
    {
        answer.form = {1, true};
        return true;
    }
    bool MultiRgbwGen(const MultiRgbwGenRecord& request, MultiRgbwGenRecord& answer) override
    {
        answer = request;
        return true;
    }
    bool MultipointMultiPaste(const MultipointMultiPasteRequest&, MultipointMultiPasteChoice&) override
    {
        return true;
    }
    bool SolidColor(const SolidColorRequest&, SolidColorAnswer&) override { return true; }
    bool MacadamDivGen(MacadamDivGenAnswer&) override { return true; }
    bool MultipointPasteForm(const MultipointPasteFormRequest&, MultipointPasteFormAnswer&) override { return true; }
    bool WhitePosition(const WhitePositionRequest&, WhitePositionAnswer&) override { return true; }
    bool ChromaticFill(const ChromaticFillRequest&, ChromaticFillRecord&) override { return true; }
    bool TriangleShade(const TriangleShadeRecord&, TriangleShadeRecord&) override { return true; }
    bool IntraSpace(const IntraSpaceRecord&, IntraSpaceRecord&) override { return true; }
    bool LineStyle(const LineStyleRequest&, gLineProp&) override { return true; }
    bool StyleFont(const StyleFontRecord&, StyleFontRecord&) override { return true; }
    bool MultiStdXyz(const MultiStdXyzRecord&, MultiStdXyzRecord&) override { return true; }
    bool RgbDataSet(const PointSystemRequest&, PointSystemAnswer&) override { return true; }
    bool SpectrumProp(const PointSystemRequest&, PointSystemAnswer&) override { return true; }
    bool LabBaseProp(const LabBasePropRequest&, RelativeSystemBase&) override { return true; }
    bool HsvBaseProp(const HsvBasePropRequest&, RelativeSystemBase&) override { return true; }
    bool LabLightFactor(const LabLightFactorRequest&, LabLightFactorRecord&) override { return true; }
    bool Adaptation(const AdaptationRecord&, AdaptationRecord&) override { return true; }
    bool BlackPoint(const BlackPointRecord&, BlackPointRecord&) override { return true; }
};

// The sheet: the paste button pressed on its "etc." page.
class PasteRunner final : public ItemSheetRunner {
public:
    bool Run(ItemSheet& sheet) override
    {
        for (const auto& page : sheet.pages) {
            if (auto* option = dynamic_cast<ItemOptionDlgLogic*>(page.get()); option != nullptr) {
                return option->OnPasteButton();
            }
        }
        return false;
    }
};

std::string ClipboardRows(int rows, int values)
{
    std::string text;
    for (int row = 0; row < rows; ++row) {
        text += CFormat("item%d", row);
        for (int value = 0; value < values; ++value) {
            text += CFormat("\t%.4f", 0.1 + 0.001 * (row % 100) + 0.01 * value);
        }
        text += '\n';
    }
    return text;
}

double PeakMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// Pastes `state.range(0)` rows of `values` numbers into the item of `kind` of the example, asking
// for `made` items in all.
void PasteRows(benchmark::State& state, ItemKind kind, int values, std::size_t made)
{
    RecordingPorts ports;
    ports.SetClipboard(ClipboardRows(static_cast<int>(state.range(0)), values));
    Host host;
    Answers answers;
    PasteRunner runner;
    const BuiltItemPages pages;
    ItemSheetLauncher launcher(host, runner, answers, pages);
    launcher.pasteSeed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        host.current = std::make_unique<ChromaticityFigure>();
        host.current->LoadText(kExample, true);
        const auto& items = host.current->items;
        const auto at = std::find_if(items.begin(), items.end(), [&](const auto& item) { return item->GetKind() == kind; });
        const std::size_t before = items.size();
        state.ResumeTiming();
        benchmark::DoNotOptimize(launcher.Edit(kind, static_cast<int>(at - items.begin()), false, false));
        if (host.current->items.size() != before - 1 + made) {
            state.SkipWithError("the items were not made");
            break;
        }
    }
    state.counters["items"] = static_cast<double>(host.current ? host.current->items.size() : 0);
    state.counters["peak_MiB"] = PeakMiB();
}

void BM_SeveralRgbwItems(benchmark::State& state)
{
    PasteRows(state, ItemKind::Rgbw, 12, static_cast<std::size_t>(std::min<std::int64_t>(state.range(0), 999)));
}
BENCHMARK(BM_SeveralRgbwItems)->Arg(999)->Arg(300000)->Unit(benchmark::kMillisecond);

void BM_SeveralMultipointItems(benchmark::State& state)
{
    // The example's three items keep their static ids: the rest are free.
    const std::int64_t free = ChromaticityFigure::kMaxStaticId - 3;
    PasteRows(state, ItemKind::Multipoint, 9, static_cast<std::size_t>(std::min(state.range(0), free + 1)));
}
BENCHMARK(BM_SeveralMultipointItems)->Arg(300000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
