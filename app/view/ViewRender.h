#pragma once
// The view's render of the current graph area: the main and legend renderers, the render at the
// view's size (over-sampled and reduced for the anti-aliased picture), the fringe, and the item
// list rows prepared by the main renderer. It runs on the view's render thread; what it answers
// is a picture the user-interface thread owns (paint takes no renderer lock). Qt-free.
#include <memory>
#include <string>
#include <vector>

#include "model/ItemListTable.h"
#include "render/Bitmap2DC.h"
#include "render/GraphBitmap.h"
#include "render/GraphScreenSize.h"

namespace Brisol {

class ChromaticityFigure;
class ProgressPort;

// Pixels between the picture and the legend in the view.
inline constexpr int kLegendGap = 10;

struct ViewRenderRequest {
    // A quick redraw: no anti-aliasing, no progress, no item list.
    bool regionOnly = false;
    // The published screen size (graph bitmap width, main width, graph height).
    tag_GScreenSize size;
    // "APPAAIMAGE" and "AAEXPMAG".
    bool antiAlias = true;
    int overSampling = 3;
    // The dash-pattern base size of the current area ("LINE_PATTERN_BASESIZE").
    double linePatternBase = 2.0;
    // "BITMAPDITHERING" / "APPLY".
    bool dithering = false;
    // "ITEMLIST_FORM" / "IDEAL_NUMBER".
    bool numberByStaticId = true;
    // "BITMAPPAINT" / "HI_PRECISION".
    bool highPrecision = true;
    // The cell height, in shown pixels, below which the legend's text is not made smaller to fit
    // its room (the form's captions); 0: no bound.
    int smallestLegendText = 0;
};

// What a render hands the user-interface thread; the images are its own copies.
struct ViewPicture {
    bool regionOnly = false;
    // Initialisation failed: nothing new to show (the old picture stays).
    bool initialized = false;
    // Render's answer.
    bool rendered = false;
    int memoryErrors = 0;
    Bitmap24 graph;
    Bitmap24 legend;
    // The plot frame inside the shown graph, in shown pixels: box left, top, and its right and
    // bottom less 2.
    int plotLeft = 0;
    int plotTop = 0;
    int plotRight = 0;
    int plotBottom = 0;
    // Diagram units per shown pixel (negative along y: rows grow downwards), and the shown pixel
    // of the diagram's zero on each axis.
    double unitsPerPixelX = 0.0;
    double unitsPerPixelY = 0.0;
    double originX = 0.0;
    double originY = 0.0;
    // The legend's rows as its renderer last laid them out, in its own pixels.
    std::vector<GraphBitmap::LegendItemWidth::Row> legendRows;
    // The cell height of the legend's text, in shown pixels; 0 when the legend shows no row.
    int legendTextHeight = 0;
    // The item list, when the render filled it.
    bool listFilled = false;
    std::vector<ItemListRow> rows;
};

class ViewRender {
public:
    // The renderers draw through `factory` (the Qt canvas in the program).
    explicit ViewRender(CanvasFactory& factory);
    ~ViewRender();
    ViewRender(const ViewRender&) = delete;
    ViewRender& operator=(const ViewRender&) = delete;

    // RenderGraph's drawing: renders the diagram's current area as the request says. The caller
    // keeps the diagram unchanged meanwhile (the busy state).
    std::unique_ptr<ViewPicture> Render(ChromaticityFigure& diagram, const ViewRenderRequest& request,
                                        ProgressPort* progress);
    // RefillItemList's rows, the items prepared as PrepareListRenderer prepares them (the main
    // renderer); without a renderer that can be set up the rows carry no measures.
    std::vector<ItemListRow> ListRows(ChromaticityFigure& diagram, const ViewRenderRequest& request);

    // PrepareListRenderer for a summary: lays the main renderer out for the current area at the
    // request's size (no over-sampling) and prepares the diagram in it; false when either fails.
    bool PrepareForSummary(ChromaticityFigure& diagram, const ViewRenderRequest& request);

    // The renderer laid out at the view's size: quick redraws, the item list and summaries.
    GraphBitmap& Main() { return main_; }

private:
    // The renderer of a render at `factor` times the view's size. The over-sampled one keeps its
    // large layers from one full render to the next (laying the main renderer out for the item
    // list after each of them would drop and re-allocate them every time); a full render without
    // over-sampling lets it go.
    GraphBitmap& RendererFor(int factor, bool regionOnly);

    // Lays `renderer` out at the request's size times `factor`; false when it cannot.
    static bool Layout(GraphBitmap& renderer, ChromaticityFigure& diagram, const ViewRenderRequest& request,
                       int factor, GraphBitmap::SizeRecord& record);

    // Fits and draws the legend of the current area (after the graph's render by `graph`, whose
    // size scale bounds its text) into the picture. A legend wider than its room beside the
    // picture (the request's bitmap width less the picture and the gap) is drawn smaller, so that
    // its rows stand whole in the view, but never with its text below the request's smallest
    // legend text: what is wider still is cut by its room.
    void RenderLegend(ChromaticityFigure& diagram, const ViewRenderRequest& request, int factor,
                      const GraphBitmap& graph, ViewPicture& picture);

    CanvasFactory& factory_;
    GraphBitmap main_;
    std::unique_ptr<GraphBitmap> overSampled_;
    GraphBitmap legend_;
};

}  // namespace Brisol
