#pragma once
// The MacAdam ellipse sets that the document's commands add to a diagram: a published set at a
// magnification, or ellipses interpolated at chosen CIE 1931 x, y points. Each call adds one
// Multipoint item whose points carry ellipse data (centre x, y, semi-axes a, b, angle).
#include <span>
#include <string>

namespace Brisol {

class ChromaticityFigure;

// A position of an interpolated ellipse and its magnification.
struct MacAdamPosition {
    double x = 0.0;
    double y = 0.0;
    double magnification = 1.0;
};

// "MacAdamEllipses x %3.0f" for an integral magnification, else "MacAdamEllipses x %f".
std::string MacAdamSetName(double magnification);

// Adds the 25 MacAdam 1942 ellipses (`iecSource` false) or the 6 IEC 60081 Annex D ellipses (true,
// angles to two decimals), a and b times the magnification. False when the diagram refuses the item.
bool InsertMacAdam25Items(ChromaticityFigure& diagram, double magnification, bool iecSource);

// Adds "MacAdamEllipses by interpolation": per position the interpolated ellipse times its
// magnification, or a = b = angle = 0 outside the validity triangle. False for no position or when
// the diagram refuses the item.
bool InsertArbitraryMacAdamItems(ChromaticityFigure& diagram, std::span<const MacAdamPosition> positions);

}  // namespace Brisol
