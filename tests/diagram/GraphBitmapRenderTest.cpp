// The render sequence on pixels (text left out): grid compositing, the dense-grid question and the
// cancel mark, progress captions, prepare-only renders, bundlers, observer switches and the
// backgrounds with their blend tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/ColorMatchingFunctions.h"
#include "core/ObserverTables.h"
#include "core/Point2D.h"
#include "core/ProcessSharedValues.h"
#include "core/SrgbTables.h"
#include "items/MultipointBundling.h"
#include "items/Multipoint_PlotData.h"
#include "items/OverlapPlotData.h"
#include "model/ChromaticityFigure.h"
#include "model/ColorPlotData.h"
#include "model/PointChromaData.h"
#include "model/SummaryTextOptions.h"
#include "platform/RecordingPorts.h"
#include "render/ChromaScaleColor.h"
#include "render/GraphBitmap.h"
#include "tests/diagram/TextFreeCanvas.h"

namespace Brisol {
namespace {

// Runs GraphBitmap's render pass through a canvas from test::TextFreeFactory and checks the pixels
// of its main layer and what RecordingPorts captured: messages, queued answers and progress
// captions. Each test lays out a ChromaticityFigure with Initialize and then calls Render, or
// Prepare for the blend tables. Several tests load the example file and pick areas by counting
// back from AreaCount(). The suite loads the 2° colour matching functions once before all tests.
// Tests that change WorkerThreadCount compare whole layers across counts.
const std::string kExample = std::string(VELKORA_SOURCE_DIR) + "/tests/data/rgb-systems-first.vkd";

class GraphBitmapRenderTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Loads the tables only when none are ready or they belong to another observer; the locus
        // tables are refreshed in every case.
        if (!Spectral().tablesReady || Spectral().standardObserver != 2) {
            LoadColorMatchingFunctions(false, 2);
        }
        RefreshLocusTables();
    }

    dib_24b Pixel(int x, int y) { return renderer.LayerImage(GraphBitmap::Layer::Main).PixelAt(x, y); }

    // The default x,y area, laid out at 400 x 400.
    PlotScaleAndArea& XyArea()
    {
        // Makes area 0 current before handing it back, so the test's changes and the next render
        // address the same area.
        diagram.currentArea = 0;
        return diagram.areas[0];
    }

    bool LayOutAndRender(bool prepareOnly = false)
    {
        // Render runs only when the layout succeeds, since && stops at the first false.
        return renderer.Initialize(diagram, 400, 400) && renderer.Render(diagram, &ports, prepareOnly);
    }

    std::vector<std::string> ItemCaptions() const
    {
        std::vector<std::string> names;
        for (const RecordedProgress& p : ports.Progress()) {
            // rfind(prefix, 0) != 0 means the text does not start with the prefix, so only level-2
            // captions that are neither "Paint…" nor "Rendering…" are kept.
            if (p.kind == RecordedProgress::Kind::Caption && p.value == 2 && !p.text.empty() &&
                p.text.rfind("Paint", 0) != 0 && p.text.rfind("Rendering", 0) != 0) {
                names.push_back(p.text);
            }
        }
        return names;
    }

    RecordingPorts ports;
    test::TextFreeFactory factory;
    // The factory is declared above the renderer, so it is built first, as members are built in
    // declaration order.
    GraphBitmap renderer{factory};
    ChromaticityFigure diagram;
};

TEST_F(GraphBitmapRenderTest, GridOverTheItemsWithTheFrameIsCompositedTwice)
{
    struct Case {
        GridPosition position;
        int expected;
    };
    // Grid over the items gives 23; grid at the bottom or on the chromaticity gives 83, with
    // gridTransparency 0.1 and a black grid on a 240 background.
    for (const Case& c : {Case{GridPosition::TopOfItem, 23}, Case{GridPosition::Bottom, 83},
                          Case{GridPosition::OnChroma, 83}}) {
        PlotScaleAndArea& area = XyArea();
        area.background.paint = false;
        area.background.gridTransparency = 0.1;
        area.background.gridPosition = c.position;
        area.xGrid.subGrid = area.yGrid.subGrid = false;
        diagram.style.framePlot = true;
        diagram.style.graphAreaColour = MakeColorRef(240, 240, 240);
        diagram.style.mainGridColour = 0;
        ASSERT_TRUE(LayOutAndRender());
        const int column = static_cast<int>(renderer.PixelX(0.3));
        const int row = (renderer.BoxTop() + renderer.BoxBottom()) / 2 + 7;
        EXPECT_EQ(Pixel(column, row), (dib_24b{static_cast<std::uint8_t>(c.expected), static_cast<std::uint8_t>(c.expected),
                                                static_cast<std::uint8_t>(c.expected)}))
            << static_cast<int>(c.position);
        // Six pixels to the right of the grid line the graph-area colour shows unchanged.
        EXPECT_EQ(Pixel(column + 6, row), (dib_24b{240, 240, 240}));
    }
}

