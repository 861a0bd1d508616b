#pragma once
// The logarithmic mapping between a scroll position and a ratio value: each step from the centre
// multiplies the value by a fixed ratio, and values are rounded to a readable resolution.
namespace Brisol {

class GSizeControl {
public:
    GSizeControl() { SetRatio(ratio); }
    virtual ~GSizeControl() = default;

    // Stores the ratio per step and picks the resolution from it.
    void SetRatio(double newRatio);
    // ratio^steps rounded to the nearest multiple of (its decade) / resolution; the resolution used
    // is kept.
    double ValueAtPosition(int steps);
    // The position whose value is nearest to `value` (steps rounded half away from zero, from the
    // top with the reverse flag), limited to minimum..maximum. A value, base or ratio for which no
    // step count exists (not above 0, or a ratio of 1) gives the minimum.
    int PositionOfValue(double value) const;
    // Steps from the centre of a position (counted from the top with the reverse flag).
    int StepsAtPosition(int position) const;

    double base = 1.0;
    double ratio = 1.05;
    int centre = 10;
    int minimum = 0;
    int maximum = 20;
    bool reverse = true;
    double resolution = 50.0;
};

// The first entry of 10, 20, 50, ... 10000 that is at least `a` (compared with a relative tolerance
// of 1e-9, so 10.000000000000002 counts as 10); 1000000 past the end.
double ResolutionFor(double a);

}  // namespace Brisol
