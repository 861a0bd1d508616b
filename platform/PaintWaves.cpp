#include "platform/PaintWaves.h"

#include <algorithm>
#include <cstddef>

namespace Brisol {
namespace {

// Boxes are compared by the square tiles they cover: two boxes in one tile count as meeting.
constexpr int kTile = 32;

}  // namespace

std::vector<int> PaintWaves(std::span<const CanvasRect> boxes, int width, int height)
{
    std::vector<int> waves(boxes.size(), -1);
    if (width <= 0 || height <= 0) {
        return waves;
    }
    const int columns = (width - 1) / kTile + 1;
    const int rows = (height - 1) / kTile + 1;
    // The latest wave that has a shape in each tile.
    std::vector<int> latest(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), -1);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const int left = std::max(0, boxes[i].left);
        const int top = std::max(0, boxes[i].top);
        const int right = std::min(width, boxes[i].right);
        const int bottom = std::min(height, boxes[i].bottom);
        if (left >= right || top >= bottom) {
            continue;
        }
        const auto tiles = [&](const auto& visit) {
            for (int ty = top / kTile; ty <= (bottom - 1) / kTile; ++ty) {
                int* row = latest.data() + static_cast<std::ptrdiff_t>(ty) * columns;
                for (int tx = left / kTile; tx <= (right - 1) / kTile; ++tx) {
                    visit(row[tx]);
                }
            }
        };
        int wave = 0;
        tiles([&wave](int& tile) { wave = std::max(wave, tile + 1); });
        tiles([wave](int& tile) { tile = wave; });
        waves[i] = wave;
    }
    return waves;
}

}  // namespace Brisol
