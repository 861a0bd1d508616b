/*
 * Exercises a graph renderer that keeps three layer images (Main, Grid, Frame) of the same size,
 * each drawn through its own recording canvas, and derives Whole, Box and Widened regions from the
 * layout. The fixture lays out a 200 x 150 canvas before each test. Most tests drive the clip
 * levels: ComputeClipRegions picks a region per level, then SetClipLevel, PushClipLevel,
 * AddClipLevel and PopClipLevel change the current level and apply its region to the layer
 * canvases. The tests read back the clip rectangles and the messages the ports record. Other tests
 * cover background fills, the scale factors and scaled fonts, the axis transform, the
 * memory-failure level and the grid blend.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/SrgbTables.h"
#include "tests/diagram/RecordingRendererSupport.h"

namespace Brisol {
namespace {

// A 200 x 150 renderer with the graph box (60, 20) .. (180, 120) on recording canvases.
class GraphBitmapTest : public test::RecordingRendererTest {
protected:
    // SetLayout takes the canvas width and height, then the box's left, top, right and bottom. The
    // ASSERT stops a test at a failed layout, before it reads any layer.
    void SetUp() override { ASSERT_TRUE(renderer.SetLayout(200, 150, 60, 20, 180, 120)); }

    // Returns the clip recorded on one layer's canvas as an optional, so tests can compare it
    // directly with a RegionRect value.
    std::optional<CanvasRect> Clip(GraphBitmap::Layer layer) { return renderer.LayerDC(layer).ClipRect(); }

};

TEST_F(GraphBitmapTest, LayoutMakesThreeLayersAndTheRegions)
{
    // Each layer is a full-canvas section image, and its canvas draws straight into the image's
    // pixels: the surface bits are the address of row 0.
    for (auto layer : {GraphBitmap::Layer::Main, GraphBitmap::Layer::Grid, GraphBitmap::Layer::Frame}) {
        EXPECT_EQ(renderer.LayerImage(layer).Width(), 200);
        EXPECT_EQ(renderer.LayerImage(layer).Height(), 150);
        EXPECT_TRUE(renderer.LayerImage(layer).IsSection());
        EXPECT_EQ(renderer.LayerDC(layer).Surface().bits, renderer.LayerImage(layer).Row(0));
    }
    // Whole is inclusive, so a 200 x 150 canvas ends at (199, 149). Box keeps the layout's right
    // and bottom as given.
    EXPECT_EQ(renderer.RegionRect(GraphBitmap::Region::Whole), (CanvasRect{0, 0, 199, 149}));
    // Widened grows this box. 60 / 3 = 20 moves the left to 40, and (60 + 20) / 10 = 8 moves the
    // other sides to 12, 188 and 128.
    EXPECT_EQ(renderer.RegionRect(GraphBitmap::Region::Box), (CanvasRect{60, 20, 180, 120}));
    // xy plane: left by left / 3, elsewhere by (left + top) / 10.
    EXPECT_EQ(renderer.RegionRect(GraphBitmap::Region::Widened), (CanvasRect{40, 12, 188, 128}));
    // A fresh layout selects Main as the current layer.
    EXPECT_EQ(renderer.CurrentLayer(), GraphBitmap::Layer::Main);

    // The same size keeps the layers.
    const std::uint8_t* before = renderer.LayerImage(GraphBitmap::Layer::Main).Row(0);
    // Only the box changes here, so the Main image keeps the same pixel memory as before.
    ASSERT_TRUE(renderer.SetLayout(200, 150, 50, 10, 150, 100));
    EXPECT_EQ(renderer.LayerImage(GraphBitmap::Layer::Main).Row(0), before);

    // Under scale type 5, every side of the box (50, 10)..(150, 100) grows by (50 + 10) / 10 = 6,
    // giving (44, 4)..(156, 106).
    renderer.SetScaleType(5);
    ASSERT_TRUE(renderer.SetLayout(200, 150, 50, 10, 150, 100));
    EXPECT_EQ(renderer.RegionRect(GraphBitmap::Region::Widened), (CanvasRect{44, 4, 156, 106}));
}

TEST_F(GraphBitmapTest, PopSelectsThePoppedEntrysOwnLevel)
{
    // In mode 2, level 1 maps to Widened and level 2 to Box, as the mode table in a later test
    // shows.
    renderer.ComputeClipRegions(2);
    renderer.PushClipLevel(0);
    // After the add, the Main canvas clips to level 2's Box.
    renderer.AddClipLevel(2);
    EXPECT_EQ(Clip(GraphBitmap::Layer::Main), renderer.RegionRect(GraphBitmap::Region::Box));
    // Pop removes the top entry, 2, and selects that level again, not the level beneath it. The 0
    // entry stays on the stack.
    renderer.PopClipLevel();
    EXPECT_EQ(renderer.ClipLevel(), 2);
    EXPECT_EQ(renderer.ClipStack().Count(), 1);
    EXPECT_EQ(Clip(GraphBitmap::Layer::Main), renderer.RegionRect(GraphBitmap::Region::Box));
    // The Frame layer follows the clip level, but the Grid layer keeps the Whole region.
    EXPECT_EQ(Clip(GraphBitmap::Layer::Frame), renderer.RegionRect(GraphBitmap::Region::Box));
    EXPECT_EQ(Clip(GraphBitmap::Layer::Grid), renderer.RegionRect(GraphBitmap::Region::Whole));
    EXPECT_TRUE(ports.MessageTexts().empty());
}

TEST_F(GraphBitmapTest, PopUndoesDirectChangesAndReportsAnEmptyStack)
{
    renderer.ComputeClipRegions(2);
    renderer.PushClipLevel(2);
    // A direct set does not touch the stack. Level 1 under mode 2 clips to Widened.
    renderer.SetClipLevel(1);
    EXPECT_EQ(Clip(GraphBitmap::Layer::Main), renderer.RegionRect(GraphBitmap::Region::Widened));
    // Popping the single pushed entry brings back level 2, even though SetClipLevel changed the
    // level in between, and leaves the stack empty.
    renderer.PopClipLevel();
    EXPECT_EQ(renderer.ClipLevel(), 2);
    EXPECT_EQ(renderer.ClipStack().Count(), 0);
    EXPECT_TRUE(ports.MessageTexts().empty());

    // A pop on the empty stack records "Clip Over" and falls back to level 0, which clips to the
    // Whole region.
    renderer.PopClipLevel();
    EXPECT_EQ(ports.MessageTexts(), std::vector<std::string>{"Clip Over"});
    EXPECT_EQ(renderer.ClipLevel(), 0);
    EXPECT_EQ(Clip(GraphBitmap::Layer::Main), renderer.RegionRect(GraphBitmap::Region::Whole));
    // An add after the empty pop is kept.
    renderer.AddClipLevel(1);
    renderer.PopClipLevel();
    EXPECT_EQ(renderer.ClipLevel(), 1);
    // Only the message from the empty pop is recorded; the pop after the add records nothing.
    EXPECT_EQ(ports.MessageTexts().size(), 1u);
}

TEST_F(GraphBitmapTest, AnEleventhEntryIsCountedButPopsAsLevelZero)
{
    // One push and ten adds make eleven entries. The count reaches 11, but the top entry pops as
    // level 0, while the entry below it still pops as 2.
    renderer.PushClipLevel(1);
    for (int i = 0; i < 10; ++i) {
        renderer.AddClipLevel(2);
    }
    EXPECT_EQ(renderer.ClipStack().Count(), 11);
    renderer.PopClipLevel();
    EXPECT_EQ(renderer.ClipLevel(), 0);
    renderer.PopClipLevel();
    EXPECT_EQ(renderer.ClipLevel(), 2);
}

TEST_F(GraphBitmapTest, BadLevelsAndMissingRegionsAreReported)
{
    renderer.SetClipLevel(2);
    // Only levels 0 to 2 are accepted. Values 3 and -1 are refused, each with its own message, and
    // level 2 stays selected.
    EXPECT_FALSE(renderer.SetClipLevel(3));
    EXPECT_FALSE(renderer.SetClipLevel(-1));
    EXPECT_EQ(renderer.ClipLevel(), 2);
    // Even without a ComputeClipRegions call, level 2 clips to Box here.
    EXPECT_EQ(Clip(GraphBitmap::Layer::Main), renderer.RegionRect(GraphBitmap::Region::Box));
    EXPECT_EQ(ports.MessageTexts(),
              (std::vector<std::string>{"Clip level Error :graphbitmap", "Clip level Error :graphbitmap"}));

    ports.Clear();
    // A GraphBitmap made only from the factory has had no SetLayout, so it has no regions, and
    // even the valid level 1 fails with "Rgn Error".
    GraphBitmap fresh(factory);
    EXPECT_FALSE(fresh.SetClipLevel(1));
    EXPECT_EQ(ports.MessageTexts(), std::vector<std::string>{"Rgn Error :graphbitmap"});
}

TEST_F(GraphBitmapTest, ClipModesChooseTheRegionsOfLevelsOneAndTwo)
{
    using R = GraphBitmap::Region;
    // Modes 0 to 3 each give a pair of regions for levels 1 and 2, and mode 7 gives the same pair
    // as mode 3. Level 0 is Whole in every case.
    const struct {
        int mode;
        R level1;
        R level2;
    } cases[] = {{0, R::Whole, R::Whole}, {1, R::Widened, R::Widened}, {2, R::Widened, R::Box},
                 {3, R::Box, R::Box},     {7, R::Box, R::Box}};
    for (const auto& c : cases) {
        renderer.ComputeClipRegions(c.mode);
        EXPECT_EQ(renderer.LevelRegion(0), R::Whole) << c.mode;
        EXPECT_EQ(renderer.LevelRegion(1), c.level1) << c.mode;
        EXPECT_EQ(renderer.LevelRegion(2), c.level2) << c.mode;
    }
    // Levels refer to the region: a narrowed box is what level 2 clips to afterwards.
    renderer.ComputeClipRegions(3);
    renderer.SetBoxRegion({62, 22, 178, 118});
    renderer.SetClipLevel(2);
    // The clip matches the narrowed box, two pixels in on each side, not the box from the layout.
    EXPECT_EQ(Clip(GraphBitmap::Layer::Main), (CanvasRect{62, 22, 178, 118}));
}

TEST_F(GraphBitmapTest, ClearBackgroundFillsOutsideThenTheBox)
{
    // The first colour fills outside the box and the second fills the box. The box's right and
    // bottom edges are inside it, so (180, 120) gets the box colour and (181, 120) the outside
    // colour.
    renderer.ClearBackground(MakeColorRef(255, 255, 255), MakeColorRef(240, 240, 240));
    const Bitmap24& main = renderer.LayerImage(GraphBitmap::Layer::Main);
    EXPECT_EQ(main.PixelAt(59, 20), (dib_24b{255, 255, 255}));
    EXPECT_EQ(main.PixelAt(60, 20), (dib_24b{240, 240, 240}));
    EXPECT_EQ(main.PixelAt(180, 120), (dib_24b{240, 240, 240}));
    EXPECT_EQ(main.PixelAt(181, 120), (dib_24b{255, 255, 255}));

    renderer.ClearToColor(MakeColorRef(0, 0, 255));
    // After ClearToColor, the pixel at x = 0 reads as grey 128 and the pixel at x = 1 gets the
    // colour. dib_24b stores blue first, so blue 255 reads as {255, 0, 0}.
    EXPECT_EQ(main.PixelAt(0, 70), (dib_24b{128, 128, 128}));
    EXPECT_EQ(main.PixelAt(1, 70), (dib_24b{255, 0, 0}));
}

TEST_F(GraphBitmapTest, ScalesFollowFromPixelScaleSizeRatioAndFontFactor)
{
    // With these arguments, SizeScale = 2 x 1.5 = 3, FontScale = 2 x 1.2 = 2.4 and StrokeScale is
    // 8/3. The Alt forms raise a scale to the power 0.95.
    renderer.SetScales(2.0, 1.5, 1.2);
    EXPECT_DOUBLE_EQ(renderer.SizeScale(), 3.0);
    EXPECT_DOUBLE_EQ(renderer.AltSizeScale(), std::pow(3.0, 0.95));
    EXPECT_DOUBLE_EQ(renderer.LabelScale(), 1.5);
    EXPECT_DOUBLE_EQ(renderer.AltLabelScale(), std::pow(1.5, 0.95));
    EXPECT_DOUBLE_EQ(renderer.StrokeScale(), 4.0 * 2.0 / 3.0);
    EXPECT_DOUBLE_EQ(renderer.FontScale(), 2.4);
    // floor((min(200, w) + 0.99999) x 0.25 x 8/3)
    EXPECT_EQ(renderer.LineWidthPixels(2.0), 1);
    // 5.99999 x 2/3 is just under 4, so the width floors to 3.
    EXPECT_EQ(renderer.LineWidthPixels(5.0), 3);
    EXPECT_EQ(renderer.LineWidthPixels(1e9), 133);  // 200.99999 x 2/3

    CanvasFont face;
    face.face = "Liberation Serif";
    face.weight = kFontWeightBold;
    renderer.SetDiagramFont(face);
    // The first argument becomes the escapement in tenths (30 gives 300). The second, multiplied
    // by FontScale, becomes the cell height (10 x 2.4 = 24). Face and weight come from the diagram
    // font.
    const CanvasFont font = renderer.CreateScaledFont(30.0, 10.0);
    EXPECT_EQ(font.face, "Liberation Serif");
    EXPECT_EQ(font.weight, kFontWeightBold);
    EXPECT_EQ(font.cellHeight, 24);
    EXPECT_EQ(font.escapement, 300);
    EXPECT_EQ(font.quality, FontQuality::NonAntialiased);
    // 0.1 x 2.4 = 0.24, yet the cell height comes out as 1.
    EXPECT_EQ(renderer.CreateScaledFont(0.0, 0.1).cellHeight, 1);
}

TEST_F(GraphBitmapTest, AxisTransformMapsTheRangesOntoTheBox)
{
    // The arguments are x from 0 to 0.8 and y from 0 to 0.9, mapped onto the box with y increasing
    // upward.
    renderer.SetAxisRanges(0.0, 0.8, 0.0, 0.9);
    EXPECT_EQ(renderer.SetAxisTransform(), 120);
    EXPECT_DOUBLE_EQ(renderer.PixelX(0.0), 60.0);
    EXPECT_DOUBLE_EQ(renderer.PixelX(0.8), 180.0);
    EXPECT_DOUBLE_EQ(renderer.PixelY(0.0), 120.0);
    EXPECT_DOUBLE_EQ(renderer.PixelY(0.9), 20.0);
    // The inverse mappings: y = (120 - 70) / 100 x 0.9 = 0.45, and x = (120 - 60) / 120 x 0.8 =
    // 0.4.
    EXPECT_NEAR(renderer.DiagramY(70.0), 0.45, 1e-12);
    EXPECT_NEAR(renderer.DiagramX(120.0), 0.4, 1e-12);
    EXPECT_TRUE(ports.MessageTexts().empty());

    // Equal x ends give a zero-width range, which records the x0=x1 axis error.
    renderer.SetAxisRanges(1.0, 1.0, 0.0, 1.0);
    renderer.SetAxisTransform();
    EXPECT_EQ(ports.MessageTexts(), std::vector<std::string>{"Graph Axis Error x0=x1:graphbitmap"});
}

TEST_F(GraphBitmapTest, MemoryFailureLevelOnlyRises)
{
    EXPECT_EQ(renderer.MemoryFailureLevel(), 0);
    renderer.RaiseMemoryFailure(3);
    // A lower value leaves the higher recorded level in place.
    renderer.RaiseMemoryFailure(1);
    EXPECT_EQ(renderer.MemoryFailureLevel(), 3);
}

}  // namespace
}  // namespace Brisol

namespace Brisol {
namespace {

TEST_F(GraphBitmapTest, GridBlendMixesInLinearLightAndSkipsTheKey)
{
    constexpr std::uint8_t kKey = 0xFE;
    Bitmap24& main = renderer.LayerImage(GraphBitmap::Layer::Main);
    Bitmap24& grid = renderer.LayerImage(GraphBitmap::Layer::Grid);
    // Main is set to blue 200, green 50, red 10 everywhere, and the grid is filled with the key.
    main.FillRect({200, 50, 10}, 0, 0, 199, 149);
    grid.FillRect({kKey, 0, 0}, 0, 0, 199, 149);
    grid.SetPixel(10, 10, {0, 128, 255});
    grid.SetPixel(11, 10, {kKey, 1, 2});  // the key in blue: never composited
    renderer.SetGridBlend(0.1, 1.0, kKey);
    renderer.BlendGridLayer();

    const auto& d = SrgbDecodeTable();
    const dib_24b mixed = main.PixelAt(10, 10);
    // Each channel is decoded to linear light through the sRGB table, mixed 0.9 grid to 0.1 main,
    // and encoded back to a byte. For blue that is 0.9 x d[0] + 0.1 x d[200].
    EXPECT_EQ(mixed.blue, EncodeLinearToByte(0.9 * d[0] + 0.1 * d[200]));
    EXPECT_EQ(mixed.green, EncodeLinearToByte(0.9 * d[128] + 0.1 * d[50]));
    EXPECT_EQ(mixed.red, EncodeLinearToByte(0.9 * d[255] + 0.1 * d[10]));
    // A grid pixel whose blue byte is the key leaves main untouched, whatever its green and red.
    EXPECT_EQ(main.PixelAt(11, 10), (dib_24b{200, 50, 10}));
    EXPECT_EQ(main.PixelAt(12, 10), (dib_24b{200, 50, 10}));
    // The transmittance is main's share of each mix: 0.1 at grid width 1.
    EXPECT_NEAR(renderer.Overlay().Transmittance(), 0.1, 1e-15);

    // A wider grid lets more of the base through: t = 1 - 0.9 / 2.
    renderer.SetGridBlend(0.1, 4.0, kKey);
    renderer.BlendGridLayer();
    EXPECT_NEAR(renderer.Overlay().Transmittance(), 0.55, 1e-15);
}

}  // namespace
}  // namespace Brisol
