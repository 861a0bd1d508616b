// Placing a page's controls at the process's DPI.
#include "dialogs/item/PageControlState.h"

#include "controls/DpiScaling.h"

namespace Brisol {

std::vector<PlacedControl> ScalePlacedControls(const std::vector<PlacedControl>& table, double verticalFactor)
{
    // Entries are filled by index, so entry i keeps table[i]'s rectangle and the second loop can
    // pair each scaled rectangle with the id at the same position.
    ViewControlPositionGroup group;
    group.SetCount(static_cast<int>(table.size()));
    for (std::size_t i = 0; i < table.size(); ++i) {
        group.entries[i].base = table[i].rect;
    }
    // Set before ScaleRects, so the factor is in place when the rectangles are scaled.
    group.verticalFactor = verticalFactor;
    WinDPI_Scaling scale;
    scale.LoadProcessScale();
    group.ScaleRects(scale.xScale, scale.yScale);
    std::vector<PlacedControl> placed;
    placed.reserve(table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        placed.push_back({table[i].id, group.entries[i].scaled});
    }
    return placed;
}

}  // namespace Brisol
