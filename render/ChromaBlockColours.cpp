/*
 * Colours the blocks of a chromaticity walk as blue, green, red bytes. ColourBand gathers each
 * block's dither and chromaticity point, sends them to the display engine in runs of 64 and
 * encodes each result.
 */
#include "render/ChromaBlockColours.h"

#include <optional>

#include "core/DitheredSrgbCodes.h"
#include "core/Point2D.h"
#include "core/SaturatedInt.h"
#include "render/ChromaScaleColor.h"
#include "render/GammaTable.h"

namespace Brisol {

BlockBytes EncodeDisplayColor(const ChromaScaleColor& display, const ColorTriple& rgb, double d)
{
    const GammaTable& gamma = display.Gamma();
    // When the gamma yields an offset step count for d, the shared dithered sRGB codes encode each
    // channel; otherwise the gamma's own encoder does. Either way, the channels are written in
    // reverse order.
    if (const std::optional<int> k = gamma.SrgbOffsetSteps(d)) {
        const DitheredSrgbCodes& codes = DitheredSrgbCodes::Get();
        return {codes.Encode(rgb.third, *k), codes.Encode(rgb.second, *k), codes.Encode(rgb.first, *k)};
    }
    return {gamma.EncodeByte(rgb.third, d), gamma.EncodeByte(rgb.second, d), gamma.EncodeByte(rgb.first, d)};
}

void ColourBand(const GraphBitmap& renderer, const ChromaBlockWalk& walk, int band, std::vector<BlockBytes>& out)
{
    const ChromaScaleColor& display = renderer.DisplayColorEngine();
    const GammaTable& gamma = display.Gamma();
    // A period of at least 1 keeps WrapIndex from dividing by zero.
    const int period = std::max(1, gamma.Period());
    // The blocks of a block column go to the display engine in runs, which it colours faster than
    // one by one.
    constexpr std::size_t kRun = 64;
    std::array<Point2D, kRun> points;
    std::array<double, kRun> dithers;
    std::array<ColorTriple, kRun> colours;
    std::size_t pending = 0;
    const auto flush = [&] {
        if (pending == 0) {
            return;
        }
        display.ComputeDisplayColors({points.data(), pending}, {colours.data(), pending});
        for (std::size_t i = 0; i < pending; ++i) {
            out.push_back(EncodeDisplayColor(display, colours[i], dithers[i]));
        }
        pending = 0;
    };
    // flush also runs after each block column, so a run never mixes two columns and nothing stays
    // pending when the band ends. This keeps out in the walk's order.
    walk.ForEachBlock(
        band,
        [&](const ChromaBlockWalk::Block& block) {
            // With period 4 and centre (-1.4, 6.6), rounding gives -1 and 7, which wrap to 3 and
            // 3.
            dithers[pending] = gamma.DitherAt(WrapIndex(SaturatedRound(block.centreX), period),
                                              WrapIndex(SaturatedRound(block.centreY), period));
            points[pending] = renderer.PointToChroma(block.centreX, block.centreY);
            if (++pending == kRun) {
                flush();
            }
        },
        flush);
}

}  // namespace Brisol
