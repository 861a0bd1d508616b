/*
 * Tests GraphViewProperty's text block. WriteText emits GRAPH_STYLE, lines of tab-separated
 * keywords, then GRAPH_STYLE_END. ReadBlock, from the test support, parses the block starting
 * after the opening word, under an optional file version that changes how some keywords are read.
 * The tests fix the default text and round-trip every field. They check the version rules for
 * CLIP_AREA and the older AXIS keyword. They also check that a bad value fails the block with one
 * error, and that an overlong word or the end of the data ends the block.
 */
#include "model/GraphViewProperty.h"

#include <gtest/gtest.h>

#include "tests/diagram/BlockReadSupport.h"

namespace Brisol {
namespace {

using test::ReadBlock;

// Returns the whole block, including the opening and closing words.
std::string Written(const GraphViewProperty& style)
{
    std::string out;
    style.WriteText(out);
    return out;
}

// The reader is called after the opening word.
std::string Body(const std::string& block)
{
    return block.substr(std::string("GRAPH_STYLE\n").size());
}

TEST(GraphViewPropertyTest, DefaultBlock)
{
    // Doubles are written with six decimals, and colours as decimal integers.
    EXPECT_EQ(Written(GraphViewProperty()),
              "GRAPH_STYLE\n"
              "CLIP_AREA\t\t23\n"
              "BG_COLOR\t15790320\t16777215\n"
              "FRAME\t0\t7.000000\n"
              "FRINGE\t0\t2.000000\t0\n"
              "AXIS2\t0\t4.000000\n"
              "\t0\t15.000000\t1.000000\t1.000000\t24.000000\n"
              "\t0\t15.000000\t1.000000\t1.000000\t24.000000\n"
              "LEGEND\t0\t15.000000\n"
              "LEGENDFORM\t1\t1\t0.300000\t0.680000\t1.000000\t1\t16777215\t0\n"
              "CIE_FORM\t0\t15.000000\n"
              "MAIN_GRID\t0\t2.000000\tSOLID\n"
              "SUB_GRID\t0\t1.000000\tDASH\n"
              "SHADOW_FORM RB \n"
              "GRAPH_STYLE_END\n");
}

TEST(GraphViewPropertyTest, RoundTripRoundsToSixDecimals)
{
    GraphViewProperty source;
    source.framePlot = false;
    source.originAxesPlot = true;
    source.clipLevel = 3;
    source.fringeMarginPlot = true;
    source.legendFringe = false;
    source.legendLineOverMark = false;
    source.legendReverseOrder = true;
    source.legendSpacing = 0.0;
    source.legendItemHeight = 0.9;
    source.legendSymbolWidth = 1.5;
    source.legendBackgroundColour = 0x102030;
    source.legendBackgroundAsGraph = false;
    source.graphAreaColour = 0x405060;
    source.outsideColour = 0x708090;
    source.axisColour = 1;
    source.axisWidth = 3.1234567;
    source.xAxisTextColour = 2;
    source.xAxisNumberSize = 11;
    source.spaceLeft = 1.1;
    source.spaceRight = 1.2;
    source.xAxisLabelSize = 20;
    source.yAxisTextColour = 3;
    source.yAxisNumberSize = 12;
    source.spaceBottom = 1.3;
    source.spaceTop = 1.4;
    source.yAxisLabelSize = 21;
    source.legendTextColour = 4;
    source.legendTextSize = 13;
    source.notesColour = 5;
    source.notesSize = 14;
    source.mainGridColour = 6;
    source.mainGridWidth = 2.5;
    source.mainGridStyle = 9;
    source.subGridColour = 7;
    source.subGridWidth = 0.5;
    source.subGridStyle = 5;
    source.frameColour = 8;
    source.frameWidth = 6;
    source.fringeColour = 9;
    source.fringeWidth = 3;
    source.shadow = LegendShadow::LeftTop;
    GraphViewProperty target;
    ASSERT_TRUE(ReadBlock(target, Body(Written(source))).ok);
    // Text read back from source must write out the same text again, so every field survives the
    // round trip.
    EXPECT_EQ(Written(target), Written(source));
    // 3.1234567 comes back as 3.123457 because the text keeps only six decimals.
    EXPECT_EQ(target.axisWidth, 3.123457);
}

TEST(GraphViewPropertyTest, ClipAreaByVersion)
{
    struct Case {
        const char* block;
        int version;
        int clipLevel;
        bool frame;
        bool fringe;
    };
    // The same "CLIP_AREA 21" sets originAxesPlot at version 13 but not at 14. A block with no
    // GRAPH_STYLE_END still reads, because the end of the data ends it. A block without CLIP_AREA
    // still ends with level 1 and both flags set.
    for (const Case& c : {Case{"CLIP_AREA 21 GRAPH_STYLE_END", 14, 2, true, false},
                          Case{"CLIP_AREA 21 GRAPH_STYLE_END", 13, 2, true, true},
                          Case{"CLIP_AREA 32", 35, 3, false, true},
                          Case{"BG_COLOR 1 2 GRAPH_STYLE_END", 35, 1, true, true}}) {
        GraphViewProperty style;
        style.framePlot = false;
        style.originAxesPlot = false;
        style.fringeMarginPlot = true;
        ASSERT_TRUE(ReadBlock(style, c.block, c.version).ok) << c.block;
        EXPECT_EQ(style.clipLevel, c.clipLevel) << c.block << " " << c.version;
        EXPECT_EQ(style.framePlot, c.frame) << c.block << " " << c.version;
        EXPECT_EQ(style.originAxesPlot, c.fringe) << c.block << " " << c.version;
        // fringeMarginPlot comes out false in every case here, although each style starts with it
        // set.
        EXPECT_FALSE(style.fringeMarginPlot);
    }
}

TEST(GraphViewPropertyTest, OlderAxisKeyword)
{
    // AXIS has one colour, size, space and label size per axis. The y axis's 1.6 goes to
    // spaceBottom, and spaceRight and spaceTop keep the values set before the read.
    const std::string block = "AXIS 1 7 2 16 1.5 25 3 17 1.6 26 GRAPH_STYLE_END";
    GraphViewProperty v12;
    v12.spaceRight = 2.0;
    v12.spaceTop = 3.0;
    ASSERT_TRUE(ReadBlock(v12, block, 12).ok);
    // The width 7 reads as 4.0 under version 12, but as 7 under version 13.
    EXPECT_DOUBLE_EQ(v12.axisWidth, 4.0);
    EXPECT_EQ(v12.axisColour, 1);
    EXPECT_EQ(v12.xAxisLabelSize, 25.0);
    EXPECT_EQ(v12.spaceBottom, 1.6);
    EXPECT_EQ(v12.yAxisLabelSize, 26.0);
    EXPECT_EQ(v12.spaceRight, 2.0);
    EXPECT_EQ(v12.spaceTop, 3.0);
    GraphViewProperty v13;
    ASSERT_TRUE(ReadBlock(v13, block, 13).ok);
    EXPECT_EQ(v13.axisWidth, 7.0);
}

TEST(GraphViewPropertyTest, FailuresFailTheBlock)
{
    // Each case fails with exactly one counted error: a bad shadow name, a lower-case or NONE grid
    // style, an unknown keyword, a non-number, a keyword with no value, and a LEGENDFORM one value
    // short of the eight it writes.
    for (const char* block : {"SHADOW_FORM XX", "MAIN_GRID 0 2 dash", "SUB_GRID 0 1 NONE", "UNKNOWN 1",
                              "FRAME 0 wide", "CLIP_AREA", "LEGENDFORM 1 1 0.3 0.68 1 1 16777215"}) {
        GraphViewProperty style;
        const auto result = ReadBlock(style, block);
        EXPECT_FALSE(result.ok) << block;
        EXPECT_EQ(result.errorCount, 1) << block;
    }
}

TEST(GraphViewPropertyTest, LongWordOrEndOfDataEndsTheBlock)
{
    GraphViewProperty style;
    // Without GRAPH_STYLE_END the block ends at the end of the data. LB reads as LeftBottom.
    EXPECT_TRUE(ReadBlock(style, "SHADOW_FORM LB").ok);
    EXPECT_EQ(style.shadow, LegendShadow::LeftBottom);
    // The 50-character word ends the block before UNKNOWN is read, so the read succeeds, even
    // though "UNKNOWN 1" alone fails.
    EXPECT_TRUE(ReadBlock(style, std::string(50, 'W') + " UNKNOWN").ok);
}

}  // namespace
}  // namespace Brisol
