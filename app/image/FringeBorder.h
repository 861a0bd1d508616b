#pragma once
// The fringe border that a finished picture of the diagram or its legend gets, when the style asks
// for it: the same for image files and for the view's picture.
#include "render/Bitmap2DC.h"

namespace Brisol {

class GraphBitmap;
class GraphViewProperty;

// Fills the border of `image` with the fringe colour, its width the style's fringe width divided
// by the over-sampling setting (at most 200), in the renderer's stroke scale. Nothing when the
// over-sampling setting or the frame width is 0, or the style's switch for that picture is off.
void DrawFringeBorder(Bitmap24& image, const GraphBitmap& renderer, const GraphViewProperty& style, int overSampling,
                      bool legend);

}  // namespace Brisol
