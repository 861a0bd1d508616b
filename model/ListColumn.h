#pragma once
// One column of a report-style list (the item table, the item-selection list, the graph-area
// list): its header, its width in pixels at the monitor's DPI scale and whether it shows only an
// image.
#include <string>

#include "core/SaturatedInt.h"

namespace Brisol {

struct ListColumn {
    std::string header;
    int width = 0;
    bool imageOnly = false;
    bool centred = false;
};

// A nominal width (or icon side) at the DPI scale, rounded: trunc(scale x nominal + 0.5).
inline int ScaledListWidth(double dpiScale, int nominal)
{
    return SaturatedInt(dpiScale * nominal + 0.5);
}

}  // namespace Brisol
