#pragma once
// The row commands and the table-wide clipboard operations of the data table editor, on the table
// itself. Column 0 is the row-number column: never copied or pasted; row commands renumber it with
// the row index, the table-wide pastes set it to 0. Text goes through the clipboard port, questions
// and messages through the prompt port.
#include <array>
#include <span>
#include <string>

#include "controls/TableLineSelectNumberList.h"
#include "core/S2d_fmap.h"

namespace Brisol {

// The ten commands of the table's context menu, by their ids.
enum class TableCommand {
    EditRow = 1,
    Cut,
    Copy,
    PasteOver,
    InsertClipboardBefore,
    InsertClipboardAfter,
    Delete,
    InsertBlankBefore,
    InsertBlankAfter,
    SelectAll,
};

// Which commands are available for a selection (index 0 for command 1): those that need a whole
// selected data row are greyed without one.
std::array<bool, 10> AvailableTableCommands(const TableLineSelectNumberList& selection);

// The first marked entry (a whole row or the position after one), 0 when none.
int FirstMarkedEntry(const TableLineSelectNumberList& selection);
// Where the after-selection inserts go: behind the last whole selected row or, with several lines
// per row, behind a row of which a continuation line is selected; the end when that lies outside.
int InsertionPointAfterSelection(const TableLineSelectNumberList& selection, int rows, int linesPerRow);

// Sets column 0 of every row to its row index.
void RenumberRows(S2d_fmap& table);

// The selected rows without column 0, as clipboard text (no line end after the last row), of the
// first `dataColumns` data columns (0: all); false when no row is selected or the clipboard
// refuses it.
bool CopySelectedRows(const S2d_fmap& table, const TableLineSelectNumberList& selection, int dataColumns = 0);
// Each selected row, in order, takes the next clipboard row; false when nothing was pasted. The
// clipboard fills the first `dataColumns` data columns (0: all of them), the others stay. Clipboard
// text that ReadTableFromText refuses changes nothing and says why; one message names the words
// read as 0, the numbers beyond the row and the lines that held fewer numbers than a row (the rest
// of their row is 0), with their lines.
bool PasteOverSelectedRows(S2d_fmap& table, const TableLineSelectNumberList& selection, int dataColumns = 0);
// Inserts the clipboard rows, read as `dataColumns` data columns (0: all), before row `position`;
// answers how many. A table that would pass S2d_fmap::kMaxCells shows a message and stays; text is
// refused and findings are said as by PasteOverSelectedRows.
int InsertClipboardRows(S2d_fmap& table, int position, int dataColumns = 0);
// Removes the selected rows; answers the first removed row, -1 when none was.
int DeleteSelectedRows(S2d_fmap& table, const TableLineSelectNumberList& selection);
// A zero row before `position` (clamped to the table), its data columns starting with
// `leadingCells`; answers where it went, -1 (with a message) when the table cannot grow.
int InsertBlankRow(S2d_fmap& table, int position, std::span<const double> leadingCells = {});

// The whole table, columns 1 to last, "%.15g" separated by TAB, each row ending with LF; empty
// for a table without rows or with fewer than two columns.
std::string WholeTableText(const S2d_fmap& table);
bool CopyWholeTable(const S2d_fmap& table);
// The clipboard numbers spread over columns 1 to last, row after row (or column after column),
// asking first when the table holds rows; a message says when the last row got fewer numbers than
// it has columns (the rest of it is 0), where a word stopped the reading, and which lines before
// the last held fewer numbers than a row (or a column) takes, so that the rows after them shifted.
// False when nothing changed (refused text, no number: NumbersToPaste's messages).
bool PasteClipboardNumbers(S2d_fmap& table, bool byRows);

}  // namespace Brisol
