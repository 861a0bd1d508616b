#pragma once
// The colours the chromaticity background paints its blocks with: each block's display colour at
// the mean position of its region pixels, encoded with the dither of that position.
#include <array>
#include <cstdint>
#include <vector>

#include "core/ColorTriple.h"
#include "render/ChromaBlockWalk.h"

namespace Brisol {

class ChromaScaleColor;

// Blue, green, red.
using BlockBytes = std::array<std::uint8_t, 3>;

// The bytes of a linear display colour through the engine's encoder, with the dither offset d.
BlockBytes EncodeDisplayColor(const ChromaScaleColor& display, const ColorTriple& rgb, double d);

// Appends to `out` the colours of the blocks of `band`, in the walk's order, as the renderer's
// mapper and display-colour engine make them.
void ColourBand(const GraphBitmap& renderer, const ChromaBlockWalk& walk, int band, std::vector<BlockBytes>& out);

}  // namespace Brisol
