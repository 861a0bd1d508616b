#pragma once
// The one way a double becomes an int: NaN gives 0, values beyond int's range give its bounds.
#include <climits>
#include <cmath>

namespace Brisol {

// Truncates toward zero, like a cast, but never into undefined behaviour.
constexpr int SaturatedInt(double value)
{
    if (value != value) {  // NaN
        return 0;
    }
    if (value >= static_cast<double>(INT_MAX)) {
        return INT_MAX;
    }
    if (value <= static_cast<double>(INT_MIN)) {
        return INT_MIN;
    }
    return static_cast<int>(value);
}

// Rounds to the nearest integer (halves away from zero), saturating like SaturatedInt.
inline int SaturatedRound(double value)
{
    return SaturatedInt(std::round(value));
}

}  // namespace Brisol
