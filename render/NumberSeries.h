#pragma once
// The numbers of one generated series (the numbers of an axis, a locus's wavelengths or its
// temperatures) kept readable: a number is drawn only where its box is whole within the canvas's
// clip, clear of the frame's lines (the frame is drawn over everything at the end) and clear of
// every number of the series drawn before it. A user's own labels never go through here.
#include <vector>

#include "platform/Canvas.h"

namespace Brisol {

class GraphBitmap;

class NumberSeries {
public:
    // The numbers of `renderer`'s current canvas; the frame is the renderer's box drawn with the
    // diagram's frame width, when its frame is shown.
    explicit NumberSeries(GraphBitmap& renderer);

    // Whether a number's box (right and bottom exclusive) fits, as above.
    bool Fits(const CanvasRect& box) const;
    // Keeps the box of a number that was drawn.
    void Take(const CanvasRect& box) { taken_.push_back(box); }

private:
    GraphBitmap& renderer_;
    bool frame_ = false;
    CanvasRect frameOuter_;
    CanvasRect frameInner_;
    std::vector<CanvasRect> taken_;
};

}  // namespace Brisol
