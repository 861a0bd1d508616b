// The Line & Mark page's pictures drawn through the renderer's legend-sample path.
#include "dialogs/item/PlotStylePreviews.h"

#include <cmath>

#include "model/PointChromaData.h"
#include "platform/UserPrompt.h"
#include "render/GraphBitmap.h"

namespace Brisol {

namespace {

// kDarkGround and kLightGround are the grounds the two mark pictures are cleared to, so a mark can
// be judged against both.
constexpr ColorRef kDarkGround = 0x202020;
constexpr ColorRef kLightGround = 0xDCDCDC;
// The marks' edging is drawn as wide as a legend sample of this size.
constexpr int kMarkFringe = 2;

// Grey level of column i of an n-wide ramp: dark on the left, white from about 0.92 n.
std::uint8_t RampLevel(int i, int n)
{
    // Column i maps to i/n·300−20, and the result is clamped to 0..255. For n = 100: i = 5 gives
    // −5, so 0; i = 10 gives 10; i = 92 gives 256, so 255. Columns below about 0.067 n are black.
    const double v = static_cast<double>(i) / n * 300.0 - 20.0;
    if (v <= 0.0) {
        return 0;
    }
    // The clamp must come before the cast, because converting a double outside 0..255 to
    // std::uint8_t is undefined.
    if (v >= 255.0) {
        return 255;
    }
    return static_cast<std::uint8_t>(v);
}

// A black one-pixel border round a horizontal grey ramp.
void PaintRamp(Bitmap24& image)
{
    const int w = image.Width();
    const int h = image.Height();
    for (int y = 0; y < h; ++y) {
        std::uint8_t* row = image.Row(y);
        for (int x = 0; x < w; ++x) {
            // The outermost ring of pixels is forced to 0 and gives the one-pixel black border.
            const bool border = x == 0 || y == 0 || x == w - 1 || y == h - 1;
            const std::uint8_t level = border ? 0 : RampLevel(x, w);
            // Each pixel is three bytes. Writing the same level to all three gives a grey whatever
            // the channel order.
            row[3 * x] = row[3 * x + 1] = row[3 * x + 2] = level;
        }
    }
}

}  // namespace

PlotStylePreviews::PlotStylePreviews() = default;
PlotStylePreviews::~PlotStylePreviews() = default;

// size_ is stored even when every picture fails, so Created() is true for any s above 0. A slot
// whose set-up fails is left null, and DrawLine, DrawMarks and Image then skip it or answer null.
void PlotStylePreviews::Create(int s)
{
    size_ = s;
    for (std::size_t i = 0; i < renderers_.size(); ++i) {
        auto renderer = std::make_unique<GraphBitmap>();
        // For s = 40 the line picture is 80 x 40 and each mark picture is 40 x 40.
        const int width = i == kLine ? 2 * s : s;
        if (s < 1 || !renderer->InitializeDefault(width, s)) {
            ShowMessageBox("No enought memory");
            renderers_[i].reset();
            continue;
        }
        renderer->SetSinglePointMode(true);
        renderer->SetScales(1.0, 1.0, 1.0);
        // Marks are placed through the working engine, which the default set-up leaves without
        // the picture's pixel transform.
        renderer->Engine().SetPixelTransform(renderer->ScaleX(), renderer->OriginX(), renderer->ScaleY(),
                                             renderer->OriginY());
        // The renderer is stored only after all its set-up has been done, so a non-null slot is
        // always ready to draw.
        renderers_[i] = std::move(renderer);
    }
}

void PlotStylePreviews::DrawLine(PointChromaData& item, ChromaticityFigure& diagram)
{
    GraphBitmap* renderer = renderers_[kLine].get();
    if (renderer == nullptr) {
        return;
    }
    // The qualified call bypasses virtual dispatch, so PointChromaData's own Prepare runs even
    // when item is a derived type.
    item.PointChromaData::Prepare(*renderer, diagram, 0, true);
    // The ramp is painted after Prepare and before the overlay, so the line is drawn over the
    // grey.
    PaintRamp(renderer->LayerImage(GraphBitmap::Layer::Main));
    const double x0 = renderer->X0();
    const double x1 = renderer->X1();
    // The line sits at 1/2.4 of the height from Y0. With Y0 = 0 and Y1 = 1 that is y ≈ 0.417.
    const double y = renderer->Y0() + (renderer->Y1() - renderer->Y0()) / 2.4;
    const int py = static_cast<int>(std::lround(renderer->PixelY(y)));
    GraphBitmap::LegendSample sample;
    sample.segment = true;
    // The segment runs from 10% left of X0 to 5% short of X1. With X0 = 0 and X1 = 1 that is −0.1
    // to 0.95, so it starts off the left edge and ends just inside the right.
    sample.from = {static_cast<int>(std::lround(renderer->PixelX(x0 - 0.1 * (x1 - x0)))), py};
    sample.to = {static_cast<int>(std::lround(renderer->PixelX(x1 - 0.05 * (x1 - x0)))), py};
    renderer->DrawItemOverlay(item, &sample, nullptr);
}

void PlotStylePreviews::DrawMarks(PointChromaData& item, ChromaticityFigure& diagram)
{
    for (const Index index : {kDarkMark, kLightMark}) {
        GraphBitmap* renderer = renderers_[index].get();
        if (renderer == nullptr) {
            continue;
        }
        item.PointChromaData::Prepare(*renderer, diagram, 0, true);
        // kDarkMark is cleared to the dark ground and kLightMark to the light one. The item is
        // prepared again for each renderer.
        renderer->ClearToColor(index == kDarkMark ? kDarkGround : kLightGround);
        GraphBitmap::LegendSample sample;
        sample.point = true;
        // The point sits a little left of centre: for size_ = 44 it is at (20, 22).
        sample.at = {static_cast<int>(std::lround(size_ / 2.2)), static_cast<int>(std::lround(size_ / 2.0))};
        sample.size = kMarkFringe;
        renderer->DrawItemOverlay(item, &sample, nullptr);
    }
}

Bitmap24* PlotStylePreviews::Image(Index index)
{
    // Index is used directly as the array position, matching the enum values 0 to 2.
    GraphBitmap* renderer = renderers_[index].get();
    return renderer != nullptr ? &renderer->LayerImage(GraphBitmap::Layer::Main) : nullptr;
}

}  // namespace Brisol
