#pragma once
// MacAdam ellipses: the reference table of the 31 published ellipses, the ellipse interpolated at
// any CIE 1931 x, y point from it, the triangle in which the interpolation is trusted, and the
// automatic grid of positions offered by the list of arbitrary ellipses.
#include <array>

#include "core/Point2D.h"
#include "core/S2d_fmap.h"
#include "core/Triangle2D.h"

namespace Brisol {

// One reference ellipse: centre (CIE 1931 x, y), semi-axes a and b in x, y units, the angle of the
// a axis in degrees, and the residuals of a, b and angle (the cubic model at the centre minus the
// row's value).
struct MacAdamReferenceRow {
    double x;
    double y;
    double a;
    double b;
    double angle;
    double residualA;
    double residualB;
    double residualAngle;
};

// Rows 0 to 24: the MacAdam 1942 ellipses; rows 25 to 30: those of IEC 60081 Annex D.
inline constexpr int kMacAdam1942Count = 25;
inline constexpr int kMacAdamIecCount = 6;
inline constexpr int kMacAdamReferenceCount = kMacAdam1942Count + kMacAdamIecCount;
extern const std::array<MacAdamReferenceRow, kMacAdamReferenceCount> kMacAdamReference;

// The monomials of a point that the interpolation works with: x, y, x², xy, y², x³, y³, x⁴, y⁴,
// x²y, xy², x²y², x³y and xy³.
struct MacAdamMonomials {
    double x = 0.0;
    double y = 0.0;
    double x2 = 0.0;
    double xy = 0.0;
    double y2 = 0.0;
    double x3 = 0.0;
    double y3 = 0.0;
    double x4 = 0.0;
    double y4 = 0.0;
    double x2y = 0.0;
    double xy2 = 0.0;
    double x2y2 = 0.0;
    double x3y = 0.0;
    double xy3 = 0.0;

    static MacAdamMonomials Of(double x, double y);
};

// The ellipse at a point: the cubic model corrected by the residuals of the reference rows weighted
// by the inverse fourth power of their distance (row 28's angle counts one hundredth); on a
// reference centre the row's own values. The caller tests the point against the validity triangle.
void InterpolateMacAdamEllipse(const MacAdamMonomials& point, double& a, double& b, double& angle);

// The triangle of CIE 1931 x, y points with (0.115, 0.75), (0.155, 0.05) and (0.63, 0.28) as
// corners, border included, in which interpolated ellipses are made.
const Triangle2D& MacAdamValidityTriangle();

// The automatic grid: 6 d lines per axis in CIE 1976 u', v' with the step 0.1 / d (every odd row
// shifted by half a step), converted to x, y; the points inside the validity triangle become rows
// (running number, x, y, magnification m) of a 4-column table. Divisions below 1 give no rows.
S2d_fmap MacAdamGridPoints(int divisions, double magnification);

// The position list's Auto Fill: a list of 4 columns becomes the automatic grid when the grid keeps
// at least one point; otherwise the list stays as it was. True when it was replaced.
bool AutoFillMacAdamGrid(S2d_fmap& list, int divisions, double magnification);

}  // namespace Brisol
