// Item overlays: strokes drawn on the frame layer over a key byte and blended into the main layer,
// with a fringe or pushed away from the background.
#include <algorithm>
#include <cmath>

#include "core/ColorFormulas.h"
#include "core/RowBands.h"
#include "core/SaturatedInt.h"
#include "core/SrgbTables.h"
#include "model/ColorPlotData.h"
#include "model/ItemKind.h"
#include "model/PointChromaData.h"
#include "platform/UserPrompt.h"
#include "render/GraphBitmap.h"
#include "render/KeyedRows.h"

namespace Brisol {

// True only outside draft mode, for an item whose transmittance is not exactly 1.0 and whose
// drawing mode is nonzero; any other item is drawn straight onto the current layer.
bool GraphBitmap::UsesOverlayLayer(const ColorPlotData& item) const
{
    return !draft_ && item.transmittance != 1.0 && item.drawingMode != 0;
}

// With a sample, only the sample's own segment and point are drawn at its coordinates, and only if
// the sample has them; without one, the item's full lines and its marks with labels are drawn when
// the item allows them. Lines and marks are switched apart so that callers can give them separate
// passes.
void GraphBitmap::DrawItemStrokes(ColorPlotData& item, const LegendSample* sample, bool lines, bool marks)
{
    if (lines) {
        if (sample != nullptr) {
            if (sample->segment) {
                item.DrawSegment(*this, sample->from.x, sample->from.y, sample->to.x, sample->to.y);
            }
        } else if (item.canDrawLines) {
            item.DrawLines(*this);
        }
    }
    if (marks) {
        if (sample != nullptr) {
            if (sample->point) {
                item.DrawPoint(*this, sample->at.x, sample->at.y);
            }
        } else if (item.canDrawMarks) {
            item.DrawMarksAndLabels(*this);
        }
    }
}

GraphBitmap::FringeRecord GraphBitmap::MakeFringeRecord(const ColorPlotData& item, const LegendSample* sample) const
{
    FringeRecord record;
    // The radius grows with the font scale and, for a sized sample, with that size clamped to
    // 1..200: font scale 2 gives 2^1.3 ≈ 2.46, a sample of size 3 makes it 7.39, and the floor
    // gives 7.
    double radius = std::pow(fontScale_, 1.3);
    if (sample != nullptr && sample->size > 0) {
        radius *= std::min(200, std::max(1, sample->size));
    }
    record.radius = SaturatedInt(std::floor(radius));
    // Only point items carry a fringe strength, the larger of their two shadow values; other items
    // keep the record's default.
    if (const auto* point = dynamic_cast<const PointChromaData*>(&item)) {
        record.strength = std::max(point->shadow1, point->shadow2);
    }
    record.transmittance = item.transmittance;
    return record;
}

void GraphBitmap::DrawItemOverlayLayered(ColorPlotData& item, const LegendSample* sample)
{
    if (!UsesOverlayLayer(item)) {
        DrawItemStrokes(item, sample, true, true);
        return;
    }
    const int mode = item.drawingMode;
    // Only modes 1 and 2 are handled; any other mode shows a message and leaves both layers
    // untouched.
    if (mode != 1 && mode != 2) {
        ShowMessageBox("Error Overlay:graphbitmap");
        return;
    }
    Bitmap24& overlay = LayerImage(Layer::Frame);
    if (!overlay.HasRows() || !LayerImage(Layer::Main).HasRows()) {
        return;
    }
    SelectLayer(Layer::Frame);
    // The frame layer is filled with a byte the item's colours leave free, so a pixel whose first
    // byte differs from it counts as drawn.
    const std::uint8_t key = item.GetFreeBlueLevel();
    const double t = item.transmittance;
    const auto refill = [&overlay, key] { overlay.FillBytes(key); };
    const auto drawn = [this, key] { return HasOverlayContent(key); };
    refill();
    // Mode 2 draws everything in one pass and replaces each stroke colour by one that stands out
    // from the main layer beneath it, without the transmittance.
    if (mode == 2) {
        DrawItemStrokes(item, sample, true, true);
        if (drawn()) {
            BlendComplementaryOverlay(key);
        }
        SelectLayer(Layer::Main);
        return;
    }
    bool fringeLines = false;
    bool fringeMarks = false;
    const ItemKind kind = item.GetKind();
    const auto* point = dynamic_cast<const PointChromaData*>(&item);
    // Only point items get a fringe: the first shadow value selects it for the lines, the second
    // for the marks.
    if (point != nullptr && IsPointItemKind(kind)) {
        fringeLines = point->shadow1 > 0;
        fringeMarks = point->shadow2 > 0;
    }
    const FringeRecord record = MakeFringeRecord(item, sample);
    if (fringeLines && fringeMarks) {
        DrawItemStrokes(item, sample, true, true);
        if (drawn()) {
            DrawFringeImage(key, record);
        }
    } else if (fringeMarks) {
        DrawItemStrokes(item, sample, true, false);
        if (drawn()) {
            BlendOverlayLayer(key, t);
            refill();
        }
        DrawItemStrokes(item, sample, false, true);
        if (drawn()) {
            DrawFringeImage(key, record);
        }
    } else if (fringeLines) {
        DrawItemStrokes(item, sample, true, false);
        if (drawn()) {
            DrawFringeImage(key, record);
            refill();
        }
        DrawItemStrokes(item, sample, false, true);
        if (drawn()) {
            BlendOverlayLayer(key, t);
        }
    } else {
        DrawItemStrokes(item, sample, true, true);
        if (drawn()) {
            BlendOverlayLayer(key, t);
        }
    }
    SelectLayer(Layer::Main);
}

void GraphBitmap::BlendOverlayLayer(std::uint8_t key, double t)
{
    // Each byte of every drawn pixel (all three colour bytes) of the common area of both layers is
    // blended from the main byte and the stroke byte with this transmittance.
    overlay_.SetTransmittance(t);
    Bitmap24& main = LayerImage(Layer::Main);
    const Bitmap24& frame = LayerImage(Layer::Frame);
    const int rows = std::min(main.Height(), frame.Height());
    const int columns = std::min(main.Width(), frame.Width());
    ForEachRow(0, rows - 1, static_cast<std::size_t>(std::max(0, columns)) * 3, [&](int y) {
        std::uint8_t* out = main.Row(y);
        const std::uint8_t* in = frame.Row(y);
        ForEachDrawnPixel(in, columns, key, [&](int x) {
            for (int c = 3 * x; c < 3 * x + 3; ++c) {
                out[c] = overlay_.Blend(out[c], in[c]);
            }
        });
    });
}

// A stroke pixel far from the colour beneath it is copied as is. A near one keeps its hue, but its
// saturation and value are pushed 0.3 away from the background's and weighted back toward its own
// by g = sqrt(2d). For example, d = 0.125 gives g = 0.5; a stroke saturation of 0.5 over a
// background of 0.2 is pushed to 0.8 and ends at 0.8·0.5 + 0.5·0.5 = 0.65.
void GraphBitmap::BlendComplementaryOverlay(std::uint8_t key)
{
    Bitmap24& main = LayerImage(Layer::Main);
    const Bitmap24& frame = LayerImage(Layer::Frame);
    const int rows = std::min(main.Height(), frame.Height());
    const int columns = std::min(main.Width(), frame.Width());
    // Divides the second component by the value (the third) when that is nonzero, for use with
    // HsvCylinderToRgb.
    const auto saturation = [](const ColorTriple& hsv) { return hsv.third != 0.0 ? hsv.second / hsv.third : hsv.second; };
    ForEachRow(0, rows - 1, static_cast<std::size_t>(std::max(0, columns)) * 3, [&](int y) {
        std::uint8_t* out = main.Row(y);
        const std::uint8_t* in = frame.Row(y);
        ForEachDrawnPixel(in, columns, key, [&](int x) {
            std::uint8_t* base = out + 3 * x;
            const std::uint8_t* stroke = in + 3 * x;
            ColorTriple back;
            ColorTriple over;
            const double d = RgbHsvConeDistance(base, stroke, back, over);
            if (2.0 * d > 1.0) {
                std::copy(stroke, stroke + 3, base);
                return;
            }
            const double sb = saturation(back);
            const double so = saturation(over);
            const double vb = back.third;
            const double vo = over.third;
            const double g = std::sqrt(2.0 * d);
            const double s = (sb < so ? std::min(1.0, so + 0.3) : std::max(0.0, so - 0.3)) * (1.0 - g) + g * so;
            const double v = (vo > vb ? std::min(1.0, vo + 0.3) : std::max(0.0, vo - 0.3)) * (1.0 - g) + g * vo;
            const ColorTriple rgb = HsvCylinderToRgb(over.first, s, v);
            // The bytes are written in reverse order of the triple.
            base[0] = EncodeLinearToByte(rgb.third);
            base[1] = EncodeLinearToByte(rgb.second);
            base[2] = EncodeLinearToByte(rgb.first);
        });
    });
}

// Scans the whole frame layer and compares only the first byte of each pixel with the key; it
// stops at the first difference, and a layer with nothing drawn costs a full scan.
bool GraphBitmap::HasOverlayContent(std::uint8_t key) const
{
    const Bitmap24& frame = layers_[Index(Layer::Frame)];
    for (int y = 0; y < frame.Height(); ++y) {
        const std::uint8_t* row = frame.Row(y);
        for (int x = 0; x < frame.Width(); ++x) {
            if (row[3 * x] != key) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace Brisol
