#pragma once
// How a page's controls are shown, as the pages' logic decides it: visible, enabled, their texts
// and states, and where a control stands.
#include <string>
#include <utility>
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

// A control shown and enabled, or hidden and disabled.
inline PageControlState Shown(bool shown)
{
    PageControlState state;
    state.visible = shown;
    state.enabled = shown;
    return state;
}

// A control with a text.
inline PageControlState Text(std::string text)
{
    PageControlState state;
    state.text = std::move(text);
    return state;
}

// A control put at its place on the page, in logical pixels.
struct PlacedControl {
    int id = 0;
    ControlRect rect;
};

// The controls of `table` (rectangles at 96 dpi) at the process's DPI, their heights also times
// `verticalFactor`.
std::vector<PlacedControl> ScalePlacedControls(const std::vector<PlacedControl>& table, double verticalFactor);

}  // namespace Brisol
