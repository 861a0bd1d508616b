/*
 * Picks the cursor and the drag operation by testing the pointer against the view's parts in a
 * fixed order. A running render comes first, then a drag under way, then the legend. While drag
 * mode is on, the plot frame's corner, bottom edge, right edge and inside follow; otherwise the
 * layout divider does. The gap before the legend comes last. Earlier tests win where parts
 * overlap, so the legend rectangle hides anything beneath it.
 */
#include "app/PointerCursor.h"

#include <algorithm>
#include <cstdlib>

namespace Brisol {

namespace {

// The tolerances around the plot frame's edges and corner, in pixels.
constexpr int kCornerBefore = 9;
// The corner zone reaches from 9 pixels inside to 14 pixels outside the frame's bottom-right
// corner on both axes.
constexpr int kCornerAfter = 14;
constexpr int kEdgeReach = 15;

bool InLegend(const PointerPlaces& p, int x, int y)
{
    return p.legendShown && x >= p.legendLeft && x < p.legendRight && y >= p.legendTop && y < p.legendBottom;
}

// Between the graph and the legend, above the lower of their bottoms.
bool InLegendGap(const PointerPlaces& p, int x, int y)
{
    // Open upward: with a graph bottom of 400 and a legend bottom of 300, any y up to 399 counts.
    return p.legendShown && y < std::max(p.legendBottom, p.graphBottom) && x > p.graphRight && x < p.legendLeft;
}

PointerCursor DragCursor(int operation)
{
    switch (operation) {
    case kCutExtendCorner:
        return PointerCursor::SizeCorner;
    case kMoveArea:
        return PointerCursor::SizeAll;
    case kCutExtendY:
        return PointerCursor::SizeVertical;
    case kCutExtendX:
        return PointerCursor::SizeHorizontal;
    case kMoveDivider:
        return PointerCursor::DividerDrag;
    case kPlaceLegend:
        return PointerCursor::LegendFramePlace;
    default:
        return PointerCursor::Unchanged;
    }
}

}  // namespace

PointerChoice ChoosePointerCursor(const PointerPlaces& p, int x, int y, bool rendering, bool dragMode, bool leftDown,
                                  int operation)
{
    if (rendering) {
        return {PointerCursor::Wait, -1};
    }
    // A drag keeps the operation it started with.
    if (leftDown) {
        return {DragCursor(operation), -1};
    }
    if (InLegend(p, x, y)) {
        return {PointerCursor::LegendItem, kNoTransform};
    }
    if (dragMode && x > p.graphLeft && y > p.graphTop) {
        const int dx = x - p.frameRight;
        const int dy = y - p.frameBottom;
        // With the frame's corner at (500, 400), the point (510, 395) gives dx 10 and dy -5, which
        // lies inside the corner zone.
        if (dx >= -kCornerBefore && dx <= kCornerAfter && dy >= -kCornerBefore && dy <= kCornerAfter) {
            return {PointerCursor::CutExtendCorner, kCutExtendCorner};
        }
        // The edge tests need a distance strictly under 15 and see only the points that the corner
        // test left.
        if (x >= p.frameLeft && x <= p.frameRight && std::abs(dy) < kEdgeReach) {
            return {PointerCursor::CutExtendY, kCutExtendY};
        }
        if (y >= p.frameTop && y <= p.frameBottom && std::abs(dx) < kEdgeReach) {
            return {PointerCursor::CutExtendX, kCutExtendX};
        }
        if (x <= p.frameRight && y <= p.frameBottom) {
            return {PointerCursor::MoveArea, kMoveArea};
        }
    } else if (p.overDivider) {
        return {PointerCursor::Divider, kMoveDivider};
    }
    if (InLegendGap(p, x, y)) {
        return {PointerCursor::LegendFrame, kPlaceLegend};
    }
    return {PointerCursor::Class, kNoTransform};
}

}  // namespace Brisol
