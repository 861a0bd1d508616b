/*
 * Maps between scroll positions and stepped ratio values for a logarithmic size control. A
 * position becomes a step count from the centre, mirrored from the maximum when reverse is set.
 * The step count becomes ratio^steps rounded to a readable resolution, and a value is mapped back
 * to its nearest position. ValueAtPosition stores the resolution it used, so the field reflects
 * the last value computed.
 */
#include "controls/GSizeControl.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "core/SaturatedInt.h"

namespace Brisol {

double ResolutionFor(double a)
{
    static constexpr std::array<double, 10> kSteps{10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000};
    constexpr double kTolerance = 1e-9;
    for (const double step : kSteps) {
        // For example, a = 40 skips 10 and 20 and returns 50.
        if (step >= a * (1.0 - kTolerance)) {
            return step;
        }
    }
    return 1000000.0;
}

void GSizeControl::SetRatio(double newRatio)
{
    ratio = newRatio;
    // With the default ratio 1.05, 2 / 0.05 = 40 gives a resolution of 50. A ratio of 1 uses 1 so
    // that nothing is divided by zero.
    resolution = ResolutionFor(ratio == 1.0 ? 1.0 : 2.0 / (ratio - 1.0));
}

double GSizeControl::ValueAtPosition(int steps)
{
    const double v = std::pow(ratio, steps);
    // A zero, negative or NaN result is returned unrounded, because log10 below needs a positive
    // value.
    if (!(v > 0.0)) {
        return v;
    }
    // Worked example: with ratio 1.05 and 10 steps, v ≈ 1.6289 and the decade is 1. The resolution
    // is ResolutionFor(1 / (0.05 × 1.6289) ≈ 12.3), which is 20. The result is floor(32.58 + 0.5)
    // / 20 = 1.65.
    const double decade = std::pow(10.0, std::trunc(std::log10(0.9 * v)));
    resolution = ResolutionFor(ratio == 1.0 ? 1.0 : 1.0 / ((ratio - 1.0) * v));
    return std::floor(resolution * v / decade + 0.5) / (resolution / decade);
}

int GSizeControl::PositionOfValue(double value) const
{
    if (!(value > 0.0) || !(base > 0.0) || !(ratio > 0.0) || ratio == 1.0) {
        return minimum;
    }
    const std::int64_t steps = SaturatedRound(std::log(value / base) / std::log(ratio));
    // The arithmetic is done in 64 bits so that it cannot overflow int. With the defaults (maximum
    // 20, centre 10, reverse), 3 steps give position 20 − 3 − 10 = 7.
    const std::int64_t position = reverse ? std::int64_t{maximum} - steps - centre : steps + centre;
    return static_cast<int>(std::clamp<std::int64_t>(position, minimum, maximum));
}

int GSizeControl::StepsAtPosition(int position) const
{
    // This is the inverse of PositionOfValue: with the defaults, position 7 gives 20 − 10 − 7 = 3
    // steps.
    const std::int64_t steps = reverse ? std::int64_t{maximum} - centre - position : std::int64_t{position} - centre;
    return static_cast<int>(std::clamp<std::int64_t>(steps, INT32_MIN, INT32_MAX));
}

}  // namespace Brisol
