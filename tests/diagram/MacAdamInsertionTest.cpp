/*
 * Checks the functions that add MacAdam ellipse sets to a ChromaticityFigure, which add one
 * Multipoint_PlotData item per call. Each point's s array holds x, y, the two axes a and b, and
 * the angle, in that order. A RecordingPorts object is created before each insertion.
 */
#include <gtest/gtest.h>

#include <vector>

#include "items/MacAdamEllipse.h"
#include "items/MacAdamInsertion.h"
#include "items/Multipoint_PlotData.h"
#include "model/ChromaticityFigure.h"
#include "platform/RecordingPorts.h"

namespace Brisol {
namespace {

const Multipoint_PlotData& OnlyItem(const ChromaticityFigure& diagram)
{
    EXPECT_EQ(diagram.items.size(), 1U);
    const auto* item = dynamic_cast<const Multipoint_PlotData*>(diagram.items.front().get());
    EXPECT_NE(item, nullptr);
    return *item;
}

TEST(MacAdamInsertion, SetNamesByMagnification)
{
    // Whole magnifications are padded to width 3, so 7 becomes "   7"; others are written with six
    // decimals.
    EXPECT_EQ(MacAdamSetName(7.0), "MacAdamEllipses x   7");
    EXPECT_EQ(MacAdamSetName(10.0), "MacAdamEllipses x  10");
    EXPECT_EQ(MacAdamSetName(5.3), "MacAdamEllipses x 5.300000");
}

TEST(MacAdamInsertion, MacAdam1942SetAtSevenTimes)
{
    RecordingPorts ports;
    ChromaticityFigure diagram;
    ASSERT_TRUE(InsertMacAdam25Items(diagram, 7.0, false));
    const Multipoint_PlotData& item = OnlyItem(diagram);
    EXPECT_EQ(item.name, "MacAdamEllipses x   7");
    EXPECT_EQ(item.scaleType, 0);
    EXPECT_EQ(item.dataForm, MultipointDataForm::Point2DEllipse);
    EXPECT_NE(item.staticId, 0);
    // The sets' own look: orange dashed ellipses with open circles at the centres.
    EXPECT_TRUE(item.legend);
    EXPECT_FALSE(item.lineShown);
    EXPECT_EQ(item.lineColour, 0xE68000);
    EXPECT_EQ(item.lineStyle, 5);
    EXPECT_DOUBLE_EQ(item.fillSettings.transmittance, 0.5);
    EXPECT_EQ(item.marker->GetShapeId(), MarkerShape::Circle);
    EXPECT_EQ(item.marker->outlineColour, 0x403232);
    EXPECT_DOUBLE_EQ(item.marker->outlineWidth, 2.5);
    EXPECT_FALSE(item.marker->automaticOutlineWidth);
    // The 1942 set is the first 25 reference rows. Both axes are multiplied by the magnification,
    // so at 7 a 0.001 axis becomes 0.007; the angle is left as stored.
    ASSERT_EQ(item.points.size(), 25U);
    for (std::size_t i = 0; i < 25; ++i) {
        const MacAdamReferenceRow& row = kMacAdamReference[i];
        const auto& s = item.points[i].s;
        EXPECT_EQ(s[0], row.x);
        EXPECT_EQ(s[1], row.y);
        EXPECT_DOUBLE_EQ(s[2], row.a * 7.0);
        EXPECT_DOUBLE_EQ(s[3], row.b * 7.0);
        EXPECT_EQ(s[4], row.angle);
    }
}

TEST(MacAdamInsertion, IecSetCarriesAnglesToTwoDecimals)
{
    RecordingPorts ports;
    ChromaticityFigure diagram;
    ASSERT_TRUE(InsertMacAdam25Items(diagram, 1.0, true));
    const Multipoint_PlotData& item = OnlyItem(diagram);
    EXPECT_EQ(item.name, "MacAdamEllipses x   1");
    // The IEC set holds reference rows 25 to 30, with angles given to two decimals.
    ASSERT_EQ(item.points.size(), 6U);
    const double angles[] = {57.28, 53.17, 52.97, 45.0, 59.62, 58.38};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(item.points[i].s[4], angles[i]);
        EXPECT_EQ(item.points[i].s[0], kMacAdamReference[25 + i].x);
        EXPECT_EQ(item.points[i].s[2], kMacAdamReference[25 + i].a);
    }
}

TEST(MacAdamInsertion, InterpolatedEllipsesInsideTheTriangleOnly)
{
    RecordingPorts ports;
    ChromaticityFigure diagram;
    const std::vector<MacAdamPosition> positions = {{0.38, 0.38, 2.0}, {0.7, 0.3, 3.0}, {0.3, 0.3, 1.0}};
    ASSERT_TRUE(InsertArbitraryMacAdamItems(diagram, positions));
    const Multipoint_PlotData& item = OnlyItem(diagram);
    EXPECT_EQ(item.name, "MacAdamEllipses by interpolation");
    ASSERT_EQ(item.points.size(), 3U);
    // At 0.38, 0.38 the interpolated axes 0.00313 and 0.00134 are doubled by magnification 2.
    EXPECT_NEAR(item.points[0].s[2], 0.00626, 2e-9);
    EXPECT_NEAR(item.points[0].s[3], 0.00268, 2e-9);
    EXPECT_NEAR(item.points[0].s[4], 45.0, 1e-7);
    // (0.7, 0.3) lies outside the validity triangle, so every value after x and y is zero.
    EXPECT_EQ(item.points[1].s, (std::array<double, 7>{0.7, 0.3, 0.0, 0.0, 0.0, 0.0, 0.0}));
    double a = 0.0;
    double b = 0.0;
    double angle = 0.0;
    InterpolateMacAdamEllipse(MacAdamMonomials::Of(0.3, 0.3), a, b, angle);
    EXPECT_EQ(item.points[2].s[2], a);
    EXPECT_EQ(item.points[2].s[4], angle);

    // An empty position list returns false and leaves the figure with its one item.
    EXPECT_FALSE(InsertArbitraryMacAdamItems(diagram, {}));
    EXPECT_EQ(diagram.items.size(), 1U);
}

}  // namespace
}  // namespace Brisol