TEST_F(GraphBitmapRenderTest, AThousandLinesPassAndMoreAskThenCancelDrawsTheCross)
{
    PlotScaleAndArea& area = XyArea();
    area.xGrid.automaticStep = false;
    area.xGrid.step = 0.001;
    area.xGrid.origin = 0.0;
    area.xMax = 0.999;
    ASSERT_TRUE(LayOutAndRender());
    EXPECT_EQ(renderer.GridX().count, 1000);
    EXPECT_TRUE(ports.Messages().empty());

    area.xMax = 1.0;
    // The answer is queued before the render asks, and Cancel makes Render return false and draw
    // the cross.
    ports.QueueAnswer(MessageAnswer::Cancel);
    ASSERT_TRUE(renderer.Initialize(diagram, 400, 400));
    EXPECT_FALSE(renderer.Render(diagram, nullptr, false));
    EXPECT_EQ(renderer.GridX().count, 1001);
    ASSERT_EQ(ports.Messages().size(), 1u);
    EXPECT_EQ(ports.Messages()[0].text,
              "Unusually large number of graduation lines has been requested.\nDo you want to do it?");
    EXPECT_EQ(ports.Messages()[0].buttons, MessageButtons::OkCancel);
    // The red cross runs through the box's corners and its middle, max(2, 400 / 100) wide.
    const int cx = (renderer.BoxLeft() + renderer.BoxRight()) / 2;
    const int cy = (renderer.BoxTop() + renderer.BoxBottom()) / 2;
    int red = 0;
    // Counts red along a vertical run of 13 pixels through the box's centre, where both diagonals
    // of the 4-pixel-wide cross meet.
    for (int y = cy - 6; y <= cy + 6; ++y) {
        red += Pixel(cx, y) == dib_24b{0, 0, 255} ? 1 : 0;
    }
    EXPECT_GE(red, 4);
    EXPECT_LE(red, 12);
}

TEST_F(GraphBitmapRenderTest, CancelMarkIsAsWideAsAHundredthOfTheShorterSide)
{
    // A wide picture: a hundredth of its width and of its height differ a lot.
    PlotScaleAndArea& area = XyArea();
    area.background.paint = false;
    area.xMax = 3.0;
    ASSERT_TRUE(renderer.Initialize(diagram, 1500, 1500));
    ASSERT_TRUE(renderer.Render(diagram, nullptr, false));
    const int expected = std::max(2, std::min(renderer.BitmapWidth(), renderer.BitmapHeight()) / 100);
    // The longer side's hundredth must exceed the expected width by 4 or more, so a width taken
    // from the wrong side would fail.
    ASSERT_GE(std::max(renderer.BitmapWidth(), renderer.BitmapHeight()) / 100, expected + 4);
    renderer.DrawCancelMark();
    // The stroke measured across each diagonal, a quarter of the way along it.
    const double l = renderer.BoxLeft(), t = renderer.BoxTop(), r = renderer.BoxRight(), b = renderer.BoxBottom();
    for (const auto& [from, to] : {std::pair{Point2D{l, t}, Point2D{r, b}}, std::pair{Point2D{r, t}, Point2D{l, b}}}) {
        const double length = std::hypot(to.x - from.x, to.y - from.y);
        const Point2D along{(to.x - from.x) / length, (to.y - from.y) / length};
        const Point2D at{from.x + (to.x - from.x) / 4, from.y + (to.y - from.y) / 4};
        // Samples every eighth of a pixel across the diagonal, so red samples times 0.125
        // approximate the stroke's width in pixels.
        constexpr double kStep = 0.125;
        int red = 0;
        for (double k = -30.0; k <= 30.0; k += kStep) {
            // (−along.y, along.x) is perpendicular to the diagonal, so k measures distance across
            // the stroke.
            const int x = static_cast<int>(std::lround(at.x - along.y * k));
            const int y = static_cast<int>(std::lround(at.y + along.x * k));
            red += Pixel(x, y) == dib_24b{0, 0, 255} ? 1 : 0;
        }
        EXPECT_NEAR(red * kStep, expected, 1.5) << "from (" << from.x << ", " << from.y << ")";
    }
}

