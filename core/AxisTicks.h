#pragma once
// Axis tick steps of 1, 2 or 5 times a power of ten, tick counts and snapping to ticks.
namespace Brisol {

// Chooses the tick step for the range low..high and a density (higher gives fewer ticks) and
// gives the first tick in the range and the number of ticks. An empty range (low = high) answers
// false with first 0, step 1.0 and 2 ticks; a bound that is not finite, or a range that overflows,
// answers false with first 0, step 1.0 and no tick. A reversed range (low > high) gives a negative
// step and the first tick at the high end of the numbers.
bool ChooseTickStep(double low, double high, double density, double& firstTick, double& step,
                    int& tickCount);

// Number of ticks origin + k step within low..high (1e-6 absolute slack at both ends) and the first
// of them. 0 for a step of 0, for more than 100000 steps in the range, for values that are not
// finite and where the ticks lie too far from the origin to be told apart.
int CountTicks(double low, double high, double origin, double step, double& firstTick);

// Moves low and high to the nearest ticks of the range's density-1 steps. Non-finite or empty
// ranges are left as they are and answer false.
bool SnapRangeToTicks(double& low, double& high);

// The multiple of |step| from origin nearest to value; value itself for a step of 0, for values
// that are not finite and for values more than 2147483644 steps from the origin.
double SnapToStep(double value, double step, double origin);

}  // namespace Brisol
