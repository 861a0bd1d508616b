/*
 * Picks the toolbar icon size from the first band whose limit the rounded percentage does not
 * exceed, or 48 above every band, and derives the button size from it.
 */
#include "app/window/ToolbarBand.h"

#include "core/SaturatedInt.h"

namespace Brisol {

ToolbarBand ChooseToolbarBand(double devicePixelRatio)
{
    struct Band {
        int upTo;  // the last percentage of the band
        int size;
    };
    static constexpr Band kBands[] = {{114, 16}, {134, 20}, {164, 24}, {184, 28}, {224, 32}, {274, 40}};
    ToolbarBand band;
    // Example: a ratio of 1.5 gives 150, which falls in the 164 band, so the icons are 24 and the
    // buttons 31 by 30.
    band.percent = SaturatedRound(devicePixelRatio * 100.0);
    band.imageSize = 48;
    for (const Band& b : kBands) {
        if (band.percent <= b.upTo) {
            band.imageSize = b.size;
            break;
        }
    }
    band.buttonWidth = band.imageSize + 7;
    band.buttonHeight = band.imageSize + 6;
    return band;
}

}  // namespace Brisol
