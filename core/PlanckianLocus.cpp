#include "core/PlanckianLocus.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <thread>

#include "core/BuiltTables.h"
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

// The denominator exp(d) - 1, d = c2 / (lambda T), of Planck's law.
double PlanckDenominator(const PlanckWavelength& w, double temperature, double c2)
{
    const double d = c2 / (w.metres * temperature);
    // exp(d) - 1 loses precision for small d (high temperatures); expm1 keeps it.
    return d > 1.0 ? std::exp(d) - 1.0 : std::expm1(d);
}

// Proportional to the spectral radiance at one wavelength.
double PlanckSample(const PlanckWavelength& w, double temperature, double c2)
{
    return 1.0 / (w.fifthPower * PlanckDenominator(w, temperature, c2));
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

// The chromaticity of sums X, Y, Z taken on the grid of the functions.
void ChromaticityOfSums(double X, double Y, double Z, double& x, double& y)
{
    const double step = GridWavelengths().step;
    TristimulusChromaticity(X * step, Y * step, Z * step, x, y);
}

// The functions never reach beyond the compiled grid.
int GridCount(const ColorMatchingSet& cmf)
{
    return std::min(cmf.x.Count(), static_cast<int>(GridWavelengths().at.size()));
}

// Consecutive table samples integrated from one exactly computed start: see BuildPlanckianLocusTable.
constexpr int kSamplesPerSeed = 64;

// The table's samples first .. last - 1 into us and vs.
void FillPlanckianRun(const ColorMatchingSet& cmf, int first, int last, std::span<double> us, std::span<double> vs)
{
    const CmfGridWavelengths& grid = GridWavelengths();
    const int count = GridCount(cmf);
    // Per wavelength, exp(d) - 1 for the current sample and the two constants of the step.
    std::array<double, data::kCmfRowCount> denominator{};
    std::array<double, data::kCmfRowCount> ratio{};
    std::array<double, data::kCmfRowCount> ratioLessOne{};
    const double firstTemperature = 1.0 / (kPlanckianStart + first * kPlanckianStep);
    for (int j = 0; j < count; ++j) {
        const PlanckWavelength& w = grid.at[static_cast<std::size_t>(j)];
        const double stepExponent = kPlanckC2 * kPlanckianStep / w.metres;
        denominator[j] = PlanckDenominator(w, firstTemperature, kPlanckC2);
        ratio[j] = std::exp(stepExponent);
        ratioLessOne[j] = std::expm1(stepExponent);
    }
    for (int i = first; i < last; ++i) {
        double X = 0.0;
        double Y = 0.0;
        double Z = 0.0;
        for (int j = 0; j < count; ++j) {
            const double sample = 1.0 / (grid.at[static_cast<std::size_t>(j)].fifthPower * denominator[j]);
            X += sample * cmf.x[j];
            Y += sample * cmf.y[j];
            Z += sample * cmf.z[j];
            // exp(d + s) - 1 = (exp(d) - 1) exp(s) + (exp(s) - 1)
            denominator[j] = denominator[j] * ratio[j] + ratioLessOne[j];
        }
        double x = 0.0;
        double y = 0.0;
        ChromaticityOfSums(X, Y, Z, x, y);
        XyToUv(x, y, us[i], vs[i]);
    }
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
        const int count = GridCount(cmf);
        for (int j = 0; j < count; ++j) {
            const double sample = PlanckSample(grid.at[static_cast<std::size_t>(j)], temperature, c2);
            X += sample * cmf.x[j];
            Y += sample * cmf.y[j];
            Z += sample * cmf.z[j];
        }
    }
    ChromaticityOfSums(X, Y, Z, x, y);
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

void WorkOutPlanckianLocus(const ColorMatchingSet& cmf, std::span<double> us, std::span<double> vs)
{
    if (us.size() != static_cast<std::size_t>(kPlanckianSampleCount) || vs.size() != us.size()) {
        return;
    }
    // Five thousand spectra to integrate. The exponent c2 / (lambda T) of sample i is linear in i
    // (the table steps evenly in 1 / T), so each wavelength's exp(d) - 1 follows from the previous
    // sample's with one multiply-add instead of an exp. Every run of samples starts again from the
    // exact value, which keeps the rounding the steps gather far below the table's precision. The
    // table can be worked out before the user's worker limit is read (at start-up, where no built
    // table stands in), so it uses the processors there are.
    const int runs = (kPlanckianSampleCount + kSamplesPerSeed - 1) / kSamplesPerSeed;
    const int workers = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    RunSelfServedLoop(workers, 0, runs, [&](int run) {
        const int first = run * kSamplesPerSeed;
        FillPlanckianRun(cmf, first, std::min(kPlanckianSampleCount, first + kSamplesPerSeed), us, vs);
    });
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
    const BuiltTables* built = InstalledBuiltTables();
    if (built != nullptr && tables.standardObserver == 2 && built->planckU1931.size() == us.size() &&
        built->planckV1931.size() == vs.size()) {
        std::copy(built->planckU1931.begin(), built->planckU1931.end(), us.begin());
        std::copy(built->planckV1931.begin(), built->planckV1931.end(), vs.begin());
        return;
    }
    WorkOutPlanckianLocus(tables.cmf, us, vs);
}

}  // namespace Brisol
