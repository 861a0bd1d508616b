/*
 * Tests how closed and open node chains built by FillChain become point lists, and how
 * CpsNodeOverlapArea intersects two chains. CopyNodeListToPoints must drop repeated points and the
 * closing point, and refuse chains with fewer than three distinct points. An overlap keeps its
 * last result, which Compute refills on each call and empties on failure.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/CpsNodeOverlapArea.h"
#include "tests/core/ChainSupport.h"

namespace Brisol {
namespace {

using test::FillChain;

// Walks the chain from head through next pointers, keeping every node, including a closing repeat.
std::vector<Point2D> ChainPoints(const CpsNode2D& chain)
{
    std::vector<Point2D> points;
    for (const CpsNode2D* node = chain.head; node != nullptr; node = node->next) {
        points.push_back({node->x, node->y});
    }
    return points;
}

TEST(CopyNodeListToPoints, DropsRepeatsAndTheClosingPoint)
{
    CpsNode2D open;
    FillChain(open, {{0, 0}, {1, 0}, {1, 0}, {1, 1}});
    CpsNode2D closed;
    FillChain(closed, {{0, 0}, {1, 0}, {1, 1}, {0, 0}});
    std::vector<Point2D> fromOpen;
    std::vector<Point2D> fromClosed;
    EXPECT_TRUE(CopyNodeListToPoints(&open, fromOpen));
    EXPECT_TRUE(CopyNodeListToPoints(&closed, fromClosed));
    EXPECT_EQ(fromOpen, fromClosed);
    // Open and closed forms of the same triangle give the same three points.
    EXPECT_EQ(fromOpen.size(), 3u);

    std::vector<Point2D> points{{5, 5}};
    EXPECT_FALSE(CopyNodeListToPoints(nullptr, points));
    const CpsNode2D empty;
    EXPECT_FALSE(CopyNodeListToPoints(&empty, points));
    CpsNode2D two;
    FillChain(two, {{0, 0}, {1, 0}, {0, 0}});
    // Only two distinct points remain after dropping the closing point, so this chain is refused.
    EXPECT_FALSE(CopyNodeListToPoints(&two, points));
}

TEST(CpsNodeOverlapArea, ReturnsClosedChainsAndEmptiesTheListOnFailure)
{
    CpsNode2D square;
    FillChain(square, {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    CpsNode2D offset;
    FillChain(offset, {{0.5, 0.5}, {1.5, 0.5}, {1.5, 1.5}, {0.5, 1.5}, {0.5, 0.5}});
    CpsNodeOverlapArea overlap;
    // The unit square closes only implicitly; the offset square repeats its first point.
    ASSERT_TRUE(overlap.Compute(square, offset));
    ASSERT_EQ(overlap.Result().Count(), 1);
    const std::vector<Point2D> points = ChainPoints(overlap.Result()[0]);
    ASSERT_EQ(points.size(), 5u);
    // The result chain is closed explicitly: four corners plus the repeated first point.
    EXPECT_EQ(points.front(), points.back());
    for (const CpsNode2D* node = overlap.Result()[0].head; node != nullptr; node = node->next) {
        EXPECT_EQ(node->tag, 0);
    }
    // SecondPoints keeps the four distinct corners of the second chain.
    EXPECT_EQ(overlap.SecondPoints().size(), 4u);

    CpsNode2D line;
    FillChain(line, {{0, 0}, {1, 1}, {0, 0}});
    // A chain that folds back on itself has no area, so Compute fails and clears the previous
    // result.
    EXPECT_FALSE(overlap.Compute(square, line));
    EXPECT_EQ(overlap.Result().Count(), 0);

    CpsNode2D apart;
    FillChain(apart, {{3, 3}, {4, 3}, {4, 4}});
    // Disjoint shapes are a success with no overlap chains.
    EXPECT_TRUE(overlap.Compute(square, apart));
    EXPECT_EQ(overlap.Result().Count(), 0);
}

}  // namespace
}  // namespace Brisol
