/*
 * Keeps the item list's context menu as a fixed table of sixteen entries in menu order, each
 * pairing a command id with its text's string id and a separator flag, and decides which commands
 * the selection offers.
 */
#include "app/view/ItemListMenu.h"

#include <array>

namespace Brisol::ItemListMenu {
namespace {

constexpr std::array<Entry, 16> kEntries = {{
    {kEdit, 291, false},
    {kCopy, 251, false},
    {kPaste, 252, false},
    {kDelete, 253, true},
    {kSelectAndDelete, 261, false},
    {kDeleteAll, 254, true},
    {kSummary, 255, false},
    {kGetShape, 297, true},
    {kAddRgbw, 256, false},
    {kAddMultipoint, 257, false},
    {kAddOverlap, 258, false},
    {kAddColorDifference, 295, false},
    {kAddDataTransformation, 428, false},
    {kAddSpectrumLocus, 259, false},
    {kAddBlackbodyLocus, 260, false},
    {kAddItemBundler, 470, false},
}};

}  // namespace

std::span<const Entry> Entries() { return kEntries; }

bool Offered(unsigned id, bool rowSelected)
{
    // Only the commands that act on the selected item need a selected row; any other id, listed or
    // not, is offered.
    switch (id) {
    case kEdit:
    case kCopy:
    case kPaste:
    case kDelete:
    case kSummary:
    case kGetShape:
        return rowSelected;
    default:
        return true;
    }
}

}  // namespace Brisol::ItemListMenu
