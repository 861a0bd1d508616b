/*
 * Renders text for messages, showing control bytes, backslashes and broken UTF-8 as escapes.
 * AppendEscaped walks the text one byte or one character at a time. It passes printable ASCII and
 * valid UTF-8 characters from U+00A0 on through unchanged and escapes everything else.
 * QuoteForMessage wraps a prefix of at most maxBytes in double quotes, escaping inner quotes, and
 * marks a cut with three dots; EscapeForMessage escapes without quoting.
 */
#include "core/MessageQuote.h"

#include "core/CFormat.h"

namespace Brisol {
namespace {

// The length of the valid UTF-8 sequence at the start of `text` (a character from U+00A0 on), or 0.
std::size_t PrintableUtf8Length(std::string_view text)
{
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned lead = byte(0);
    std::size_t length = 0;
    unsigned codePoint = 0;
    // Leads C0 and C1 can only form overlong two-byte forms, and F5 to FF would exceed U+10FFFF,
    // so all of them are rejected here.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1FU;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0FU;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07U;
    } else {
        return 0;
    }
    if (text.size() < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0U) != 0x80U) {
            return 0;
        }
        codePoint = (codePoint << 6U) | (byte(i) & 0x3FU);
    }
    // Overlong forms fail the least code point their length can carry: E0 80 80 decodes to 0,
    // below 0x800. The 0xA0 bound also drops the C1 controls U+0080 to U+009F.
    constexpr unsigned kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool valid = codePoint >= kMinimum[length] && codePoint <= 0x10FFFF &&
                       !(codePoint >= 0xD800 && codePoint <= 0xDFFF) && codePoint >= 0xA0;
    return valid ? length : 0;
}

// Appends `text` to `out` with the escapes of the header; '"' is escaped only when `quoted`.
void AppendEscaped(std::string& out, std::string_view text, bool quoted)
{
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            const std::size_t length = PrintableUtf8Length(text.substr(i));
            if (length > 0) {
                out.append(text.substr(i, length));
                i += length;
            } else {
                // A byte that starts no valid character is escaped alone, and scanning resumes at
                // the next byte.
                out += CFormat("\\x%02X", c);
                ++i;
            }
            continue;
        }
        switch (c) {
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\\':
            out += "\\\\";
            break;
        default:
            if (c < 0x20 || c == 0x7F) {
                out += CFormat("\\x%02X", c);
            } else {
                if (quoted && c == '"') {
                    out += '\\';
                }
                out += static_cast<char>(c);
            }
            break;
        }
        ++i;
    }
}

}  // namespace

std::string QuoteForMessage(std::string_view text, std::size_t maxBytes)
{
    const bool cut = text.size() > maxBytes;
    std::string out = "\"";
    // The cut counts input bytes, not output bytes, so escapes can make the result longer. A
    // character split at maxBytes shows its leading bytes as escapes.
    AppendEscaped(out, text.substr(0, maxBytes), true);
    out += cut ? "\"..." : "\"";
    return out;
}

std::string EscapeForMessage(std::string_view text)
{
    std::string out;
    AppendEscaped(out, text, false);
    return out;
}

}  // namespace Brisol
