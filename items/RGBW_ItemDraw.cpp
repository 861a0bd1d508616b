// Drawing of the RGBW item: its runs, the markers on its nodes, their labels, and the margin that
// its markers need.
#include <algorithm>
#include <cmath>
#include <mutex>

#include "core/PlaneNumerics.h"
#include "core/SaturatedInt.h"
#include "items/RGBW_Item.h"
#include "render/GraphBitmap.h"
#include "render/ItemLinePen.h"
#include "render/MonoDashLine.h"

namespace Brisol {

namespace {

// Draws the RGBW item's runs, the markers on its nodes and their labels, and reports the margin
// its markers and lines need. DrawLines turns each stored run into pixels and strokes it with the
// item's dashed pen, and closes the path when the outline is closed. DrawMarksAndLabels holds the
// shared drawing lock while it draws a marker for each node through the engine. It then asks
// PlaceLabels for label positions and angles, and draws each label with the node's typed values.
// PlaceLabels reselects the engine's plane mapper, so it runs only after the markers are drawn.
constexpr double kRadiansToDegrees = 57.29577951308232;

}  // namespace

int RGBW_PlotData::GetSummaryItemNames(std::vector<std::string>& names) const
{
    names = {"Input data", "XYZ ", "Tcp duv", "Dominant wave length"};
    return 3;
}

// Returns the larger of the line margin and the marker margin in pixels, both scaled by the
// renderer's size scale. With a scale of 1 the line margin is 0 + 15 = 15; with a scale of 8 it is
// 1 + 120 = 121.
int RGBW_PlotData::GetMarkMargin(const GraphBitmap& renderer) const
{
    const double s = renderer.SizeScale();
    int lineMargin = 0;
    if (lineShown) {
        lineMargin = SaturatedInt(std::trunc(std::floor(0.2499975 * s)) + 15.0 * s);
    }
    int markMargin = 0;
    // The white counts as marked only when its typed pair has positive x and y. With white-only
    // marking and no such white, the markers add no margin.
    const bool whiteMarked = pairs[kWhite].x > 0.0 && pairs[kWhite].y > 0.0;
    if (marker->visible && (!whiteOnlyMarking || whiteMarked)) {
        // A marker size of 6 at scale 1 gives m = 6.5, whole 6, margin 15. A size of 0.2 gives m =
        // 0.7, which is raised to 1, margin 2.
        const double m = marker->size * s + 0.5;
        // Two and a half marker sizes, whole; saturated for a size beyond an int's range.
        markMargin = SaturatedInt(std::floor((m < 1.0 ? 1.0 : std::floor(m)) * 2.5));
    }
    return std::max(lineMargin, markMargin);
}

void RGBW_PlotData::DrawLines(GraphBitmap& renderer)
{
    // A negative width, or an area that hides relative items, draws nothing.
    if (!canDrawLines || !lineShown || lineWidth < 0.0 || IsRelativeHidden(areaScaleType)) {
        return;
    }
    ItemLinePen pen(renderer, lineStyle, lineWidth, SegmentColour());
    Canvas& dc = pen.Dc();
    MonoDashLine& drawer = pen.Drawer();
    for (const value2DPointArray& run : polylines) {
        // A single-point run, such as the white or a lone primary, has no segment to stroke.
        if (run.Count() < 2) {
            continue;
        }
        std::vector<CanvasPoint> pixels;
        pixels.reserve(run.points.size());
        for (const Point2D& p : run.points) {
            // Plot coordinates become pixels, saturated so that a far-off point cannot overflow an
            // int.
            pixels.push_back({SaturatedInt(renderer.PixelX(p.x)), SaturatedInt(renderer.PixelY(p.y))});
        }
        // For a closed outline the pen starts at the last pixel, so the first segment drawn runs
        // from last to first and closes the outline. An open run starts at its first pixel and
        // draws through the rest.
        if (closedOutline) {
            drawer.SetCurrentPoint(pixels.back());
            drawer.DrawPolyline(dc, pixels);
        } else {
            drawer.SetCurrentPoint(pixels.front());
            drawer.DrawPolyline(dc, std::span<const CanvasPoint>(pixels).subspan(1));
        }
    }
}

// Returns one placement per node, each with its plane position, the components it was mapped from,
// its label angle and its node index. The centred form returns a single placement at the mean
// position with node index -1. It needs at least one node, since the mean divides by the node
// count.
std::vector<RGBW_PlotData::LabelPlacement> RGBW_PlotData::PlaceLabels(GraphBitmap& renderer)
{
    std::vector<LabelPlacement> placements;
    const int out = renderer.OutputScaleType();
    // Node components are XYZ for a three-dimensional node set, and xy with a third component of 0
    // otherwise. Both are mapped to the output plane.
    engine.SelectPlaneMapper(nodeDimension == 3 ? kScaleXyz : kScaleXy, out);
    std::vector<ColorTriple> components;
    std::vector<Point2D> positions;
    Point2D centre;
    for (const Node& node : nodes) {
        components.push_back(node.threeDimensional ? ColorTriple{node.X, node.Y, node.Z}
                                                   : ColorTriple{node.x, node.y, 0.0});
        const ColorTriple& c = components.back();
        const Point2D p = engine.MapToPlane(c.first, c.second, c.third);
        positions.push_back(p);
        centre.x += p.x;
        centre.y += p.y;
    }
    centre.x /= static_cast<double>(nodes.size());
    centre.y /= static_cast<double>(nodes.size());
    if (label.form == LabelForm::CenterAll) {
        // The centre's components are plane coordinates, so the mapper is reselected to take the
        // output system as its input.
        engine.SelectPlaneMapper(out, out);
        placements.push_back({centre, {centre.x, centre.y, 0.0}, label.angle, -1});
        return placements;
    }
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        double angle = label.angle;
        if (label.automaticDirection) {
            // Automatic direction points each primary's label away from the centre of all nodes;
            // the white's label stays at 0 degrees.
            angle = nodes[i].label == 'W'
                        ? 0.0
                        : DirectionAngle(positions[i].x - centre.x, positions[i].y - centre.y) * kRadiansToDegrees;
        }
        placements.push_back({positions[i], components[i], angle, static_cast<int>(i)});
    }
    return placements;
}

