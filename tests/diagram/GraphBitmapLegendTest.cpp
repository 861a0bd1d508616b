// The legend of the example diagram: its rows and their order, the empty legend, the scale bound
// by the diagram's, the strip left when no legend can be drawn, and the scale types that every exit
// gives back.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "model/ChromaticityFigure.h"
#include "model/ColorPlotData.h"
#include "model/PlotScaleAndArea.h"
#include "model/PointChromaData.h"
#include "platform/RecordingPorts.h"
#include "platform/qt/QtCanvas.h"
#include "render/GraphBitmap.h"
#include "render/GraphScreenSize.h"
#include "render/MemoryBudget.h"

namespace Brisol {
namespace {

const std::string kExample = std::string(VELKORA_SOURCE_DIR) + "/tests/data/rgb-systems-first.vkd";
constexpr int kSize = 600;
const tag_GScreenSize kRequest{900, kSize, kSize, 0, 2};

class LegendTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(diagram.LoadText(kExample, true)); }
    void TearDown() override { SetMemoryBudgetOverride(std::nullopt); }

    // Makes the first area of `scaleType` current and renders it; answers its index.
    int RenderArea(int scaleType)
    {
        for (int i = 0; i < diagram.AreaCount(); ++i) {
            if (diagram.areas[static_cast<std::size_t>(i)].scaleType == scaleType) {
                diagram.currentArea = i;
                EXPECT_TRUE(main.Initialize(diagram, kSize, kSize));
                EXPECT_TRUE(main.Render(diagram, nullptr, false));
                return i;
            }
        }
        ADD_FAILURE() << "no area of scale type " << scaleType;
        return -1;
    }

    bool Fit(double sizeScaleLimit)
    {
        legend.SetScaleType(diagram.GetCurrentGraphArea()->scaleType);
        return legend.FitLegend(kRequest, diagram, sizeScaleLimit, &ports);
    }

    std::vector<int> ItemScaleTypes() const
    {
        std::vector<int> types;
        for (const auto& item : diagram.items) {
            types.push_back(item->scaleType);
            types.push_back(item->workingScaleType);
        }
        return types;
    }

    std::vector<int> RowItems() const
    {
        std::vector<int> items;
        for (const GraphBitmap::LegendItemWidth::Row& row : legend.LegendRows().rows) {
            items.push_back(row.item);
        }
        return items;
    }

    const Bitmap24& Picture() { return legend.LayerImage(GraphBitmap::Layer::Main); }

    RecordingPorts ports;
    ChromaticityFigure diagram;
    GraphBitmap main{QtCanvasFactory()};
    GraphBitmap legend{QtCanvasFactory()};
};

TEST_F(LegendTest, RowsFollowTheListTopDownOrReversed)
{
    struct Case {
        bool reverse;
        std::vector<int> items;
    };
    for (const Case& c : {Case{false, {0, 1, 2}}, Case{true, {2, 1, 0}}}) {
        diagram.style.legendReverseOrder = c.reverse;
        RenderArea(kScaleXy);
        const std::vector<int> types = ItemScaleTypes();
        ASSERT_TRUE(Fit(main.SizeScale())) << c.reverse;
        EXPECT_EQ(RowItems(), c.items);
        const std::vector<GraphBitmap::LegendItemWidth::Row>& rows = legend.LegendRows().rows;
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_GT(rows.front().bottom, 0);
        for (std::size_t i = 1; i < rows.size(); ++i) {
            EXPECT_GT(rows[i].bottom, rows[i - 1].bottom);
        }
        EXPECT_LT(rows.back().bottom, legend.BitmapHeight());
        EXPECT_EQ(Picture().Height(), legend.BitmapHeight());
        EXPECT_EQ(diagram.GetCurrentGraphArea()->scaleType, kScaleXy);
        EXPECT_EQ(ItemScaleTypes(), types);
        EXPECT_FALSE(legend.SinglePointMode());
        EXPECT_TRUE(ports.MessageTexts().empty()) << ports.MessageTexts().front();
    }
    // The text and the samples were painted over the graph-area colour.
    const dib_24b background = ToDib(static_cast<ColorRef>(diagram.style.graphAreaColour));
    int painted = 0;
    for (int y = 0; y < Picture().Height(); ++y) {
        for (int x = 0; x < Picture().Width(); ++x) {
            painted += Picture().PixelAt(x, y) != background ? 1 : 0;
        }
    }
    EXPECT_GT(painted, 100);
}

// A marker larger than the graph takes a row as tall as the graph at most: the legend's layers
// grow with the picture, not with the size asked (2e9 made a legend 175,702 pixels tall).
TEST_F(LegendTest, AHugeMarkerTakesARowNoTallerThanTheGraph)
{
    RenderArea(kScaleXy);
    ASSERT_TRUE(Fit(main.SizeScale()));
    const int usual = legend.BitmapHeight();
    for (const auto& item : diagram.items) {
        if (auto* points = dynamic_cast<PointChromaData*>(item.get())) {
            points->marker->size = 2e9;
        }
    }
    RenderArea(kScaleXy);
    ASSERT_TRUE(Fit(main.SizeScale()));
    EXPECT_GT(legend.BitmapHeight(), usual);
    EXPECT_LE(legend.BitmapHeight(), 4 * kSize);
}

TEST_F(LegendTest, ProgressRunsFromZeroToAHundred)
{
    RenderArea(kScaleXy);
    ports.Clear();
    ASSERT_TRUE(Fit(main.SizeScale()));
    std::vector<int> percents;
    for (const RecordedProgress& p : ports.Progress()) {
        if (p.kind == RecordedProgress::Kind::Percent) {
            percents.push_back(p.value);
        }
    }
    EXPECT_EQ(percents, (std::vector<int>{0, 10, 20, 20, 46, 73, 100}));
}

