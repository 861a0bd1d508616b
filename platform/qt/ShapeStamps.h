#pragma once
// The coverage of small shapes that recur at other places (the markers of a point item): each
// distinct shape is painted once into a mask of its own, and wherever it recurs its pixels are set
// from the mask instead of being painted again. An outline painted with a wide pen costs the
// toolkit's stroker far more than copying the few hundred pixels it covers.
#include <QImage>
#include <cstddef>
#include <functional>
#include <unordered_map>
#include <vector>

#include "platform/Canvas.h"

namespace Brisol {

class ShapeStamps {
public:
    // The most pixels along a side of a stamp, and the most stamps kept (all are dropped when a
    // new one would pass it).
    static constexpr int kMaxSide = 160;
    static constexpr std::size_t kMaxStamps = 4096;

    // What tells shapes apart: their kind and pen width, and their points from the first.
    using Key = std::vector<int>;

    struct Stamp {
        QImage mask;       // Alpha8: 255 where the shape paints
        CanvasPoint from;  // the mask's top-left corner, from the shape's first point
    };

    // The stamp kept under `key`, made by `make` when there is none.
    const Stamp& Find(const Key& key, const std::function<Stamp()>& make);

    // Sets the pixels that `stamp` covers, with its first point at `at`, to `colour`, on the 24-bit
    // `surface`; the stamp lies inside it.
    static void Apply(const Stamp& stamp, const PixelSurface& surface, CanvasPoint at, ColorRef colour);

private:
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    std::unordered_map<Key, Stamp, KeyHash> stamps_;
};

}  // namespace Brisol
