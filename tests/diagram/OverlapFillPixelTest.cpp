// The Overlap item's area fill on real pixels: the overlap alone, or with the target fill the
// target's area around the overlap, whose pixels the marking pass claims.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/PlaneNumerics.h"
#include "items/Multipoint_PlotData.h"
#include "items/OverlapPlotData.h"
#include "model/ChromaticityFigure.h"
#include "model/PointAreaFill.h"
#include "platform/RecordingPorts.h"
#include "platform/qt/QtCanvas.h"
#include "render/ChromaScaleColor.h"
#include "render/GraphBitmap.h"

namespace Brisol {
namespace {

constexpr int kSize = 100;
const dib_24b kBackground{40, 50, 60};
const dib_24b kYellow{0, 255, 255};

// A renderer of 100 x 100 pixels showing the unit square of the x,y plane (y up).
class OverlapFillPixelTest : public testing::Test {
protected:
    void SetUp() override
    {
        InstallCanvasFactory(&QtCanvasFactory());
        ASSERT_TRUE(renderer.SetLayout(kSize, kSize, 0, 0, kSize - 1, kSize - 1));
        renderer.SetScaleType(0);
        renderer.SetOutputScaleType(0);
        renderer.SetAxisRanges(0.0, 1.0, 0.0, 1.0);
        renderer.SetAxisTransform();
        renderer.Engine().SetPixelTransform(renderer.ScaleX(), renderer.OriginX(), renderer.ScaleY(),
                                            renderer.OriginY());
        renderer.SetPaintRect({0, 0, kSize - 1, kSize - 1});
        renderer.LayerImage(GraphBitmap::Layer::Main).FillRect(kBackground, 0, 0, kSize - 1, kSize - 1);
        renderer.LayerImage(GraphBitmap::Layer::Frame).FillBytes(0);
        // A display engine of its own: what earlier renders left on the process's engine stays out.
        renderer.SetDisplayColorEngine(&freshDisplay);

        base = AddSquare({{0.105, 0.205}, {0.605, 0.205}, {0.605, 0.705}, {0.105, 0.705}});
        target = AddSquare({{0.355, 0.105}, {0.905, 0.105}, {0.905, 0.505}, {0.355, 0.505}});
        auto item = std::make_unique<Overlap_PlotData>();
        item->baseId = 1;
        item->targetId = 2;
        item->fillSettings.transmittance = 0.0;  // the area colour unblended
        item->staticId = 3;
        overlap = item.get();
        diagram.items.push_back(std::move(item));
    }
    void TearDown() override { InstallCanvasFactory(nullptr); }

    // A closed x,y Multipoint item with the next static id.
    std::vector<Point2D> AddSquare(const std::vector<Point2D>& corners)
    {
        auto item = std::make_unique<Multipoint_PlotData>();
        item->scaleType = 0;
        item->ResetNullValues();
        for (const Point2D& corner : corners) {
            MultipointPoint p;
            p.s[0] = corner.x;
            p.s[1] = corner.y;
            item->InsertPoint(item->StoredCount(), p);
        }
        item->closed = true;
        item->areaPainted = true;
        item->staticId = static_cast<int>(diagram.items.size()) + 1;
        diagram.items.push_back(std::move(item));
        return corners;
    }

    bool Inside(const std::vector<Point2D>& polygon, int x, int y) const
    {
        return IsPointInPolygon({renderer.DiagramX(x), renderer.DiagramY(y)}, polygon.data(), polygon.size());
    }

    // Fills the overlap as the renderer does after the preparation, and checks every pixel: painted
    // exactly where `painted` says, claimed exactly inside the overlap when `claimed` is set.
    template <typename Painted>
    void FillAndCheck(Painted painted, bool claimed)
    {
        ASSERT_TRUE(overlap->Prepare(renderer, diagram, 0, true)) << overlap->errorText;
        ASSERT_EQ(overlap->polylines.size(), 1U);
        overlap->DrawArea(renderer);
        const Bitmap24& main = renderer.LayerImage(GraphBitmap::Layer::Main);
        const Bitmap24& frame = renderer.LayerImage(GraphBitmap::Layer::Frame);
        int paintedCount = 0;
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                const bool common = Inside(base, x, y) && Inside(target, x, y);
                const bool expected = painted(x, y, common);
                paintedCount += expected ? 1 : 0;
                ASSERT_EQ(main.PixelAt(x, y), expected ? kYellow : kBackground) << x << ", " << y;
                ASSERT_EQ((frame.Row(y)[3 * x + 2] & kClaimedBit) != 0, claimed && common) << x << ", " << y;
            }
        }
        EXPECT_GT(paintedCount, 400);
    }

    RecordingPorts ports;
    ChromaScaleColor freshDisplay;
    GraphBitmap renderer{QtCanvasFactory()};
    ChromaticityFigure diagram;
    std::vector<Point2D> base;
    std::vector<Point2D> target;
    Overlap_PlotData* overlap = nullptr;
};

TEST_F(OverlapFillPixelTest, OverlapAlonePaintsExactlyTheCommonPixels)
{
    FillAndCheck([](int, int, bool common) { return common; }, false);
}

TEST_F(OverlapFillPixelTest, TargetFillClaimsTheOverlapAndPaintsTheTargetAroundIt)
{
    overlap->targetFill = true;
    FillAndCheck([this](int x, int y, bool common) { return Inside(target, x, y) && !common; }, true);
    EXPECT_EQ(overlap->fillKind, ItemFillKind::Solid);  // the marking kind lasts only while it marks
}

}  // namespace
}  // namespace Brisol
