#pragma once
// The two tables that the image resampler reads: Lanczos-3 weights and an sRGB decoding table.
#include <array>

namespace Brisol {

// Entry m is 100 L3(r) rounded half away from zero, r = sqrt(m / 52.029136657714844), so that the
// last entry lies at r = 3.1; L3(0) = 1, L3(r) = sin(pi r / 3) sin(pi r) / ((pi r)^2 / 3) below
// r = 3 and 0 from there on. The outer lobe is negative.
const std::array<int, 501>& LanczosWeightTable();

// Entry i is the linear light of the 8-bit sRGB code i in single precision.
const std::array<float, 256>& ResampleDecodeTable();

// Builds both tables. They are also built on first use; the application calls this once at
// start-up so that no image job pays for it. Afterwards they are read-only and any thread may read.
void InitResampleTables();

}  // namespace Brisol
