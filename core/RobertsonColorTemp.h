#pragma once
// Correlated colour temperature and Duv by Robertson's isotemperature lines.
#include <array>

namespace Brisol {

// 66 rows of 6 columns; row 0 holds zeros, row k + 1 (k = 0 to 64) the Planckian locus at 10k mired.
// Columns: u (observer 2), slope (10), slope (2), v (2), v (10), u (10). u, v are CIE 1960
// coordinates of the Planckian locus (c2 = 0.014388) and the slope is minus the locus slope dv/du.
constexpr int kRobertsonRowCount = 66;
constexpr int kRobertsonColumnCount = 6;
using RobertsonTable = std::array<std::array<double, kRobertsonColumnCount>, kRobertsonRowCount>;

enum RobertsonColumn {
    kRobertsonU2 = 0,
    kRobertsonSlope10 = 1,
    kRobertsonSlope2 = 2,
    kRobertsonV2 = 3,
    kRobertsonV10 = 4,
    kRobertsonU10 = 5,
};

// The table, computed from the Planckian locus of both observers on first use.
const RobertsonTable& RobertsonIsotemperatureTable();

// CCT (kelvin) and Duv of the CIE 1960 point (u, v) with the columns of observer 2 or observer 10.
// Fails with CCT and Duv 0 outside 0 < u <= 0.4, 0.22 < v <= 0.4, and for a point beyond the table's
// ends; fails with CCT and Duv set when |Duv| > 1 or CCT > 100000.
bool CalcColorTempRobertson(double u, double v, double& cct, double& duv, bool observer2);

}  // namespace Brisol
