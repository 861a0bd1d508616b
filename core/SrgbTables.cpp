#include "core/SrgbTables.h"

#include <cmath>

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
    static_cast<void>(SrgbDecodeTable());
}

unsigned char EncodeLinearToByte(double x)
{
    // The encoder answers 0.5 below 0 and 255.5 above 1; the byte then clamps to 0..255. The
    // negated test sends NaN to 0 as well.
    if (!(x >= 0.0)) {
        return 0;
    }
    if (x > 1.0) {
        return 255;
    }
    const double level = 255.0 * SrgbEncode(x) + 0.5;
    if (level >= 255.0) {
        return 255;
    }
    return static_cast<unsigned char>(level);
}

}  // namespace Brisol
