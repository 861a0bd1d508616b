#include "controls/TableCommands.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "core/ClipboardText.h"
#include "platform/UserPrompt.h"

namespace Brisol {
namespace {

constexpr const char* kNoClipboardText = "No text data on the Clipboard";

// The clipboard as a table of the data columns (all but the row number); null when it holds no
// row or the table has no data column.
std::unique_ptr<S2d_fmap> ReadDataColumns(const S2d_fmap& table)
{
    if (table.Columns() < 2) {
        return nullptr;
    }
    std::unique_ptr<S2d_fmap> rows = ReadClipboardTable(table.Columns() - 1, 0.0);
    if (!rows || rows->Rows() == 0 || rows->Columns() == 0) {
        return nullptr;
    }
    return rows;
}

}  // namespace

std::array<bool, 10> AvailableTableCommands(const TableLineSelectNumberList& selection)
{
    const bool row = selection.AnyDataRowSelected();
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
        if (selection.Flag(i) == 1) {
            after = i + 1;
        }
    }
    if (linesPerRow > 1) {
        for (int i = 0; i < selection.Count(); ++i) {
            if (selection.Flag(i) == 2) {
                after = std::max(after, i);
            }
        }
    }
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

bool CopySelectedRows(const S2d_fmap& table, const TableLineSelectNumberList& selection)
{
    if (!selection.AnyDataRowSelected()) {
        return false;
    }
    std::unique_ptr<S2d_fmap> rows = table.ExtractFlaggedRows(selection);
    if (!rows) {
        return false;
    }
    if (rows->Columns() > 1) {
        rows->RemoveColumn(0);
    }
    return rows->CopyToClipboard();
}

bool PasteOverSelectedRows(S2d_fmap& table, const TableLineSelectNumberList& selection)
{
    const std::unique_ptr<S2d_fmap> rows = ReadDataColumns(table);
    if (!rows) {
        return false;
    }
    int next = 0;
    for (int r = 0; r < table.Rows() && next < rows->Rows(); ++r) {
        if (!selection.IsSelected(r)) {
            continue;
        }
        table.Cell(r, 0) = r;
        for (int k = 1; k < table.Columns(); ++k) {
            table.Cell(r, k) = rows->Cell(next, k - 1);
        }
        ++next;
    }
    return next > 0;
}

int InsertClipboardRows(S2d_fmap& table, int position)
{
    const std::unique_ptr<S2d_fmap> rows = ReadDataColumns(table);
    if (!rows) {
        return 0;
    }
    position = std::clamp(position, 0, table.Rows());
    S2d_fmap shifted(table.Columns(), rows->Rows());
    for (int r = 0; r < rows->Rows(); ++r) {
        for (int k = 1; k < table.Columns(); ++k) {
            shifted.Cell(r, k) = rows->Cell(r, k - 1);
        }
    }
    if (static_cast<std::size_t>(table.Rows()) + static_cast<std::size_t>(shifted.Rows()) >
        S2d_fmap::kMaxCells / static_cast<std::size_t>(table.Columns())) {
        ShowMessageBox("The table cannot hold that many rows.");
        return 0;
    }
    table.InsertRowsFrom(shifted, position);
    RenumberRows(table);
    return shifted.Rows();
}

int DeleteSelectedRows(S2d_fmap& table, const TableLineSelectNumberList& selection)
{
    if (!selection.AnyDataRowSelected() || table.Rows() == 0) {
        return -1;
    }
    int first = -1;
    for (int r = 0; r < table.Rows() && first < 0; ++r) {
        if (selection.IsSelected(r)) {
            first = r;
        }
    }
    table.RemoveFlaggedRows(selection);
    RenumberRows(table);
    return first;
}

int InsertBlankRow(S2d_fmap& table, int position)
{
    position = std::clamp(position, 0, table.Rows());
    table.InsertRow(position);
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
    const std::vector<double> numbers = ReadClipboardNumbers();
    if (numbers.empty()) {
        ShowMessageBox(kNoClipboardText);
        return false;
    }
    const std::size_t width = static_cast<std::size_t>(table.Columns() - 1);
    const std::size_t rows = (numbers.size() + width - 1) / width;
    if (rows > S2d_fmap::kMaxCells / static_cast<std::size_t>(table.Columns())) {
        ShowMessageBox("The clipboard holds more numbers than a table can take.");
        return false;
    }
    if (table.Rows() > 0 &&
        AskOkCancel("データを貼りつけると現在のデータが上書きされます", {}, MessageIcon::Warning) != MessageAnswer::Ok) {
        return false;
    }
    S2d_fmap pasted(table.Columns(), static_cast<int>(rows));
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const std::size_t row = byRows ? i / width : i % rows;
        const std::size_t column = byRows ? i % width : i / rows;
        pasted.Cell(static_cast<int>(row), static_cast<int>(column) + 1) = numbers[i];
    }
    table = pasted;
    return true;
}

}  // namespace Brisol
