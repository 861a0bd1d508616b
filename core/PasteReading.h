#pragma once
// What a paste decides about clipboard text besides its values: text it refuses as a whole (bytes
// that are no text, a number that is not finite or beyond double's range), cells of number columns
// whose words were read as 0, and forms that got fewer numbers than they take. Each finding is said
// in one message box, which stays until the user has read it.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Brisol {

// Why a paste takes nothing of the text.
struct PasteRefusal {
    enum class Cause {
        NotText,    // a NUL or U+FFFD character: bytes that were no text (UTF-16 offered as text)
        NotFinite,  // a token that reads as a number but is not finite or beyond double's range
    };
    Cause cause = Cause::NotFinite;
    std::string token;  // NotFinite: the token; NotText: "NUL" or "U+FFFD"
    int line = 0;       // from 1
    bool operator==(const PasteRefusal&) const = default;
};

// The first NUL or U+FFFD character of `text` as a refusal naming its line (lines end at CR, LF
// and CR LF).
std::optional<PasteRefusal> FindNonText(std::string_view text);

// How a cell of a number column reads: a number; a word (`value` 0); or a token that is refused:
// number characters beyond double's range ("1e400", "-1e400", "1e-400"), or "inf", "infinity" or
// "nan" in any case, with an optional sign.
enum class NumberCell { Number, Word, Refused };
NumberCell ReadNumberCell(std::string_view text, double& value);

// Adds `line` to `lines` unless it is the last one there (lines are noted in reading order).
void NoteLine(std::vector<int>& lines, int line);

// Shows why the paste takes nothing; true when it was refused (the caller then changes nothing).
bool RefusePaste(const std::optional<PasteRefusal>& refusal);
// The sentence that names the lines where words in number cells were read as 0; empty when there
// were none.
std::string WordsReadAsZeroText(const std::vector<int>& lines);
// Says that sentence in a message; nothing when there were no such lines.
void SayWordsReadAsZero(const std::vector<int>& lines);
// Says that the clipboard held `held` of the `needed` numbers; nothing when it held enough.
void SayFewerNumbers(std::size_t held, std::size_t needed);

}  // namespace Brisol
