#pragma once
// Squared CIE 1960 distances from one point to the blackbody at trial temperatures, for a search
// that only compares them. A distance is first estimated from the Planckian table; the blackbody is
// integrated only when the estimates cannot settle a comparison, so every comparison answers as it
// would on integrated distances while most trials cost a few multiplications.
#include <compare>
#include <span>

namespace Brisol {

class S2d_fmap;

class LocusDistance {
public:
    // One trial temperature and its squared distance.
    struct Trial {
        double temperature = 0.0;
        double locusU = 0.0;  // the blackbody's u, v at the temperature
        double locusV = 0.0;
        double distance2 = 0.0;
        // Bound on the gap between distance2 and the integrated distance; 0 once integrated.
        double error = 0.0;
        bool integrated = false;
    };

    // Distances from (u, v). Estimates come from the Planckian u and v tables of the observer in
    // force when both are given and usable; without them every trial is integrated.
    LocusDistance(double u, double v, const S2d_fmap* planckU = nullptr, const S2d_fmap* planckV = nullptr);

    // The trial at `temperature`: estimated where the tables reach (about 200 K to 320,000 K),
    // integrated elsewhere. A temperature at or below 0 has the distance 9.999999933815813e+36.
    Trial At(double temperature) const;
    // The trial at `temperature` with the blackbody integrated.
    Trial Integrated(double temperature) const;
    // Integrates the trial's blackbody unless that is done.
    void Integrate(Trial& trial) const;
    // How the integrated distances of a and b compare (unordered when either is NaN); integrates
    // either or both only when their estimates overlap.
    std::partial_ordering Compare(Trial& a, Trial& b) const;

private:
    bool Estimate(Trial& trial) const;

    double u_;
    double v_;
    std::span<const double> tableU_;
    std::span<const double> tableV_;
    double tableStart_ = 0.0;  // reciprocal temperature of sample 0
    double tableStep_ = 0.0;
};

}  // namespace Brisol
