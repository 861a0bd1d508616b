#pragma once
// The program-wide spectral data: the standard observer in force, its colour-matching functions,
// the spectrum locus, the Planckian locus in CIE 1960 u, v and the smooth locus for the renderer.
//
// The tables are rebuilt by LoadColorMatchingFunctions on the user-interface thread. The renderer
// holds the colour-table lock while it tests the ready flag and refreshes and reads the loci; colour
// temperature, dominant wavelength and the items read the tables on the user-interface thread.
#include <array>
#include <mutex>

#include "core/ColorMatchingTable.h"
#include "core/S2d_fmap.h"

namespace Brisol {

constexpr int kSpectrumLocusCapacity = 500;
// 360 to 699 nm in 1 nm steps; the last point is the long-wavelength end of the locus.
constexpr int kSpectrumLocusCount = 340;
constexpr int kSpectrumLocusFirstWavelength = 360;

// The Planckian tables: sample i is the radiator at the reciprocal temperature
// kPlanckianStart + i * kPlanckianStep (1/K), about 200 K for i = 0 and 10,000,000 K for the last.
constexpr int kPlanckianSampleCount = 5001;
constexpr double kPlanckianStart = 0.0050001;
constexpr double kPlanckianStep = -1e-6;

// The smooth (dense) spectrum locus, one x table and one y table per part.
struct SmoothSpectrumLocus {
    S2d_fmap shortBranchX;  // the red end (closing the purple line), then 360 nm up to the tip
    S2d_fmap shortBranchY;
    S2d_fmap longBranchX;   // from the tip to the red end
    S2d_fmap longBranchY;
    S2d_fmap tipX;          // the region of x below 0.01
    S2d_fmap tipY;
};

struct ObserverTables {
    int standardObserver = 2;  // 2 (CIE 1931) or 10 (CIE 1964)
    ColorMatchingSet cmf;      // empty until the first load
    std::array<double, kSpectrumLocusCapacity> locusX{};
    std::array<double, kSpectrumLocusCapacity> locusY{};
    int locusCount = 0;
    S2d_fmap planckU;  // CIE 1960 u and v of the Planckian locus
    S2d_fmap planckV;
    SmoothSpectrumLocus smooth;

    // Held for a whole rebuild, so that two rebuilds never overlap.
    std::mutex reloadLock;
    // Guards tablesReady; the renderer holds it while it refreshes and reads the loci.
    std::recursive_mutex colorTableLock;
    bool tablesReady = false;
};

// The program's one instance.
ObserverTables& Spectral();

// The standard observer in force: 2 or 10.
inline int StandardObserver()
{
    return Spectral().standardObserver;
}

}  // namespace Brisol
