// Readable number series: boxes against the clip, the frame's lines and each other.
#include "render/NumberSeries.h"

#include <algorithm>

#include "model/ChromaticityFigure.h"
#include "render/GraphBitmap.h"

namespace Brisol {
namespace {

// Right and bottom are exclusive, so boxes that only touch, such as [0, 10) and [10, 20), do not
// overlap.
bool Overlap(const CanvasRect& a, const CanvasRect& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Containment allows the edges to coincide.
bool Inside(const CanvasRect& box, const CanvasRect& within)
{
    return box.left >= within.left && box.right <= within.right && box.top >= within.top && box.bottom <= within.bottom;
}

}  // namespace

NumberSeries::NumberSeries(GraphBitmap& renderer) : renderer_(renderer)
{
    const ChromaticityFigure* diagram = renderer.Diagram();
    // Without a diagram or a shown frame, frame_ stays false and only the clip and earlier numbers
    // limit a box.
    if (diagram == nullptr || !diagram->style.framePlot) {
        return;
    }
    // The frame's lines are centred on the box's edges; one pixel more on each side for rounding.
    const int half = (std::max(1, renderer.LineWidthPixels(diagram->style.frameWidth)) + 1) / 2 + 1;
    frame_ = true;
    // Example: box left 100 and a frame 3 pixels wide give half = 2 + 1 = 3, so the outer band
    // starts at 97 and the inner area at 103.
    frameOuter_ = {renderer.BoxLeft() - half, renderer.BoxTop() - half, renderer.BoxRight() + half + 1,
                   renderer.BoxBottom() + half + 1};
    frameInner_ = {renderer.BoxLeft() + half, renderer.BoxTop() + half, renderer.BoxRight() - half + 1,
                   renderer.BoxBottom() - half + 1};
}

bool NumberSeries::Fits(const CanvasRect& box) const
{
    CanvasRect visible{0, 0, renderer_.BitmapWidth(), renderer_.BitmapHeight()};
    // A clip on the canvas narrows the visible area to its intersection with the bitmap.
    if (const auto& clip = renderer_.CurrentDC().ClipRect()) {
        visible = {std::max(visible.left, clip->left), std::max(visible.top, clip->top),
                   std::min(visible.right, clip->right), std::min(visible.bottom, clip->bottom)};
    }
    if (!Inside(box, visible)) {
        return false;
    }
    // A box touching the frame band is refused unless it lies wholly inside the inner rectangle; a
    // box wholly outside the outer one passes.
    if (frame_ && Overlap(box, frameOuter_) && !Inside(box, frameInner_)) {
        return false;
    }
    // Fits keeps nothing itself, so the caller must Take each box it draws for later numbers to
    // avoid it.
    return std::none_of(taken_.begin(), taken_.end(), [&box](const CanvasRect& t) { return Overlap(box, t); });
}

}  // namespace Brisol
