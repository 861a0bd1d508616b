#pragma once
// Which cursor the diagram view shows under the pointer, and which drag operation a left-button
// drag started there carries out: the plot frame's bottom-right corner, its bottom and right edges
// and its inside while the drag mode is on, the layout divider, the gap beside the legend, the
// legend itself. Qt-free.
#include "app/MouseMonitor.h"

namespace Brisol {

enum class PointerCursor {
    Class,           // the view's own (arrow)
    Wait,            // a render runs
    SizeCorner,      // north-west/south-east sizing
    SizeAll,         // four-way move
    SizeVertical,    // north/south
    SizeHorizontal,  // west/east
    MoveArea,        // the program's move cursor over the plot
    CutExtendY,      // the program's bottom-edge cursor
    CutExtendX,      // the program's right-edge cursor
    CutExtendCorner, // the program's corner cursor
    LegendItem,      // pointing at a legend row
    Divider,         // over the layout divider
    DividerDrag,     // moving the divider
    LegendFrame,     // in the gap where a legend frame can be placed
    LegendFramePlace,// placing the legend frame
    Unchanged,       // a drag with no cursor of its own keeps the one it has
};

// Where the view's parts are, in form coordinates (rectangles as left, top, right, bottom).
struct PointerPlaces {
    int graphLeft = 0;
    int graphTop = 0;
    int graphBottom = 0;
    int graphRight = 0;
    // The plot frame inside the graph.
    int frameLeft = 0;
    int frameTop = 0;
    int frameRight = 0;
    int frameBottom = 0;
    // The legend's shown rectangle; `legendShown` false: there is none.
    bool legendShown = false;
    int legendLeft = 0;
    int legendTop = 0;
    int legendRight = 0;
    int legendBottom = 0;
    // The pointer is over the layout divider (layout mode 1).
    bool overDivider = false;
};

struct PointerChoice {
    PointerCursor cursor = PointerCursor::Class;
    // The drag operation (GraphTransformStatus) from now on; -1 keeps the present one.
    int operation = -1;
};

// The cursor and drag operation at (x, y). `rendering`: a render runs (the operation stays);
// `dragMode`: the view's drag mode; `leftDown`: a drag is under way, which keeps `operation`, the
// present one, and shows its cursor.
PointerChoice ChoosePointerCursor(const PointerPlaces& places, int x, int y, bool rendering, bool dragMode,
                                  bool leftDown, int operation);

}  // namespace Brisol
