/*
 * Implements the byte-level pixel rules shared by the gamut painters: clamping and mixing of
 * channels, the corner-colour shade, the hatch pattern, and the choice of transfer curve and
 * encoder. LinearPixelPainter encodes a linear colour through a GammaTable. It writes that colour
 * opaquely on key pixels of the grid layer, or mixes it with the grid colour in linear light. The
 * near-white rule and the corner shade both go through ShapeByPaintCondition, the first with a
 * fixed condition and the second with the caller's.
 */
#include "render/GamutPixels.h"

#include <algorithm>
#include <cmath>

#include "core/SrgbTables.h"

namespace Brisol {

namespace {

std::uint8_t ClampToByte(double v)
{
    if (v <= 0.0) {
        return 0;
    }
    if (v >= 255.0) {
        return 255;
    }
    // Values strictly between 0 and 255 truncate, so 127.9 gives 127.
    return static_cast<std::uint8_t>(v);
}

// The near-white rule is the paint-condition shaping with a square-root curve, strength 10 and
// threshold 0.7.
const ColorViewPaintCondition& NearWhiteCondition()
{
    // The condition is built once on first use and shared afterwards.
    static const ColorViewPaintCondition condition = [] {
        ColorViewPaintCondition c;
        c.curve = 2;
        c.strength = 10.0;
        c.threshold = 0.7;
        return c;
    }();
    return condition;
}

}  // namespace

void NormalizeDisplayRgb(double& r, double& g, double& b)
{
    ShapeByPaintCondition(NearWhiteCondition(), r, g, b);
}

bool IsInsideRenderingGamut(const ColorTriple& rgb)
{
    const auto inside = [](double v) { return v > -1e-8 && v < 1.00000001; };
    return inside(rgb.first) && inside(rgb.second) && inside(rgb.third);
}

std::uint8_t MixFillByte(double c, std::uint8_t o, double f)
{
    const double h = 1.0 - std::fabs(f);
    // With f = 0.5, o = 200 and c = 100 the result is 100 + 50 = 150. With f = -0.5 the term (o -
    // 255) f becomes 27.5, so the complement 255 - o is mixed in instead, giving 77.
    const double v = f >= 0.0 ? o * f + c * h : (o - 255.0) * f + c * h;
    return ClampToByte(v);
}

void MixFillPixel(std::uint8_t* pixel, const std::array<double, 3>& bgr, double f)
{
    for (std::size_t i = 0; i < 3; ++i) {
        pixel[i] = MixFillByte(bgr[i], pixel[i], f);
    }
}

std::array<double, 3> MixCornerColours(const ColorViewPaintCondition& condition, double wR, double wG, double wB,
                                       const std::array<std::array<std::uint8_t, 3>, 3>& corners)
{
    // Negative weights are zeroed before shaping, so they add no corner colour.
    double w[3] = {std::max(0.0, wR), std::max(0.0, wG), std::max(0.0, wB)};
    ShapeByPaintCondition(condition, w[0], w[1], w[2]);
    std::array<double, 3> bgr{};
    for (std::size_t channel = 0; channel < 3; ++channel) {
        for (std::size_t corner = 0; corner < 3; ++corner) {
            bgr[channel] += w[corner] * corners[corner][channel];
        }
    }
    return bgr;
}

int HatchCellSize(int width, int height)
{
    // A 800 x 700 image gives 1500 / 300 = 5. Images whose sides add up to under 900 pixels get 2.
    return std::max(2, (width + height) / 300);
}

void HatchPixel(std::uint8_t* pixel, int column, int row, int cell)
{
    const int period = 2 * cell;
    // A pixel lightens when its column and row fall in the same half of the period. With cell 2,
    // pixel (0, 0) lightens and (2, 0) darkens.
    const bool lighten = (column % period < cell) == (row % period < cell);
    for (int i = 0; i < 3; ++i) {
        // The sum is computed in int, so 255 + 255 does not wrap before the shift.
        pixel[i] = static_cast<std::uint8_t>(lighten ? (pixel[i] + 255) >> 1 : pixel[i] >> 1);
    }
}

void ApplyPaintGammaForm(GammaTable& gamma, int form, double value)
{
    // The table mode is read once, and each form then pairs its curve with the matching table or
    // exact encoder.
    const bool tables = gamma.TableMode();
    switch (form) {
    case 0:
        gamma.SetSrgb();
        gamma.SetEncoder(tables ? &GammaTable::EncodeByTables : &GammaTable::EncodeSrgbExact);
        break;
    case 1:
        gamma.SetGamma(2.2);
        gamma.SetEncoder(tables ? &GammaTable::EncodePowerByTables : &GammaTable::EncodePowerExact);
        break;
    case 2:
        // A form 2 value at or below 0, and any unknown form, leave both the curve and the encoder
        // unchanged.
        if (value > 0.0) {
            gamma.SetGamma(value);
            gamma.SetEncoder(tables ? &GammaTable::EncodePowerByTables : &GammaTable::EncodePowerExact);
        }
        break;
    default:
        break;
    }
}

LinearPixelPainter::LinearPixelPainter(const GammaTable& table, std::uint8_t key, double f)
    : gamma(&table),
      encode(table.GetEncoder() != nullptr ? table.GetEncoder() : &GammaTable::EncodeSrgbExact),
      gridKey(key),
      transmittance(f),
      opacity(1.0 - std::fabs(f))
{
}

void LinearPixelPainter::Paint(std::uint8_t* mainPixel, const std::uint8_t* gridPixel, const ColorTriple& rgb,
                               double dither) const
{
    // Bytes blue, green, red take the third, second and first component.
    const double v[3] = {rgb.third, rgb.second, rgb.first};
    // Only the blue byte is compared with the key.
    if (gridPixel[0] == gridKey) {
        for (int i = 0; i < 3; ++i) {
            mainPixel[i] = ClampToByte(encode(*gamma, v[i]) + dither);
        }
        return;
    }
    // The grid byte is decoded with the sRGB table whatever curve the gamma table holds.
    const std::array<double, 256>& decode = SrgbDecodeTable();
    for (int i = 0; i < 3; ++i) {
        const double q = decode[gridPixel[i]];
        // This is MixFillByte's rule in linear light: a negative f mixes with q - 1, that is, the
        // complement of the grid value.
        const double mixed = transmittance >= 0.0 ? v[i] * opacity + q * transmittance
                                                  : v[i] * opacity + (q - 1.0) * transmittance;
        // The dither is added to the encoded level before the byte is clamped and truncated.
        mainPixel[i] = ClampToByte(encode(*gamma, mixed) + dither);
    }
}

}  // namespace Brisol
