/*
 * Turns scroll actions into bar positions and binds positions to values for two kinds of bar.
 * ScrollTarget gives an unclamped target; BdVScrollBar clamps it to its position range and maps it
 * back to a value through an offset and a direction. VBindScrollBar mirrors logical positions into
 * bar positions and takes its start position from the GSizeControl it sets up.
 */
#include "controls/BoundScrollBars.h"

#include <algorithm>
#include <cstdlib>

#include "controls/GSizeControl.h"

namespace Brisol {

// The target is a long long, so current plus or minus a step cannot overflow int before the caller
// clamps it.
long long ScrollTarget(ScrollCode code, long long current, const ScrollSteps& steps)
{
    switch (code) {
    case ScrollCode::LineUp:
        return current + steps.line;
    case ScrollCode::LineDown:
        return current - steps.line;
    case ScrollCode::PageUp:
        return current + steps.page;
    case ScrollCode::PageDown:
        return current - steps.page;
    case ScrollCode::Top:
        return steps.top;
    case ScrollCode::Bottom:
        return steps.bottom;
    case ScrollCode::Thumb:
        return steps.thumb;
    case ScrollCode::None:
        break;
    }
    return current;
}

bool VBindScrollBar::Bind(int min, int max, int centre, double base, double ratio, double start,
                          GSizeControl& sizeControl)
{
    sizeControl.reverse = false;
    minimum = min;
    maximum = max;
    // Example: origin 0, min 10, max 20 gives offset -10, so BarPosition(l) = 20 - l; logical 10
    // sits at bar 20 and logical 20 at bar 0.
    offset = min < max ? origin - min : origin - max;
    sizeControl.SetRatio(ratio);
    sizeControl.centre = centre;
    sizeControl.minimum = min;
    sizeControl.maximum = max;
    sizeControl.base = base;
    // The size control must be fully set up first, since PositionOfValue reads its ratio, centre,
    // range and base.
    SetLogicalPosition(sizeControl.PositionOfValue(start));
    return true;
}

void VBindScrollBar::SetLinearRange(int min, int max)
{
    minimum = min;
    maximum = max;
    offset = 0;
}

bool BdVScrollBar::SetValueRange(int start, int end)
{
    if (start == end) {
        return false;
    }
    startValue = start;
    endValue = end;
    const long long distance = std::llabs(static_cast<long long>(end) - start);
    direction = end > start ? 1 : -1;
    minimumPosition = 1;
    // Start always lands on position 1. Start 5, end -3: direction -1, offset 6, maximum 9; value
    // -3 maps to 3 + 6 = 9, and ValueAt(9) = (9 - 6) / -1 = -3.
    offset = 1 - start * direction;
    // The range is capped at the largest int so a very wide distance cannot overflow.
    maximumPosition = static_cast<int>(std::min<long long>(1 + distance, 0x7fffffff));
    position = std::clamp(position, minimumPosition, maximumPosition);
    return true;
}

int BdVScrollBar::OnScroll(ScrollCode code, int thumb)
{
    // The steps are negated, so a line or page up lowers the position; Top goes to maximumPosition
    // and Bottom to minimumPosition.
    const long long next =
        ScrollTarget(code, position, {-lineStep, -pageStep, maximumPosition, minimumPosition, thumb});
    position = static_cast<int>(std::clamp<long long>(next, minimumPosition, maximumPosition));
    return ValueAt(position);
}

void BdVScrollBar::PlaceOn(int value)
{
    const long long target = static_cast<long long>(value) * direction + offset;
    position = static_cast<int>(std::clamp<long long>(target, minimumPosition, maximumPosition));
}

bool BindGainBar(BdVScrollBar& bar, int start, int end)
{
    // The width is checked in long long first, and the short-circuit skips SetValueRange, so a
    // refused range leaves the bar untouched.
    if (std::llabs(static_cast<long long>(end) - start) > kMaxGainRange || !bar.SetValueRange(start, end)) {
        return false;
    }
    bar.lineStep = 1;
    bar.pageStep = 2;
    return true;
}

}  // namespace Brisol