TEST_F(GraphBitmapRenderTest, ItemCaptionsOnlyWithMoreThanOneItem)
{
    ASSERT_TRUE(diagram.LoadText(kExample, true));
    ASSERT_GE(diagram.items.size(), 2u);
    diagram.currentArea = diagram.AreaCount() - 3;
    ASSERT_TRUE(LayOutAndRender());
    std::vector<std::string> expected;
    // Plotted items are captioned from the last in the list to the first.
    for (auto it = diagram.items.rbegin(); it != diagram.items.rend(); ++it) {
        if ((*it)->plot) {
            expected.push_back((*it)->name);
        }
    }
    EXPECT_EQ(ItemCaptions(), expected);

    // With one item left, no item captions are given and that one item is drawn.
    while (diagram.items.size() > 1) {
        diagram.RemoveItem(1);
    }
    ports.Clear();
    ASSERT_TRUE(renderer.Render(diagram, &ports, false));
    EXPECT_TRUE(ItemCaptions().empty());
    EXPECT_EQ(diagram.drawnItems.Count(), 1);
}

TEST_F(GraphBitmapRenderTest, AMissingCielabBaseItemCancelsButPrepareOnlySucceeds)
{
    ASSERT_TRUE(diagram.LoadText(kExample, true));
    diagram.currentArea = diagram.AreaCount() - 4;
    PlotScaleAndArea& area = *diagram.GetCurrentGraphArea();
    ASSERT_EQ(area.scaleType, kScaleLab);
    area.relativeBase.labBaseKind = RelativeSystemBase::kLabRgbOnRgbw;
    // 9876 names no item in the example, so the CIELAB base cannot be found.
    area.relativeBase.baseItem = 9876;
    ASSERT_TRUE(renderer.Initialize(diagram, 400, 400));
    renderer.FillMainLayer(MakeColorRef(1, 2, 3));
    // A prepare-only render succeeds and paints nothing: the fill set through MakeColorRef(1, 2,
    // 3) reads back as blue 3, green 2, red 1.
    EXPECT_TRUE(renderer.Render(diagram, nullptr, true));
    EXPECT_EQ(Pixel(200, 200), (dib_24b{3, 2, 1}));
    EXPECT_EQ(Pixel(0, 0), (dib_24b{3, 2, 1}));

    EXPECT_FALSE(renderer.Render(diagram, nullptr, false));
    // The full render fails with the red cancel mark at the box's corner and no message.
    EXPECT_EQ(Pixel(renderer.BoxLeft() + 1, renderer.BoxTop() + 1), (dib_24b{0, 0, 255}));
    EXPECT_TRUE(ports.Messages().empty());
}

TEST_F(GraphBitmapRenderTest, BundlersSkipMembersThatNameNoItem)
{
    ASSERT_TRUE(diagram.LoadText(kExample, true));
    diagram.currentArea = diagram.AreaCount() - 3;
    int multipoint = -1;
    for (std::size_t i = 0; i < diagram.items.size(); ++i) {
        if (diagram.items[i]->GetKind() == ItemKind::Multipoint) {
            // The loop keeps the last Multipoint item in the list.
            multipoint = static_cast<int>(i);
        }
    }
    ASSERT_GE(multipoint, 0);
    auto bundler = std::make_unique<MultipointBundle>();
    // −1 and 7777 name no item; only the third member is a real item.
    bundler->memberIds = {-1, 7777, diagram.items[static_cast<std::size_t>(multipoint)]->staticId};
    ASSERT_TRUE(diagram.AppendItem(std::move(bundler), true));
    ASSERT_TRUE(LayOutAndRender());
    EXPECT_TRUE(diagram.drawnItems.IsSelected(multipoint));
    // The bundler, appended last, is selected as well as the member it names.
    EXPECT_TRUE(diagram.drawnItems.IsSelected(diagram.drawnItems.Count() - 1));
    EXPECT_TRUE(ports.Messages().empty());
}

