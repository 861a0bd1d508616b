#pragma once
// Outside text (a token of a file, a command-line word) quoted for a one-line message on a
// terminal: between double quotes, at most a given number of bytes of it, with every byte that could
// steer a terminal or break the line shown as an escape. Control bytes become "\t", "\n", "\r" or
// "\xNN"; '"' and '\' are escaped; bytes from 0x80 on are kept where they form valid UTF-8 of a
// character outside the C1 controls, else shown as "\xNN". A cut text ends in "...".
#include <cstddef>
#include <string>
#include <string_view>

namespace Brisol {

constexpr std::size_t kMessageQuoteBytes = 80;

std::string QuoteForMessage(std::string_view text, std::size_t maxBytes = kMessageQuoteBytes);

// The same escapes without the quotes and without a cut, '"' left as it is: a name in a message,
// or a name written as one line of a file.
std::string EscapeForMessage(std::string_view text);

}  // namespace Brisol
