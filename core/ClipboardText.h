#pragma once
// Plain text between the clipboard and the program, cut into numbers, rows and cells. The readers
// work on UTF-8 text; the system clipboard is reached only through the clipboard port.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/PasteReading.h"

namespace Brisol {

class S2d_fmap;

// The clipboard's text, or nothing when it holds none or cannot be opened.
std::optional<std::string> GetClipboardText();
// Replaces the clipboard's content by `text`; false for an empty text (the clipboard is left as it
// is) or when the clipboard refuses it.
bool SetClipboardText(std::string_view text);

// The numbers of `text`: full-width characters are folded to ASCII, then number tokens are taken
// (separators TAB, LF, CR, space, ',' and '?'; comments skipped) until the first token that is not
// a number, or the end. Text holding NUL or U+FFFD, or a token before that stop that reads as a
// number but is not finite or beyond double's range, is refused, with no number.
struct PastedNumbers {
    std::vector<double> values;
    std::vector<int> lines;         // the line (from 1) of each value
    std::optional<PasteWord> stop;  // the word that ended the reading
    std::size_t afterStop = 0;      // the tokens after it that read as numbers, not read
    std::optional<PasteRefusal> refusal;
};
PastedNumbers ReadNumbersFromText(std::string_view text);
// The same on the clipboard's text; no number when there is none.
PastedNumbers ReadClipboardNumbers();
// The clipboard's numbers for a paste. Nothing, after one message, when the text is refused or
// holds no number ("No text data on the Clipboard", and the word the text begins with).
std::optional<PastedNumbers> NumbersToPaste();
// Says in one message what a paste that takes the first `taken` of `read`'s numbers left: the
// word that stopped the reading with what the text held after it, the numbers beyond `taken` with
// their lines, or how many it lacked and what became of the values that got none. With `rowSize`
// (numbers read one after another into rows of that many), also the lines before the last one
// read that held fewer numbers than a row, whose rows took numbers of the lines after them.
void SayNumbersTaken(const PastedNumbers& read, std::size_t taken, MissingValues missing, std::size_t rowSize = 0);

// `text` as a table of `columns` columns (0 when below 1) and one row per line. Fields are
// separated by TAB, space, ',' or '?' (no comment handling, no folding). Cell j of a row is the
// number of field j; 0 when that field is a word, which is noted with its line; `fill` when the
// field is empty (two separators with nothing between) or missing at the end of the line, and such
// a row is noted with its line. Fields beyond `columns` are ignored; those that hold numbers are
// noted as left unused. A line yields a row unless it is the final line and has no field. Reading
// stops at S2d_fmap::kMaxCells cells. Text holding NUL or U+FFFD, or a field that reads as a number
// but is not finite or beyond double's range, is refused, with no table.
struct PastedTable {
    std::unique_ptr<S2d_fmap> table;
    std::optional<PasteRefusal> refusal;
    PasteFindings findings;  // words read as 0, numbers left unused, rows filled up
};
PastedTable ReadTableFromText(std::string_view text, int columns, double fill);
// The same on the clipboard's text; no table when there is none.
PastedTable ReadClipboardTable(int columns, double fill);

// The table as text: each cell "%.15g", cells separated by TAB, rows by "\n", none after the last
// row.
std::string TableToText(const S2d_fmap& table);

}  // namespace Brisol
