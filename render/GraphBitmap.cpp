/*
 * Holds the state of a graph raster: its layers, each with a memory context, their clip regions,
 * the axis transform from graph units to pixels, the stroke and font scale factors, and a gamma
 * table. SetLayout allocates the layers and fixes the box geometry. ComputeClipRegions maps clip
 * levels to regions, and SetClipLevel applies them to the main and frame layers. The clip stack
 * records the levels passed to PushClipLevel and AddClipLevel, and PopClipLevel applies the level
 * of the entry it removes. SetAxisRanges supplies the ranges that SetAxisTransform turns into the
 * pixel transform it hands to the main engine.
 */
#include "render/GraphBitmap.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "core/ColorSystemExchange.h"
#include "core/ObserverTables.h"
#include "core/PiecesOnWorkers.h"
#include "core/RowBands.h"
#include "core/SaturatedInt.h"
#include "model/ChromaDiagramProperty.h"
#include "model/ItemKind.h"
#include "model/PlotScaleAndArea.h"
#include "platform/ProgressPort.h"
#include "platform/UserPrompt.h"
#include "render/ChromaScaleColor.h"
#include "render/GammaTable.h"
#include "render/KeyedRows.h"
#include "render/MemoryBudget.h"

namespace Brisol {
namespace {

}  // namespace

GraphBitmap::GraphBitmap(CanvasFactory& factory)
    : dcs_{MemoryDC(factory), MemoryDC(factory), MemoryDC(factory)},
      engine_(std::make_unique<ColorSystemExchange>()),
      labSearchEngine_(std::make_unique<ColorSystemExchange>()),
      preparedEngine_(std::make_unique<ColorSystemExchange>()),
      paintingEngine_(std::make_unique<ColorSystemExchange>())
{
    background_ = std::make_unique<ChromaDiagramProperty>();
    gamma_.Initialize();
    // ResetState replaces the freshly initialised gamma table with a power 2.2 curve and sets the
    // default axes.
    ResetState();
}

GraphBitmap::~GraphBitmap()
{
    // The layers refer to the contexts' pixels: let them go first.
    for (Bitmap24& layer : layers_) {
        layer.Release();
    }
}

std::recursive_mutex& GraphBitmap::DrawingLock()
{
    // One lock shared by every GraphBitmap, created on its first call.
    static std::recursive_mutex lock;
    return lock;
}

bool GraphBitmap::AllocateLayers(int width, int height)
{
    // Layers of another size are dropped first; the new ones are made only when the process can
    // really have them (an overcommitted allocation would kill it later).
    std::uint64_t needed = 0;
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        Bitmap24& layer = layers_[i];
        // A layer already of the requested size is kept. The byte count only adds up the layers
        // that must be made again.
        if (layer.HasRows() && layer.Width() == width && layer.Height() == height) {
            continue;
        }
        layer.Release();
        dcs_[i].Release();
        needed += ImageBytes(width, height);
    }
    // The budget is checked before any layer is created. Failures record memory failure level 3
    // and return false.
    if (!FitsMemoryBudget(needed)) {
        RaiseMemoryFailure(3);
        return false;
    }
    std::array<const ZeroedBlock*, std::tuple_size_v<decltype(dcs_)>> fresh{};
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        Bitmap24& layer = layers_[i];
        // Kept layers still have rows here, while released ones do not.
        if (layer.HasRows()) {
            continue;
        }
        if (!layer.CreateSection(dcs_[i], width, height)) {
            RaiseMemoryFailure(3);
            return false;
        }
        fresh[i] = &dcs_[i].Block();
    }
    // Only the newly created blocks are non-null in the array handed on; kept layers stay null.
    MapPiecesOnWorkers(fresh);
    return true;
}

void GraphBitmap::ReleaseLayers()
{
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        layers_[i].Release();
        dcs_[i].Release();
    }
}

bool GraphBitmap::SetLayout(int width, int height, int boxLeft, int boxTop, int boxRight, int boxBottom)
{
    // Sizes below 1 are refused before anything is allocated. The geometry is only set once
    // allocation succeeds.
    if (width < 1 || height < 1 || !AllocateLayers(width, height)) {
        return false;
    }
    SetBoxGeometry(width, height, boxLeft, boxTop, boxRight, boxBottom);
    return true;
}

