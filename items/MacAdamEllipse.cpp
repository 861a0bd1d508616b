/*
 * Computes MacAdam ellipses from a fixed reference table. A cubic polynomial in x and y gives a, b
 * and the angle anywhere, and inverse-distance weighting of the table's residuals pulls that model
 * back toward the measured ellipses. The validity triangle limits where the interpolation is
 * applied. The grid builder lays points in u', v', converts them to x, y and keeps those inside
 * the triangle as rows of a four-column table. AutoFillMacAdamGrid replaces a list only when the
 * list already has that shape.
 */
#include "items/MacAdamEllipse.h"

#include <vector>

namespace Brisol {

// Row order matters. InsertMacAdam25Items slices the 1942 set and the IEC set by index, and
// kDampedAngleRow picks out a row by its position.
const std::array<MacAdamReferenceRow, kMacAdamReferenceCount> kMacAdamReference = {{
    {0.16, 0.057, 0.00085, 0.00035, 62.5, 7.30384e-05, 3.25113e-05, 5.242479766},
    {0.187, 0.118, 0.0022, 0.00055, 77.0, -0.000507502, -8.69497e-05, -3.266730463},
    {0.253, 0.125, 0.0025, 0.0005, 55.5, -0.000331727, -5.24088e-05, 1.591118759},
    {0.15, 0.68, 0.0096, 0.0023, 105.0, 7.88024e-05, -7.38295e-05, 0.050360529},
    {0.131, 0.521, 0.0047, 0.002, 112.5, 0.000395521, 0.000406162, 5.21412139},
    {0.212, 0.55, 0.0058, 0.0023, 100.0, 7.76701e-05, -0.000367407, -4.73295371},
    {0.258, 0.45, 0.005, 0.002, 92.0, -0.001153207, -0.000490171, -12.0651763},
    {0.152, 0.365, 0.0038, 0.0019, 110.0, -0.000663251, -0.000213391, 2.685160044},
    {0.28, 0.385, 0.004, 0.0015, 75.5, -0.000992701, -0.000264456, -5.230187239},
    {0.38, 0.498, 0.0044, 0.0012, 70.0, 0.000191461, 0.000403624, 4.581582432},
    {0.16, 0.2, 0.0021, 0.00095, 104.0, 2.63078e-05, -8.03096e-05, -6.395732533},
    {0.228, 0.25, 0.0031, 0.0009, 72.0, -0.000753309, -9.03324e-05, 4.40544219},
    {0.305, 0.323, 0.0023, 0.0009, 58.0, 0.000252313, 9.89644e-05, 2.30668171},
    {0.385, 0.393, 0.0038, 0.0016, 65.5, -0.000940081, -0.000321856, -11.20494385},
    {0.472, 0.399, 0.0032, 0.0014, 51.0, -0.000580015, -2.6483e-05, -3.458890431},
    {0.527, 0.35, 0.0026, 0.0013, 20.0, -0.000436887, -9.97542e-06, 13.11687417},
    {0.475, 0.3, 0.0029, 0.0011, 28.5, -0.000488371, 0.000100552, 4.656100049},
    {0.51, 0.236, 0.0024, 0.0012, 29.5, 0.000577302, 6.44127e-05, -3.481016864},
    {0.596, 0.283, 0.0026, 0.0013, 13.0, -0.000237218, -8.33149e-05, 2.112414282},
    {0.344, 0.284, 0.0023, 0.0009, 60.0, 0.000150742, 1.51072e-05, -9.914346687},
    {0.39, 0.237, 0.0025, 0.001, 47.0, 0.000130644, -6.937e-05, -6.522121738},
    {0.441, 0.198, 0.0028, 0.00095, 34.5, 0.000348159, 0.000144631, -0.81793837},
    {0.278, 0.223, 0.0024, 0.00055, 57.5, -4.40497e-05, 0.000130764, 2.722470225},
    {0.3, 0.163, 0.0029, 0.0006, 54.0, -0.000406004, -1.19881e-05, -2.658315768},
    {0.365, 0.153, 0.0036, 0.00095, 40.0, -0.000584236, -0.000145425, 1.452342598},
    {0.463, 0.42, 0.00258, 0.00137, 57.28333333, 0.000298187, 5.28154e-05, -4.546454867},
    {0.44, 0.403, 0.00278, 0.00136, 53.16666667, 5.62592e-06, 1.48613e-06, -2.347067571},
    {0.409, 0.394, 0.00317, 0.00139, 52.96666667, -0.000367459, -8.41411e-05, -0.998743471},
    {0.38, 0.38, 0.00313, 0.00134, 45.0, -0.00037001, -0.000106504, 8.128374071},
    {0.346, 0.359, 0.00274, 0.00118, 59.61666667, -5.92134e-05, -4.33698e-05, -4.059214824},
    {0.313, 0.337, 0.00223, 0.00095, 58.38333333, 0.000377037, 9.7543e-05, 1.257137509},
}};

namespace {

// The row whose angle residual is given a hundredth of the weight of the others.
constexpr int kDampedAngleRow = 28;
constexpr double kDampedAngleFactor = 0.01;
// A fourth power of the distance below this means the point is that row's centre.
constexpr double kOnCentre = 1e-18;

// c[0] x³ + c[1] x²y + c[2] xy² + c[3] y³ + c[4] x² + c[5] xy + c[6] y² + c[7] x + c[8] y + c[9]
double Cubic(const std::array<double, 10>& c, const MacAdamMonomials& p)
{
    // Uses only the terms up to third degree, taken from the precomputed monomials so that the
    // three models share one computation per point.
    return c[0] * p.x3 + c[1] * p.x2y + c[2] * p.xy2 + c[3] * p.y3 + c[4] * p.x2 + c[5] * p.xy
        + c[6] * p.y2 + c[7] * p.x + c[8] * p.y + c[9];
}

// Coefficients of the three cubic models in the order Cubic expects, each giving a result in the
// units of the table's a, b and angle columns.
constexpr std::array<double, 10> kModelA = {-0.020999079, -0.056362699, 0.144079468, 0.06385216,
    0.039836002, -0.082213134, -0.070703138, 0.00317622, 0.03176816, -0.001354712};
constexpr std::array<double, 10> kModelB = {-0.045355372, -0.009687141, 0.032082499, -0.015700021,
    0.059584159, -0.02489277, 0.008447875, -0.016972982, 0.005005335, 0.001673246};
constexpr std::array<double, 10> kModelAngle = {-1204.567601, 120.908878, 2849.634911, 451.0784697,
    1667.387077, -1697.018106, -1190.544498, -668.6244336, 641.3932811, 118.015335};

}  // namespace

MacAdamMonomials MacAdamMonomials::Of(double x, double y)
{
    // Each higher power is built from a lower one, so each monomial costs one multiplication.
    MacAdamMonomials m;
    m.x = x;
    m.y = y;
    m.x2 = x * x;
    m.xy = x * y;
    m.y2 = y * y;
    m.x3 = m.x2 * x;
    m.y3 = m.y2 * y;
    m.x4 = m.x3 * x;
    m.y4 = m.y3 * y;
    m.x2y = m.x2 * y;
    m.xy2 = x * m.y2;
    m.x2y2 = m.x2 * m.y2;
    m.x3y = m.x3 * y;
    m.xy3 = x * m.y3;
    return m;
}

void InterpolateMacAdamEllipse(const MacAdamMonomials& point, double& a, double& b, double& angle)
{
    // Starts from the global cubic fit. Each row's residual is model minus measured, so
    // subtracting a weighted residual moves the result toward nearby measurements.
    a = Cubic(kModelA, point);
    b = Cubic(kModelB, point);
    angle = Cubic(kModelAngle, point);

    double weightSum = 0.0;
    double angleWeightSum = 0.0;
    double sumA = 0.0;
    double sumB = 0.0;
    double sumAngle = 0.0;
    for (int i = 0; i < kMacAdamReferenceCount; ++i) {
        const MacAdamReferenceRow& row = kMacAdamReference[static_cast<std::size_t>(i)];
        const double dx = row.x - point.x;
        const double dy = row.y - point.y;
        // The weight is 1/d⁴. A row 0.01 away has d⁴ = 1e-8 and weighs 1e8, while a row 0.1 away
        // weighs only 1e4, so the nearest rows dominate.
        const double d2 = dx * dx + dy * dy;
        const double d4 = d2 * d2;
        // d⁴ below 1e-18 means d is below about 3.2e-5. The point is then taken as that centre,
        // and subtracting the row's full residual gives that row's own values up to the tiny
        // offset. Returning early also avoids dividing by a near-zero d⁴.
        if (d4 < kOnCentre) {
            a -= row.residualA;
            b -= row.residualB;
            angle -= row.residualAngle;
            return;
        }
        const double w = 1.0 / d4;
        // Only the angle sums use the damped weight, so that row still pulls a and b fully. Each
        // result divides by its own weight total, which keeps it a true weighted mean.
        const double wAngle = i == kDampedAngleRow ? w * kDampedAngleFactor : w;
        weightSum += w;
        angleWeightSum += wAngle;
        sumA += w * row.residualA;
        sumB += w * row.residualB;
        sumAngle += wAngle * row.residualAngle;
    }
    // Reached only when no row was on centre, so every row has added a finite positive weight and
    // both totals are positive.
    a -= sumA / weightSum;
    b -= sumB / weightSum;
    angle -= sumAngle / angleWeightSum;
}

const Triangle2D& MacAdamValidityTriangle()
{
    // Built once on first use and shared by every caller.
    static const Triangle2D triangle({0.115, 0.75}, {0.155, 0.05}, {0.63, 0.28});
    return triangle;
}

S2d_fmap MacAdamGridPoints(int divisions, double magnification)
{
    // Beyond this the grid would be far finer than the ellipses it places.
    constexpr int kMaxDivisions = 100;
    S2d_fmap table;
    // An out-of-range count gives an empty table, which AutoFillMacAdamGrid treats as a failure.
    if (divisions < 1 || divisions > kMaxDivisions) {
        return table;
    }
    // With d divisions the grid has 6d by 6d candidates spaced 0.1/d apart, so v runs from 0 to
    // just under 0.6. For example, d = 2 gives 12 lines with a step of 0.05.
    const int lines = 6 * divisions;
    const double step = 0.1 / divisions;
    std::vector<Point2D> kept;
    for (int j = 0; j < lines; ++j) {
        for (int k = 0; k < lines; ++k) {
            // Odd k shifts u by half a step, which staggers alternate v rows.
            const double u = j * step + (k % 2 == 1 ? step * 0.5 : 0.0);
            const double v = k * step;
            // Inverts the CIE 1976 u', v' definition. For example, u' = 0.2 and v' = 0.45 give g =
            // 1.2 − 7.2 + 12 = 6, so x = 1.8/6 = 0.3 and y = 1.8/6 = 0.3.
            const double g = 6.0 * u - 16.0 * v + 12.0;
            // A zero denominator maps to a point far outside the triangle, so the point is dropped
            // by the test below.
            const Point2D p = g == 0.0 ? Point2D{-10000.0, -10000.0} : Point2D{9.0 * u / g, 4.0 * v / g};
            if (MacAdamValidityTriangle().Contains(p)) {
                kept.push_back(p);
            }
        }
    }
    const int rows = static_cast<int>(kept.size());
    // The columns are running number, x, y and magnification, which is the shape
    // AutoFillMacAdamGrid requires of the list.
    table.Allocate(4, rows);
    for (int r = 0; r < rows; ++r) {
        table.Cell(r, 0) = r;
        table.Cell(r, 1) = kept[static_cast<std::size_t>(r)].x;
        table.Cell(r, 2) = kept[static_cast<std::size_t>(r)].y;
        table.Cell(r, 3) = magnification;
    }
    return table;
}

bool AutoFillMacAdamGrid(S2d_fmap& list, int divisions, double magnification)
{
    // A list of any other shape is left untouched rather than reshaped.
    if (list.Columns() != 4) {
        return false;
    }
    S2d_fmap grid = MacAdamGridPoints(divisions, magnification);
    if (grid.Rows() < 1) {
        return false;
    }
    // The whole list is replaced, not appended to.
    list = grid;
    return true;
}

}  // namespace Brisol
