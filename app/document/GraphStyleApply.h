#pragma once
// How the diagram takes what the graph style sheet and the legend format dialog give back on OK:
// one undo step each, then the change published (the caller updates the graph).
#include "app/dialogports/GraphStyleEdit.h"

namespace Brisol {

class CVelkoraDoc;

// Undo step "Graph Style Edit", then the pages into the diagram: colours, the rest of the style,
// the font; a default area current takes the style's four chart spaces as its size factors (on
// CIE 1960 u,v the left and bottom ones x 0.78); the Spectrum Locus items' colours inverted when
// asked.
void ApplyGraphStyleSheet(CVelkoraDoc& doc, const GraphStyleSheetPages& pages);

// Undo step "The format of the legend has been changed", then the values into the style.
void ApplyLegendFormat(CVelkoraDoc& doc, const LegendFormat& format);

}  // namespace Brisol
