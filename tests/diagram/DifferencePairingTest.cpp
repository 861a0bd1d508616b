/*
 * Checks how nodes are paired for difference plots. PairOutlines pairs a reference and a sample
 * outline polygon by polygon, each pair of polygons up to the shorter one. PairWithinOutline pairs
 * consecutive nodes within one outline, and its flag decides which node of a pair comes first.
 * LengthenPrimaryPolygon pads a primary polygon up to the sample's length. Numbered tags each node
 * through its first value, so Numbers can show a pairing as integer pairs.
 */
#include "items/DifferencePairing.h"

#include <gtest/gtest.h>

namespace Brisol {
namespace {

// A polygon of n nodes whose first value numbers them from `start`.
std::vector<ColorTriple> Numbered(int start, int n)
{
    std::vector<ColorTriple> polygon;
    for (int i = 0; i < n; ++i) {
        polygon.push_back({static_cast<double>(start + i), 0.0, 0.0});
    }
    return polygon;
}

std::vector<std::pair<int, int>> Numbers(const std::vector<ColorPair>& pairs)
{
    std::vector<std::pair<int, int>> out;
    for (const ColorPair& pair : pairs) {
        out.emplace_back(static_cast<int>(pair.reference.first), static_cast<int>(pair.sample.first));
    }
    return out;
}

using NumberPairs = std::vector<std::pair<int, int>>;

TEST(DifferencePairing, TwoItemsPairUpToTheShorterPolygon)
{
    const ValueOutline reference{Numbered(1, 5)};
    const ValueOutline sample{Numbered(101, 3)};
    // Five reference and three sample nodes give three index-by-index pairs.
    EXPECT_EQ(Numbers(PairOutlines(reference, sample)), (NumberPairs{{1, 101}, {2, 102}, {3, 103}}));
}

TEST(DifferencePairing, TwoItemsPairPolygonByPolygon)
{
    const ValueOutline reference{Numbered(1, 2), Numbered(10, 3), Numbered(20, 4)};
    const ValueOutline sample{Numbered(101, 3), Numbered(110, 1)};
    // The polygon pairs give 2 and 1 pairs; the third reference polygon has no sample polygon and
    // adds nothing. An empty sample gives no pairs at all.
    EXPECT_EQ(Numbers(PairOutlines(reference, sample)), (NumberPairs{{1, 101}, {2, 102}, {10, 110}}));
    EXPECT_TRUE(PairOutlines(reference, {}).empty());
}

TEST(DifferencePairing, OneItemOddRunWrapsToItsFirstNode)
{
    const ValueOutline outline{Numbered(1, 5)};
    // Five nodes give (1,2), (3,4), then the odd node 5 pairs with node 1. False swaps the order
    // inside each pair.
    EXPECT_EQ(Numbers(PairWithinOutline(outline, true)), (NumberPairs{{1, 2}, {3, 4}, {5, 1}}));
    EXPECT_EQ(Numbers(PairWithinOutline(outline, false)), (NumberPairs{{2, 1}, {4, 3}, {1, 5}}));
}

TEST(DifferencePairing, OneItemTwoOddRunsGiveEveryPair)
{
    // Two 3-point runs need four pairs (twelve points), more than half the node count rounded up.
    const ValueOutline outline{Numbered(1, 3), Numbered(11, 3)};
    EXPECT_EQ(Numbers(PairWithinOutline(outline, true)), (NumberPairs{{1, 2}, {3, 1}, {11, 12}, {13, 11}}));
}

TEST(DifferencePairing, OneItemSingleNodeAndEmptyPolygons)
{
    const ValueOutline outline{{}, Numbered(7, 1), Numbered(1, 4)};
    // An empty polygon adds nothing, a single node pairs with itself as (7,7), and four nodes give
    // two pairs.
    EXPECT_EQ(Numbers(PairWithinOutline(outline, true)), (NumberPairs{{7, 7}, {1, 2}, {3, 4}}));
}

TEST(DifferencePairing, PrimaryPolygonLengthenedByItsFirstNode)
{
    ValueOutline primaries{Numbered(1, 4)};
    const ValueOutline sample{Numbered(101, 6)};
    // Four primaries padded to the sample's six nodes by repeating node 1. A longer polygon keeps
    // its eight nodes, and an empty outline stays empty.
    LengthenPrimaryPolygon(primaries, sample);
    EXPECT_EQ(Numbers(PairOutlines(primaries, sample)),
              (NumberPairs{{1, 101}, {2, 102}, {3, 103}, {4, 104}, {1, 105}, {1, 106}}));

    ValueOutline longer{Numbered(1, 8)};
    LengthenPrimaryPolygon(longer, sample);
    EXPECT_EQ(longer[0].size(), 8U);

    ValueOutline none;
    LengthenPrimaryPolygon(none, sample);
    EXPECT_TRUE(none.empty());
}

}  // namespace
}  // namespace Brisol
