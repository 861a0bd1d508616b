// The legend of a diagram: a bitmap sized to its rows, one per item that the last render drew and
// that shows in the legend, each a short sample of the item's line and marker followed by its name
// or legend text, with the row map by which the view finds the item under a click.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "core/SaturatedInt.h"
#include "model/ChromaticityFigure.h"
#include "model/ColorPlotData.h"
#include "model/PlotScaleAndArea.h"
#include "platform/UserPrompt.h"
#include "render/GraphBitmap.h"
#include "render/GraphScreenSize.h"
#include "render/LayerWindow.h"
#include "render/MemoryBudget.h"
#include "render/PictureReduction.h"

namespace Brisol {
namespace {

// The legend's scale comes down by this step, to no less than the smallest scale.
constexpr double kScaleStep = 0.95;
constexpr double kSmallestScale = 0.01;
// The small layers on which the rows are measured.
constexpr int kMeasuringSide = 30;
// The strip left where no legend could be drawn.
constexpr int kStripSide = 5;

// Items whose input scale type is x,y while their sample is prepared and drawn: the point items
// and the Item Bundler.
bool TakesXySample(const ColorPlotData& item)
{
    const ItemKind kind = item.GetKind();
    return IsPointItemKind(kind) || kind == ItemKind::MultiBundle;
}

// Gives the item x,y input for its legend sample and its own scale types back afterwards.
class SampleScaleScope {
public:
    explicit SampleScaleScope(ColorPlotData& item)
        : item_(item), active_(TakesXySample(item)), scaleType_(item.scaleType), working_(item.workingScaleType)
    {
        if (active_) {
            item_.scaleType = kScaleXy;
        }
    }
    ~SampleScaleScope()
    {
        if (active_) {
            item_.scaleType = scaleType_;
            item_.workingScaleType = working_;
        }
    }
    SampleScaleScope(const SampleScaleScope&) = delete;
    SampleScaleScope& operator=(const SampleScaleScope&) = delete;

private:
    ColorPlotData& item_;
    bool active_;
    int scaleType_;
    int working_;
};

// What a legend fit changes on the renderer, the area and the diagram for its attempts, given back
// on every exit: the area's scale type (with the renderer's), single-point and sample modes, the
// progress target and the diagram's preparing renderer; and the layers, which are given up.
class LegendModeScope {
public:
    LegendModeScope(GraphBitmap& renderer, ChromaticityFigure& diagram, PlotScaleAndArea& area, ProgressPort* progress)
        : renderer_(renderer), diagram_(diagram), area_(area), areaType_(area.scaleType)
    {
        renderer_.SetProgress(progress);
    }
    ~LegendModeScope()
    {
        Restore();
        renderer_.SetSinglePointMode(false);
        renderer_.SetLegendSampleMode(false);
        renderer_.SetProgress(nullptr);
        renderer_.ReleaseLayers();
        diagram_.preparingRenderer = nullptr;
    }
    LegendModeScope(const LegendModeScope&) = delete;
    LegendModeScope& operator=(const LegendModeScope&) = delete;

