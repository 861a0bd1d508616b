// The view's cursor and the drag operation a press starts, by where the pointer is.
#include <gtest/gtest.h>

#include "app/PointerCursor.h"

namespace Brisol {
namespace {

// A graph at (100, 50)-(700, 550) with its plot frame at (160, 80)-(650, 500), the legend at
// (720, 50)-(900, 200).
PointerPlaces Places()
{
    PointerPlaces p;
    p.graphLeft = 100;
    p.graphTop = 50;
    p.graphRight = 700;
    p.graphBottom = 550;
    p.frameLeft = 160;
    p.frameTop = 80;
    p.frameRight = 650;
    p.frameBottom = 500;
    p.legendShown = true;
    p.legendLeft = 720;
    p.legendTop = 50;
    p.legendRight = 900;
    p.legendBottom = 200;
    return p;
}

// The call's flags are, in order, rendering, drag mode and a drag in progress, followed by the
// current operation; here drag mode is on and nothing is being dragged.
TEST(PointerCursor, DragModeChoosesByThePlotFramesEdges)
{
    struct Case {
        const char* what;
        int x;
        int y;
        PointerCursor cursor;
        int operation;
    };
    // The frame's corner is (650, 500). (641, 491) lies 9 inside and (655, 505) lies 5 outside,
    // and both count, while (665, 515), 15 outside, falls back to the class cursor. The bottom
    // edge is tested 10 below the frame and the right edge 10 to its right.
    const Case cases[] = {
        {"the corner", 655, 505, PointerCursor::CutExtendCorner, kCutExtendCorner},
        {"just inside the corner's reach", 641, 491, PointerCursor::CutExtendCorner, kCutExtendCorner},
        {"the corner's reach ends 14 out", 665, 515, PointerCursor::Class, kNoTransform},
        {"the bottom edge", 400, 510, PointerCursor::CutExtendY, kCutExtendY},
        {"the right edge", 660, 300, PointerCursor::CutExtendX, kCutExtendX},
        {"inside the plot", 400, 300, PointerCursor::MoveArea, kMoveArea},
        {"left of the frame, inside the graph", 120, 300, PointerCursor::MoveArea, kMoveArea},
        {"the legend", 800, 100, PointerCursor::LegendItem, kNoTransform},
        {"the gap before the legend", 710, 300, PointerCursor::LegendFrame, kPlaceLegend},
        {"below both", 710, 600, PointerCursor::Class, kNoTransform},
        {"left of the graph", 90, 300, PointerCursor::Class, kNoTransform},
    };
    for (const Case& c : cases) {
        const PointerChoice choice = ChoosePointerCursor(Places(), c.x, c.y, false, true, false, kMoveArea);
        EXPECT_EQ(choice.cursor, c.cursor) << c.what;
        EXPECT_EQ(choice.operation, c.operation) << c.what;
    }
}

TEST(PointerCursor, WithoutDragModeOnlyTheDividerAndTheLegendFrame)
{
    PointerPlaces places = Places();
    // With drag mode off, a press inside the plot starts nothing.
    EXPECT_EQ(ChoosePointerCursor(places, 400, 300, false, false, false, kMoveArea).operation, kNoTransform)
        << "the plot moves only in drag mode";
    // The legend's gap works whether or not drag mode is on.
    EXPECT_EQ(ChoosePointerCursor(places, 710, 300, false, false, false, kNoTransform).operation, kPlaceLegend);
    places.overDivider = true;
    // Being over the divider takes priority here, at a point on the graph's top edge, and gives
    // the divider cursor and operation.
    const PointerChoice divider = ChoosePointerCursor(places, 400, 50, false, false, false, kNoTransform);
    EXPECT_EQ(divider.cursor, PointerCursor::Divider);
    EXPECT_EQ(divider.operation, kMoveDivider);
    places.legendShown = false;
    places.overDivider = false;
    // Once the legend is hidden, the gap has no frame to place.
    EXPECT_EQ(ChoosePointerCursor(places, 710, 300, false, false, false, kNoTransform).operation, kNoTransform)
        << "no legend, no frame to place";
}

TEST(PointerCursor, ADragKeepsItsOperationAndARenderShowsTheWait)
{
    // Started on the bottom edge, the drag goes on across the plot and into the legend.
    for (const auto& [x, y] : {std::pair{400, 300}, std::pair{800, 100}}) {
        // While a drag is going on, the cursor follows the operation it started with, the vertical
        // size for kCutExtendY, and -1 means no new operation is chosen.
        const PointerChoice choice = ChoosePointerCursor(Places(), x, y, false, true, true, kCutExtendY);
        EXPECT_EQ(choice.cursor, PointerCursor::SizeVertical);
        EXPECT_EQ(choice.operation, -1);
    }
    // A drag with no operation leaves the cursor as it is.
    EXPECT_EQ(ChoosePointerCursor(Places(), 400, 300, false, true, true, kNoTransform).cursor, PointerCursor::Unchanged);
    // Rendering wins over everything, even the corner: the wait cursor shows and no operation
    // starts.
    const PointerChoice rendering = ChoosePointerCursor(Places(), 655, 505, true, true, false, kMoveArea);
    EXPECT_EQ(rendering.cursor, PointerCursor::Wait);
    EXPECT_EQ(rendering.operation, -1);
}

}  // namespace
}  // namespace Brisol
