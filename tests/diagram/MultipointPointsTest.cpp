/*
 * Exercises the point list of Multipoint_PlotData directly, without a renderer. The tests cover
 * where InsertPoint puts points, how AllocatePoints and ResizePoints fill from defaultPoint, and
 * how flat number arrays and flat indexes map onto the slots s[] for each dataForm and scaleType.
 * They also check which null values ResetNullValues installs, how IsNullPoint compares against
 * them, and what Clone, SetDefaults and ClearInput keep. The last test fills a ChromaticityFigure
 * with KindItem entries to check which kinds FindReferencedItem resolves for each calling kind.
 */
#include "MultipointTestSupport.h"

namespace Brisol::testing_multipoint {
namespace {

// Only s[0] is set, so the tests can tell points apart by their first slot after the list has been
// reordered.
MultipointPoint PointWith(double first)
{
    MultipointPoint p;
    p.s[0] = first;
    return p;
}

TEST(MultipointPointsTest, InsertionClampsThePosition)
{
    Multipoint_PlotData item;
    // Position 3 in an empty list still succeeds and lands at index 0; this first insertion into
    // an empty list makes preparedCount 1.
    ASSERT_TRUE(item.InsertPoint(3, PointWith(1.0)));
    EXPECT_EQ(item.preparedCount, 1);
    // Out-of-range positions clamp: -5 goes to the front and 99 to the end, giving [2, 1, 3], then
    // [2, 4, 1, 3] once 4.0 goes in at position 1.
    item.InsertPoint(-5, PointWith(2.0));
    item.InsertPoint(99, PointWith(3.0));
    item.InsertPoint(1, PointWith(4.0));
    ASSERT_EQ(item.StoredCount(), 4);
    EXPECT_EQ(item.points[0].s[0], 2.0);
    EXPECT_EQ(item.points[1].s[0], 4.0);
    EXPECT_EQ(item.points[2].s[0], 1.0);
    EXPECT_EQ(item.points[3].s[0], 3.0);
    // The later insertions leave preparedCount where the first one set it.
    EXPECT_EQ(item.preparedCount, 1);
}

TEST(MultipointPointsTest, AllocateAndResizeUseTheDefaultPoint)
{
    Multipoint_PlotData item;
    item.defaultPoint.s[1] = 7.0;
    // A negative count is rejected.
    EXPECT_FALSE(item.AllocatePoints(-1));
    ASSERT_TRUE(item.AllocatePoints(2));
    item.points[0].s[1] = 1.0;
    // Resizing to the current count reports false; growing keeps the existing points and copies
    // defaultPoint into the new slot, so s[1] reads 1.0 at index 0 and 7.0 at index 2.
    EXPECT_FALSE(item.ResizePoints(2));
    ASSERT_TRUE(item.ResizePoints(3));
    EXPECT_EQ(item.points[0].s[1], 1.0);
    EXPECT_EQ(item.points[2].s[1], 7.0);
    // preparedCount follows the new size, both up to 3 and down to 0.
    EXPECT_EQ(item.preparedCount, 3);
    ASSERT_TRUE(item.ResizePoints(0));
    EXPECT_EQ(item.StoredCount(), 0);
    EXPECT_EQ(item.preparedCount, 0);
}

TEST(MultipointPointsTest, NumbersFillTheSlotsOfTheInputSystem)
{
    Multipoint_PlotData xyz;
    xyz.scaleType = 3;
    xyz.dataForm = MultipointDataForm::Point3D;
    // ResetNullValues runs first, so the default point holds the values that unfilled slots take.
    xyz.ResetNullValues();
    const double numbers[] = {1, 2, 3, 4, 5, 6, 7};
    // With Point3D each point takes three numbers into s[4]..s[6], so seven numbers give three
    // points, the last holding only 7.0 in s[4].
    ASSERT_TRUE(xyz.SetPointsFromValues(numbers, 7));
    ASSERT_EQ(xyz.StoredCount(), 3);
    EXPECT_EQ(xyz.points[1].s[4], 4.0);
    EXPECT_EQ(xyz.points[1].s[6], 6.0);
    EXPECT_EQ(xyz.points[2].s[4], 7.0);
    EXPECT_EQ(xyz.points[2].s[5], 0.0);  // the default point's value
    // s[0] is not filled from the numbers; it keeps the default point's -1.
    EXPECT_EQ(xyz.points[2].s[0], -1.0);

    Multipoint_PlotData ellipse;
    ellipse.dataForm = MultipointDataForm::Point2DEllipse;
    const std::string newName = "ellipses";
    // Point2DEllipse takes five numbers per point into s[0]..s[4]: 1 to 5 fill point 0 and 6
    // starts point 1; the optional name pointer replaces the item's name.
    ASSERT_TRUE(ellipse.SetPointsFromValues(numbers, 6, &newName));
    EXPECT_EQ(ellipse.name, "ellipses");
    ASSERT_EQ(ellipse.StoredCount(), 2);
    EXPECT_EQ(ellipse.points[0].s[4], 5.0);
    EXPECT_EQ(ellipse.points[1].s[0], 6.0);
    EXPECT_FALSE(ellipse.SetPointsFromValues(numbers, -1));

    Multipoint_PlotData spectrum;
    spectrum.scaleType = 13;
    spectrum.relativeBase.sampleCount = 5;
    // Here sampleCount, not the number count, sets the list length: five points, number i goes in
    // points[i].s[5], and samples past the three given stay 0.
    ASSERT_TRUE(spectrum.SetPointsFromValues(numbers, 3));
    ASSERT_EQ(spectrum.StoredCount(), 5);
    EXPECT_EQ(spectrum.points[2].s[5], 3.0);
    EXPECT_EQ(spectrum.points[3].s[5], 0.0);
    // A sample count above kMaxSpectrumSamples is rejected.
    spectrum.relativeBase.sampleCount = Multipoint_PlotData::kMaxSpectrumSamples + 1;
    EXPECT_FALSE(spectrum.SetPointsFromValues(numbers, 3));

    Multipoint_PlotData lch;
    lch.scaleType = 6;
    // For type 6 the call succeeds yet stores no points.
    ASSERT_TRUE(lch.SetPointsFromValues(numbers, 6));
    EXPECT_EQ(lch.StoredCount(), 0);
}

TEST(MultipointPointsTest, FlatIndexGrowsTheList)
{
    Multipoint_PlotData item;
    item.dataForm = MultipointDataForm::Point2DValue;
    // Point2DValue takes three numbers per point, into s[0], s[1] and s[3]; flat index 5 is point
    // 1's third number, and writing it grows the list to two points.
    ASSERT_TRUE(item.SetPointValue(5, 9.0));  // point 1, its value
    ASSERT_EQ(item.StoredCount(), 2);
    EXPECT_EQ(item.points[1].s[3], 9.0);
    // Flat index 3 is the first number of point 1, so it lands in s[0].
    ASSERT_TRUE(item.SetPointValue(3, 4.0));
    EXPECT_EQ(item.points[1].s[0], 4.0);
    item.scaleType = 11;
    // Under type 11 the write at index 20 reports success, but the list does not grow.
    EXPECT_TRUE(item.SetPointValue(20, 1.0));
    EXPECT_EQ(item.StoredCount(), 2);
}

TEST(MultipointPointsTest, NullValuesByInputSystem)
{
    Multipoint_PlotData item;
    item.defaultPoint.s = {5, 5, 5, 0, 0, 0, 0};
    item.scaleType = 8;
    // Type 8 sets the default point's s[2] to -1.
    item.ResetNullValues();
    EXPECT_EQ(item.defaultPoint.s[2], -1.0);
    item.defaultPoint.s = {5, 5, 5, 0, 0, 0, 0};
    item.scaleType = 14;
    // Type 14 sets s[0] to 0 and leaves s[2] untouched.
    item.ResetNullValues();
    EXPECT_EQ(item.defaultPoint.s[0], 0.0);
    EXPECT_EQ(item.defaultPoint.s[2], 5.0);
    item.scaleType = 7;
    item.defaultPoint.s[0] = 5.0;
    // Type 7 leaves s[0] as it was.
    item.ResetNullValues();
    EXPECT_EQ(item.defaultPoint.s[0], 5.0);

    // Two values decide on the chromaticity planes, three in 3-D working systems.
    item.points = {MultipointPoint{{5, 0, 1, 0, 0, 0, 0}}};
    item.defaultPoint.s = {5, 0, 0, 0, 0, 0, 0};
    item.workingScaleType = 1;
    // Working type 1 compares only s[0] and s[1], which match the default point's (5, 0), so the
    // point is null; type 5 also compares s[2], where 1 differs from 0.
    EXPECT_TRUE(item.IsNullPoint(0));
    item.workingScaleType = 5;
    EXPECT_FALSE(item.IsNullPoint(0));
    // Indexes outside the list are not reported as null.
    EXPECT_FALSE(item.IsNullPoint(1));
    EXPECT_FALSE(item.IsNullPoint(-1));
}

TEST(MultipointPointsTest, CopiesAreDeepAndDefaultsKeepThePoints)
{
    Multipoint_PlotData item;
    item.name = "source";
    item.closed = true;
    item.xyzStdValApply = XyzStdValApply::Display;
    item.interpolation = MultipointInterpolation::Radius1;
    item.InsertPoint(0, PointWith(1.0));
    item.InsertPoint(1, PointWith(2.0));
    item.preparedCount = 1;
    // Clone returns a ColorPlotData whose dynamic type is checked through dynamic_cast.
    std::unique_ptr<ColorPlotData> clone = item.Clone();
    auto* copy = dynamic_cast<Multipoint_PlotData*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name, "source");
    EXPECT_EQ(copy->points, item.points);
    // The copy's preparedCount is its point count, 2, not the source's 1.
    EXPECT_EQ(copy->preparedCount, 2);
    EXPECT_TRUE(copy->closed);
    EXPECT_EQ(copy->interpolation, MultipointInterpolation::Radius1);
    EXPECT_EQ(copy->xyzStdValApply, XyzStdValApply::Display);
    EXPECT_EQ(copy->GetKind(), ItemKind::Multipoint);
    EXPECT_STREQ(copy->GetKindName(), "Multipoint");