    // The area's own scale type, on the area and the renderer.
    void Restore()
    {
        area_.scaleType = areaType_;
        renderer_.SetScaleType(areaType_);
        renderer_.SetOutputScaleType(areaType_);
    }
    // Samples are drawn as x,y points.
    void UseXy()
    {
        area_.scaleType = kScaleXy;
        renderer_.SetScaleType(kScaleXy);
        renderer_.SetOutputScaleType(kScaleXy);
    }

private:
    GraphBitmap& renderer_;
    ChromaticityFigure& diagram_;
    PlotScaleAndArea& area_;
    int areaType_;
};

// A row of the legend as it is measured: its item, its height, and where the pixels of its text
// may reach above and below the baseline.
struct MeasuredRow {
    int item = 0;
    int height = 0;
    int inkAbove = 0;
    int inkBelow = 0;
};

// A row as it is painted: where its sample and its text's baseline lie, and the picture's rows
// that its painting may touch (first, and one past the last).
struct PaintedRow {
    int item = 0;
    int centre = 0;
    int baseline = 0;
    int reachTop = 0;
    int reachBottom = 0;
};

// Rows of slack beyond the tallest stretch that the window must hold at once: the window moves
// once per this many rows of the picture or so.
constexpr int kWindowSlack = 1024;

std::optional<int>& WindowSlackOverride()
{
    static std::optional<int> slack;
    return slack;
}

// The rows of the picture above which nothing is painted from row k on (the lowest reach of the
// rows from k), for k = 0 .. n; n gives the picture's height.
std::vector<int> SettledRows(const std::vector<PaintedRow>& rows, int height)
{
    std::vector<int> settled(rows.size() + 1, height);
    for (std::size_t k = rows.size(); k-- > 0;) {
        settled[k] = std::min(settled[k + 1], rows[k].reachTop);
    }
    return settled;
}

// The rows the layers must hold to paint the legend through them: before each row is painted, the
// window can move down to the last settled row (or to the first row that the reduction still reads)
// and must hold the row's reach from there; it holds more than one output row reads, and some
// slack, so that it moves seldom.
int WindowRows(const std::vector<PaintedRow>& rows, const std::vector<int>& settled, const PictureReduction& reduction,
               int height)
{
    long long tallest = 0;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const int made = reduction.RowsBefore(settled[k]);
        const int needed = made < reduction.OutputHeight() ? reduction.FirstSourceRow(made) : height;
        tallest = std::max<long long>(tallest, rows[k].reachBottom - std::min(settled[k], needed));
    }
    tallest = std::max<long long>(tallest, reduction.RowsRead() + 1);
    return static_cast<int>(std::min<long long>(height, tallest + WindowSlackOverride().value_or(kWindowSlack)));
}

}  // namespace

void SetLegendWindowSlackOverride(std::optional<int> rows)
{
    WindowSlackOverride() = rows;
}

double GraphBitmap::LegendScaleLimitForText(double textSize, int cellHeight) const
{
    if (!(textSize > 0.0) || !(fontSizeRatio_ > 0.0) || cellHeight <= 0) {
        return 0.0;
    }
    // The text's cell is its rounded size (size x scale^0.95) times the face's ratio; FitLegend
    // takes the first step of its scale at or below the limit, which lies above limit x step.
    const double rounded = std::ceil(cellHeight / fontSizeRatio_);
    const double scale = std::pow(std::max(0.0, rounded - 0.5) / textSize, 1.0 / 0.95);
    return scale / kScaleStep;
}

