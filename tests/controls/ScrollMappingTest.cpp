// Logarithmic and linear scroll mappings, the ratio rows and the colour rows.
#include <gtest/gtest.h>

#include <limits>
#include <utility>

#include "controls/BoundScrollBars.h"
#include "controls/ColorRows.h"
#include "controls/GSizeControl.h"
#include "controls/RatioRows.h"

namespace Brisol {
namespace {

TEST(GSizeControl, ResolutionFollowsTheRatio)
{
    // Each pair is a ratio and the resolution it should give; a ratio of 1.0 still gives a
    // resolution, 10.
    const std::pair<double, double> cases[] = {{1.05, 50}, {1.2, 10}, {1.0001, 1000000}, {1.0, 10}, {1.01, 200}};
    for (const auto& [ratio, resolution] : cases) {
        GSizeControl size;
        size.SetRatio(ratio);
        EXPECT_EQ(size.resolution, resolution) << ratio;
    }
}

TEST(GSizeControl, ValueAtPositionRoundsToTheResolutionOfItsDecade)
{
    GSizeControl size;
    // Values at positions round to the resolution of the decade they fall in: 2.0 below ten, but
    // 11.0 above it.
    EXPECT_DOUBLE_EQ(size.ValueAtPosition(0), 1.0);
    EXPECT_DOUBLE_EQ(size.ValueAtPosition(14), 2.0);
    EXPECT_EQ(size.resolution, 20.0);
    EXPECT_DOUBLE_EQ(size.ValueAtPosition(50), 11.0);
}

TEST(GSizeControl, PositionsWithoutAStepCountGiveTheMinimum)
{
    GSizeControl size;
    size.reverse = false;
    // A value of zero or below, or NaN, goes to the minimum and a huge one to the maximum; a ratio
    // of 1.0 or a zero base also gives the minimum, since neither allows a step count.
    EXPECT_EQ(size.PositionOfValue(0.0), size.minimum);
    EXPECT_EQ(size.PositionOfValue(-1.0), size.minimum);
    EXPECT_EQ(size.PositionOfValue(std::numeric_limits<double>::quiet_NaN()), size.minimum);
    EXPECT_EQ(size.PositionOfValue(1e308), size.maximum);
    size.SetRatio(1.0);
    EXPECT_EQ(size.PositionOfValue(2.0), size.minimum);
    size.SetRatio(1.05);
    size.base = 0.0;
    EXPECT_EQ(size.PositionOfValue(2.0), size.minimum);
}

TEST(VBindScrollBar, BindPlacesLargerValuesHigher)
{
    GSizeControl size;
    VBindScrollBar bar;
    // Base 1.0 and ratio 1.05: the value 2.0 lies 14 steps from the centre 50, and larger values
    // sit higher, so the position is 50 - 14 = 36.
    EXPECT_TRUE(bar.Bind(0, 100, 50, 1.0, 1.05, 2.0, size));
    EXPECT_FALSE(size.reverse);
    EXPECT_EQ(bar.position, 36);
    EXPECT_EQ(bar.RangeEnd(), 100);
}

TEST(RatioEditRows, ALineUpStepsTheValueAndShowsItInTheFormat)
{
    double value = 2.0;
    RatioEditRows rows;
    rows.Create({"a"}, {&value}, {1.0}, {});
    EXPECT_EQ(rows.rows[0].bar.position, 36);
    // One line up moves the position from 36 to 35 and steps the value from 2.0 to 2.1, shown as "
    // 2.100".
    EXPECT_EQ(rows.OnScroll(0, ScrollCode::LineUp, 0), " 2.100");
    EXPECT_DOUBLE_EQ(value, 2.1);
    EXPECT_EQ(rows.rows[0].bar.position, 35);
}

TEST(RatioEditRows, AZeroValueShowsZeroWithTheBarAtItsMinimum)
{
    double value = 0.0;
    double other = 3.0;
    RatioEditRows rows;
    // The first row holds zero; the second has a base of 0.0, so its 3.0 also shows as 0.000 with
    // the bar at its minimum.
    rows.Create({"a", "b"}, {&value, &other}, {1.0, 0.0}, {});
    for (const RatioRow& row : rows.rows) {
        EXPECT_EQ(row.box.Text(), " 0.000");
        EXPECT_EQ(row.bar.LogicalPosition(), 0);
    }
}

TEST(BdVScrollBar, MapsPositionsOntoTheValueRange)
{
    BdVScrollBar bar;
    // Equal ends are refused; 10 down to 0 maps position 1 to 10 and position 11 to 0, eleven
    // positions in all.
    EXPECT_FALSE(bar.SetValueRange(3, 3));
    ASSERT_TRUE(bar.SetValueRange(10, 0));
    EXPECT_EQ(bar.ValueAt(1), 10);
    EXPECT_EQ(bar.ValueAt(11), 0);
    EXPECT_EQ(bar.OnScroll(ScrollCode::Top, 0), 0);
    EXPECT_EQ(bar.OnScroll(ScrollCode::Bottom, 0), 10);
    EXPECT_EQ(bar.OnScroll(ScrollCode::LineDown, 0), 9);
    EXPECT_EQ(bar.OnScroll(ScrollCode::Thumb, 99), 0);  // limited to the range
}

TEST(BdVScrollBar, AGainBarRunsFromItsMaximumAtTheTop)
{
    BdVScrollBar bar;
    ASSERT_TRUE(BindGainBar(bar, 2, -2));
    // Two down to -2 takes five positions, with 2 at the top.
    EXPECT_EQ(bar.maximumPosition - bar.minimumPosition + 1, 5);
    EXPECT_EQ(bar.ValueAt(bar.minimumPosition), 2);
    EXPECT_EQ(bar.ValueAt(bar.maximumPosition), -2);
    EXPECT_EQ(bar.pageStep, 2);
}

TEST(BdVScrollBar, AGainRangeWithEqualOrFarEndsLeavesTheBarUnbound)
{
    constexpr int kTop = std::numeric_limits<int>::max();
    constexpr int kBottom = std::numeric_limits<int>::min();
    // Equal ends and a span of 12000 are refused; so is the span between the int extremes, whose
    // difference does not fit in an int. A refused bar keeps its defaults.
    for (const auto& [start, end] : {std::pair{3, 3}, std::pair{-6000, 6000}, std::pair{kTop, kBottom}}) {
        BdVScrollBar bar;
        EXPECT_FALSE(BindGainBar(bar, start, end)) << start << " " << end;
        EXPECT_EQ(bar.offset, 0);
        EXPECT_EQ(bar.maximumPosition, 1);
        EXPECT_EQ(bar.startValue, 0);
    }
    BdVScrollBar widest;
    // A span of 10000 is accepted.
    EXPECT_TRUE(BindGainBar(widest, 5000, -5000));
    EXPECT_EQ(widest.ValueAt(widest.maximumPosition), -5000);
}

TEST(ColorEditRows, BarsStandFor255AtTheTop)
{
    std::uint32_t colour = 0xD8E9EC;
    ColorEditRows rows;
    rows.bound = &colour;
    rows.Update();
    // Channel 0 is the lowest byte, 0xEC, and its bar stands at 255 - 0xEC, so 255 is at the top.
    EXPECT_EQ(rows.channels[0], 0xEC);
    EXPECT_EQ(rows.bars[0].position, 255 - 0xEC);
    EXPECT_EQ(rows.boxes[2].Text(), "216");
    // Top sets channel 0 to 255, so the lowest byte becomes 0xFF; Bottom then clears the middle
    // byte.
    EXPECT_EQ(rows.OnScroll(0, ScrollCode::Top, 0), 255);
    EXPECT_EQ(rows.bars[0].position, 0);
    EXPECT_EQ(colour, 0xD8E9FFU);
    EXPECT_EQ(rows.OnScroll(1, ScrollCode::Bottom, 0), 0);
    EXPECT_EQ(colour, 0xD800FFU);
    // A page up raises channel 2 by 10, from 216 to 226, and the box follows.
    EXPECT_EQ(rows.OnScroll(2, ScrollCode::PageUp, 0), 226);
    EXPECT_EQ(rows.boxes[2].Text(), "226");
}

}  // namespace
}  // namespace Brisol
