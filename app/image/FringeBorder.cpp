/*
 * Draws the fringe border around a finished diagram or legend picture, its width scaled from the
 * style's fringe width.
 */
#include "app/image/FringeBorder.h"

#include <algorithm>

#include "model/GraphViewProperty.h"
#include "render/GraphBitmap.h"

namespace Brisol {

void DrawFringeBorder(Bitmap24& image, const GraphBitmap& renderer, const GraphViewProperty& style, int overSampling,
                      bool legend)
{
    if (overSampling == 0 || style.frameWidth == 0.0) {
        return;
    }
    if (!(legend ? style.legendFringe : style.fringeMarginPlot)) {
        return;
    }
    double w = std::min(style.fringeWidth / overSampling, 200.0);
    // E.g. fringe width 6 with over-sampling 3 gives 2, then about 2.99999 × 0.25 ≈ 0.75 times the
    // stroke scale; a zero, negative or non-number result becomes 0.1.
    w = (w + 0.99999) * 0.25 * renderer.StrokeScale();
    if (!(w > 0.0)) {
        w = 0.1;
    }
    image.FillBorder(ToDib(static_cast<ColorRef>(style.fringeColour)), w);
}

}  // namespace Brisol
