#pragma once
// The striped fills of an RGBW gamut: the region's block columns are cut into stripes handed to the
// calculation workers; a stripe is painted one block column at a time, block by block. Blocks
// that touch the item's outline (bit 0 of the frame layer's blue byte) are tested pixel by pixel,
// any other block once. What lies inside and which colour it takes is the painter's: the intra-space
// and fixed-lightness fills colour every pixel of an outline block, the CIELAB top fill once per
// block at the mean of its pixels.
#include <functional>
#include <memory>

#include "core/ColorTriple.h"
#include "render/Bitmap2DC.h"
#include "render/GamutPixels.h"

namespace Brisol {

class GraphBitmap;

// What one worker decides for its stripes; each worker has its own painter.
class GamutStripePainter {
public:
    virtual ~GamutStripePainter() = default;
    // A new block column starts (the CIELAB walk resets its lightness hint here).
    virtual void StartColumn() {}
    // Whether the diagram point lies inside the area to fill.
    virtual bool Inside(double x, double y) = 0;
    // The linear rendering colour at the diagram point and whether it lies inside the rendering
    // gamut; false leaves the pixels unpainted.
    virtual bool Colour(double x, double y, ColorTriple& rgb, bool& inGamut) = 0;
};

struct GamutStripeJob {
    const GraphBitmap* renderer = nullptr;
    Bitmap24* mainLayer = nullptr;
    const Bitmap24* frameLayer = nullptr;
    const Bitmap24* gridLayer = nullptr;
    int regionLeft = 0;   // the region's first column
    int firstColumn = 0;  // the same rounded down to a multiple of the block size
    int lastColumn = 0;   // inclusive
    int top = 0;          // rows of the region, inclusive
    int bottom = 0;
    int blockSize = 1;
    int stripeBlocks = 1;  // t
    bool hatch = false;    // hatch colours outside the rendering gamut instead of painting them
    int hatchCell = 2;
    // The CIELAB walk: blocks from the top row rounded down to the block size, one colour per
    // block; the other fills walk odd block columns down from the top row and even ones up from
    // the bottom row and colour the pixels of an outline block one by one.
    bool topFirstBlocks = false;
};

// Paints the stripe that starts at `startColumn`.
void PaintGamutStripe(const GamutStripeJob& job, int startColumn, GamutStripePainter& painter,
                      const LinearPixelPainter& pixels);

// Hands the stripes (from the first column in steps of t x b while at or below the last column) to
// the process-wide number of workers; `percentBefore(stripe)` is reported before each stripe is
// handed out. Each worker makes its painter with `makePainter`.
void RunGamutStripes(const GamutStripeJob& job, const LinearPixelPainter& pixels,
                     const std::function<std::unique_ptr<GamutStripePainter>()>& makePainter,
                     const std::function<int(int stripe)>& percentBefore, GraphBitmap& renderer);

// Stripe width t in blocks: max(1, columns / (b x workers x 10)).
int GamutStripeBlocks(int columns, int blockSize, int workers);

}  // namespace Brisol
