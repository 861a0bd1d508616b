#include "core/LocusDistance.h"

#include <cmath>

#include "core/PlanckianLocus.h"
#include "core/S2d_fmap.h"

namespace Brisol {
namespace {

constexpr double kNoTemperatureDistance = 9.999999933815813e+36;
// Six table samples around the temperature, by reciprocal temperature.
constexpr int kStencil = 6;
// Lagrange's denominators for the nodes 0 to 5.
constexpr double kDenominators[kStencil] = {-120.0, 24.0, -12.0, 12.0, -24.0, 120.0};
// The interpolated u and v differ from the integrated ones by rounding alone: at most about 3e-15
// over dense samples of both observers. The bound is five times that.
constexpr double kLocusError = 1.5e-14;
// Rounding of a squared distance, relative to it.
constexpr double kDistanceRounding = 1e-15;

}  // namespace

LocusDistance::LocusDistance(double u, double v, const S2d_fmap* planckU, const S2d_fmap* planckV) : u_(u), v_(v)
{
    if (planckU == nullptr || planckV == nullptr) {
        return;
    }
    const std::span<const double> us = planckU->Samples();
    const std::span<const double> vs = planckV->Samples();
    const double start = planckU->columnAxis.start;
    const double step = planckU->columnAxis.step;
    const bool sameAxis = start == planckV->columnAxis.start && step == planckV->columnAxis.step;
    if (us.size() >= static_cast<std::size_t>(kStencil) && us.size() == vs.size() && sameAxis && step != 0.0) {
        tableU_ = us;
        tableV_ = vs;
        tableStart_ = start;
        tableStep_ = step;
    }
}

LocusDistance::Trial LocusDistance::At(double temperature) const
{
    Trial trial;
    trial.temperature = temperature;
    if (temperature <= 0.0 || !Estimate(trial)) {
        Integrate(trial);
    }
    return trial;
}

LocusDistance::Trial LocusDistance::Integrated(double temperature) const
{
    Trial trial;
    trial.temperature = temperature;
    Integrate(trial);
    return trial;
}

void LocusDistance::Integrate(Trial& trial) const
{
    if (trial.integrated) {
        return;
    }
    trial.integrated = true;
    trial.error = 0.0;
    if (trial.temperature <= 0.0) {
        trial.locusU = 0.0;
        trial.locusV = 0.0;
        trial.distance2 = kNoTemperatureDistance;
        return;
    }
    BlackbodyUv(trial.locusU, trial.locusV, trial.temperature, false);
    trial.distance2 = (trial.locusU - u_) * (trial.locusU - u_) + (trial.locusV - v_) * (trial.locusV - v_);
}

bool LocusDistance::Estimate(Trial& trial) const
{
    // Fractional sample index; the stencil k to k + 5 is centred on it.
    const double f = (1.0 / trial.temperature - tableStart_) / tableStep_;
    const double last = static_cast<double>(tableU_.size()) - 3.0;
    if (tableU_.empty() || !(f >= 2.0 && f < last)) {
        return false;
    }
    const int k = static_cast<int>(std::floor(f)) - 2;
    const double p = f - k;
    double left[kStencil];
    double right[kStencil];
    left[0] = 1.0;
    right[kStencil - 1] = 1.0;
    for (int i = 1; i < kStencil; ++i) {
        left[i] = left[i - 1] * (p - (i - 1));
        right[kStencil - 1 - i] = right[kStencil - i] * (p - (kStencil - i));
    }
    double u = 0.0;
    double v = 0.0;
    for (int i = 0; i < kStencil; ++i) {
        const double weight = left[i] * right[i] / kDenominators[i];
        u += weight * tableU_[static_cast<std::size_t>(k + i)];
        v += weight * tableV_[static_cast<std::size_t>(k + i)];
    }
    const double du = u - u_;
    const double dv = v - v_;
    trial.locusU = u;
    trial.locusV = v;
    trial.distance2 = du * du + dv * dv;
    trial.error = 2.0 * kLocusError * (std::fabs(du) + std::fabs(dv)) + 2.0 * kLocusError * kLocusError +
                  kDistanceRounding * trial.distance2;
    return true;
}

std::partial_ordering LocusDistance::Compare(Trial& a, Trial& b) const
{
    while (!a.integrated || !b.integrated) {
        const double gap = a.distance2 - b.distance2;
        const double slack = a.error + b.error;
        if (gap > slack) {
            return std::partial_ordering::greater;
        }
        if (gap < -slack) {
            return std::partial_ordering::less;
        }
        // Integrate the less certain one first: the other's estimate may then settle it.
        Trial& first = a.integrated ? b : (b.integrated || a.error >= b.error ? a : b);
        Integrate(first);
    }
    return a.distance2 <=> b.distance2;
}

}  // namespace Brisol
