#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/PlaneNumerics.h"
#include "core/SaturatedInt.h"
#include "core/SrgbTables.h"
#include "core/ProcessSharedValues.h"
#include "model/PointAreaFill.h"
#include "model/PointChromaData.h"
#include "platform/ProgressPort.h"
#include "render/GammaTable.h"
#include "tests/diagram/RecordingRendererSupport.h"

namespace Brisol {
namespace {

class PercentLog final : public ProgressPort {
public:
    void SetPercent(int percent) override { percents.push_back(percent); }
    void SetCaption(int, std::string_view) override {}
    void NextStage() override {}
    std::vector<int> percents;
};

constexpr int kWidth = 240;
constexpr int kHeight = 160;
const dib_24b kBackground{40, 50, 60};

// A renderer of 240 x 160 pixels mapping the unit square onto the whole bitmap (y up).
class PointAreaFillTest : public test::RecordingRendererTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(renderer.SetLayout(kWidth, kHeight, 0, 0, kWidth - 1, kHeight - 1));
        renderer.SetAxisRanges(0.0, 1.0, 0.0, 1.0);
        renderer.SetAxisTransform();
        renderer.SetPaintRect({0, 0, kWidth - 1, kHeight - 1});
        renderer.LayerImage(GraphBitmap::Layer::Main).FillRect(kBackground, 0, 0, kWidth - 1, kHeight - 1);
        renderer.LayerImage(GraphBitmap::Layer::Frame).FillBytes(0);
        item.fillSettings.areaColour = 255;
        WorkerThreadCount.Set(1);
    }
    void TearDown() override { WorkerThreadCount.Set(1); }

    bool Inside(const std::vector<Point2D>& polygon, int x, int y) const
    {
        return IsPointInPolygon({renderer.DiagramX(x), renderer.DiagramY(y)}, polygon.data(), polygon.size());
    }

    // The outline mask as DrawToMask leaves it: the outline bit on every pixel at the polygon's edge.
    void MarkOutline(const std::vector<Point2D>& polygon)
    {
        Bitmap24& frame = renderer.LayerImage(GraphBitmap::Layer::Frame);
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const bool in = Inside(polygon, x, y);
                bool edge = false;
                for (int dy = -1; dy <= 1 && !edge; ++dy) {
                    for (int dx = -1; dx <= 1 && !edge; ++dx) {
                        const int nx = x + dx;
                        const int ny = y + dy;
                        edge = nx >= 0 && ny >= 0 && nx < kWidth && ny < kHeight && Inside(polygon, nx, ny) != in;
                    }
                }
                if (edge) {
                    frame.Row(y)[3 * x] |= kOutlineBit;
                }
            }
        }
    }

    void Fill(const std::vector<Point2D>& polygon)
    {
        item.PaintAreaColors(renderer, polygon.data(), static_cast<int>(polygon.size()));
    }

    std::vector<std::uint8_t> MainBytes()
    {
        std::vector<std::uint8_t> bytes;
        Bitmap24& main = renderer.LayerImage(GraphBitmap::Layer::Main);
        for (int y = 0; y < kHeight; ++y) {
            bytes.insert(bytes.end(), main.Row(y), main.Row(y) + 3 * kWidth);
        }
        return bytes;
    }

    PointChromaData item;
    const std::vector<Point2D> diamond{{0.5, 0.1}, {0.9, 0.5}, {0.5, 0.9}, {0.12, 0.47}};
    const std::vector<Point2D> square{{0.3, 0.3}, {0.7, 0.3}, {0.7, 0.7}, {0.3, 0.7}};
};

TEST_F(PointAreaFillTest, SolidFillSetsExactlyTheCoveredPixels)
{
    for (const int block : {1, 3, 4}) {
        SetUp();
        renderer.SetPaintBlockSize(block);
        MarkOutline(diamond);
        Fill(diamond);
        Bitmap24& main = renderer.LayerImage(GraphBitmap::Layer::Main);
        int covered = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const dib_24b expected = Inside(diamond, x, y) ? dib_24b{0, 0, 255} : kBackground;
                covered += Inside(diamond, x, y) ? 1 : 0;
                ASSERT_EQ(main.PixelAt(x, y), expected) << "block " << block << " at " << x << ", " << y;
            }
        }
        EXPECT_GT(covered, 5000);
    }
}

TEST_F(PointAreaFillTest, MarkingFillClaimsThePixelsAndASecondFillSkipsThem)
{
    item.fillKind = ItemFillKind::Overlap;
    MarkOutline(diamond);
    MarkOutline(square);
    const std::vector<std::uint8_t> before = MainBytes();
    Fill(diamond);
    EXPECT_EQ(MainBytes(), before);
    Bitmap24& frame = renderer.LayerImage(GraphBitmap::Layer::Frame);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            ASSERT_EQ((frame.Row(y)[3 * x + 2] & kClaimedBit) != 0, Inside(diamond, x, y)) << x << ", " << y;
        }
    }
    item.fillKind = ItemFillKind::Solid;
    Fill(square);
    Bitmap24& main = renderer.LayerImage(GraphBitmap::Layer::Main);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const bool painted = Inside(square, x, y) && !Inside(diamond, x, y);
            const dib_24b expected = painted ? dib_24b{0, 0, 255} : kBackground;
            ASSERT_EQ(main.PixelAt(x, y), expected) << x << ", " << y;
        }
    }
}

