/*
 * Loads an observer's colour-matching tables into the shared ObserverTables while holding both of
 * its locks. From those tables it derives the spectrum-locus chromaticities, rebuilds the
 * Planckian tables, and then raises the replacement flag. The integration functions sum a spectrum
 * against each of the three functions, taken from the tables in force or from a given set. They
 * work sample by sample when the grids match, and otherwise by linear interpolation at each table
 * wavelength. CopySpectrumLocusXy exports the locus that the last load built.
 */
#include "core/ColorMatchingFunctions.h"

#include <span>

#include "core/Interpolate.h"
#include "core/PlanckianLocus.h"
#include "core/ProcessSharedValues.h"
#include "core/ObserverTables.h"

namespace Brisol {
namespace {

// The long-wavelength ends of the loci, which replace their last computed point.
struct LocusEnd {
    double x;
    double y;
};
constexpr LocusEnd kLocusEnd2deg{0.7347, 0.2653};
constexpr LocusEnd kLocusEnd10deg{0.72036, 0.27964};

double IntegrateComponent(const ColorMatchingTable& cmf, const S2d_fmap& spectrum, bool sameGridOnly)
{
    const std::span<const double> samples = spectrum.Samples();
    const int count = static_cast<int>(samples.size());
    const double start = spectrum.columnAxis.start;
    const double step = spectrum.columnAxis.step;
    double sum = 0.0;
    // On a matching grid the result is a Riemann sum: each sample times the table value, and the
    // total times the step.
    if (count == cmf.Count() && start == cmf.Start() && step == cmf.Step()) {
        for (int i = 0; i < count; ++i) {
            sum += samples[i] * cmf[i];
        }
        return step * sum;
    }
    if (sameGridOnly) {
        return 0.0;
    }
    for (int i = 0; i < cmf.Count(); ++i) {
        const double wavelength = cmf.Start() + i * cmf.Step();
        // This is the position measured in spectrum samples: a spectrum starting at 380 nm with a
        // 5 nm step puts 392 nm at 2.4. A zero step puts every wavelength at position 1.
        const double position = step != 0.0 ? (wavelength - start) / step : 1.0;
        // InterpolateLinear still decides through inRange whether a position is usable; only
        // usable positions add to the sum.
        if (position > -1.0 && position < count) {
            bool inRange = false;
            const double value = InterpolateLinear(samples, position, inRange);
            if (inRange) {
                sum += value * cmf[i];
            }
        }
    }
    // The table's step is used because this sum runs over the table's wavelengths, not the
    // spectrum's.
    return cmf.Step() * sum;
}

}  // namespace

void TristimulusChromaticity(double X, double Y, double Z, double& x, double& y)
{
    const double sum = X + Y + Z;
    // An all-zero stimulus gives (0, 0) instead of dividing by zero.
    if (sum == 0.0) {
        x = 0.0;
        y = 0.0;
        return;
    }
    x = X / sum;
    y = Y / sum;
}

void LoadColorMatchingFunctions(bool useTenDegree, int observer)
{
    ObserverTables& tables = Spectral();
    // The reload lock is taken before the colour-table lock.
    const std::lock_guard reload(tables.reloadLock);
    // The colour-table lock is held for the whole rebuild, so that a renderer never reads a locus
    // that is half rebuilt.
    const std::lock_guard colorTables(tables.colorTableLock);

    // Any observer other than 10, or 10 without useTenDegree, selects the 2-degree functions.
    const int chosen = useTenDegree && observer == 10 ? 10 : 2;
    // The check runs under both locks, so concurrent requests for the same observer rebuild the
    // tables only once.
    if (tables.tablesReady && tables.standardObserver == chosen) {
        // Already in force: a rebuild would make the very same tables.
        return;
    }
    tables.cmf = ObserverColorMatching(chosen);
    tables.standardObserver = chosen;

    tables.locusCount = kSpectrumLocusCount;
    for (int i = 0; i < kSpectrumLocusCount; ++i) {
        // Each locus point is the chromaticity of the colour-matching values at sample i.
        TristimulusChromaticity(tables.cmf.x[i], tables.cmf.y[i], tables.cmf.z[i], tables.locusX[i],
                                tables.locusY[i]);
    }
    const LocusEnd end = chosen == 10 ? kLocusEnd10deg : kLocusEnd2deg;
    tables.locusX[kSpectrumLocusCount - 1] = end.x;
    tables.locusY[kSpectrumLocusCount - 1] = end.y;

    // The Planckian tables are built while both locks are held and before tablesReady is set, so
    // they match the new functions once the flag is seen.
    BuildPlanckianLocusTable();
    tables.tablesReady = true;
    ColorMatchingTablesReplaced.Set(true);
}

void CopySpectrumLocusXy(S2d_fmap& x, S2d_fmap& y)
{
    const ObserverTables& tables = Spectral();
    const int count = tables.locusCount;
    x.Allocate(count);
    y.Allocate(count);
    x.columnAxis.start = tables.cmf.x.Start();
    x.columnAxis.step = tables.cmf.x.Step();
    y.columnAxis.start = tables.cmf.y.Start();
    y.columnAxis.step = tables.cmf.y.Step();
    const std::span<double> xs = x.Row(0);
    const std::span<double> ys = y.Row(0);
    // The bounds keep the copy inside both rows, even if Allocate gives them fewer samples than
    // locusCount.
    for (int i = 0; i < count && i < static_cast<int>(xs.size()) && i < static_cast<int>(ys.size()); ++i) {
        xs[i] = tables.locusX[i];
        ys[i] = tables.locusY[i];
    }
}

void IntegrateSpectrumXyz(const ColorMatchingSet& cmf, const S2d_fmap& spectrum, double& X, double& Y, double& Z,
                          bool sameGridOnly)
{
    X = IntegrateComponent(cmf.x, spectrum, sameGridOnly);
    Y = IntegrateComponent(cmf.y, spectrum, sameGridOnly);
    Z = IntegrateComponent(cmf.z, spectrum, sameGridOnly);
}

void IntegrateSpectrumXyz(const S2d_fmap& spectrum, double& X, double& Y, double& Z, bool sameGridOnly)
{
    IntegrateSpectrumXyz(Spectral().cmf, spectrum, X, Y, Z, sameGridOnly);
}

bool CalcSpectrumXyz(const S2d_fmap& spectrum, ColorTriple& xyz)
{
    // A spectrum on another grid is resampled rather than refused, so this always succeeds.
    IntegrateSpectrumXyz(spectrum, xyz.first, xyz.second, xyz.third, false);
    return true;
}

}  // namespace Brisol
