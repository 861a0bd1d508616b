/*
 * Tests how markers are chosen for point items. The chooser first tries the default marker table
 * in row order, and once every default is taken by an existing item it draws random markers, each
 * built from three random draws. ScriptedRandom feeds fixed draws, then seeded ones, and records
 * how many draws were made and any reseed requests. ItemsWithMarkers builds items that carry
 * default markers, and only items of a point-marker kind count as taken. Further tests cover the
 * default table, random marker shapes and colours, the figure's own generator and random line
 * styles.
 */
#include <gtest/gtest.h>

#include <deque>

#include "core/ColorFormulas.h"
#include "core/FloatRandomGen.h"
#include "core/SrgbTables.h"
#include "model/ChromaticityFigure.h"
#include "model/DistinctMarker.h"
#include "model/PointChromaData.h"

namespace Brisol {
namespace {

// Draws given by the test; once they run out, a seeded generator takes over.
class ScriptedRandom final : public MarkerRandomSource {
public:
    // Scripted draws are used first; after that a default-constructed generator answers.
    explicit ScriptedRandom(std::deque<double> draws = {}) : draws_(std::move(draws)) {}
    double Next() override
    {
        // Every call is counted, scripted or generated, so tests can check how many draws were
        // used.
        ++count;
        if (draws_.empty()) {
            return generator_.Next();
        }
        const double value = draws_.front();
        draws_.pop_front();
        return value;
    }
    // The seed is only recorded; the generator is not reseeded, so the draws that follow stay
    // predictable.
    void Reseed(int seed) override { reseeds.push_back(seed); }

    int count = 0;
    std::vector<int> reseeds;

private:
    std::deque<double> draws_;
    FloatRandomGen generator_;
};

// Point item whose reported kind is chosen by the test, to check which kinds count as holding a
// marker.
class PointItem final : public PointChromaData {
public:
    explicit PointItem(ItemKind kind) : kind_(kind) {}
    ItemKind GetKind() const override { return kind_; }

private:
    ItemKind kind_;
};

// One item per default-table row given, each carrying that row's marker.
std::vector<std::unique_ptr<ColorPlotData>> ItemsWithMarkers(std::initializer_list<int> defaultRows,
                                                             ItemKind kind = ItemKind::Multipoint)
{
    std::vector<std::unique_ptr<ColorPlotData>> items;
    for (const int row : defaultRows) {
        auto item = std::make_unique<PointItem>(kind);
        item->marker = MakeDefaultMarker(row);
        items.push_back(std::move(item));
    }
    return items;
}

TEST(DistinctMarkerTest, WithoutPointItemsTheFirstDefaultMarkerIsTaken)
{
    ScriptedRandom random;
    const std::vector<std::unique_ptr<ColorPlotData>> none;
    auto marker = MakeDistinctMarker(none, random, 1, false, true);
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->GetShapeId(), MarkerShape::Circle);
    EXPECT_EQ(marker->fillColour, 0x80E6FF);  // red 255, green 230, blue 128
    EXPECT_EQ(marker->outlineColour, 0);
    EXPECT_EQ(marker->paintMode, MarkerPaintMode::Outline);
    EXPECT_EQ(marker->size, 5.0);
    EXPECT_EQ(marker->outlineWidth, 7.0);
    // The default marker was taken without drawing any random number.
    EXPECT_EQ(random.count, 0);

