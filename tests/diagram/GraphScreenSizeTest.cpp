/*
 * Tests ACGraphScreenSize, which turns a client rectangle and scale factors into published graph
 * sizes (tag_GScreenSize) and a view location. LocationUpdate lays the view out according to
 * layoutMode. NormalizeSizes checks requested sizes before it publishes them, and GetGraphRect
 * gives the graph's rectangle. Assign copies both published values from another instance.
 */
#include <gtest/gtest.h>

#include "platform/RecordingPorts.h"
#include "render/GraphScreenSize.h"

namespace Brisol {
namespace {

TEST(GraphScreenSize, LayoutOneAtNinetySixDpiPublishesTheGraphBelowTheSplit)
{
    ACGraphScreenSize size;
    ASSERT_TRUE(size.LocationUpdate({0, 0, 1000, 800}, 0.05, 1.0, 1.0));
    // In each published size checked here, the second field is 0.8 of the first: 805 x 0.8 = 644.
    EXPECT_EQ(size.published.Get(), (tag_GScreenSize{805, 644, 605, 0, 2}));
    const ViewScreenLocation loc = size.location.Get();
    EXPECT_EQ(loc.originX, 180);
    EXPECT_EQ(loc.originY, 176);
    EXPECT_EQ(loc.values[13], 10 + 805 + 180);
    EXPECT_EQ(size.laidOutWidth, 995);
    EXPECT_EQ(size.GetScaledExtent(), 32);

    // A client smaller than the minimum keeps the minimum, less the room of the scroll bar.
    ASSERT_TRUE(size.LocationUpdate({0, 0, 300, 900}, 0.05, 1.0, 1.0));
    EXPECT_EQ(size.laidOutWidth, 700);
    EXPECT_EQ(size.laidOutHeight, 895 - 20);
}

TEST(GraphScreenSize, RequestedSizesAreCheckedBeforeTheyArePublished)
{
    ACGraphScreenSize size;
    size.requested = {5, 3, 4, 0, 2};
    size.NormalizeSizes();
    // The first and third fields are raised from 5 and 4 to 10, while the second field, 3, is
    // kept.
    EXPECT_EQ(size.published.Get(), (tag_GScreenSize{10, 3, 10, 0, 2}));
    size.requested = {800, 900, 0, 0, 2};
    size.NormalizeSizes();
    // A second field of 900 is cut to 640, which is 0.8 x 800.
    EXPECT_EQ(size.published.Get(), (tag_GScreenSize{800, 640, 0, 0, 2}));
    size.mainWidthRatio = 1.5;
    size.requested = {800, 900, 500, 0, 2};
    size.NormalizeSizes();
    EXPECT_EQ(size.published.Get().mainWidth, 560);
}

TEST(GraphScreenSize, LayoutTwoPutsThePanelRightAndAnUnknownModeFails)
{
    RecordingPorts ports;
    ACGraphScreenSize size;
    size.layoutMode = 2;
    ASSERT_TRUE(size.LocationUpdate({0, 0, 1205, 805}, 0.0, 1.0, 1.0));
    // W1 = 1200: panel 300, origin (178, 14), graph 1200 - 20 - 178 - 300 wide.
    EXPECT_EQ(size.published.Get(), (tag_GScreenSize{702, 562, 800 - 10 - 4 - 14, 0, 2}));
    EXPECT_EQ(size.location.Get().values[1], 300);
    int top = 0;
    // The top value is passed by reference and comes back as 35 - 28 - 20.
    EXPECT_EQ(size.GetGraphRect(10, 20, top, 1.0, 1.0), (CanvasRect{166, -8, 872, 768}));
    EXPECT_EQ(top, 35 - 28 - 20);

    size.layoutMode = 3;
    const tag_GScreenSize before = size.published.Get();
    // Mode 3 is refused with a message, and the published sizes stay as they were.
    EXPECT_FALSE(size.LocationUpdate({0, 0, 1000, 800}, 0.0, 1.0, 1.0));
    EXPECT_EQ(ports.MessageTexts(), std::vector<std::string>{"Error LocationUpdate:graphbitmap"});
    EXPECT_EQ(size.published.Get(), before);

    ACGraphScreenSize copy;
    // Assign copies both the published sizes and the location.
    copy.Assign(size);
    EXPECT_EQ(copy.published.Get(), before);
    EXPECT_EQ(copy.location.Get(), size.location.Get());
}

}  // namespace
}  // namespace Brisol
