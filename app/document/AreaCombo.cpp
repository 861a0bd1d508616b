/*
 * Turns the diagram's graph areas into rows of name and scale keyword for the form's area box, and
 * tells whether the current area is a default one.
 */
#include "app/document/AreaCombo.h"

#include "core/ScaleType.h"
#include "model/ChromaticityFigure.h"

namespace Brisol {

std::string DisplayedScaleKeyword(const PlotScaleAndArea& area)
{
    ScaleType type = area.scaleType;
    if (type == kScaleLab && area.polarPlot) {
        type = kScaleLch;
    } else if (type == kScaleXy && area.background.observerField == 10) {
        type = kScaleXy1964;
    }
    const char* keyword = GetScaleTypeKeyword(type);
    // A type without a keyword shows an empty text.
    return keyword != nullptr ? keyword : "";
}

std::vector<AreaComboRow> AreaComboRows(const ChromaticityFigure& diagram)
{
    std::vector<AreaComboRow> rows;
    rows.reserve(diagram.areas.size());
    for (const PlotScaleAndArea& area : diagram.areas) {
        rows.push_back({area.name, DisplayedScaleKeyword(area)});
    }
    return rows;
}

bool IsDefaultAreaCurrent(const ChromaticityFigure& diagram)
{
    // With 10 areas, the last three (indices 7 to 9) count as default.
    return diagram.AreaCount() - diagram.currentArea <= 3;
}

}  // namespace Brisol