    // Items without a point marker of their own do not count.
    const auto others = ItemsWithMarkers({0}, ItemKind::PointBase);
    // A PointBase item holding the row-0 marker does not block it, so row 0's fill is answered
    // again.
    EXPECT_EQ(MakeDistinctMarker(others, random, 0, false, true)->fillColour, 0x80E6FF);
}

TEST(DistinctMarkerTest, AnIdenticalMarkerIsNeverAcceptedAndTheNextRowsAreTried)
{
    const auto items = ItemsWithMarkers({0});
    ScriptedRandom random;
    bool success = true;
    auto candidate = TryDistinctMarker(items, random, 1.0, success, 1, true);
    ASSERT_NE(candidate, nullptr);
    const auto& existing = *dynamic_cast<const PointChromaData&>(*items[0]).marker;
    // The candidate differs from the only existing marker, and a marker's difference from itself
    // is zero.
    EXPECT_GT(MarkerDifference(*candidate, existing), 0.0);
    EXPECT_EQ(MarkerDifference(existing, existing), 0.0);
    auto marker = MakeDistinctMarker(items, random, 1, false, true);
    EXPECT_FALSE(marker->GetShapeId() == MarkerShape::Circle && marker->outlineColour == 0 &&
                 marker->fillColour == 0x80E6FF);

    // With every default taken, random markers follow, and the search still answers one.
    const auto all = ItemsWithMarkers({0, 1, 2, 3, 4, 5});
    ScriptedRandom more;
    auto randomMarker = MakeDistinctMarker(all, more, 0, false, true);
    ASSERT_NE(randomMarker, nullptr);
    EXPECT_GT(more.count, 0);
    // Each random candidate uses three draws, so the total is always a multiple of three.
    EXPECT_EQ(more.count % 3, 0);
}

TEST(DistinctMarkerTest, TheDiagramDrawsFromItsOwnGenerator)
{
    ChromaticityFigure diagram;
    diagram.items = ItemsWithMarkers({0, 1, 2, 3, 4, 5});
    auto first = diagram.MakeDistinctMarker(0, false, true);
    ChromaticityFigure same;
    same.items = ItemsWithMarkers({0, 1, 2, 3, 4, 5});
    auto second = same.MakeDistinctMarker(0, false, true);
    // Both generators start from seed 1: the same draws give the same marker.
    EXPECT_EQ(first->GetShapeId(), second->GetShapeId());
    EXPECT_EQ(first->outlineColour, second->outlineColour);
    bool success = false;
    // The figure's Try wrapper answers a candidate even with a threshold of 0.
    EXPECT_NE(diagram.TryDistinctMarker(0.0, success, 1, true), nullptr);
}

TEST(DistinctMarkerTest, ReseedingUsesTheClockAndTheLowerThresholds)
{
    ScriptedRandom random;
    const std::vector<std::unique_ptr<ColorPlotData>> none;
    auto marker = MakeDistinctMarker(none, random, 0, true, false);
    ASSERT_EQ(random.reseeds.size(), 1U);
    EXPECT_GT(random.reseeds[0], 0);
    // Three draws make one random marker: with no items there is nothing to be distinct from.
    EXPECT_EQ(random.count, 3);  // one random candidate, accepted at once
    // Random markers are painted with fill and outline, unlike the first default row's outline
    // mode.
    EXPECT_EQ(marker->paintMode, MarkerPaintMode::FillAndOutline);
}

TEST(DistinctMarkerTest, DefaultMarkerTableAndBadIndex)
{
    EXPECT_EQ(MakeDefaultMarker(-1), nullptr);
    // Valid rows are 0 to 5; anything outside that range answers null.
    EXPECT_EQ(MakeDefaultMarker(6), nullptr);
    const auto last = MakeDefaultMarker(5);
    EXPECT_EQ(last->GetShapeId(), MarkerShape::Triangle);
    EXPECT_EQ(last->fillColour, 0x8080FF);
    EXPECT_EQ(last->outlineColour, 0xFF8080);
    EXPECT_EQ(MakeDefaultMarker(4)->GetShapeId(), MarkerShape::Asterisk);
    EXPECT_EQ(MakeDefaultMarker(3)->outlineColour, 0xC4C4C4);
}

TEST(DistinctMarkerTest, RandomMarkerShapesAndColours)
{
    // The third draw picks the shape; k 6 maps to Circle, the same as k 0.
    EXPECT_EQ(MakeRandomMarker(0.5, 0.0, 0.95)->GetShapeId(), MarkerShape::Circle);  // k = 6
    EXPECT_EQ(MakeRandomMarker(0.5, 0.0, 0.9)->GetShapeId(), MarkerShape::Star5);    // k = 5
    EXPECT_EQ(MakeRandomMarker(0.5, 0.0, 0.05)->GetShapeId(), MarkerShape::Circle);  // k = 0
    EXPECT_EQ(MakeRandomMarker(0.5, 0.0, 0.1)->GetShapeId(), MarkerShape::Square);   // k = 1 (0.6)
    EXPECT_EQ(MakeRandomMarker(0.5, 0.0, 0.5)->GetShapeId(), MarkerShape::X);        // k = 3

    // u1 = 0.5 gives the value byte 177; a hue of 100 degrees halves it.
    const auto marker = MakeRandomMarker(0.5, 100.0 / 360.0, 0.0);
    const double v = 177.0 / 255.0 / 2.0;
    const ColorTriple rgb = HsvCylinderToRgb(100.0, 1.0, v);
    const int r = EncodeLinearToByte(rgb.first);
    const int g = EncodeLinearToByte(rgb.second);
    const int b = EncodeLinearToByte(rgb.third);
    // Colours are packed with red in the low byte, as in 0x0000FF for red below.
    EXPECT_EQ(marker->outlineColour, r | (g << 8) | (b << 16));
    // The fill is the byte-wise complement of the outline.
    EXPECT_EQ(marker->fillColour, (255 - r) | ((255 - g) << 8) | ((255 - b) << 16));
    EXPECT_EQ(marker->paintMode, MarkerPaintMode::FillAndOutline);

    EXPECT_EQ(MakeRandomMarker(0.05, 0.0, 0.0)->outlineColour, 0);         // value 0
    EXPECT_EQ(MakeRandomMarker(0.99, 0.0, 0.0)->outlineColour, 0x0000FF);  // value 1 at hue 0: red
    // A hue draw of 1.0 is clamped to 359.99 degrees rather than wrapping to 0.
    EXPECT_EQ(MakeRandomMarker(0.99, 1.0, 0.0)->outlineColour,
              MakeRandomMarker(0.99, 359.99 / 360.0, 0.0)->outlineColour);  // hue 360 becomes 359.99
}

TEST(DistinctMarkerTest, RandomItemStyleScalesTheWidthByTheSecondDraw)
{
    struct Case {
        double d1;
        double d2;
        int style;
        double width;
    };
    // The first draw picks the line style and the second scales the width; for example, 0.5 with
    // 0.332 gives style 3 at width 4.9.
    for (const Case& c : {Case{0.0, 0.3325, 0, 7.0}, Case{0.5, 0.332, 3, 4.9}, Case{0.9, 0.499, 4, 10.5},
                          Case{0.25, 0.4, 2, 7.0}}) {
        PointChromaData item;
        ScriptedRandom random({c.d1, c.d2});
        RandomizeItemStyle(item, 0x123456, random);
        EXPECT_EQ(item.lineStyle, c.style) << c.d1;
        EXPECT_DOUBLE_EQ(item.lineWidth, c.width) << c.d2;
        EXPECT_EQ(item.lineColour, 0x123456);
        // Exactly two draws are used, whatever the case.
        EXPECT_EQ(random.count, 2);
    }
}

}  // namespace
}  // namespace Brisol
