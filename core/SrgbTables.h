#pragma once
// The sRGB transfer curve and the process-wide sRGB tables.
//
// The decoding table turns an 8-bit sRGB code into linear light; `EncodeLinearToByte` turns linear
// light back into a code, rounded half up. The renderer's gamma encoder (render/) builds its own
// tables and dither on top of `SrgbEncode` and `SrgbDecode`.
//
// The curve uses the thresholds 0.03928 when decoding and 0.00304025 when encoding (not 0.04045 and
// 0.0031308): the whole program converts with these two, and stored colours depend on them.
#include <array>
#include <cstdint>

namespace Brisol {

inline constexpr double kSrgbDecodeThreshold = 0.03928;
inline constexpr double kSrgbEncodeThreshold = 0.00304025;

// Code value v (0 to 1) to linear light: v/12.92 at or below 0.03928, else ((v + 0.055)/1.055)^2.4.
double SrgbDecode(double v);

// Linear light x (0 to 1) to a code value: 12.92 x below 0.00304025, else 1.055 x^(1/2.4) - 0.055.
double SrgbEncode(double x);

// The display level of linear light x: 255 SrgbEncode(x) + 0.5, that is the code with the rounding
// half added; 0.5 below 0, 255.5 above 1, NaN for NaN.
double SrgbLevel(double x);

// A level (code plus any dither) as a byte: 0 at or below 0 and for NaN, 255 at or above 255, else
// truncated.
std::uint8_t TruncateLevel(double level);

// Entry i is the linear light of code i, SrgbDecode(i / 255). Built once, on first use or by
// BuildSrgbTables, and read-only afterwards, so any thread may read it.
const std::array<double, 256>& SrgbDecodeTable();

// Builds the process-wide sRGB tables and codes; the application calls it once at start-up.
void BuildSrgbTables();

// Linear light to an 8-bit sRGB code: 0 below 0 (and for NaN), 255 above 1, else
// trunc(255 SrgbEncode(x) + 0.5), found without a power (DitheredSrgbCodes). Thread-safe: the
// process-wide encoder never changes.
unsigned char EncodeLinearToByte(double x);

}  // namespace Brisol