void RGBW_PlotData::DrawMarksAndLabels(GraphBitmap& renderer)
{
    if (!canDrawMarks || nodes.empty()) {
        return;
    }
    // Labels are left out while the renderer draws a legend sample, and markers need a positive
    // size.
    const bool labels = label.plot && !renderer.LegendSampleMode();
    const bool markers = marker->visible && marker->size > 0.0;
    if (!labels && !markers) {
        return;
    }
    // The lock is held for the rest of the method, across the engine selections and the pen and
    // font changes.
    const std::lock_guard<std::recursive_mutex> lock(GraphBitmap::DrawingLock());
    const int out = renderer.OutputScaleType();
    if (markers) {
        // Returning here skips the labels as well as the markers.
        if (IsRelativeHidden(areaScaleType)) {
            return;
        }
        int from = nodeDimension == 3 ? kScaleXyz : kScaleXy;
        // Pass-through areas take the node values in the item's working system instead of XYZ or
        // xy.
        if (IsRelativePassThrough(areaScaleType)) {
            from = workingScaleType;
        }
        // The converter's input type tells the marker which system its points come in.
        engine.SelectConverter(from, out);
        engine.SelectPlaneMapper(from, out);
        for (const Node& node : nodes) {
            if (whiteOnlyMarking && node.label != 'W') {
                continue;
            }
            if (node.threeDimensional) {
                marker->Draw(renderer, engine, node.X, node.Y, node.Z);
            } else {
                marker->Draw(renderer, engine, node.x, node.y, 0.0);
            }
        }
    }
    if (!labels) {
        return;
    }
    const std::vector<LabelPlacement> placements = PlaceLabels(renderer);
    const double s = renderer.SizeScale();
    // Label offsets use a unit of one fifth of 1.5 marker sizes, plus a third of the font size
    // when there is a lead line. Size 6 and font 12 with a lead give (9 + 4) / 5 = 2.6.
    label.distanceUnit = (1.5 * marker->size + (label.leadLine ? label.fontSize / 3.0 : 0.0)) / 5.0;
    label.leadStart = 3.0;
    label.leadEnd = label.distance;
    Canvas& dc = renderer.CurrentDC();
    const CanvasPen previousPen = dc.Pen();
    // CreateFonts returns the font it replaces, which is restored at the end together with the
    // previous pen.
    const CanvasFont previousFont = label.CreateFonts(renderer, label.angle, false);
    // The lead width is scaled, rounded and kept at least 1 pixel. A width of 0.2 at scale 2 gives
    // floor(0.9) = 0, so the pen is 1.
    const int penWidth = std::max(1, SaturatedInt(std::floor(s * label.leadWidth + 0.5)));
    // Prepare sets sameColourValue to the lead colour when a lead line or box is drawn, and to the
    // line colour otherwise.
    const int penColour = label.sameColour ? label.sameColourValue : label.leadColour;
    CanvasPen pen;
    pen.width = penWidth;
    pen.color = static_cast<ColorRef>(penColour);
    dc.SetPen(pen);
    PointLabelItem labelItem;
    labelItem.engine = &engine;
    labelItem.name = name;
    labelItem.workingScaleType = workingScaleType;
    for (const LabelPlacement& placement : placements) {
        // The label's own values are the node's typed values.
        const ColorTriple typed = GetNodeInputPoint(placement.node);
        const double values[] = {typed.first, typed.second, typed.third};
        const ColorTriple& c = placement.components;
        label.DrawPointLabel(renderer, labelItem, c.first, c.second, c.third, placement.angle, placement.node,
                             std::span<const double>(values, inputMode == kRgbwTriples ? 3 : 2));
    }
    dc.SetPen(previousPen);
    dc.SetFont(previousFont);
}

}  // namespace Brisol
