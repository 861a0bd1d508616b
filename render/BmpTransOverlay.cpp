/*
 * Fills the header's blend table for one transmittance, one row per base byte, with the rows split
 * across worker bands.
 */
#include "render/BmpTransOverlay.h"

#include <cmath>
#include <span>

#include "core/RowBands.h"
#include "core/SrgbTables.h"

namespace Brisol {

BmpTransOverlay::BmpTransOverlay() = default;

void BmpTransOverlay::SetTransmittance(double t)
{
    // cached_ starts at -1e305, so the first call with an ordinary t builds the table.
    if (t == cached_) {
        return;
    }
    cached_ = t;
    transmittance_ = t;
    const auto& decode = SrgbDecodeTable();
    const double keep = std::abs(t);
    // 65,536 encodings: the rows are filled on the workers.
    RowBands(0, table_.Height() - 1).Run([&](int /*band*/, int firstBase, int lastBase) {
        for (int base = firstBase; base <= lastBase; ++base) {
            const double under =
                t > 0.0 ? decode[static_cast<std::size_t>(base)] : 1.0 - decode[static_cast<std::size_t>(base)];
            const std::span<std::uint8_t> row = table_.Row(base);
            for (std::size_t overlay = 0; overlay < row.size(); ++overlay) {
                // For t = 0.25, each entry encodes 0.75 of the decoded overlay plus 0.25 of the
                // base term. For t at or below 0, that base term is 1 minus the decoded base.
                row[overlay] = EncodeLinearToByte((1.0 - keep) * decode[overlay] + keep * under);
            }
        }
    });
}

}  // namespace Brisol
