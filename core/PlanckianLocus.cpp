#include "core/PlanckianLocus.h"

#include <cmath>
#include <span>

#include "core/ColorMatchingFunctions.h"
#include "core/SpectralTables.h"

namespace Brisol {
namespace {

void XyToUv1960(double x, double y, double& u, double& v)
{
    const double d = -2.0 * x + 12.0 * y + 3.0;
    if (d == 0.0) {
        u = -10000.0;
        v = -10000.0;
        return;
    }
    u = 4.0 * x / d;
    v = 6.0 * y / d;
}

// A one-row table on the grid of a colour-matching function.
S2d_fmap SpectrumOnGrid(const ColorMatchingTable& cmf)
{
    S2d_fmap spectrum(cmf.Count());
    spectrum.columnAxis.start = cmf.Start();
    spectrum.columnAxis.step = cmf.Step();
    return spectrum;
}

}  // namespace

bool FillPlanckSpectrum(S2d_fmap& table, double temperature, bool oldC2)
{
    if (!(temperature > 0.0) || !std::isfinite(temperature) || table.Rows() != 1 || table.Columns() < 1) {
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
        const double wavelength = (start + static_cast<double>(j) * step) * 1e-9;  // metres
        const double d = c2 / (wavelength * temperature);
        const double l = wavelength * 100000.0;
        // exp(d) - 1 loses precision for small d (high temperatures); expm1 keeps it.
        const double e = d > 1.0 ? std::exp(d) - 1.0 : std::expm1(d);
        samples[j] = 1.0 / (l * l * l * l * l * e);
    }
    return true;
}

void BlackbodyXy(const ColorMatchingSet& cmf, double& x, double& y, double temperature, bool oldC2)
{
    S2d_fmap spectrum = SpectrumOnGrid(cmf.x);
    FillPlanckSpectrum(spectrum, temperature, oldC2);
    double X = 0.0;
    double Y = 0.0;
    double Z = 0.0;
    IntegrateSpectrumXyz(cmf, spectrum, X, Y, Z, true);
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
    XyToUv1960(x, y, u, v);
}

void BlackbodyUv(double& u, double& v, double temperature, bool oldC2)
{
    BlackbodyUv(Spectral().cmf, u, v, temperature, oldC2);
}

void BuildPlanckianLocusTable()
{
    SpectralTables& tables = Spectral();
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
    S2d_fmap spectrum = SpectrumOnGrid(tables.cmf.x);
    for (int i = 0; i < kPlanckianSampleCount; ++i) {
        const double temperature = 1.0 / (kPlanckianStart + i * kPlanckianStep);
        if (temperature > 0.0) {
            FillPlanckSpectrum(spectrum, temperature, false);
        }
        double X = 0.0;
        double Y = 0.0;
        double Z = 0.0;
        IntegrateSpectrumXyz(tables.cmf, spectrum, X, Y, Z, false);
        double x = 0.0;
        double y = 0.0;
        TristimulusChromaticity(X, Y, Z, x, y);
        XyToUv1960(x, y, us[i], vs[i]);
    }
}

}  // namespace Brisol
