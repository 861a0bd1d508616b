/*
 * Escapes quoted texts for writing and undoes the escapes on reading, so that a text with quotes
 * or backslashes reads back unchanged.
 */
#include "model/QuotedText.h"

namespace Brisol {

void AppendQuotedText(std::string& out, std::string_view text)
{
    out += '"';
    for (const char c : text) {
        if (c == '"') {
            out += "\\q";
        } else if (c == '\\') {
            out += "\\\\";
        } else {
            out += c;
        }
    }
    out += '"';
}

std::string DecodeQuotedText(std::string_view raw)
{
    std::string text;
    text.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        // A backslash at the end or before any other character is kept: raw \x stays \x, and raw
        // \\q decodes to a backslash followed by q.
        if (raw[i] == '\\' && i + 1 < raw.size() && (raw[i + 1] == 'q' || raw[i + 1] == '\\')) {
            text += raw[i + 1] == 'q' ? '"' : '\\';
            ++i;
        } else {
            text += raw[i];
        }
    }
    return text;
}

}  // namespace Brisol
