// The diagram's summary text: the filter through which every line of an item reaches the text.
#include <string_view>

#include "model/ChromaticityFigure.h"

namespace Brisol {

namespace {

constexpr char kBell = '\a';

bool EndsLine(char c)
{
    return c == kBell || c == '\n' || c == '\r';
}

// Normal summaries show marked passages with their marks removed.
void AppendWithoutMarks(std::string& out, std::string_view text)
{
    for (char c : text) {
        if (c != '{' && c != '[') {
            out += c;
        }
    }
}

// Batch summaries leave the marked passages out. A passage opened by '{' runs to the next line end
// (kept) or through the next TAB; one opened by '[' runs to the next line end or TAB (both kept).
void AppendWithoutPassages(std::string& out, std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const char mark = text[i];
        if (mark != '{' && mark != '[') {
            out += mark;
            ++i;
            continue;
        }
        ++i;
        while (i < text.size() && !EndsLine(text[i]) && text[i] != '\t') {
            ++i;
        }
        if (mark == '{' && i < text.size() && text[i] == '\t') {
            ++i;
        }
    }
}

}  // namespace

void ChromaticityFigure::AppendSummaryText(std::string& text, std::string_view piece) const
{
    if (summaryMode == 0) {
        AppendWithoutMarks(text, piece);
    } else if (summaryMode == 1) {
        AppendWithoutPassages(text, piece);
    }
}

}  // namespace Brisol
