#include "core/PasteReading.h"

#include <algorithm>
#include <cctype>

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

// The most line numbers, or words, a message lists.
constexpr std::size_t kListed = 10;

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
        list += (list.empty() ? "" : ", ") + WordOnLine(word);
    }
    if (count > words.size()) {
        list = CFormat(LoadResString(kMoreWordsText).c_str(), list.c_str(), count - words.size());
    }
    return list;
}

void AddSentence(std::string& text, std::string_view sentence)
{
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
        ShowMessageBox(CFormat(LoadResString(kNotTextText).c_str(), refusal->token.c_str(), refusal->line));
    } else {
        ShowMessageBox(
            CFormat(LoadResString(kNotFiniteText).c_str(), QuoteForMessage(refusal->token).c_str(), refusal->line));
    }
    return true;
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
        held_ = held;
        needed_ = needed;
        missing_ = missing;
    }
}

std::string PasteFindings::Text() const
{
    std::string text;
    if (held_ < needed_) {
        const unsigned id = missing_ == MissingValues::Kept   ? kShortKeptText
                            : missing_ == MissingValues::Zero ? kShortZeroText
                                                              : kShortDelimiterText;
        AddSentence(text, CFormat(LoadResString(id).c_str(), held_, needed_));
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
    AddSentence(text, findings.Text());
    if (!text.empty()) {
        ShowMessageBox(text);
    }
}

std::string NoNumberText(const std::optional<PasteWord>& firstWord)
{
    std::string text = LoadResString(kNoNumberText);
    if (firstWord) {
        AddSentence(text, CFormat(LoadResString(kFirstWordText).c_str(), QuoteForMessage(firstWord->text).c_str(),
                                  firstWord->line));
    }
    return text;
}

}  // namespace Brisol
