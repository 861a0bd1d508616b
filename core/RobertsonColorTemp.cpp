#include "core/RobertsonColorTemp.h"

#include <cmath>

#include "core/ColorMatchingTable.h"
#include "core/PlanckianLocus.h"

namespace Brisol {
namespace {

// The radiator that stands for 0 mired: at 1e12 K the spectrum's shape is within 1e-8 of the limit.
constexpr double kZeroMiredTemperature = 1e12;
// Step of reciprocal temperature (1/K) for the locus slope.
constexpr double kSlopeStep = 1e-8;

struct LocusPoint {
    double u;
    double v;
    double slope;  // minus dv/du
};

void UvAtReciprocal(const ColorMatchingSet& cmf, double reciprocal, double& u, double& v)
{
    BlackbodyUv(cmf, u, v, reciprocal > 0.0 ? 1.0 / reciprocal : kZeroMiredTemperature, false);
}

LocusPoint PlanckianAt(const ColorMatchingSet& cmf, double reciprocal)
{
    LocusPoint point{};
    double u1 = 0.0;
    double v1 = 0.0;
    double u2 = 0.0;
    double v2 = 0.0;
    UvAtReciprocal(cmf, reciprocal, point.u, point.v);
    UvAtReciprocal(cmf, reciprocal + kSlopeStep, u1, v1);
    UvAtReciprocal(cmf, reciprocal + 2.0 * kSlopeStep, u2, v2);
    // One-sided second-order differences (the same factor 1 / (2 h) cancels in the ratio).
    const double du = -3.0 * point.u + 4.0 * u1 - u2;
    const double dv = -3.0 * point.v + 4.0 * v1 - v2;
    point.slope = -dv / du;
    return point;
}

RobertsonTable ComputeTable()
{
    RobertsonTable table{};
    const ColorMatchingSet cmf2 = ObserverColorMatching(2);
    const ColorMatchingSet cmf10 = ObserverColorMatching(10);
    for (int k = 0; k + 1 < kRobertsonRowCount; ++k) {
        const double reciprocal = 10.0 * k * 1e-6;
        const LocusPoint p2 = PlanckianAt(cmf2, reciprocal);
        const LocusPoint p10 = PlanckianAt(cmf10, reciprocal);
        std::array<double, kRobertsonColumnCount>& row = table[k + 1];
        row[kRobertsonU2] = p2.u;
        row[kRobertsonV2] = p2.v;
        row[kRobertsonSlope2] = p2.slope;
        row[kRobertsonU10] = p10.u;
        row[kRobertsonV10] = p10.v;
        row[kRobertsonSlope10] = p10.slope;
    }
    return table;
}

}  // namespace

const RobertsonTable& RobertsonIsotemperatureTable()
{
    static const RobertsonTable table = ComputeTable();
    return table;
}

bool CalcColorTempRobertson(double u, double v, double& cct, double& duv, bool observer2)
{
    cct = 0.0;
    duv = 0.0;
    if (!(u > 0.0 && u <= 0.4 && v > 0.22 && v <= 0.4)) {
        return false;
    }
    const RobertsonTable& table = RobertsonIsotemperatureTable();
    const int uColumn = observer2 ? kRobertsonU2 : kRobertsonU10;
    const int vColumn = observer2 ? kRobertsonV2 : kRobertsonV10;
    const int slopeColumn = observer2 ? kRobertsonSlope2 : kRobertsonSlope10;
    const auto entry = [&](int k, int column) { return table[k + 1][column]; };

    // Signed distance along the locus from the isotemperature line of entry k; it turns from
    // negative to positive where the point's line lies.
    const auto distance = [&](int k) {
        const double slope = entry(k, slopeColumn);
        return (entry(k, uColumn) - u - (entry(k, vColumn) - v) * slope) / std::sqrt(1.0 + slope * slope);
    };
    constexpr int kLast = kRobertsonRowCount - 2;
    double previous = 0.0;
    double current = distance(1);
    int k = 2;
    for (;; ++k) {
        previous = current;
        current = distance(k);
        if (current >= 0.0 || k == kLast) {
            break;
        }
    }
    // Beyond the last line, or no crossing to interpolate: no extrapolation.
    if (current < 0.0 || current == previous) {
        return false;
    }
    const double f = -previous / (current - previous);
    const double mired10 = (k - 1) + f;
    if (mired10 <= 0.0) {
        return false;
    }
    cct = 100000.0 / mired10;

    // The locus point at the result, by the parabola through entries k - 2, k - 1 and k.
    const auto onLocus = [&](int column) {
        const double p0 = entry(k - 2, column);
        const double p1 = entry(k - 1, column);
        const double p2 = entry(k, column);
        return p1 + f * (p2 - p0) / 2.0 + f * f * ((p2 + p0) / 2.0 - p1);
    };
    const double uT = onLocus(uColumn);
    const double vT = onLocus(vColumn);
    duv = std::sqrt((u - uT) * (u - uT) + (v - vT) * (v - vT));
    if (v < vT) {
        duv = -duv;
    }
    return !(std::fabs(duv) > 1.0 || cct > 100000.0);
}

}  // namespace Brisol
