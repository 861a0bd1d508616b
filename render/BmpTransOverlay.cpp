#include "render/BmpTransOverlay.h"

#include <cmath>

#include "core/SrgbTables.h"

namespace Brisol {

BmpTransOverlay::BmpTransOverlay() : table_(256 * 256, 0) {}

void BmpTransOverlay::SetTransmittance(double t)
{
    if (t == cached_) {
        return;
    }
    cached_ = t;
    transmittance_ = t;
    const auto& decode = SrgbDecodeTable();
    const double keep = std::abs(t);
    for (std::size_t base = 0; base < 256; ++base) {
        const double under = t > 0.0 ? decode[base] : 1.0 - decode[base];
        for (std::size_t overlay = 0; overlay < 256; ++overlay) {
            table_[base * 256 + overlay] = EncodeLinearToByte((1.0 - keep) * decode[overlay] + keep * under);
        }
    }
}

}  // namespace Brisol
