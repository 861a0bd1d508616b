#pragma once
// Pixel rules of the gamut painters: the near-white rule, the rendering-gamut test, byte mixing
// by a fill's transmittance, the corner-colour mix of the triangle shade, the hatch checkerboard,
// the transfer curve of an item's own RGB values, and the painting of a linear colour through a
// gamma table beside the grid layer.
#include <array>
#include <cstdint>

#include "core/CSpaceXY.h"
#include "core/ColorTriple.h"
#include "render/GammaTable.h"

namespace Brisol {

// The near-white rule: with m the largest and d the middle value, d/m at most 0.7 divides all
// three by m; above, the factor (sqrt((1 - d/m) / 0.3) + 10) / 11 / m brings a grey to 10/11 of
// full level. A triple whose largest value is 0 stays.
void NormalizeDisplayRgb(double& r, double& g, double& b);

// Inside the rendering RGB gamut: every component strictly between -1e-8 and 1.00000001.
bool IsInsideRenderingGamut(const ColorTriple& rgb);

// A channel c (0..255 as a real) mixed into the byte o below by the transmittance f (-1..1):
// f >= 0: o f + c (1 - |f|); f < 0: (o - 255) f + c (1 - |f|); clamped, then truncated.
std::uint8_t MixFillByte(double c, std::uint8_t o, double f);
// The three channels (blue, green, red) of `bgr` mixed into `pixel`.
void MixFillPixel(std::uint8_t* pixel, const std::array<double, 3>& bgr, double f);

// The triangle-shade colour of weights (wR, wG, wB) (negative weights count as 0): scaled so that
// the largest is 1 and darkened by `condition` near white, then the sum of the corner colours
// (`corners[i]` blue, green, red of the corner R, G or B) by their weights; blue, green, red.
std::array<double, 3> MixCornerColours(const ColorViewPaintCondition& condition, double wR, double wG, double wB,
                                       const std::array<std::array<std::uint8_t, 3>, 3>& corners);

// Hatch cell size h = max(2, (width + height) / 300).
int HatchCellSize(int width, int height);
// Lightens ((v + 255) >> 1) or darkens (v >> 1) the pixel by the checkerboard of cells h.
void HatchPixel(std::uint8_t* pixel, int column, int row, int cell);

// The transfer curve of an item's own RGB values (form 0 sRGB, 1 power 2.2, 2 power `value` when
// above 0, otherwise the table stays) with the table or exact encoder that the table's mode asks for.
void ApplyPaintGammaForm(GammaTable& gamma, int form, double value);

// Paints a linear colour (r, g, b) into one pixel of the main layer through `gamma` with the
// block's dither offset: opaquely where the grid pixel's blue byte is the key, elsewhere mixed
// with the grid pixel (decoded to linear light) by the transmittance f.
struct LinearPixelPainter {
    const GammaTable* gamma = nullptr;
    GammaTable::Encoder encode = nullptr;
    std::uint8_t gridKey = 0;
    double transmittance = 0.0;  // f
    double opacity = 1.0;        // 1 - |f|

    LinearPixelPainter(const GammaTable& table, std::uint8_t key, double f);
    void Paint(std::uint8_t* mainPixel, const std::uint8_t* gridPixel, const ColorTriple& rgb, double dither) const;
};

}  // namespace Brisol
