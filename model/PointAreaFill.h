#pragma once
// The area fill of point items: the record of one strip of pixel columns of a polygon's pixel box
// (each strip handed to a calculation worker gets its own copy), and the band worker that fills it.
#include <cstdint>

#include "core/Point2D.h"
#include "core/ScaleType.h"
#include "render/Bitmap2DC.h"

namespace Brisol {

class ChromaScaleColor;
class ColorSystemExchange;
class GraphBitmap;
class PointChromaData;

// Frame-layer bits: bit 0 of a pixel's first byte marks the item's outline (the mask colour of
// DrawToMask); bit 0 of its third byte marks a pixel already claimed by an Overlap fill.
inline constexpr std::uint8_t kOutlineBit = 0x01;
inline constexpr std::uint8_t kClaimedBit = 0x01;

struct AreaFillJob {
    int startColumn = 0;  // first column of the strip (set for each strip)
    int blockSize = 1;    // b: the fill tests and paints blocks of b x b pixels
    int lastColumn = 0;   // right edge of the polygon's pixel box
    int gainMethod = 0;   // of the current graph area: 0 gives an L*a*b* point no lightness
    double blockColour[3] = {0.0, 0.0, 0.0};  // linear display colour of every block (fixed colour)
    bool labClip = false;  // L*a*b* output: only colours of the visible area
    double startLightness = 10.0;  // where the lightness of the first L*a*b* block is sought
    int left = 0;          // the polygon's pixel box, inclusive
    int top = 0;
    int right = 0;
    int bottom = 0;
    int stripLength = 10;  // blocks per strip
    const GraphBitmap* renderer = nullptr;
    // The worker's own engines: display colours and their encoder, diagram plane to x, y, and
    // L*a*b* to x, y.
    const ChromaScaleColor* display = nullptr;
    const ColorSystemExchange* planeToXy = nullptr;
    const ColorSystemExchange* labToXy = nullptr;
    Bitmap24* mainLayer = nullptr;
    Bitmap24* frameLayer = nullptr;
    const Point2D* polygon = nullptr;
    int count = 0;
    int outputScaleType = 0;
    double transmittance = 0.0;  // t
    double opacity = 1.0;        // k = 1 - |t|
    bool fixedColour = true;     // every block takes blockColour
    bool markOnly = false;       // fill kind 4: claim the covered pixels, paint nothing
};

// Fills the columns startColumn .. startColumn + stripLength x blockSize - 1 (not beyond the last
// column). Called on a worker thread; reads the renderer's mapping, the polygon and the job's
// engines, writes only the pixels of its strip.
void FillAreaStrip(const AreaFillJob& job);

// The scale type whose values a diagram plane holds: the a*, b* plane of L*a*b* and L*C*h areas and
// the H, S disc of HSV areas; every other area its own type.
ScaleType PlaneScaleType(ScaleType output);

}  // namespace Brisol
