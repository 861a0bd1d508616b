#pragma once
// The graph-area list of the import dialog, as rows of texts: position, name, scale and axis
// ranges of each user area (the three default areas at the end are not listed).
#include <array>
#include <string>
#include <vector>

#include "model/ListColumn.h"

namespace Brisol {

class PlotScaleAndArea;

inline constexpr int kGraphAreaColumnCount = 8;
// The state images come from this bitmap, the small image is this icon.
inline constexpr int kGraphAreaStateBitmap = 184;
inline constexpr int kGraphAreaIcon = 291;

struct GraphAreaLayout {
    std::array<ListColumn, kGraphAreaColumnCount> columns;
    int iconSide = 16;  // side of the small image in pixels
};

// An image-only column, "  No", " Name", "Scale", "Hmin", "Hmax", "Vmin" and "Vmax".
GraphAreaLayout SetupGraphAreaListColumns(double dpiScale);

struct GraphAreaRow {
    int areaIndex = 0;
    bool checked = true;
    std::array<std::string, kGraphAreaColumnCount> cells;  // column 0 holds the image only
};

std::vector<GraphAreaRow> FillGraphAreaList(const std::vector<PlotScaleAndArea>& areas);

}  // namespace Brisol
