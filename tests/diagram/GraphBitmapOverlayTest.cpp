// Item overlays: the blend by transmittance, the complementary blend, the fringe and its halo,
// and the choice between direct drawing and the overlay layer.
#include <gtest/gtest.h>

#include <vector>

#include "core/ProcessSharedValues.h"
#include "core/SrgbTables.h"
#include "model/PointChromaData.h"
#include "tests/diagram/RecordingRendererSupport.h"

namespace Brisol {
namespace {

// Checks how GraphBitmap puts an item's strokes over the main layer through an overlay layer,
// whose untouched pixels hold a key byte. BlendOverlayLayer mixes marked pixels by transmittance,
// and DrawItemOverlayLayered draws an item and composites it, with a halo built from a fringe
// record. FindOverlayBounds and BuildFringeMask locate the strokes on the overlay. Every test
// starts from a grey 200 x 150 main layer with unit scales. Results are compared byte for byte
// across worker counts set through WorkerThreadCount, which TearDown sets back to 1.
constexpr int kWidth = 200;
constexpr int kHeight = 150;
const dib_24b kGrey{128, 128, 128};
// Bytes are in blue, green, red order, so this is pure red; its inverse, {255, 255, 0}, is the
// cyan the halo tests expect.
const dib_24b kRed{0, 0, 255};

// Draws a vertical line of its colour at column 50 (rows 20..119) and a mark at (150, 70) straight
// into the renderer's current layer.
class StrokeItem final : public PointChromaData {
public:
    // Writes into whatever layer the renderer has made current, so the same item shows whether the
    // renderer drew directly or through the overlay.
    void DrawLines(GraphBitmap& renderer) override
    {
        for (int y = 20; y < 120; ++y) {
            renderer.CurrentImage().SetPixel(50, y, colour);
        }
    }
    void DrawMarksAndLabels(GraphBitmap& renderer) override { renderer.CurrentImage().SetPixel(150, 70, colour); }
    ItemKind GetKind() const override { return ItemKind::Multipoint; }
    dib_24b colour = kRed;
};

// The renderer and the recorded ports come from the base fixture.
class OverlayTest : public test::RecordingRendererTest {
protected:
    void SetUp() override
    {
        // The box spans the whole bitmap, from (0, 0) to (199, 149), so strokes and halos are
        // never clipped by it.
        ASSERT_TRUE(renderer.SetLayout(kWidth, kHeight, 0, 0, kWidth - 1, kHeight - 1));
        renderer.SetScales(1.0, 1.0, 1.0);
        // Grey differs from both the red strokes and their cyan inverse, so the stroke and the
        // halo can each be told from the background.
        Main().FillRect(kGrey, 0, 0, kWidth - 1, kHeight - 1);
        // Both flags are set so the item's lines and its mark are both drawn.
        item.canDrawLines = item.canDrawMarks = true;
    }
    // The worker count is shared by the process, so later tests must not inherit a count set here.
    void TearDown() override { WorkerThreadCount.Set(1); }

    Bitmap24& Main() { return renderer.LayerImage(GraphBitmap::Layer::Main); }
    Bitmap24& Overlay() { return renderer.LayerImage(GraphBitmap::Layer::Frame); }

    // Copies only 3 * kWidth bytes of each row, so any row padding stays out of the comparisons.
    std::vector<std::uint8_t> MainBytes()
    {
        std::vector<std::uint8_t> bytes;
        for (int y = 0; y < kHeight; ++y) {
            bytes.insert(bytes.end(), Main().Row(y), Main().Row(y) + 3 * kWidth);
        }
        return bytes;
    }

