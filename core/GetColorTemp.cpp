/*
 * Finds the correlated colour temperature and Duv of a CIE 1960 point. Calculate refuses points
 * outside the observer's validity polygon or inside its excluded triangle. It then takes the
 * Planckian table sample nearest the point and turns the reciprocal temperatures of that sample's
 * neighbours into a first estimate. RefineTemperature brackets the minimum of the locus distance,
 * shrinks the step around it, centres any flat stretch, checks that the minimum is strict and
 * signs Duv by which side of the locus the point lies on. RefineTemperature stores the point in u_
 * and v_, which LocusDistance2 reads, so LocusDistance2 measures from the last point refined.
 */
#include "core/GetColorTemp.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

#include "core/LocusDistance.h"
#include "core/PlaneNumerics.h"
#include "core/ObserverTables.h"

namespace Brisol {
namespace {

// CIE 1960 regions in which the search is trusted, per observer.
constexpr Point2D kValidity2[] = {
    {0.278, 0.2395}, {0.282, 0.251}, {0.304, 0.258}, {0.33, 0.26},   {0.43, 0.255},
    {0.525, 0.245},  {0.59, 0.305},  {0.595, 0.345}, {0.133, 0.3885}, {0.125, 0.38},
    {0.1, 0.34},     {0.088, 0.308}, {0.0825, 0.2875},
};
// Used instead of kValidity2 whenever StandardObserver() is not 2; each array is tested as a
// closed polygon by IsPointInPolygon.
constexpr Point2D kValidity10[] = {
    {0.273, 0.2355}, {0.277, 0.245},  {0.2825, 0.251}, {0.308, 0.258}, {0.328, 0.26},    {0.354, 0.2605},
    {0.45, 0.254},   {0.486, 0.2505}, {0.552, 0.31},   {0.556, 0.346}, {0.404, 0.362},   {0.133, 0.3885},
    {0.112, 0.361},  {0.1, 0.3405},   {0.0895, 0.32},  {0.08175, 0.2963},
};
// Where the locus of both branches comes close, a point below the locus is refused.
constexpr Point2D kExcluded2[] = {{0.2815, 0.252}, {0.33, 0.23}, {0.302, 0.21}};
constexpr Point2D kExcluded10[] = {{0.287, 0.24}, {0.315, 0.225}, {0.304, 0.21}};

// Every 50th table sample is tried first; the fine pass then scans from the best of them up to 50
// samples on.
constexpr int kCoarseStride = 50;
// At most 50 doublings of the bracket step; with no bracket after them the refinement reports 0.
constexpr int kBracketPasses = 50;
constexpr int kFlatSteps = 100;
// The bracket's low end and the shrink's low end never go below these temperatures.
constexpr double kBracketFloor = 100.0;
constexpr double kShrinkFloor = 50.0;

// The column-axis value of sample i, start plus i steps; Calculate uses it as a reciprocal
// temperature.
double Reciprocal(const S2d_fmap& table, int i)
{
    return table.columnAxis.start + i * table.columnAxis.step;
}

}  // namespace

GetColorTemp::GetColorTemp(bool tableEstimates)
    : planckU_(&Spectral().planckU), planckV_(&Spectral().planckV), tableEstimates_(tableEstimates)
{
    // The excluded triangle is fixed by the observer in force at construction, while the validity
    // polygon is chosen from the observer in force at each call.
    const Point2D* corners = StandardObserver() == 2 ? kExcluded2 : kExcluded10;
    excluded_.Set(corners[0], corners[1], corners[2]);
}

double GetColorTemp::LocusDistance2(double temperature) const
{
    return LocusDistance(u_, v_).Integrated(temperature).distance2;
}

double GetColorTemp::Calculate(double u, double v, double& duv, double& cct)
{
    const std::span<const double> us = planckU_->Samples();
    const std::span<const double> vs = planckV_->Samples();
    // The fixed stride and kLast index the samples directly, so a table of any other length is
    // refused before any sample is read.
    if (us.size() != static_cast<std::size_t>(kPlanckianSampleCount) || vs.size() != us.size()) {
        return -1.0;
    }
    const Point2D point{u, v};
    const bool observer2 = StandardObserver() == 2;
    const bool valid = observer2 ? IsPointInPolygon(point, kValidity2, std::size(kValidity2))
                                 : IsPointInPolygon(point, kValidity10, std::size(kValidity10));
    if (!valid || excluded_.Contains(point)) {
        return -1.0;
    }

    // The nearest table sample: every 50th first, then the 50 after the nearest of those.
    const auto nearest = [&](int first, int last, int stride) {
        int best = first;
        double bestDistance = std::numeric_limits<double>::infinity();
        for (int i = first; i <= last; i += stride) {
            const double d = (us[i] - u) * (us[i] - u) + (vs[i] - v) * (vs[i] - v);
            if (d < bestDistance) {
                bestDistance = d;
                best = i;
            }
        }
        return best;
    };
    constexpr int kLast = kPlanckianSampleCount - 1;
    const int coarse = nearest(0, kLast, kCoarseStride);
    // The fine scan runs from the coarse best up to 50 samples on and stops at the last sample.
    const int c = nearest(coarse, std::min(coarse + kCoarseStride, kLast), 1);

    // At either end of the table one neighbour is missing, so the sample's own reciprocal serves
    // for both and the estimate is its plain reciprocal.
    if (c == 0 || c == kLast) {
        lowReciprocal_ = Reciprocal(*planckU_, c);
        highReciprocal_ = lowReciprocal_;
    } else {
        lowReciprocal_ = Reciprocal(*planckU_, c - 1);
        highReciprocal_ = Reciprocal(*planckU_, c + 1);
    }
    // The reciprocal of the mean reciprocal: neighbours at 1/5000 and 1/6000 give 2 / 0.00036667,
    // about 5454.5 K.
    cct = 2.0 / (lowReciprocal_ + highReciprocal_);
    return RefineTemperature(u, v, duv, cct);
}

double GetColorTemp::RefineTemperature(double u, double v, double& duv, double& cct)
{
    // Kept for LocusDistance2, which measures from the last point refined.
    u_ = u;
    v_ = v;
    const LocusDistance distance = tableEstimates_ ? LocusDistance(u, v, planckU_, planckV_) : LocusDistance(u, v);
    const auto compare = [&distance](LocusDistance::Trial& a, LocusDistance::Trial& b) {
        return distance.Compare(a, b);
    };
    double t = cct;
    LocusDistance::Trial e = distance.At(t);

    // Bracket the minimum: widen the step until both sides are farther from the point.
    double s = 0.01 * t;
    bool bracketed = false;
    for (int pass = 0; pass < kBracketPasses && !bracketed; ++pass) {
        s *= 2.0;
        const double lo = std::max(t - s, kBracketFloor);
        const double hi = t + s;
        LocusDistance::Trial dLo = distance.At(lo);
        LocusDistance::Trial dHi = distance.At(hi);
        // With the low end pinned at 100 K and only the low side farther, t moves up to the
        // bracket's middle and the widening goes on from there.
        if (lo == kBracketFloor && compare(dLo, e) > 0 && compare(dHi, e) <= 0) {
            t = (lo + hi) / 2.0;
            e = distance.At(t);
        } else {
            bracketed = compare(dLo, e) > 0 && compare(dHi, e) > 0;
        }
    }
    // cct still receives the last centre, so callers must check the 0 status.
    if (!bracketed) {
        cct = t;
        return 0.0;
    }

    // Shrink the step around the nearest point found so far.
    double r = s;
    double lo = t;
    double hi = t;
    bool stopped = false;
    do {
        r *= 0.6;
        lo = std::max(t - r, kShrinkFloor);
        hi = t + r;
        LocusDistance::Trial dLo = distance.At(lo);
        const std::partial_ordering loToE = compare(dLo, e);
        // The low side is nearer than the best so far; it is taken only if it is also nearer than
        // the high side, and otherwise the search stops and the flat-stretch centring below runs.
        if (loToE < 0) {
            LocusDistance::Trial dHi = distance.At(hi);
            if (compare(dLo, dHi) < 0) {
                t = lo;
                e = dLo;
            } else {
                stopped = true;
            }
        } else if (loToE == 0) {
            stopped = true;
        } else {
            // The low side is no nearer: the high side is taken when it is nearer, a tie stops the
            // search, and when both sides are farther only the radius shrinks.
            LocusDistance::Trial dHi = distance.At(hi);
            const std::partial_ordering hiToE = compare(dHi, e);
            if (hiToE == 0) {
                stopped = true;
            } else if (hiToE < 0) {
                t = hi;
                e = dHi;
            }
        }
    } while (!stopped && r >= 1e-8 * t);

    if (stopped) {
        // A flat stretch of equal distances: take its middle.
        const double a = r / 10.0;
        const auto flat = [&](double at) {
            LocusDistance::Trial d = distance.At(at);
            return compare(d, e) == 0;
        };
        for (int n = 0; n < kFlatSteps && flat(lo); ++n) {
            lo -= a;
        }
        for (int n = 0; n < kFlatSteps && flat(hi); ++n) {
            hi += a;
        }
        t = (lo + hi) / 2.0;
    }
    // cct is written before the strict-minimum check, so a -1 from that check still leaves the
    // refined temperature in cct.
    cct = t;

    // Five probes 1/2000 of t apart must fall strictly and then rise strictly; for t = 6500 they
    // are at 6493.5, 6496.75, 6500, 6503.25 and 6506.5.
    const double step = t / 2000.0;
    LocusDistance::Trial dMinus2 = distance.At(t - 2.0 * step);
    LocusDistance::Trial dMinus1 = distance.At(t - step);
    LocusDistance::Trial d0 = distance.At(t);
    LocusDistance::Trial dPlus1 = distance.At(t + step);
    LocusDistance::Trial dPlus2 = distance.At(t + 2.0 * step);
    const bool strictMinimum = compare(dMinus2, dMinus1) > 0 && compare(dMinus1, d0) > 0 && compare(d0, dPlus1) < 0 &&
                               compare(dPlus1, dPlus2) < 0;
    if (!strictMinimum) {
        return -1.0;
    }

    // The locus point read below is the one d0 holds after Integrate.
    distance.Integrate(d0);
    duv = std::sqrt((u - d0.locusU) * (u - d0.locusU) + (v - d0.locusV) * (v - d0.locusV));
    // Duv is negative when the locus lies above the point in v.
    if (d0.locusV > v) {
        duv = -duv;
    }
    // Returns the last shrink radius as the success status.
    return r;
}

}  // namespace Brisol