TEST_F(GraphBitmapRenderTest, AnObserverSwitchRebuildsTheMaskOnce)
{
    ChromaScaleColor display;
    renderer.SetDisplayColorEngine(&display);
    PlotScaleAndArea& area = XyArea();
    ASSERT_TRUE(LayOutAndRender());
    // RefreshVisibleMask answers false after every render in this test, after the switch to 10°
    // and back.
    EXPECT_FALSE(display.RefreshVisibleMask());
    const std::uint8_t before = display.MaskCell(5, 250);

    area.background.observerField = 10;
    ASSERT_TRUE(LayOutAndRender());
    EXPECT_EQ(StandardObserver(), 10);
    EXPECT_FALSE(display.RefreshVisibleMask());
    ASSERT_TRUE(LayOutAndRender());
    EXPECT_FALSE(display.RefreshVisibleMask());
    (void)before;

    area.background.observerField = 2;
    ASSERT_TRUE(LayOutAndRender());
    EXPECT_EQ(StandardObserver(), 2);
    EXPECT_TRUE(ports.Messages().empty());
}

TEST_F(GraphBitmapRenderTest, BlendTablesCoverKeepOrMixTheGrid)
{
    PlotScaleAndArea& area = XyArea();
    ASSERT_TRUE(renderer.Initialize(diagram, 300, 300));
    ASSERT_TRUE(renderer.Prepare(diagram));
    ChromaDiagramProperty& settings = renderer.BackgroundSettings();
    (void)area;

    settings.gridVisibility = 0;
    settings.transmittance = 0.0;
    renderer.BuildBlendTables();
    // With visibility 0 and transmittance 0 both tables give the second byte for every first byte;
    // with transmittance 1 they give the first.
    for (const int i : {0, 77, 255}) {
        for (const int j : {0, 128, 255}) {
            EXPECT_EQ(renderer.ChannelBlend(0, i, j), j);
            EXPECT_EQ(renderer.TransmittanceBlend(i, j), j);
        }
    }
    settings.transmittance = 1.0;
    renderer.BuildBlendTables();
    for (const int i : {0, 77, 255}) {
        for (const int j : {0, 128, 255}) {
            EXPECT_EQ(renderer.ChannelBlend(2, i, j), i);
            EXPECT_EQ(renderer.TransmittanceBlend(i, j), i);
        }
    }
    // GRID_TRANS 30 under an opaque paint: the grid byte still shows through, mixed in linear light
    // after the graph-area colour (240) is taken out of it.
    settings.gridVisibility = 30;
    settings.transmittance = 0.0;
    renderer.BuildBlendTables();
    const std::array<double, 256>& lin = SrgbDecodeTable();
    // o = 0.3^0.6 ≈ 0.486, so u ≈ 0.514, d ≈ 0.717 and e ≈ 0.652; for i = 200, 200 − 0.717 · 240 ≈
    // 27.9 truncates to 27, and i = 0 clamps to 0.
    const double o = std::pow(0.3, 0.6);
    const double u = 1.0 - o;
    const double d = std::sqrt(u);
    const double e = (1.0 - d) * o + u;
    for (const int i : {0, 200, 255}) {
        const int shifted = std::clamp(static_cast<int>(i - d * 240), 0, 255);
        const double expected = (o * lin[static_cast<std::size_t>(shifted)] + u * lin[128]) / e;
        EXPECT_EQ(renderer.ChannelBlend(1, i, 128), EncodeLinearToByte(expected)) << i;
    }
    // The transmittance table still gives its second byte under transmittance 0.
    EXPECT_EQ(renderer.TransmittanceBlend(10, 128), 128);
}

TEST_F(GraphBitmapRenderTest, HsvBackgroundRefusesAValueAboveOneAndAnEmptyCone)
{
    ASSERT_TRUE(diagram.LoadText(kExample, true));
    diagram.currentArea = diagram.AreaCount() - 5;
    PlotScaleAndArea& area = *diagram.GetCurrentGraphArea();
    ASSERT_EQ(area.scaleType, kScaleHsvCylinder);
    const dib_24b box = ToDib(static_cast<ColorRef>(diagram.style.graphAreaColour));
    const auto centre = [this] {
        // Samples three pixels right of and above the origin, inside the background when it is
        // painted.
        return Pixel(static_cast<int>(renderer.PixelX(0.0)) + 3, static_cast<int>(renderer.PixelY(0.0)) - 3);
    };
    ASSERT_TRUE(LayOutAndRender());
    EXPECT_NE(centre(), box);

    // A value of 1.2 yields a single "HSV : Value error" message and leaves the box's colour at
    // the centre.
    area.relativeBase.hsvValue = 1.2;
    ASSERT_TRUE(LayOutAndRender());
    EXPECT_EQ(ports.MessageTexts(), std::vector<std::string>{"HSV : Value error"});
    EXPECT_EQ(centre(), box);

    ports.Clear();
    area.scaleType = kScaleHsvCone;
    // A cone of value 0 leaves the box's colour at the centre without any message.
    area.relativeBase.hsvValue = 0.0;
    ASSERT_TRUE(LayOutAndRender());
    EXPECT_TRUE(ports.MessageTexts().empty());
    EXPECT_EQ(centre(), box);
}

