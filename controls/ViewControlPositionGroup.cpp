/*
 * Scales each control's base rectangle into its current and scaled rectangles. SetCount discards
 * all earlier entries, so the bases must be filled after it and before ScaleRects.
 */
#include "controls/ViewControlPositionGroup.h"

#include <algorithm>
#include <cmath>

#include "core/SaturatedInt.h"

namespace Brisol {

void ViewControlPositionGroup::SetCount(int n)
{
    // A negative n gives zero entries and a zero in-use count.
    entries.assign(static_cast<std::size_t>(std::max(n, 0)), ViewControlPositionEx{});
    inUse = std::max(n, 0);
}

void ViewControlPositionGroup::ScaleRects(double sx, double sy)
{
    // floor(x + 0.5) rounds half up: a base of 75 at factor 1.25 gives 93.75, and that rounds to
    // 94.
    auto scale = [](int value, double factor) { return SaturatedInt(std::floor(value * factor + 0.5)); };
    // The in-use count can be set directly, so the min keeps the loop inside the vector.
    const int count = std::min(inUse, static_cast<int>(entries.size()));
    for (int i = 0; i < count; ++i) {
        ViewControlPositionEx& entry = entries[static_cast<std::size_t>(i)];
        const ControlRect& b = entry.base;
        entry.current = {scale(b.left, sx), scale(b.top, verticalFactor * sy), scale(b.right, sx),
                         scale(b.bottom, verticalFactor * sy)};
        entry.scaled = entry.current;
    }
}

}  // namespace Brisol
