#pragma once
// What covers what on the view's form: registered controls of different panels, the frame around
// the picture and its legend, and the separators between the panels.
#include <algorithm>
#include <string>
#include <vector>

#include "app/view/FormControls.h"

namespace velkora_test {

// The panel of a registered control: 0 the list, 1 the insert panel (groups 1 and 2), 2 the action
// panel, 3 the graph-area panel.
inline int PanelOf(const Brisol::FormControl& control)
{
    return control.group <= 2 ? std::min(control.group, 1) : control.group - 1;
}

inline bool Overlap(const Brisol::ControlRect& a, const Brisol::ControlRect& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// One line per registered control (`rects` in registration order) that covers a control of another
// panel or the graph frame, or that lies under a separator.
inline std::vector<std::string> FormCoverings(const std::vector<Brisol::ControlRect>& rects,
                                              const Brisol::ControlRect& frame,
                                              const std::vector<Brisol::FormLine>& separators)
{
    using Brisol::kFormControls;
    std::vector<std::string> found;
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const std::string id = std::to_string(kFormControls[i].id);
        if (Overlap(rects[i], frame)) {
            found.push_back(id + " covers the graph box");
        }
        for (const Brisol::FormLine& line : separators) {
            const Brisol::ControlRect span{std::min(line.from.x, line.to.x), std::min(line.from.y, line.to.y),
                                           std::max(line.from.x, line.to.x) + 1, std::max(line.from.y, line.to.y) + 1};
            if (Overlap(rects[i], span)) {
                found.push_back(id + " lies under a separator");
            }
        }
        for (std::size_t j = 0; j < i; ++j) {
            if (PanelOf(kFormControls[i]) != PanelOf(kFormControls[j]) && Overlap(rects[i], rects[j])) {
                found.push_back(id + " covers " + std::to_string(kFormControls[j].id));
            }
        }
    }
    return found;
}

}  // namespace velkora_test
