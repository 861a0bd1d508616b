/*
 * Copies the legend values between the graph style and the legend format dialog's record, field
 * for field in both directions, so the dialog edits a copy and the style changes only through
 * WriteTo.
 */
#include "app/dialogports/GraphStyleEdit.h"

namespace Brisol {

LegendFormat LegendFormat::Of(const GraphViewProperty& style)
{
    LegendFormat f;
    f.textColour = style.legendTextColour;
    f.textSize = style.legendTextSize;
    f.fringe = style.legendFringe;
    f.lineOverMark = style.legendLineOverMark;
    f.spacing = style.legendSpacing;
    f.itemHeight = style.legendItemHeight;
    f.symbolWidth = style.legendSymbolWidth;
    f.backgroundAsGraph = style.legendBackgroundAsGraph;
    f.backgroundColour = style.legendBackgroundColour;
    f.reverseOrder = style.legendReverseOrder;
    // WriteTo sets the style's shadow as well, so an edited legend format also changes the style's
    // shadow setting.
    f.shadow = style.shadow;
    return f;
}

void LegendFormat::WriteTo(GraphViewProperty& style) const
{
    style.legendTextColour = textColour;
    style.legendTextSize = textSize;
    style.legendFringe = fringe;
    style.legendLineOverMark = lineOverMark;
    style.legendSpacing = spacing;
    style.legendItemHeight = itemHeight;
    style.legendSymbolWidth = symbolWidth;
    style.legendBackgroundAsGraph = backgroundAsGraph;
    style.legendBackgroundColour = backgroundColour;
    style.legendReverseOrder = reverseOrder;
    style.shadow = shadow;
}

}  // namespace Brisol
