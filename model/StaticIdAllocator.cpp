/*
 * Marks which static ids the given items already carry in a flag vector indexed by id. Take then
 * hands out untaken ids in rising order, using a cursor that never moves back.
 */
#include "model/StaticIdAllocator.h"

#include "model/ChromaticityFigure.h"
#include "model/ColorPlotData.h"
#include "platform/UserPrompt.h"

namespace Brisol {

// Slot 0 stays unused so an id indexes its own flag. free_ starts with every id from 1 to
// kMaxStaticId counted as free.
StaticIdAllocator::StaticIdAllocator(std::span<const std::unique_ptr<ColorPlotData>> items)
    : taken_(ChromaticityFigure::kMaxStaticId + 1, false), free_(ChromaticityFigure::kMaxStaticId)
{
    for (const auto& item : items) {
        // Ids out of range are ignored, and a duplicate id lowers free_ only once.
        if (item->staticId >= 1 && item->staticId <= ChromaticityFigure::kMaxStaticId &&
            !taken_[static_cast<std::size_t>(item->staticId)]) {
            taken_[static_cast<std::size_t>(item->staticId)] = true;
            --free_;
        }
    }
}

int StaticIdAllocator::Take()
{
    for (; next_ <= ChromaticityFigure::kMaxStaticId; ++next_) {
        if (!taken_[static_cast<std::size_t>(next_)]) {
            taken_[static_cast<std::size_t>(next_)] = true;
            --free_;
            // The post-increment returns this id and starts the next search just after it.
            return next_++;
        }
    }
    // Exhaustion is signalled with 0, which the range check above never accepts as an id.
    return 0;
}

void ReportStaticIdsExhausted()
{
    ShowMessageBox("Data Number overflow !! : SetColorDataID:ChromaticityFigure ");
    ShowMessageBox("Faile in Data-ID setting process.  Exit This task");
}

}  // namespace Brisol
