#pragma once
// The item list's context menu: its entries in order with their texts (string ids), and which of
// them are offered for the list's selection.
#include <span>

namespace Brisol::ItemListMenu {

inline constexpr unsigned kEdit = 329;
inline constexpr unsigned kCopy = 101;
inline constexpr unsigned kPaste = 102;
inline constexpr unsigned kDelete = 103;
inline constexpr unsigned kSelectAndDelete = 141;
inline constexpr unsigned kDeleteAll = 104;
inline constexpr unsigned kSummary = 105;
inline constexpr unsigned kGetShape = 143;
inline constexpr unsigned kAddRgbw = 119;
inline constexpr unsigned kAddMultipoint = 120;
inline constexpr unsigned kAddOverlap = 122;
inline constexpr unsigned kAddColorDifference = 142;
inline constexpr unsigned kAddDataTransformation = 144;
inline constexpr unsigned kAddSpectrumLocus = 139;
inline constexpr unsigned kAddBlackbodyLocus = 140;
inline constexpr unsigned kAddItemBundler = 145;

struct Entry {
    unsigned id = 0;
    unsigned text = 0;            // string id
    bool separatorAfter = false;
};

std::span<const Entry> Entries();

// Whether entry `id` is offered: the entries on the selected item need a selected row in the list.
bool Offered(unsigned id, bool rowSelected);

}  // namespace Brisol::ItemListMenu
