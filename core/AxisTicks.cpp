#include "core/AxisTicks.h"

#include <cmath>

namespace Brisol {

namespace {

constexpr double kTickSlack = 1e-6;
constexpr double kMaxStepsInRange = 100000.0;
// Beyond this index a tick origin + k step may no longer differ from its neighbour.
constexpr double kMaxTickIndex = 2147483644.0;
// Floating-point rounding of the start index leaves the wanted index this few steps away at most.
constexpr int kIndexSearchSteps = 4;

// The step for a decade g and a mantissa e = range / g at a density: the first column of the
// density's row whose bound e stays below (or at, where marked) picks g / divisor; none picks g.
double StepForDensity(double g, double e, double density)
{
    struct Bound {
        double limit;  // 0: the row does not use this column
        bool inclusive;
    };
    static constexpr double kDivisors[5] = {50.0, 20.0, 10.0, 5.0, 2.0};
    static constexpr Bound kRows[5][5] = {
        {{0.5, false}, {1.5, false}, {3.0, true}, {8.0, false}, {0.0, false}},  // below 0.1
        {{0.0, false}, {1.5, false}, {3.0, true}, {8.0, false}, {0.0, false}},  // 0.1 to below 1
        {{0.0, false}, {0.0, false}, {1.5, false}, {3.0, true}, {8.0, false}},  // 1 to below 2
        {{0.0, false}, {0.0, false}, {1.0, false}, {2.0, false}, {4.0, false}},  // 2 to below 4
        {{0.0, false}, {0.0, false}, {0.5, false}, {1.0, false}, {3.0, false}},  // 4 and above
    };
    const int row = density < 0.1 ? 0 : density < 1.0 ? 1 : density < 2.0 ? 2 : density < 4.0 ? 3 : 4;
    for (int c = 0; c < 5; ++c) {
        const Bound& bound = kRows[row][c];
        if (bound.limit > 0.0 && (bound.inclusive ? e <= bound.limit : e < bound.limit)) {
            return g / kDivisors[c];
        }
    }
    return g;
}

}  // namespace

bool ChooseTickStep(double low, double high, double density, double& firstTick, double& step,
                    int& tickCount)
{
    firstTick = 0.0;
    step = 1.0;
    if (!std::isfinite(low) || !std::isfinite(high) || !std::isfinite(high - low)) {
        tickCount = 0;
        return false;
    }
    if (low == high) {
        tickCount = 2;
        return false;
    }
    if (low > high) {
        ChooseTickStep(-low, -high, density, firstTick, step, tickCount);
        firstTick = -firstTick;
        step = -step;
        return true;
    }
    const double range = high - low;
    const double exponent = range >= 1.0 ? std::floor(std::log10(range)) : std::ceil(std::log10(range));
    double g = std::exp(exponent * 2.302585092994046);
    if (g == 0.0) {
        g = 1.0;
    }
    double e = range / g;
    if (e < 0.2) {
        g /= 10.0;
        e *= 10.0;
    }
    step = StepForDensity(g, e, density);
    firstTick = low < 0.0 ? (std::floor(low / step - 1e-5) + 1.0) * step
                          : std::floor(low / step + 0.99999) * step;
    tickCount = CountTicks(low, high, firstTick, step, firstTick);
    return true;
}

int CountTicks(double low, double high, double origin, double step, double& firstTick)
{
    if (step == 0.0) {
        return 0;
    }
    const double steps = std::fabs((high - low) / step);
    const double lowIndex = std::floor((low - origin) / step);
    const double highIndex = std::floor((high - origin) / step) - 1.0;
    if (!(steps <= kMaxStepsInRange) || !(std::fabs(lowIndex) <= kMaxTickIndex)
        || !(std::fabs(highIndex) <= kMaxTickIndex) || !std::isfinite(origin)) {
        return 0;
    }
    // The indexes are searched a few steps at most: past that the ticks cannot be told apart
    // in floating point (an origin far larger than the step), and there is nothing to count.
    double k = lowIndex;
    int tries = 0;
    while (origin + k * step < low - kTickSlack) {
        if (++tries > kIndexSearchSteps) {
            return 0;
        }
        k += 1.0;
    }
    double m = highIndex;
    tries = 0;
    while (origin + (m + 1.0) * step <= high + kTickSlack) {
        if (++tries > kIndexSearchSteps) {
            return 0;
        }
        m += 1.0;
    }
    firstTick = origin + k * step;
    const double count = m - k + 1.0;
    return count > 0.0 ? static_cast<int>(count) : 0;
}

bool SnapRangeToTicks(double& low, double& high)
{
    double f = 0.0;
    double s = 0.0;
    int n = 0;
    if (!ChooseTickStep(low, high, 1.0, f, s, n)) {
        return false;
    }
    const auto nearest = [](double target, double below, double at, double above) {
        if (std::fabs(below - target) < std::fabs(at - target)) {
            return below;
        }
        if (std::fabs(above - target) <= std::fabs(at - target)) {
            return above;
        }
        return at;
    };
    const double newLow = nearest(low, f - s, f, f + s);
    const double newHigh = nearest(high, f + (n - 1) * s, f + n * s, f + (n + 1) * s);
    low = newLow;
    high = newHigh;
    return true;
}

double SnapToStep(double value, double step, double origin)
{
    if (step == 0.0) {
        return value;
    }
    const double s = std::fabs(step);
    const double k = (value - origin) / s;
    if (!(std::fabs(k) <= kMaxTickIndex)) {
        return value;
    }
    return std::floor(k + 0.5) * s + origin;
}

}  // namespace Brisol
