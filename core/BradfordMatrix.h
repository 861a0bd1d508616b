#pragma once
// The linear Bradford chromatic adaptation between two whites.
#include "core/MMatrixUt.h"

namespace Brisol {

// Builds A = Ma^-1 diag(c2 / c1) Ma, where Ma is the Bradford cone matrix and c1 = Ma X1,
// c2 = Ma X2 are the cone responses of the two whites (each a 1 x 3 matrix X, Y, Z). `result`
// becomes A transposed (3 x 3), so that a row (X Y Z) multiplied by it is A (X Y Z) as a row.
// Answers false with a 3 x 3 zero result when a white is not 1 x 3 or a cone response of the first
// white is 0.
bool MakeBradfordMatrix(const MMatrixUt& firstWhite, const MMatrixUt& secondWhite, MMatrixUt& result);

}  // namespace Brisol
