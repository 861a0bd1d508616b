// The whole picture of each graph area of the example diagram as it first stood: rendered, written
// as BMP, the same whatever the worker count, and (text left out) compared with the golden images
// of tests/diagram; and the CIELAB area of the example in examples/.
// VELKORA_UPDATE_GOLDEN=1 rewrites the golden images for the next look by eye.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/ProcessSharedValues.h"
#include "items/RGBW_Item.h"
#include "items/StandardLuminance.h"
#include "model/ChromaticityFigure.h"
#include "platform/RecordingPorts.h"
#include "platform/qt/QtCanvas.h"
#include "render/GraphBitmap.h"
#include "tests/diagram/TextFreeCanvas.h"

namespace Brisol {
namespace {

const std::string kExample = std::string(VELKORA_SOURCE_DIR) + "/tests/data/rgb-systems-first.vkd";
const std::string kGoldenDir = std::string(VELKORA_SOURCE_DIR) + "/tests/diagram/golden";

std::vector<std::uint8_t> ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::int32_t Le32(const std::vector<std::uint8_t>& bytes, std::size_t at)
{
    return static_cast<std::int32_t>(bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) |
                                     (static_cast<std::uint32_t>(bytes[at + 3]) << 24));
}

// The worker count of the process, restored at the end of a test.
class WorkerCountScope {
public:
    explicit WorkerCountScope(int count) : saved_(WorkerThreadCount.Get()) { WorkerThreadCount.Set(count); }
    ~WorkerCountScope() { WorkerThreadCount.Set(saved_); }
    WorkerCountScope(const WorkerCountScope&) = delete;
    WorkerCountScope& operator=(const WorkerCountScope&) = delete;

private:
    int saved_;
};

// Area n of the example, counted from the end of the area list (1 to 5).
class ExampleAreaTest : public testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(diagram.LoadText(kExample, true));
        ASSERT_EQ(diagram.AreaCount(), 5);
        diagram.currentArea = diagram.AreaCount() - GetParam();
    }

    RecordingPorts ports;
    ChromaticityFigure diagram;
};

TEST_P(ExampleAreaTest, RendersWholeAndWritesItsBmp)
{
    GraphBitmap renderer(QtCanvasFactory());
    for (const int size : {600, 1000}) {
        GraphBitmap::SizeRecord record;
        ASSERT_TRUE(renderer.Initialize(diagram, size, size, &record)) << size;
        ASSERT_TRUE(renderer.Render(diagram, &ports, false)) << size;
        EXPECT_TRUE(ports.MessageTexts().empty()) << ports.MessageTexts().front();
        EXPECT_EQ(renderer.MemoryFailureLevel(), 0);
        EXPECT_LE(record.width, size);
        EXPECT_LE(record.height, size);
        EXPECT_TRUE(record.width == size || record.height == size);

        const std::string path = testing::TempDir() + "/example_area_" + std::to_string(GetParam()) + ".bmp";
        ASSERT_TRUE(renderer.LayerImage(GraphBitmap::Layer::Main).SaveFile(path));
        const std::vector<std::uint8_t> bytes = ReadBytes(path);
        ASSERT_GE(bytes.size(), 54u);
        EXPECT_EQ(Le32(bytes, 18), record.width);
        EXPECT_EQ(Le32(bytes, 22), record.height);
        std::filesystem::remove(path);
    }
    // Every item of the area was drawn or said why not; the progress went through its stages.
    EXPECT_FALSE(ports.Progress().empty());
}

// Compares a picture with its golden image, or rewrites the golden image under
// VELKORA_UPDATE_GOLDEN=1.
void ExpectGolden(const std::vector<std::uint8_t>& bytes, const std::string& name)
{
    const std::string golden = kGoldenDir + "/" + name;
    if (const char* update = std::getenv("VELKORA_UPDATE_GOLDEN"); update != nullptr && std::string(update) == "1") {
        std::filesystem::create_directories(kGoldenDir);
        std::ofstream(golden, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                      static_cast<std::streamsize>(bytes.size()));
        GTEST_SKIP() << "rewrote " << golden;
    }
    const std::vector<std::uint8_t> expected = ReadBytes(golden);
    ASSERT_FALSE(expected.empty()) << golden << " is missing (VELKORA_UPDATE_GOLDEN=1 makes it)";
    EXPECT_TRUE(bytes == expected) << golden << " differs";
}

