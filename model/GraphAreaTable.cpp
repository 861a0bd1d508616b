/*
 * Turns a diagram's graph areas into the import dialog's list: fixed column headers with widths
 * scaled for the screen, and one row of texts per user area.
 */
#include "model/GraphAreaTable.h"

#include <algorithm>

#include "core/CFormat.h"
#include "model/PlotScaleAndArea.h"
#include "model/ScaleListLabel.h"

namespace Brisol {

namespace {

// The default areas that close every diagram's list.
constexpr std::size_t kDefaultAreaCount = 3;

}  // namespace

GraphAreaLayout SetupGraphAreaListColumns(double dpiScale)
{
    struct Nominal {
        const char* header;
        int width;
    };
    static constexpr Nominal kColumns[kGraphAreaColumnCount] = {
        {"", 26},     {"  No", 50}, {" Name", 140}, {"Scale", 70},
        {"Hmin", 55}, {"Hmax", 55}, {"Vmin", 55},   {"Vmax", 55},
    };
    GraphAreaLayout layout;
    for (std::size_t c = 0; c < layout.columns.size(); ++c) {
        // Widths scale from nominal values; only column 0, the image-only column, gets true as its
        // third value.
        layout.columns[c] = ListColumn{kColumns[c].header, ScaledListWidth(dpiScale, kColumns[c].width), c == 0};
    }
    // The small image is never under 16 pixels, whatever the scale.
    layout.iconSide = std::max(16, ScaledListWidth(dpiScale, 14));
    return layout;
}

std::vector<GraphAreaRow> FillGraphAreaList(const std::vector<PlotScaleAndArea>& areas)
{
    std::vector<GraphAreaRow> rows;
    // The last three areas are the defaults and are left out: with five areas rows 0 and 1 are
    // listed, with three or fewer none, and the comparison keeps the unsigned subtraction from
    // wrapping.
    const std::size_t listed = areas.size() > kDefaultAreaCount ? areas.size() - kDefaultAreaCount : 0;
    for (std::size_t i = 0; i < listed; ++i) {
        const PlotScaleAndArea& area = areas[i];
        GraphAreaRow& row = rows.emplace_back();
        row.areaIndex = static_cast<int>(i);
        // Index 7 shows as "    7", and an xMin of 0.5 as " 0.5000".
        row.cells = {"",
                     CFormat("  %3d", row.areaIndex),
                     area.name,
                     ScaleListLabel(ScaleLabelList::GraphAreaList, area.scaleType),
                     CFormat("%7.4f", area.xMin),
                     CFormat("%7.4f", area.xMax),
                     CFormat("%7.4f", area.yMin),
                     CFormat("%7.4f", area.yMax)};
    }
    return rows;
}

}  // namespace Brisol
