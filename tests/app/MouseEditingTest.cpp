// Editing the graph area with the mouse, headless: the wheel zoom about the pointer, the operation
// a press starts at each place of the picture, the rounding of a selection into an area range and
// the legend row under the pointer.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "app/document/VelkoraDoc.h"
#include "app/view/MouseEditing.h"
#include "core/StringTable.h"
#include "model/ChromaticityFigure.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingPorts.h"
#include "tests/app/RecordingDocumentPorts.h"
#include "tests/support/TempFolder.h"

namespace Brisol {
namespace {

// This is an absolute tolerance. The expected values are written to about fifteen significant
// digits.
constexpr double kTolerance = 1e-12;

// 0.001 per pixel on both axes; graph pixel (400, 600) is the diagram's (0.4, 0.3).
const PixelMapping kMapping{0.0, 900.0, 0.001, -0.001};

// The fixture has one graph area spanning x 0 to 0.8 and y 0 to 0.9. SetRange writes the area
// directly, so it adds no undo step and leaves the diagram unmodified. start_ records the undo
// index, so Steps() counts only the steps a test adds.
class ZoomTest : public ::testing::Test {
protected:
    ZoomTest()
    {
        // English is set so that the undo label can be compared with "Graph Area Zoom".
        SetUiLanguageOverride(UiLanguage::English);
        document_.AttachView(&view_);
        document_.Diagram().InsertGraphArea();
        SetRange(0.0, 0.8, 0.0, 0.9);
        start_ = document_.UndoRing().CurrentIndex();
    }
    ~ZoomTest() override { SetUiLanguageOverride(std::nullopt); }

    PlotScaleAndArea& Area() { return *document_.Diagram().GetCurrentGraphArea(); }
    void SetRange(double x1, double x2, double y1, double y2)
    {
        Area().xMin = x1;
        Area().xMax = x2;
        Area().yMin = y1;
        Area().yMax = y2;
    }
    // Zooms about graph pixel (400, 600), which is diagram point (0.4, 0.3). The exponent comes
    // from the wheel strength and delta.
    ZoomResult Notch(int strength, int delta, bool limit = true)
    {
        return ZoomGraphArea(document_, kMapping, 400, 600, WheelZoomExponent(strength, delta), limit);
    }
    int Steps() const { return document_.UndoRing().CurrentIndex() - start_; }

