/*
 * Builds a private diagram used only as a font sample and renders it at kRenderSize in whatever
 * font the page is editing. The constructor fills the diagram and readies the renderer once. Each
 * Render copies the font into the sample, redraws it under the renderer's lock and shrinks the
 * main layer into image_. A failed setup makes every later Render return false.
 */
#include "dialogs/option/FontSamplePreview.h"

#include <array>
#include <memory>
#include <mutex>
#include <vector>

#include "items/Multipoint_PlotData.h"
#include "model/GraphFontStyle.h"
#include "model/PlotScaleAndArea.h"
#include "platform/UserPrompt.h"

namespace Brisol {

namespace {

constexpr int kSamplePoints = 8;
constexpr double kPointX = 0.32;
constexpr double kPointY = 0.4;
constexpr int kPale = 0xFAFAFA;
// The first two points carry a value that sizes their marker.
constexpr std::array<double, 2> kMarkSizes{0.45, 0.1};

// Every point sits at (0.32, 0.4) with the same name label, turned by index times 45 degrees, so
// index 7 turns to 315. Indices 0 and 1 add a third value used as the marker size (0.45, then
// 0.1); the others carry only x and y.
std::unique_ptr<Multipoint_PlotData> SamplePoint(int index)
{
    auto item = std::make_unique<Multipoint_PlotData>();
    item->name = "0123abcABC";
    item->lineColour = 0xE68000;
    item->label.plot = true;
    item->label.textSource = LabelTextSource::Name;
    item->label.automaticDirection = false;
    item->label.angle = index * 45.0;
    item->label.fontSize = 20.0;
    item->label.distance = 16.0;
    std::vector<double> numbers{kPointX, kPointY};
    if (index < static_cast<int>(kMarkSizes.size())) {
        item->dataForm = MultipointDataForm::Point2DValue;
        item->addOption = MultipointAddOption::MarkSize;
        numbers.push_back(kMarkSizes[static_cast<std::size_t>(index)]);
    }
    item->SetPointsFromValues(numbers.data(), static_cast<int>(numbers.size()));
    return item;
}

}  // namespace

void BuildFontSample(ChromaticityFigure& sample)
{
    for (int i = 0; i < kSamplePoints; ++i) {
        sample.AppendItem(SamplePoint(i), true);
    }
    PlotScaleAndArea& area = *sample.GetCurrentGraphArea();
    // Ticks and both main and sub grids are turned on for both axes of the current area.
    for (GraphGridProperty* grid : {&area.xGrid, &area.yGrid}) {
        grid->ticks = true;
        grid->mainGrid = true;
        grid->subGrid = true;
    }
    area.commentMode = 0;
    area.background.paint = false;
    GraphViewProperty& style = sample.style;
    style.graphAreaColour = kPale;
    style.outsideColour = kPale;
    style.clipLevel = 0;
    style.framePlot = false;
    style.originAxesPlot = false;
    style.fringeMarginPlot = false;
    style.notesSize = 1.0;
}

FontSamplePreview::FontSamplePreview()
{
    BuildFontSample(sample_);
    // The renderer is readied under its lock; if that fails, ready_ stays false and every later
    // Render returns at once.
    const std::lock_guard lock(renderer_.Lock());
    ready_ = renderer_.InitializeDefault(kRenderSize, kRenderSize);
    if (!ready_) {
        ShowMessageBox("No enought memory");
    }
}

bool FontSamplePreview::Render(const GraphFontStyle& font)
{
    if (!ready_) {
        return false;
    }
    sample_.fontStyle = font;
    // The sample is flagged stale so that it is laid out again in the new font.
    sample_.geometryStale = true;
    const std::lock_guard lock(renderer_.Lock());
    // A failed initialise or render returns false and leaves image_ as it was.
    if (!renderer_.Initialize(sample_, kRenderSize, kRenderSize) || !renderer_.Render(sample_, nullptr, false)) {
        return false;
    }
    // The main layer is shrunk by three, so the 1140-pixel side becomes 380.
    return renderer_.LayerImage(GraphBitmap::Layer::Main).Downsample3(image_);
}

}  // namespace Brisol