    StrokeItem item;
};

TEST_F(OverlayTest, BlendReplacesKeepsOrMixesWithTheInverse)
{
    // Overlay pixels equal to this byte in every channel count as empty and leave the main layer
    // alone; (11, 10) shows it.
    const std::uint8_t key = 225;
    Overlay().FillBytes(key);
    Overlay().SetPixel(10, 10, {10, 200, 30});
    renderer.BlendOverlayLayer(key, 0.0);
    EXPECT_EQ(Main().PixelAt(10, 10), (dib_24b{10, 200, 30}));
    EXPECT_EQ(Main().PixelAt(11, 10), kGrey);

    Main().SetPixel(10, 10, kGrey);
    // Transmittance 1 keeps the main pixel even where the overlay is marked.
    renderer.BlendOverlayLayer(key, 1.0);
    EXPECT_EQ(Main().PixelAt(10, 10), kGrey);

    // A negative transmittance mixes the overlay with the inverse of the main pixel in linear
    // light: at 0.5 each, green is encode(0.5 · lin(200) + 0.5 · (1 − lin(128))).
    renderer.BlendOverlayLayer(key, -0.5);
    const auto& d = SrgbDecodeTable();
    EXPECT_EQ(Main().PixelAt(10, 10).green, EncodeLinearToByte(0.5 * d[200] + 0.5 * (1.0 - d[128])));
}

TEST_F(OverlayTest, FringeRadiusFollowsTheFontScaleAndTheClampedSampleSize)
{
    EXPECT_EQ(renderer.MakeFringeRecord(item, nullptr).radius, 1);
    // Radius 2 takes every offset within distance 2: the centre, four at 1, four diagonals at √2
    // and four at 2, 13 in all.
    const std::vector<CanvasPoint> offsets = GraphBitmap::FringeOffsets(2);
    EXPECT_EQ(offsets.size(), 13U);
    GraphBitmap::LegendSample sample;
    sample.size = 500;
    const int clamped = renderer.MakeFringeRecord(item, &sample).radius;
    sample.size = 200;
    // Sizes 500 and 200 give the same radius, 200, so the sample's size is capped there.
    EXPECT_EQ(clamped, renderer.MakeFringeRecord(item, &sample).radius);
    EXPECT_EQ(clamped, 200);
    item.shadow1 = 3;
    item.shadow2 = 7;
    // With shadow1 3 and shadow2 7 the strength comes out 7.
    EXPECT_EQ(renderer.MakeFringeRecord(item, nullptr).strength, 7.0);
}

TEST_F(OverlayTest, RedStrokeGetsACyanHaloAndWorkersAgree)
{
    item.shadow1 = 100;  // strong: one hit saturates the halo
    item.shadow2 = 100;
    item.transmittance = 0.0;
    item.drawingMode = 1;
    renderer.DrawItemOverlayLayered(item, nullptr);
    EXPECT_EQ(Main().PixelAt(50, 70), kRed);
    EXPECT_EQ(Main().PixelAt(51, 70), (dib_24b{255, 255, 0}));
    EXPECT_EQ(Main().PixelAt(48, 70), (dib_24b{255, 255, 0}));
    // Columns 51 and 48 lie in the halo and 47 does not; the mark at (150, 70) is reached two rows
    // below it at (150, 72).
    EXPECT_EQ(Main().PixelAt(47, 70), kGrey);  // beyond the radius
    EXPECT_EQ(Main().PixelAt(150, 72), (dib_24b{255, 255, 0}));
    EXPECT_EQ(renderer.CurrentLayer(), GraphBitmap::Layer::Main);
    const std::vector<std::uint8_t> single = MainBytes();
    item.shadow1 = item.shadow2 = 1;  // a weak halo mixes
    // Each pass repaints the grey first, so both worker counts start from the same bytes; only the
    // one-worker pass checks the mixed colour.
    for (const int workers : {1, 8}) {
        Main().FillRect(kGrey, 0, 0, kWidth - 1, kHeight - 1);
        WorkerThreadCount.Set(workers);
        renderer.DrawItemOverlayLayered(item, nullptr);
        if (workers == 1) {
            const dib_24b halo = Main().PixelAt(51, 70);
            EXPECT_GT(halo.blue, kGrey.blue);
            EXPECT_LT(halo.red, kGrey.red);
        }
    }
    const std::vector<std::uint8_t> eight = MainBytes();
    WorkerThreadCount.Set(1);
    Main().FillRect(kGrey, 0, 0, kWidth - 1, kHeight - 1);
    renderer.DrawItemOverlayLayered(item, nullptr);
    EXPECT_EQ(MainBytes(), eight);
    // The weak halo must change the result, so the worker comparison above is not between two
    // identical strong-halo layers.
    EXPECT_NE(single, eight);
}

TEST_F(OverlayTest, ShiftedFringeOfManyStrokesIsTheSameOnAnyWorkerCount)
{
    // Dark and light strokes all over the bitmap, some on its edges, and a halo shifted down and left
    // by (-3, 3): the bands, the mask cells and the box all meet the strokes somewhere.
    const std::uint8_t key = 225;
    Overlay().FillBytes(key);
    for (int i = 0; i < 140; ++i) {
        Overlay().SetPixel(10 + i, 5 + i, {90, 20, 20});
        Overlay().SetPixel(kWidth - 1, i, {250, 250, 240});
    }
    Overlay().FillRect({240, 250, 250}, 0, 0, 6, 6);
    Overlay().FillRect({10, 10, 200}, 120, 60, 128, 68);
    for (int x = 0; x < kWidth; x += 17) {
        Overlay().SetPixel(x, kHeight - 1 - x % 9, {30, 200, 30});
    }
    // Distance 4 at 135° is about (−2.83, 2.83), the (−3, 3) shift named above.
    GraphBitmap::FringeRecord record;
    record.radius = 3;
    record.distance = 4;
    record.angle = 135.0;
    record.strength = 2.0;
    record.transmittance = 0.3;
    const auto fringeOn = [&](int workers) {
        // A gradient of x, y, 128 lets any pixel the fringe leaves alone be recognised by its
        // coordinates, as (59, 60) is below.
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                Main().SetPixel(x, y, {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 128});
            }
        }
        WorkerThreadCount.Set(workers);
        EXPECT_TRUE(renderer.DrawFringeImage(key, record));
        return MainBytes();
    };
    const std::vector<std::uint8_t> one = fringeOn(1);
    // The halo of the dark diagonal x - y = 5 lies up and to the right of it, none down and left.
    EXPECT_GT(Main().PixelAt(71, 60).green, 60);
    // (59, 60) lies left of the diagonal point (65, 60), where no halo may fall; (71, 60) lies
    // right of it.
    EXPECT_EQ(Main().PixelAt(59, 60), (dib_24b{59, 60, 128}));
    for (const int workers : {2, 3, 8}) {
        EXPECT_EQ(fringeOn(workers), one) << workers << " workers";
    }
}

