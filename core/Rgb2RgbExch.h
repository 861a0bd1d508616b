#pragma once
// Combines the matrices of two RGB systems into the one 3 x 3 matrix that takes values of the
// second system's space through the first: combined = first x inverse(second).
#include "core/ColorTriple.h"
#include "core/MMatrixUt.h"

namespace Brisol {

class Rgb2RgbExch {
public:
    Rgb2RgbExch();
    virtual ~Rgb2RgbExch() = default;

    // False, changing nothing, when the second matrix cannot be inverted or the two do not chain.
    bool BuildMatrix();

    MMatrixUt combined;       // 3 x 3, zero until built
    MMatrixUt first;          // set by the client
    ColorTriple firstBlack;   // carried for the client
    MMatrixUt second;         // set by the client
    ColorTriple secondBlack;  // carried for the client
    bool combinedValid = false;
};

}  // namespace Brisol
