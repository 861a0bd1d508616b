/*
 * Evaluates and inverts interpolation over equally spaced samples addressed by a fractional index.
 * The forward functions share ExtendEndSegment for positions out of range. The smooth ones share
 * SmoothInSegment, which blends two one-segment curves and returns value and slope together. Both
 * inverse functions share SearchSegments and differ only inside a middle segment: one takes the
 * straight-line position, the other a root of that segment's Catmull-Rom cubic from
 * SolveCatmullRomSegment.
 */
#include "core/Interpolate.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "core/SolveCubic.h"

namespace Brisol {
namespace {

// Returned by every function given too few samples, and left in x by a failed inverse.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// Rounding leaves an imaginary part of about 1e-8 on a double root of the segment cubic.
constexpr double kRootTolerance = 1e-6;

double At(std::span<const double> v, std::size_t i)
{
    return v[i];
}

// Value of the end segment's straight extension at x (n >= 2).
double ExtendEndSegment(std::span<const double> v, double x)
{
    const std::size_t n = v.size();
    // Example: for v = {1, 3, ...} at x = -0.5 this gives 1 + 2 * -0.5 = 0; at x = n - 1 the other
    // branch gives v[n-1] exactly.
    if (x < 0.0) {
        return At(v, 0) + (At(v, 1) - At(v, 0)) * x;
    }
    return At(v, n - 2) + (At(v, n - 1) - At(v, n - 2)) * (x - static_cast<double>(n - 2));
}

// A curve of one segment in t and its derivative.
struct CurvePoint {
    double value;
    double slope;
};

// The parabola through (-1, a), (0, b), (1, c) at t.
CurvePoint ParabolaAround(double a, double b, double c, double t)
{
    // half is the second-difference term; at t = -1, 0 and 1 the value is a, b and c.
    const double half = (a - 2.0 * b + c) / 2.0;
    return {b + t * (c - a) / 2.0 + t * t * half, (c - a) / 2.0 + 2.0 * half * t};
}

// The parabola through (0, b), (1, c), (2, d) at t.
CurvePoint ParabolaAhead(double b, double c, double d, double t)
{
    // At t = 0, 1 and 2 the value is b, c and d; the linear coefficient is the one-sided
    // derivative at sample k.
    const double half = (b - 2.0 * c + d) / 2.0;
    return {b + t * (-3.0 * b + 4.0 * c - d) / 2.0 + t * t * half, (-3.0 * b + 4.0 * c - d) / 2.0 + 2.0 * half * t};
}

CurvePoint Line(double b, double c, double t)
{
    return {b + (c - b) * t, c - b};
}

// The blended curve of InterpolateSmooth inside segment k (n >= 3, 0 <= k <= n - 2).
CurvePoint SmoothInSegment(std::span<const double> v, std::size_t k, double t)
{
    const std::size_t n = v.size();
    const CurvePoint a = k == 0 ? Line(At(v, 0), At(v, 1), t) : ParabolaAround(At(v, k - 1), At(v, k), At(v, k + 1), t);
    const CurvePoint b = k == n - 2 ? Line(At(v, k), At(v, k + 1), t)
                                    : ParabolaAhead(At(v, k), At(v, k + 1), At(v, k + 2), t);
    // The slope is the product rule on the blend: B - A, plus each curve's slope weighted as its
    // value is.
    return {(1.0 - t) * a.value + t * b.value, b.value - a.value + (1.0 - t) * a.slope + t * b.slope};
}

// The position inside segment k (k + (v[k] - y) / (v[k] - v[k+1]), or k for equal samples).
double LinearPosition(std::span<const double> v, std::size_t k, double y)
{
    const double d = At(v, k) - At(v, k + 1);
    // Example: v[k] = 10, v[k+1] = 20 and y = 15 give d = -10 and x = k + 0.5; a falling segment
    // works the same way.
    return static_cast<double>(k) + (d == 0.0 ? 0.0 : (At(v, k) - y) / d);
}

bool Between(double y, double a, double b)
{
    return (a <= y && y <= b) || (b <= y && y <= a);
}

bool StrictlyBetween(double y, double a, double b)
{
    return (a < y && y < b) || (b < y && y < a);
}

enum class SegmentSearch { NotFound, Found, Refused };

// The search both inverse interpolations share (n >= 2): the first and the last segment hold a
// value linearly (ends included), an inner sample is found exactly, and an inner segment that holds
// the value strictly gives its position by `inner(k, x)`, which may refuse (false).
template <typename Inner>
SegmentSearch SearchSegments(std::span<const double> v, double value, double& x, Inner inner)
{
    const std::size_t n = v.size();
    // A value held by several segments takes the first in index order; for n = 2 only this check
    // and the last one run.
    if (Between(value, At(v, 0), At(v, 1))) {
        x = LinearPosition(v, 0, value);
        return SegmentSearch::Found;
    }
    // Middle segments are k = 1 to n - 3; a value equal to a sample is caught before the open
    // segment that follows it, so inner never sees a sample's own value.
    for (std::size_t k = 1; k + 2 < n; ++k) {
        if (value == At(v, k)) {
            x = static_cast<double>(k);
            return SegmentSearch::Found;
        }
        if (StrictlyBetween(value, At(v, k), At(v, k + 1))) {
            // A refusal ends the search at once: later segments are not tried and the inverse
            // function fails.
            return inner(k, x) ? SegmentSearch::Found : SegmentSearch::Refused;
        }
    }
    if (Between(value, At(v, n - 2), At(v, n - 1))) {
        x = LinearPosition(v, n - 2, value);
        return SegmentSearch::Found;
    }
    return SegmentSearch::NotFound;
}

}  // namespace

double InterpolateLinear(std::span<const double> v, double x, bool& inRange)
{
    inRange = false;
    const std::size_t n = v.size();
    if (n < 2) {
        return kNaN;
    }
    const double last = static_cast<double>(n - 1);
    // A NaN x also fails this test and falls through to the extension, which then gives NaN.
    if (!(x >= 0.0 && x <= last)) {
        return ExtendEndSegment(v, x);
    }
    inRange = true;
    // Without this, k would be n - 1 and the difference would read v[n], past the end.
    if (x == last) {
        return At(v, n - 1);
    }
    const auto k = static_cast<std::size_t>(x);
    return At(v, k) + (x - static_cast<double>(k)) * (At(v, k + 1) - At(v, k));
}

double InterpolateSmooth(std::span<const double> v, double x, bool& inRange)
{
    inRange = false;
    const std::size_t n = v.size();
    if (n < 3) {
        return kNaN;
    }
    // At x = n - 1 the extension gives v[n-1] exactly, so the value stays continuous there.
    if (!(x >= 0.0 && x < static_cast<double>(n - 1))) {
        return ExtendEndSegment(v, x);
    }
    inRange = true;
    const auto k = static_cast<std::size_t>(x);
    return SmoothInSegment(v, k, x - static_cast<double>(k)).value;
}

double InterpolateSmoothSlope(std::span<const double> v, double x, bool& inRange)
{
    inRange = false;
    const std::size_t n = v.size();
    if (n < 3) {
        return kNaN;
    }
    if (!(x >= 0.0 && x < static_cast<double>(n - 1))) {
        // The slope of the same straight extension that ExtendEndSegment evaluates.
        return x < 0.0 ? At(v, 1) - At(v, 0) : At(v, n - 1) - At(v, n - 2);
    }
    inRange = true;
    const auto k = static_cast<std::size_t>(x);
    return SmoothInSegment(v, k, x - static_cast<double>(k)).slope;
}

bool InverseInterpolateLinear(std::span<const double> v, double value, double& x)
{
    x = kNaN;
    const std::size_t n = v.size();
    if (n < 2 || !std::isfinite(value)) {
        return false;
    }
    // Inner segments get the same straight-line position as the end segments, so this lambda never
    // refuses.
    const SegmentSearch found = SearchSegments(v, value, x, [&](std::size_t k, double& at) {
        at = LinearPosition(v, k, value);
        return true;
    });
    if (found != SegmentSearch::NotFound) {
        return found == SegmentSearch::Found;
    }
    const double first = At(v, 0);
    const double last = At(v, n - 1);
    // Chord extension: first 0, last 10, n = 6 and value 12 give x = 12 * 5 / 10 = 6.
    if (first != last) {
        x = (value - first) * static_cast<double>(n - 1) / (last - first);
        return true;
    }
    if (value == last) {
        x = static_cast<double>(n - 1);
        return true;
    }
    return false;
}

double SolveCatmullRomSegment(std::span<const double, 4> p, double value, int& rootCount)
{
    // The coefficients of the Catmull-Rom cubic in t, with value subtracted so that its roots are
    // where the curve equals value.
    const double c0 = p[1] - value;
    const double c1 = (p[2] - p[0]) / 2.0;
    const double c2 = 2.0 * p[2] + p[0] - (5.0 * p[1] + p[3]) / 2.0;
    const double c3 = (3.0 * (p[1] - p[2]) + p[3] - p[0]) / 2.0;
    std::array<double, 3> real{};
    std::array<double, 3> imaginary{};
    rootCount = SolveCubic(c0, c1, c2, c3, real, imaginary);
    // The bound 3 keeps the index inside the arrays whatever count the solver reports.
    for (int i = 0; i < rootCount && i < 3; ++i) {
        const double t = real[static_cast<std::size_t>(i)];
        if (std::abs(imaginary[static_cast<std::size_t>(i)]) <= kRootTolerance && t >= -kRootTolerance &&
            t <= 1.0 + kRootTolerance) {
            // The tolerance admits roots just outside [0, 1]; clamping moves them onto the
            // segment's ends.
            return std::clamp(t, 0.0, 1.0);
        }
    }
    return -1.0;
}

bool InverseInterpolateSmooth(std::span<const double> v, double value, double& x)
{
    x = kNaN;
    const std::size_t n = v.size();
    if (n < 3 || !std::isfinite(value)) {
        return false;
    }
    const SegmentSearch found = SearchSegments(v, value, x, [&](std::size_t k, double& at) {
        int roots = 0;
        // Here k runs from 1 to n - 3, so samples k - 1 to k + 2 are all present.
        const double t = SolveCatmullRomSegment(v.subspan(k - 1).first<4>(), value, roots);
        if (t < 0.0) {
            return false;
        }
        at = static_cast<double>(k) + t;
        return true;
    });
    if (found != SegmentSearch::NotFound) {
        return found == SegmentSearch::Found;
    }
    if (value == At(v, n - 1)) {
        x = static_cast<double>(n - 1);
        return true;
    }
    return false;
}

}  // namespace Brisol
