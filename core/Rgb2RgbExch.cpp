/*
 * Holds three 3 x 3 matrices, zero from construction, and fills combined only when BuildMatrix
 * succeeds.
 */
#include "core/Rgb2RgbExch.h"

namespace Brisol {

Rgb2RgbExch::Rgb2RgbExch()
{
    combined.SetSize(3, 3);
    combined.SetZero();
    first.SetSize(3, 3);
    first.SetZero();
    second.SetSize(3, 3);
    second.SetZero();
}

bool Rgb2RgbExch::BuildMatrix()
{
    // Inverts a copy, so second stays as the client set it. A zero from Invert counts as failure.
    MMatrixUt inverse = second;
    if (inverse.Invert() == 0.0) {
        return false;
    }
    MMatrixUt product;
    if (!inverse.PreMultiply(first, product)) {
        return false;
    }
    combined = product;
    combinedValid = true;
    return true;
}

}  // namespace Brisol
