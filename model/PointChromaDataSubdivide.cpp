// Segment subdivision: points between two values of the working scale type, mapped to the diagram
// plane, for the runs of the kinds' polyline builders and the renderer's RGBW painters.
#include <algorithm>
#include <cmath>
#include <vector>

#include "model/PointChromaData.h"

namespace Brisol {

namespace {

// Componentwise weighted sum a·p + b·q + c; c is added unweighted to every sample, so each
// subdivided point is a combination of A and B shifted by C.
ColorTriple Combine(double a, const ColorTriple& p, double b, const ColorTriple& q, const ColorTriple& c)
{
    return {a * p.first + b * q.first + c.first, a * p.second + b * q.second + c.second,
            a * p.third + b * q.third + c.third};
}

// Straight-line distance in the diagram plane, used to measure and walk the mapped curve.
double Distance(const Point2D& p, const Point2D& q)
{
    return std::hypot(q.x - p.x, q.y - p.y);
}

}  // namespace

// Lightness of a value from its second component over the white's second component: a cube root
// above the threshold, the linear part below it, then 116 f − 16. The cube root is taken in float,
// so the result has single precision. Without a white it is 0.
double PointChromaData::LightnessOf(const ColorTriple& value) const
{
    if (!engine.HasWhite()) {
        return 0.0;
    }
    const double t = value.second / engine.WhiteXyz().second;
    const double f = t > 0.008856451679035631 ? static_cast<double>(std::cbrt(static_cast<float>(t)))
                                              : 7.787037037037035 * t + 0.13793103448275862;
    return 116.0 * f - 16.0;
}

// Fills out with up to n plane points between A+C and B+C and returns how many it wrote; kind
// chooses the weighting, and kinds other than 1, 4, 5 and 7 write nothing. out must hold n points.
int PointChromaData::SubdivideSegment(Point2D* out, int n, const ColorTriple& a, const ColorTriple& b,
                                      const ColorTriple& c, int kind)
{
    if (n < 1) {
        return 0;
    }
    const auto map = [this](const ColorTriple& v) { return engine.MapToPlane(v.first, v.second, v.third); };
    // A single point is A+C, whatever the kind.
    if (n == 1) {
        out[0] = map(Combine(1.0, a, 0.0, b, c));
        return 1;
    }
    switch (kind) {
    case 1:
    case 7:
        // Evenly spaced weights ending at B: n = 4 gives t = 0.25, 0.5, 0.75, 1, so A+C itself is
        // not emitted.
        for (int i = 0; i < n; ++i) {
            const double t = static_cast<double>(i + 1) / n;
            out[i] = map(Combine(1.0 - t, a, t, b, c));
        }
        return n;
    case 4:
        // t runs from 0 to (n−1)/n, and both weights are divided by √((1−t)²+t²) so they lie on
        // the unit circle: t = 0.5 gives r ≈ 0.7071 and weights ≈ 0.7071 each, further out than
        // the straight midpoint.
        for (int i = 0; i < n; ++i) {
            const double t = static_cast<double>(i) / n;
            const double r = std::sqrt((1.0 - t) * (1.0 - t) + t * t);
            out[i] = map(Combine((1.0 - t) / r, a, t / r, b, c));
        }
        return n;
    case 5: {
        // Scratch lightness buffer for the helpers; its values are discarded here.
        std::vector<double> lightness(static_cast<std::size_t>(n));
        return n > 20 ? SubdivideSegmentTwoHalvesLong(out, lightness.data(), n, a, b, c)
                      : SubdivideSegmentTwoHalves(out, lightness.data(), n, a, b, c);
    }
    default:
        return 0;
    }
}

// Same circle weights as kind 4 but with t = (i+1)/n, so the last point is B+C. Each point is
// converted to pixels with the engine's scale and offset, and lightness receives each sample's
// lightness; both arrays must hold n entries.
void PointChromaData::SubdivideSegmentUnitWeights(Point2D* out, double* lightness, int n, const ColorTriple& a,
                                                  const ColorTriple& b, const ColorTriple& c)
{
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i + 1) / n;
        const double r = std::sqrt((1.0 - t) * (1.0 - t) + t * t);
        const ColorTriple v = Combine((1.0 - t) / r, a, t / r, b, c);
        const Point2D p = engine.MapToPlane(v.first, v.second, v.third);
        out[i] = {p.x * engine.PixelXScale() + engine.PixelXOffset(), p.y * engine.PixelYScale() + engine.PixelYOffset()};
        lightness[i] = LightnessOf(v);
    }
}

