#pragma once
// The rectangles of a form's child controls at 96 dpi, scaled together; the widget side moves the
// controls to them.
#include <vector>

namespace Brisol {

struct ControlRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend bool operator==(const ControlRect&, const ControlRect&) = default;
};

struct ViewControlPositionEx {
    virtual ~ViewControlPositionEx() = default;
    void* control = nullptr;  // the widget, kept by the owner
    ControlRect current;
    int index = -1;
    ControlRect base;
    ControlRect scaled;
    double scale = 1.0;
};

class ViewControlPositionGroup {
public:
    virtual ~ViewControlPositionGroup() = default;

    // Replaces the entries by n new ones; n entries are in use.
    void SetCount(int n);
    // Each entry in use gets its base rectangle scaled by (sx, sy), the vertical also by the
    // group's extra factor, each coordinate rounded half up.
    void ScaleRects(double sx, double sy);

    std::vector<ViewControlPositionEx> entries;
    int inUse = 0;
    double verticalFactor = 1.0;
};

}  // namespace Brisol