void GraphBitmap::SetBoxGeometry(int width, int height, int boxLeft, int boxTop, int boxRight, int boxBottom)
{
    width_ = width;
    height_ = height;
    // Clamping keeps the box inside the image with left <= right and top <= bottom. A width of 1
    // forces both box columns to 0.
    const int maxX = std::max(0, width - 1);
    const int maxY = std::max(0, height - 1);
    boxLeft_ = std::clamp(boxLeft, 0, maxX);
    boxRight_ = std::clamp(boxRight, boxLeft_, maxX);
    boxTop_ = std::clamp(boxTop, 0, maxY);
    boxBottom_ = std::clamp(boxBottom, boxTop_, maxY);
    regions_[Index(Region::Whole)] = CanvasRect{0, 0, width - 1, height - 1};
    regions_[Index(Region::Box)] = CanvasRect{boxLeft_, boxTop_, boxRight_, boxBottom_};
    // The widened margin is a tenth of boxLeft + boxTop on the top, right and bottom sides. On a
    // chromaticity plane the left margin is boxLeft / 3 instead. For boxLeft 60 and boxTop 40 that
    // makes 10 on three sides and 20 on the left.
    const int wide = (boxLeft_ + boxTop_) / 10;
    const int left = IsChromaticityPlane(scaleType_) ? boxLeft_ / 3 : wide;
    regions_[Index(Region::Widened)] = CanvasRect{boxLeft_ - left, boxTop_ - wide, boxRight_ + wide, boxBottom_ + wide};
    pointClip_ = {boxLeft_, boxTop_, boxRight_, boxBottom_};
    paintRect_ = pointClip_;
    current_ = Layer::Main;
}

void GraphBitmap::ComputeClipRegions(int clipMode)
{
    // Level 0 is always the whole image. Modes at or below 0, 1, 2 and above 2 set levels 1 and 2
    // to whole/whole, widened/widened, widened/box and box/box.
    levelRegions_[0] = Region::Whole;
    if (clipMode <= 0) {
        levelRegions_[1] = levelRegions_[2] = Region::Whole;
    } else if (clipMode == 1) {
        levelRegions_[1] = levelRegions_[2] = Region::Widened;
    } else if (clipMode == 2) {
        levelRegions_[1] = Region::Widened;
        levelRegions_[2] = Region::Box;
    } else {
        levelRegions_[1] = levelRegions_[2] = Region::Box;
    }
}

void GraphBitmap::ApplyClip(Layer layer, Region region)
{
    Bitmap24& image = layers_[Index(layer)];
    if (image.HasRows() && dcs_[Index(layer)].HasCanvas()) {
        dcs_[Index(layer)].Dc().SetClipRect(regions_[Index(region)]);
    }
}

bool GraphBitmap::SetClipLevel(int level)
{
    // The grid layer is reset to the whole image first, even when the level then turns out
    // invalid.
    ApplyClip(Layer::Grid, Region::Whole);
    if (level < 0 || level > 2) {
        ShowMessageBox("Clip level Error :graphbitmap");
        return false;
    }
    const Region region = levelRegions_[static_cast<std::size_t>(level)];
    // Levels 1 and 2 are refused when their region rectangle tests false. Nothing else is then
    // clipped, and clipLevel_ is not changed.
    if (level != 0 && !regions_[Index(region)]) {
        ShowMessageBox("Rgn Error :graphbitmap");
        return false;
    }
    ApplyClip(Layer::Main, region);
    ApplyClip(Layer::Frame, region);
    clipLevel_ = level;
    return true;
}

void GraphBitmap::PushClipLevel(int level)
{
    // The level is recorded on the stack even when SetClipLevel refused it.
    SetClipLevel(level);
    clipStack_.Push(level);
}

void GraphBitmap::AddClipLevel(int level)
{
    SetClipLevel(level);
    clipStack_.Add(level);
}

void GraphBitmap::PopClipLevel()
{
    const std::optional<int> level = clipStack_.Pop();
    // An empty stack shows a message and falls back to level 0.
    if (!level) {
        ShowMessageBox("Clip Over");
    }
    SetClipLevel(level.value_or(0));
}

void GraphBitmap::SetGridBlend(double transparency, double widthMagnification, std::uint8_t keyByte)
{
    gridTransparency_ = transparency;
    gridWidthMagnification_ = widthMagnification;
    gridKey_ = keyByte;
}