// A renderer that leaves text out.
struct TextFreeRenderer {
    test::TextFreeFactory factory;
    GraphBitmap renderer{factory};

    // The current area rendered at 240 x 240, as BMP file bytes.
    std::vector<std::uint8_t> Render(ChromaticityFigure& diagram)
    {
        EXPECT_TRUE(renderer.Initialize(diagram, 240, 240));
        EXPECT_TRUE(renderer.Render(diagram, nullptr, false));
        return renderer.LayerImage(GraphBitmap::Layer::Main).BmpFileBytes();
    }
};

std::vector<std::uint8_t> RenderWithoutText(ChromaticityFigure& diagram)
{
    TextFreeRenderer text;
    return text.Render(diagram);
}

TEST_P(ExampleAreaTest, MatchesItsGoldenImageWithoutText)
{
    ExpectGolden(RenderWithoutText(diagram), "rgb_systems_area" + std::to_string(GetParam()) + "_240.bmp");
}

INSTANTIATE_TEST_SUITE_P(RgbSystems, ExampleAreaTest, testing::Values(1, 2, 3, 4, 5));

// The x,y and the CIELAB area with both gamuts filled (DCI-P3 with the visible-area colours, sRGB
// in its own colours) and the measured patches drawn on top with a fringe.
TEST(ExampleGamutRender, MatchesTheGoldenImagesOfFilledGamutsAndFringe)
{
    RecordingPorts ports;
    ChromaticityFigure diagram;
    ASSERT_TRUE(diagram.LoadText(kExample, true));
    ASSERT_EQ(diagram.items.size(), 3u);
    auto* srgb = dynamic_cast<RGBW_PlotData*>(diagram.items[0].get());
    auto* p3 = dynamic_cast<RGBW_PlotData*>(diagram.items[1].get());
    auto* patches = dynamic_cast<PointChromaData*>(diagram.items[2].get());
    ASSERT_TRUE(srgb != nullptr && p3 != nullptr && patches != nullptr);
    srgb->areaPainted = true;
    srgb->fillKind = ItemFillKind::IntraSpace;
    p3->areaPainted = true;
    p3->fillKind = ItemFillKind::Chromatic;
    patches->drawingMode = 1;
    patches->transmittance = 0.0;
    patches->shadow1 = 5;
    patches->shadow2 = 5;
    // Items are drawn from the last list position to the first: the patches come last.
    std::rotate(diagram.items.begin(), diagram.items.begin() + 2, diagram.items.end());
    struct Case {
        int area;  // counted from the end
        const char* golden;
    };
    for (const Case& c : {Case{3, "rgb_systems_xy_gamuts_fringe_240.bmp"}, Case{4, "rgb_systems_cielab_gamuts_fringe_240.bmp"}}) {
        diagram.currentArea = diagram.AreaCount() - c.area;
        ExpectGolden(RenderWithoutText(diagram), c.golden);
        EXPECT_TRUE(ports.MessageTexts().empty()) << ports.MessageTexts().front();
    }
}

