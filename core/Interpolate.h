#pragma once
// Interpolation on equally spaced samples v[0..n-1] addressed by a fractional index x.
//
// Positions outside the samples are reported through `inRange` and still get a value: the straight
// extension of the end segment. A function given fewer samples than it needs (2 for the linear
// ones, 3 for the smooth ones) answers NaN with `inRange` false; the inverse ones answer false.
#include <span>

namespace Brisol {

// Linear interpolation; in range for 0 <= x <= n - 1.
double InterpolateLinear(std::span<const double> v, double x, bool& inRange);

// Smooth interpolation, in range for 0 <= x < n - 1 (x = n - 1 is already outside). In segment
// k = floor(x), t = x - k, two curves are blended as (1 - t) A(t) + t B(t): A is the parabola
// through samples k - 1, k, k + 1 (the straight line of the segment for k = 0) and B the parabola
// through k, k + 1, k + 2 (the straight line for the last segment). In the middle segments this is
// the Catmull-Rom cubic of v[k-1..k+2]. Samples of a straight line give the line exactly.
double InterpolateSmooth(std::span<const double> v, double x, bool& inRange);

// The slope of InterpolateSmooth per index step; outside the range the end segment's difference.
double InterpolateSmoothSlope(std::span<const double> v, double x, bool& inRange);

// The position x where the linear interpolation takes `value`. Segments are searched in index
// order; when none holds the value, the chord of the whole table is extended (success), or, for a
// table whose ends are equal, only that end value succeeds (x = n - 1). A non-finite value fails.
// On failure x is NaN.
bool InverseInterpolateLinear(std::span<const double> v, double value, double& x);

// The position x where the smooth interpolation takes `value`, by the same search: in the first and
// the last segment the straight-line position, an exact hit on a middle sample that sample's index,
// inside a middle segment the root of its Catmull-Rom cubic. A value in no segment succeeds only
// when it equals the last sample (x = n - 1). On failure x is NaN.
bool InverseInterpolateSmooth(std::span<const double> v, double value, double& x);

// The parameter t in [0, 1] where the Catmull-Rom cubic of the four samples p[0..3] (the segment
// from p[1] to p[2]) takes `value`, or -1 when no root lies there. Roots are taken in the cubic
// solver's order; a root whose imaginary part is within a small tolerance of zero counts (a double
// root is a root). `rootCount` is the number of roots the solver found.
double SolveCatmullRomSegment(std::span<const double, 4> p, double value, int& rootCount);

}  // namespace Brisol
