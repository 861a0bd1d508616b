/*
 * Derives an RGB system's primary XYZ columns from chromaticities, scaled so that the three add up
 * to the white, and keeps XYZ-to-RGB as their inverse. SetPrimaries and SetPrimaryColumns both end
 * in UpdateInverseMatrix, which replaces the stored matrix only when the inversion succeeds.
 * ToDisplayRgb shapes a triple by the public paint condition.
 */
#include "core/CSpaceXY.h"

#include <array>
#include <cmath>
#include <utility>

#include "core/LinearSolve3x3.h"

namespace Brisol {

CSpaceXY::CSpaceXY()
{
    // Identity until primaries are set, so XYZ maps to itself until a set succeeds.
    xyzToRgb_.Set3x3(1, 0, 0, 0, 1, 0, 0, 0, 1);
    ResetShadeMap();
}

bool CSpaceXY::SetPrimaries(double rx, double ry, double gx, double gy, double bx, double by, double wx, double wy,
                            double whiteY)
{
    rx_ = rx;
    ry_ = ry;
    gx_ = gx;
    gy_ = gy;
    bx_ = bx;
    by_ = by;
    wx_ = wx;
    wy_ = wy;
    red_ = {rx, ry, 1.0 - rx - ry};
    green_ = {gx, gy, 1.0 - gx - gy};
    blue_ = {bx, by, 1.0 - bx - by};
    // Checked after the columns are stored, so a false here leaves new unscaled columns beside the
    // old matrix.
    if (wy == 0.0) {
        return false;
    }
    white_ = {whiteY * wx / wy, whiteY, whiteY * (1.0 - wx - wy) / wy};
    const std::array<double, 9> columns = {red_.first,   red_.second,   red_.third,  green_.first, green_.second,
                                           green_.third, blue_.first,   blue_.second, blue_.third};
    std::array<double, 3> scale{};
    // Finds s with s0·red + s1·green + s2·blue = white, so each scaled column is that primary's
    // share of the white.
    if (!SolveLinear3x3({white_.first, white_.second, white_.third}, columns, scale)) {
        return false;
    }
    const auto scaled = [](const ColorTriple& column, double s) {
        return ColorTriple{column.first * s, column.second * s, column.third * s};
    };
    red_ = scaled(red_, scale[0]);
    green_ = scaled(green_, scale[1]);
    blue_ = scaled(blue_, scale[2]);
    return UpdateInverseMatrix();
}

bool CSpaceXY::SetPrimaryColumns(const ColorTriple& red, const ColorTriple& green, const ColorTriple& blue)
{
    red_ = red;
    green_ = green;
    blue_ = blue;
    return UpdateInverseMatrix();
}

bool CSpaceXY::UpdateInverseMatrix()
{
    MMatrixUt inverse;
    inverse.Set3x3(red_.first, green_.first, blue_.first, red_.second, green_.second, blue_.second, red_.third,
                   green_.third, blue_.third);
    // A return of 0 from Invert marks singular columns; xyzToRgb_ keeps its old value.
    if (inverse.Invert() == 0.0) {
        return false;
    }
    xyzToRgb_ = inverse;
    return true;
}

void ShapeByPaintCondition(const ColorViewPaintCondition& c, double& r, double& g, double& b)
{
    // Three compare-and-swap steps order the components: largest, middle, smallest.
    double largest = r, middle = g, smallest = b;
    if (middle > largest) {
        std::swap(largest, middle);
    }
    if (smallest > middle) {
        std::swap(middle, smallest);
    }
    if (middle > largest) {
        std::swap(largest, middle);
    }
    if (largest == 0.0) {
        return;
    }
    // With threshold 0.7, curve 1 and strength 10, a middle at 0.9 of the largest gives d = 0.1 /
    // 0.3 ≈ 0.333, shaped ≈ 0.503 and gain ≈ 10.503 / 11 ≈ 0.955. Equal components give the lowest
    // gain, 10 / 11.
    const double middleRatio = middle / largest;
    r /= largest;
    g /= largest;
    b /= largest;
    if (middleRatio > c.threshold) {
        const double d = (1.0 - middleRatio) / (1.0 - c.threshold);
        const double shaped = c.curve == 2 ? std::sqrt(d) : c.curve == 1 ? std::pow(d, 0.625) : d;
        const double gain = (shaped + c.strength) / (c.strength + 1.0);
        r *= gain;
        g *= gain;
        b *= gain;
    }
}

void CSpaceXY::ToDisplayRgb(double& r, double& g, double& b) const
{
    ShapeByPaintCondition(paintCondition, r, g, b);
}

void CSpaceXY::ResetShadeMap()
{
    shadeMap_.Allocate(10, 10);
    shadeMap_.columnAxis.start = -1.3;
    shadeMap_.columnAxis.step = 0.2;
    shadeMap_.rowAxis.start = -1.3;
    shadeMap_.rowAxis.step = 0.2;
    for (int row = 0; row < shadeMap_.Rows(); ++row) {
        for (double& cell : shadeMap_.Row(row)) {
            cell = 0.8;
        }
    }
}

}  // namespace Brisol
