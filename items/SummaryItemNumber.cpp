/*
 * Scans in list order, skipping empty slots; the first item with the id decides, and -1 means no
 * item has it.
 */
#include "items/SummaryItemNumber.h"

#include "model/ChromaticityFigure.h"
#include "model/ColorPlotData.h"

namespace Brisol {

int SummaryItemNumber(const ChromaticityFigure& diagram, int id, bool byStaticId)
{
    for (std::size_t i = 0; i < diagram.items.size(); ++i) {
        if (diagram.items[i] && diagram.items[i]->staticId == id) {
            return byStaticId ? id : static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace Brisol
