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
