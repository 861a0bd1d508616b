/*
 * Fills the paste table from clipboard lines in one of two layouts. StoreRow turns each line into
 * one row. StoreColumn makes the rows from its first line with cells, then fills one value slot of
 * every row with each later line. Both read cells through ValueOf, which notes text cells as
 * words, and both note every number past the cells they take as unused. Clear must run first:
 * StoreColumn treats an empty row list as the sign that a line makes the rows, and valueSlot_
 * carries over from one column line to the next.
 */
#include "model/RgbwPasteTable.h"

#include <algorithm>
#include <string_view>

#include "core/PasteReading.h"
#include "core/commDataContainerList.h"

namespace Brisol {
namespace {

// How many numbers `cell` holds: one a number cell; a text cell (beyond the number columns, or on
// a line beyond the number lines) as many as the tokens of its text that read as numbers, since in
// a line with a TAB such a cell runs to the next TAB.
int NumbersIn(const commDataContainer& cell)
{
    // Only a text cell can hold several numbers. A number cell counts one and every other kind
    // counts none.
    if (cell.kind != commDataContainer::kText) {
        return cell.kind == commDataContainer::kNumber ? 1 : 0;
    }
    int count = 0;
    std::string_view rest = cell.text;
    while (!rest.empty()) {
        // Tokens end at a space, TAB, comma or question mark. Two separators in a row give an
        // empty token, which is still passed to ReadNumberCell.
        const std::size_t end = rest.find_first_of(" \t,?");
        double value = 0.0;
        if (ReadNumberCell(rest.substr(0, end), value) == NumberCell::Number) {
            ++count;
        }
        // With no separator left, the whole rest was the last token, so the loop ends.
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    return count;
}

}  // namespace

void RgbwPasteTable::Clear()
{
    rows_.clear();
    valueSlot_ = 0;
    leftOut_ = 0;
    // Goes back to all twelve values, so a TakeValues from an earlier paste does not carry over.
    taken_ = kValuesPerRow;
    findings_ = PasteFindings();
}

void RgbwPasteTable::TakeValues(int count)
{
    // A negative count takes no value, and anything above 12 takes 12.
    taken_ = std::clamp(count, 0, kValuesPerRow);
}

double RgbwPasteTable::ValueOf(const commDataContainerList& line, int cell)
{
    const commDataContainer& value = line[cell];
    if (value.kind == commDataContainer::kText) {
        findings_.NoteWord(value.text, line.Line());
    }
    return value.kind == commDataContainer::kNumber ? value.value : 0.0;
}

void RgbwPasteTable::NoteUnusedFrom(const commDataContainerList& line, int first)
{
    for (int c = first; c < line.Count(); ++c) {
        // A text cell can be noted several times, once per number token it holds.
        for (int k = NumbersIn(line[c]); k > 0; --k) {
            findings_.NoteUnused(line.Line());
        }
    }
}

bool RgbwPasteTable::StoreRow(const commDataContainerList& line, bool nameColumn)
{
    // False stops the line reader, so an empty line ends the data.
    if (line.Count() == 0 || line[0].kind == commDataContainer::kEmpty) {
        return false;
    }
    // A full table still answers true, so reading goes on and every further data set is counted in
    // leftOut_.
    if (RowCount() >= kMaxRows) {
        ++leftOut_;
        return true;
    }
    Row row;
    int first = 0;
    // A number first cell is a value even with nameColumn, so a line without a name keeps all its
    // numbers.
    if (nameColumn && line[0].kind == commDataContainer::kText) {
        row.name = line[0].text;
        first = 1;
    }
    // Stops at taken_ or at the line's end, whichever comes first. Example: with taken_ 12 the
    // line "A 1 2 3" gives name A, values 1 2 3 with the remaining nine at 0, and held 3.
    for (int k = 0; k < taken_ && first + k < line.Count(); ++k) {
        row.values[static_cast<std::size_t>(k)] = ValueOf(line, first + k);
        row.held += line[first + k].kind != commDataContainer::kEmpty ? 1 : 0;
    }
    // When the line is shorter than first + taken_, nothing is noted.
    NoteUnusedFrom(line, first + taken_);
    rows_.push_back(std::move(row));
    return true;
}

bool RgbwPasteTable::StoreColumn(const commDataContainerList& line)
{
    // A line with no cell makes no rows, so the next line gets its turn at making them.
    if (rows_.empty()) {
        if (line.Count() == 0) {
            return true;
        }
        const bool names = line[0].kind == commDataContainer::kText;
        const int wanted = names ? commDataContainer::kText : commDataContainer::kNumber;
        // The rows run over the leading cells of the first cell's kind; the first cell of another
        // kind ends them.
        for (int c = 0; c < line.Count() && line[c].kind == wanted; ++c) {
            // Cells past 999 are counted as left out, and the loop keeps going so that every one
            // of them is counted.
            if (c >= kMaxRows) {
                ++leftOut_;
                continue;
            }
            Row& row = rows_.emplace_back();
            if (names) {
                row.name = line[c].text;
            } else {
                row.values[0] = line[c].value;
                row.held = 1;
            }
        }
        // A line of numbers already filled slot 0, so the next line fills slot 1. If no rows were
        // made, the next line again tries to make them.
        valueSlot_ = names || rows_.empty() ? 0 : 1;
        return true;
    }
    if (valueSlot_ >= taken_) {
        NoteUnusedFrom(line, 0);
        return true;
    }
    for (int c = 0; c < RowCount(); ++c) {
        Row& row = rows_[static_cast<std::size_t>(c)];
        // A row beyond the line's last cell gets 0 and is not counted in held.
        row.values[static_cast<std::size_t>(valueSlot_)] = c < line.Count() ? ValueOf(line, c) : 0.0;
        row.held += c < line.Count() && line[c].kind != commDataContainer::kEmpty ? 1 : 0;
    }
    // Cells beyond the last row are extra data sets in this line, so they are noted as unused.
    NoteUnusedFrom(line, RowCount());
    ++valueSlot_;
    return true;
}

RgbwPasteTable& TheRgbwPasteTable()
{
    // Built on first use and kept for the rest of the process.
    static RgbwPasteTable table;
    return table;
}

void ClearRgbwPasteTable()
{
    TheRgbwPasteTable().Clear();
}

bool StoreRgbwPasteRow(const commDataContainerList& line, bool nameColumn)
{
    return TheRgbwPasteTable().StoreRow(line, nameColumn);
}

bool StoreRgbwPasteColumn(const commDataContainerList& line)
{
    return TheRgbwPasteTable().StoreColumn(line);
}

}  // namespace Brisol
