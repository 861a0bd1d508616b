/*
 * Tests BmpSlView, which places an image in an area with optional horizontal and vertical scroll
 * bars and works out which part of the image to paint. A view needs attached bars, bar
 * thicknesses, an image size and an area before UpdateLayout succeeds. After that the tests read
 * the bar geometry, the visible size and the Paint record for the scroll positions set.
 */
#include <gtest/gtest.h>

#include "render/BmpSlView.h"

namespace Brisol {
namespace {

// Attaches both bars, makes them 16 pixels thick and puts the area's corner at (10, 20), so each
// test varies only the image and area sizes.
BmpSlView ViewOf(int imageWidth, int imageHeight, int areaWidth, int areaHeight)
{
    BmpSlView view;
    view.SetAttached(true, true);
    view.SetBarThickness(16, 16);
    view.SetImageSize(imageWidth, imageHeight);
    view.SetArea(10, 20, areaWidth, areaHeight);
    return view;
}

TEST(BmpSlViewTest, PositionsAreClampedAndShownInHundredths)
{
    BmpSlView view;
    // Positions outside 0 to 1 are clamped, and the bar shows hundredths truncated, so 0.456 gives
    // 45.
    view.SetHorizontalPos(1.7);
    EXPECT_EQ(view.HorizontalPos(), 1.0);
    EXPECT_EQ(view.HorizontalBar().position, 100);
    view.SetHorizontalPos(-0.2);
    EXPECT_EQ(view.HorizontalPos(), 0.0);
    view.SetVerticalPos(0.456);
    EXPECT_EQ(view.VerticalBar().position, 45);
}

TEST(BmpSlViewTest, WiderImageInATallerAreaNeedsBothBars)
{
    BmpSlView view = ViewOf(310, 195, 300, 200);
    ASSERT_TRUE(view.UpdateLayout());
    // The horizontal bar takes 16 rows, so the 195 rows no longer fit in 200.
    EXPECT_TRUE(view.HorizontalBar().shown);
    EXPECT_TRUE(view.VerticalBar().shown);
    EXPECT_EQ(view.HorizontalBar().y, 20);  // along the top
    EXPECT_EQ(view.HorizontalBar().width, 300 - 16);
    EXPECT_EQ(view.VerticalBar().x, 10 + 300 - 16);
    EXPECT_EQ(view.VerticalBar().y, 20 + 16);
    // 300 - 16 = 284 and 200 - 16 = 184; the image starts at 20 + 16 = 36, below the horizontal
    // bar.
    EXPECT_EQ(view.VisibleWidth(), 284);
    EXPECT_EQ(view.VisibleHeight(), 184);
    EXPECT_EQ(view.ImageTop(), 36);
    view.SetHorizontalPos(1.0);
    view.SetVerticalPos(0.5);
    const BmpSlView::Paint paint = view.PaintVisiblePart();
    EXPECT_FALSE(view.PaintedWhole());
    // Position 1.0 scrolls fully right, 310 - 284 = 26 columns in.
    EXPECT_EQ(paint.sourceX, 310 - 284);
    EXPECT_EQ(paint.sourceY, 6);  // round(11 x 0.5)
    EXPECT_EQ(paint.width, 284);
    EXPECT_EQ(paint.targetY, 36);
}

TEST(BmpSlViewTest, ExactFitNeedsNoBarsAndPaintsWholeAtTheCorner)
{
    // With no bar needed, UpdateLayout itself records a whole paint at the area's corner, read
    // back with LastPaint.
    BmpSlView view = ViewOf(300, 200, 300, 200);
    ASSERT_TRUE(view.UpdateLayout());
    EXPECT_FALSE(view.HorizontalBar().shown);
    EXPECT_FALSE(view.VerticalBar().shown);
    EXPECT_TRUE(view.PaintedWhole());
    const BmpSlView::Paint& paint = view.LastPaint();
    EXPECT_TRUE(paint.whole);
    EXPECT_EQ(paint.targetX, 10);
    EXPECT_EQ(paint.targetY, 20);
    EXPECT_EQ(paint.width, 300);
    EXPECT_EQ(paint.height, 200);
}

TEST(BmpSlViewTest, NarrowImageNeedsOnlyTheVerticalBar)
{
    BmpSlView view = ViewOf(250, 400, 300, 200);
    ASSERT_TRUE(view.UpdateLayout());
    EXPECT_FALSE(view.HorizontalBar().shown);
    EXPECT_TRUE(view.VerticalBar().shown);
    // The 250 columns fit in 300 - 16 = 284, so there is no horizontal bar and the vertical bar
    // spans the full 200 rows.
    EXPECT_EQ(view.VerticalBar().height, 200);
    EXPECT_EQ(view.VisibleWidth(), 250);
    EXPECT_EQ(view.VisibleHeight(), 200);
}

TEST(BmpSlViewTest, MissingImageOrBarsChangeNothing)
{
    BmpSlView view = ViewOf(0, 0, 300, 200);
    // An empty image or a detached bar makes UpdateLayout fail, and the visible width stays -1.
    EXPECT_FALSE(view.UpdateLayout());
    BmpSlView detached = ViewOf(300, 200, 300, 200);
    detached.SetAttached(false, true);
    EXPECT_FALSE(detached.UpdateLayout());
    EXPECT_EQ(detached.VisibleWidth(), -1);
}

}  // namespace
}  // namespace Brisol
