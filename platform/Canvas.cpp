/*
 * Holds the process-wide canvas factory in an atomic pointer and falls back to a recording factory
 * when none is installed. It also defines LineTo and the default text ink box in terms of the
 * abstract drawing calls.
 */
#include "platform/Canvas.h"

#include <algorithm>
#include <atomic>
#include <climits>

#include "platform/RecordingCanvas.h"

namespace Brisol {

void Canvas::LineTo(int x, int y)
{
    const CanvasPoint points[2] = {position_, {x, y}};
    // Drawn as a two-point polyline; the position then moves to the end point so the next LineTo
    // continues from there.
    Polyline(points);
    position_ = {x, y};
}

CanvasRect Canvas::TextInkBounds(std::string_view text)
{
    const CanvasSize extent = TextExtent(text);
    // Twice the text height, capped at INT_MAX so a huge extent cannot overflow. Example: a 100 by
    // 16 text box gives (0, -32, 100, 32).
    const int reach = static_cast<int>(std::min<long long>(2LL * extent.cy, INT_MAX));
    return {0, -reach, extent.cx, reach};
}

namespace {

class RecordingCanvasFactory final : public CanvasFactory {
public:
    std::unique_ptr<Canvas> Create(const PixelSurface& surface) override
    {
        return std::make_unique<RecordingCanvas>(surface);
    }
};

RecordingCanvasFactory& RecordingFactory()
{
    static RecordingCanvasFactory factory;
    return factory;
}

// Null selects the recording factory. The pointer is loaded on every call, so an install made
// between calls takes effect.
std::atomic<CanvasFactory*> g_factory{nullptr};

}  // namespace

void InstallCanvasFactory(CanvasFactory* factory)
{
    g_factory.store(factory);
}

CanvasFactory& CurrentCanvasFactory()
{
    CanvasFactory* factory = g_factory.load();
    return factory != nullptr ? *factory : RecordingFactory();
}

std::unique_ptr<Canvas> CreateCanvas(const PixelSurface& surface)
{
    return CurrentCanvasFactory().Create(surface);
}

}  // namespace Brisol
