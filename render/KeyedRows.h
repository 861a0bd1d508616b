#pragma once
// Rows of a keyed layer: the layer is filled with a key byte and then drawn on, and a pixel whose
// first (blue) byte is not the key holds a drawing. Most of such a layer is still key, so a run of
// sixteen pixels whose bytes are all the key is passed over in one comparison.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace Brisol {

// Calls drawn(x), in order, for each x in 0 .. columns - 1 whose pixel in `row` (three bytes each)
// does not start with `key`.
template <class Drawn>
void ForEachDrawnPixel(const std::uint8_t* row, int columns, std::uint8_t key, const Drawn& drawn)
{
    constexpr int kRun = 16;
    std::array<std::uint8_t, 3 * kRun> keyRun;
    keyRun.fill(key);
    for (int x = 0; x < columns;) {
        if (x + kRun <= columns && std::memcmp(row + 3 * x, keyRun.data(), keyRun.size()) == 0) {
            x += kRun;
            continue;
        }
        for (const int end = std::min(columns, x + kRun); x < end; ++x) {
            if (row[3 * x] != key) {
                drawn(x);
            }
        }
    }
}

}  // namespace Brisol
