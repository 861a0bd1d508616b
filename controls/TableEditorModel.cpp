/*
 * Holds the table editor's data, column descriptions and in-place editor state. Each table row
 * spans linesPerRow_ list lines, and one more row at index Rows() shows "new->" and appends when
 * edited. BeginEditAt and OpenEditor open the editor, and CommitText writes the typed text into
 * its cell or appends a row. Move, EndEdit, FinishEdit and CancelEdit then reopen the editor
 * elsewhere or close it. SelectedRows turns selected list lines into the row flags used by the
 * table commands.
 */
#include "controls/TableEditorModel.h"

#include <algorithm>

#include "core/CFormat.h"
#include "core/NumberText.h"
#include "core/SaturatedInt.h"
#include "platform/UserPrompt.h"

namespace Brisol {

std::string FormatCell(int type, double value)
{
    switch (type) {
    // Type 1 shows a saturated integer, type 2 five decimals, and types 3 to 5 "%.15g"; any other
    // type shows nothing.
    case 1:
        return CFormat("%d", SaturatedInt(value));
    case 2:
        return CFormat("%9.5f", value);
    case 3:
    case 4:
    case 5:
        return CFormat("%.15g", value);
    default:
        return {};
    }
}

bool TableEditorModel::SetTableSize(int columns, int rows)
{
    // Resizing always closes an open edit.
    editing_ = false;
    bool sized = true;
    if (rows < 0) {
        ShowMessageBox("TableEdit Control Error : row < 0");
        table_.Free();
    } else if (columns != table_.Columns() || rows != table_.Rows() || !table_.HasCells()) {
        // Zero rows count as sized even when Allocate fails.
        sized = table_.Allocate(columns, rows) || rows == 0;
    }
    mode_ = table_.Rows() == 0 ? Mode::Empty : Mode::Normal;
    // The column descriptions reset to their defaults on every call, even when the size is
    // unchanged.
    columns_.assign(static_cast<std::size_t>(std::max(columns, 0)), TableColumn{});
    return sized;
}

void TableEditorModel::SetColumnHeaders(int columns, const std::vector<std::string>& headers)
{
    columns_.assign(static_cast<std::size_t>(std::max(columns, 0)), TableColumn{});
    for (std::size_t j = 0; j < columns_.size(); ++j) {
        TableColumn& column = columns_[j];
        column.title = j < headers.size() ? headers[j] : "-";
        // Column 0 is the row number: integer, 40 wide, never editable. Every other column is type
        // 3, 75 wide.
        column.type = j == 0 ? 1 : 3;
        column.width = j == 0 ? 40 : 75;
        column.editable = j != 0;
    }
}

void TableEditorModel::SetLinesPerRow(int extraLines)
{
    // The argument counts extra lines: −5 gives 1 line per row, 3 gives 4, and 300 gives 256.
    linesPerRow_ = std::clamp(extraLines, 0, 255) + 1;
}

void TableEditorModel::ReplaceTable(const S2d_fmap& table)
{
    table_ = table;
    editing_ = false;
    mode_ = table_.Rows() == 0 ? Mode::Empty : Mode::Normal;
    // editRow_ may equal Rows(), which is the add row.
    editRow_ = std::clamp(editRow_, 0, table_.Rows());
}

int TableEditorModel::LineCount() const
{
    // For example, 4 rows at 2 lines each give 10 lines, the last two belonging to the add row.
    return (Rows() + 1) * linesPerRow_;
}

int TableEditorModel::ShownColumnCount() const
{
    // Shown columns end at the first type-0 column: types 1, 3, 0, 3 show 2.
    const auto firstHidden =
        std::find_if(columns_.begin(), columns_.end(), [](const TableColumn& c) { return c.type == 0; });
    return static_cast<int>(firstHidden - columns_.begin());
}

std::string TableEditorModel::LineText(int line, int listColumn) const
{
    if (line < 0 || line >= LineCount() || listColumn < 0 || listColumn >= ShownColumnCount() ||
        IsContinuationLine(line)) {
        return {};
    }
    const int row = RowOfLine(line);
    if (listColumn == 0) {
        return IsAddRow(row) ? "new->" : CFormat("%d", row);
    }
    if (IsAddRow(row)) {
        return "   - ";
    }
    // A column that is described but missing from the table shows blank.
    if (listColumn >= table_.Columns()) {
        return {};
    }
    return FormatCell(columns_[static_cast<std::size_t>(listColumn)].type, table_.Cell(row, listColumn));
}

std::vector<std::string> TableEditorModel::WidestRowLabels() const
{
    // These are the candidates for sizing the row-number column: the add row's "new->" and the
    // last row's number.
    std::vector<std::string> labels{LineText(Rows() * linesPerRow_, 0)};
    if (Rows() > 0) {
        labels.push_back(LineText((Rows() - 1) * linesPerRow_, 0));
    }
    return labels;
}

bool TableEditorModel::RowMarked(int row) const
{
    if (!policy.highlight || Rows() == 0) {
        return false;
    }
    // The add row is compared as the last row.
    row = std::min(row, Rows() - 1);
    const auto& ref = policy.references;
    auto equal = [&](int count) {
        // Data columns 1..count are compared with the references, so the table needs more than
        // count columns.
        if (table_.Columns() <= count) {
            return false;
        }
        for (int k = 0; k < count; ++k) {
            if (table_.Cell(row, k + 1) != ref[static_cast<std::size_t>(k)]) {
                return false;
            }
        }
        return true;
    };
    switch (policy.marks) {
    case RowMarkRule::FirstTwoKeys:
        return equal(2);
    case RowMarkRule::FirstThreeKeys:
        return equal(3);
    case RowMarkRule::FirstTwoKeysWide:
        // This is like FirstTwoKeys, but only tables with at least four columns mark.
        return table_.Columns() > 3 && equal(2);
    case RowMarkRule::None:
        break;
    }
    return false;
}

bool TableEditorModel::LineMarked(int line) const
{
    return RowMarked(RowOfLine(line));
}

int TableEditorModel::FirstEditableColumn() const
{
    return NextEditableColumn(-1, 1);
}

int TableEditorModel::LastEditableColumn() const
{
    return NextEditableColumn(ShownColumnCount(), -1);
}

int TableEditorModel::NextEditableColumn(int from, int direction) const
{
    // Only columns that are both shown and present in the table are considered.
    const int shown = std::min(ShownColumnCount(), table_.Columns());
    const int step = direction >= 1 ? 1 : -1;
    // Column 0 holds the row number and is never edited.
    const int start = step > 0 ? std::max(from + 1, 1) : std::min(from - 1, shown - 1);
    for (int k = start; k >= 1 && k < shown; k += step) {
        if (columns_[static_cast<std::size_t>(k)].editable) {
            return k;
        }
    }
    return -1;
}

bool TableEditorModel::BeginEditAt(int line, int listColumn)
{
    // The call is refused while editing, and on continuation lines, column 0, hidden or absent
    // columns and read-only columns.
    if (editing_ || line < 0 || line >= LineCount() || IsContinuationLine(line) || listColumn < 1 ||
        listColumn >= ShownColumnCount() || listColumn >= table_.Columns() ||
        !columns_[static_cast<std::size_t>(listColumn)].editable) {
        return false;
    }
    return OpenEditor(RowOfLine(line), listColumn);
}

bool TableEditorModel::OpenEditor(int row, int column)
{
    if (row < 0 || row > Rows()) {
        ShowMessageBox("Multi data over index");
        return false;
    }
    editRow_ = row;
    // The add row always starts at the first editable column, whichever column was clicked.
    if (IsAddRow(row)) {
        editColumn_ = FirstEditableColumn();
        if (editColumn_ < 0) {
            ShowMessageBox("No Editable Item");
            return false;
        }
        editorText_.assign(1, ' ');  // one blank
        mode_ = Mode::Adding;
    } else {
        editColumn_ = column;
        const double value = table_.Cell(row, column);
        // Zero shows as "0" rather than formatted, e.g. not "  0.00000" for type 2.
        editorText_ = value != 0.0 ? FormatCell(columns_[static_cast<std::size_t>(column)].type, value) : "0";
        mode_ = Mode::Normal;
    }
    editing_ = true;
    return true;
}

double TableEditorModel::ValueOfText(int column, std::string_view text) const
{
    const int type = columns_[static_cast<std::size_t>(column)].type;
    // Type 1 is parsed as an int, types 2 to 5 as a double, and other types give 0.
    if (type == 1) {
        return TextToInt(text);
    }
    return type >= 2 && type <= 5 ? TextToDouble(text) : 0.0;
}

TableEditorModel::Commit TableEditorModel::CommitText(std::string_view text)
{
    if (!editing_) {
        return Commit::NotEditing;
    }
    // Unchanged text on an existing row writes nothing, so a rounded shown value never rewrites
    // the cell. The add row always commits.
    if (!IsAddRow(editRow_) && text == editorText_) {
        return Commit::Unchanged;
    }
    // Non-number text leaves the cell unchanged and the editor open.
    if (!IsNumberText(text)) {
        return Commit::NotNumber;
    }
    const double value = ValueOfText(editColumn_, text);
    if (IsAddRow(editRow_)) {
        if (!policy.addAllowed) {
            ShowMessageBox("Unable add the data in data-number-fix state");
            mode_ = Mode::Normal;
            return Commit::Refused;
        }
        // The table grows by one row, whose index is the old Rows(), which is editRow_.
        if (!table_.Resize(table_.Columns(), Rows() + 1)) {
            return Commit::Refused;
        }
        table_.Cell(editRow_, editColumn_) = value;
        mode_ = Mode::Normal;
        // The shown text becomes the formatted value, so committing the same text again counts as
        // unchanged.
        editorText_ = FormatCell(columns_[static_cast<std::size_t>(editColumn_)].type, value);
        return Commit::Appended;
    }
    table_.Cell(editRow_, editColumn_) = value;
    editorText_ = std::string(text);
    return Commit::Written;
}

bool TableEditorModel::Move(int direction, std::string_view text)
{
    const Commit result = CommitText(text);
    // Unchanged, Written and Appended go on to move.
    if (result == Commit::NotNumber || result == Commit::NotEditing || result == Commit::Refused) {
        return false;
    }
    int row = editRow_;
    // When no editable column lies further along, the editor wraps to the next row's first or the
    // previous row's last editable column. Going forward is capped at the add row, and going back
    // from row 0 stays on row 0.
    int column = NextEditableColumn(editColumn_, direction);
    if (column < 0) {
        row = direction >= 1 ? row + 1 : std::max(row - 1, 0);
        if (row > Rows()) {
            row = Rows();
        }
        column = direction >= 1 ? FirstEditableColumn() : LastEditableColumn();
    }
    // After an append, row + 1 is the new add row, because Rows() has grown.
    editing_ = false;
    return OpenEditor(row, column);
}

bool TableEditorModel::EndEdit(std::string_view text)
{
    const Commit result = CommitText(text);
    // Only non-number text keeps the editor open; refused or unchanged text still closes it.
    if (result == Commit::NotNumber) {
        return false;
    }
    editing_ = false;
    return true;
}

void TableEditorModel::CancelEdit()
{
    editing_ = false;
    mode_ = Rows() == 0 ? Mode::Empty : Mode::Normal;
}

void TableEditorModel::FinishEdit(std::string_view text)
{
    if (!editing_) {
        return;
    }
    // The beep comes only for changed non-number text. Either way the editor closes, and the bad
    // text is lost.
    if (CommitText(text) == Commit::NotNumber && text != editorText_) {
        Beep();
    }
    CancelEdit();
}

TableLineSelectNumberList TableEditorModel::SelectedRows(const std::vector<int>& selectedLines) const
{
    // There is one entry per row plus one for the add row.
    TableLineSelectNumberList marks(Rows() + 1);
    for (const int line : selectedLines) {
        if (line < 0 || line >= LineCount()) {
            continue;
        }
        if (!IsContinuationLine(line)) {
            marks.SetFlag(RowOfLine(line), 1);
        } else {
            const int after = std::min((line + linesPerRow_ - 1) / linesPerRow_, Rows());
            if (!marks.IsSelected(after)) {
                marks.SetFlag(after, 2);
            }
        }
    }
    return marks;
}

std::vector<int> TableEditorModel::EditableColumns() const
{
    std::vector<int> editable;
    // Starting from 0 makes column 1 the first one checked.
    for (int k = NextEditableColumn(0, 1); k >= 0; k = NextEditableColumn(k, 1)) {
        editable.push_back(k);
    }
    return editable;
}

std::vector<double> TableEditorModel::RowValues(int row) const
{
    std::vector<double> values;
    for (const int k : EditableColumns()) {
        // A row outside the table, such as the add row, gives one zero per editable column.
        values.push_back(row >= 0 && row < Rows() ? table_.Cell(row, k) : 0.0);
    }
    return values;
}

bool TableEditorModel::ApplyRowValues(int row, const std::vector<double>& values)
{
    if (row < 0 || row > Rows()) {
        return false;
    }
    if (IsAddRow(row)) {
        if (!policy.addAllowed) {
            ShowMessageBox("Unable add the data in data-number-fix state");
            return false;
        }
        // The row is appended before writing, so its index equals row.
        if (!table_.Resize(table_.Columns(), Rows() + 1)) {
            return false;
        }
        mode_ = Mode::Normal;
    }
    const std::vector<int> editable = EditableColumns();
    // Values pair with the editable columns in order; extra values are ignored, and the columns
    // beyond them keep their contents.
    for (std::size_t i = 0; i < editable.size() && i < values.size(); ++i) {
        table_.Cell(row, editable[i]) = values[i];
    }
    return true;
}

}  // namespace Brisol
