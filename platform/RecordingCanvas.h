#pragma once
// A canvas that draws nothing and keeps every drawing call with the state it was made in, so that
// a test can check lines, pens, fonts, texts and clips without looking at pixels.
//
// Text extents are a fixed model, not a real font: each character (UTF-8 code point) is half the
// cell height wide, rounded, and the height is the cell height.
#include <string>
#include <vector>

#include "platform/Canvas.h"

namespace Brisol {

struct CanvasRecord {
    enum class Kind { Polyline, Polygon, Ellipse, Text };
    Kind kind = Kind::Polyline;
    std::vector<CanvasPoint> points;  // Polyline, Polygon; Ellipse: its box corners; Text: the point
    std::string text;
    CanvasPen pen;
    CanvasBrush brush;
    CanvasFont font;
    ColorRef textColor = 0;
    BackgroundMode backgroundMode = BackgroundMode::Opaque;
    ColorRef backgroundColor = 0;
    unsigned textAlign = 0;
    std::optional<CanvasRect> clip;
};

class RecordingCanvas final : public Canvas {
public:
    explicit RecordingCanvas(const PixelSurface& surface = {}) : Canvas(surface) {}

    void Polyline(std::span<const CanvasPoint> points) override;
    void Polygon(std::span<const CanvasPoint> points) override;
    void Ellipse(const CanvasRect& box) override;
    void TextOut(int x, int y, std::string_view text) override;
    CanvasSize TextExtent(std::string_view text) override;

    const std::vector<CanvasRecord>& Records() const { return records_; }
    void ClearRecords() { records_.clear(); }

private:
    CanvasRecord Record(CanvasRecord::Kind kind) const;

    std::vector<CanvasRecord> records_;
};

}  // namespace Brisol
