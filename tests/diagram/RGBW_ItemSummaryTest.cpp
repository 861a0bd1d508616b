/*
 * Builds the tab-separated summary text of a prepared sRGB item and checks its header, node rows
 * and closing area line. SetUp sets all four summary flags, six significant digits, x and y
 * component names, and an area ratio in percent against kNtscArea. Tests clear flags or switch
 * options before calling Summary, which prepares the item and then writes. The colour matching
 * functions are loaded once for the whole suite.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ColorMatchingFunctions.h"
#include "items/RGBW_Item.h"
#include "model/ChromaDataSummaryConv.h"
#include "tests/diagram/RecordingRendererSupport.h"

namespace Brisol {
namespace {

// Area of the NTSC (1953) triangle in CIE 1931 x, y.
constexpr double kNtscArea = 0.1582;

class RgbwSummaryTest : public test::RecordingRendererTest {
protected:
    static void SetUpTestSuite() { LoadColorMatchingFunctions(false, 2); }

    void SetUp() override
    {
        renderer.SetOutputScaleType(kScaleXy);
        // Six significant digits give values such as 0.412391 and 986.446.
        diagram.significantDigits = 6;
        item.scaleType = kScaleXy;
        item.pairs[RGBW_PlotData::kRed] = {0.64, 0.33};
        item.pairs[RGBW_PlotData::kGreen] = {0.30, 0.60};
        item.pairs[RGBW_PlotData::kBlue] = {0.15, 0.06};
        item.pairs[RGBW_PlotData::kWhite] = {0.3127, 0.3290};
        // Flags 0 to 3 switch on, in order, the repeated input columns, XYZ, the CCT and duv pair,
        // and the dominant wavelength columns. This order is shown by which headers disappear when
        // single flags are cleared.
        item.summaryFlags.Resize(4);
        for (int i = 0; i < 4; ++i) {
            item.summaryFlags.SetFlag(i, 1);
        }
        summary.componentNames[0] = "x";
        summary.componentNames[1] = "y";
        summary.diagram = &diagram;
        summary.xyzForm = true;
        summary.areaPercent = true;
        summary.referenceArea = kNtscArea;
    }

    // EXPECT rather than ASSERT lets the text be returned and compared even when preparing or
    // writing fails.
    std::string Summary()
    {
        std::string text;
        EXPECT_TRUE(item.Prepare(renderer, diagram, 0, true));
        EXPECT_TRUE(item.WriteSummary(summary, renderer, text));
        return text;
    }

    RGBW_PlotData item;
    ChromaDataSummaryConv summary;
};

TEST_F(RgbwSummaryTest, SrgbItemInNormalMode)
{
    // The area is half the cross product of the sRGB sides: (0.2241) / 2 = 0.11205. Its ratio to
    // 0.1582 is 0.708281, shown as 70.8281%. Blue gets "-" for CCT and duv.
    EXPECT_EQ(Summary(),
              " \t\tx \ty \t\t x \t y\t\tX \tY\tZ\t\tCCT\tduv\t\twave-length\tpurity(%)\tw_x\tw_y\n"
              " \tR\t0.64\t0.33\t\t0.64\t0.33\t\t0.412391\t0.212639\t0.0193308\t\t986.446\t-0.00577686"
              "\t\t611.419\t91.0551\t0.333333\t0.333333\n"
              " \tG\t0.3\t0.6\t\t0.3\t0.6\t\t0.357584\t0.715169\t0.119195\t\t6064\t0.0991864"
              "\t\t547.928\t71.5993\t0.333333\t0.333333\n"
              " \tB\t0.15\t0.06\t\t0.15\t0.06\t\t0.180481\t0.0721923\t0.950532\t\t-\t-"
              "\t\t464.716\t92.9205\t0.333333\t0.333333\n"
              " \tW\t0.3127\t0.329\t\t0.3127\t0.329\t\t0.950456\t1\t1.08906\t\t6504.34\t0.0032072"
              "\t\t488.992\t7.28411\t0.333333\t0.333333\n"
              "\n \tArea\t0.11205\tNTSC Ratio\t70.8281%\n");
}

TEST_F(RgbwSummaryTest, PlainColumnsAndRatioAsAFraction)
{
    // Only the CCT column, Robertson's "Tcp", no XYZ form (the x,y input leaves the XYZ column
    // out anyway), the ratio as a fraction and a dominant-wavelength white of the item's own.
    item.summaryFlags.SetFlag(0, 0);
    item.summaryFlags.SetFlag(1, 0);
    item.summaryFlags.SetFlag(3, 0);
    summary.jisCct = true;
    summary.areaPercent = false;
    const std::string text = Summary();
    // With only flag 2 set the header keeps the first x, y pair and the CCT pair. jisCct renames
    // the CCT column Tcp.
    EXPECT_EQ(text.substr(0, text.find('\n') + 1), " \t\tx \ty\t\tTcp\tduv\n");
    EXPECT_NE(text.find(" \tW\t0.3127\t0.329\t\t650"), std::string::npos) << text;
    // With areaPercent off the same ratio is written as a fraction, without the percent sign.
    EXPECT_NE(text.find("\n \tArea\t0.11205\tNTSC Ratio\t0.708281\n"), std::string::npos) << text;
}

TEST_F(RgbwSummaryTest, BatchModePassesOnlyLineEndsAndAreaPieces)
{
    // The batch filter drops the marked captions "[Area" and "[NTSC [Ratio".
    diagram.summaryMode = 1;
    EXPECT_EQ(Summary(), "\n\n\n\n\n \t\t0.11205\t\t70.8281%\n");
}

TEST_F(RgbwSummaryTest, RedAndGreenOnlyGiveNoAreaAndNoXyz)
{
    item.pairs[RGBW_PlotData::kBlue] = {};
    item.pairs[RGBW_PlotData::kWhite] = {};
    item.summaryFlags.SetFlag(2, 0);
    item.summaryFlags.SetFlag(3, 0);
    // Without blue and white there is no area line, and every XYZ cell is "-".
    EXPECT_EQ(Summary(), " \t\tx \ty \t\t x \t y\t\tX \tY\tZ\n"
                         " \tR\t0.64\t0.33\t\t0.64\t0.33\t\t-\t-\t-\n"
                         " \tG\t0.3\t0.6\t\t0.3\t0.6\t\t-\t-\t-\n");
}

TEST_F(RgbwSummaryTest, NoNodesWriteNothing)
{
    RGBW_PlotData empty;
    std::string text;
    // An item that was never prepared has no nodes, so it reports failure and leaves the text
    // untouched.
    EXPECT_FALSE(empty.WriteSummary(summary, renderer, text));
    EXPECT_TRUE(text.empty());
}

}  // namespace
}  // namespace Brisol