    // SetDefaults resets closed and interpolation but keeps xyzStdValApply and the points.
    item.SetDefaults();
    EXPECT_FALSE(item.closed);
    EXPECT_EQ(item.interpolation, MultipointInterpolation::Linear);
    EXPECT_EQ(item.xyzStdValApply, XyzStdValApply::Display);
    EXPECT_EQ(item.StoredCount(), 2);

    // ClearInput empties both the points and the name.
    EXPECT_TRUE(item.ClearInput());
    EXPECT_EQ(item.StoredCount(), 0);
    EXPECT_TRUE(item.name.empty());
}

// Items of the kinds that reference other items, for the reference rules.
class KindItem final : public Multipoint_PlotData {
public:
    // One class can stand for any item kind, so the diagram can hold one item of each kind.
    explicit KindItem(ItemKind kind) : kind_(kind) {}
    ItemKind GetKind() const override { return kind_; }

private:
    ItemKind kind_;
};

TEST(MultipointPointsTest, ReferenceRulesByKind)
{
    ChromaticityFigure diagram;
    const ItemKind kinds[] = {ItemKind::Rgbw,           ItemKind::Multipoint, ItemKind::Overlap,
                              ItemKind::ColorDifference, ItemKind::RgbwExtend, ItemKind::MultiExtend};
    int id = 1;
    for (const ItemKind kind : kinds) {
        auto item = std::make_unique<KindItem>(kind);
        // Ids 1 to 6 follow the order of kinds, which the allowed lists below rely on.
        item->staticId = id++;
        diagram.items.push_back(std::move(item));
    }
    // Allowed ids per calling kind (ids follow the order of `kinds`).
    const struct {
        ItemKind caller;
        std::vector<int> allowed;
    } cases[] = {
        {ItemKind::Overlap, {1, 2, 3, 5, 6}},
        {ItemKind::ColorDifference, {1, 2, 5, 6}},
        {ItemKind::MultiExtend, {2, 6}},
        {ItemKind::MultiBundle, {2}},
        {ItemKind::Multipoint, {}},
    };
    for (const auto& c : cases) {
        // Every id from 1 to 6 must resolve exactly when it is listed for the caller; a Multipoint
        // caller resolves none.
        const KindItem caller(c.caller);
        for (int i = 1; i <= 6; ++i) {
            const bool allowed = std::find(c.allowed.begin(), c.allowed.end(), i) != c.allowed.end();
            EXPECT_EQ(caller.FindReferencedItem(diagram, i) != nullptr, allowed)
                << static_cast<int>(c.caller) << " -> " << i;
        }
        // An id that no item carries yields null for every caller.
        EXPECT_EQ(caller.FindReferencedItem(diagram, 99), nullptr);
    }
}

}  // namespace
}  // namespace Brisol::testing_multipoint
