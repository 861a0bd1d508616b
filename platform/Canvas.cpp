#include "platform/Canvas.h"

#include <atomic>

#include "platform/RecordingCanvas.h"

namespace Brisol {

void Canvas::LineTo(int x, int y)
{
    const CanvasPoint points[2] = {position_, {x, y}};
    Polyline(points);
    position_ = {x, y};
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
