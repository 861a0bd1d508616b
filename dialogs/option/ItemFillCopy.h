#pragma once
// The fill settings of a point item as the fill dialogs edit them: each kind's row copied from the
// item into its record before the dialog runs, and back after OK.
#include <cstdint>

#include "dialogs/NestedDialogPort.h"

namespace Brisol {

class PointChromaData;

// One record per fill kind; only the row of the item's kind is copied.
struct ItemFillRecords {
    std::uint32_t solid = 0x0000FF;
    ChromaticFillRecord chromatic;
    TriangleShadeRecord triangle;
    IntraSpaceRecord intra;
};

// Fills the record of `item`'s fill kind; the intra-space gamma comes from an RGBW item only.
void CopyItemFillToRecords(const PointChromaData& item, ItemFillRecords& records);
// Writes the record of `item`'s fill kind back into the item.
void CopyRecordsToItemFill(const ItemFillRecords& records, PointChromaData& item);

}  // namespace Brisol
