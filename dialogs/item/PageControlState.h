#pragma once
// How a page's controls are shown, as the pages' logic decides it: visible, enabled, their texts
// and states, and where a control stands.
#include <string>
#include <vector>

#include "controls/ViewControlPositionGroup.h"

namespace Brisol {

// How a control is shown: visible, enabled, its text and, for check boxes and radios, its state.
struct PageControlState {
    bool visible = true;
    bool enabled = true;
    std::string text;
    bool checked = false;
};

// A control put at its place on the page, in logical pixels.
struct PlacedControl {
    int id = 0;
    ControlRect rect;
};

// The controls of `table` (rectangles at 96 dpi) at the process's DPI, their heights also times
// `verticalFactor`.
std::vector<PlacedControl> ScalePlacedControls(const std::vector<PlacedControl>& table, double verticalFactor);

}  // namespace Brisol
