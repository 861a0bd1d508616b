/*
 * Lays out tab-separated text in fixed-width columns: LayoutTabbedText splits it into cells at
 * TABs and line ends and, once the second line end has passed, pads and cuts the cells through
 * PadToWidth and CutToWidth.
 */
#include "core/TabbedTextLayout.h"

#include <algorithm>

namespace Brisol {
namespace {

bool IsLineEndChar(char c)
{
    return c == '\r' || c == '\n' || c == '\a';
}

std::string Spaces(int count)
{
    return std::string(static_cast<std::size_t>(std::max(count, 0)), ' ');
}

// Cuts a cell to at most `width` bytes without splitting a UTF-8 character.
void CutToWidth(std::string& cell, int width)
{
    std::size_t length = static_cast<std::size_t>(std::max(width, 0));
    if (cell.size() <= length) {
        return;
    }
    // Steps back while the byte at the cut is a continuation byte (10xxxxxx); for example, cutting
    // "aé" (61 C3 A9) to 2 bytes backs up to 1 and leaves "a".
    while (length > 0 && (static_cast<unsigned char>(cell[length]) & 0xC0U) == 0x80U) {
        --length;
    }
    cell.resize(length);
}

}  // namespace

void PadToWidth(std::string& cell, const ColumnLayout& column)
{
    // Capped at 2^30 so that a huge string's size fits in an int.
    const int length = static_cast<int>(std::min<std::size_t>(cell.size(), 1U << 30U));
    if (length >= column.width) {
        return;
    }
    const int missing = column.width - length;
    switch (column.alignment) {
    case ColumnLayout::kLeft:
        cell += Spaces(missing);
        break;
    case ColumnLayout::kCentre:
        // For example, width 7 and a 2-byte cell: missing is 5, giving 2 spaces before the cell
        // and 3 after it.
        cell = Spaces(missing / 2) + cell + Spaces(missing - missing / 2);
        break;
    case ColumnLayout::kRight:
        cell = Spaces(missing) + cell;
        break;
    default:
        break;
    }
}

std::string LayoutTabbedText(std::string_view text, const ColumnLayout& column)
{
    std::string result;
    std::string cell;
    int lineEnds = 0;
    const std::string gap = Spaces(column.gap);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\t') {
            if (lineEnds >= 2) {
                PadToWidth(cell, column);
                CutToWidth(cell, column.width);
                result += gap;
            }
            result += cell;
            cell.clear();
        } else if (IsLineEndChar(c)) {
            ++lineEnds;
            if (lineEnds >= 2) {
                PadToWidth(cell, column);
                result += gap;
                // From here on, two adjacent line-end characters such as CR LF are consumed as one
                // line end.
                if (i + 1 < text.size() && IsLineEndChar(text[i + 1])) {
                    ++i;
                }
            }
            result += cell;
            result += "\r\n";
            cell.clear();
        } else {
            cell += c;
        }
    }
    // A trailing TAB or line end leaves the cell empty, so nothing more is added.
    if (!cell.empty()) {
        result += gap;
        result += cell;
    }
    return result;
}

int MaxTabsPerLine(std::string_view text)
{
    int most = 0;
    int tabs = 0;
    for (const char c : text) {
        if (c == '\t') {
            ++tabs;
        } else if (IsLineEndChar(c)) {
            // TABs after the last line end never reach the maximum, so a text with no line end
            // gives 0.
            most = std::max(most, tabs);
            tabs = 0;
        }
    }
    return most;
}

}  // namespace Brisol
