// Drawing of a Multipoint item from its last preparation: the area inside its runs, the runs as
// lines (whole or piece by piece), and the blue level that none of its colours use.
#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "core/SaturatedInt.h"
#include "items/Multipoint_PlotData.h"
#include "render/GraphBitmap.h"
#include "render/ItemLinePen.h"
#include "render/MonoDashLine.h"

namespace Brisol {

void Multipoint_PlotData::DrawArea(GraphBitmap& renderer)
{
    if (!areaPainted || fillKind == ItemFillKind::TriangleShade || fillKind == ItemFillKind::IntraSpace) {
        return;
    }
    closedOutline = true;
    DrawToMask(renderer, true);
    closedOutline = closed;
    for (const value2DPointArray& run : polylines) {
        if (run.Count() > 2) {
            PaintAreaColors(renderer, run.points.data(), run.Count());
        }
    }
}

void Multipoint_PlotData::DrawLines(GraphBitmap& renderer)
{
    if (!lineShown || lineWidth == 0.0) {
        return;
    }
    ItemLinePen pen(renderer, lineStyle, lineWidth, SegmentColour());
    Canvas& dc = pen.Dc();
    MonoDashLine& drawer = pen.Drawer();
    const auto startAt = [&dc, &drawer](CanvasPoint p) {
        dc.MoveTo(p.x, p.y);
        drawer.SetCurrentPoint(p);
    };
    for (const value2DPointArray& run : polylines) {
        const std::size_t n = run.points.size();
        if (n < 2) {
            continue;
        }
        std::vector<CanvasPoint> pixels;
        pixels.reserve(n);
        for (const Point2D& p : run.points) {
            const PixelPoint px = engine.ToPixel(p);
            pixels.push_back({px.x, px.y});
        }
        const std::span<const CanvasPoint> all(pixels);
        const bool closedRun = closedOutline && n > 2;
        startAt(closedRun ? pixels.back() : pixels.front());
        std::size_t at = closedRun ? 0 : 1;
        if (!split) {
            drawer.DrawPolyline(dc, all.subspan(at));
            continue;
        }
        // Each piece is one segment's points; a piece that is not whole at the end is left out.
        const auto m = static_cast<std::size_t>(std::max(run.builderCount, 1));
        std::size_t piece = closedRun ? m : m - 1;
        while (at + piece <= n) {
            if (piece > 0) {
                drawer.DrawPolyline(dc, all.subspan(at, piece));
            }
            at += piece;
            piece = m;
        }
    }
}

int Multipoint_PlotData::LabelPenColour() const
{
    return label.sameColour ? label.sameColourValue : label.leadColour;
}

std::uint8_t Multipoint_PlotData::GetFreeBlueLevel()
{
    std::array<bool, 256> used{};
    for (const int colour : {LabelPenColour(), label.fontColour, lineColour, marker->fillColour, marker->outlineColour}) {
        used[static_cast<std::size_t>((colour >> 16) & 0xFF)] = true;
    }
    const auto free = std::find(used.begin(), used.end(), false);
    return free == used.end() ? 0 : static_cast<std::uint8_t>(free - used.begin());
}

}  // namespace Brisol
