// The chromaticity a pixel of the graph box shows, by the area's plane, and the per-column spans of
// the visible-colour region (inside the spectrum locus, below the purple line).
#include <algorithm>
#include <cmath>
#include <mutex>
#include <span>
#include <vector>

#include "core/ColorSystemExchange.h"
#include "core/Interpolate.h"
#include "core/ObserverTables.h"
#include "core/ProcessSharedValues.h"
#include "core/RowBands.h"
#include "core/SaturatedInt.h"
#include "core/SmoothSpectrumLocus.h"
#include "platform/UserPrompt.h"
#include "render/GraphBitmap.h"

namespace Brisol {
namespace {

// Returned where a projective denominator is zero; it lies far outside any diagram.
constexpr Point2D kNoChromaticity{-10000.0, -10000.0};

// One boundary of the locus in the diagram's plane.
struct Branch {
    std::vector<double> x;
    std::vector<double> y;
};

// The two sample lists are paired up to the shorter length; each pair is converted through toPlane
// with a third value of 0 when a conversion is given, or copied unchanged otherwise.
Branch PlaneBranch(const S2d_fmap& xs, const S2d_fmap& ys, const ColorSystemExchange* toPlane)
{
    Branch branch;
    const std::span<const double> sx = xs.Samples();
    const std::span<const double> sy = ys.Samples();
    const std::size_t n = std::min(sx.size(), sy.size());
    branch.x.reserve(n);
    branch.y.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        if (toPlane != nullptr) {
            const ColorTriple p = toPlane->Convert(sx[i], sy[i], 0.0);
            branch.x.push_back(p.first);
            branch.y.push_back(p.second);
        } else {
            branch.x.push_back(sx[i]);
            branch.y.push_back(sy[i]);
        }
    }
    return branch;
}

// The upper locus value at plane x: 0 where no segment of the branch holds x.
double UpperLocusAt(const Branch& upper, double x)
{
    double index = 0.0;
    bool inRange = false;
    // Finds the fractional sample index at which the branch reaches x; on failure 0 is returned,
    // which BuildVisibleRegion treats as no span for the column.
    if (!InverseInterpolateSmooth(upper.x, x, index)) {
        return 0.0;
    }
    return InterpolateSmooth(upper.y, index, inRange);
}

// The lower boundary: the purple line (the branch's first segment) is straight.
double LowerLocusAt(const Branch& lower, double x)
{
    double index = 0.0;
    bool inRange = false;
    if (!InverseInterpolateSmooth(lower.x, x, index)) {
        return 0.0;
    }
    // An index above 1 lies beyond the first segment, so the smooth curve applies.
    if (index > 1.0) {
        return InterpolateSmooth(lower.y, index, inRange);
    }
    // Within the first segment the index is found again by straight interpolation; if that fails,
    // the first sample is used.
    if (!InverseInterpolateLinear(lower.x, x, index)) {
        index = 0.0;
    }
    return InterpolateLinear(lower.y, index, inRange);
}

}  // namespace

PolarPoint CartesianToPolar(double x, double y)
{
    const double radius = std::sqrt(x * x + y * y);
    // The angle is set to 0 at the origin; the pair is {angle, radius}.
    return {radius == 0.0 ? 0.0 : std::atan2(y, x), radius};
}

// Straight caps on the top of the region, per plane: x + y = 1 for xy, and for uv at u = 0.2 the
// cap is 0.4 − 0.02 = 0.38.
double UpperBoundXy(double x)
{
    return 1.0 - x;
}

double UpperBoundUv(double u)
{
    return 0.4 - 0.1 * u;
}

double UpperBoundUpVp(double u)
{
    return 0.6 - 0.15 * u;
}

std::recursive_mutex& LocusTablesLock()
{
    // A function-local static, made on first use; because it is recursive, a thread that holds it
    // can lock it again without deadlock.
    static std::recursive_mutex lock;
    return lock;
}

// The locus lock is held throughout, while the colour table lock is held only to read the ready
// flag. If the tables are not ready, a message is shown and the replaced flag stays set, so the
// next Prepare tries again.
void RefreshLocusTables()
{
    const std::lock_guard locus(LocusTablesLock());
    ObserverTables& tables = Spectral();
    bool ready = false;
    {
        const std::lock_guard colorTables(tables.colorTableLock);
        ready = tables.tablesReady;
    }
    if (!ready) {
        ShowMessageBox("Initialize Error :: --------> ");
        return;
    }
    BuildSmoothSpectrumLocus();
    // Clearing the flag stops Prepare from rebuilding again until the tables are next replaced.
    ColorMatchingTablesReplaced.Set(false);
}

void PrepareLocusTablesOnce()
{
    static std::once_flag refreshed;
    // Only the first call runs this body; if the tables are not ready then, later calls do
    // nothing.
    std::call_once(refreshed, [] {
        bool ready = false;
        {
            const std::lock_guard colorTables(Spectral().colorTableLock);
            ready = Spectral().tablesReady;
        }
        if (ready) {
            RefreshLocusTables();
        }
    });
}

Point2D GraphBitmap::PixelToChromaXy(const GraphBitmap& renderer, double px, double py)
{
    return {renderer.DiagramX(px), renderer.DiagramY(py)};
}

// Inverts uv to xy: at u = 0.2, v = 0.3, d = 1.0 and the result is (0.3, 0.3).
Point2D GraphBitmap::PixelToChromaUv(const GraphBitmap& renderer, double px, double py)
{
    const double x = renderer.DiagramX(px);
    const double y = renderer.DiagramY(py);
    const double d = x - 4.0 * y + 2.0;
    if (d == 0.0) {
        return kNoChromaticity;
    }
    return {1.5 * x / d, y / d};
}

