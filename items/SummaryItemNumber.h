#pragma once
// The number under which an item summary names a referenced item.

namespace Brisol {

class ChromaticityFigure;

// The item's static id with `byStaticId`, otherwise its position in the diagram's item list; -1
// when no item has the id.
int SummaryItemNumber(const ChromaticityFigure& diagram, int id, bool byStaticId);

}  // namespace Brisol
