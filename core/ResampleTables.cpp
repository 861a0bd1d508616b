/*
 * Builds the resampler's Lanczos-3 weight table and sRGB decode table as function-local statics.
 * The first call to an accessor computes its table, and every later call returns the same array.
 */
#include "core/ResampleTables.h"

#include <cmath>
#include <numbers>

#include "core/SaturatedInt.h"
#include "core/SrgbTables.h"

namespace Brisol {
namespace {

double Lanczos3(double r)
{
    // At r = 0 the formula would divide zero by zero, so the limit 1 is returned.
    if (r == 0.0) {
        return 1.0;
    }
    if (r >= 3.0) {
        return 0.0;
    }
    const double x = std::numbers::pi * r;
    return std::sin(x / 3.0) * std::sin(x) / (x * x / 3.0);
}

std::array<int, 501> MakeLanczosWeights()
{
    std::array<int, 501> weights{};
    // Index m stands for a squared distance. Entries from 469 on have r above 3 and are 0, since 9
    // x 52.03 is about 468.3.
    for (std::size_t m = 0; m < weights.size(); ++m) {
        weights[m] = SaturatedRound(100.0 * Lanczos3(std::sqrt(static_cast<double>(m) / 52.029136657714844)));
    }
    return weights;
}

std::array<float, 256> MakeDecodeTable()
{
    std::array<float, 256> table{};
    for (std::size_t i = 0; i < table.size(); ++i) {
        // Each entry of the shared sRGB table is narrowed to float.
        table[i] = static_cast<float>(SrgbDecodeTable()[i]);
    }
    return table;
}

}  // namespace

const std::array<int, 501>& LanczosWeightTable()
{
    static const std::array<int, 501> weights = MakeLanczosWeights();
    return weights;
}

const std::array<float, 256>& ResampleDecodeTable()
{
    static const std::array<float, 256> table = MakeDecodeTable();
    return table;
}

void InitResampleTables()
{
    // Calling both accessors is enough, since each builds its static on first call. C++ makes that
    // initialisation safe when threads race.
    LanczosWeightTable();
    ResampleDecodeTable();
}

}  // namespace Brisol
