// The visible area of the display-colour engine: the locus it is bounded by, the test of one
// chromaticity and the byte mask of the whole area.
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "core/Interpolate.h"
#include "core/ObserverTables.h"
#include "render/ChromaScaleColor.h"

namespace Brisol {
namespace {

// Bounds of the spectrum locus of one observer.
struct LocusBounds {
    double maxY;
    double redEndX;
    double redEndY;
    double lowestY;
};
constexpr LocusBounds kCie1931Bounds{0.8341242, 0.7347, 0.2653, 0.004774};
constexpr LocusBounds kCie1964Bounds{0.8169756, 0.72036, 0.27964, 0.01772115};
// The violet end of the CIE 1931 locus; the CIE 1964 locus starts elsewhere.
constexpr double kCie1931FirstX = 0.17556;

// Left of x = 0.01 the locus runs almost vertically and is looked up by y.
constexpr double kLeftEdgeX = 0.01;

}  // namespace

void ChromaScaleColor::SetLocusTables(std::span<const double> upperX, std::span<const double> upperY,
                                      std::span<const double> lowerX, std::span<const double> lowerY,
                                      std::span<const double> leftX, std::span<const double> leftY)
{
    // Only the six spans are stored, not the samples, so the tables must stay alive while the
    // engine reads them.
    locus_ = {upperX, upperY, lowerX, lowerY, leftX, leftY};
}

void ChromaScaleColor::SetSpectrumLocus(const SmoothSpectrumLocus& smooth, double firstX, double firstY)
{
    SetLocusTables(smooth.longBranchX.Samples(), smooth.longBranchY.Samples(), smooth.shortBranchX.Samples(),
                   smooth.shortBranchY.Samples(), smooth.tipX.Samples(), smooth.tipY.Samples());
    // Neither call marks the mask stale; RefreshVisibleMask notices a new locus only through a
    // changed firstX_ or MarkMaskStale.
    SetLocusBounds(firstX, firstY);
}

void ChromaScaleColor::SetLocusBounds(double firstX, double firstY)
{
    // Example: firstX 0.1756 lies 0.00004 from 0.17556 and takes the 1931 bounds; 0.177 lies
    // 0.00144 away and takes the 1964 bounds.
    const LocusBounds& bounds = std::fabs(firstX - kCie1931FirstX) <= 0.001 ? kCie1931Bounds : kCie1964Bounds;
    maxY_ = bounds.maxY;
    redEndX_ = bounds.redEndX;
    redEndY_ = bounds.redEndY;
    lowestY_ = bounds.lowestY;
    firstX_ = firstX;
    firstY_ = firstY;
}

bool ChromaScaleColor::RefreshVisibleMask()
{
    // The engine starts with maskStale_ true, so the first call always builds the mask. After
    // that, only an exact change of firstX_ or MarkMaskStale forces a rebuild.
    if (!maskStale_ && firstX_ == cachedLocusValue_) {
        return false;
    }
    // BuildMaskEdges reclassifies the row runs that BuildVisibleMask writes, so the two calls must
    // run in this order.
    BuildVisibleMask();
    BuildMaskEdges();
    cachedLocusValue_ = firstX_;
    maskStale_ = false;
    return true;
}

bool ChromaScaleColor::InVisibleBounds(double x, double y) const
{
    return y <= 1.0 - x && x >= 0.0 && x <= redEndX_ && y >= lowestY_ && y <= maxY_;
}

bool ChromaScaleColor::InsideNearLeftEdge(double x, double y) const
{
    bool inRange = false;
    double p = 0.0;
    // p is the table position at which the left part reaches y. The point is inside when it lies
    // right of the locus x there, and it is outside when y is beyond that table.
    return InverseInterpolateSmooth(locus_.leftY, y, p) && x > InterpolateSmooth(locus_.leftX, p, inRange);
}

ChromaScaleColor::LocusLimits ChromaScaleColor::LimitsAt(double x) const
{
    LocusLimits limits;
    bool inRange = false;
    double p = 0.0;
    limits.hasUpper = InverseInterpolateSmooth(locus_.upperX, x, p);
    if (limits.hasUpper) {
        limits.upper = InterpolateSmooth(locus_.upperY, p, inRange);
    }
    double q = 0.0;
    limits.hasLower = InverseInterpolateSmooth(locus_.lowerX, x, q);
    if (!limits.hasLower) {
        return limits;
    }
    // The first segment of the lower boundary is the straight purple line.
    if (q <= 1.0) {
        // Within the first segment the smooth position is replaced by a linear one, so the purple
        // line stays straight. If the linear lookup fails, the first sample is used.
        if (!InverseInterpolateLinear(locus_.lowerX, x, q)) {
            q = 0.0;
        }
        limits.lower = InterpolateLinear(locus_.lowerY, q, inRange);
    } else {
        limits.lower = InterpolateSmooth(locus_.lowerY, q, inRange);
    }
    return limits;
}

bool ChromaScaleColor::LocusLimits::Hold(double y) const
{
    // Both branches must hold x, and a y lying on either limit counts as inside.
    return hasUpper && !(y > upper) && hasLower && y >= lower;
}

bool ChromaScaleColor::IsInsideVisibleArea(double x, double y) const
{
    if (!InVisibleBounds(x, y)) {
        return false;
    }
    return x < kLeftEdgeX ? InsideNearLeftEdge(x, y) : LimitsAt(x).Hold(y);
}

int ChromaScaleColor::RightEndColumn(double y, int first, const std::function<bool(int)>& inside) const
{
    const auto columnX = [](int column) { return column * kMaskStepX; };
    // Stays -1 when no column qualifies, and the caller then skips the row.
    int right = -1;
    if (y < redEndY_) {
        // Below the red end the area ends at the purple line.
        const double purpleX = redEndY_ == firstY_
                                   ? redEndX_
                                   : firstX_ + (y - firstY_) * (redEndX_ - firstX_) / (redEndY_ - firstY_);
        // Every column up to the purple line is taken without the inside test.
        for (int column = first; column < kMaskSize && columnX(column) < purpleX; ++column) {
            right = column;
        }
        return right;
    }
    for (int column = first; column < kMaskSize && columnX(column) + y < 1.0; ++column) {
        right = column;
    }
    // Only the right end is trimmed back to an inside column; any gaps within the run are not
    // checked.
    while (right >= first && !inside(right)) {
        --right;
    }
    return right;
}

void ChromaScaleColor::BuildVisibleMask()
{
    // Away from the left edge the locus bounds a column the same way on every row: each column
    // searches the locus once, not once per row.
    std::vector<LocusLimits> columns(kMaskSize);
    // Columns left of kLeftEdgeX keep empty limits; inside never reads them there.
    for (int column = 0; column < kMaskSize; ++column) {
        const double x = column * kMaskStepX;
        if (x >= kLeftEdgeX) {
            columns[static_cast<std::size_t>(column)] = LimitsAt(x);
        }
    }
    mask_.Fill(kMaskOutside);
    for (int row = 0; row < kMaskSize; ++row) {
        const double y = row * kMaskStepY;
        if (y < lowestY_ || y > maxY_) {
            continue;
        }
        const auto inside = [&](int column) {
            const double x = column * kMaskStepX;
            if (!InVisibleBounds(x, y)) {
                return false;
            }
            return x < kLeftEdgeX ? InsideNearLeftEdge(x, y) : columns[static_cast<std::size_t>(column)].Hold(y);
        };
        int first = 0;
        while (first < kMaskSize && !inside(first)) {
            ++first;
        }
        if (first == kMaskSize) {
            continue;
        }
        const int right = RightEndColumn(y, first, inside);
        if (right < first) {
            continue;
        }
        const auto cells = mask_.Row(row);
        // Each row holds at most one run: its first cell is marked edge and the rest up to right
        // are marked inside.
        cells[static_cast<std::size_t>(first)] = kMaskEdge;
        std::fill(cells.begin() + first + 1, cells.begin() + right + 1, kMaskInside);
    }
}

void ChromaScaleColor::BuildMaskEdges()
{
    // Each block is read from this snapshot of the run classes.
    const GenericSimple2DMap<std::uint8_t> before = mask_;
    const auto at = [&before](int column, int row) -> int { return before.CellOr(column, row, kMaskOutside); };
    for (int row = 0; row < mask_.Height(); ++row) {
        for (int column = 0; column < mask_.Width(); ++column) {
            // Example: four inside cells sum to 8 and stay inside; four outside cells sum to 0; a
            // mix such as 2 + 2 + 1 + 0 = 5 becomes edge. Neighbours past the map count as 0, so
            // the last row and column are never inside.
            const int sum = at(column, row) + at(column + 1, row) + at(column, row + 1) + at(column + 1, row + 1);
            mask_.At(column, row) = sum == 0 ? kMaskOutside : sum == 4 * kMaskInside ? kMaskInside : kMaskEdge;
        }
    }
}

}  // namespace Brisol
