#pragma once
// What a numeric table editor decides: the list lines that show a table (several lines per data
// row, an add line at the end), the cell editor's text, the commit of a typed cell, the moves of
// the editor, the marks of rows that equal reference values, and the rows that a selection of list
// lines stands for. The list widget shows what it answers; the cell editor is a plain edit box
// that the widget lays on the cell.
//
// The two table editors differ only by their policy: whether the add line may add a row, and how
// rows are marked.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "controls/TableLineSelectNumberList.h"
#include "core/S2d_fmap.h"

namespace Brisol {

// One table column: how it is shown and whether its cells are edited.
struct TableColumn {
    int type = 0;  // 0 not shown, 1 integer "%d", 2 "%9.5f", 3 to 5 "%.15g"
    std::string title;
    int width = 0;
    bool editable = false;
};

enum class RowMarkRule {
    None,
    FirstTwoKeys,       // cells 1 and 2 equal references 1 and 2
    FirstThreeKeys,     // cells 1, 2 and 3 equal references 1, 2 and 3
    FirstTwoKeysWide,   // as FirstTwoKeys, only in tables of more than 3 columns
};

struct TableEditorPolicy {
    bool addAllowed = true;
    RowMarkRule marks = RowMarkRule::None;
    bool highlight = true;
    std::array<double, 3> references{};
};

// The text of a cell shown by its column type; empty for a type that is not shown.
std::string FormatCell(int type, double value);

class TableEditorModel {
public:
    enum class Mode { Empty = 1, Normal = 2, Adding = 3 };
    enum class Commit { NotEditing, NotNumber, Refused, Unchanged, Written, Appended };

    // A new size (cells kept when it is unchanged, otherwise zero-filled) and fresh column records
    // for the owner to fill. A negative row count shows a message and gives an empty table.
    bool SetTableSize(int columns, int rows);
    // The data editor's columns: record 0 the row number (type 1, width 40, fixed), the others
    // type 3, width 75, editable, titled by `headers` (or "-").
    void SetColumnHeaders(int columns, const std::vector<std::string>& headers);
    // `extraLines` (0 to 255) further list lines per data row.
    void SetLinesPerRow(int extraLines);
    // Takes over a table changed outside (a paste, a row command); an open edit is dropped.
    void ReplaceTable(const S2d_fmap& table);

    const S2d_fmap& Table() const { return table_; }
    const std::vector<TableColumn>& Columns() const { return columns_; }
    std::vector<TableColumn>& Columns() { return columns_; }
    int Rows() const { return table_.Rows(); }
    int LinesPerRow() const { return linesPerRow_; }
    Mode CurrentMode() const { return mode_; }

    // The list: (rows + 1) x lines per row lines; one column per leading record whose type is not 0.
    int LineCount() const;
    int ShownColumnCount() const;
    int RowOfLine(int line) const { return line / linesPerRow_; }
    bool IsContinuationLine(int line) const { return line % linesPerRow_ != 0; }
    bool IsAddRow(int row) const { return row == Rows(); }
    std::string LineText(int line, int listColumn) const;
    // The texts of list column 0 that take the most room: the add line's and the last row's number.
    std::vector<std::string> WidestRowLabels() const;
    // True for lines of a row whose keys equal the references (the add line takes the last row's).
    bool LineMarked(int line) const;

    // Editing.
    bool Editing() const { return editing_; }
    int EditRow() const { return editRow_; }
    int EditColumn() const { return editColumn_; }
    const std::string& EditorText() const { return editorText_; }
    // A click on a list cell: opens the editor when the cell is editable and nothing is edited.
    bool BeginEditAt(int line, int listColumn);
    // Opens the editor on (row, column); on the add line, on its first editable column.
    bool OpenEditor(int row, int column);
    // Writes the typed text into the edited cell (appending a row on the add line). A text that
    // did not change writes nothing.
    Commit CommitText(std::string_view text);
    // Commits, then moves to the next (direction >= 1) or previous editable cell, over row ends and
    // onto the add line. False when the commit failed (the editor stays).
    bool Move(int direction, std::string_view text);
    // The focus left the editor: commit and close; false (the editor stays) when the text is no
    // number.
    bool EndEdit(std::string_view text);
    // Closes the editor without writing (Escape).
    void CancelEdit();
    // Ends an open edit before a row, clipboard or menu command: a number is committed, any other
    // text discarded with a beep.
    void FinishEdit(std::string_view text);

    // The rows that a selection of list lines stands for (rows + 1 entries).
    TableLineSelectNumberList SelectedRows(const std::vector<int>& selectedLines) const;

    // The one-row dialog: editable data columns, the values of a row in them (zeros on the add
    // line), and OK writing them back (appending on the add line). False when nothing was written.
    std::vector<int> EditableColumns() const;
    std::vector<double> RowValues(int row) const;
    bool ApplyRowValues(int row, const std::vector<double>& values);

    TableEditorPolicy policy;

private:
    int FirstEditableColumn() const;
    int LastEditableColumn() const;
    int NextEditableColumn(int from, int direction) const;
    double ValueOfText(int column, std::string_view text) const;
    bool RowMarked(int row) const;

    S2d_fmap table_;
    std::vector<TableColumn> columns_;
    Mode mode_ = Mode::Empty;
    int linesPerRow_ = 2;
    int editRow_ = 0;
    int editColumn_ = 0;
    bool editing_ = false;
    std::string editorText_;
};

}  // namespace Brisol
