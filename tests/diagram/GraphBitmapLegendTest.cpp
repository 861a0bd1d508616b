// The legend of the example diagram: its rows and their order, the empty legend, the scale bound
// by the diagram's, the strip left when no legend can be drawn, the scale types that every exit
// gives back, and a tall legend painted through a window of its rows.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/ChromaticityFigure.h"
#include "model/ColorPlotData.h"
#include "model/LineStyle.h"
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
    void TearDown() override
    {
        SetMemoryBudgetOverride(std::nullopt);
        SetLegendWindowSlackOverride(std::nullopt);
    }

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

    bool Fit(double sizeScaleLimit, PictureReduction::Kind reduction = {})
    {
        legend.SetScaleType(diagram.GetCurrentGraphArea()->scaleType);
        return legend.FitLegend(kRequest, diagram, sizeScaleLimit, &ports, reduction, picture);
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

    const Bitmap24& Picture() { return picture; }

    // Copies of the example's three items whose painting reaches beyond their rows: arrow lines of
    // a wide pen, markers larger than a row, overlays with a halo, dashed lines; named with marks
    // stacked above and below their letters, in Japanese and plainly. Rows squeezed below their
    // samples' size make neighbours overlap.
    void AddItemsThatReachBeyondTheirRows(int copies)
    {
        const char* const names[] = {"plain", "e\xCC\x81\xCC\x81\xCC\x81\xCC\x81\xCC\x81\xCC\x81\xCC\x81",
                                     "y\xCC\xA3\xCC\xA3\xCC\xA3\xCC\xA3\xCC\xA3\xCC\xA3",
                                     "\xE8\x89\xB2\xE5\xBA\xA6\xE5\x9B\xB3 Ag", "\xC3\x85 gy"};
        for (int i = 0; i < copies; ++i) {
            std::unique_ptr<ColorPlotData> copy = diagram.items[static_cast<std::size_t>(i % 3)]->Clone();
            copy->name = names[i % 5];
            if (auto* points = dynamic_cast<PointChromaData*>(copy.get())) {
                points->lineShown = true;
                switch (i % 4) {
                case 0:
                    points->lineStyle = kLineArrow;
                    points->lineWidth = 40.0;
                    break;
                case 1:
                    points->marker->visible = true;
                    points->marker->size = 10.0 + i % 25;
                    break;
                case 2:
                    points->shadow1 = 1;
                    points->shadow2 = 1;
                    points->transmittance = 0.4;
                    break;
                default:
                    points->lineStyle = kLineDash;
                    break;
                }
            }
            ASSERT_TRUE(diagram.AppendItem(std::move(copy), true));
        }
        diagram.style.legendItemHeight = 0.3;
    }

    RecordingPorts ports;
    ChromaticityFigure diagram;
    GraphBitmap main{QtCanvasFactory()};
    GraphBitmap legend{QtCanvasFactory()};
    Bitmap24 picture;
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
    EXPECT_FALSE(starved.FitLegend(kRequest, diagram, main.SizeScale(), nullptr, {}, picture));
    EXPECT_EQ(starved.MemoryFailureLevel(), 3);
    EXPECT_EQ(diagram.areas[static_cast<std::size_t>(lab)].scaleType, kScaleLab);
    EXPECT_EQ(starved.ScaleType(), kScaleLab);
    EXPECT_EQ(ItemScaleTypes(), types);
    const std::vector<std::string> messages = ports.MessageTexts();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), "Dummy Memory alloc Error :graphbitmap");
}

// A legend painted through a window of its rows, which moves down as the rows are painted and is
// reduced as it goes, has the bytes of the legend painted on layers of its full height, with
// every reduction.
TEST_F(LegendTest, AWindowOfRowsPaintsTheLegendOfItsFullHeight)
{
    AddItemsThatReachBeyondTheirRows(57);
    RenderArea(kScaleXy);
    using Filter = PictureReduction::Filter;
    const PictureReduction::Kind kinds[] = {{Filter::Copy, 1},        {Filter::ByteMean2, 2}, {Filter::LinearMean2, 2},
                                            {Filter::LinearMean3, 3}, {Filter::Lanczos, 2},   {Filter::Lanczos, 3}};
    for (const PictureReduction::Kind& kind : kinds) {
        const std::string name = "filter " + std::to_string(static_cast<int>(kind.filter)) + " by " +
                                 std::to_string(kind.factor);
        SetLegendWindowSlackOverride(1 << 30);
        ASSERT_TRUE(Fit(main.SizeScale(), kind)) << name;
        ASSERT_GT(legend.BitmapHeight(), 1000) << name;  // some four times the tallest stretch of rows
        const std::vector<std::uint8_t> whole = Picture().BmpFileBytes();
        ASSERT_EQ(Picture().Height(), legend.BitmapHeight() / kind.factor) << name;
        SetLegendWindowSlackOverride(0);
        ASSERT_TRUE(Fit(main.SizeScale(), kind)) << name;
        EXPECT_TRUE(Picture().BmpFileBytes() == whole) << name;
        EXPECT_EQ(legend.LegendRows().Count(), 60) << name;
    }
}

// The legend takes the memory of its reduced picture and of a window of its rows: where three
// layers of its full height would not fit, it is still drawn at its full size.
TEST_F(LegendTest, ATallLegendNeedsMemoryForItsPictureNotForLayersOfItsHeight)
{
    AddItemsThatReachBeyondTheirRows(300);
    RenderArea(kScaleXy);
    const PictureReduction::Kind third{PictureReduction::Filter::LinearMean3, 3};
    ASSERT_TRUE(Fit(main.SizeScale(), third));
    const int width = legend.BitmapWidth();
    const int height = legend.BitmapHeight();
    const std::vector<std::uint8_t> expected = Picture().BmpFileBytes();
    SetMemoryBudgetOverride(ImageBytes(width, height));
    GraphBitmap tight{QtCanvasFactory()};
    tight.SetScaleType(kScaleXy);
    Bitmap24 small;
    ASSERT_TRUE(tight.FitLegend(kRequest, diagram, main.SizeScale(), nullptr, third, small));
    EXPECT_EQ(tight.MemoryFailureLevel(), 0);
    EXPECT_EQ(tight.BitmapWidth(), width);
    EXPECT_EQ(tight.BitmapHeight(), height);
    EXPECT_TRUE(small.BmpFileBytes() == expected);
}

TEST_F(LegendTest, LittleMemoryMakesASmallerLegend)
{
    RenderArea(kScaleXy);
    ASSERT_TRUE(Fit(main.SizeScale()));
    const int fullWidth = legend.BitmapWidth();
    const int fullHeight = legend.BitmapHeight();
    // Room for three quarters of the legend's picture, unreduced (a quarter of the budget stays
    // free), beside the layers it is painted through.
    SetMemoryBudgetOverride(ImageBytes(fullWidth, fullHeight));
    GraphBitmap small{QtCanvasFactory()};
    small.SetScaleType(kScaleXy);
    ASSERT_TRUE(small.FitLegend(kRequest, diagram, main.SizeScale(), nullptr, {}, picture));
    EXPECT_LT(small.BitmapWidth(), fullWidth);
    EXPECT_LT(small.BitmapHeight(), fullHeight);
    EXPECT_EQ(small.LegendRows().Count(), 3);
    EXPECT_EQ(small.MemoryFailureLevel(), 3);
}

}  // namespace
}  // namespace Brisol
