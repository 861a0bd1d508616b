#pragma once
// An RGB system described by the chromaticities of its primaries and white: the XYZ of each
// primary, the white XYZ and the XYZ-to-RGB matrix, and the rule that turns linear RGB into a
// display-friendly triple. The renderer's display-colour engine builds on it; the RGBW item uses it.
#include "core/ColorTriple.h"
#include "core/MMatrixUt.h"
#include "core/S2d_fmap.h"

namespace Brisol {

// How CSpaceXY::ToDisplayRgb darkens colours whose two strongest components are close.
class ColorViewPaintCondition {
public:
    virtual ~ColorViewPaintCondition() = default;

    int paintKind = 0;       // set and read by the display-colour engine
    int curve = 1;           // 2 square root, 1 power 0.625, any other value linear
    double strength = 10.0;
    double threshold = 0.7;
};

// Scales (r, g, b) so that its largest component is 1, then darkens it by `condition` when its
// middle component comes close to that. A triple whose largest component is 0 stays.
void ShapeByPaintCondition(const ColorViewPaintCondition& condition, double& r, double& g, double& b);

class CSpaceXY {
public:
    CSpaceXY();
    virtual ~CSpaceXY() = default;

    // Stores the chromaticities and derives the primaries' XYZ (scaled so that they sum to the
    // white of luminance `whiteY`), the white XYZ and the inverse matrix. False for a white with
    // y = 0 or primaries that span no space (the inverse matrix then stays as it was).
    bool SetPrimaries(double rx, double ry, double gx, double gy, double bx, double by, double wx, double wy,
                      double whiteY);
    // XYZ-to-RGB := inverse of the matrix whose columns are the primaries' XYZ. False, leaving the
    // matrix as it was, when they are singular.
    bool UpdateInverseMatrix();
    // Takes the XYZ of the three primaries as they are and builds XYZ-to-RGB from them; false, the
    // matrix unchanged, when they are singular.
    bool SetPrimaryColumns(const ColorTriple& red, const ColorTriple& green, const ColorTriple& blue);
    // Scales the triple so that its largest component is 1 and darkens it by the paint condition
    // when its middle component comes close to that. A triple whose largest component is 0 stays.
    void ToDisplayRgb(double& r, double& g, double& b) const;
    // A 10 x 10 shade map from (-1.3, -1.3) in steps of 0.2, every cell 0.8.
    void ResetShadeMap();

    double Rx() const { return rx_; }
    double Ry() const { return ry_; }
    double Gx() const { return gx_; }
    double Gy() const { return gy_; }
    double Bx() const { return bx_; }
    double By() const { return by_; }
    double Wx() const { return wx_; }
    double Wy() const { return wy_; }
    const ColorTriple& RedColumn() const { return red_; }
    const ColorTriple& GreenColumn() const { return green_; }
    const ColorTriple& BlueColumn() const { return blue_; }
    const ColorTriple& WhiteXyz() const { return white_; }
    // 3 x 3, rows giving R, G, B from X, Y, Z.
    const MMatrixUt& XyzToRgb() const { return xyzToRgb_; }
    const S2d_fmap& ShadeMap() const { return shadeMap_; }

    ColorViewPaintCondition paintCondition;

private:
    double rx_ = 0.0, ry_ = 0.0, gx_ = 0.0, gy_ = 0.0, bx_ = 0.0, by_ = 0.0, wx_ = 0.0, wy_ = 0.0;
    MMatrixUt xyzToRgb_;
    ColorTriple red_;
    ColorTriple green_;
    ColorTriple blue_;
    ColorTriple white_;
    S2d_fmap shadeMap_;
};

}  // namespace Brisol
