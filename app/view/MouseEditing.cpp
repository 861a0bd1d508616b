/*
 * Turns pointer positions on the diagram view into edits of the current graph area's ranges, and
 * into the cursor and operation a press would start. A PixelMapping converts graph pixels to
 * diagram values for both the wheel zoom and the selection rectangle. The zoom is the only
 * function here that changes the document: it takes one coalesced undo step, then writes the new
 * ranges and publishes the change. ChoosePointerOperation works from a PointerLayout of the graph,
 * plot frame and legend rectangles and returns a PointerChoice for the view to apply.
 */
#include "app/view/MouseEditing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/document/VelkoraDoc.h"
#include "core/AxisTicks.h"
#include "model/ChromaticityFigure.h"

namespace Brisol {
namespace {

// The zoom limits of "ZOOMLIMIT": no zooming into a narrower range, none out of a wider one.
constexpr double kNarrowestRange = 0.0001;
// Both limits are compared with the width and height before a step, so the last step allowed can
// still go past them.
constexpr double kWidestRange = 10000.0;
// Half the height or width given to a selection of equal ends.
constexpr double kFlatSelectionHalf = 0.00001;

// Corner, edge and gap tolerances of the plot frame, in pixels.
constexpr int kCornerBefore = 9;
// A point is on the corner when it lies from 9 pixels before to 14 after the frame's right-bottom
// corner, on both axes.
constexpr int kCornerAfter = 14;
constexpr int kEdgeReach = 15;

// Rejects NaN and infinite ends as well as empty or reversed ranges, so a zoom step whose
// arithmetic overflows leaves the area as it was.
bool InOrder(double low, double high)
{
    return std::isfinite(low) && std::isfinite(high) && low < high;
}

void Order(double& low, double& high)
{
    if (high < low) {
        std::swap(low, high);
    }
}

// Moves both ends to the nearest multiples of `step`; ends that meet become a step about them.
void SnapEndsToStep(double& low, double& high, double step)
{
    low = SnapToStep(low, step, 0.0);
    high = SnapToStep(high, step, 0.0);
    // With step 0.1, for example, ends 0.32 and 0.34 both snap to 0.3 and then become 0.25 and
    // 0.35, so the axis keeps a width of one step.
    if (low == high) {
        const double end = low;
        low = end - step / 2.0;
        high = end + step / 2.0;
    }
}

void WidenFlat(double& low, double& high)
{
    if (low == high) {
        low -= kFlatSelectionHalf;
        high += kFlatSelectionHalf;
    }
}

ViewCursor DragCursor(int operation)
{
    switch (operation) {
    case kCutExtendCorner:
        return ViewCursor::kSizeNwSe;
    case kMoveArea:
        return ViewCursor::kSizeAll;
    case kCutExtendY:
        return ViewCursor::kSizeNs;
    case kCutExtendX:
        return ViewCursor::kSizeWe;
    case kMoveDivider:
        return ViewCursor::kDividerDrag;
    case kPlaceLegend:
        return ViewCursor::kLegendDrag;
    default:
        return ViewCursor::kUnchanged;
    }
}

PointerChoice Choice(ViewCursor cursor, int operation)
{
    PointerChoice choice;
    choice.cursor = cursor;
    choice.operation = operation;
    return choice;
}

// Between the picture and the legend, down to the lower of their bottoms.
bool InLegendGap(const PointerLayout& layout, MonitorPoint p)
{
    // The gap's x span is open at both ends, so a point exactly on the graph's right or the
    // legend's left is not in it; an invalid legend means there is no gap.
    return layout.legend.valid && p.y < std::max(layout.legend.bottom, layout.graph.bottom) &&
           layout.graph.right < p.x && p.x < layout.legend.left;
}

}  // namespace

double WheelZoomExponent(int strength, int delta)
{
    // Strength 1 and a delta of 120 give -1/6, a factor of exp(-1/6), about 0.85; a negative delta
    // gives a factor above 1 and zooms out.
    return strength / -720.0 * delta;
}

ZoomResult ZoomGraphArea(CVelkoraDoc& document, const PixelMapping& mapping, double px, double py, double exponent,
                         bool zoomLimit)
{
    const PlotScaleAndArea* area = document.Diagram().GetCurrentGraphArea();
    if (exponent == 0.0 || area == nullptr) {
        return ZoomResult::kUnchanged;
    }
    const double f = std::exp(exponent);
    const double width = area->xMax - area->xMin;
    const double height = area->yMax - area->yMin;
    if (zoomLimit && ((f < 1.0 && (width < kNarrowestRange || height < kNarrowestRange)) ||
                      (f > 1.0 && (width > kWidestRange || height > kWidestRange)))) {
        return ZoomResult::kRefused;
    }
    const double cx = mapping.X(px);
    const double cy = mapping.Y(py);
    // Each end keeps its distance to the pointer's value scaled by f: with xMin 0, xMax 1, the
    // pointer at 0.25 and f 2, the range becomes -0.25..1.75 and the pointer's value stays under
    // the pointer.
    AreaRange next{cx - (cx - area->xMin) * f, cy - (cy - area->yMin) * f, cx + (area->xMax - cx) * f,
                   cy + (area->yMax - cy) * f};
    if (!InOrder(next.xMin, next.xMax) || !InOrder(next.yMin, next.yMax)) {
        return ZoomResult::kUnchanged;
    }
    // The undo step is taken only once the new ranges are known to be valid, and before any end is
    // written.
    document.PushUndoCoalesced(kUndoGraphAreaZoom);
    // The snapshot moved the document to a new slot of its ring: the area is looked up after it.
    PlotScaleAndArea* edited = document.Diagram().GetCurrentGraphArea();
    edited->xMin = next.xMin;
    edited->yMin = next.yMin;
    edited->xMax = next.xMax;
    edited->yMax = next.yMax;
    document.PublishDataChanged();
    return ZoomResult::kZoomed;
}

PointerChoice ChoosePointerOperation(const PointerLayout& layout, MonitorPoint p, bool dragMode, bool leftDown,
                                     int operation, bool overDivider, bool rendering)
{
    if (rendering) {
        // While a render runs only the wait cursor shows; no operation is offered, and every flag
        // stays off, so status pane 2 keeps its text.
        return {ViewCursor::kWait, std::nullopt, false, false, false};
    }
    PointerChoice choice;
    if (layout.legend.Contains(p.x, p.y)) {
        choice = Choice(ViewCursor::kLegend, kNoTransform);
        choice.showLegendItem = true;
        // The legend cursor wins over the legend, except during a left drag in drag mode below and
        // right of the graph's top-left, where the drag's own cursor stays.
        if (!(dragMode && leftDown && p.x > layout.graph.left && p.y > layout.graph.top)) {
            return choice;
        }
    }
    if (dragMode && p.x > layout.graph.left && p.y > layout.graph.top) {
        if (leftDown) {
            // The operation is left empty, so the drag in progress keeps the one chosen at its
            // press.
            return {DragCursor(operation), std::nullopt, false, false, false};
        }
        const int right = layout.graph.left + layout.frameRight;
        const int bottom = layout.graph.top + layout.frameBottom;
        const int frameLeft = layout.graph.left + layout.frameLeft;
        const int frameTop = layout.graph.top + layout.frameTop;
        // Tests run in this order: corner, bottom edge, right edge, inside the frame, legend gap.
        // With the frame's right at 500 the corner spans x 491..514, so a point near the corner
        // takes the corner even though it is also near both edges.
        if (p.x - right >= -kCornerBefore && p.x - right <= kCornerAfter && p.y - bottom >= -kCornerBefore &&
            p.y - bottom <= kCornerAfter) {
            choice = Choice(ViewCursor::kCorner, kCutExtendCorner);
        } else if (frameLeft <= p.x && p.x <= right && std::abs(bottom - p.y) < kEdgeReach) {
            choice = Choice(ViewCursor::kEdgeY, kCutExtendY);
        } else if (frameTop <= p.y && p.y <= bottom && std::abs(right - p.x) < kEdgeReach) {
            choice = Choice(ViewCursor::kEdgeX, kCutExtendX);
        } else if (p.x <= right && p.y <= bottom) {
            choice = Choice(ViewCursor::kMove, kMoveArea);
        } else if (InLegendGap(layout, p)) {
            choice = Choice(ViewCursor::kLegendGap, kPlaceLegend);
        } else {
            choice = Choice(ViewCursor::kClass, kNoTransform);
        }
    } else if (overDivider) {
        choice = Choice(ViewCursor::kDivider, kMoveDivider);
        choice.takePointer = true;
    } else if (InLegendGap(layout, p)) {
        choice = Choice(ViewCursor::kLegendGap, kPlaceLegend);
    } else {
        choice = Choice(ViewCursor::kClass, kNoTransform);
    }
    // Every choice that reaches here clears the legend item's number from status pane 2.
    choice.clearItemText = true;
    return choice;
}

AreaRange SelectionRange(const PixelMapping& mapping, int x1, int y1, int x2, int y2, const AreaAccuracy& accuracy)
{
    // The corners may come in any order; sorting after the mapping also undoes the negative y
    // units, which put the lower value at the larger row.
    AreaRange range{mapping.X(x1), mapping.Y(y1), mapping.X(x2), mapping.Y(y2)};
    Order(range.xMin, range.xMax);
    Order(range.yMin, range.yMax);
    // A mode other than 1 or 2 leaves the ends unrounded, as does mode 2 with a step that is zero,
    // negative or not finite.
    if (accuracy.mode == 1) {
        SnapRangeToTicks(range.xMin, range.xMax);
        SnapRangeToTicks(range.yMin, range.yMax);
    } else if (accuracy.mode == 2 && std::isfinite(accuracy.step) && accuracy.step > 0.0) {
        SnapEndsToStep(range.xMin, range.xMax, accuracy.step);
        SnapEndsToStep(range.yMin, range.yMax, accuracy.step);
    }
    // Widening runs last, so an axis left flat by the mouse or by rounding still ends up
    // non-empty.
    WidenFlat(range.xMin, range.xMax);
    WidenFlat(range.yMin, range.yMax);
    return range;
}

int LegendHitTest(int legendTop, const std::vector<GraphBitmap::LegendItemWidth::Row>& rows, int factor, int pointerY)
{
    const int divisor = std::max(factor, 1);
    for (const GraphBitmap::LegendItemWidth::Row& row : rows) {
        // The first row whose bottom is at or below the pointer wins: with legendTop 100, factor 2
        // and bottoms 40 and 80, the rows end at 120 and 140, so y 130 gives the second row's item
        // and y 150 gives -1.
        if (legendTop + row.bottom / divisor >= pointerY) {
            return row.item;
        }
    }
    return -1;
}

}  // namespace Brisol