    RecordingPorts ports_;
    MemorySettingsStore store_;
    velkora_test::TempFolder folder_;
    // Members are built in declaration order. store_ and folder_ are declared above document_ so
    // they already exist when it is constructed from them.
    CVelkoraDoc document_{store_, folder_.Folder()};
    RecordingView view_;
    int start_ = 0;
};

// One forward notch at strength 1 scales both ranges by exp(-1/6) ≈ 0.84648 and keeps the pointer
// fixed. Width: 0.8 × 0.84648 = 0.67719. xMin: 0.4 − 0.4 × 0.84648 = 0.06141. yMax: 0.3 + 0.6 ×
// 0.84648 = 0.80789.
TEST_F(ZoomTest, OneNotchNarrowsAboutThePointer)
{
    ASSERT_EQ(Notch(1, 120), ZoomResult::kZoomed);
    EXPECT_NEAR(Area().xMin, 0.0614073100437543, kTolerance);
    EXPECT_NEAR(Area().xMax, 0.738592689956246, kTolerance);
    EXPECT_NEAR(Area().yMin, 0.0460554825328158, kTolerance);
    EXPECT_NEAR(Area().yMax, 0.807889034934369, kTolerance);
    EXPECT_EQ(document_.UndoRing().Current().label, "Graph Area Zoom");
    EXPECT_TRUE(document_.Diagram().modified);
}

// Consecutive notches merge into one undo step. Five notches give a width of 0.8 × exp(-5/6) ≈
// 0.34768, and one undo restores 0 to 0.8.
TEST_F(ZoomTest, FiveNotchesAreOneUndoStep)
{
    for (int i = 0; i < 5; ++i) {
        ASSERT_EQ(Notch(1, 120), ZoomResult::kZoomed);
    }
    EXPECT_NEAR(Area().xMin, 0.226160716597169, kTolerance);
    EXPECT_NEAR(Area().xMax, 0.573839283402831, kTolerance);
    EXPECT_EQ(Steps(), 1);
    document_.OnEditUndo();
    EXPECT_DOUBLE_EQ(Area().xMin, 0.0);
    EXPECT_DOUBLE_EQ(Area().xMax, 0.8);
}

TEST_F(ZoomTest, StrengthTwoBackwardsWidensByExpOneThird)
{
    ASSERT_EQ(Notch(2, -120), ZoomResult::kZoomed);
    const double f = std::exp(1.0 / 3.0);
    EXPECT_NEAR(Area().xMax - Area().xMin, 0.8 * f, kTolerance);
    EXPECT_NEAR(Area().yMax - Area().yMin, 0.9 * f, kTolerance);
    // The pointer stays fixed, so each end moves by its distance from the pointer times f.
    EXPECT_NEAR(Area().xMin, 0.4 - 0.4 * f, kTolerance);
    EXPECT_NEAR(Area().yMax, 0.3 + 0.6 * f, kTolerance);
}

// With the limit on, a range 0.00005 wide refuses a further zoom in but may zoom out. A range
// 12000 wide refuses a zoom out but may zoom in. A refusal leaves the range alone and adds no undo
// step.
TEST_F(ZoomTest, LimitRefusesZoomingIntoATinyRangeButZoomsOut)
{
    SetRange(0.4, 0.40005, 0.0, 0.9);
    EXPECT_EQ(Notch(1, 120), ZoomResult::kRefused);
    EXPECT_DOUBLE_EQ(Area().xMax, 0.40005);
    EXPECT_EQ(Steps(), 0);
    EXPECT_EQ(Notch(1, -120), ZoomResult::kZoomed);
    EXPECT_GT(Area().xMax - Area().xMin, 0.00005);

    SetRange(-6000.0, 6000.0, 0.0, 1.0);
    EXPECT_EQ(Notch(1, -120), ZoomResult::kRefused) << "wider than 10000";
    EXPECT_EQ(Notch(1, 120), ZoomResult::kZoomed);
}

// With the limit off, exponents of ±1e6 or NaN leave the range untouched, and so does an exponent
// of 0. None of them adds an undo step or marks the diagram modified.
TEST_F(ZoomTest, WithoutTheLimitAStepToBrokenEndsIsIgnored)
{
    const double huge = 1e6;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (double exponent : {-huge, huge, nan}) {
        SCOPED_TRACE(exponent);
        EXPECT_EQ(ZoomGraphArea(document_, kMapping, 400, 600, exponent, false), ZoomResult::kUnchanged);
        EXPECT_DOUBLE_EQ(Area().xMin, 0.0);
        EXPECT_DOUBLE_EQ(Area().xMax, 0.8);
        EXPECT_DOUBLE_EQ(Area().yMax, 0.9);
    }
    EXPECT_EQ(ZoomGraphArea(document_, kMapping, 400, 600, 0.0, false), ZoomResult::kUnchanged);
    EXPECT_EQ(Steps(), 0);
    EXPECT_FALSE(document_.Diagram().modified);
}

// Graph at (100, 50), 680 x 600, plot frame offsets 40, 20, 640, 520; legend (800, 50)-(900, 400).
PointerLayout ExampleLayout()
{
    // The graph spans 100 to 780 across and 50 to 650 down, so the plot frame spans 140 to 740
    // across and 70 to 570 down.
    PointerLayout layout;
    layout.graph = {100, 50, 780, 650, true};
    layout.frameLeft = 40;
    layout.frameTop = 20;
    layout.frameRight = 640;
    layout.frameBottom = 520;
    layout.legend = {800, 50, 900, 400, true};
    return layout;
}

// The third argument is true here. (745, 575) lies 5 px past the frame corner (740, 570) and (731,
// 561) lies 9 px inside it, and both give the corner. Points just below the frame give Y and
// points just right of it give X. (790, 300) lies in the gap between the graph and the legend.
// (300, 640) is inside the graph but below the frame.
TEST(PointerOperation, DragModeChoosesByPlace)
{
    const struct {
        MonitorPoint point;
        int operation;
        ViewCursor cursor;
    } cases[] = {
        {{745, 575}, kCutExtendCorner, ViewCursor::kCorner},
        {{731, 561}, kCutExtendCorner, ViewCursor::kCorner},
        {{500, 580}, kCutExtendY, ViewCursor::kEdgeY},
        {{750, 300}, kCutExtendX, ViewCursor::kEdgeX},
        {{300, 300}, kMoveArea, ViewCursor::kMove},
        {{790, 300}, kPlaceLegend, ViewCursor::kLegendGap},
        {{850, 200}, kNoTransform, ViewCursor::kLegend},
        {{300, 640}, kNoTransform, ViewCursor::kClass},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.point.x) + "," + std::to_string(c.point.y));
        const PointerChoice choice = ChoosePointerOperation(ExampleLayout(), c.point, true, false, kNoTransform, false, false);
        ASSERT_TRUE(choice.operation.has_value());
        EXPECT_EQ(*choice.operation, c.operation);
        EXPECT_EQ(choice.cursor, c.cursor);
        EXPECT_EQ(choice.showLegendItem, c.cursor == ViewCursor::kLegend);
    }
}

