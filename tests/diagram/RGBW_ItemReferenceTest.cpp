// An RGBW item that takes its white from a Multipoint item it references.
#include "MultipointTestSupport.h"
#include "items/RGBW_Item.h"

namespace Brisol::testing_multipoint {
namespace {

using RgbwMultipointReferenceTest = MultipointFixture;

// The static id the referring item looks up among the diagram's items.
constexpr int kSourceId = 21;

// An RGBW item with sRGB chromaticities of its own that refers to item kSourceId.
void MakeReferringItem(RGBW_PlotData& item)
{
    item.scaleType = kScaleXy;
    item.pairs[RGBW_PlotData::kRed] = {0.64, 0.33};
    item.pairs[RGBW_PlotData::kGreen] = {0.30, 0.60};
    item.pairs[RGBW_PlotData::kBlue] = {0.15, 0.06};
    item.pairs[RGBW_PlotData::kWhite] = {0.3127, 0.3290};
    // The item's own pairs are non-zero, so the tests can show they are cleared when the reference
    // is taken.
    item.referenceId = kSourceId;
}

TEST_F(RgbwMultipointReferenceTest, TristimulusPointsGiveTheWhiteTripleOnly)
{
    // Three-value points make the item switch to XYZ input. Only the first point becomes the
    // white.
    auto source = MakeItem(3, {{20.0, 21.0, 22.0}, {30.0, 40.0, 50.0}, {10.0, 12.0, 30.0}});
    source->staticId = kSourceId;
    diagram.items.push_back(std::move(source));
    SetArea(3);

    RGBW_PlotData item;
    MakeReferringItem(item);
    // Prepare's result is not checked here; only the state it leaves behind matters.
    item.Prepare(renderer, diagram, 0, true);
    EXPECT_EQ(item.scaleType, kScaleXyz);
    EXPECT_EQ(item.referenceId, kSourceId);
    const ColorTriple& w = item.triples[RGBW_PlotData::kWhite];
    EXPECT_DOUBLE_EQ(w.first, 20.0);
    EXPECT_DOUBLE_EQ(w.second, 21.0);
    EXPECT_DOUBLE_EQ(w.third, 22.0);
    // Every triple except the white is left at zero, the black included.
    for (const int p : {RGBW_PlotData::kRed, RGBW_PlotData::kGreen, RGBW_PlotData::kBlue, RGBW_PlotData::kBlack}) {
        const ColorTriple& t = item.triples[static_cast<std::size_t>(p)];
        EXPECT_EQ(t.first, 0.0);
        EXPECT_EQ(t.second, 0.0);
        EXPECT_EQ(t.third, 0.0);
    }
    // The item's own chromaticities were cleared before the reference was taken.
    for (const Point2D& pair : item.pairs) {
        EXPECT_EQ(pair, (Point2D{0.0, 0.0}));
    }
    EXPECT_TRUE(item.present[RGBW_PlotData::kWhite]);
    // With only the white present there are no primaries, so allPrimaries stays false.
    EXPECT_FALSE(item.allPrimaries);
}

TEST_F(RgbwMultipointReferenceTest, ChromaticityPointsGiveTheWhitePairOfTheArea)
{
    auto source = MakeItem(0, {{0.2, 0.3}, {0.4, 0.4}, {0.3, 0.5}});
    source->staticId = kSourceId;
    diagram.items.push_back(std::move(source));
    SetArea(0);

    RGBW_PlotData item;
    MakeReferringItem(item);
    item.Prepare(renderer, diagram, 0, true);
    EXPECT_EQ(item.scaleType, kScaleXy);
    // The white is the first point of the source, (0.2, 0.3).
    EXPECT_NEAR(item.pairs[RGBW_PlotData::kWhite].x, 0.2, 1e-12);
    EXPECT_NEAR(item.pairs[RGBW_PlotData::kWhite].y, 0.3, 1e-12);
    EXPECT_EQ(item.pairs[RGBW_PlotData::kRed], (Point2D{0.0, 0.0}));
    EXPECT_EQ(item.pairs[RGBW_PlotData::kGreen], (Point2D{0.0, 0.0}));
    EXPECT_EQ(item.pairs[RGBW_PlotData::kBlue], (Point2D{0.0, 0.0}));
    EXPECT_TRUE(item.present[RGBW_PlotData::kWhite]);
    EXPECT_FALSE(item.present[RGBW_PlotData::kRed]);
}

TEST_F(RgbwMultipointReferenceTest, NoOutlinePointLeavesTheInputsCleared)
{
    // A run of two points gives no outline chain; an item without points does not prepare.
    for (const bool twoPoints : {true, false}) {
        SCOPED_TRACE(twoPoints);
        diagram.items.clear();
        // Neither source gives a point to take, so the item ends with no inputs and no nodes, and
        // its scale stays xy.
        auto source = twoPoints ? MakeItem(0, {{0.2, 0.3}, {0.4, 0.4}}) : MakeItem(0, {});
        source->staticId = kSourceId;
        diagram.items.push_back(std::move(source));

        RGBW_PlotData item;
        MakeReferringItem(item);
        item.Prepare(renderer, diagram, 0, true);
        EXPECT_EQ(item.scaleType, kScaleXy);
        for (const Point2D& pair : item.pairs) {
            EXPECT_EQ(pair, (Point2D{0.0, 0.0}));
        }
        EXPECT_TRUE(item.nodes.empty());
    }
}

}  // namespace
}  // namespace Brisol::testing_multipoint
