#pragma once
// What the graph style sheet and the legend format dialog give back on OK, and how the diagram
// takes it: one undo step each, then the change published (the caller updates the graph).
#include "model/GraphFontStyle.h"
#include "model/GraphViewProperty.h"

namespace Brisol {

class ChromaticityFigure;
class CVelkoraDoc;

// The three pages' copies as the sheet leaves them on OK.
struct GraphStyleSheetPages {
    GraphViewProperty colourPage;      // its eleven colours are taken
    bool invertSpectrumLocus = false;  // the colour page's inversion of the Spectrum Locus colours
    GraphViewProperty stylePage;       // everything but the colours is taken
    GraphFontStyle fontPage;
};

// Undo step "Graph Style Edit", then the pages into the diagram: colours, the rest of the style,
// the font; a default area current takes the style's four chart spaces as its size factors (on
// CIE 1960 u,v the left and bottom ones x 0.78); the Spectrum Locus items' colours inverted when
// asked.
void ApplyGraphStyleSheet(CVelkoraDoc& doc, const GraphStyleSheetPages& pages);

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

// The legend dialog's upper bound of its sizes.
inline constexpr double kLegendFormatUpperBound = 15.0;

// Undo step "The format of the legend has been changed", then the values into the style.
void ApplyLegendFormat(CVelkoraDoc& doc, const LegendFormat& format);

}  // namespace Brisol