// With the third argument false, a point inside the frame gives kNoTransform even when kMoveArea
// is passed. (300, 45) lies 5 px above the graph and, with the sixth argument true, takes the
// pointer to move the divider.
TEST(PointerOperation, OutsideDragModeOnlyLegendDividerAndGap)
{
    const PointerLayout layout = ExampleLayout();
    EXPECT_EQ(*ChoosePointerOperation(layout, {300, 300}, false, false, kMoveArea, false, false).operation, kNoTransform);
    EXPECT_EQ(*ChoosePointerOperation(layout, {790, 300}, false, false, kNoTransform, false, false).operation,
              kPlaceLegend);
    const PointerChoice divider = ChoosePointerOperation(layout, {300, 45}, false, false, kNoTransform, true, false);
    EXPECT_EQ(*divider.operation, kMoveDivider);
    EXPECT_EQ(divider.cursor, ViewCursor::kDivider);
    EXPECT_TRUE(divider.takePointer);
    EXPECT_EQ(*ChoosePointerOperation(layout, {850, 200}, false, false, kNoTransform, false, false).operation,
              kNoTransform);
}

// With the fourth argument true, no new operation is chosen and the cursor follows the passed
// kCutExtendX. With the last argument true, only the wait cursor is returned.
TEST(PointerOperation, ADragKeepsItsOperationAndARenderShowsTheWaitCursor)
{
    const PointerLayout layout = ExampleLayout();
    const PointerChoice held = ChoosePointerOperation(layout, {300, 300}, true, true, kCutExtendX, false, false);
    EXPECT_FALSE(held.operation.has_value());
    EXPECT_EQ(held.cursor, ViewCursor::kSizeWe);
    const PointerChoice rendering = ChoosePointerOperation(layout, {300, 300}, true, false, kMoveArea, false, true);
    EXPECT_EQ(rendering.cursor, ViewCursor::kWait);
    EXPECT_FALSE(rendering.operation.has_value());
}

TEST(SelectionRounding, ModesAndFlatSelections)
{
    // Graph pixels of diagram values through the test mapping.
    const auto px = [](double x) { return static_cast<int>(std::lround(x * 1000)); };
    // The lambdas invert kMapping: graph y pixel = 900 − 1000y.
    const auto py = [](double y) { return static_cast<int>(std::lround(900 - y * 1000)); };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // With step 0.05 each end goes to the nearest step: 0.237 becomes 0.25 and 0.512 becomes 0.5.
    // Swapped corners are put in order. When 0.11 and 0.12 both round to 0.1, the range opens by
    // half a step on each side, giving 0.075 to 0.125. With a first field of 0, or a step of 0,
    // negative or NaN, the values stay as picked, and a flat side spreads by 0.00001 each way.
    const struct {
        double x1, y1, x2, y2;
        AreaAccuracy accuracy;
        AreaRange expected;
    } cases[] = {
        {0.112, 0.237, 0.388, 0.512, {2, 0.05}, {0.1, 0.25, 0.4, 0.5}},
        {0.388, 0.512, 0.112, 0.237, {2, 0.05}, {0.1, 0.25, 0.4, 0.5}},
        {0.11, 0.237, 0.12, 0.512, {2, 0.05}, {0.075, 0.25, 0.125, 0.5}},
        {0.112, 0.3, 0.388, 0.3, {0, 0.05}, {0.112, 0.29999, 0.388, 0.30001}},
        {0.112, 0.3, 0.388, 0.3, {2, 0.0}, {0.112, 0.29999, 0.388, 0.30001}},
        {0.112, 0.3, 0.388, 0.3, {2, -0.05}, {0.112, 0.29999, 0.388, 0.30001}},
        {0.112, 0.3, 0.388, 0.3, {2, nan}, {0.112, 0.29999, 0.388, 0.30001}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x1) + " step " + std::to_string(c.accuracy.step));
        const AreaRange r = SelectionRange(kMapping, px(c.x1), py(c.y1), px(c.x2), py(c.y2), c.accuracy);
        EXPECT_NEAR(r.xMin, c.expected.xMin, kTolerance);
        EXPECT_NEAR(r.yMin, c.expected.yMin, kTolerance);
        EXPECT_NEAR(r.xMax, c.expected.xMax, kTolerance);
        EXPECT_NEAR(r.yMax, c.expected.yMax, kTolerance);
    }
}

TEST(LegendRows, FirstRowReachingThePointer)
{
    // Row ends are the first value divided by the third argument, counted from the top at 100.
    // With 2 the ends are 110, 120 and 130. A y at or above an end returns that row's second
    // value: y 95 returns the first row. Past the last end, or with no rows, the result is −1.
    // With 1 the ends are 120, 140 and 160, so y 131 hits the second row.
    const std::vector<GraphBitmap::LegendItemWidth::Row> rows = {{20, 4}, {40, 0}, {60, 7}};
    EXPECT_EQ(LegendHitTest(100, rows, 2, 95), 4);
    EXPECT_EQ(LegendHitTest(100, rows, 2, 110), 4) << "on the bottom pixel";
    EXPECT_EQ(LegendHitTest(100, rows, 2, 111), 0);
    EXPECT_EQ(LegendHitTest(100, rows, 2, 130), 7);
    EXPECT_EQ(LegendHitTest(100, rows, 2, 131), -1);
    EXPECT_EQ(LegendHitTest(100, rows, 1, 131), 0) << "not reduced";
    EXPECT_EQ(LegendHitTest(100, {}, 1, 100), -1);
}

}  // namespace
}  // namespace Brisol
