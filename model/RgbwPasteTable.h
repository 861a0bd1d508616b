#pragma once
// The table that clipboard text is read into when several RGBW items are pasted at once: one row
// per data set, each with an optional name and a fixed row of values (the coordinates of R, G, B
// and W in the item's colour system, missing numbers 0). Twelve values a row hold four colours of
// three components, so XYZ, L*a*b* and the other three-component systems paste whole.
//
// The process keeps one table, filled and read on the user-interface thread only: a paste clears
// it, the clipboard line reader fills it through one of the two Store functions, and the paste
// turns its rows into items. It keeps the last paste's rows until the next clear.
#include <optional>
#include <string>
#include <vector>

#include "core/PasteReading.h"

namespace Brisol {

class commDataContainerList;

// How the pasted text is laid out: form 1 and 2 one line per item ([name] R G B W, and W R G B),
// form 3 and 4 one line per coordinate with one column per item (R G B W, and W R G B), an optional
// line or column of names first.
struct RgbwMultiPasteForm {
    int form = 1;
    bool nameColumn = true;
};

class RgbwPasteTable {
public:
    static constexpr int kMaxRows = 999;
    static constexpr int kValuesPerRow = 12;

    struct Row {
        std::optional<std::string> name;
        std::vector<double> values = std::vector<double>(kValuesPerRow, 0.0);
        int held = 0;  // the values the text gave, words read as 0 among them; the rest are 0
    };

    // Drops every row and finding, restarts the value slot and the count of data sets left out,
    // and takes every value of a row again.
    void Clear();
    // How many values of a row the items take (at most kValuesPerRow); numbers of the text beyond
    // them are noted as left unused.
    void TakeValues(int count);
    // One line of the row layout becomes a new row: with `nameColumn` a text first cell is the
    // row's name, otherwise the first cell is the first value (text gives 0). The values that
    // TakeValues names are taken, numbers beyond them are noted; missing ones are 0 (the row's
    // `held` counts those the line gave). False (reading stops) when the line has no cell or its
    // first cell is empty, so an empty line ends the data. Once the table is full a line is only
    // counted as left out.
    bool StoreRow(const commDataContainerList& line, bool nameColumn);
    // One line of the column layout. The first line that has cells makes the rows, one per leading
    // text cell (their names) or per leading number cell (their first values), those beyond
    // kMaxRows counted as left out. Each later line fills the next value of every row: the row's
    // cell when it is a number, else 0 (counted in `held` unless the line had no cell for the row);
    // its numbers beyond the rows are noted. The numbers of the lines after the last value taken
    // are noted too. Always true.
    bool StoreColumn(const commDataContainerList& line);

    int RowCount() const { return static_cast<int>(rows_.size()); }
    // How many values of a row the items take.
    int Taken() const { return taken_; }
    // The data sets of the text that found the table full.
    int LeftOut() const { return leftOut_; }
    const Row& GetRow(int index) const { return rows_.at(static_cast<std::size_t>(index)); }
    // The words taken as values of 0 and the numbers left unused.
    const PasteFindings& Findings() const { return findings_; }

private:
    // The value of `cell`: its number, or 0 for an empty cell and for a text cell, which is noted
    // as a word.
    double ValueOf(const commDataContainerList& line, int cell);
    // Notes each cell of `line` from `first` on that holds a number as left unused.
    void NoteUnusedFrom(const commDataContainerList& line, int first);

    std::vector<Row> rows_;
    int valueSlot_ = 0;
    int leftOut_ = 0;
    int taken_ = kValuesPerRow;
    PasteFindings findings_;
};

// The process-wide table.
RgbwPasteTable& TheRgbwPasteTable();
void ClearRgbwPasteTable();
// The clipboard-line callbacks of the two layouts on the process-wide table.
bool StoreRgbwPasteRow(const commDataContainerList& line, bool nameColumn);
bool StoreRgbwPasteColumn(const commDataContainerList& line);

}  // namespace Brisol