bool GraphBitmap::FitLegend(const tag_GScreenSize& request, ChromaticityFigure& diagram, double sizeScaleLimit,
                            ProgressPort* progress, PictureReduction::Kind reduction, Bitmap24& picture)
{
    PlotScaleAndArea* area = diagram.areas.empty() ? nullptr : diagram.GetCurrentGraphArea();
    if (area == nullptr) {
        return false;
    }
    LegendModeScope scope(*this, diagram, *area, progress);
    SendProgress(0, 0);
    const double w = request.mainWidth;
    const double h = request.graphHeight;
    const int widthLimit = SaturatedInt(10.0 * std::max<double>(request.bitmapWidth, h));
    const int heightLimit = SaturatedInt(std::max(20.0 * h, 10.0 * widthLimit));
    const GraphViewProperty& style = diagram.style;
    const int itemCount = static_cast<int>(diagram.items.size());
    std::vector<int> order(static_cast<std::size_t>(itemCount));
    for (int i = 0; i < itemCount; ++i) {
        order[static_cast<std::size_t>(i)] = style.legendReverseOrder ? itemCount - 1 - i : i;
    }
    const auto shown = [&diagram](int j) {
        const ColorPlotData& item = *diagram.items[static_cast<std::size_t>(j)];
        return item.plot && item.legend && j < diagram.drawnItems.Count() && diagram.drawnItems.Flag(j) != 0;
    };
    const auto text = [&diagram](int j) -> const std::string& {
        const ColorPlotData& item = *diagram.items[static_cast<std::size_t>(j)];
        return item.nameAsLegend ? item.name : item.legendText;
    };
    // Where no legend can be drawn: a strip in the graph-area colour, as wide as the last layout.
    const auto strip = [&](int layoutWidth) {
        scope.Restore();
        const int stripWidth = std::max(kStripSide, layoutWidth);
        if (AllocateLayers(stripWidth, kStripSide)) {
            SetBoxGeometry(stripWidth, kStripSide, 0, 0, stripWidth - 1, kStripSide - 1);
            FillMainLayer(static_cast<ColorRef>(style.graphAreaColour));
            PictureReduction(reduction, stripWidth, kStripSide).Reduce(LayerImage(Layer::Main), picture);
        }
        return false;
    };

    double factor = 1.0;
    for (;;) {
        scope.Restore();
        singlePoint_ = true;
        legendSample_ = true;
        Prepare(diagram);
        SetBitMapSize(SaturatedInt(w / factor), SaturatedInt(h / factor), 1.0, true);
        for (double g = 1.0; factor * sizeScale_ > sizeScaleLimit && g > kSmallestScale;) {
            g *= kScaleStep;
            SetBitMapSize(SaturatedRound(w / factor), SaturatedRound(h / factor), g, true);
        }
        const int layoutWidth = width_;
        const int layoutHeight = height_;
        if (!AllocateLayers(kMeasuringSide, kMeasuringSide)) {
            ShowMessageBox("Dummy Memory alloc Error :graphbitmap");
        }
        scope.UseXy();
        if (!dcs_[Index(Layer::Main)].HasCanvas()) {
            // Nothing to measure the rows on.
            RaiseMemoryFailure(3);
            if (factor < kShrinkLimit) {
                factor *= kShrinkStep;
                continue;
            }
            return false;
        }

        Canvas& measure = LayerDC(Layer::Main);
        measure.SetFont(CreateTextFont(style.legendTextSize));
        std::vector<MeasuredRow> measured;
        int widest = 0;
        long long total = 0;
        for (const int j : order) {
            if (!shown(j)) {
                continue;
            }
            const CanvasSize extent = measure.TextExtent(text(j));
            const CanvasRect ink = measure.TextInkBounds(text(j));
            widest = std::max(widest, extent.cx);
            // A marker's room is at most the graph's height: a larger marker is drawn clipped to
            // its row, which would otherwise grow with the size asked, not with the picture.
            const double mark = std::min(h, static_cast<double>(diagram.items[static_cast<std::size_t>(j)]->GetMarkMargin(*this)));
            const double tall = std::max(1.1 * extent.cy, mark);
            const int height = std::max(SaturatedInt(std::floor(tall * style.legendItemHeight * 1.64 + 0.5)),
                                        SaturatedInt(2.0 * pixelScale_));
            measured.push_back({j, height, ink.top, ink.bottom});
            total += height;
        }
        int margin = 0;
        long long legendHeight = SaturatedInt(pixelScale_ * style.legendTextSize);
        if (!measured.empty()) {
            const long long mean = total / static_cast<long long>(measured.size());
            margin = SaturatedRound(static_cast<double>(mean) * style.legendSpacing * style.legendItemHeight);
            legendHeight = total + 2LL * margin;
        }
        SendProgress(0, 10);

        const int height = static_cast<int>(std::clamp<long long>(legendHeight, INT_MIN, heightLimit));
        const double column =
            std::sqrt(std::max(0.0, style.legendSymbolWidth)) * static_cast<double>((layoutWidth + layoutHeight) / 10);
        const int width = std::min(widthLimit, SaturatedInt(std::floor(widest + column + 0.5)));
        if (height < 1) {
            return strip(layoutWidth);
        }
        const int fringe = fringeOffset_;
        const int bitmapWidth = SaturatedInt(static_cast<double>(width) + 2.0 * fringe);
        const int bitmapHeight = SaturatedInt(static_cast<double>(height) + 2.0 * fringe);
        SetBoxGeometry(bitmapWidth, bitmapHeight, 0, 0, bitmapWidth - 1, bitmapHeight - 1);

        const int textSize = std::max(1, SaturatedInt(std::floor(altSizeScale_ * style.legendTextSize + 0.5)));
        const auto at = [fringe, column](double share) { return fringe + SaturatedRound(share * column); };
        const int textX = at(0.85);
        const bool lineOverMark = style.legendLineOverMark;
        const int lineFrom = at(lineOverMark ? 0.1 : 0.02);
        const int lineTo = at(lineOverMark ? 0.7 : 0.4);
        const int markX = at(lineOverMark ? 0.4 : 0.6);
        const auto sampleAt = [&](int centre) {
            return LegendSample{true, {lineFrom, centre}, {lineTo, centre}, true, {markX, centre}, 0};
        };

        // Where each row is painted, and how far its sample (with the halo of an overlay) and its
        // text may reach.
        std::vector<PaintedRow> rows;
        rows.reserve(measured.size());
        long long top = margin;
        for (const MeasuredRow& row : measured) {
            const long long centre = top + row.height / 2 + fringe;
            const long long baseline = centre + SaturatedRound(0.8 * textSize) / 2;
            const ColorPlotData& item = *diagram.items[static_cast<std::size_t>(row.item)];
            const LegendSample sample = sampleAt(SaturatedInt(static_cast<double>(centre)));
            const FringeRecord halo = MakeFringeRecord(item, &sample);
            const long long reach =
                static_cast<long long>(item.SampleReach(*this)) + FringeRadius(halo) + std::abs(halo.distance);
            const long long reachTop = std::min(centre - reach, baseline + row.inkAbove);
            const long long reachBottom = std::max(centre + reach, baseline + row.inkBelow) + 1;
            const auto onPicture = [bitmapHeight](long long v) {
                return static_cast<int>(std::clamp(v, 0LL, static_cast<long long>(bitmapHeight)));
            };
            rows.push_back({row.item, SaturatedInt(static_cast<double>(centre)), SaturatedInt(static_cast<double>(baseline)),
                            onPicture(reachTop), onPicture(reachBottom)});
            top += row.height;
        }
        const std::vector<int> settled = SettledRows(rows, bitmapHeight);
        PictureReduction shrink(reduction, bitmapWidth, bitmapHeight);
        const int windowRows = WindowRows(rows, settled, shrink, bitmapHeight);
        // The window's layers and the reduced picture, when the process can have them both.
        const bool allocated = FitsMemoryBudget(3 * ImageBytes(bitmapWidth, windowRows) +
                                                ImageBytes(shrink.OutputWidth(), shrink.OutputHeight())) &&
                               AllocateLayers(bitmapWidth, windowRows) && shrink.Start(picture);
        if (!allocated) {
            RaiseMemoryFailure(3);
            if (factor < kShrinkLimit) {
                factor *= kShrinkStep;
                continue;
            }
            return strip(layoutWidth);
        }

        ComputeClipRegions(0);
        SetAxisTransform();
        *preparedEngine_ = *engine_;
        LayerWindow window(*this, bitmapHeight,
                           static_cast<ColorRef>(style.legendBackgroundAsGraph ? style.graphAreaColour
                                                                               : style.legendBackgroundColour),
                           shrink, picture);
        SendProgress(0, 20);
        PushClipLevel(0);

        Canvas& dc = LayerDC(Layer::Main);
        const CanvasFont font = CreateTextFont(style.legendTextSize);
        std::vector<LegendItemWidth::Row> rowMap;
        std::size_t next = 0;
        int rowTop = margin;
        for (int i = 0; i < itemCount; ++i) {
            SendProgress(0, i * 80 / itemCount + 20);
            const int j = order[static_cast<std::size_t>(i)];
            if (!shown(j)) {
                continue;
            }
            if (next >= rows.size() || rows[next].item != j) {
                // Preparing an earlier item put this one in the legend: it has no row.
                ShowMessageBox("Count overflow :graphbitmap");
                continue;
            }
            const PaintedRow& row = rows[next];
            window.Reach(settled[next], row.reachBottom);
            rowTop += measured[next].height;
            ++next;
            ColorPlotData& item = *diagram.items[static_cast<std::size_t>(j)];
            {
                const SampleScaleScope sampleScale(item);
                *engine_ = *preparedEngine_;
                SelectLayer(Layer::Main);
                item.Prepare(*this, diagram, 0, true);
                const LegendSample sample = sampleAt(row.centre);
                DrawItemOverlay(item, &sample, progress_);
            }
            dc.SetFont(font);
            dc.SetBackgroundMode(BackgroundMode::Transparent);
            dc.SetTextAlign(kAlignLeft | kAlignBaseline);
            dc.SetTextColor(static_cast<ColorRef>(style.legendTextColour));
            dc.TextOut(textX, row.baseline, text(j));
            rowMap.push_back({rowTop, j});
        }
        window.Finish();
        SendProgress(0, 100);
        legendItemWidth_.rows = std::move(rowMap);
        return true;
    }
}

}  // namespace Brisol
