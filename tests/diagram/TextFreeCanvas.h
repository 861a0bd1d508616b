#pragma once
// Test support: the program's Qt canvas with text left out (text extents are still measured), so
// that pictures compared byte by byte do not depend on glyph rendering.
#include <memory>

#include "platform/Canvas.h"
#include "platform/qt/QtCanvas.h"

namespace Brisol::test {

class TextFreeCanvas final : public Canvas {
public:
    explicit TextFreeCanvas(const PixelSurface& surface) : Canvas(surface), inner_(CreateQtCanvas(surface)) {}

    void Polyline(std::span<const CanvasPoint> points) override { Sync().Polyline(points); }
    void Polygon(std::span<const CanvasPoint> points) override { Sync().Polygon(points); }
    void Ellipse(const CanvasRect& box) override { Sync().Ellipse(box); }
    void TextOut(int, int, std::string_view) override {}
    CanvasSize TextExtent(std::string_view text) override { return Sync().TextExtent(text); }

private:
    // The drawing canvas takes this canvas's state before each call.
    Canvas& Sync()
    {
        inner_->SetPen(Pen());
        inner_->SetBrush(Brush());
        inner_->SetFont(Font());
        inner_->SetTextColor(TextColor());
        inner_->SetBackgroundMode(GetBackgroundMode());
        inner_->SetBackgroundColor(BackgroundColor());
        inner_->SetTextAlign(TextAlignment());
        inner_->SetOrigin(Origin());
        inner_->SetClipRect(ClipRect());
        inner_->MoveTo(CurrentPosition().x, CurrentPosition().y);
        return *inner_;
    }

    std::unique_ptr<Canvas> inner_;
};

class TextFreeFactory final : public CanvasFactory {
public:
    std::unique_ptr<Canvas> Create(const PixelSurface& surface) override
    {
        return std::make_unique<TextFreeCanvas>(surface);
    }
};

}  // namespace Brisol::test
