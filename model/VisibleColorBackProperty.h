#pragma once
// How a point item paints the inside of its outlines with visible colours: the settings of the
// visible-area paint, three shade colours for the triangle shade and the item's solid area colour.
#include <array>
#include <cstdint>

#include "model/ChromaDiagramProperty.h"

namespace Brisol {

class VisibleColorBackProperty : public ChromaDiagramProperty {
public:
    VisibleColorBackProperty() { shadeColours[2][2] = 128; }

    // Three colours of three bytes each, in stored order.
    std::array<std::array<std::uint8_t, 3>, 3> shadeColours{};
    int areaColour = 0;  // 0x00BBGGRR
};

}  // namespace Brisol
