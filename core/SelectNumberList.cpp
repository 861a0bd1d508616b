/*
 * Keeps one byte flag per index, bounds-checked on read and write, and uses the flags to steer
 * line-by-line reading of pasted text. ReadLines checks the whole text once for refused content,
 * then reads it through QoTextFile and commDataContainerList::ReadLine, choosing for each line
 * which column flags to pass. ReadClipboardLines runs the same reading on the clipboard text.
 */
#include "core/SelectNumberList.h"

#include "core/ClipboardText.h"
#include "core/QoTextFile.h"
#include "core/commDataContainerList.h"

namespace Brisol {

SelectNumberList SelectNumberList::FromFlags(const std::vector<bool>& chosen)
{
    // The list is sized first because SetFlag ignores any index outside it.
    SelectNumberList list(static_cast<int>(chosen.size()));
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        list.SetFlag(static_cast<int>(i), chosen[i] ? 1 : 0);
    }
    return list;
}

std::uint8_t SelectNumberList::Flag(int index) const
{
    // A negative or too-large index reads as 0, so IsSelected answers false there.
    if (index < 0 || index >= Count()) {
        return 0;
    }
    return flags_[static_cast<std::size_t>(index)];
}

void SelectNumberList::SetFlag(int index, std::uint8_t flag)
{
    if (index >= 0 && index < Count()) {
        flags_[static_cast<std::size_t>(index)] = flag;
    }
}

bool SelectNumberList::Resize(int count)
{
    // A negative count empties the list instead of keeping the old flags.
    if (count < 0) {
        flags_.clear();
        return false;
    }
    flags_.resize(static_cast<std::size_t>(count), 0);
    return true;
}

void SelectNumberList::Assign(const SelectNumberList& other)
{
    if (&other != this) {
        flags_ = other.flags_;
    }
}

std::optional<PasteRefusal> SelectNumberList::ReadLines(std::string_view text, bool lineMode,
                                                       const LineHandler& onLine) const
{
    if (std::optional<PasteRefusal> refusal = FindNonText(text)) {
        return refusal;
    }
    QoTextFile reader(text, QoTextFile::kMemoryText);
    const SelectNumberList allNumbers;    // empty: every column a number
    const SelectNumberList allText(1);    // column 0 not flagged, and columns beyond are text
    bool atEnd = false;
    for (int line = 0; !atEnd; ++line) {
        const SelectNumberList& columns = !lineMode ? *this : (IsSelected(line) ? allNumbers : allText);
        const std::unique_ptr<commDataContainerList> cells = commDataContainerList::ReadLine(reader, atEnd, columns);
        // A refused line ends reading before onLine sees it, and that refusal becomes the answer.
        if (cells->Refusal()) {
            return cells->Refusal();
        }
        // A last read that reaches the end with no cells is not handed on. A last read with cells
        // is handed on, and then the loop stops because atEnd is set.
        if (atEnd && cells->Count() == 0) {
            break;
        }
        if (!onLine(*cells)) {
            break;
        }
    }
    return std::nullopt;
}

bool SelectNumberList::ReadClipboardLines(bool lineMode, const LineHandler& onLine,
                                          std::optional<PasteRefusal>& refusal) const
{
    const std::optional<std::string> text = GetClipboardText();
    // Without clipboard text the answer is false and `refusal` is left untouched.
    if (!text) {
        return false;
    }
    refusal = ReadLines(*text, lineMode, onLine);
    return true;
}

}  // namespace Brisol
