#pragma once
// Text growth and conversions of UTF-8 text.
#include <string>
#include <string_view>

namespace Brisol {

// Appends `more` to `text`. When memory for the grown text cannot be had, the fatal reporter ends
// the program with "%s  : size=%d", "locate_strcat" and the size needed.
void locate_strcat(std::string& text, std::string_view more);

// Every CR, LF and BEL becomes CR LF, except an LF directly after a CR, which adds nothing.
std::string ToCrLfText(std::string_view text);

// Folds full-width number characters to ASCII on code points: the ideographic space, comma and
// full stop, the full-width comma, full stop, hyphen-minus, plus, digits and e, E, d, D. Bytes that
// are not valid UTF-8 are kept as they are.
std::string FullWidthToAscii(std::string_view text);

}  // namespace Brisol
