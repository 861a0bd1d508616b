#pragma once
// Chromatic adaptation between two whites by the linear Bradford transform, as every point item
// keeps it: the matrix A itself (not its transpose), applied to a column of X, Y, Z as A v.
#include <array>

#include "core/MMatrixUt.h"

namespace Brisol {

using Tristimulus = std::array<double, 3>;

// How a white is given: chromaticity x, y (Y taken as 1; the third value is not read) or X, Y, Z.
// No other value is used.
enum class WhiteForm : int { Chromaticity = 0, Tristimulus = 3 };

enum class AdaptationBuild {
    Built,
    BadWhite,        // an unknown white form, or a chromaticity white with y not positive
    NoConeResponse,  // the first white has a zero cone response: A would be infinite or undefined
};

// X, Y, Z of a white in the given form; false for an unknown form or a chromaticity y <= 0.
bool WhiteToTristimulus(const Tristimulus& white, WhiteForm form, Tristimulus& xyz);

// Builds A that takes colours seen under `first` to `second`. On any refusal `a` is left as it was.
AdaptationBuild BuildAdaptationMatrix(const Tristimulus& first, const Tristimulus& second, WhiteForm form,
                                      MMatrixUt& a);

// A v; entries that A lacks count as 0, so an empty matrix gives (0, 0, 0).
Tristimulus AdaptTristimulus(const MMatrixUt& a, const Tristimulus& v);

}  // namespace Brisol
