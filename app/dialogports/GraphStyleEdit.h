#pragma once
// What the graph style sheet and the legend format dialog give back on OK.
#include "model/GraphFontStyle.h"
#include "model/GraphViewProperty.h"

namespace Brisol {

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

// The base of the legend dialog's font-size row.
inline constexpr double kLegendFontSizeBase = 15.0;

}  // namespace Brisol
