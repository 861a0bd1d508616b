/*
 * Applies the graph style sheet's pages and the legend format to the document's diagram. Each is
 * one undo step, pushed before any change and followed by PublishDataChanged. The style page is
 * copied whole first. Each colour member named in kGraphStyleColours is then overwritten from the
 * colour page, so the colour page decides those members.
 */
#include "app/document/GraphStyleApply.h"

#include "app/document/VelkoraDoc.h"
#include "items/NumericLabelForm.h"
#include "model/ChromaticityFigure.h"
#include "model/ColorPlotData.h"

namespace Brisol {

namespace {

constexpr unsigned kUndoGraphStyleEdit = 298;
constexpr unsigned kUndoLegendFormat = 112;
constexpr double kUvSpaceFactor = 0.78;
// A default area is one of the last three of the list.
constexpr int kDefaultAreaCount = 3;

// Complements the low 24 bits and clears the top byte, so 0x000000FF gives 0x00FFFF00.
int Inverted(int colour)
{
    return static_cast<int>(~static_cast<unsigned>(colour) & 0x00FFFFFFU);
}

}  // namespace

void ApplyGraphStyleSheet(CVelkoraDoc& doc, const GraphStyleSheetPages& pages)
{
    doc.PushUndo(kUndoGraphStyleEdit);
    ChromaticityFigure& diagram = doc.Diagram();
    diagram.style.CopyFrom(pages.stylePage);
    for (const auto colour : kGraphStyleColours) {
        diagram.style.*colour = pages.colourPage.*colour;
    }
    const GraphViewProperty& style = diagram.style;
    PlotScaleAndArea* area = diagram.GetCurrentGraphArea();
    // The current area counts as a default one when it is among the last three: with 5 areas,
    // currentArea 2 gives 5 - 2 = 3 and is taken, while currentArea 1 gives 4 and is skipped.
    if (area != nullptr && diagram.AreaCount() - diagram.currentArea <= kDefaultAreaCount) {
        const double uv = area->scaleType == kScaleUv ? kUvSpaceFactor : 1.0;
        area->extraSpace = {style.spaceLeft * uv, style.spaceRight, style.spaceTop, style.spaceBottom * uv};
    }
    diagram.fontStyle = pages.fontPage;
    if (pages.invertSpectrumLocus) {
        for (auto& item : diagram.items) {
            if (item->GetKind() != ItemKind::SpectrumLocus) {
                continue;
            }
            // The main line colour is inverted only when the Spectrum Locus item is a
            // NumericLabelForm; the label's font and lead colours are inverted for every such
            // item.
            if (auto* locus = dynamic_cast<NumericLabelForm*>(item.get())) {
                locus->mainLineColour = Inverted(locus->mainLineColour);
            }
            item->label.fontColour = Inverted(item->label.fontColour);
            item->label.leadColour = Inverted(item->label.leadColour);
        }
    }
    doc.PublishDataChanged();
}

void ApplyLegendFormat(CVelkoraDoc& doc, const LegendFormat& format)
{
    doc.PushUndo(kUndoLegendFormat);
    format.WriteTo(doc.Diagram().style);
    doc.PublishDataChanged();
}

}  // namespace Brisol
