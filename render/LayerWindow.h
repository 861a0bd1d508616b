#pragma once
// The renderer's layers as a window on the rows of a picture taller than they are, painted from
// the top down. The layers' canvases take the picture's coordinates; once nothing will paint the
// rows above some row any more, those rows are reduced into the output picture and the window
// moves down over fresh rows of the background colour. The picture is never held whole, and each
// of its pixels comes out as it would have on layers of its full height.
#include "platform/Canvas.h"
#include "render/Bitmap2DC.h"

namespace Brisol {

class GraphBitmap;
class PictureReduction;

class LayerWindow {
public:
    // The renderer's layers hold the window's rows, at the picture's width; the reduction has been
    // started on `output`. The window shows the picture's first rows, filled with `background`.
    LayerWindow(GraphBitmap& renderer, int pictureHeight, ColorRef background, PictureReduction& reduction,
                Bitmap24& output);
    LayerWindow(const LayerWindow&) = delete;
    LayerWindow& operator=(const LayerWindow&) = delete;

    // Every row above `done` is final. Moves the window down, as far as that and the reduction
    // allow, until it holds the rows above `bottom`; the window must be taller than what lies
    // between the two (and than the rows that one output row reads).
    void Reach(int done, int bottom);
    // Reduces the rest of the picture.
    void Finish();
    // The picture's row that the layers' first row holds.
    int Top() const { return top_; }

private:
    // Shows the picture from row `top` (below the current top) on: the rows kept move up, the
    // rest are background.
    void MoveTo(int top);
    // The layers' canvases take the picture's coordinates from the current top on.
    void ShowFromTop();

    GraphBitmap& renderer_;
    PictureReduction& reduction_;
    Bitmap24& output_;
    int pictureHeight_;
    int rows_;
    ColorRef background_;
    int top_ = 0;
};

}  // namespace Brisol
