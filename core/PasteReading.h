#pragma once
// What a paste decides about clipboard text besides its values: text it refuses as a whole (bytes
// that are no text, a number that is not finite or beyond double's range), and what it read but did
// not take as it stood: the word that stopped the reading, words of number cells read as 0, numbers
// beyond what the form or the table row takes, values that got no number, and lines or items that
// held fewer numbers than they take. Each paste says its findings in one message box, which stays
// until the user has read it.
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

// A word and the line (from 1) it stands on.
struct PasteWord {
    std::string text;
    int line = 0;
    bool operator==(const PasteWord&) const = default;
};

// What became of the values that a paste of a fixed count of numbers got no number for.
enum class MissingValues {
    Kept,       // they hold what they held before
    Zero,       // they were set to 0
    Delimiter,  // their points became the item's delimiter point
};

// A line (from 1), or a named item, that held fewer numbers than it takes.
struct ShortSet {
    std::string name;  // an item's name; empty for a line
    int line = 0;
    std::size_t held = 0;
    std::size_t needed = 0;
    bool operator==(const ShortSet&) const = default;
};

// What a paste read but did not take as it stood, in reading order.
class PasteFindings {
public:
    // Reading stopped at `word`, which is no number, after `read` numbers; `after` numbers followed
    // it and were not read.
    void NoteStop(const PasteWord& word, std::size_t read, std::size_t after);
    // A word of a number cell, read as 0.
    void NoteWord(std::string_view word, int line);
    // A number beyond what the form or the table row takes, left unused.
    void NoteUnused(int line);
    // The text held `held` of the `needed` numbers; nothing is noted when it held enough.
    void NoteShort(std::size_t held, std::size_t needed, MissingValues missing);
    // Numbers read one after another, `rowSize` a row: a line before the last one read held
    // `held` of them, so the rows after it took numbers of the next lines. Nothing when it held a
    // whole row.
    void NoteShortLine(int line, std::size_t held, std::size_t rowSize);
    // A table row whose line held `held` of its `rowSize` cells: the rest of the row got `fill`.
    void NoteShortRow(int line, std::size_t held, std::size_t rowSize, double fill);
    // An item that got `held` of the `needed` numbers it takes; the missing values are 0
    // (MissingValues::Zero) or those of the item's delimiter point (MissingValues::Delimiter).
    void NoteShortItem(std::string_view name, std::size_t held, std::size_t needed, MissingValues missing);

    // The words as far as a message lists them, and how many there were.
    const std::vector<PasteWord>& ListedWords() const { return words_; }
    std::size_t WordCount() const { return wordCount_; }
    std::size_t UnusedCount() const { return unused_; }
    const std::vector<int>& UnusedLines() const { return unusedLines_; }
    // The table rows filled up, as far as a message lists them.
    const std::vector<ShortSet>& ShortRows() const { return shortRows_.listed; }

    // The findings in sentences, one a line; empty when there are none.
    std::string Text() const;

private:
    // Sets as far as a message lists them, and how many there were.
    struct ShortSets {
        std::vector<ShortSet> listed;
        std::size_t count = 0;
        void Add(ShortSet set);
    };

    std::optional<PasteWord> stop_;
    std::size_t readBeforeStop_ = 0;
    std::size_t afterStop_ = 0;
    std::vector<PasteWord> words_;
    std::size_t wordCount_ = 0;
    std::size_t unused_ = 0;
    std::vector<int> unusedLines_;
    std::size_t held_ = 0;
    std::size_t needed_ = 0;
    MissingValues missing_ = MissingValues::Kept;
    ShortSets shortLines_;
    ShortSets shortRows_;
    double rowFill_ = 0.0;
    ShortSets shortItems_;
    MissingValues itemsMissing_ = MissingValues::Zero;
};

// Says `lead` (sentences of the paste's own; may be empty) and the findings in one message;
// nothing when both are empty.
void SayPasteFindings(const PasteFindings& findings, std::string_view lead = {});

// The sentence of a paste that found no number to take: "No text data on the Clipboard", and the
// word it found first, with its line, when the text held one.
std::string NoNumberText(const std::optional<PasteWord>& firstWord);

}  // namespace Brisol
