#pragma once
// Correlated colour temperature and Duv by a search along the Planckian locus: the program's
// Planckian table gives a first estimate, which is refined on blackbody spectra until the CIE 1960
// distance to the locus is at a strict minimum. The refinement only compares distances, and settles
// most comparisons on distances interpolated in the table (LocusDistance): its every step, and so
// its result, is that of the search on integrated distances alone.
#include "core/S2d_fmap.h"
#include "core/Triangle2D.h"

namespace Brisol {

class GetColorTemp {
public:
    // Binds to the program's Planckian tables and to the regions of the observer in force. Without
    // table estimates every distance is integrated: the plain search, slower, with the same result.
    explicit GetColorTemp(bool tableEstimates = true);
    virtual ~GetColorTemp() = default;
    GetColorTemp(const GetColorTemp&) = delete;
    GetColorTemp& operator=(const GetColorTemp&) = delete;

    // CCT (kelvin) and Duv of the CIE 1960 point (u, v). Returns the last refinement step (positive)
    // on success; -1 when the tables are missing, the point lies outside the observer's validity
    // region, or the distance has no strict minimum; 0 when no bracket of the minimum was found.
    double Calculate(double u, double v, double& duv, double& cct);

    // Refines `cct`, a first estimate, for the point (u, v), and computes Duv; the status is that of
    // Calculate.
    double RefineTemperature(double u, double v, double& duv, double& cct);

    // Squared CIE 1960 distance between the point and the blackbody at `temperature` (c2 = 0.014388);
    // 9.999999933815813e+36 for a temperature at or below 0.
    double LocusDistance2(double temperature) const;

private:
    const S2d_fmap* planckU_;
    const S2d_fmap* planckV_;
    bool tableEstimates_;
    double u_ = 0.0;
    double v_ = 0.0;
    // The reciprocal temperatures of the table samples around the first estimate.
    double lowReciprocal_ = 0.0;
    double highReciprocal_ = 0.0;
    Triangle2D excluded_;
};

}  // namespace Brisol
