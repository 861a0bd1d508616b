#pragma once
// What the triangle shade dialog decides: the colours of the three corners, each edited as one
// colour and stored as three bytes blue, green, red.
#include <array>
#include <cstdint>
#include <string>

#include "dialogs/NestedDialogPort.h"

namespace Brisol {

class TriangleShadeLogic {
public:
    // One corner's editor: caption, button id and its place (client pixels).
    struct Corner {
        const char* caption;
        int buttonId;
        int x;
        int y;
    };
    // "Red", "Green", "Blue", placed like the corners of the RGB triangle.
    static constexpr std::array<Corner, 3> kCorners{{{"Red", 1172, 300, 180},
                                                     {"Green", 1176, 150, 15},
                                                     {"Blue", 1180, 10, 200}}};

    explicit TriangleShadeLogic(const TriangleShadeRecord& request);

    static std::string Caption() { return "Triangle Shade"; }
    // The corner colours the editors are bound to (0x00BBGGRR).
    std::array<std::uint32_t, 3> colours{};
    // The nine bytes of the colours as they stand.
    TriangleShadeRecord Answer() const;
};

}  // namespace Brisol
