// Drawing of single segments and points for the renderer, and the outline mask of area fills.
#include "model/PointChromaData.h"

#include <algorithm>
#include <climits>

#include "model/LineStyle.h"
#include "render/GraphBitmap.h"
#include "render/ItemLinePen.h"

namespace Brisol {

void PointChromaData::DrawSegment(GraphBitmap& renderer, int x0, int y0, int x1, int y1)
{
    if (!lineShown || lineWidth == 0.0) {
        return;
    }
    ItemLinePen pen(renderer, lineStyle, lineWidth, SegmentColour());
    // Clipped to the bitmap; the arrow head of the arrow styles is drawn at the unclipped end even
    // when nothing of the segment is left.
    pen.Drawer().DrawLine(pen.Dc(), {x0, y0}, {x1, y1});
}

void PointChromaData::DrawPoint(GraphBitmap& renderer, int x, int y)
{
    ColorSystemExchange& engine = renderer.Engine();
    engine.SelectPlaneMapper(0, renderer.OutputScaleType());
    if (marker->visible && marker->size > 0.0) {
        marker->Draw(renderer, engine, renderer.DiagramX(x), renderer.DiagramY(y), 0.0);
    }
}

int PointChromaData::SampleReach(const GraphBitmap& renderer) const
{
    long long reach = 0;
    if (lineShown && lineWidth != 0.0) {
        // The pen's round ends, and the arrow styles' wings: 2.5 pen widths across the line.
        const long long pen = std::max(1, renderer.LineWidthPixels(lineWidth));
        const bool arrow = lineStyle == kLineArrow || lineStyle == kLineFigArrow1;
        reach = (arrow ? 4 : 1) * pen + 2;
    }
    if (marker->visible && marker->size > 0.0) {
        reach = std::max<long long>(reach, marker->PixelReach(renderer));
    }
    return static_cast<int>(std::min<long long>(reach, INT_MAX));
}

void PointChromaData::DrawToMask(GraphBitmap& renderer, bool clear)
{
    const GraphBitmap::Layer previousLayer = renderer.CurrentLayer();
    renderer.SelectLayer(GraphBitmap::Layer::Frame);
    const double savedWidth = lineWidth;
    const int savedStyle = lineStyle;
    const int savedColour = lineColour;
    const bool savedShown = lineShown;
    const bool savedFromMarker = lineColourFromMarker;
    lineWidth = 5.0;
    lineStyle = 0;
    lineColour = kMaskColour;
    lineShown = true;
    lineColourFromMarker = false;
    if (clear) {
        renderer.LayerImage(GraphBitmap::Layer::Frame).FillBytes(0);
    }
    DrawLines(renderer);
    lineWidth = savedWidth;
    lineStyle = savedStyle;
    lineColour = savedColour;
    lineShown = savedShown;
    lineColourFromMarker = savedFromMarker;
    renderer.SelectLayer(previousLayer);
}

}  // namespace Brisol
