/*
 * Finds the CCT and Duv of a CIE 1960 point, either with Robertson's method or with a locus search
 * whose positive status and in-range CCT count as success. It also places a point at a given CCT
 * and Duv by stepping from the blackbody point along the locus normal.
 */
#include "core/ColorTemperature.h"

#include <cmath>

#include "core/GetColorTemp.h"
#include "core/PlanckianLocus.h"
#include "core/RobertsonColorTemp.h"
#include "core/ObserverTables.h"

namespace Brisol {

bool CalcColorTemperature(double u, double v, double& duv, double& cct, bool robertson)
{
    if (robertson) {
        // The callee takes cct before duv; its last argument is true only when StandardObserver()
        // answers 2.
        return CalcColorTempRobertson(u, v, cct, duv, StandardObserver() == 2);
    }
    GetColorTemp search;
    const double status = search.Calculate(u, v, duv, cct);
    // Status 0 (no bracket of the minimum) is a failure as well.
    if (status > 0.0 && cct > 499.0 && cct < 200010.0) {
        return true;
    }
    duv = 0.0;
    cct = 0.0;
    return false;
}

bool CctDuvToUv(double& u, double& v, double temperature, double duv, bool oldC2, bool cie1976)
{
    if (!(temperature > 0.0) || !std::isfinite(temperature)) {
        u = 0.0;
        v = 0.0;
        return false;
    }
    double u0 = 0.0;
    double v0 = 0.0;
    BlackbodyUv(u0, v0, temperature, oldC2);

    // The locus tangent from two radiators ever closer around the temperature.
    double du = 0.0;
    double dv = 0.0;
    double m = 0.02;
    for (int pass = 0; pass < 10; ++pass) {
        m /= 2.0;
        double u1 = 0.0;
        double v1 = 0.0;
        double u2 = 0.0;
        double v2 = 0.0;
        // The radiators are at T/(1-m) and T/(1+m), with m halving from 0.01 over at most ten
        // passes and stopping once the chord's squared length is at most 1e-8.
        BlackbodyUv(u1, v1, 1.0 / ((1.0 - m) / temperature), oldC2);
        BlackbodyUv(u2, v2, 1.0 / ((1.0 + m) / temperature), oldC2);
        du = u2 - u1;
        dv = v2 - v1;
        if (du * du + dv * dv <= 1e-8) {
            break;
        }
    }
    if (du * du + dv * dv == 0.0) {
        return false;
    }
    const double length = cie1976 ? std::sqrt(2.25 * du * du + dv * dv) : std::sqrt(du * du + dv * dv);
    // (-dv, du)/length is the chord turned a quarter turn, from the hotter radiator toward the
    // cooler one.
    u = u0 - duv * dv / length;
    v = v0 + duv * du / length;
    return true;
}

}  // namespace Brisol