// The example of examples/ in its CIELAB area, under the default luminance its file names (which
// the document makes the program-wide value): the gamuts have their size in a*, b* (the summary
// checks the corners' values) and the visible colours fill the plane as far as real colours go.
TEST(ExampleRender, TheCielabAreaShowsTheVisibleColoursAtTheirTrueSize)
{
    ChromaticityFigure diagram;
    ASSERT_TRUE(diagram.LoadText(std::string(VELKORA_SOURCE_DIR) + "/examples/rgb-systems.vkd", true));
    const double saved = GetStandardLuminance();
    SetStandardLuminance(diagram.defaultLuminance);
    diagram.currentArea = diagram.AreaCount() - 4;
    TextFreeRenderer picture;
    const std::vector<std::uint8_t> bytes = picture.Render(diagram);
    SetStandardLuminance(saved);

    // Real colours reach a* = -90 (blue-green), b* = 90 (yellow) and a* = 90 (purple), but none is
    // as blue as b* = -90 while as green as a* = -90, or as blue as b* = -110 at a* = 10.
    struct Case {
        double a;
        double b;
        bool coloured;
    };
    const Bitmap24& image = picture.renderer.LayerImage(GraphBitmap::Layer::Main);
    for (const Case& c : {Case{-90.0, 10.0, true}, Case{10.0, 90.0, true}, Case{90.0, 10.0, true},
                          Case{-90.0, -90.0, false}, Case{10.0, -110.0, false}}) {
        const dib_24b p = image.PixelAt(static_cast<int>(std::lround(picture.renderer.PixelX(c.a))),
                                        static_cast<int>(std::lround(picture.renderer.PixelY(c.b))));
        const int spread = std::max({p.red, p.green, p.blue}) - std::min({p.red, p.green, p.blue});
        EXPECT_EQ(spread > 40, c.coloured) << "a* " << c.a << ", b* " << c.b << ": spread " << spread;
    }
    ExpectGolden(bytes, "rgb_systems_example_cielab_240.bmp");
}

TEST(ExampleRenderLayers, WhatTheFrameAndGridLayersHeldBeforeChangesNothing)
{
    // A renderer draws the next picture on the layers of the last one: the frame is keyed only
    // around the box's edges, so nothing may read what the rest of the frame layer still holds.
    RecordingPorts ports;
    ChromaticityFigure diagram;
    ASSERT_TRUE(diagram.LoadText(kExample, true));
    for (const int area : {1, 3, 4, 5}) {  // counted from the end
        diagram.currentArea = diagram.AreaCount() - area;
        for (const std::uint8_t leftover : {0x00, 0xFF, 0x5A}) {
            test::TextFreeFactory factory;
            GraphBitmap renderer(factory);
            ASSERT_TRUE(renderer.Initialize(diagram, 240, 240));
            ASSERT_TRUE(renderer.Render(diagram, nullptr, false));
            const std::vector<std::uint8_t> clean = renderer.LayerImage(GraphBitmap::Layer::Main).BmpFileBytes();
            const std::array<int, 4> inner{renderer.InnerLeft(), renderer.InnerTop(), renderer.InnerRight(),
                                           renderer.InnerBottom()};
            renderer.LayerImage(GraphBitmap::Layer::Frame).FillBytes(leftover);
            renderer.LayerImage(GraphBitmap::Layer::Grid).FillBytes(leftover);
            ASSERT_TRUE(renderer.Render(diagram, nullptr, false));
            EXPECT_TRUE(renderer.LayerImage(GraphBitmap::Layer::Main).BmpFileBytes() == clean)
                << "area " << area << " leftover " << int{leftover};
            EXPECT_EQ((std::array<int, 4>{renderer.InnerLeft(), renderer.InnerTop(), renderer.InnerRight(),
                                          renderer.InnerBottom()}),
                      inner);
        }
    }
    EXPECT_TRUE(ports.MessageTexts().empty());
}

TEST(ExampleRenderWorkers, AnyWorkerCountPaintsTheSameBytes)
{
    RecordingPorts ports;
    ChromaticityFigure diagram;
    ASSERT_TRUE(diagram.LoadText(kExample, true));
    for (const int area : {3, 4}) {  // the x,y and the CIELAB area, counted from the end
        diagram.currentArea = diagram.AreaCount() - area;
        for (const int cell : {1, 3}) {
            diagram.ditherCell = cell;
            diagram.dithering = true;
            std::vector<std::uint8_t> first;
            for (const int workers : {1, 2, 3, 8}) {
                WorkerCountScope scope(workers);
                test::TextFreeFactory factory;
                GraphBitmap renderer(factory);
                ASSERT_TRUE(renderer.Initialize(diagram, 300, 300));
                ASSERT_TRUE(renderer.Render(diagram, nullptr, false));
                std::vector<std::uint8_t> bytes = renderer.LayerImage(GraphBitmap::Layer::Main).BmpFileBytes();
                if (first.empty()) {
                    first = std::move(bytes);
                } else {
                    EXPECT_TRUE(bytes == first) << "area " << area << " cell " << cell << " workers " << workers;
                }
            }
        }
    }
}

}  // namespace
}  // namespace Brisol
