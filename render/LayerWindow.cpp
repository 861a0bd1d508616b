/*
 * Slides the renderer's main layer down a tall picture: Reach and Finish hand the finished rows to
 * the reduction, MoveTo scrolls the kept rows up and refills the rest with background, and
 * ShowFromTop shifts the origin of the main, grid and frame canvases so that drawing keeps picture
 * coordinates.
 */
#include "render/LayerWindow.h"

#include <algorithm>
#include <cstring>

#include "render/GraphBitmap.h"
#include "render/PictureReduction.h"

namespace Brisol {

namespace {

constexpr GraphBitmap::Layer kLayers[] = {GraphBitmap::Layer::Main, GraphBitmap::Layer::Grid, GraphBitmap::Layer::Frame};

}  // namespace

LayerWindow::LayerWindow(GraphBitmap& renderer, int pictureHeight, ColorRef background, PictureReduction& reduction,
                         Bitmap24& output)
    : renderer_(renderer),
      reduction_(reduction),
      output_(output),
      pictureHeight_(pictureHeight),
      rows_(renderer.LayerImage(GraphBitmap::Layer::Main).Height()),
      background_(background)
{
    renderer_.FillMainLayer(background_);
    ShowFromTop();
}

void LayerWindow::Reach(int done, int bottom)
{
    // Example: 100 window rows, top 0, bottom 150: rows 0 to min(done, 100) are reduced, and the
    // window moves to the least of done, the reduction's first needed row and pictureHeight - 100,
    // so it never runs past the picture's end.
    while (bottom > top_ + rows_) {
        reduction_.Take(renderer_.LayerImage(GraphBitmap::Layer::Main), top_, std::min(done, top_ + rows_), output_);
        const int next = std::min({done, reduction_.FirstRowNeeded(), pictureHeight_ - rows_});
        if (next <= top_) {
            return;  // only a window shorter than planned stops here
        }
        MoveTo(next);
    }
}

void LayerWindow::Finish()
{
    for (;;) {
        reduction_.Take(renderer_.LayerImage(GraphBitmap::Layer::Main), top_, std::min(pictureHeight_, top_ + rows_),
                        output_);
        // done does not bound this step, since every row is final now.
        const int next = std::min(reduction_.FirstRowNeeded(), pictureHeight_ - rows_);
        if (reduction_.Done() || next <= top_) {
            return;
        }
        MoveTo(next);
    }
}

void LayerWindow::MoveTo(int top)
{
    Bitmap24& main = renderer_.LayerImage(GraphBitmap::Layer::Main);
    const int shift = top - top_;
    const int kept = std::max(0, rows_ - shift);
    const std::size_t bytes = 3 * static_cast<std::size_t>(main.Width());
    for (int row = 0; row < kept; ++row) {
        std::memcpy(main.Row(row), main.Row(row + shift), bytes);
    }
    // When the shift is at least the window height, kept is 0 and every row is refilled.
    main.FillRect(ToDib(background_), 0, kept, main.Width() - 1, rows_ - 1);
    top_ = top;
    ShowFromTop();
}

void LayerWindow::ShowFromTop()
{
    for (const GraphBitmap::Layer layer : kLayers) {
        renderer_.LayerDC(layer).SetOrigin({0, top_});
    }
}

}  // namespace Brisol
