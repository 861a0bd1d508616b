// Markers and labels drawn on real pixels through the Qt canvas.
#include <gtest/gtest.h>

#include <map>

#include "core/ColorSystemExchange.h"
#include "core/ScaleType.h"
#include "model/PlotPointMarking.h"
#include "model/PlotPointString.h"
#include "platform/RecordingPorts.h"
#include "platform/qt/QtCanvas.h"
#include "render/GraphBitmap.h"
#include "tests/diagram/RecordingRendererSupport.h"

namespace Brisol {
namespace {

// The fixture draws through the Qt canvas onto the renderer's main layer and maps plot coordinates
// to pixels through `exchange`, so each test can read the exact pixel colours a marker or label
// leaves.
class PointMarkPixelTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The Qt factory is installed before any drawing, and TearDown puts back nullptr so that
        // later tests do not find this factory.
        InstallCanvasFactory(&QtCanvasFactory());
        test::UseUnitSquareBox(renderer);
        // The clip regions are computed before level 0 is pushed. The mid-grey fill then becomes
        // the background colour the tests compare against.
        renderer.ComputeClipRegions(2);
        renderer.PushClipLevel(0);
        renderer.FillMainLayer(MakeColorRef(128, 128, 128));
        exchange.SelectPlaneMapper(kScaleXy, kScaleXy);
        // With this transform, the square test draws at plot point (0.5, 0.5) and reads its fill
        // at pixel (120, 70).
        exchange.SetPixelTransform(120.0, 60.0, -100.0, 120.0);
    }
    void TearDown() override { InstallCanvasFactory(nullptr); }

    // Reads only the main layer, the layer that markers and labels paint into.
    dib_24b Pixel(int x, int y) { return renderer.LayerImage(GraphBitmap::Layer::Main).PixelAt(x, y); }

    // How many pixels of each colour the main layer holds.
    std::map<ColorRef, int> Histogram()
    {
        // Each pixel is keyed by its packed colour, so the number of keys is the number of
        // distinct colours. An edge blended by antialiasing would add extra keys.
        std::map<ColorRef, int> counts;
        const Bitmap24& image = renderer.LayerImage(GraphBitmap::Layer::Main);
        for (int y = 0; y < image.Height(); ++y) {
            for (int x = 0; x < image.Width(); ++x) {
                const dib_24b p = image.PixelAt(x, y);
                ++counts[MakeColorRef(p.red, p.green, p.blue)];
            }
        }
        return counts;
    }

    RecordingPorts ports;
    GraphBitmap renderer{QtCanvasFactory()};
    ColorSystemExchange exchange;
};

TEST_F(PointMarkPixelTest, FilledAndOutlinedSquare)
{
    PlotSquareMarking square;
    square.paintMode = MarkerPaintMode::FillAndOutline;
    // The fill and outline use different colours, so the probes below can tell the interior from
    // the outline and both from the grey background.
    square.fillColour = static_cast<int>(MakeColorRef(255, 0, 0));
    square.outlineColour = static_cast<int>(MakeColorRef(0, 0, 255));
    ASSERT_TRUE(square.Draw(renderer, exchange, 0.5, 0.5, 0.0));
    EXPECT_EQ(Pixel(120, 70), ToDib(MakeColorRef(255, 0, 0)));
    // Four pixels left of the centre lies on the outline, and (124, 74) is on its lower right. Six
    // pixels right of the centre is already background.
    EXPECT_EQ(Pixel(116, 70), ToDib(MakeColorRef(0, 0, 255)));
    EXPECT_EQ(Pixel(124, 74), ToDib(MakeColorRef(0, 0, 255)));
    EXPECT_EQ(Pixel(126, 70), ToDib(MakeColorRef(128, 128, 128)));
    // The only colours allowed are grey, red and blue.
    EXPECT_EQ(Histogram().size(), 3u);  // no blended pixels
}

TEST_F(PointMarkPixelTest, BorderedLabelLettersAndRing)
{
    PlotPointString label;
    label.sameColour = false;
    label.fontColour = 0;  // black letters get a white border
    label.fontSize = 24.0;
    // The border width is large, so the white ring around the letters covers more pixels than the
    // letters do.
    label.borderWidth = 100;
    label.DrawString(renderer, 0.0, "Wg", 0.2, 0.5, false, false);
    auto counts = Histogram();
    // The main layer holds exactly three colours: the grey background, the black letters and the
    // white ring.
    EXPECT_EQ(counts.size(), 3u);
    EXPECT_GT(counts[MakeColorRef(0, 0, 0)], 20);
    EXPECT_GT(counts[MakeColorRef(255, 255, 255)], counts[MakeColorRef(0, 0, 0)]);
    EXPECT_EQ(renderer.MemoryFailureLevel(), 0);

    // Plain-text mode writes the letters alone.
    renderer.FillMainLayer(MakeColorRef(128, 128, 128));
    // The layer is refilled with grey first, so any white pixel found afterwards could only come
    // from this second draw.
    renderer.SetPlainText(true);
    label.DrawString(renderer, 0.0, "Wg", 0.2, 0.5, false, false);
    counts = Histogram();
    EXPECT_EQ(counts.count(MakeColorRef(255, 255, 255)), 0u);
    EXPECT_GT(counts[MakeColorRef(0, 0, 0)], 20);
}

TEST_F(PointMarkPixelTest, OversizedValuesFromAFileDrawWithoutOverflow)
{
    PlotPointString label;
    label.fontSize = 300.0;
    // The border width is near the largest int, and the dot size, lead distance and position are
    // all ±1e300. The test asks only that drawing returns and the memory-failure level stays 0.
    label.borderWidth = 2000000000;
    label.box = true;
    label.dot = true;
    label.dotSize = 1e300;
    label.leadLine = true;
    label.distance = 1e300;
    label.inverted = true;
    label.DrawString(renderer, 30.0, "Wg", 1e300, -1e300, true, false);
    // The same label then draws again at an ordinary position with a modest lead distance.
    label.distance = 5.0;
    label.DrawString(renderer, 30.0, "Wg", 0.2, 0.5, true, false);
    PlotCircleMarking circle;
    // A circle of size 1e15 still reports success.
    circle.size = 1e15;
    circle.paintMode = MarkerPaintMode::FillAndOutline;
    EXPECT_TRUE(circle.Draw(renderer, exchange, 0.5, 0.5, 0.0));
    EXPECT_EQ(renderer.MemoryFailureLevel(), 0);
}

}  // namespace
}  // namespace Brisol
