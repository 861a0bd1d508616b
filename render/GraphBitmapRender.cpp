// The render sequence: preparing the renderer for a diagram's current area, then background, grid,
// frame, titles and every shown item in drawing order, with progress reports and the cancel mark.
#include <algorithm>
#include <array>
#include <mutex>

#include "core/CFormat.h"
#include "core/ColorMatchingFunctions.h"
#include "core/ColorSystemExchange.h"
#include "core/ObserverTables.h"
#include "core/ProcessSharedValues.h"
#include "core/StringTable.h"
#include "items/ExtendPlotItem.h"
#include "items/MultipointBundling.h"
#include "items/RGBW_Item.h"
#include "model/ChromaticityFigure.h"
#include "model/ColorPlotData.h"
#include "model/PlotScaleAndArea.h"
#include "model/PreparePass.h"
#include "platform/ProgressPort.h"
#include "platform/UserPrompt.h"
#include "render/ChromaScaleColor.h"
#include "render/GammaTable.h"
#include "render/GraphBitmap.h"
#include "render/MonoDashLine.h"

namespace Brisol {
namespace {

// Grid line counts above this ask the user first.
constexpr int kMaxQuietGridLines = 1000;
// The window's "Frame Error" is followed by why, in the language of the interface.
constexpr unsigned kFrameNotFitText = 14101;

// What an item can show in this render: its area (not in draft mode), its lines or its marks.
bool CanShow(const ColorPlotData& item, bool draft)
{
    return (item.canPaintArea && !draft) || item.canDrawLines || item.canDrawMarks;
}

// The display-colour engine serves every renderer of the process. The encoder settings that a
// render gives it (table or exact encoders, the dither, the curve of an HSV background) hold for
// that render only: a fill or a colour drawn after it encodes as it would have before it.
class DisplayEncodingScope {
public:
    // The whole table is copied on entry and assigned back on destruction, so the render's encoder
    // changes are undone on every return path; copying the scope is disabled so the restore
    // happens once.
    explicit DisplayEncodingScope(GammaTable& gamma) : gamma_(gamma), saved_(gamma) {}
    ~DisplayEncodingScope() { gamma_ = saved_; }
    DisplayEncodingScope(const DisplayEncodingScope&) = delete;
    DisplayEncodingScope& operator=(const DisplayEncodingScope&) = delete;

private:
    GammaTable& gamma_;
    const GammaTable saved_;
};

// Linear search; the first item with the id wins, and −1 means none.
int PositionOfId(const ChromaticityFigure& diagram, int id)
{
    for (std::size_t i = 0; i < diagram.items.size(); ++i) {
        if (diagram.items[i]->staticId == id) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace

bool GraphBitmap::Prepare(ChromaticityFigure& diagram)
{
    diagram_ = &diagram;
    SelectLayer(Layer::Main);
    // The diagram is told which renderer is preparing it; Render clears this on a normal finish.
    diagram.preparingRenderer = this;
    diagram.fontStyle.FillLogFont(diagramFont_);
    fontSizeRatio_ = diagram.fontStyle.sizeRatio;
    // The grid width factor is raised to at least 1.
    diagram.gridWidthFactor = std::max(1, diagram.gridWidthFactor);
    // With no areas, or no current one, preparation fails before any scale state is set.
    PlotScaleAndArea* area = diagram.areas.empty() ? nullptr : diagram.GetCurrentGraphArea();
    if (area == nullptr) {
        return false;
    }
    area_ = area;
    dashBase_ = area->linePattern * area->dashFactor;
    background_->CopyFrom(area->background);

    const int field = background_->observerField;
    bool loaded = false;
    {
        const std::lock_guard colorTables(Spectral().colorTableLock);
        loaded = Spectral().tablesReady;
    }
    bool refreshed = false;
    // The colour matching functions are reloaded when the area's observer field differs from the
    // standard one or no tables are loaded. Only 2° and 10° are accepted; any other field shows a
    // message and the current tables stay in use.
    if (field != StandardObserver() || !loaded) {
        if (field == 2 || field == 10) {
            LoadColorMatchingFunctions(field == 10, field);
            RefreshLocusTables();
            refreshed = true;
        } else {
            ShowMessageBox("Bad field : Only 2 or 10");
        }
    }
    if (ColorMatchingTablesReplaced.Get()) {
        // The tables were loaded elsewhere since the locus was last built.
        RefreshLocusTables();
        refreshed = true;
    }

    const int type = area->scaleType;
    const RelativeSystemBase& base = area->relativeBase;
    // scaleType_ is set first because BuildVisibleRegion reads it; this runs only for the xy to
    // u′v′ range and once the bitmap has a width.
    if (refreshed && type >= kScaleXy && type <= kScaleUvPrime && width_ > 0) {
        // The spans of the layout followed the locus of the previous observer.
        scaleType_ = type;
        BuildVisibleRegion();
    }
    scaleType_ = type;
    outputScaleType_ = type;
    areaGainMethod_ = base.gainMethod;
    // Lab with gain method 0 is the only case without lightness-driven luminance.
    labLuminance_ = !(type == kScaleLab && base.gainMethod == 0);
    lift_ = labLuminance_;
    polar_ = area->polarPlot;

    bool baseUsable = true;
    // Lab based on an RGBW item needs that item; if it is missing, preparation fails. An extended
    // RGBW item applies its transformation, and the outcome feeds the result.
    if (type == kScaleLab &&
        (base.labBaseKind == RelativeSystemBase::kLabRgbOnRgbw || base.labBaseKind == RelativeSystemBase::kLabWhiteOnRgbw)) {
        RGBW_PlotData* item = diagram.FindRgbwItemById(base.baseItem);
        if (item == nullptr) {
            return false;
        }
        if (item->GetKind() == ItemKind::RgbwExtend) {
            baseUsable = static_cast<RGBW_ExtendData&>(*item).ApplyTransformation(*this, diagram, 0);
        }
    }

    ColorTriple red, green, blue, white, black;
    renderSpaceSet_ = area->RenderSpace().ComputePrimariesXYZ(red, green, blue, white, black);
    if (renderSpaceSet_) {
        engine_->SetRgbPrimaries(red, green, blue, black);
    }
    const bool configured = diagram.ConfigureCoordinateProf(*engine_, base, type, 0);
    // Without an RGB system the engine gets fixed fallback primaries, so later conversions have
    // one.
    if (!engine_->HasRgbSystem()) {
        engine_->SetRgbPrimaries({0.2, 0.0, 1.0}, {0.0, 0.2, 0.0}, {0.5, 0.0, 0.1}, {0.00001, 0.00001, 0.00001});
    }
    if (engine_->HasWhite()) {
        const ColorTriple& w = engine_->WhiteXyz();
        SetReferenceXyz(w.first, w.second, w.third);
    }

    ChromaScaleColor& display = DisplayColorEngine();
    // The display engine uses its table encoders unless high precision is set, and it takes the
    // background's property.
    display.Gamma().SetTableMode(!highPrecision_);
    display.CurrentProperty().CopyFrom(*background_);
    display.ApplyProperty();
    ComputeClipRegions(diagram.style.clipLevel);
    SelectMappers(type);
    *preparedEngine_ = *engine_;
    // The prepared engine snapshot is what each item starts from. Even on a false return, the
    // state set above stays in place.
    return configured && baseUsable;
}

void GraphBitmap::DrawCancelMark()
{
    // The cross's width is 1% of the smaller side, at least 2: an 800×600 picture gives 6.
    const int w = std::max(2, std::min(width_ / 100, height_ / 100));
    MonoDashLine drawer(kLineSolid, w, dashBase_);
    drawer.SetLimits(width_, height_);
    Canvas& dc = CurrentDC();
    const CanvasPen previous = dc.Pen();
    // A red cross over the graph box; the previous pen is restored afterwards.
    dc.SetPen(drawer.CreatePen(kLineSolid, w, w, MakeColorRef(255, 0, 0)));
    drawer.DrawLine(dc, {boxLeft_, boxTop_}, {boxRight_, boxBottom_});
    drawer.DrawLine(dc, {boxRight_, boxTop_}, {boxLeft_, boxBottom_});
    dc.SetPen(previous);
}

void GraphBitmap::DrawItemOverlay(ColorPlotData& item, const LegendSample* sample, ProgressPort* /*progress*/)
{
    SelectLayer(Layer::Main);
    // The sample is used only in single-point mode; the main layer is selected both before and
    // after, whatever the overlay selects.
    DrawItemOverlayLayered(item, singlePoint_ ? sample : nullptr);
    SelectLayer(Layer::Main);
}

bool GraphBitmap::GridLinesAccepted()
{
    // Unattended renders never prompt: an axis with more grid lines than pixels fails the render
    // and records why.
    if (unattended_) {
        const std::array<double, 2> lines = GridLineCounts();
        const std::array<int, 2> pixels{width_, height_};
        for (std::size_t axis = 0; axis < lines.size(); ++axis) {
            if (lines[axis] > pixels[axis]) {
                unattendedFailure_ =
                    CFormat("the grid of the graph area would draw %.0f lines across %d pixels; its step is too fine",
                            lines[axis], pixels[axis]);
                return false;
            }
        }
        return true;
    }
    // A step divided into more sub lines than that is asked about as a fine step is: a few steps
    // of a billion parts each are as many lines.
    const auto fine = [](const AxisGrid& grid, const GraphGridProperty& settings) {
        // A step counts as fine when there are over 1000 lines, or over 1000 sub divisions with
        // the sub grid on.
        return grid.count > kMaxQuietGridLines || (settings.subGrid && grid.divisions > kMaxQuietGridLines);
    };
    const bool unusual = fine(gridX_, area_->xGrid) || fine(gridY_, area_->yGrid);
    return !unusual ||
           AskOkCancel("Unusually large number of graduation lines has been requested.\nDo you want to do it?") ==
               MessageAnswer::Ok;
}

bool GraphBitmap::Render(ChromaticityFigure& diagram, ProgressPort* progress, bool prepareOnly)
{
    unattendedFailure_.clear();
    // An item that several others reference is prepared once in the render, not once per path.
    const PreparePass pass(diagram);
    progress_ = progress;
    if (progress_ != nullptr) {
        ProgressText().Set("Rendering  Maing Graph");
        SendProgress(-1, 1);
        SendProgress(-1, -1);
    }
    singlePoint_ = false;
    legendSample_ = false;
    // Every encoder change below is undone when Render returns.
    const DisplayEncodingScope encoding(DisplayColorEngine().Gamma());
    const bool prepared = Prepare(diagram);
    *preparedEngine_ = *engine_;
    const int itemCount = static_cast<int>(diagram.items.size());
    // Every item starts as not drawn; drawing or preparing sets the flags again.
    diagram.drawnItems.Resize(itemCount);
    for (int i = 0; i < itemCount; ++i) {
        diagram.drawnItems.SetFlag(i, 0);
    }

    ChromaScaleColor& display = DisplayColorEngine();
    {
        // The display engine reads the locus under the locus lock, so a concurrent refresh cannot
        // change it mid-read.
        const std::lock_guard locus(LocusTablesLock());
        const ObserverTables& tables = Spectral();
        display.SetSpectrumLocus(tables.smooth, tables.locusX[0], tables.locusY[0]);
        display.RefreshVisibleMask();
    }
    // When dithering is on, the cell is at least 1; 0 turns dithering off.
    display.Gamma().SetDither(diagram.dithering ? std::max(1, diagram.ditherCell) : 0);
    paintBlockSize_ = std::max(1, diagram.ditherCell);

    // Every abandoned render draws the cross, stops progress reports and returns false.
    const auto cancel = [this] {
        DrawCancelMark();
        progress_ = nullptr;
        return false;
    };
    if (prepareOnly) {
        // Prepare-only mode draws nothing: it prepares items from last to first, each from the
        // prepared engine, and flags those that could show.
        for (int pos = itemCount - 1; pos >= 0; --pos) {
            ColorPlotData& item = *diagram.items[static_cast<std::size_t>(pos)];
            if (!item.plot) {
                continue;
            }
            *engine_ = *preparedEngine_;
            if (item.Prepare(*this, diagram, 0, true) && CanShow(item, draft_)) {
                diagram.drawnItems.SetFlag(pos, 1);
            }
        }
        progress_ = nullptr;
        return true;
    }
    if (area_ == nullptr) {
        return cancel();
    }

    SendProgress(0, 10);
    const GraphViewProperty& style = diagram.style;
    ClearBackground(static_cast<ColorRef>(style.outsideColour), static_cast<ColorRef>(style.graphAreaColour));
    ComputeGridGeometry();
    if (!GridLinesAccepted()) {
        return cancel();
    }

    // DrawGrid returns the key of the grid layer, and the blend is done once, at the stage that
    // gridPosition names.
    PushClipLevel(0);
    const std::uint8_t key = DrawGrid();
    SetGridBlend(background_->gridTransparency, diagram.gridWidthFactor, key);
    PushClipLevel(0);
    bool blended = false;
    // The flag lets the frame step know whether the grid is already blended.
    const auto blend = [this, &blended] {
        BlendGridLayer();
        blended = true;
    };
    if (background_->gridPosition == GridPosition::Bottom) {
        blend();
    }
    // An unprepared area still gets its axis numbers before the cancel mark.
    if (!prepared) {
        DrawAxisNumbers();
        return cancel();
    }

    // The background is painted only outside draft mode, clipped to the box on all three layers.
    if (!draft_) {
        AddClipLevel(2);
        for (const Layer layer : {Layer::Main, Layer::Grid, Layer::Frame}) {
            ApplyClip(layer, Region::Box);
        }
        SendProgress(-1, -1);
        if (background_->paint) {
            PaintBackground();
        }
        PopClipLevel();
    }
    PushClipLevel(0);
    if (background_->gridPosition == GridPosition::OnChroma) {
        blend();
    }
    if (!DrawFrame(style.framePlot)) {
        SayProblem("Frame Error\n" + LoadResString(kFrameNotFitText),
                   "the frame of the graph area does not fit in the picture");
        // An interactive render goes on without the frame; an unattended one stops.
        if (unattended_) {
            return cancel();
        }
    }
    if (style.framePlot && !blended) {
        blend();
    }
    // The numbers come after the background and the grid, which would cover or wash them out.
    DrawAxisNumbers();
    if (style.framePlot) {
        DrawTitles();
    }

    DrawItems(diagram);

    if (progress_ != nullptr) {
        ProgressText().Set("");
        SendProgress(-1, 2);
        SendProgress(-1, -1);
    }
    *engine_ = *preparedEngine_;
    PushClipLevel(0);
    if (background_->gridPosition == GridPosition::TopOfItem) {
        blend();
    }
    if (style.framePlot) {
        // The frame goes over everything, whole: an item's fill may reach under its lines.
        DrawFrame(true);
    }
    progress_ = nullptr;
    diagram.preparingRenderer = nullptr;
    return true;
}

void GraphBitmap::PaintBackground()
{
    // Only the xy, uv and u′v′ scales get the chromatic background. HSV needs an RGB system; any
    // other scale gets no background.
    switch (scaleType_) {
    case kScaleXy:
    case kScaleUv:
    case kScaleUvPrime:
        PaintChromaticScaleBackground(progress_);
        break;
    case kScaleLab:
        RenderLabBackground(progress_);
        break;
    case kScaleHsvCone:
    case kScaleHsvCylinder:
        if (preparedEngine_->HasRgbSystem()) {
            RenderHsvBackground(progress_);
        }
        break;
    default:
        break;
    }
}

void GraphBitmap::DrawItems(ChromaticityFigure& diagram)
{
    ProgressText().Set("Rendering Item");
    SendProgress(-1, -1);
    // Bundle members are skipped at their own positions and drawn by their bundler instead. The
    // list is drawn from the last item to the first.
    ApplyItemBundlers(diagram);
    const std::vector<std::uint8_t> members = diagram.MarkBundlerMembers(false);
    const int itemCount = static_cast<int>(diagram.items.size());
    for (int pos = itemCount - 1; pos >= 0; --pos) {
        if (pos < static_cast<int>(members.size()) && members[static_cast<std::size_t>(pos)] != 0) {
            continue;
        }
        ColorPlotData& item = *diagram.items[static_cast<std::size_t>(pos)];
        auto* bundler = item.GetKind() == ItemKind::MultiBundle ? dynamic_cast<MultipointBundle*>(&item) : nullptr;
        if (bundler == nullptr) {
            DrawItem(diagram, item, pos, pos);
            continue;
        }
        bundler->Prepare(*this, diagram, 0, true);
        // Members are drawn in reverse order; a negative or unknown id is skipped.
        for (auto id = bundler->memberIds.rbegin(); id != bundler->memberIds.rend(); ++id) {
            const int memberPos = *id < 0 ? -1 : PositionOfId(diagram, *id);
            if (memberPos >= 0) {
                DrawItem(diagram, *diagram.items[static_cast<std::size_t>(memberPos)], memberPos, pos);
            }
        }
    }
}

// Each item starts from the prepared engine on the main layer. An item that fails to prepare, or
// can show nothing, is left unflagged and undrawn.
void GraphBitmap::DrawItem(ChromaticityFigure& diagram, ColorPlotData& item, int ownPos, int listPos)
{
    if (!item.plot) {
        return;
    }
    if (progress_ != nullptr && diagram.items.size() > 1) {
        ProgressText().Set(item.name);
        SendProgress(-1, 2);
        SendProgress(-1, -1);
    }
    *engine_ = *preparedEngine_;
    SelectLayer(Layer::Main);
    if (!item.Prepare(*this, diagram, 0, true) || !CanShow(item, draft_)) {
        return;
    }
    // The drawn flag goes on both the item's own position and its bundler's position (they are the
    // same for an unbundled item).
    for (const int pos : {ownPos, listPos}) {
        if (pos < diagram.drawnItems.Count()) {
            diagram.drawnItems.SetFlag(pos, 1);
        }
    }
    PushClipLevel(2);
    // The area is painted before the lines and marks, and only outside draft mode.
    if (item.canPaintArea && !draft_) {
        item.DrawArea(*this);
    }
    PushClipLevel(2);
    DrawItemOverlay(item, nullptr, progress_);
}

}  // namespace Brisol