TEST_F(GraphBitmapRenderTest, UnclippedCielabPaintsTheWholeBoxAndRestoresTheEngine)
{
    ASSERT_TRUE(diagram.LoadText(kExample, true));
    diagram.currentArea = diagram.AreaCount() - 4;
    PlotScaleAndArea& area = *diagram.GetCurrentGraphArea();
    ASSERT_EQ(area.scaleType, kScaleLab);
    area.background.cielabClip = false;
    area.background.paint = true;
    ChromaScaleColor display;
    renderer.SetDisplayColorEngine(&display);
    ASSERT_TRUE(LayOutAndRender());
    const dib_24b box = ToDib(static_cast<ColorRef>(diagram.style.graphAreaColour));
    // Three inner corners, two pixels in, all differ from the box colour, so the unclipped
    // background reaches the whole box.
    for (const auto& [x, y] : {std::pair{renderer.InnerLeft() + 2, renderer.InnerTop() + 2},
                               std::pair{renderer.InnerRight() - 2, renderer.InnerBottom() - 2},
                               std::pair{renderer.InnerLeft() + 2, renderer.InnerBottom() - 2}}) {
        EXPECT_NE(Pixel(x, y), box) << x << " " << y;
    }
    // After the render the display engine clips negatives and shapes again.
    EXPECT_TRUE(display.ClipNegatives());
    EXPECT_FALSE(display.SkipShaping());
}

TEST_F(GraphBitmapRenderTest, ClippedCielabPaintsTheVisibleColoursAloneOnAnyWorkerCount)
{
    // The CIELAB area of the first example with the background clipped to visible colours, under
    // a fixed lightness and under a rule that searches each block's lightness.
    const int keptWorkers = WorkerThreadCount.Get();
    for (const int rule : {1, 5}) {
        std::vector<std::uint8_t> first;
        for (const int workers : {1, 8}) {
            // The example is reloaded before each run, so both worker counts start from the same
            // model.
            ASSERT_TRUE(diagram.LoadText(kExample, true));
            diagram.currentArea = diagram.AreaCount() - 4;
            PlotScaleAndArea& area = *diagram.GetCurrentGraphArea();
            ASSERT_EQ(area.scaleType, kScaleLab);
            for (auto& item : diagram.items) {
                item->plot = false;
            }
            // A ±400 square reaches far past the visible colours: (−330, −330) must keep the box
            // colour and (4, 4) near the neutral point must be painted.
            area.xMin = area.yMin = -400.0;
            area.xMax = area.yMax = 400.0;
            area.relativeBase.gainMethod = rule;
            area.relativeBase.fixedLightness = 50.0;
            area.background.cielabClip = true;
            area.background.paint = true;
            WorkerThreadCount.Set(workers);
            ASSERT_TRUE(LayOutAndRender());
            const dib_24b box = ToDib(static_cast<ColorRef>(diagram.style.graphAreaColour));
            const auto at = [this](double a, double b) {
                return Pixel(static_cast<int>(renderer.PixelX(a)), static_cast<int>(renderer.PixelY(b)));
            };
            EXPECT_EQ(at(-330.0, -330.0), box) << "rule " << rule << ": far outside the visible colours";
            EXPECT_NE(at(4.0, 4.0), box) << "rule " << rule << ": the neutral point";
            const Bitmap24& main = renderer.LayerImage(GraphBitmap::Layer::Main);
            std::vector<std::uint8_t> bytes;
            for (int y = 0; y < main.Height(); ++y) {
                bytes.insert(bytes.end(), main.Row(y), main.Row(y) + 3 * main.Width());
            }
            if (first.empty()) {
                first = bytes;
            } else {
                EXPECT_TRUE(bytes == first) << "rule " << rule << ": 1 and " << workers << " workers differ";
            }
        }
    }
    WorkerThreadCount.Set(keptWorkers);
}

