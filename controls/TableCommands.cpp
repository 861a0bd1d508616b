/*
 * Carries out the table editor's row and clipboard commands on an S2d_fmap whose column 0 holds
 * row numbers. Copies drop column 0, and pastes shift the clipboard columns one to the right. Row
 * commands end with RenumberRows, while the whole-table paste builds a fresh table whose column 0
 * stays 0. Selection entries use flag 1 for a whole row and flag 2 for the position behind one.
 */
#include "controls/TableCommands.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "core/ClipboardText.h"
#include "core/StringTable.h"
#include "platform/UserPrompt.h"

namespace Brisol {
namespace {

constexpr const char* kTooManyRows = "The table cannot hold that many rows.";
// "The present data will be overwritten if data is paste."
constexpr unsigned kOverwriteText = 61206;

// For example, a 5-column table has 4 data columns: wanted 2 gives 2, while wanted 0 or 7 gives 4.
int DataColumns(const S2d_fmap& table, int wanted)
{
    const int all = table.Columns() - 1;
    return wanted > 0 && wanted < all ? wanted : all;
}

// Whether `rows` more rows keep the table within S2d_fmap::kMaxCells; a message when not.
bool RoomForRows(const S2d_fmap& table, std::size_t rows)
{
    // The maximum is divided rather than rows multiplied by columns, so the check cannot overflow.
    // Columns() must be nonzero.
    if (static_cast<std::size_t>(table.Rows()) + rows > S2d_fmap::kMaxCells / static_cast<std::size_t>(table.Columns())) {
        ShowMessageBox(kTooManyRows);
        return false;
    }
    return true;
}

// The clipboard as a table of `dataColumns` data columns (all but the row number when 0), with the
// findings of the reading; no table when it holds no row, the table has no data column, or
// the text is refused (after the message).
PastedTable ReadDataColumns(const S2d_fmap& table, int dataColumns)
{
    // A table without a data column answers empty before the clipboard is read.
    if (table.Columns() < 2) {
        return {};
    }
    PastedTable read = ReadClipboardTable(DataColumns(table, dataColumns), 0.0);
    // RefusePaste is checked first, so a refused text has given its message before the empty
    // result.
    if (RefusePaste(read.refusal) || !read.table || read.table->Rows() == 0 || read.table->Columns() == 0) {
        read.table.reset();
    }
    return read;
}

}  // namespace

std::array<bool, 10> AvailableTableCommands(const TableLineSelectNumberList& selection)
{
    const bool row = selection.AnyDataRowSelected();
    // The clipboard and blank inserts and Select All are always on. Edit, Cut, Copy, Paste Over
    // and Delete need a selected row.
    return {row, row, row, row, true, true, row, true, true, true};
}

int FirstMarkedEntry(const TableLineSelectNumberList& selection)
{
    for (int i = 0; i < selection.Count(); ++i) {
        const auto flag = selection.Flag(i);
        if (flag == 1 || flag == 2) {
            return i;
        }
    }
    return 0;
}

int InsertionPointAfterSelection(const TableLineSelectNumberList& selection, int rows, int linesPerRow)
{
    int after = 0;
    for (int i = 0; i < selection.Count(); ++i) {
        // The insertion point goes behind the last whole row, e.g. rows 2 and 5 flagged give 6.
        if (selection.Flag(i) == 1) {
            after = i + 1;
        }
    }
    if (linesPerRow > 1) {
        for (int i = 0; i < selection.Count(); ++i) {
            if (selection.Flag(i) == 2) {
                // An entry flagged 2 already names the position behind its row, so i is used as it
                // stands.
                after = std::max(after, i);
            }
        }
    }
    // No mark (after 0) or a point past the table falls back to the end, rows.
    return after > 0 && after <= rows ? after : rows;
}

void RenumberRows(S2d_fmap& table)
{
    if (table.Columns() == 0) {
        return;
    }
    for (int r = 0; r < table.Rows(); ++r) {
        table.Cell(r, 0) = r;
    }
}

bool CopySelectedRows(const S2d_fmap& table, const TableLineSelectNumberList& selection, int dataColumns)
{
    if (!selection.AnyDataRowSelected()) {
        return false;
    }
    std::unique_ptr<S2d_fmap> rows = table.ExtractFlaggedRows(selection);
    if (!rows) {
        return false;
    }
    if (rows->Columns() > 1) {
        const int kept = DataColumns(table, dataColumns);
        // Column 0 is removed, then trailing columns until kept remain. For example, a 6-column
        // table with dataColumns 2 drops column 0 and then three more columns.
        rows->RemoveColumn(0);
        while (rows->Columns() > kept) {
            rows->RemoveColumn(rows->Columns() - 1);
        }
    }
    return rows->CopyToClipboard();
}

bool PasteOverSelectedRows(S2d_fmap& table, const TableLineSelectNumberList& selection, int dataColumns)
{
    const PastedTable read = ReadDataColumns(table, dataColumns);
    const S2d_fmap* rows = read.table.get();
    if (rows == nullptr) {
        return false;
    }
    int next = 0;
    // Selected rows and clipboard rows pair up in order. Extra clipboard rows are dropped, and
    // selected rows beyond them keep their values.
    for (int r = 0; r < table.Rows() && next < rows->Rows(); ++r) {
        if (!selection.IsSelected(r)) {
            continue;
        }
        table.Cell(r, 0) = r;
        // Clipboard column k − 1 fills table column k, skipping the row-number column.
        for (int k = 1; k <= rows->Columns(); ++k) {
            table.Cell(r, k) = rows->Cell(next, k - 1);
        }
        ++next;
    }
    SayPasteFindings(read.findings);
    return next > 0;
}

int InsertClipboardRows(S2d_fmap& table, int position, int dataColumns)
{
    const PastedTable read = ReadDataColumns(table, dataColumns);
    const S2d_fmap* rows = read.table.get();
    if (rows == nullptr || !RoomForRows(table, static_cast<std::size_t>(rows->Rows()))) {
        return 0;
    }
    // The position is clamped to 0..Rows(); Rows() itself appends.
    position = std::clamp(position, 0, table.Rows());
    // The table's own width is used so the rows match it; column 0 stays 0 until the renumbering.
    S2d_fmap shifted(table.Columns(), rows->Rows());
    for (int r = 0; r < rows->Rows(); ++r) {
        for (int k = 1; k <= rows->Columns(); ++k) {
            shifted.Cell(r, k) = rows->Cell(r, k - 1);
        }
    }
    table.InsertRowsFrom(shifted, position);
    // Every row is renumbered, because the rows after the insert have moved down.
    RenumberRows(table);
    SayPasteFindings(read.findings);
    return shifted.Rows();
}

int DeleteSelectedRows(S2d_fmap& table, const TableLineSelectNumberList& selection)
{
    if (!selection.AnyDataRowSelected() || table.Rows() == 0) {
        return -1;
    }
    int first = -1;
    // The first selected row is found before the removal shifts the indexes.
    for (int r = 0; r < table.Rows() && first < 0; ++r) {
        if (selection.IsSelected(r)) {
            first = r;
        }
    }
    table.RemoveFlaggedRows(selection);
    RenumberRows(table);
    return first;
}

int InsertBlankRow(S2d_fmap& table, int position, std::span<const double> leadingCells)
{
    // A table without columns skips the room check, which would divide by its zero column count.
    if (table.Columns() > 0 && !RoomForRows(table, 1)) {
        return -1;
    }
    position = std::clamp(position, 0, table.Rows());
    table.InsertRow(position);
    // Extra leading cells are ignored: a 3-column table takes only two of them, into columns 1 and
    // 2.
    for (std::size_t k = 0; k < leadingCells.size() && static_cast<int>(k) + 1 < table.Columns(); ++k) {
        table.Cell(position, static_cast<int>(k) + 1) = leadingCells[k];
    }
    RenumberRows(table);
    return position;
}

std::string WholeTableText(const S2d_fmap& table)
{
    std::string text;
    if (table.Rows() == 0 || table.Columns() < 2) {
        return text;
    }
    text.reserve(static_cast<std::size_t>(table.Rows()) * static_cast<std::size_t>(table.Columns()) * 8U);
    // The "%.15g" text of any double fits within 40 characters.
    char cell[40];
    for (int r = 0; r < table.Rows(); ++r) {
        for (int k = 1; k < table.Columns(); ++k) {
            const int length = std::snprintf(cell, sizeof cell, "%.15g", table.Cell(r, k));
            text.append(cell, static_cast<std::size_t>(length));
            text.push_back(k + 1 < table.Columns() ? '\t' : '\n');
        }
    }
    return text;
}

bool CopyWholeTable(const S2d_fmap& table)
{
    return SetClipboardText(WholeTableText(table));
}

bool PasteClipboardNumbers(S2d_fmap& table, bool byRows)
{
    if (table.Columns() < 2) {
        return false;
    }
    const std::optional<PastedNumbers> pasted = NumbersToPaste();
    if (!pasted) {
        return false;
    }
    const std::vector<double>& numbers = pasted->values;
    const std::size_t width = static_cast<std::size_t>(table.Columns() - 1);
    // This is a ceiling division: 10 numbers over width 4 give 3 rows, and the last row gets 2
    // numbers with the rest 0.
    const std::size_t rows = (numbers.size() + width - 1) / width;
    if (rows > S2d_fmap::kMaxCells / static_cast<std::size_t>(table.Columns())) {
        ShowMessageBox("The clipboard holds more numbers than a table can take.");
        return false;
    }
    // The question is asked only when there is data to overwrite; Cancel leaves the table as it
    // was.
    if (table.Rows() > 0 &&
        AskOkCancel(LoadResString(kOverwriteText), {}, MessageIcon::Warning) != MessageAnswer::Ok) {
        return false;
    }
    S2d_fmap filled(table.Columns(), static_cast<int>(rows));
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        // For example, with 10 numbers, width 4 and 3 rows, i = 7 goes to row 1, column 3 by rows,
        // or row 1, column 2 by columns (table columns 4 and 3).
        const std::size_t row = byRows ? i / width : i % rows;
        const std::size_t column = byRows ? i % width : i / rows;
        filled.Cell(static_cast<int>(row), static_cast<int>(column) + 1) = numbers[i];
    }
    // The old rows and row numbers are replaced wholesale.
    table = filled;
    // A line of the text holds a table row (by rows) or a column.
    SayNumbersTaken(*pasted, rows * width, MissingValues::Zero, byRows ? width : rows);
    return true;
}

}  // namespace Brisol
