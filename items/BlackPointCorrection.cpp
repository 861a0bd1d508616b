/*
 * Corrects an RGB system's primaries for a black point by one of four rules chosen by an integer
 * mode. Small triple helpers do the vector arithmetic. PrimariesLessBlack subtracts the black and
 * checks that every component stays positive, and two of the rules share it.
 * CorrectPrimariesForBlack builds the new primaries in a local result, sets the new white as their
 * sum, and writes to `corrected` only after the chosen rule has succeeded.
 */
#include "items/BlackPointCorrection.h"

#include <array>
#include <cstddef>

#include "core/CFormat.h"
#include "core/LinearSolve3x3.h"

namespace Brisol {
namespace {

ColorTriple Scaled(double s, const ColorTriple& v)
{
    return {s * v.first, s * v.second, s * v.third};
}

ColorTriple Minus(const ColorTriple& a, const ColorTriple& b)
{
    return {a.first - b.first, a.second - b.second, a.third - b.third};
}

ColorTriple Sum(const ColorTriple& a, const ColorTriple& b, const ColorTriple& c)
{
    return {a.first + b.first + c.first, a.second + b.second + c.second, a.third + b.third + c.third};
}

std::array<double, 3> AsArray(const ColorTriple& v)
{
    return {v.first, v.second, v.third};
}

// R - K, G - K, B - K; every component must be positive. Refused with the row (X, Y, Z) and
// column (R, G, B) of the first element in row order that is not.
bool PrimariesLessBlack(const RgbwPrimaries& source, const ColorTriple& black, RgbwPrimaries& less,
                        std::string& error)
{
    less.red = Minus(source.red, black);
    less.green = Minus(source.green, black);
    less.blue = Minus(source.blue, black);
    const std::array<std::array<double, 3>, 3> columns = {AsArray(less.red), AsArray(less.green),
                                                          AsArray(less.blue)};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            // The negated test also refuses NaN components. The outer loop runs over X, Y, Z and
            // the inner over R, G, B, so a zero Y in green is reported as row 1, column 1.
            if (!(columns[column][row] > 0.0)) {
                error = CFormat("there is Zero in RGB system %d %d ", static_cast<int>(row),
                                static_cast<int>(column));
                return false;
            }
        }
    }
    return true;
}

}  // namespace

bool CorrectPrimariesForBlack(int mode, const RgbwPrimaries& source, const ColorTriple& black,
                              RgbwPrimaries& corrected, std::string& error)
{
    RgbwPrimaries result;
    switch (static_cast<BlackCorrectionMode>(mode)) {
    case BlackCorrectionMode::BLACK_SMP_ADD:
        result = source;
        break;
    case BlackCorrectionMode::BLACK_CNT_WHITE: {
        // Primary j's X, Y, Z go to elements 3*j to 3*j+2, so elements 3 to 5 hold green's
        // components.
        std::array<double, 9> columns{};
        const std::array<ColorTriple, 3> primaries = {source.red, source.green, source.blue};
        for (std::size_t j = 0; j < 3; ++j) {
            const std::array<double, 3> column = AsArray(primaries[j]);
            for (std::size_t i = 0; i < 3; ++i) {
                columns[3 * j + i] = column[i];
            }
        }
        std::array<double, 3> scale{};
        // The three factors s come from the system s0 R + s1 G + s2 B = W - K, so the scaled
        // primaries plus K give back the source white. Any solver failure is reported as dependent
        // primaries.
        if (!SolveLinear3x3(AsArray(Minus(source.white, black)), columns, scale)) {
            error = "RGB primaries are not independent";
            return false;
        }
        result.red = Scaled(scale[0], source.red);
        result.green = Scaled(scale[1], source.green);
        result.blue = Scaled(scale[2], source.blue);
        break;
    }
    case BlackCorrectionMode::BLACK_CNT_PRIM:
        if (!PrimariesLessBlack(source, black, result, error)) {
            return false;
        }
        break;
    case BlackCorrectionMode::BLACK_CNT_WLUMI: {
        RgbwPrimaries less;
        if (!PrimariesLessBlack(source, black, less, error)) {
            return false;
        }
        // Every component of R - K, G - K, B - K is positive, so their luminance sum is too.
        const double luminance = less.red.second + less.green.second + less.blue.second;
        // k maps the summed Y of the reduced primaries onto the white's Y less the black's. For
        // example, white Y 100, black Y 1 and reduced Ys 25, 55 and 10 (sum 90) give k = 99 / 90 =
        // 1.1.
        const double k = (source.white.second - black.second) / luminance;
        result.red = Scaled(k, less.red);
        result.green = Scaled(k, less.green);
        result.blue = Scaled(k, less.blue);
        break;
    }
    // An integer outside the four rules returns false with `error` left as it was.
    default:
        return false;
    }
    // Every rule ends here, so the new white is R' + G' + B', with the black not included.
    result.white = Sum(result.red, result.green, result.blue);
    corrected = result;
    return true;
}

}  // namespace Brisol