void GraphBitmap::BlendGridLayer()
{
    const double magnification = std::max(1.0, gridWidthMagnification_);
    // A magnification below 1 counts as 1. Transparency 0.5 at magnification 4 gives a
    // transmittance of 1 - 0.5 / 2 = 0.75.
    overlay_.SetTransmittance(1.0 - (1.0 - gridTransparency_) / std::sqrt(magnification));
    Bitmap24& main = LayerImage(Layer::Main);
    const Bitmap24& grid = LayerImage(Layer::Grid);
    // Only the area common to both layers is blended. Each pixel that ForEachDrawnPixel reports
    // for the grid row and key has its three bytes blended into the main layer.
    const int rows = std::min(main.Height(), grid.Height());
    const int columns = std::min(main.Width(), grid.Width());
    ForEachRow(0, rows - 1, static_cast<std::size_t>(std::max(0, columns)) * 3, [&](int y) {
        std::uint8_t* out = main.Row(y);
        const std::uint8_t* in = grid.Row(y);
        ForEachDrawnPixel(in, columns, gridKey_, [&](int x) {
            for (int c = 3 * x; c < 3 * x + 3; ++c) {
                out[c] = overlay_.Blend(out[c], in[c]);
            }
        });
    });
}

void GraphBitmap::DrawAxisNumbers()
{
    // Without a diagram or an area nothing is drawn. Otherwise the previously selected layer is
    // selected again afterwards.
    if (diagram_ == nullptr || area_ == nullptr) {
        return;
    }
    const Layer previous = current_;
    SelectLayer(Layer::Main);
    if (area_->polarPlot) {
        DrawPolarAngleNumbers();
        DrawPolarRadiusNumbers();
        DrawPolarAxisLetters(0, false);
    } else {
        DrawXAxisNumbers();
        DrawYAxisNumbers();
    }
    SelectLayer(previous);
}

void GraphBitmap::ClearBackground(ColorRef outside, ColorRef box)
{
    LayerImage(Layer::Main).FillFramed(ToDib(outside), ToDib(box), boxLeft_, boxTop_, boxRight_, boxBottom_);
}

void GraphBitmap::ClearToColor(ColorRef colour)
{
    FillMainLayer(colour);
    // The grey border is drawn over the freshly filled layer.
    LayerImage(Layer::Main).DrawBorder({128, 128, 128});
}

void GraphBitmap::FillMainLayer(ColorRef colour)
{
    Bitmap24& main = LayerImage(Layer::Main);
    main.FillRect(ToDib(colour), 0, 0, main.Width() - 1, main.Height() - 1);
}

void GraphBitmap::SetScales(double pixelScale, double sizeRatio, double fontFactor)
{
    pixelScale_ = pixelScale;
    sizeRatio_ = sizeRatio;
    // pixelScale 2 and sizeRatio 1 give sizeScale 2 and strokeScale (2 + 1) x 2 / 3 = 2.
    sizeScale_ = sizeRatio * pixelScale;
    altSizeScale_ = std::pow(sizeScale_, 0.95);
    labelScale_ = sizeRatio;
    altLabelScale_ = std::pow(sizeRatio, 0.95);
    strokeScale_ = (2.0 * sizeRatio + 1.0) * pixelScale / 3.0;
    fontScale_ = pixelScale * fontFactor;
    fontScale095_ = std::pow(fontScale_, 0.95);
    pixelScale095_ = std::pow(pixelScale, 0.95);
}

int GraphBitmap::LineWidthPixels(double styleWidth) const
{
    // Widths are capped at 200. Width 4 at strokeScale 2 gives floor(4.99999 x 0.5) = 2, and width
    // 0 gives 0.
    return SaturatedInt(std::floor((std::min(200.0, styleWidth) + 0.99999) * 0.25 * strokeScale_));
}

CanvasFont GraphBitmap::CreateScaledFont(double angleDegrees, double size) const
{
    CanvasFont font = diagramFont_;
    // The cell height is at least 1 pixel. The escapement is in tenths of a degree, so 90 degrees
    // becomes 900.
    font.cellHeight = std::max(1, SaturatedRound(size * fontScale_));
    font.escapement = SaturatedRound(10.0 * angleDegrees);
    font.quality = FontQuality::NonAntialiased;
    return font;
}

void GraphBitmap::SetAxisRanges(double x0, double x1, double y0, double y1)
{
    x0_ = x0;
    x1_ = x1;
    y0_ = y0;
    y1_ = y1;
}

