/*
 * Grows strings with a fatal report when allocation fails, and converts UTF-8 text: line ends
 * become CR LF, and three-byte sequences that decode to certain full-width or ideographic
 * characters become their ASCII counterparts.
 */
#include "core/TextConvert.h"

#include <climits>
#include <new>
#include <stdexcept>

#include "core/FatalError.h"

namespace Brisol {
namespace {

// The ASCII character a full-width code point folds to, or 0.
char FoldFullWidth(char32_t code)
{
    // The ten full-width digits are contiguous, so the offset from U+FF10 gives the digit; for
    // example, U+FF13 becomes '3'.
    if (code >= 0xFF10 && code <= 0xFF19) {
        return static_cast<char>('0' + (code - 0xFF10));
    }
    switch (code) {
    case 0x3000:
        return ' ';
    case 0x3001:
    case 0xFF0C:
        return ',';
    case 0x3002:
    case 0xFF0E:
        return '.';
    case 0xFF0D:
        return '-';
    case 0xFF0B:
        return '+';
    case 0xFF45:
        return 'e';
    case 0xFF25:
        return 'E';
    case 0xFF44:
        return 'd';
    case 0xFF24:
        return 'D';
    default:
        return 0;
    }
}

}  // namespace

void locate_strcat(std::string& text, std::string_view more)
{
    try {
        text.append(more);
    } catch (const std::bad_alloc&) {
        // The reported size counts one terminating byte and is clamped to INT_MAX so that it fits
        // the %d.
        const std::size_t size = text.size() + more.size() + 1;
        FatalError("%s  : size=%d", "locate_strcat", size > INT_MAX ? INT_MAX : static_cast<int>(size));
    } catch (const std::length_error&) {
        FatalError("%s  : size=%d", "locate_strcat", INT_MAX);
    }
}

std::string ToCrLfText(std::string_view text)
{
    std::string result;
    // An eighth more than the input is reserved, because each lone line-end character grows by one
    // byte.
    result.reserve(text.size() + text.size() / 8);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // The CR before this LF has already written CR LF, so the LF is dropped; for example,
        // "a\r\nb" gives a, CR, LF, b.
        if (c == '\n' && i > 0 && text[i - 1] == '\r') {
            continue;
        }
        if (c == '\r' || c == '\n' || c == '\a') {
            result += "\r\n";
        } else {
            result += c;
        }
    }
    return result;
}

std::string FullWidthToAscii(std::string_view text)
{
    // Every folded character is a three-byte UTF-8 sequence (U+3000 to U+FFFF).
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // Only a lead byte 1110xxxx followed by two more bytes can start a folded character; a
        // sequence cut short at the end is copied byte by byte.
        if ((lead & 0xF0U) == 0xE0U && i + 2 < text.size()) {
            const auto second = static_cast<unsigned char>(text[i + 1]);
            const auto third = static_cast<unsigned char>(text[i + 2]);
            if ((second & 0xC0U) == 0x80U && (third & 0xC0U) == 0x80U) {
                // Joins the 4 + 6 + 6 payload bits; for example, EF BC 91 gives 0xFF11, which
                // folds to '1'.
                const char32_t code = ((lead & 0x0FU) << 12U) | ((second & 0x3FU) << 6U) | (third & 0x3FU);
                if (const char folded = FoldFullWidth(code); folded != 0) {
                    result += folded;
                    i += 2;
                    continue;
                }
            }
        }
        result += text[i];
    }
    return result;
}

}  // namespace Brisol