TEST_F(LegendTest, ItemsWithoutLegendGiveAnEmptyLegendInTheChosenColour)
{
    for (auto& item : diagram.items) {
        item->legend = false;
    }
    struct Case {
        bool graphColour;
        int colour;
    };
    for (const Case& c : {Case{true, diagram.style.graphAreaColour}, Case{false, 0x336699}}) {
        diagram.style.legendBackgroundAsGraph = c.graphColour;
        diagram.style.legendBackgroundColour = 0x336699;
        RenderArea(kScaleXy);
        ASSERT_TRUE(Fit(main.SizeScale()));
        EXPECT_EQ(legend.LegendRows().Count(), 0);
        const int fringe = legend.FringeOffset();
        EXPECT_EQ(legend.BitmapHeight(),
                  static_cast<int>(legend.PixelScale() * diagram.style.legendTextSize) + 2 * fringe);
        EXPECT_EQ(Picture().PixelAt(Picture().Width() / 2, Picture().Height() / 2),
                  ToDib(static_cast<ColorRef>(c.colour)));
    }
}

TEST_F(LegendTest, ASmallerDiagramScaleShrinksTheLegendInSteps)
{
    RenderArea(kScaleXy);
    ASSERT_TRUE(Fit(main.SizeScale()));
    const double full = legend.SizeScale();
    const int fullHeight = legend.BitmapHeight();
    EXPECT_LE(full, main.SizeScale());
    const double limit = 0.6 * main.SizeScale();
    ASSERT_TRUE(Fit(limit));
    EXPECT_LE(legend.SizeScale(), limit);
    EXPECT_GT(legend.SizeScale(), 0.9 * limit);  // one step of 0.95 too many at most, and rounding
    EXPECT_LT(legend.BitmapHeight(), fullHeight);
    // Nothing shrinks below a hundredth.
    ASSERT_TRUE(Fit(0.0));
    EXPECT_LT(legend.SizeScale(), 0.011 * full);
    EXPECT_GT(legend.SizeScale(), 0.005 * full);  // the layout rounds tiny sizes
}

TEST_F(LegendTest, EveryExitGivesTheAreaItsScaleTypeBack)
{
    const int lab = RenderArea(kScaleLab);
    const std::vector<int> types = ItemScaleTypes();
    const auto check = [&](const char* what) {
        EXPECT_EQ(diagram.areas[static_cast<std::size_t>(lab)].scaleType, kScaleLab) << what;
        EXPECT_EQ(legend.ScaleType(), kScaleLab) << what;
        EXPECT_EQ(ItemScaleTypes(), types) << what;
        EXPECT_FALSE(legend.SinglePointMode()) << what;
        EXPECT_FALSE(legend.LegendSampleMode()) << what;
    };
    EXPECT_TRUE(Fit(main.SizeScale()));
    check("drawn");
    EXPECT_GT(legend.LegendRows().Count(), 0);

    // A legend below one pixel: no rows and no text size leave a strip as wide as the layout.
    for (auto& item : diagram.items) {
        item->legend = false;
    }
    diagram.style.legendTextSize = 0.0;
    EXPECT_FALSE(Fit(main.SizeScale()));
    check("strip");
    EXPECT_EQ(legend.BitmapHeight(), 5);
    EXPECT_GE(legend.BitmapWidth(), 5);
    EXPECT_EQ(Picture().Height(), 5);
    EXPECT_EQ(Picture().PixelAt(2, 2), ToDib(static_cast<ColorRef>(diagram.style.graphAreaColour)));

    // No memory even for the rows' measuring layers: the fit gives up after its shrink steps.
    GraphBitmap starved{QtCanvasFactory()};
    SetMemoryBudgetOverride(1000);
    starved.SetScaleType(kScaleLab);
    EXPECT_FALSE(starved.FitLegend(kRequest, diagram, main.SizeScale(), nullptr));
    EXPECT_EQ(starved.MemoryFailureLevel(), 3);
    EXPECT_EQ(diagram.areas[static_cast<std::size_t>(lab)].scaleType, kScaleLab);
    EXPECT_EQ(starved.ScaleType(), kScaleLab);
    EXPECT_EQ(ItemScaleTypes(), types);
    const std::vector<std::string> messages = ports.MessageTexts();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), "Dummy Memory alloc Error :graphbitmap");
}

TEST_F(LegendTest, LittleMemoryMakesASmallerLegend)
{
    RenderArea(kScaleXy);
    ASSERT_TRUE(Fit(main.SizeScale()));
    const int fullWidth = legend.BitmapWidth();
    const int fullHeight = legend.BitmapHeight();
    // Room for layers of a quarter of the legend's pixels (a quarter of the budget stays free).
    const std::uint64_t layer = static_cast<std::uint64_t>((fullWidth * 3 + 3) / 4 * 4) * fullHeight;
    SetMemoryBudgetOverride(layer);
    GraphBitmap small{QtCanvasFactory()};
    small.SetScaleType(kScaleXy);
    ASSERT_TRUE(small.FitLegend(kRequest, diagram, main.SizeScale(), nullptr));
    EXPECT_LT(small.BitmapWidth(), fullWidth);
    EXPECT_LT(small.BitmapHeight(), fullHeight);
    EXPECT_EQ(small.LegendRows().Count(), 3);
    EXPECT_EQ(small.MemoryFailureLevel(), 3);
}

}  // namespace
}  // namespace Brisol
