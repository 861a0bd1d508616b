// Drawing of single segments and points for the renderer, and the outline mask of area fills.
#include <algorithm>
#include <cmath>
#include <mutex>

#include "core/ColorSystemExchange.h"
#include "core/SaturatedInt.h"
#include "model/PointChromaData.h"
#include "render/GraphBitmap.h"
#include "render/MonoDashLine.h"

namespace Brisol {

void PointChromaData::DrawSegment(GraphBitmap& renderer, int x0, int y0, int x1, int y1)
{
    if (!lineShown || lineWidth == 0.0) {
        return;
    }
    const std::lock_guard<std::recursive_mutex> lock(GraphBitmap::DrawingLock());
    const int width = renderer.LineWidthPixels(lineWidth);
    MonoDashLine drawer(lineStyle, width, renderer.DashBase());
    drawer.SetLimits(renderer.BitmapWidth(), renderer.BitmapHeight());
    Canvas& dc = renderer.CurrentDC();
    const CanvasPen previous = dc.Pen();
    dc.SetPen(drawer.CreatePen(lineStyle, width, std::max(1, width), static_cast<ColorRef>(SegmentColour())));
    // Clipped to the bitmap; the arrow head of the arrow styles is drawn at the unclipped end even
    // when nothing of the segment is left.
    drawer.DrawLine(dc, {x0, y0}, {x1, y1});
    dc.SetPen(previous);
}

void PointChromaData::DrawPoint(GraphBitmap& renderer, int x, int y)
{
    ColorSystemExchange& engine = renderer.Engine();
    engine.SelectPlaneMapper(0, renderer.OutputScaleType());
    const double planeX = renderer.DiagramX(x);
    const double planeY = renderer.DiagramY(y);
    if (marker->visible && marker->size > 0.0 && !marker->Draw(renderer, engine, planeX, planeY, 0.0)) {
        return;
    }
    if (!label.plot || renderer.LegendSampleMode()) {
        return;
    }
    Canvas& dc = renderer.CurrentDC();
    const CanvasPen previousPen = dc.Pen();
    const CanvasFont previousFont = label.CreateFonts(renderer, label.angle, label.alternateScales);
    CanvasPen pen;
    pen.width = std::max(1, SaturatedInt(std::floor(renderer.SizeScale() * label.leadWidth + 0.5)));
    pen.color = static_cast<ColorRef>(label.leadColour);
    dc.SetPen(pen);
    PointLabelItem point;
    point.engine = &engine;
    point.name = name;
    point.workingScaleType = 0;
    const double values[] = {planeX, planeY, 0.0};
    label.DrawPointLabel(renderer, point, planeX, planeY, 0.0, label.angle, 0, values);
    dc.SetPen(previousPen);
    dc.SetFont(previousFont);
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
