#pragma once
// The summary window's table read from a summary text: one row per line, one cell per TAB-separated
// field. Columns: the row number, then as many fields as the line with the most TABs holds, plus
// two spare ones. The fields are kept in one buffer, and a row only holds the fields its line has,
// so that a summary of a hundred thousand lines fills the table in one pass and in memory that
// grows with the text.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Brisol {

class SummaryTable {
public:
    // SummaryViewDlg::FillRows: reads `text` (CR, LF and BEL end lines; CR LF is one line end, CR LF CR LF gives one empty
    // row). Characters left after a line end start a new row, so a text ending in a line end gives
    // an empty last row; an empty text gives one empty row.
    void Fill(std::string_view text);

    // The table's columns, the row-number column included (at least 3).
    int ColumnCount() const { return columns_; }
    int RowCount() const { return static_cast<int>(rowFields_.size()) - 1; }
    // The field in `column` (1 to ColumnCount() - 1) of `row`; empty outside the table.
    std::string_view Cell(int row, int column) const;

    // The largest number of TABs on one line of `text`.
    static int MostTabsOnALine(std::string_view text);

private:
    std::string chars_;
    std::vector<std::size_t> fieldEnds_;  // end of each field in chars_, row by row
    std::vector<std::size_t> rowFields_{0};  // index of each row's first field in fieldEnds_, and the end
    int columns_ = 3;
};

}  // namespace Brisol
