/*
 * Reading a pasted text feeds PasteFindings through its Note methods: a stop word, short lines,
 * rows and items, words and unused lines. Text then joins one sentence per kind of finding, each
 * loaded by its string id and filled by CFormat, and SayPasteFindings shows them in one message
 * box. Beforehand, FindNonText and RefusePaste turn away a paste that holds NUL or U+FFFD, and
 * ReadNumberCell sorts each token into a number, a word or a refusal. Lines, words and sets are
 * listed up to kListed each, with any beyond given only as a count.
 */
#include "core/PasteReading.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "core/CFormat.h"
#include "core/MessageQuote.h"
#include "core/QoTextFile.h"
#include "core/StringTable.h"
#include "platform/UserPrompt.h"

namespace Brisol {
namespace {

constexpr unsigned kNotFiniteText = 14201;
constexpr unsigned kNotTextText = 14202;
constexpr unsigned kWordsText = 14203;
constexpr unsigned kMoreLinesText = 14204;
constexpr unsigned kShortKeptText = 14205;
constexpr unsigned kShortZeroText = 14206;
constexpr unsigned kShortDelimiterText = 14207;
constexpr unsigned kWordOnLineText = 14208;
constexpr unsigned kMoreWordsText = 14209;
constexpr unsigned kUnusedText = 14210;
constexpr unsigned kFirstWordText = 14211;
constexpr unsigned kNoNumberText = 14212;
constexpr unsigned kStopText = 14213;
constexpr unsigned kStopAtEndText = 14214;
constexpr unsigned kStopShortKeptText = 14215;
constexpr unsigned kStopShortZeroText = 14216;
constexpr unsigned kStopShortDelimiterText = 14217;
constexpr unsigned kShortLinesText = 14218;
constexpr unsigned kShortRowsText = 14219;
constexpr unsigned kShortLineText = 14220;
constexpr unsigned kShortItemsZeroText = 14221;
constexpr unsigned kShortItemsDelimiterText = 14222;
constexpr unsigned kShortItemText = 14223;

// The most line numbers, or words, a message lists.
constexpr std::size_t kListed = 10;

// These are the bytes searched for as U+FFFD; finding them marks the paste as not text.
constexpr std::string_view kReplacementCharacter = "\xef\xbf\xbd";

// The line (from 1) of the byte at `offset`: CR, LF and CR LF end a line.
int LineAt(std::string_view text, std::size_t offset)
{
    int line = 1;
    for (std::size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n'))) {
            ++line;
        }
    }
    return line;
}

bool SameLetters(std::string_view text, std::string_view lower)
{
    // Only the text side is lowered, so `lower` must already be given in lower case.
    return text.size() == lower.size() && std::equal(text.begin(), text.end(), lower.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == b;
           });
}

// "inf", "infinity" or "nan" in any case, with an optional sign: what strtod reads as no finite
// number.
bool NamesNonFinite(std::string_view text)
{
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        text.remove_prefix(1);
    }
    return SameLetters(text, "inf") || SameLetters(text, "infinity") || SameLetters(text, "nan");
}

std::string LineList(const std::vector<int>& lines)
{
    std::string list;
    for (std::size_t i = 0; i < lines.size() && i < kListed; ++i) {
        list += CFormat(i == 0 ? "%d" : ", %d", lines[i]);
    }
    if (lines.size() > kListed) {
        // Beyond kListed lines, the ten listed are wrapped in a text that also gives how many were
        // left out, for example 3 of 13.
        list = CFormat(LoadResString(kMoreLinesText).c_str(), list.c_str(), lines.size() - kListed);
    }
    return list;
}

std::string WordOnLine(const PasteWord& word)
{
    return CFormat(LoadResString(kWordOnLineText).c_str(), QuoteForMessage(word.text).c_str(), word.line);
}

std::string WordList(const std::vector<PasteWord>& words, std::size_t count)
{
    std::string list;
    for (const PasteWord& word : words) {
        // words holds at most kListed entries, while count is the full number noted.
        list += (list.empty() ? "" : ", ") + WordOnLine(word);
    }
    if (count > words.size()) {
        list = CFormat(LoadResString(kMoreWordsText).c_str(), list.c_str(), count - words.size());
    }
    return list;
}

