#include "core/PlanckianLocus.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <thread>

#include "core/CMultiThreadArray.h"
#include "core/ColorFormulas.h"
#include "core/ColorMatchingFunctions.h"
#include "core/ObserverTables.h"

namespace Brisol {
namespace {

bool IsTemperature(double temperature)
{
    return temperature > 0.0 && std::isfinite(temperature);
}

// The wavelength in metres and the fifth power of the wavelength in units of 10 micrometres.
struct PlanckWavelength {
    double metres;
    double fifthPower;
};

PlanckWavelength PlanckWavelengthAt(double wavelength)
{
    const double metres = wavelength * 1e-9;
    const double l = metres * 100000.0;
    return {metres, l * l * l * l * l};
}

// Proportional to the spectral radiance at one wavelength.
double PlanckSample(const PlanckWavelength& w, double temperature, double c2)
{
    const double d = c2 / (w.metres * temperature);
    // exp(d) - 1 loses precision for small d (high temperatures); expm1 keeps it.
    const double e = d > 1.0 ? std::exp(d) - 1.0 : std::expm1(d);
    return 1.0 / (w.fifthPower * e);
}

// The wavelength terms on the grid of the colour-matching functions, which is the same for every
// observer; worked out once, with the very operations of PlanckWavelengthAt.
struct CmfGridWavelengths {
    std::array<PlanckWavelength, data::kCmfRowCount> at{};
    double start = 0.0;
    double step = 0.0;
};

const CmfGridWavelengths& GridWavelengths()
{
    static const CmfGridWavelengths grid = [] {
        CmfGridWavelengths g;
        const ColorMatchingTable table;
        g.start = table.Start();
        g.step = table.Step();
        for (std::size_t j = 0; j < g.at.size(); ++j) {
            g.at[j] = PlanckWavelengthAt(g.start + static_cast<double>(j) * g.step);
        }
        return g;
    }();
    return grid;
}

}  // namespace

bool FillPlanckSpectrum(S2d_fmap& table, double temperature, bool oldC2)
{
    if (!IsTemperature(temperature) || table.Rows() != 1 || table.Columns() < 1) {
        return false;
    }
    if (!table.HasCells() && !table.Allocate(table.Columns())) {
        return false;
    }
    const double c2 = oldC2 ? kPlanckC2Old : kPlanckC2;
    const double start = table.columnAxis.start;
    const double step = table.columnAxis.step;
    const std::span<double> samples = table.Row(0);
    for (std::size_t j = 0; j < samples.size(); ++j) {
        samples[j] = PlanckSample(PlanckWavelengthAt(start + static_cast<double>(j) * step), temperature, c2);
    }
    return true;
}

// The same sums as FillPlanckSpectrum on the grid of the functions followed by
// IntegrateSpectrumXyz, in one pass without a table: the locus search evaluates this dozens of times
// per point.
void BlackbodyXy(const ColorMatchingSet& cmf, double& x, double& y, double temperature, bool oldC2)
{
    double X = 0.0;
    double Y = 0.0;
    double Z = 0.0;
    if (IsTemperature(temperature)) {
        const double c2 = oldC2 ? kPlanckC2Old : kPlanckC2;
        const CmfGridWavelengths& grid = GridWavelengths();
        const double step = grid.step;
        // The functions never reach beyond the compiled grid.
        const int count = std::min(cmf.x.Count(), static_cast<int>(grid.at.size()));
        for (int j = 0; j < count; ++j) {
            const double sample = PlanckSample(grid.at[static_cast<std::size_t>(j)], temperature, c2);
            X += sample * cmf.x[j];
            Y += sample * cmf.y[j];
            Z += sample * cmf.z[j];
        }
        X *= step;
        Y *= step;
        Z *= step;
    }
    TristimulusChromaticity(X, Y, Z, x, y);
}

void BlackbodyXy(double& x, double& y, double temperature, bool oldC2)
{
    BlackbodyXy(Spectral().cmf, x, y, temperature, oldC2);
}

void BlackbodyUv(const ColorMatchingSet& cmf, double& u, double& v, double temperature, bool oldC2)
{
    double x = 0.0;
    double y = 0.0;
    BlackbodyXy(cmf, x, y, temperature, oldC2);
    XyToUv(x, y, u, v);
}

void BlackbodyUv(double& u, double& v, double temperature, bool oldC2)
{
    BlackbodyUv(Spectral().cmf, u, v, temperature, oldC2);
}

void BuildPlanckianLocusTable()
{
    ObserverTables& tables = Spectral();
    const std::lock_guard colorTables(tables.colorTableLock);
    S2d_fmap& uTable = tables.planckU;
    S2d_fmap& vTable = tables.planckV;
    uTable.Allocate(kPlanckianSampleCount);
    vTable.Allocate(kPlanckianSampleCount);
    for (S2d_fmap* table : {&uTable, &vTable}) {
        table->columnAxis.start = kPlanckianStart;
        table->columnAxis.step = kPlanckianStep;
    }
    const std::span<double> us = uTable.Row(0);
    const std::span<double> vs = vTable.Row(0);
    if (us.size() != static_cast<std::size_t>(kPlanckianSampleCount) || vs.size() != us.size()) {
        return;
    }
    // Five thousand spectra to integrate: each worker takes its own samples. The table is built at
    // start-up, before the user's worker limit is read, so it uses the processors there are.
    constexpr int kSamplesPerChunk = 250;
    const int workers = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    RunParallelLoop(workers, 0, (kPlanckianSampleCount + kSamplesPerChunk - 1) / kSamplesPerChunk, [&](int chunk) {
        const int last = std::min(kPlanckianSampleCount, (chunk + 1) * kSamplesPerChunk);
        for (int i = chunk * kSamplesPerChunk; i < last; ++i) {
            BlackbodyUv(tables.cmf, us[i], vs[i], 1.0 / (kPlanckianStart + i * kPlanckianStep), false);
        }
    });
}

}  // namespace Brisol
