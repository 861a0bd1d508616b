#pragma once
// Blends an overlay byte into a base byte in linear light through one 256 x 256 table per
// transmittance t: entry [base][overlay] is the sRGB code of (1 - t) overlay + t base, with both
// bytes decoded first. t = 1 keeps the base, t = 0 takes the overlay, and a t at or below 0 mixes
// the overlay with the inverse of the base by |t|.
#include <cstdint>

#include "core/GenericSimple2DMap.h"

namespace Brisol {

class BmpTransOverlay {
public:
    BmpTransOverlay();
    virtual ~BmpTransOverlay() = default;

    // Rebuilds the table for t; nothing when t is the value it was last built for.
    void SetTransmittance(double t);
    double Transmittance() const { return transmittance_; }
    std::uint8_t Blend(std::uint8_t base, std::uint8_t overlay) const { return table_.At(overlay, base); }
    // Row `base` of the table: 256 results by overlay byte.
    const std::uint8_t* Row(std::uint8_t base) const { return table_.Row(base).data(); }

private:
    // Row `base`, column `overlay`.
    GenericSimple2DMap<std::uint8_t> table_{256};
    double transmittance_ = 0.5;
    double cached_ = -1e305;
};

}  // namespace Brisol
