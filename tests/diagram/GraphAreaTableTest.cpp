/*
 * Tests the rows and column layout of the graph-area list, and the scale labels that each list
 * spells for every scale type and observer field.
 */
#include "model/GraphAreaTable.h"

#include <gtest/gtest.h>

#include "model/ChromaticityFigure.h"
#include "model/PlotScaleAndArea.h"
#include "model/ScaleListLabel.h"
#include "platform/RecordingPorts.h"

namespace Brisol {
namespace {

TEST(GraphAreaTable, OnlyTheDefaultAreasGiveAnEmptyList)
{
    const ChromaticityFigure diagram;
    ASSERT_EQ(diagram.AreaCount(), 3);
    // The three default areas of a new diagram give no rows.
    EXPECT_TRUE(FillGraphAreaList(diagram.areas).empty());
    EXPECT_TRUE(FillGraphAreaList({}).empty());
    // An empty list and two default-constructed areas give no rows either.
    EXPECT_TRUE(FillGraphAreaList(std::vector<PlotScaleAndArea>(2)).empty());
}

TEST(GraphAreaTable, UserAreasAreListedTickedWithTheirRanges)
{
    RecordingPorts ports;
    ChromaticityFigure diagram;
    // Two inserted areas give two rows.
    diagram.InsertGraphArea();
    diagram.InsertGraphArea();
    PlotScaleAndArea& first = diagram.areas[0];
    first.name = "wide gamut";
    first.scaleType = kScaleHsvCylinder;
    first.xMin = -0.125;
    first.xMax = 1.5;
    first.yMin = 0.0;
    first.yMax = 12.34567;
    const std::vector<GraphAreaRow> rows = FillGraphAreaList(diagram.areas);
    ASSERT_EQ(rows.size(), 2U);
    // The index is right-aligned in 5 characters, and the ranges take 4 decimals in 7 characters:
    // 12.34567 becomes 12.3457.
    EXPECT_EQ(rows[0].cells, (std::array<std::string, kGraphAreaColumnCount>{
                                 "", "    0", "wide gamut", " HSV_cylinder ", "-0.1250", " 1.5000", " 0.0000",
                                 "12.3457"}));
    EXPECT_TRUE(rows[0].checked);
    EXPECT_EQ(rows[1].areaIndex, 1);
    EXPECT_EQ(rows[1].cells[1], "    1");
    // The second area keeps the default scale, labelled 1931/1964.
    EXPECT_EQ(rows[1].cells[3], "1931/1964");
}

TEST(GraphAreaTable, Columns)
{
    const GraphAreaLayout layout = SetupGraphAreaListColumns(1.25);
    EXPECT_TRUE(layout.columns[0].imageOnly);
    EXPECT_EQ(layout.columns[0].width, 33);  // 26 x 1.25 + 0.5
    EXPECT_EQ(layout.columns[2].header, " Name");
    // Widths grow with the scale: 175 at 1.25.
    EXPECT_EQ(layout.columns[2].width, 175);
    EXPECT_EQ(layout.columns[7].header, "Vmax");
    EXPECT_EQ(layout.columns[7].width, 69);
    EXPECT_EQ(layout.iconSide, 18);  // 14 x 1.25 + 0.5
    // At scale 1.0 the icon side is 16, more than 14 × 1.0 + 0.5 would give.
    EXPECT_EQ(SetupGraphAreaListColumns(1.0).iconSide, 16);
}

TEST(ScaleListLabel, EachListSpellsItsLabels)
{
    struct Case {
        ScaleType type;
        const char* item;
        const char* area;
        const char* select;
    };
    // The three lists differ in padding and in a few names, such as CCT+duv and
    // Dominant_Wavelength; types 100 and -1 fall back to No Scale.
    const Case cases[] = {
        {0, "1931/1964", "1931/1964", "1931/1964"},
        {3, " XYZ ", " XYZ ", " XYZ "},
        {8, " HSV_cone ", " HSV_cone", " HSV_cone "},
        {9, "HSV_cylinder", " HSV_cylinder ", " HSV_cylinder"},
        {10, "Tc duv", "Tc duv", "CCT+duv"},
        {12, "RGB Gray level", "RGB Gray level", "RGB Level"},
        {14, "Dominant Wavelength", "Dominant Wavelength", "Dominant_Wavelength"},
        {16, "Tc MPCD1976", "Tc MPCD1976", "Tc MPCD1976"},
        {21, "a*b*", "a*b*", "a*b*"},
        {23, " HSV ", " HSV ", " HSV "},
        {7, "L*u*v*", "L*u*v*", "L*u*v*"},
        {100, "No Scale", "No Scale", "No Scale"},
        {-1, "No Scale", "No Scale", "No Scale"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ScaleListLabel(ScaleLabelList::ItemTable, c.type), c.item) << c.type;
        EXPECT_EQ(ScaleListLabel(ScaleLabelList::GraphAreaList, c.type), c.area) << c.type;
        EXPECT_EQ(ScaleListLabel(ScaleLabelList::ItemSelect, c.type), c.select) << c.type;
    }
    // Only the item table names the observer, and only for a known field.
    EXPECT_EQ(ScaleListLabel(ScaleLabelList::ItemTable, 0, 10), "1964 xy");
    // A field of 3 is not one that the item table names, so it gives the plain label.
    EXPECT_EQ(ScaleListLabel(ScaleLabelList::ItemTable, 0, 3), "1931/1964");
    EXPECT_EQ(ScaleListLabel(ScaleLabelList::GraphAreaList, 0, 10), "1931/1964");
}

}  // namespace
}  // namespace Brisol