void GraphBitmap::SayProblem(std::string_view message, std::string_view reason)
{
    // When running unattended, only the first reason is kept and no box is shown.
    if (!unattended_) {
        ShowMessageBox(message);
    } else if (unattendedFailure_.empty()) {
        unattendedFailure_ = reason;
    }
}

int GraphBitmap::SetAxisTransform()
{
    // A zero span is reported but does not stop the transform; its scale becomes 0.
    if (x0_ == x1_) {
        SayProblem("Graph Axis Error x0=x1:graphbitmap", "the x range of the graph area has no width");
    }
    if (y0_ == y1_) {
        SayProblem("Graph Axis Error y0=y1:graphbitmap", "the y range of the graph area has no height");
    }
    const double spanX = x1_ - x0_;
    const double spanY = y1_ - y0_;
    scaleX_ = spanX != 0.0 ? (boxRight_ - boxLeft_) / spanX : 0.0;
    originX_ = boxLeft_ - scaleX_ * x0_;
    // The y scale is negative because pixel rows grow downward. With box bottom 400, top 100 and y
    // range 0 .. 10, the scale is -30 and the origin 400, so y = 10 lands on row 100.
    scaleY_ = spanY != 0.0 ? (boxTop_ - boxBottom_) / spanY : 0.0;
    originY_ = boxBottom_ - scaleY_ * y0_;
    // A box with no width or height falls back to the whole span per pixel.
    unitsPerPixelX_ = boxRight_ != boxLeft_ ? spanX / (boxRight_ - boxLeft_) : spanX;
    unitsPerPixelY_ = boxTop_ != boxBottom_ ? spanY / (boxTop_ - boxBottom_) : spanY;
    engine_->SetPixelTransform(scaleX_, originX_, scaleY_, originY_);
    return boxRight_ - boxLeft_;
}

bool GraphBitmap::PointInClipBox(int x, int y) const
{
    return x >= pointClip_.left && x <= pointClip_.right && y >= pointClip_.top && y <= pointClip_.bottom;
}

void GraphBitmap::SetReferenceXyz(double xm, double ym, double zm)
{
    xm_ = xm;
    ym_ = ym;
    zm_ = zm;
}

void GraphBitmap::RaiseMemoryFailure(int level)
{
    // Failure levels only rise, so the worst one is kept.
    memoryFailure_ = std::max(memoryFailure_, level);
}

const ChromaScaleColor& GraphBitmap::DisplayColorEngine() const
{
    // Without a display-colour engine of its own, the process-wide one answers.
    return displayColor_ != nullptr ? *displayColor_ : ProcessChromaScaleColor();
}

ChromaScaleColor& GraphBitmap::DisplayColorEngine()
{
    return displayColor_ != nullptr ? *displayColor_ : ProcessChromaScaleColor();
}

MThreadAccData<std::string>& ProgressText()
{
    static MThreadAccData<std::string> text;
    return text;
}

void GraphBitmap::SendProgress(int what, int value) const
{
    if (progress_ == nullptr) {
        return;
    }
    // (-1, -1) advances the stage, what -1 sets the caption from value and the shared progress
    // text, and anything else sets the percentage. Without a progress port nothing happens.
    if (what == -1 && value == -1) {
        progress_->NextStage();
    } else if (what == -1) {
        progress_->SetCaption(value, ProgressText().Get());
    } else {
        progress_->SetPercent(value);
    }
}

void GraphBitmap::ResetState()
{
    // The locus tables are prepared once, and their lock is held for the rest of the reset.
    PrepareLocusTablesOnce();
    const std::lock_guard locus(LocusTablesLock());
    Unbind();
    ClearRegionSpans();
    engine_->Reset();
    gamma_.SetGamma(2.2);
    // The encoder matches the table mode, as ApplyPaintGammaForm does for form 1.
    gamma_.SetEncoder(gamma_.TableMode() ? GammaTable::EncodePowerByTables : GammaTable::EncodePowerExact);
    mapper_ = nullptr;
    scaleX_ = 1.0;
    scaleY_ = -1.0;
    originX_ = 0.0;
    originY_ = 0.0;
    unitsPerPixelX_ = 1.0;
    unitsPerPixelY_ = -1.0;
    // The default axes run from -10 to 10, each with a grid count of 100.
    x0_ = y0_ = -10.0;
    x1_ = y1_ = 10.0;
    gridX_ = gridY_ = AxisGrid{};
    gridX_.count = gridY_.count = 100;
}

}  // namespace Brisol
