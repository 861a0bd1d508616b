#pragma once
// The form of the diagram view: its 33 registered controls with their base rectangles at 96 dpi
// and their groups, and where a layout puts them. Group 0 is the item list, which fills the
// layout's list rectangle; every other control keeps its offset from its group's anchor, and the
// anchor goes to the layout's point for the group. Qt-free.
#include <array>
#include <vector>

#include "controls/ViewControlPositionGroup.h"
#include "platform/Canvas.h"
#include "render/GraphScreenSize.h"

namespace Brisol {

struct FormControl {
    int id = 0;
    ControlRect base;
    int group = 0;
};

inline constexpr int kFormControlCount = 33;
// In registration order.
extern const std::array<FormControl, kFormControlCount> kFormControls;

// The position of the control with `id` in kFormControls; -1 when it is not registered.
int FormControlIndex(int id);

// Each control's rectangle for the layout record, the form scrolled by (scrollX, scrollY): the list
// fills the rectangle (L2, L3, L4 x L5); group 3 follows the Draw->Screen button at the first
// anchor (L7, L8); group 4 the "Graph area / scale" box at the second (L9, L10); groups 1 and 2
// the "Item Insert" box at the third (L11, L12) 5 pixels higher. Layout 1 stacks the three panels
// in this order, insert, action and area, in the column left of the picture, with the list above
// the picture; layout 2 puts the action and area panels left of the picture and the insert panel
// above the list in the column right of it.
std::vector<ControlRect> PlaceFormControls(const ViewScreenLocation& location, int scrollX, int scrollY);

// The frame around the graph box, the picture and its legend: the layout's graph rectangle
// (ACGraphScreenSize::GetGraphRect, unscrolled) widened by 4 pixels on every side.
ControlRect GraphFrameBox(ACGraphScreenSize& screen);

// A separator line of the form.
struct FormLine {
    CanvasPoint from;
    CanvasPoint to;
    friend bool operator==(const FormLine&, const FormLine&) = default;
};

// The separators between the form's panels, given the graph frame and the form's width: in layout
// 1 a vertical line at the frame's left edge from 5 pixels above it up to y = 3; in layout 2 a
// horizontal line 120 pixels below the frame's top, from 5 pixels left of the frame to x = 3 and
// from 5 pixels right of it to the form's right edge.
std::vector<FormLine> FormSeparatorLines(int mode, const ControlRect& frame, int formWidth);

// The item list's auto-scroll band: its top + f and its bottom - f, f = trunc(17 x DPI + 0.5).
struct ListScrollBand {
    int upper = 0;
    int lower = 0;
};
ListScrollBand ListAutoScrollBand(const ControlRect& list, double dpiScale);

}  // namespace Brisol