// Mode 2 with transmittance 0.5 still copies the white stroke unmixed over black, and leaves its
// neighbour black.
TEST_F(OverlayTest, ComplementaryModeCopiesAStrokeFarFromTheBackground)
{
    Main().FillRect({0, 0, 0}, 0, 0, kWidth - 1, kHeight - 1);
    item.colour = {255, 255, 255};
    item.transmittance = 0.5;
    item.drawingMode = 2;
    renderer.DrawItemOverlayLayered(item, nullptr);
    EXPECT_EQ(Main().PixelAt(50, 70), (dib_24b{255, 255, 255}));
    EXPECT_EQ(Main().PixelAt(51, 70), (dib_24b{0, 0, 0}));
}

TEST_F(OverlayTest, DirectDrawingForTransmittanceOneAndAnErrorForAnUnknownMode)
{
    item.drawingMode = 1;
    item.transmittance = 1.0;
    // Mode 1 at transmittance 1 needs no overlay, and the stroke still reaches the main layer.
    EXPECT_FALSE(renderer.UsesOverlayLayer(item));
    renderer.DrawItemOverlayLayered(item, nullptr);
    EXPECT_EQ(Main().PixelAt(50, 70), kRed);

    Main().FillRect(kGrey, 0, 0, kWidth - 1, kHeight - 1);
    item.transmittance = 0.5;
    // Mode 3 is not a known drawing mode: one error message is recorded and nothing is drawn.
    item.drawingMode = 3;
    renderer.DrawItemOverlayLayered(item, nullptr);
    ASSERT_EQ(ports.Messages().size(), 1U);
    EXPECT_EQ(ports.Messages().front().text, "Error Overlay:graphbitmap");
    EXPECT_EQ(Main().PixelAt(50, 70), kGrey);
}

TEST_F(OverlayTest, OverlayBoundsAndFringeMaskCoverTheStrokesOnAnyWorkerCount)
{
    const std::uint8_t key = 7;
    Overlay().FillBytes(key);
    // With no marked pixel the bounds span the whole bitmap; the top is not checked.
    const GraphBitmap::OverlayBounds empty = renderer.FindOverlayBounds(key);
    EXPECT_EQ(empty.left, 0);
    EXPECT_EQ(empty.right, kWidth - 1);
    EXPECT_EQ(empty.bottom, kHeight - 1);
    Overlay().SetPixel(30, 90, {0, 0, 0});
    Overlay().SetPixel(80, 40, {0, 0, 0});
    for (const int workers : {1, 3, 8}) {
        WorkerThreadCount.Set(workers);
        const GraphBitmap::OverlayBounds box = renderer.FindOverlayBounds(key);
        EXPECT_EQ(box.left, 30) << workers;
        EXPECT_EQ(box.right, 80) << workers;
        EXPECT_EQ(box.top, 40) << workers;
        EXPECT_EQ(box.bottom, 90) << workers;
        // Radius 2: cells of 5 x 5 pixels, cell (i, j) holding the pixels from ((i - 1) 5, (j - 1) 5).
        Bitmap24 mask;
        // Radius 2 gives cells of 2 · 2 + 1 = 5 pixels and a border cell on each side: 200 / 5 + 2
        // = 42 columns and 150 / 5 + 2 = 32 rows.
        ASSERT_TRUE(renderer.BuildFringeMask(key, 2, mask));
        ASSERT_EQ(mask.Width(), kWidth / 5 + 2);
        ASSERT_EQ(mask.Height(), kHeight / 5 + 2);
        for (int j = 0; j < mask.Height(); ++j) {
            for (int i = 0; i < mask.Width(); ++i) {
                // (30, 90) falls in cell (30 / 5 + 1, 90 / 5 + 1) = (7, 19) and (80, 40) in (17,
                // 9).
                const bool marked = (i == 7 && j == 19) || (i == 17 && j == 9);
                const dib_24b expected = marked ? dib_24b{1, 1, 255} : dib_24b{0, 0, 0};
                EXPECT_EQ(mask.PixelAt(i, j), expected)
                    << i << ", " << j << " on " << workers;
            }
        }
    }
}

}  // namespace
}  // namespace Brisol
