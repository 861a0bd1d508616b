#pragma once
// Tests and conversions of number text typed or pasted by the user, and rounding to an integer.
#include <string>
#include <string_view>

namespace Brisol {

// True when any character is '0' to '9'.
bool HasDigit(std::string_view text);
// True when the text has a digit and holds only spaces, '-', '.', digits, 'E' and 'e' ('+' is not
// accepted).
bool IsNumberText(std::string_view text);
// The integer the text starts with, in base 0 (decimal, "0x" hexadecimal, leading-zero octal),
// saturated to int's range; 0 when the text has no digit.
int TextToInt(std::string_view text);
// False (and `value` = `minimum`) when the text is not number text; otherwise TextToInt of it
// clamped to [minimum, 10000].
bool ParseClampedInt(int& value, std::string_view text, int minimum);
// The number the text starts with (leading blanks skipped, read in the "C" locale); 0 when the text
// has no digit or starts with no number. A number beyond double's range saturates to the largest
// double of its sign, one too small to hold becomes zero.
double TextToDouble(std::string_view text);
// True when the text is empty or holds only spaces and TABs.
bool IsBlankText(std::string_view text);
// The value written "%8.6f" with its trailing '0' characters dropped (at least one character
// stays; their number goes to `trailingZeros`): the remaining length, less one for a '+' and one
// for a '-' in it.
int CountFixedDigits(int& trailingZeros, double value);

// The nearest integer, halves away from zero, saturating at 2147483646 and -2147483647; NaN gives 0.
int RoundToInt(double value);

}  // namespace Brisol