// The sets as a list: lines as "2 (2 of 3)", items by their quoted names.
std::string ShortSetList(const std::vector<ShortSet>& sets, std::size_t count)
{
    std::string list;
    for (const ShortSet& set : sets) {
        list += list.empty() ? "" : ", ";
        list += set.name.empty() ? CFormat(LoadResString(kShortLineText).c_str(), set.line, set.held, set.needed)
                                 : CFormat(LoadResString(kShortItemText).c_str(), QuoteForMessage(set.name).c_str(),
                                           set.held, set.needed);
    }
    if (count > sets.size()) {
        // count beyond the listed sets means the list is full, so front exists. Sets without a
        // name are lines, so they take the lines wording.
        const unsigned more = sets.front().name.empty() ? kMoreLinesText : kMoreWordsText;
        list = CFormat(LoadResString(more).c_str(), list.c_str(), count - sets.size());
    }
    return list;
}

unsigned ShortText(MissingValues missing, bool afterStop)
{
    switch (missing) {
    case MissingValues::Kept:
        return afterStop ? kStopShortKeptText : kShortKeptText;
    case MissingValues::Zero:
        break;
    case MissingValues::Delimiter:
        return afterStop ? kStopShortDelimiterText : kShortDelimiterText;
    }
    // Zero and any value outside the three named cases fall through to the zero texts.
    return afterStop ? kStopShortZeroText : kShortZeroText;
}

void AddSentence(std::string& text, std::string_view sentence)
{
    // Empty sentences are skipped, and a newline goes only between two sentences.
    if (sentence.empty()) {
        return;
    }
    if (!text.empty()) {
        text += '\n';
    }
    text += sentence;
}

}  // namespace

std::optional<PasteRefusal> FindNonText(std::string_view text)
{
    // find gives npos, the largest size_t, when a mark is absent, so min picks whichever of NUL
    // and U+FFFD comes first.
    const std::size_t nul = text.find('\0');
    const std::size_t replacement = text.find(kReplacementCharacter);
    const std::size_t first = std::min(nul, replacement);
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    return PasteRefusal{PasteRefusal::Cause::NotText, first == nul ? "NUL" : "U+FFFD", LineAt(text, first)};
}

NumberCell ReadNumberCell(std::string_view text, double& value)
{
    // An out-of-range number is refused rather than kept as a word. A non-number is refused only
    // when it names inf or nan.
    switch (QoTextFile::ReadNumber(text, value)) {
    case NumberToken::Number:
        return NumberCell::Number;
    case NumberToken::OutOfRange:
        return NumberCell::Refused;
    case NumberToken::NotNumber:
        break;
    }
    return NamesNonFinite(text) ? NumberCell::Refused : NumberCell::Word;
}

void NoteLine(std::vector<int>& lines, int line)
{
    // Only a repeat of the last line is dropped, so notes made from one line in a row list that
    // line once.
    if (lines.empty() || lines.back() != line) {
        lines.push_back(line);
    }
}

bool RefusePaste(const std::optional<PasteRefusal>& refusal)
{
    if (!refusal) {
        return false;
    }
    if (refusal->cause == PasteRefusal::Cause::NotText) {
        // The not-text token is one of the two fixed names and is shown unquoted; other tokens
        // come from the paste and go through QuoteForMessage.
        ShowMessageBox(CFormat(LoadResString(kNotTextText).c_str(), refusal->token.c_str(), refusal->line));
    } else {
        ShowMessageBox(
            CFormat(LoadResString(kNotFiniteText).c_str(), QuoteForMessage(refusal->token).c_str(), refusal->line));
    }
    // True tells the caller the paste was refused and a message was already shown.
    return true;
}

void PasteFindings::ShortSets::Add(ShortSet set)
{
    // Only the first kListed sets are kept for the message, but count keeps rising so the message
    // can say how many more there were.
    if (listed.size() < kListed) {
        listed.push_back(std::move(set));
    }
    ++count;
}

void PasteFindings::NoteStop(const PasteWord& word, std::size_t read, std::size_t after)
{
    // A later stop replaces an earlier one, so only the last stop noted is reported.
    stop_ = word;
    readBeforeStop_ = read;
    afterStop_ = after;
}

