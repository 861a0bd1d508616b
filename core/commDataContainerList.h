#pragma once
// The cells of one line of text read field by field (clipboard tables and lines).
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/PasteReading.h"

namespace Brisol {

class QoTextFile;
class SelectNumberList;

struct commDataContainer {
    enum Kind { kNumber = 0, kText = 1, kEmpty = 2 };
    int kind = kEmpty;
    double value = 0.0;
    std::string text;
};

class commDataContainerList {
public:
    int Count() const { return static_cast<int>(cells_.size()); }
    commDataContainer& operator[](int index) { return cells_.at(static_cast<std::size_t>(index)); }
    const commDataContainer& operator[](int index) const { return cells_.at(static_cast<std::size_t>(index)); }

    // Reads one line of fields with QoTextFile::ReadField. A field becomes a number cell when
    // `numberColumns` is empty or flags its column (columns beyond the selection are text), else a
    // text cell. A field in a number column that is not a whole number becomes a text cell holding
    // its text (value 0); one that reads as a number but is not finite or beyond double's range
    // also gives the line its Refusal. An empty field before ',' or '?' is an empty cell. In a line
    // that holds a TAB after its first field's start, a field of a text column runs to the next TAB
    // (a spreadsheet's cell: a name with spaces). A line end, the end of the data or an over-long
    // field ends the line; `atEnd` tells whether the data are exhausted.
    static std::unique_ptr<commDataContainerList> ReadLine(QoTextFile& reader, bool& atEnd,
                                                           const SelectNumberList& numberColumns);

    // The line of the text (from 1) the cells were read from.
    int Line() const { return line_; }
    // The first number cell of the line that was refused.
    const std::optional<PasteRefusal>& Refusal() const { return refusal_; }

    // Grows the list by one text cell holding a copy of `text`.
    void AddText(std::string_view text);
    // n cells; the first min(old, n) keep theirs, new ones are empty; a negative n empties the list.
    void SetCount(int count);

private:
    std::vector<commDataContainer> cells_;
    int line_ = 0;
    std::optional<PasteRefusal> refusal_;
};

}  // namespace Brisol
