/*
 * Packs each corner's three bytes into one 0x00BBGGRR colour for the editors and unpacks them
 * again in Answer. Blue goes to bits 16 to 23, green to bits 8 to 15 and red to bits 0 to 7.
 */
#include "dialogs/option/TriangleShadeLogic.h"

namespace Brisol {

TriangleShadeLogic::TriangleShadeLogic(const TriangleShadeRecord& request)
{
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const auto& [blue, green, red] = request.corners[i];
        colours[i] = static_cast<std::uint32_t>(blue) << 16 | static_cast<std::uint32_t>(green) << 8 | red;
    }
}

TriangleShadeRecord TriangleShadeLogic::Answer() const
{
    TriangleShadeRecord record;
    for (std::size_t i = 0; i < colours.size(); ++i) {
        record.corners[i] = {static_cast<std::uint8_t>(colours[i] >> 16), static_cast<std::uint8_t>(colours[i] >> 8),
                             static_cast<std::uint8_t>(colours[i])};
    }
    return record;
}

}  // namespace Brisol
