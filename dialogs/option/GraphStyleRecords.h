#pragma once
// What the graph style sheet and the legend format dialog give back on OK. Header only: the
// commands that apply them hold no dialog.
#include "model/GraphFontStyle.h"
#include "model/GraphViewProperty.h"

namespace Brisol {

// The eleven colours of the style that the colour page edits, in the order of its rows.
inline constexpr int GraphViewProperty::*kGraphStyleColours[] = {
    &GraphViewProperty::graphAreaColour, &GraphViewProperty::outsideColour,   &GraphViewProperty::axisColour,
    &GraphViewProperty::xAxisTextColour, &GraphViewProperty::yAxisTextColour, &GraphViewProperty::legendTextColour,
    &GraphViewProperty::notesColour,     &GraphViewProperty::mainGridColour,  &GraphViewProperty::subGridColour,
    &GraphViewProperty::frameColour,     &GraphViewProperty::fringeColour,
};

// The three pages' copies as the sheet leaves them on OK.
struct GraphStyleSheetPages {
    GraphViewProperty colourPage;      // its eleven colours are taken
    bool invertSpectrumLocus = false;  // the colour page's inversion of the Spectrum Locus colours
    GraphViewProperty stylePage;       // everything but the colours is taken
    GraphFontStyle fontPage;
};

// The legend values of the style: text colour and size, the legend layout and the shadow.
struct LegendFormat {
    int textColour = 0;
    double textSize = 15.0;
    bool fringe = true;
    bool lineOverMark = true;
    double spacing = 0.3;
    double itemHeight = 0.68;
    double symbolWidth = 1.0;
    bool backgroundAsGraph = true;
    int backgroundColour = 0xFFFFFF;
    bool reverseOrder = false;
    LegendShadow shadow = LegendShadow::RightBottom;

    static LegendFormat Of(const GraphViewProperty& style);
    void WriteTo(GraphViewProperty& style) const;
};

inline LegendFormat LegendFormat::Of(const GraphViewProperty& style)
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
    f.shadow = style.shadow;
    return f;
}

inline void LegendFormat::WriteTo(GraphViewProperty& style) const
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
