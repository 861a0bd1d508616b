/*
 * Renders the diagram for the window into a ViewPicture: the graph picture, its fitted legend, the
 * plot frame's place, the pixel mapping, the item-list rows and the legend rows. The graph is
 * drawn at 1x by main_, or for anti-aliasing at 2x or 3x by a separate over-sampled renderer whose
 * picture is then reduced, with every size and coordinate taken from it divided back by the
 * factor. Each renderer is used under its own lock, and the legend renderer is locked inside the
 * graph renderer's scope. Layout sets the current area's line pattern before every Initialize.
 */
#include "app/view/ViewRender.h"

#include <algorithm>
#include <mutex>

#include "app/image/FringeBorder.h"
#include "core/CFormat.h"
#include "model/ChromaticityFigure.h"
#include "platform/StatusText.h"
#include "platform/UserPrompt.h"

namespace Brisol {
namespace {

// How the window's pictures come down from their over-sampled size: 3:1 and 2:1 means in linear
// light, or as they are.
PictureReduction::Kind ShownReduction(int factor)
{
    using Filter = PictureReduction::Filter;
    // Only 2 and 3 have filters; any other factor copies the picture as it is.
    switch (factor) {
    case 3:
        return {Filter::LinearMean3, 3};
    case 2:
        return {Filter::LinearMean2, 2};
    default:
        return {Filter::Copy, 1};
    }
}

}  // namespace

ViewRender::ViewRender(CanvasFactory& factory) : factory_(factory), main_(factory), legend_(factory) {}
ViewRender::~ViewRender() = default;

GraphBitmap& ViewRender::RendererFor(int factor, bool regionOnly)
{
    // A full render at factor 1 drops the over-sampled renderer; a region-only render, which
    // always runs at factor 1, keeps it.
    if (factor == 1) {
        if (!regionOnly) {
            overSampled_.reset();
        }
        return main_;
    }
    if (!overSampled_) {
        overSampled_ = std::make_unique<GraphBitmap>(factory_);
    }
    return *overSampled_;
}

bool ViewRender::Layout(GraphBitmap& renderer, ChromaticityFigure& diagram, const ViewRenderRequest& request,
                        int factor, GraphBitmap::SizeRecord& record)
{
    if (PlotScaleAndArea* area = diagram.GetCurrentGraphArea()) {
        area->linePattern = request.linePatternBase;
    }
    // The sizes are scaled by the factor: a 600 by 400 graph at factor 3 is laid out at 1800 by
    // 1200.
    return renderer.Initialize(diagram, request.size.mainWidth * factor, request.size.graphHeight * factor, &record);
}

std::unique_ptr<ViewPicture> ViewRender::Render(ChromaticityFigure& diagram, const ViewRenderRequest& request,
                                                ProgressPort* progress)
{
    auto picture = std::make_unique<ViewPicture>();
    picture->regionOnly = request.regionOnly;
    // Anti-aliasing needs a full render, the option on and an over-sampling of 2 or 3; otherwise
    // the factor is 1.
    const bool antiAlias =
        !request.regionOnly && request.antiAlias && (request.overSampling == 2 || request.overSampling == 3);
    const int factor = antiAlias ? request.overSampling : 1;
    GraphBitmap& renderer = RendererFor(factor, request.regionOnly);
    {
        const std::lock_guard lock(renderer.Lock());
        GraphBitmap::SizeRecord record;
        // On a failed layout the picture is returned before it is marked initialized, with nothing
        // drawn into it.
        if (!Layout(renderer, diagram, request, factor, record)) {
            SetStatusMessage("Fail in Graph Initial setup");
            Beep();
            ShowMessageBox("Graph00 : Internal Initialize Error !!");
            return picture;
        }
        picture->initialized = true;
        if (!request.regionOnly) {
            diagram.geometryStale = true;
        }
        diagram.ditherCell = factor;
        diagram.dithering = request.dithering;
        renderer.SetHighPrecision(request.highPrecision);
        // Region-only renders report no progress.
        picture->rendered = renderer.Render(diagram, request.regionOnly ? nullptr : progress, false);
        picture->memoryErrors = renderer.MemoryFailureLevel();
        const Bitmap24& layer = renderer.LayerImage(GraphBitmap::Layer::Main);
        if (const PictureReduction::Kind shown = ShownReduction(factor); shown.filter == PictureReduction::Filter::Copy) {
            picture->graph.CopyFrom(layer);
        } else {
            PictureReduction(shown, layer.Width(), layer.Height()).Reduce(layer, picture->graph);
        }
        DrawFringeBorder(picture->graph, renderer, diagram.style, request.overSampling, false);
        // Frame offsets and the origin are divided back to shown pixels, so a left of 300 at
        // factor 3 gives 100; units per pixel are multiplied instead, so that value = (pixel -
        // origin) x units still holds.
        picture->plotLeft = record.left / factor;
        picture->plotTop = record.top / factor;
        picture->plotRight = record.frameRight / factor;
        picture->plotBottom = record.frameBottom / factor;
        picture->unitsPerPixelX = renderer.UnitsPerPixelX() * factor;
        picture->unitsPerPixelY = renderer.UnitsPerPixelY() * factor;
        // The legend is fitted from the reduced graph's width, which sets the room left beside it.
        RenderLegend(diagram, request, factor, renderer, *picture);
        picture->originX = renderer.OriginX() / factor;
        picture->originY = renderer.OriginY() / factor;
    }
    // ListRows locks main_, which at factor 1 is the renderer, so the list is filled only after
    // the scope above has released that lock.
    if (!request.regionOnly) {
        picture->rows = ListRows(diagram, request);
        picture->listFilled = true;
    }
    {
        const std::lock_guard lock(legend_.Lock());
        picture->legendRows = legend_.LegendRows().rows;
    }
    return picture;
}

void ViewRender::RenderLegend(ChromaticityFigure& diagram, const ViewRenderRequest& request, int factor,
                              const GraphBitmap& graph, ViewPicture& picture)
{
    const std::lock_guard lock(legend_.Lock());
    const PlotScaleAndArea* area = diagram.GetCurrentGraphArea();
    legend_.SetHighPrecision(request.highPrecision);
    legend_.SetScaleType(area != nullptr ? area->scaleType : 0);
    const tag_GScreenSize scaled{request.size.bitmapWidth * factor, request.size.mainWidth * factor,
                                 request.size.graphHeight * factor};
    // Room is counted in shown pixels; when there is none, the first fit stands.
    const int room = request.size.bitmapWidth - kLegendGap - picture.graph.Width();
    const PictureReduction::Kind reduction = ShownReduction(factor);
    bool fitted = legend_.FitLegend(scaled, diagram, graph.SizeScale(), nullptr, reduction, picture.legend);
    // The legend's size follows its size scale: a few tries bring it within the room, as far as
    // its text stays readable.
    constexpr int kFitTries = 4;
    const double textSize = diagram.style.legendTextSize;
    const double readable = legend_.LegendScaleLimitForText(textSize, request.smallestLegendText * factor);
    // Each try refits the legend at a smaller scale until it fits the room, stops shrinking or
    // reaches the try limit.
    for (int tries = 0; fitted && room > 0 && tries < kFitTries; ++tries) {
        const int width = picture.legend.Width();
        if (width <= room) {
            break;
        }
        // The scale shrinks in proportion to the overflow, but not below the readable limit: scale
        // 1.0, room 300 and width 400 give 0.75, or the limit if that is larger. A limit at or
        // above the current scale ends the tries.
        const double limit = std::max(legend_.SizeScale() * room / width, readable);
        if (limit >= legend_.SizeScale()) {
            break;
        }
        fitted = legend_.FitLegend(scaled, diagram, limit, nullptr, reduction, picture.legend);
    }
    // A text cell height is given only after a successful fit with rows, divided back to shown
    // pixels.
    picture.legendTextHeight =
        fitted && !legend_.LegendRows().rows.empty() ? legend_.LegendTextCellHeight(textSize) / factor : 0;
    // The memory level goes to the status bar only when one was recorded; the message box shows
    // for any failed fit.
    if (!fitted) {
        if (legend_.MemoryFailureLevel() > 0) {
            SetStatusMessage(CFormat("Fail in Legend:Memory error %d\n", legend_.MemoryFailureLevel()));
            Beep();
        }
        ShowMessageBox("Graph01 : Internal Initialize Error 2 !!");
    }
    DrawFringeBorder(picture.legend, graph, diagram.style, request.overSampling, true);
}

// Lays out and prepares main_ at factor 1 for the summary, without drawing; a failed layout
// returns false before Prepare is called.
bool ViewRender::PrepareForSummary(ChromaticityFigure& diagram, const ViewRenderRequest& request)
{
    const std::lock_guard lock(main_.Lock());
    GraphBitmap::SizeRecord record;
    if (!Layout(main_, diagram, request, 1, record)) {
        ShowMessageBox("Graph00 : Internal Initialize Error !!");
        return false;
    }
    return main_.Prepare(diagram);
}

std::vector<ItemListRow> ViewRender::ListRows(ChromaticityFigure& diagram, const ViewRenderRequest& request)
{
    const std::lock_guard lock(main_.Lock());
    ItemListFill fill;
    fill.numberByStaticId = request.numberByStaticId;
    fill.hideBundlerMembers = true;  // the main list leaves out what a bundler hides
    GraphBitmap::SizeRecord record;
    if (Layout(main_, diagram, request, 1, record)) {
        fill.renderer = &main_;
        // Rows are prepared by a render with no progress and a final argument of true; after a
        // failed layout no renderer is set and the list is filled without one.
        fill.prepare = [](GraphBitmap& renderer, ChromaticityFigure& figure) { renderer.Render(figure, nullptr, true); };
    } else {
        ShowMessageBox("Graph00 : Internal Initialize Error !!");
    }
    return FillItemList(diagram, fill);
}

}  // namespace Brisol
