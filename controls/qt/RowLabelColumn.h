#pragma once
// A table view whose rows are named by the texts of one of its columns (a table editor's row
// numbers and its add line's "new->") tells that column through this property of the view, so
// that a look at the window can tell whether each row's label shows whole. Unset: no such column.
namespace Brisol {

inline constexpr char kRowLabelColumnProperty[] = "rowLabelColumn";

}  // namespace Brisol
