#pragma once
// The blackbody (Planckian) radiator: its spectrum, its chromaticity, and the program's table of the
// Planckian locus in CIE 1960 u, v.
#include <span>

#include "core/ColorMatchingTable.h"
#include "core/S2d_fmap.h"

namespace Brisol {

// Second radiation constants in metre-kelvin: the current one, and the older one that some
// colour-temperature scales are defined with.
constexpr double kPlanckC2 = 0.014388;
constexpr double kPlanckC2Old = 0.01438;

// Fills row 0 of a one-row table (sample j at start + j * step nm) with values proportional to the
// spectral radiance of a blackbody at `temperature` kelvin; storage is allocated when missing. False,
// leaving the table unchanged, for a temperature that is not a positive finite number or a table
// that is not one row of at least one sample.
bool FillPlanckSpectrum(S2d_fmap& table, double temperature, bool oldC2);

// x, y of the blackbody at `temperature` with the observer in force (or the given functions);
// (0, 0) when there is nothing to integrate.
void BlackbodyXy(double& x, double& y, double temperature, bool oldC2);
void BlackbodyXy(const ColorMatchingSet& cmf, double& x, double& y, double temperature, bool oldC2);

// CIE 1960 u, v of BlackbodyXy; both -10000 when the denominator -2x + 12y + 3 is 0.
void BlackbodyUv(double& u, double& v, double temperature, bool oldC2);
void BlackbodyUv(const ColorMatchingSet& cmf, double& u, double& v, double temperature, bool oldC2);

// Rebuilds the program's Planckian u and v tables for the observer in force (the CIE 1931
// observer's from the built-in tables when they are installed).
void BuildPlanckianLocusTable();

// The Planckian u and v tables of the observer with the functions `cmf`, worked out into `us` and
// `vs` (kPlanckianSampleCount samples each; left alone when of another size).
void WorkOutPlanckianLocus(const ColorMatchingSet& cmf, std::span<double> us, std::span<double> vs);

}  // namespace Brisol
