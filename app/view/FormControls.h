#pragma once
// The form of the diagram view: its 33 registered controls with their base rectangles at 96 dpi
// and their groups, and where a layout puts them. Group 0 is the item list, which fills the
// layout's list rectangle; every other control keeps its offset from its group's anchor, and the
// anchor goes to the layout's point for the group. Qt-free.
#include <array>
#include <vector>

#include "controls/ViewControlPositionGroup.h"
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
// fills the rectangle (L2, L3, L4 x L5); groups 1 and 2 follow the "Item Insert" box placed at the
// insert-panel point (L7, L8) 5 pixels higher; group 3 follows the Draw->Screen button at the
// action-panel point (L9, L10); group 4 the "Graph area / scale" box at the area-panel point
// (L11, L12). A panel keeps its frame on the form when its point lies nearer the form's left or top
// edge than the frame. Panels in one column that would cover each other are stacked downwards in the
// order of their tops, 4 pixels apart; the list starts below a panel that stands over it (keeping
// its minimum height L6).
std::vector<ControlRect> PlaceFormControls(const ViewScreenLocation& location, int scrollX, int scrollY);

// The item list's auto-scroll band: its top + f and its bottom - f, f = trunc(17 x DPI + 0.5).
struct ListScrollBand {
    int upper = 0;
    int lower = 0;
};
ListScrollBand ListAutoScrollBand(const ControlRect& list, double dpiScale);

}  // namespace Brisol
