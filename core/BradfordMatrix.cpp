/*
 * Computes the Bradford adaptation the header describes. Both whites are passed through the cone
 * matrix, and the ratio of their responses scales cone space between Ma and its inverse. Every
 * failure still hands back the 3 x 3 matrix from SetSize.
 */
#include "core/BradfordMatrix.h"

#include <array>

namespace Brisol {
namespace {

using Vector3 = std::array<double, 3>;

MMatrixUt BradfordConeMatrix()
{
    MMatrixUt ma;
    ma.Set3x3(0.8951, 0.2664, -0.1614,
              -0.7502, 1.7135, 0.0367,
              0.0389, -0.0685, 1.0296);
    return ma;
}

bool IsRowOfThree(const MMatrixUt& white)
{
    return white.Rows() == 1 && white.Columns() == 3;
}

Vector3 ConeResponse(const MMatrixUt& ma, const MMatrixUt& white)
{
    Vector3 cone{};
    for (int i = 0; i < 3; ++i) {
        for (int k = 0; k < 3; ++k) {
            // The white is a row, so this is Ma times the white as a column.
            cone[static_cast<std::size_t>(i)] += ma(i, k) * white(0, k);
        }
    }
    return cone;
}

}  // namespace

bool MakeBradfordMatrix(const MMatrixUt& firstWhite, const MMatrixUt& secondWhite, MMatrixUt& result)
{
    MMatrixUt adaptation;
    adaptation.SetSize(3, 3);
    if (!IsRowOfThree(firstWhite) || !IsRowOfThree(secondWhite)) {
        result = adaptation;
        return false;
    }
    const MMatrixUt ma = BradfordConeMatrix();
    // Invert works in place on the copy, so ma stays usable; Invert answering 0.0 counts as
    // failure.
    MMatrixUt maInverse = ma;
    const Vector3 c1 = ConeResponse(ma, firstWhite);
    const Vector3 c2 = ConeResponse(ma, secondWhite);
    // A zero response of the first white would be a divisor below; a zero in the second white is
    // allowed.
    if (maInverse.Invert() == 0.0 || c1[0] == 0.0 || c1[1] == 0.0 || c1[2] == 0.0) {
        result = adaptation;
        return false;
    }
    // A(i, j) = sum over k of MaInverse(i, k) c2[k] / c1[k] Ma(k, j); the result holds A(j, i).
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            double sum = 0.0;
            for (int k = 0; k < 3; ++k) {
                const auto kk = static_cast<std::size_t>(k);
                sum += maInverse(i, k) * (c2[kk] / c1[kk]) * ma(k, j);
            }
            // Stored transposed, so a row vector times result adapts it.
            adaptation(j, i) = sum;
        }
    }
    result = adaptation;
    return true;
}

}  // namespace Brisol