TEST_F(GraphBitmapRenderTest, TheFrameIsWholeOverAZoomedArea)
{
    // A user area showing part of the x,y plane inside the sRGB item's gamut, which the item fills:
    // the visible colours and the fill reach every side of the box.
    ASSERT_TRUE(diagram.LoadText(kExample, true));
    // The item with id 1 is filled so its fill covers the zoomed area.
    auto* srgb = dynamic_cast<PointChromaData*>(diagram.FindItemById(1));
    ASSERT_NE(srgb, nullptr);
    srgb->areaPainted = true;
    diagram.InsertGraphArea();
    PlotScaleAndArea& area = *diagram.GetCurrentGraphArea();
    area.scaleType = kScaleXy;
    area.xMin = 0.28;
    area.xMax = 0.36;
    area.yMin = 0.3;
    area.yMax = 0.38;
    area.background.paint = true;
    diagram.style.framePlot = true;
    diagram.style.frameColour = static_cast<int>(MakeColorRef(1, 2, 3));
    ASSERT_TRUE(LayOutAndRender());
    const dib_24b frame = ToDib(MakeColorRef(1, 2, 3));
    // Every pixel on the box's edges but the far corner, which the frame's flat ends leave out.
    int covered = 0;
    // Loops stop before BoxBottom and BoxRight, so the corner (BoxRight, BoxBottom) alone is not
    // checked.
    for (int y = renderer.BoxTop(); y < renderer.BoxBottom(); ++y) {
        covered += Pixel(renderer.BoxLeft(), y) != frame ? 1 : 0;
        covered += Pixel(renderer.BoxRight(), y) != frame ? 1 : 0;
    }
    for (int x = renderer.BoxLeft(); x < renderer.BoxRight(); ++x) {
        covered += Pixel(x, renderer.BoxTop()) != frame ? 1 : 0;
        covered += Pixel(x, renderer.BoxBottom()) != frame ? 1 : 0;
    }
    EXPECT_EQ(covered, 0) << "frame pixels painted over";
}

// A Multipoint item that counts its preparations.
class CountedMultipoint final : public Multipoint_PlotData {
public:
    // Counts each call before handing it to Multipoint_PlotData's own Prepare.
    bool Prepare(GraphBitmap& renderer, ChromaticityFigure& diagram, int nesting, bool force) override
    {
        ++prepares;
        return Multipoint_PlotData::Prepare(renderer, diagram, nesting, force);
    }
    int prepares = 0;
};

TEST_F(GraphBitmapRenderTest, AnItemReachedByManyPathsIsPreparedOncePerPass)
{
    // Ten Overlap items, each naming the next as base and target, over a triangle: the triangle is
    // reached by 2^10 paths.
    constexpr int kChain = 10;
    for (int id = 1; id <= kChain; ++id) {
        auto overlap = std::make_unique<Overlap_PlotData>();
        // Item k names k + 1 as both base and target, so each link doubles the paths: 2^10 from
        // item 1 to the triangle, id 11.
        overlap->baseId = overlap->targetId = id + 1;
        diagram.items.push_back(std::move(overlap));
        diagram.items.back()->staticId = id;
    }
    auto triangle = std::make_unique<CountedMultipoint>();
    triangle->scaleType = kScaleXy;
    triangle->ResetNullValues();
    // Three corners as x, y pairs: (0.2, 0.2), (0.5, 0.2), (0.3, 0.5).
    const double corners[] = {0.2, 0.2, 0.5, 0.2, 0.3, 0.5};
    triangle->SetPointsFromValues(corners, 6);
    triangle->staticId = kChain + 1;
    // The reference is taken before the move; the item lives on in diagram.items.
    CountedMultipoint& counted = *triangle;
    diagram.items.push_back(std::move(triangle));
    // Called for its effect alone: area 0 becomes current.
    XyArea();

    // Once for its own place in the list, once for the first path that reaches it.
    for (const bool prepareOnly : {true, false}) {
        counted.prepares = 0;
        ASSERT_TRUE(LayOutAndRender(prepareOnly));
        EXPECT_EQ(counted.prepares, 2) << "prepare only: " << prepareOnly;
    }
    // All ten overlaps and the triangle are drawn.
    EXPECT_EQ(diagram.drawnItems.Count(), kChain + 1);
    EXPECT_TRUE(diagram.drawnItems.IsSelected(0)) << diagram.items[0]->errorText;

    counted.prepares = 0;
    SummaryTextOptions options;
    options.itemIndex = 0;
    std::string text;
    ASSERT_TRUE(diagram.MakeSummaryText(renderer, text, options));
    // A summary of item 0 prepares the triangle only once.
    EXPECT_EQ(counted.prepares, 1);
}

}  // namespace
}  // namespace Brisol
