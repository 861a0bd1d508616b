#pragma once
// Test support: a renderer whose layers draw on recording canvases, for the geometry tests of the
// items and the renderer, with the ports recording what would be shown to the user.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/ChromaticityFigure.h"
#include "platform/RecordingCanvas.h"
#include "platform/RecordingPorts.h"
#include "render/GraphBitmap.h"

namespace Brisol::test {

// Gives every image a recording canvas.
class RecordingFactory final : public CanvasFactory {
public:
    std::unique_ptr<Canvas> Create(const PixelSurface& surface) override
    {
        return std::make_unique<RecordingCanvas>(surface);
    }
};

// Lays out a 200 x 150 picture whose graph box (60, 20) .. (180, 120) shows x and y from 0 to 1,
// so that the plane point (0.5, 0.5) is the pixel (120, 70); all scales are 1.
inline void UseUnitSquareBox(GraphBitmap& renderer)
{
    ASSERT_TRUE(renderer.SetLayout(200, 150, 60, 20, 180, 120));
    renderer.SetScales(1.0, 1.0, 1.0);
    renderer.SetAxisRanges(0.0, 1.0, 0.0, 1.0);
    renderer.SetAxisTransform();
}

// A renderer on recording canvases and a diagram to prepare items in.
class RecordingRendererTest : public testing::Test {
protected:
    // The canvas the renderer draws on now.
    RecordingCanvas& Canvas() { return dynamic_cast<RecordingCanvas&>(renderer.CurrentDC()); }

    // The records of one kind on that canvas, in drawing order.
    std::vector<CanvasRecord> RecordsOf(CanvasRecord::Kind kind)
    {
        std::vector<CanvasRecord> found;
        for (const CanvasRecord& record : Canvas().Records()) {
            if (record.kind == kind) {
                found.push_back(record);
            }
        }
        return found;
    }

    RecordingPorts ports;
    RecordingFactory factory;
    GraphBitmap renderer{factory};
    ChromaticityFigure diagram;
};

}  // namespace Brisol::test
