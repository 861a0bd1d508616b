/*
 * Binds an item, its diagram and an output string. Each summary piece is routed either through
 * AppendDirectSummaryPiece or through the diagram's AppendSummaryText.
 */
#include "items/ItemSummaryText.h"

#include "items/SummaryPieces.h"
#include "model/ChromaticityFigure.h"

namespace Brisol {

ItemSummaryText::ItemSummaryText(ColorPlotData& item, const ChromaticityFigure& diagram, std::string& text)
    : item_(item), diagram_(diagram), text_(text)
{
}

void ItemSummaryText::Direct(std::string_view piece) const
{
    AppendDirectSummaryPiece(diagram_, text_, piece);
}

void ItemSummaryText::Part(std::string_view piece) const
{
    diagram_.AppendSummaryText(text_, piece);
}

}  // namespace Brisol