// Evenly spaced in weight, not distance: up to h = n/2 the A weight stays 1 while B's rises from 0
// to 1, then B's stays 1 while A's falls. With n = 24, j = 0 gives A+C, j = 12 gives A+B+C, j = 18
// weights A by 0.5 and j = 23 by 1/12; the pure B+C end is not reached.
int PointChromaData::SubdivideSegmentTwoHalvesLong(Point2D* out, double* lightness, int n, const ColorTriple& a,
                                                   const ColorTriple& b, const ColorTriple& c)
{
    const int h = n / 2;
    for (int j = 0; j < n; ++j) {
        const double wa = j <= h ? 1.0 : static_cast<double>(n - j) / (n - h);
        const double wb = j <= h ? static_cast<double>(j) / h : 1.0;
        const ColorTriple v = Combine(wa, a, wb, b, c);
        out[j] = engine.MapToPlane(v.first, v.second, v.third);
        lightness[j] = LightnessOf(v);
    }
    return n;
}

// Places points equally spaced along the mapped curve: n/2 on the path from A+C to A+B+C and the
// rest on the path on to B+C. Each half is sampled K = max(100, 5n) times, measured once for its
// length, then walked again, emitting a sample each time the walked distance passes the next
// 1/wanted of that length. Points stay in plane units, unscaled.
int PointChromaData::SubdivideSegmentTwoHalves(Point2D* out, double* lightness, int n, const ColorTriple& a,
                                               const ColorTriple& b, const ColorTriple& c)
{
    if (n < 2) {
        return 0;
    }
    const int k = std::max(100, 5 * n);
    const int firstCount = n / 2;
    // Half 0 runs through A + sB for s = 0 .. 1, half 1 through tA + B for t = (K - 1)/K .. 0.
    const auto sample = [&](int half, int j) {
        return half == 0 ? Combine(1.0, a, static_cast<double>(j) / k, b, c)
                         : Combine(static_cast<double>(k - 1 - j) / k, a, 1.0, b, c);
    };
    const auto mapped = [this](const ColorTriple& v) { return engine.MapToPlane(v.first, v.second, v.third); };
    int placed = 0;
    bool havePlaced = false;
    for (int half = 0; half < 2; ++half) {
        const int samples = half == 0 ? k + 1 : k;
        const int wanted = half == 0 ? firstCount : n - firstCount;
        // The second half measures from the last point placed in the first.
        const bool fromPlaced = half == 1 && havePlaced;
        Point2D previous = fromPlaced ? out[placed - 1] : mapped(sample(half, 0));
        double length = 0.0;
        for (int j = fromPlaced ? 0 : 1; j < samples; ++j) {
            const Point2D p = mapped(sample(half, j));
            length += Distance(previous, p);
            previous = p;
        }
        previous = fromPlaced ? out[placed - 1] : mapped(sample(half, 0));
        double walked = 0.0;
        int next = 0;
        for (int j = fromPlaced ? 0 : 1; j < samples && next < wanted; ++j) {
            const ColorTriple v = sample(half, j);
            const Point2D p = mapped(v);
            walked += Distance(previous, p);
            previous = p;
            // The 0.0001 slack lets the last target, the whole length, be met despite rounding in
            // the summed distances; one sample can satisfy several targets and is then placed more
            // than once.
            while (next < wanted && walked >= (next + 1 - 0.0001) * length / wanted) {
                out[placed] = p;
                lightness[placed] = LightnessOf(v);
                ++placed;
                ++next;
                havePlaced = true;
            }
        }
    }
    return placed;
}

}  // namespace Brisol