void PasteFindings::NoteShortLine(int line, std::size_t held, std::size_t rowSize)
{
    if (held < rowSize) {
        // A full line is not noted; held equal to rowSize means nothing is missing.
        shortLines_.Add(ShortSet{{}, line, held, rowSize});
    }
}

void PasteFindings::NoteShortRow(int line, std::size_t held, std::size_t rowSize, double fill)
{
    if (held < rowSize) {
        shortRows_.Add(ShortSet{{}, line, held, rowSize});
        // Only the fill of the last short row is kept, and Text shows that one value for all short
        // rows.
        rowFill_ = fill;
    }
}

void PasteFindings::NoteShortItem(std::string_view name, std::size_t held, std::size_t needed, MissingValues missing)
{
    if (held < needed) {
        shortItems_.Add(ShortSet{std::string(name), 0, held, needed});
        // Likewise, the last short item's missing-value rule picks the wording for every short
        // item.
        itemsMissing_ = missing;
    }
}

void PasteFindings::NoteWord(std::string_view word, int line)
{
    if (words_.size() < kListed) {
        words_.push_back(PasteWord{std::string(word), line});
    }
    ++wordCount_;
}

void PasteFindings::NoteUnused(int line)
{
    ++unused_;
    NoteLine(unusedLines_, line);
}

void PasteFindings::NoteShort(std::size_t held, std::size_t needed, MissingValues missing)
{
    if (held < needed) {
        // Only the last short count noted is kept.
        held_ = held;
        needed_ = needed;
        missing_ = missing;
    }
}

std::string PasteFindings::Text() const
{
    std::string text;
    // A stop with nothing read after it gets the at-end sentence. afterStop also picks the stop
    // variants of the short-count sentence.
    const bool afterStop = stop_ && afterStop_ > 0;
    if (afterStop) {
        // The total read is the count before the stop plus the count after it.
        AddSentence(text, CFormat(LoadResString(kStopText).c_str(), readBeforeStop_ + afterStop_,
                                  QuoteForMessage(stop_->text).c_str(), stop_->line));
    } else if (stop_) {
        AddSentence(text, CFormat(LoadResString(kStopAtEndText).c_str(), QuoteForMessage(stop_->text).c_str(),
                                  stop_->line));
    }
    if (held_ < needed_) {
        AddSentence(text, CFormat(LoadResString(ShortText(missing_, afterStop)).c_str(), held_, needed_));
    }
    if (shortLines_.count > 0) {
        AddSentence(text, CFormat(LoadResString(kShortLinesText).c_str(),
                                  ShortSetList(shortLines_.listed, shortLines_.count).c_str()));
    }
    if (shortRows_.count > 0) {
        // "%g" writes the fill without trailing zeros, for example 0 or 1.5.
        AddSentence(text, CFormat(LoadResString(kShortRowsText).c_str(), CFormat("%g", rowFill_).c_str(),
                                  ShortSetList(shortRows_.listed, shortRows_.count).c_str()));
    }
    if (shortItems_.count > 0) {
        const unsigned id = itemsMissing_ == MissingValues::Delimiter ? kShortItemsDelimiterText : kShortItemsZeroText;
        AddSentence(text,
                    CFormat(LoadResString(id).c_str(), ShortSetList(shortItems_.listed, shortItems_.count).c_str()));
    }
    if (wordCount_ > 0) {
        AddSentence(text, CFormat(LoadResString(kWordsText).c_str(), WordList(words_, wordCount_).c_str()));
    }
    if (unused_ > 0) {
        AddSentence(text, CFormat(LoadResString(kUnusedText).c_str(), unused_, LineList(unusedLines_).c_str()));
    }
    return text;
}

void SayPasteFindings(const PasteFindings& findings, std::string_view lead)
{
    std::string text(lead);
    // The lead comes first. When the lead and the findings are both empty, no box is shown.
    AddSentence(text, findings.Text());
    if (!text.empty()) {
        ShowMessageBox(text);
    }
}

std::string NoNumberText(const std::optional<PasteWord>& firstWord)
{
    std::string text = LoadResString(kNoNumberText);
    if (firstWord) {
        // The first word, quoted, with its line follows as a second sentence only when one was
        // found.
        AddSentence(text, CFormat(LoadResString(kFirstWordText).c_str(), QuoteForMessage(firstWord->text).c_str(),
                                  firstWord->line));
    }
    return text;
}

}  // namespace Brisol
