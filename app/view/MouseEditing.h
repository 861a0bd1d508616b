#pragma once
// The arithmetic and decisions of editing the graph area with the mouse: the wheel zoom about the
// pointer, the operation and cursor a press at a point would start, the rounding of a selection
// rectangle into an area range, and the legend row under the pointer. Qt-free.
#include <optional>
#include <vector>

#include "app/document/AreaRange.h"
#include "app/view/MouseMonitor.h"
#include "render/GraphBitmap.h"

namespace Brisol {

class CVelkoraDoc;

// How the shown graph's pixels map to diagram values: value = (pixel - origin) x units, on each
// axis (units are negative along y: rows grow downwards).
struct PixelMapping {
    double originX = 0.0;
    double originY = 0.0;
    double unitsX = 0.0;
    double unitsY = 0.0;
    double X(double px) const { return (px - originX) * unitsX; }
    double Y(double py) const { return (py - originY) * unitsY; }
};

// --- Wheel zoom ----------------------------------------------------------------------------------

// The zoom exponent of a wheel turn: strength / -720 x delta (one notch forward with strength 1
// narrows the ranges by exp(-1/6)).
double WheelZoomExponent(int strength, int delta);

enum class ZoomResult { kUnchanged, kRefused, kZoomed };

// Zooms the current area by exp(`exponent`) about the diagram value of the graph pixel (px, py):
// one coalesced undo step "Graph Area Zoom", the change published. With `zoomLimit` a zoom into a
// range narrower than 0.0001 or out of one wider than 10000 is refused (the caller beeps and says
// so). A step whose ends would not be finite or not in order is ignored, as is an exponent of 0.
ZoomResult ZoomGraphArea(CVelkoraDoc& document, const PixelMapping& mapping, double px, double py, double exponent,
                         bool zoomLimit);

// --- The operation under the pointer -------------------------------------------------------------

// The cursors the view shows: the system's, or the program's own by their numbers.
enum class ViewCursor {
    kUnchanged,
    kWait,
    kClass,      // the view's ordinary cursor
    kSizeNwSe,   // dragging the corner
    kSizeAll,    // moving the area
    kSizeNs,     // dragging the bottom edge
    kSizeWe,     // dragging the right edge
    kMove,       // 158: a press moves the area
    kEdgeX,      // 199: the right edge
    kEdgeY,      // 200: the bottom edge
    kCorner,     // 201: the corner
    kLegend,     // 207: over the legend
    kDivider,    // 432: over the layout divider
    kDividerDrag,  // 433
    kLegendDrag,   // 440
    kLegendGap,    // 441: between the picture and the legend
};

// Rectangles in view coordinates, right and bottom exclusive as QRect::contains counts them.
struct ViewRect {
    int left = 0;
    int top = 0;
    int right = 0;  // left + width
    int bottom = 0;
    bool valid = false;
    bool Contains(int x, int y) const { return valid && x >= left && x < right && y >= top && y < bottom; }
};

struct PointerLayout {
    ViewRect graph;
    // The plot frame's offsets from the graph rectangle's left and top.
    int frameLeft = 0;
    int frameTop = 0;
    int frameRight = 0;
    int frameBottom = 0;
    ViewRect legend;
};

struct PointerChoice {
    ViewCursor cursor = ViewCursor::kUnchanged;
    // The operation a left press starts; nothing: unchanged (a drag is in progress).
    std::optional<int> operation;
    // Show the legend item under the pointer in status pane 2.
    bool showLegendItem = false;
    // Status pane 2 loses the legend item's number.
    bool clearItemText = false;
    // The divider is under the pointer: the current point becomes the pointer.
    bool takePointer = false;
};

// What the cursor shows at (x, y) and which operation a press there starts. `leftDown`: a drag is
// in progress with `operation`; `overDivider`: the pointer is on the layout divider.
PointerChoice ChoosePointerOperation(const PointerLayout& layout, MonitorPoint point, bool dragMode, bool leftDown,
                                     int operation, bool overDivider, bool rendering);

// --- Selection rectangle -------------------------------------------------------------------------

// How a selection is rounded: 0 not at all, 1 to the axis graduations, 2 to multiples of `step`.
struct AreaAccuracy {
    int mode = 1;
    double step = 0.01;
};

// The area range of a selection whose corners (graph pixels) are (x1, y1) and (x2, y2): ordered,
// rounded, and an axis of equal ends widened by 0.00001 on each side (mode 2 first widens it to a
// step about the end). Mode 2 with a step that is not a positive finite number rounds as mode 0.
AreaRange SelectionRange(const PixelMapping& mapping, int x1, int y1, int x2, int y2, const AreaAccuracy& accuracy);

// --- Legend --------------------------------------------------------------------------------------

// The item position of the first legend row (its bottom in legend-bitmap pixels) whose bottom (divided by the over-sampling `factor`
// when the legend was reduced) lies at or below the pointer's y; -1 when none does.
int LegendHitTest(int legendTop, const std::vector<GraphBitmap::LegendItemWidth::Row>& rows, int factor, int pointerY);

}  // namespace Brisol
