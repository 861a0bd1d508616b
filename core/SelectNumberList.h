#pragma once
// One selection flag per index (rows of a table, columns or lines of clipboard text); bit 0 of a
// flag set means selected.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/PasteReading.h"

namespace Brisol {

class commDataContainerList;

class SelectNumberList {
public:
    SelectNumberList() = default;
    explicit SelectNumberList(int count) { Resize(count); }
    // One entry per flag: 1 where the flag is set, else 0.
    static SelectNumberList FromFlags(const std::vector<bool>& chosen);

    int Count() const { return static_cast<int>(flags_.size()); }
    // The flag of `index`; 0 outside the list.
    std::uint8_t Flag(int index) const;
    // Sets the flag of `index`; an index outside the list is ignored.
    void SetFlag(int index, std::uint8_t flag);
    bool IsSelected(int index) const { return (Flag(index) & 1U) != 0; }

    // Existing flags are kept, new ones 0; a negative count empties the list and answers false.
    bool Resize(int count);
    // Copies the other's flags.
    void Assign(const SelectNumberList& other);

    // Hands each line of `text`, as a new list of cells, to `onLine` until the text ends or
    // `onLine` answers false. Without line mode the flags select the number columns (an empty list:
    // every column a number); in line mode they select lines: a selected line is read with every
    // column a number, any other with every column text. In a line that holds a TAB a text cell
    // runs to the next TAB (commDataContainerList::ReadLine). Text holding NUL or U+FFFD, or a
    // number cell that reads as a number but is not finite or beyond double's range, is refused:
    // reading ends before that line is handed on, and the refusal is the answer.
    using LineHandler = std::function<bool(commDataContainerList& line)>;
    std::optional<PasteRefusal> ReadLines(std::string_view text, bool lineMode, const LineHandler& onLine) const;
    // The same on the clipboard's text, the refusal in `refusal`; false when the clipboard holds no
    // text.
    bool ReadClipboardLines(bool lineMode, const LineHandler& onLine, std::optional<PasteRefusal>& refusal) const;

private:
    std::vector<std::uint8_t> flags_;
};

}  // namespace Brisol
