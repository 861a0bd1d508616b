#include "app/view/FormControls.h"

#include "core/SaturatedInt.h"

namespace Brisol {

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
    for (int i = 0; i < kFormControlCount; ++i) {
        if (kFormControls[static_cast<std::size_t>(i)].id == id) {
            return i;
        }
    }
    return -1;
}

std::vector<ControlRect> PlaceFormControls(const ViewScreenLocation& location, int scrollX, int scrollY)
{
    const std::array<int, 15>& v = location.values;
    // Each panel's anchor control and the layout point it goes to.
    struct Panel {
        int anchor;
        int x;
        int y;
    };
    const std::array<Panel, 3> panels = {{{FormControlIndex(1258), v[11], v[12] - 5},
                                          {FormControlIndex(1009), v[7], v[8]},
                                          {FormControlIndex(1259), v[9], v[10]}}};
    const auto panelOf = [](int group) { return group <= 2 ? 0 : group == 3 ? 1 : 2; };
    std::vector<ControlRect> rects(kFormControls.size());
    for (std::size_t i = 0; i < kFormControls.size(); ++i) {
        const FormControl& control = kFormControls[i];
        ControlRect& r = rects[i];
        if (control.group == 0) {
            r = {v[2], v[3], v[2] + v[4], v[3] + v[5]};
        } else {
            const Panel& panel = panels[static_cast<std::size_t>(panelOf(control.group))];
            const ControlRect& anchor = kFormControls[static_cast<std::size_t>(panel.anchor)].base;
            const int dx = panel.x - anchor.left;
            const int dy = panel.y - anchor.top;
            r = {control.base.left + dx, control.base.top + dy, control.base.right + dx, control.base.bottom + dy};
        }
        r.left -= scrollX;
        r.right -= scrollX;
        r.top -= scrollY;
        r.bottom -= scrollY;
    }
    return rects;
}

ControlRect GraphFrameBox(ACGraphScreenSize& screen)
{
    constexpr int kBorder = 4;
    int topOffset = 0;
    const CanvasRect graph = screen.GetGraphRect(0, 0, topOffset, 1.0, 1.0);
    return {graph.left - kBorder, graph.top - kBorder, graph.right + kBorder, graph.bottom + kBorder};
}

std::vector<FormLine> FormSeparatorLines(int mode, const ControlRect& frame, int formWidth)
{
    constexpr int kGap = 5;
    constexpr int kFormEdge = 3;
    constexpr int kPanelDepth = 120;
    if (mode == 1) {
        return {{{frame.left, frame.top - kGap}, {frame.left, kFormEdge}}};
    }
    const int y = frame.top + kPanelDepth;
    return {{{frame.left - kGap, y}, {kFormEdge, y}}, {{frame.right + kGap, y}, {formWidth, y}}};
}

ListScrollBand ListAutoScrollBand(const ControlRect& list, double dpiScale)
{
    const int f = SaturatedInt(dpiScale * 17 + 0.5);
    return {list.top + f, list.bottom - f};
}

}  // namespace Brisol
