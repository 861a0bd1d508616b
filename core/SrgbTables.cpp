/*
 * Implements the sRGB transfer curve, the display level and byte truncation built on it, and the
 * lazily built decoding table; EncodeLinearToByte and BuildSrgbTables defer to the process-wide
 * DitheredSrgbCodes encoder.
 */
#include "core/SrgbTables.h"

#include <cmath>

#include "core/DitheredSrgbCodes.h"

namespace Brisol {

double SrgbDecode(double v)
{
    if (v <= kSrgbDecodeThreshold) {
        return v / 12.92;
    }
    return std::pow((v + 0.055) / 1.055, 2.4);
}

double SrgbEncode(double x)
{
    if (x < kSrgbEncodeThreshold) {
        return 12.92 * x;
    }
    return 1.055 * std::pow(x, 1.0 / 2.4) - 0.055;
}

double SrgbLevel(double x)
{
    // Out-of-range light clamps to the levels of codes 0 and 255 with the rounding half already
    // added, so truncation gives exactly 0 or 255.
    if (x < 0.0) {
        return 0.5;
    }
    if (x > 1.0) {
        return 255.5;
    }
    return 255.0 * SrgbEncode(x) + 0.5;
}

std::uint8_t TruncateLevel(double level)
{
    // Written as "not greater than 0" so that NaN also lands here and gives 0.
    if (!(level > 0.0)) {
        return 0;
    }
    return level >= 255.0 ? 255 : static_cast<std::uint8_t>(level);
}

const std::array<double, 256>& SrgbDecodeTable()
{
    static const std::array<double, 256> table = [] {
        std::array<double, 256> entries{};
        for (int i = 0; i < 256; ++i) {
            entries[static_cast<std::size_t>(i)] = SrgbDecode(i / 255.0);
        }
        return entries;
    }();
    return table;
}

void BuildSrgbTables()
{
    // Calling both getters forces their function-local statics to be built now rather than on
    // first use.
    static_cast<void>(SrgbDecodeTable());
    static_cast<void>(DitheredSrgbCodes::Get());
}

unsigned char EncodeLinearToByte(double x)
{
    return DitheredSrgbCodes::Get().Encode(x, 0);
}

}  // namespace Brisol
