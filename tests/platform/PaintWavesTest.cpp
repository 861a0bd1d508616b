/*
 * Checks PaintWaves, which numbers boxes on a 400 x 500 picture so that a box meeting an earlier
 * one comes in a later wave. The expected waves follow this rule: a box takes one more than the
 * highest wave among the earlier boxes it meets, or 0 if it meets none. An empty box, or one
 * wholly off the picture, gets -1, and parts past the edges are clamped.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/PaintWaves.h"

namespace Brisol {
namespace {

TEST(PaintWaves, AShapeMeetingAnEarlierOneComesInALaterWave)
{
    struct Case {
        const char* name;
        std::vector<CanvasRect> boxes;
        std::vector<int> waves;
    };
    // {400, 10, 450, 20} starts on the right edge and so lies wholly outside, because edges are
    // exclusive, as the meet test below also treats them.
    const Case cases[] = {
        {"apart", {{0, 0, 20, 20}, {200, 0, 220, 20}, {0, 300, 20, 320}}, {0, 0, 0}},
        {"grid: columns, then rows across them",
         {{100, 0, 104, 500}, {300, 0, 304, 500}, {0, 100, 400, 104}, {0, 300, 400, 304}},
         {0, 0, 1, 1}},
        {"a chain", {{0, 0, 50, 50}, {40, 40, 90, 90}, {80, 80, 130, 130}}, {0, 1, 2}},
        {"after the latest it meets", {{0, 0, 50, 50}, {0, 0, 50, 50}, {200, 0, 250, 50}, {0, 0, 250, 50}},
         {0, 1, 0, 2}},
        {"empty and outside boxes paint nothing", {{5, 5, 5, 40}, {-50, -50, -1, -1}, {400, 10, 450, 20}, {0, 0, 9, 9}},
         {-1, -1, -1, 0}},
        {"clamped to the picture", {{-30, -30, 10, 10}, {390, 490, 999, 999}}, {0, 0}},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(PaintWaves(test.boxes, 400, 500), test.waves) << test.name;
    }
}

TEST(PaintWaves, ShapesOfOneWaveNeverMeet)
{
    // Many small boxes scattered with overlaps: within each wave the boxes are disjoint.
    std::vector<CanvasRect> boxes;
    // With x below 380 and y below 470, each box's corner lies inside the picture, and widths from
    // 5 and heights from 3 keep every box non-empty after clamping, so each box gets a wave.
    for (int i = 0; i < 300; ++i) {
        const int x = (i * 37) % 380;
        const int y = (i * 91) % 470;
        boxes.push_back({x, y, x + 5 + i % 40, y + 3 + i % 25});
    }
    const std::vector<int> waves = PaintWaves(boxes, 400, 500);
    // The test is half-open, so boxes that only share an edge do not meet.
    const auto meet = [](const CanvasRect& a, const CanvasRect& b) {
        return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    };
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        ASSERT_GE(waves[i], 0);
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            if (meet(boxes[i], boxes[j])) {
                ASSERT_GT(waves[j], waves[i]) << i << " and " << j;
            }
        }
    }
}

}  // namespace
}  // namespace Brisol