TEST_F(PointAreaFillTest, TransmittanceBlendsWithThePixelsBelow)
{
    MarkOutline(square);
    item.fillSettings.transmittance = 1.0;  // k = 0: the pixel below, encoded again
    Fill(square);
    const GammaTable& gamma = renderer.DisplayGamma();
    const auto again = [&](std::uint8_t v) {
        const double level = gamma.GetEncoder()(gamma, SrgbDecodeTable()[v]);
        return static_cast<std::uint8_t>(std::clamp(level, 0.0, 255.0));
    };
    EXPECT_EQ(renderer.LayerImage(GraphBitmap::Layer::Main).PixelAt(120, 80),
              (dib_24b{again(kBackground.blue), again(kBackground.green), again(kBackground.red)}));
    item.fillSettings.transmittance = -0.5;
    Fill(square);
    EXPECT_NE(renderer.LayerImage(GraphBitmap::Layer::Main).PixelAt(120, 80), kBackground);
}

TEST_F(PointAreaFillTest, OneWorkerAndSeveralWorkersGiveTheSameBytes)
{
    GammaTable dithered;
    dithered.SetSrgb();
    dithered.SetEncoder(GammaTable::EncodeSrgbExact);
    dithered.SetDither(2);
    renderer.SetDisplayGamma(&dithered);
    renderer.SetPaintBlockSize(2);
    item.fillSettings.transmittance = 0.3;
    item.fillSettings.areaColour = 0x3080C0;
    MarkOutline(diamond);
    PercentLog progress;
    renderer.SetProgress(&progress);
    Fill(diamond);
    const std::vector<std::uint8_t> single = MainBytes();
    ASSERT_FALSE(progress.percents.empty());
    EXPECT_EQ(progress.percents.front(), 0);
    EXPECT_TRUE(std::is_sorted(progress.percents.begin(), progress.percents.end()));
    EXPECT_LE(progress.percents.back(), 100);
    for (const int workers : {2, 3, 8}) {
        renderer.LayerImage(GraphBitmap::Layer::Main).FillRect(kBackground, 0, 0, kWidth - 1, kHeight - 1);
        WorkerThreadCount.Set(workers);
        Fill(diamond);
        EXPECT_EQ(MainBytes(), single) << workers << " workers";
    }
}

TEST_F(PointAreaFillTest, PolygonsOutsideTheRectangleAndSingleColumnsChangeNothingAmiss)
{
    const std::vector<std::uint8_t> before = MainBytes();
    Fill({{2.0, 2.0}, {3.0, 2.0}, {3.0, 3.0}});  // clamped to the corner, nothing inside
    Fill({{-5.0, -5.0}, {-4.0, -5.0}, {-4.0, -4.0}});
    EXPECT_EQ(MainBytes(), before);

    // All points in one column: width 0, progress 0, only that column may change.
    PercentLog progress;
    renderer.SetProgress(&progress);
    renderer.LayerImage(GraphBitmap::Layer::Frame).FillBytes(kOutlineBit);
    Fill({{0.5, 0.2}, {0.5, 0.8}, {0.5001, 0.5}});
    EXPECT_EQ(progress.percents, std::vector<int>{0});
    Bitmap24& main = renderer.LayerImage(GraphBitmap::Layer::Main);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if (x != SaturatedInt(renderer.PixelX(0.5))) {
                ASSERT_EQ(main.PixelAt(x, y), kBackground) << x << ", " << y;
            }
        }
    }
}

TEST_F(PointAreaFillTest, DiagramPointsToPixelsClampsTheBox)
{
    renderer.SetPaintRect({10, 20, 100, 120});
    const std::vector<Point2D> points{{-1.0, 0.5}, {0.25, 2.0}, {0.3, 0.25}};
    CanvasPoint topLeft;
    CanvasPoint bottomRight;
    const std::vector<CanvasPoint> pixels =
        DiagramPointsToPixels(renderer, points.data(), static_cast<int>(points.size()), topLeft, bottomRight);
    ASSERT_EQ(pixels.size(), 3U);
    EXPECT_EQ(pixels[2].x, SaturatedInt(renderer.PixelX(0.3)));
    EXPECT_EQ(topLeft, (CanvasPoint{10, 20}));
    EXPECT_EQ(bottomRight.x, SaturatedInt(renderer.PixelX(0.3)));
    EXPECT_EQ(bottomRight.y, SaturatedInt(renderer.PixelY(0.25)));
}

}  // namespace
}  // namespace Brisol
