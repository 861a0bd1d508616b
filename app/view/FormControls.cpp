/*
 * Lays out the diagram form's controls for one layout record. The list takes the record's
 * rectangle, and every other control moves with one of three panels, each shifted so that its
 * anchor control lands on the record's point for it. Panel extents come from the base rectangles.
 * Panels are held inside the form's top and left edges, stacked downwards where they share a
 * column, and the list is shortened below any panel over it. The scroll offset is subtracted last,
 * and the returned rectangles follow the table's order.
 */
#include "app/view/FormControls.h"

#include <algorithm>

#include "core/SaturatedInt.h"

namespace Brisol {
namespace {

// Pixels between two panels stacked in one column.
constexpr int kPanelGap = 4;

}  // namespace

// Each entry is an id, a base rectangle at 96 dpi (left, top, right, bottom) and a group. Ids must
// be unique, because FormControlIndex returns the first match.
const std::array<FormControl, kFormControlCount> kFormControls = {{
    {1022, {161, 2, 688, 132}, 0},   {1044, {19, 19, 79, 42}, 1},     {1052, {19, 45, 79, 68}, 1},
    {1053, {19, 73, 79, 96}, 1},     {1054, {19, 99, 79, 122}, 1},    {1258, {7, 2, 93, 127}, 1},
    {1067, {98, 42, 149, 68}, 2},    {1068, {98, 72, 149, 98}, 2},    {1257, {5, 130, 159, 229}, 3},
    {1009, {14, 151, 74, 181}, 3},   {1057, {84, 151, 144, 181}, 3},  {1010, {14, 187, 74, 217}, 3},
    {1069, {81, 189, 147, 215}, 3},  {1259, {4, 244, 162, 421}, 4},   {1150, {11, 284, 155, 314}, 4},
    {1567, {16, 265, 153, 280}, 4},  {1155, {9, 315, 55, 341}, 4},    {1156, {60, 315, 104, 341}, 4},
    {1157, {109, 314, 155, 342}, 4}, {1045, {14, 348, 91, 366}, 4},   {1047, {12, 369, 91, 387}, 4},
    {1046, {11, 395, 151, 416}, 4},  {1074, {109, 345, 149, 365}, 4}, {1075, {107, 366, 149, 379}, 4},
    {1076, {107, 382, 149, 395}, 4}, {1252, {18, 434, 124, 464}, 4},  {1256, {21, 465, 151, 481}, 4},
    {1077, {23, 346, 123, 364}, 4},  {1078, {53, 367, 123, 385}, 4},  {1079, {53, 388, 123, 406}, 4},
    {1146, {19, 489, 111, 531}, 4},  {1147, {19, 541, 121, 567}, 4},  {1483, {30, 572, 128, 593}, 4},
}};

int FormControlIndex(int id)
{
    // Linear search over the table; 1258, for instance, is found at index 5.
    for (int i = 0; i < kFormControlCount; ++i) {
        if (kFormControls[static_cast<std::size_t>(i)].id == id) {
            return i;
        }
    }
    return -1;
}

std::vector<ControlRect> PlaceFormControls(const ViewScreenLocation& location, int scrollX, int scrollY)
{
    // Indexes into the record follow the header's L-numbering: 2 to 5 are the list rectangle, 6
    // its minimum height, and 7 to 12 the three panel points.
    const std::array<int, 15>& v = location.values;
    // Each panel's anchor control, the point the layout gives it, and the panel's extent at 96 dpi.
    struct Panel {
        int anchor;
        int x;
        int y;
        // Starts inverted so that the first min and max set it.
        ControlRect extent{1 << 20, 1 << 20, -(1 << 20), -(1 << 20)};
        int dx = 0;
        int dy = 0;
    };
    std::array<Panel, 3> panels = {{{FormControlIndex(1258), v[7], v[8] - 5},
                                    {FormControlIndex(1009), v[9], v[10]},
                                    {FormControlIndex(1259), v[11], v[12]}}};
    // Groups 1 and 2 share panel 0, group 3 is panel 1 and group 4 is panel 2; group 0 never
    // reaches this.
    const auto panelOf = [](int group) { return group <= 2 ? 0 : group == 3 ? 1 : 2; };
    for (const FormControl& control : kFormControls) {
        if (control.group == 0) {
            continue;
        }
        ControlRect& e = panels[static_cast<std::size_t>(panelOf(control.group))].extent;
        e.left = std::min(e.left, control.base.left);
        e.top = std::min(e.top, control.base.top);
        e.right = std::max(e.right, control.base.right);
        e.bottom = std::max(e.bottom, control.base.bottom);
    }
    for (Panel& panel : panels) {
        const ControlRect& anchor = kFormControls[static_cast<std::size_t>(panel.anchor)].base;
        // A panel whose point lies nearer the form's edge than its frame keeps its frame on the form.
        panel.dx = std::max(panel.x - anchor.left, -panel.extent.left);
        panel.dy = std::max(panel.y - anchor.top, -panel.extent.top);
    }
    // Panels that share a column are stacked from the top down, so that none covers another:
    // a panel moves down below the one above it when its anchor point would overlap them.
    std::array<int, 3> order = {0, 1, 2};
    // Sorted by moved top so that each panel is checked against every panel before it, including
    // those already pushed down.
    std::sort(order.begin(), order.end(),
              [&](int a, int b) { return panels[static_cast<std::size_t>(a)].extent.top + panels[static_cast<std::size_t>(a)].dy <
                                         panels[static_cast<std::size_t>(b)].extent.top + panels[static_cast<std::size_t>(b)].dy; });
    for (std::size_t i = 1; i < order.size(); ++i) {
        Panel& panel = panels[static_cast<std::size_t>(order[i])];
        for (std::size_t j = 0; j < i; ++j) {
            const Panel& above = panels[static_cast<std::size_t>(order[j])];
            // The moved horizontal spans must overlap strictly, so panels that only touch are not
            // treated as one column.
            const bool sameColumn = panel.extent.left + panel.dx < above.extent.right + above.dx &&
                                    above.extent.left + above.dx < panel.extent.right + panel.dx;
            const int aboveBottom = above.extent.bottom + above.dy + kPanelGap;
            // For example, with the insert panel unmoved (bottom 127), aboveBottom is 131. An
            // action panel whose moved top is 120 (extent top 130, dy -10) gets dy 1, which moves
            // it 11 pixels down.
            if (sameColumn && panel.extent.top + panel.dy < aboveBottom) {
                panel.dy = aboveBottom - panel.extent.top;
            }
        }
    }
    // The list starts below a panel that stands over it, keeping at least its minimum height.
    ControlRect list{v[2], v[3], v[2] + v[4], v[3] + v[5]};
    for (const Panel& panel : panels) {
        const ControlRect moved{panel.extent.left + panel.dx, panel.extent.top + panel.dy, panel.extent.right + panel.dx,
                                panel.extent.bottom + panel.dy};
        const bool covers = moved.left < list.right && list.left < moved.right && moved.top < list.bottom &&
                            list.top < moved.bottom;
        if (covers) {
            // The min caps the shift so the list keeps at least L6 of height. For a list from 100
            // to 400 with minimum 150 and a panel ending at 300, the top becomes 250, not 304.
            list.top = std::min(moved.bottom + kPanelGap, list.bottom - v[6]);
        }
    }
    std::vector<ControlRect> rects(kFormControls.size());
    for (std::size_t i = 0; i < kFormControls.size(); ++i) {
        const FormControl& control = kFormControls[i];
        ControlRect& r = rects[i];
        if (control.group == 0) {
            r = list;
        } else {
            const Panel& panel = panels[static_cast<std::size_t>(panelOf(control.group))];
            r = {control.base.left + panel.dx, control.base.top + panel.dy, control.base.right + panel.dx,
                 control.base.bottom + panel.dy};
        }
        // Every rectangle, the list's included, is scrolled only after the overlap checks, which
        // work in form coordinates.
        r.left -= scrollX;
        r.right -= scrollX;
        r.top -= scrollY;
        r.bottom -= scrollY;
    }
    return rects;
}

ListScrollBand ListAutoScrollBand(const ControlRect& list, double dpiScale)
{
    // The +0.5 rounds to nearest before truncation. At scale 1.5 this gives 26, so a list from 100
    // to 400 gets the band 126 to 374.
    const int f = SaturatedInt(dpiScale * 17 + 0.5);
    return {list.top + f, list.bottom - f};
}

}  // namespace Brisol
