// The numbers that the program generates (axis numbers, polar angle and radius numbers, the
// wavelengths and temperatures of the loci) stay readable: every number whole inside its clip,
// off the frame's lines and apart from the other numbers of its series, on recording canvases at
// several picture sizes; and drawn after the background that would wash them out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/ColorMatchingFunctions.h"
#include "core/ObserverTables.h"
#include "items/BBLocus_PlotForm.h"
#include "items/SglWave_PlotForm.h"
#include "platform/qt/QtCanvas.h"
#include "tests/diagram/RecordingRendererSupport.h"

namespace Brisol {
namespace {

const std::string kExample = std::string(VELKORA_SOURCE_DIR) + "/tests/data/rgb-systems-first.vkd";
// Areas of the example, counted from the end of its list.
constexpr int kLabArea = 4;
constexpr int kHsvArea = 5;

struct Box {
    double left, top, right, bottom;  // right and bottom exclusive
};

bool Overlap(const Box& a, const Box& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The pixels a recorded text covers, by its alignment and its font's escapement, with the
// recording canvas's extents.
Box TextBox(const CanvasRecord& r)
{
    RecordingCanvas probe;
    probe.SetFont(r.font);
    const CanvasSize extent = probe.TextExtent(r.text);
    double left = 0.0;
    double top = 0.0;
    if ((r.textAlign & kAlignCenter) == kAlignCenter) {
        left = -extent.cx / 2.0;
    }
    if ((r.textAlign & kAlignBaseline) == kAlignBaseline) {
        // Digits stand on the baseline and reach up 0.7 of the cell.
        top = -0.7 * extent.cy;
    }
    const double angle = r.font.escapement / 10.0 * std::acos(-1.0) / 180.0;
    Box box{1e300, 1e300, -1e300, -1e300};
    for (const auto& [dx, dy] : {std::pair{left, top}, std::pair{left + extent.cx, top},
                                 std::pair{left, top + extent.cy}, std::pair{left + extent.cx, top + extent.cy}}) {
        // Counter-clockwise on the screen, y downwards.
        const double x = r.points[0].x + dx * std::cos(angle) + dy * std::sin(angle);
        const double y = r.points[0].y - dx * std::sin(angle) + dy * std::cos(angle);
        box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
    }
    return box;
}

class ReadableNumbersTest : public test::RecordingRendererTest {
protected:
    static void SetUpTestSuite()
    {
        if (!Spectral().tablesReady || Spectral().standardObserver != 2) {
            LoadColorMatchingFunctions(false, 2);
        }
        RefreshLocusTables();
    }

    RecordingCanvas& Main() { return dynamic_cast<RecordingCanvas&>(renderer.LayerDC(GraphBitmap::Layer::Main)); }

    // The four lines of the frame, as drawn with the diagram's frame width.
    std::vector<Box> FrameLines()
    {
        const double half = (std::max(1, renderer.LineWidthPixels(diagram.style.frameWidth)) + 1) / 2;
        const double l = renderer.BoxLeft(), t = renderer.BoxTop(), r = renderer.BoxRight(), b = renderer.BoxBottom();
        return {{l - half, t - half, l + half + 1, b + half + 1},
                {r - half, t - half, r + half + 1, b + half + 1},
                {l - half, t - half, r + half + 1, t + half + 1},
                {l - half, b - half, r + half + 1, b + half + 1}};
    }

    // Every text of `texts` whole within its clip and the picture, off the frame, and apart from
    // the others; answers how many there were.
    int ExpectReadable(const std::vector<CanvasRecord>& texts, const std::string& what)
    {
        std::vector<Box> boxes;
        for (const CanvasRecord& r : texts) {
            const Box box = TextBox(r);
            Box visible{0, 0, static_cast<double>(renderer.BitmapWidth()), static_cast<double>(renderer.BitmapHeight())};
            if (r.clip) {
                visible = {std::max(visible.left, 1.0 * r.clip->left), std::max(visible.top, 1.0 * r.clip->top),
                           std::min(visible.right, 1.0 * r.clip->right), std::min(visible.bottom, 1.0 * r.clip->bottom)};
            }
            EXPECT_TRUE(box.left >= visible.left && box.top >= visible.top && box.right <= visible.right &&
                        box.bottom <= visible.bottom)
                << what << ": \"" << r.text << "\" is cut";
            if (diagram.style.framePlot) {
                for (const Box& line : FrameLines()) {
                    EXPECT_FALSE(Overlap(box, line)) << what << ": \"" << r.text << "\" lies on the frame";
                }
            }
            for (std::size_t i = 0; i < boxes.size(); ++i) {
                EXPECT_FALSE(Overlap(box, boxes[i])) << what << ": \"" << r.text << "\" covers \"" << texts[i].text << "\"";
            }
            boxes.push_back(box);
        }
        return static_cast<int>(texts.size());
    }

    std::vector<CanvasRecord> Texts()
    {
        std::vector<CanvasRecord> texts;
        for (const CanvasRecord& r : Main().Records()) {
            if (r.kind == CanvasRecord::Kind::Text) {
                texts.push_back(r);
            }
        }
        return texts;
    }
};

TEST_F(ReadableNumbersTest, PolarAngleAndRadiusNumbersStayOffTheFrameAndApart)
{
    for (const int area : {kLabArea, kHsvArea}) {
        for (const int size : {400, 700, 1100, 3000}) {
            ASSERT_TRUE(diagram.LoadText(kExample, true));
            diagram.currentArea = diagram.AreaCount() - area;
            diagram.areas[static_cast<std::size_t>(diagram.currentArea)].polarPlot = true;
            ASSERT_TRUE(renderer.Initialize(diagram, size, size));
            ASSERT_TRUE(renderer.Render(diagram, nullptr, false));
            const std::string what = "area " + std::to_string(area) + " at " + std::to_string(size);
            Main().ClearRecords();
            renderer.DrawPolarAngleNumbers();
            EXPECT_GE(ExpectReadable(Texts(), what + ", angles"), 4) << what;
            Main().ClearRecords();
            renderer.DrawPolarRadiusNumbers();
            EXPECT_GE(ExpectReadable(Texts(), what + ", radii"), 3) << what;
        }
    }
}

TEST_F(ReadableNumbersTest, RectangularAxisNumbersAndTheTitle)
{
    for (const int size : {250, 400, 1100}) {
        ASSERT_TRUE(diagram.LoadText(kExample, true));
        diagram.currentArea = diagram.AreaCount() - 3;
        ASSERT_TRUE(renderer.Initialize(diagram, size, size));
        ASSERT_TRUE(renderer.Render(diagram, nullptr, false));
        const std::string what = "x,y area at " + std::to_string(size);
        Main().ClearRecords();
        renderer.DrawXAxisNumbers();
        std::vector<CanvasRecord> texts = Texts();
        texts.erase(std::remove_if(texts.begin(), texts.end(), [](const CanvasRecord& r) { return r.text == "x"; }),
                    texts.end());
        EXPECT_GE(ExpectReadable(texts, what + ", x"), 3);
        Main().ClearRecords();
        renderer.DrawYAxisNumbers();
        texts = Texts();
        texts.erase(std::remove_if(texts.begin(), texts.end(), [](const CanvasRecord& r) { return r.text == "y"; }),
                    texts.end());
        EXPECT_GE(ExpectReadable(texts, what + ", y"), 3);

        // The title sits on the bottom fringe: its cell, a third of which lies below the baseline,
        // ends at the fringe line.
        Main().ClearRecords();
        renderer.DrawTitles();
        const std::vector<CanvasRecord> title = Texts();
        ASSERT_EQ(title.size(), 1u);
        EXPECT_EQ(title[0].text, "CIE1931");
        const int cell = title[0].font.cellHeight;
        EXPECT_EQ(title[0].points[0].y + cell / 3, renderer.BitmapHeight() - renderer.FringeOffset()) << what;
    }
}

TEST_F(ReadableNumbersTest, NewDataLociNumbersAreWholeAndApart)
{
    for (const int size : {300, 500, 800, 1100, 3000}) {
        diagram.CopyFrom(ChromaticityFigure());
        auto blackbody = std::make_unique<BBLocus_PlotForm>();
        blackbody->plot = true;
        diagram.AppendItem(std::move(blackbody), true);
        auto spectrum = std::make_unique<SglWave_PlotForm>();
        spectrum->plot = true;
        diagram.AppendItem(std::move(spectrum), true);
        diagram.currentArea = diagram.AreaCount() - 3;
        // The texts as plain text records (a border would draw them as pixels).
        renderer.SetPlainText(true);
        ASSERT_TRUE(renderer.Initialize(diagram, size, size));
        ASSERT_TRUE(renderer.Render(diagram, nullptr, false));
        // Wavelengths below 1000, temperatures from 1000 on.
        std::map<bool, std::vector<CanvasRecord>> series;
        for (const CanvasRecord& r : Texts()) {
            if (!r.text.empty() && std::all_of(r.text.begin(), r.text.end(), [](char c) { return std::isdigit(c); })) {
                series[std::stoi(r.text) >= 1000].push_back(r);
            }
        }
        const std::string what = "new data at " + std::to_string(size);
        EXPECT_GE(ExpectReadable(series[false], what + ", wavelengths"), 5);
        EXPECT_GE(ExpectReadable(series[true], what + ", temperatures"), 3);
    }
}

TEST(ReadableNumbersPixels, NumbersAreDrawnOverTheBackground)
{
    if (!Spectral().tablesReady || Spectral().standardObserver != 2) {
        LoadColorMatchingFunctions(false, 2);
    }
    RefreshLocusTables();
    // The radius numbers stand inside the box of the L*C*h area, where the background is painted;
    // with the grid under the background the paint would blend into them.
    constexpr ColorRef kNumberColour = MakeColorRef(200, 0, 190);
    const auto render = [](bool numbers) {
        ChromaticityFigure diagram;
        EXPECT_TRUE(diagram.LoadText(kExample, true));
        diagram.currentArea = diagram.AreaCount() - kLabArea;
        PlotScaleAndArea& area = diagram.areas[static_cast<std::size_t>(diagram.currentArea)];
        area.polarPlot = true;
        area.background.paint = true;
        area.background.gridPosition = GridPosition::Bottom;
        area.xGrid.ticks = false;
        area.yGrid.ticks = numbers;
        diagram.style.yAxisTextColour = static_cast<int>(kNumberColour);
        auto renderer = std::make_unique<GraphBitmap>(QtCanvasFactory());
        EXPECT_TRUE(renderer->Initialize(diagram, 700, 700));
        EXPECT_TRUE(renderer->Render(diagram, nullptr, false));
        return renderer;
    };
    const auto with = render(true);
    const auto without = render(false);
    const Bitmap24& a = with->LayerImage(GraphBitmap::Layer::Main);
    const Bitmap24& b = without->LayerImage(GraphBitmap::Layer::Main);
    int inside = 0;
    int exact = 0;
    for (int y = with->BoxTop() + 1; y < with->BoxBottom(); ++y) {
        for (int x = with->BoxLeft() + 1; x < with->BoxRight(); ++x) {
            if (a.PixelAt(x, y) != b.PixelAt(x, y)) {
                ++inside;
                exact += a.PixelAt(x, y) == ToDib(kNumberColour) ? 1 : 0;
            }
        }
    }
    ASSERT_GT(inside, 20) << "the radius numbers inside the box";
    EXPECT_EQ(exact, inside) << "every pixel of the numbers keeps the numbers' colour";
}

}  // namespace
}  // namespace Brisol