Point2D GraphBitmap::PixelToChromaUpVp(const GraphBitmap& renderer, double px, double py)
{
    const double x = renderer.DiagramX(px);
    const double y = renderer.DiagramY(py);
    // Inverts u′v′ to xy: at u′ = 0.2, v′ = 0.45, d = 6 and the result is (0.3, 0.3).
    const double d = 6.0 * x - 16.0 * y + 12.0;
    if (d == 0.0) {
        return kNoChromaticity;
    }
    return {9.0 * x / d, 4.0 * y / d};
}

Point2D GraphBitmap::PixelToChromaLab(const GraphBitmap& renderer, double px, double py)
{
    // The diagram's two coordinates are taken as a and b at the engine's fixed lightness.
    const ColorSystemExchange& engine = renderer.PreparedEngine();
    const ColorTriple xy =
        ColorSystemExchange::ConvertLabToXy(engine, engine.FixedLightness(), renderer.DiagramX(px), renderer.DiagramY(py));
    return {xy.first, xy.second};
}

Point2D GraphBitmap::PixelToChromaHsv(const GraphBitmap& renderer, double px, double py)
{
    const ColorTriple xyz =
        ColorSystemExchange::ConvertHsToXyz(renderer.PreparedEngine(), renderer.DiagramX(px), renderer.DiagramY(py), 0.0);
    // The result is normalised by the sum of the absolute XYZ values; a zero sum maps to the
    // origin.
    const double s = std::fabs(xyz.first) + std::fabs(xyz.second) + std::fabs(xyz.third);
    if (s == 0.0) {
        return {0.0, 0.0};
    }
    return {xyz.first / s, xyz.second / s};
}

void GraphBitmap::SelectMappers(int scaleType)
{
    switch (scaleType) {
    // LCh shares the xy mapper; a scale type not listed here keeps the previous mapper.
    case kScaleXy:
    case kScaleLch:
        mapper_ = PixelToChromaXy;
        break;
    case kScaleUv:
        mapper_ = PixelToChromaUv;
        break;
    case kScaleUvPrime:
        mapper_ = PixelToChromaUpVp;
        break;
    case kScaleLab:
        mapper_ = PixelToChromaLab;
        break;
    case kScaleHsvCone:
    case kScaleHsvCylinder:
        mapper_ = PixelToChromaHsv;
        break;
    default:
        break;
    }
}

void GraphBitmap::ClearRegionSpans()
{
    // −1 in both bounds means that no spans are held.
    spanFirst_ = -1;
    spanLast_ = -1;
    spans_.clear();
}

GraphBitmap::RegionSpan GraphBitmap::SpanAt(int column) const
{
    if (!HasRegionSpans() || column < spanFirst_ || column > spanLast_) {
        // Columns outside the built range get a default-constructed span.
        return {};
    }
    return spans_[static_cast<std::size_t>(column - spanFirst_)];
}

bool GraphBitmap::InRegion(int column, int row) const
{
    const RegionSpan span = SpanAt(column);
    return row >= span.top && row <= span.bottom;
}

void GraphBitmap::BuildVisibleRegion()
{
    const std::lock_guard locus(LocusTablesLock());
    const std::lock_guard colorTables(Spectral().colorTableLock);
    const SmoothSpectrumLocus& smooth = Spectral().smooth;

    // Only the uv and u′v′ planes convert the branches from xy; every other scale uses them as
    // stored.
    const bool converted = scaleType_ == kScaleUv || scaleType_ == kScaleUvPrime;
    ColorSystemExchange toPlane(*engine_);
    if (converted) {
        toPlane.SelectConverter(kScaleXy, scaleType_);
    }
    const ColorSystemExchange* conversion = converted ? &toPlane : nullptr;
    const Branch upper = PlaneBranch(smooth.longBranchX, smooth.longBranchY, conversion);
    const Branch lower = PlaneBranch(smooth.shortBranchX, smooth.shortBranchY, conversion);
    double (*bound)(double) = scaleType_ == kScaleUv ? UpperBoundUv : scaleType_ == kScaleUvPrime ? UpperBoundUpVp
                                                                                                  : UpperBoundXy;

    ClearRegionSpans();
    // The columns are those strictly inside the pixel positions of x0_ and x1_. If that range is
    // empty or leaves the bitmap, nothing is built and the spans stay cleared.
    const int first = SaturatedInt(scaleX_ * x0_ + originX_) + 1;
    const int last = SaturatedInt(scaleX_ * x1_ + originX_) - 1;
    if (last < first || first < 0 || last >= width_) {
        return;
    }
    spans_.assign(static_cast<std::size_t>(last - first + 1), RegionSpan{});
    spanFirst_ = first;
    spanLast_ = last;
    // Each column's span is found on its own: the columns are shared out in bands.
    RowBands(first, last).Run([&](int /*band*/, int from, int to) {
        for (int c = from; c <= to; ++c) {
            const double x = (c - originX_) * unitsPerPixelX_;
            // The top is the lower of the straight cap and the long branch, and the bottom comes
            // from the short branch. Unless both are positive, the column keeps a default span.
            const double top = std::min(bound(x), UpperLocusAt(upper, x));
            const double bottom = LowerLocusAt(lower, x);
            if (top > 0.0 && bottom > 0.0) {
                RegionSpan& span = spans_[static_cast<std::size_t>(c - first)];
                // Each edge is shifted by 1e-6 before scaling and clamped to the box rows.
                span.top = std::clamp(SaturatedInt((top + 1e-6) * scaleY_ + originY_), boxTop_, boxBottom_);
                span.bottom = std::clamp(SaturatedInt((bottom - 1e-6) * scaleY_ + originY_), boxTop_, boxBottom_);
            }
        }
    });
}

}  // namespace Brisol
