/*
 * Tests BmpTransOverlay, which mixes a base byte with an overlay byte through a transmittance
 * (default 0.5) in linear light, using the sRGB decode table and EncodeLinearToByte. Row(base)
 * gives the blends for one base byte, indexed by the overlay byte.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/SrgbTables.h"
#include "render/BmpTransOverlay.h"

namespace Brisol {
namespace {

TEST(BmpTransOverlay, EndsKeepTheBaseOrTakeTheOverlay)
{
    BmpTransOverlay overlay;
    EXPECT_DOUBLE_EQ(overlay.Transmittance(), 0.5);
    overlay.SetTransmittance(0.0);
    // Transmittance 0 yields the overlay and 1 yields the base, each within one step of rounding.
    for (int base = 0; base < 256; base += 5) {
        for (int over = 0; over < 256; ++over) {
            ASSERT_LE(std::abs(overlay.Blend(static_cast<std::uint8_t>(base), static_cast<std::uint8_t>(over)) - over), 1);
        }
    }
    overlay.SetTransmittance(1.0);
    for (int base = 0; base < 256; ++base) {
        for (int over = 0; over < 256; over += 5) {
            ASSERT_LE(std::abs(overlay.Blend(static_cast<std::uint8_t>(base), static_cast<std::uint8_t>(over)) - base), 1);
        }
    }
}

TEST(BmpTransOverlay, MixesInLinearLightAndInvertsForNegativeValues)
{
    const auto& d = SrgbDecodeTable();
    BmpTransOverlay overlay;
    overlay.SetTransmittance(0.3);
    // At 0.3 the result is 0.7 of the overlay plus 0.3 of the base, in decoded linear values.
    EXPECT_EQ(overlay.Blend(0, 255), EncodeLinearToByte(0.7));
    EXPECT_EQ(overlay.Blend(40, 180), EncodeLinearToByte(0.7 * d[180] + 0.3 * d[40]));
    EXPECT_EQ(overlay.Row(40)[180], overlay.Blend(40, 180));
    // A negative transmittance weights the inverted base by its magnitude: 0.25 × (1 - base), so
    // base 255 over black gives 0 and base 0 gives 0.25.
    overlay.SetTransmittance(-0.25);
    EXPECT_EQ(overlay.Blend(255, 0), EncodeLinearToByte(0.0));
    EXPECT_EQ(overlay.Blend(0, 0), EncodeLinearToByte(0.25));
    EXPECT_EQ(overlay.Blend(100, 30), EncodeLinearToByte(0.75 * d[30] + 0.25 * (1.0 - d[100])));
}

}  // namespace
}  // namespace Brisol
