#pragma once
// Fixed-width layout of tab-separated text (the summary window).
#include <string>
#include <string_view>

namespace Brisol {

struct ColumnLayout {
    enum Alignment { kLeft = 0, kCentre = 1, kRight = 2 };
    int width = 0;      // column width in bytes
    int gap = 0;        // spaces before each cell
    int alignment = kLeft;  // other values add no spaces
};

// Pads a cell shorter than the width with width - length spaces: all after it (left), half
// (rounded down) before and the rest after (centre), all before (right). A cell at or over the
// width is unchanged.
void PadToWidth(std::string& cell, const ColumnLayout& column);

// Lays out tab-separated text. Until the second line-end character (CR, LF or BEL), a TAB appends
// the cell as it is and the first line-end appends the cell and CR LF. From the second line-end
// character on, a TAB appends the gap and the cell padded to the width or cut to it; a line end
// appends the gap, the padded cell (never cut) and CR LF, and a line-end character directly after it
// is skipped. A non-empty last cell is appended with its gap, unpadded.
std::string LayoutTabbedText(std::string_view text, const ColumnLayout& column);

// The largest number of TABs in one line, counting only lines that end in CR, LF or BEL.
int MaxTabsPerLine(std::string_view text);

}  // namespace Brisol
