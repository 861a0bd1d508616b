#include "model/DataFileName.h"

#include "core/QoTextFile.h"

namespace Brisol {
namespace {

// The longest prefix of at most `bytes` bytes that does not split a UTF-8 sequence.
std::string_view CutAtCharacter(std::string_view text, std::size_t bytes)
{
    if (text.size() <= bytes) {
        return text;
    }
    while (bytes > 0 && (static_cast<unsigned char>(text[bytes]) & 0xC0U) == 0x80U) {
        --bytes;
    }
    return text.substr(0, bytes);
}

}  // namespace

std::string NameForLine(std::string_view name)
{
    std::string line(CutAtCharacter(name, kMaxNameBytes));
    for (char& c : line) {
        if (c == '\r' || c == '\n') {
            c = ' ';
        }
    }
    return line;
}

std::string NameForQuotes(std::string_view name)
{
    // '"' and '\' take two bytes once escaped.
    std::size_t escaped = 0;
    std::size_t bytes = 0;
    for (; bytes < name.size(); ++bytes) {
        escaped += name[bytes] == '"' || name[bytes] == '\\' ? 2 : 1;
        if (escaped > QoTextFile::kFileCapacity) {
            break;
        }
    }
    return std::string(CutAtCharacter(name, bytes));
}

}  // namespace Brisol
