/*
 * Number text is tested one character at a time and converted with strtoll and from_chars. For
 * out-of-range input, TextToDouble saturates by working out from the digits whether the number
 * lies above or below double's range. CountFixedDigits measures a value's fixed-point text as made
 * by CFormat.
 */
#include "core/NumberText.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "core/CFormat.h"

namespace Brisol {

bool HasDigit(std::string_view text)
{
    return std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool IsNumberText(std::string_view text)
{
    return HasDigit(text) && std::all_of(text.begin(), text.end(), [](char c) {
               return c == ' ' || c == '-' || c == '.' || (c >= '0' && c <= '9') || c == 'E' || c == 'e';
           });
}

int TextToInt(std::string_view text)
{
    if (!HasDigit(text)) {
        return 0;
    }
    const std::string copy(text);
    errno = 0;
    // Base 0 lets strtoll read the 0x or leading-zero prefix. Its long long result is clamped to
    // int's range, so "9999999999" gives INT_MAX.
    const long long value = std::strtoll(copy.c_str(), nullptr, 0);
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

bool ParseClampedInt(int& value, std::string_view text, int minimum)
{
    if (!IsNumberText(text)) {
        value = minimum;
        return false;
    }
    // The upper bound is raised to minimum when minimum exceeds 10000, so std::clamp never gets a
    // high bound below its low one.
    value = std::clamp(TextToInt(text), minimum, std::max(minimum, 10000));
    return true;
}

namespace {

// For a number text that lies beyond double's range: true when it is too large in magnitude, false
// when it is too small (the decimal place of its first non-zero digit, moved by the exponent, is
// far above or far below the units).
bool OverflowsDouble(std::string_view number)
{
    // place ends as the power of ten just above the first non-zero digit. For "12.5e3", '1' sets
    // 1, '2' makes 2, '5' after the point adds nothing, and the exponent gives 5, so the number
    // overflows. For "0.001e-400", the two zeros after the point give -2, '1' keeps -2, and the
    // exponent gives -402, so it underflows.
    long long place = 0;
    bool seenNonZero = false;
    bool afterPoint = false;
    std::size_t i = number.empty() || number[0] != '-' ? 0 : 1;
    for (; i < number.size() && number[i] != 'e' && number[i] != 'E'; ++i) {
        if (number[i] == '.') {
            afterPoint = true;
        } else if (!seenNonZero && number[i] != '0') {
            seenNonZero = true;
            place = afterPoint ? place : 1;
        } else if (!seenNonZero && afterPoint) {
            --place;
        } else if (seenNonZero && !afterPoint) {
            ++place;
        }
    }
    if (i < number.size()) {
        // The exponent goes through TextToInt, which saturates, so even a very long exponent keeps
        // its sign.
        place += TextToInt(number.substr(i + 1));
    }
    return place > 0;
}

}  // namespace

double TextToDouble(std::string_view text)
{
    if (!HasDigit(text)) {
        return 0.0;
    }
    std::size_t first = text.find_first_not_of(" \t\r\n\f\v");
    if (first == std::string_view::npos) {
        return 0.0;
    }
    // from_chars does not accept a leading '+', so one is skipped. It is not skipped when another
    // sign follows, so "+-5" reads as no number and gives 0.
    if (text[first] == '+' && first + 1 < text.size() && text[first + 1] != '-' && text[first + 1] != '+') {
        ++first;
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data() + first, text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) {
        // Saturates: beyond the largest double the largest, below the smallest zero, signed.
        const std::string_view number = text.substr(first, static_cast<std::size_t>(end - (text.data() + first)));
        const double magnitude = OverflowsDouble(number) ? std::numeric_limits<double>::max() : 0.0;
        return number[0] == '-' ? -magnitude : magnitude;
    }
    return error == std::errc() ? value : 0.0;
}

bool IsBlankText(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t'; });
}

int CountFixedDigits(int& trailingZeros, double value)
{
    // Width 8 and precision 6 write 1.5 as "1.500000". Dropping five zeros leaves "1.5", length 3,
    // with trailingZeros 5.
    std::string text = CFormat("%*.*f", 8, 6, value);
    trailingZeros = 0;
    while (text.size() > 1 && text.back() == '0') {
        text.pop_back();
        ++trailingZeros;
    }
    int length = static_cast<int>(text.size());
    if (text.find('+') != std::string::npos) {
        --length;
    }
    if (text.find('-') != std::string::npos) {
        --length;
    }
    return length;
}

int RoundToInt(double value)
{
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= 0.0) {
        // Values from 2147483645 up saturate before floor(value + 0.5) could pass INT_MAX.
        // Otherwise 2.5 gives floor(3.0) = 3.
        return value >= 2147483645.0 ? 2147483646 : static_cast<int>(std::floor(value + 0.5));
    }
    // A negative value is rounded by its magnitude, so -2.5 gives -floor(3.0) = -3, with halves
    // away from zero as for positives.
    return value <= -2147483646.0 ? -2147483647 : -static_cast<int>(std::floor(0.5 - value));
}

}  // namespace Brisol
