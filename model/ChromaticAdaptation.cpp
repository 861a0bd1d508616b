/*
 * Converts two whites to X, Y, Z, has the shared Bradford routine build its matrix for row
 * vectors, and transposes that into the column-vector matrix A that AdaptTristimulus applies.
 * BuildAdaptationMatrix builds into a local and writes its output only after every entry has
 * passed the finiteness check. AdaptTristimulus reads at most the 3 by 3 corner of whatever matrix
 * it is given.
 */
#include "model/ChromaticAdaptation.h"

#include <cmath>

#include "core/BradfordMatrix.h"

namespace Brisol {

bool WhiteToTristimulus(const Tristimulus& white, WhiteForm form, Tristimulus& xyz)
{
    switch (form) {
    case WhiteForm::Tristimulus:
        xyz = white;
        return true;
    case WhiteForm::Chromaticity: {
        const double x = white[0];
        const double y = white[1];
        // The negated test also rejects a NaN y, which a plain y <= 0 test would let through.
        if (!(y > 0.0)) {
            return false;
        }
        // For the white 0.3127, 0.3290 this gives X = 0.3127 / 0.3290 ≈ 0.9505, Y = 1 and Z =
        // 0.3583 / 0.3290 ≈ 1.0891.
        xyz = {x / y, 1.0, (1.0 - x - y) / y};
        return true;
    }
    }
    // Reached only for a form value other than the enum's two named ones.
    return false;
}

AdaptationBuild BuildAdaptationMatrix(const Tristimulus& first, const Tristimulus& second, WhiteForm form,
                                      MMatrixUt& a)
{
    Tristimulus firstXyz{};
    Tristimulus secondXyz{};
    if (!WhiteToTristimulus(first, form, firstXyz) || !WhiteToTristimulus(second, form, secondXyz)) {
        return AdaptationBuild::BadWhite;
    }
    MMatrixUt firstRow;
    MMatrixUt secondRow;
    firstRow.SetSize(3, 1);
    secondRow.SetSize(3, 1);
    for (int k = 0; k < 3; ++k) {
        firstRow(0, k) = firstXyz[static_cast<std::size_t>(k)];
        secondRow(0, k) = secondXyz[static_cast<std::size_t>(k)];
    }
    // The shared routine answers the transpose of A (for row vectors); the item keeps A itself.
    MMatrixUt transposed;
    if (!MakeBradfordMatrix(firstRow, secondRow, transposed)) {
        return AdaptationBuild::NoConeResponse;
    }
    MMatrixUt built;
    built.SetSize(3, 3);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            built(i, j) = transposed(j, i);
            if (!std::isfinite(built(i, j))) {
                // A cone response so close to 0 that its ratio overflows is no better than 0.
                return AdaptationBuild::NoConeResponse;
            }
        }
    }
    a = built;
    return AdaptationBuild::Built;
}

Tristimulus AdaptTristimulus(const MMatrixUt& a, const Tristimulus& v)
{
    Tristimulus result{};
    // A smaller matrix reads fewer entries, and rows it lacks leave their results at 0.
    const int rows = a.Rows() < 3 ? a.Rows() : 3;
    const int columns = a.Columns() < 3 ? a.Columns() : 3;
    for (int i = 0; i < rows; ++i) {
        double sum = 0.0;
        for (int j = 0; j < columns; ++j) {
            sum += a(i, j) * v[static_cast<std::size_t>(j)];
        }
        result[static_cast<std::size_t>(i)] = sum;
    }
    return result;
}

}  // namespace Brisol
