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
constexpr unsigned kFewerText = 14205;

// The most line numbers a message lists.
constexpr std::size_t kListedLines = 10;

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
    for (std::size_t i = 0; i < lines.size() && i < kListedLines; ++i) {
        list += CFormat(i == 0 ? "%d" : ", %d", lines[i]);
    }
    if (lines.size() > kListedLines) {
        list = CFormat(LoadResString(kMoreLinesText).c_str(), list.c_str(), lines.size() - kListedLines);
    }
    return list;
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

std::string WordsReadAsZeroText(const std::vector<int>& lines)
{
    return lines.empty() ? std::string() : CFormat(LoadResString(kWordsText).c_str(), LineList(lines).c_str());
}

void SayWordsReadAsZero(const std::vector<int>& lines)
{
    const std::string text = WordsReadAsZeroText(lines);
    if (!text.empty()) {
        ShowMessageBox(text);
    }
}

void SayFewerNumbers(std::size_t held, std::size_t needed)
{
    if (held < needed) {
        ShowMessageBox(CFormat(LoadResString(kFewerText).c_str(), held, needed));
    }
}

}  // namespace Brisol
