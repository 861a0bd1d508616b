#include "core/SmoothSpectrumLocus.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "core/ColorMatchingFunctions.h"
#include "core/Interpolate.h"
#include "core/Point2D.h"
#include "core/ObserverTables.h"

namespace Brisol {
namespace {

// From this segment on, x grows again with the wavelength: its inverse lookup starts past the tip.
constexpr int kLongBranchStart = 145;
constexpr double kTipX = 0.01;

// The value of `curve` at the first position where `along` reaches `target`; `fallback` when no
// position is found.
double LookUp(std::span<const double> along, std::span<const double> curve, double target, double fallback)
{
    double position = 0.0;
    if (!InverseInterpolateSmooth(along, target, position)) {
        return fallback;
    }
    bool inRange = false;
    return InterpolateSmooth(curve, position, inRange);
}

void Store(S2d_fmap& xTable, S2d_fmap& yTable, std::span<const Point2D> points)
{
    const int count = static_cast<int>(points.size());
    if (xTable.Columns() != count || xTable.Rows() != 1 || !xTable.HasCells()) {
        xTable.Allocate(count);
    }
    if (yTable.Columns() != count || yTable.Rows() != 1 || !yTable.HasCells()) {
        yTable.Allocate(count);
    }
    const std::span<double> xs = xTable.Row(0);
    const std::span<double> ys = yTable.Row(0);
    for (std::size_t i = 0; i < points.size() && i < xs.size() && i < ys.size(); ++i) {
        xs[i] = points[i].x;
        ys[i] = points[i].y;
    }
}

// Three points per locus segment: along x where the segment is flat, along y where it is steep.
std::vector<Point2D> DenseLocus(const S2d_fmap& xTable, const S2d_fmap& yTable)
{
    S2d_fmap xLong(xTable);
    S2d_fmap yLong(yTable);
    xLong.DropLeading145();
    yLong.DropLeading145();
    const std::span<const double> xs = xTable.Samples();
    const std::span<const double> ys = yTable.Samples();
    const int n = static_cast<int>(std::min(xs.size(), ys.size()));

    std::vector<Point2D> dense;
    dense.reserve(static_cast<std::size_t>(3 * n));
    dense.push_back({xs[0], ys[0]});
    for (int i = 0; i + 1 < n; ++i) {
        const double dx = xs[i + 1] - xs[i];
        const double dy = ys[i + 1] - ys[i];
        const bool late = i >= kLongBranchStart;
        const bool alongX = std::fabs(dy) <= 2.0 * std::fabs(dx);
        // A lookup that finds nothing keeps the last value found in the segment, its start before.
        double last = alongX ? ys[i] : xs[i];
        for (int k = 1; k <= 3; ++k) {
            Point2D point;
            if (alongX) {
                point.x = xs[i] + k * dx / 3.0;
                point.y = late ? LookUp(xLong.Samples(), yLong.Samples(), point.x, last)
                               : LookUp(xs, ys, point.x, last);
                last = point.y;
            } else {
                point.y = ys[i] + k * dy / 3.0;
                point.x = LookUp(ys, xs, point.y, last);
                last = point.x;
            }
            dense.push_back(point);
        }
    }
    return dense;
}

}  // namespace

void BuildSmoothSpectrumLocus()
{
    ObserverTables& tables = Spectral();
    const std::lock_guard colorTables(tables.colorTableLock);
    S2d_fmap xTable;
    S2d_fmap yTable;
    CopySpectrumLocusXy(xTable, yTable);
    if (xTable.Samples().size() < 2 || yTable.Samples().size() < 2) {
        return;
    }
    const std::vector<Point2D> dense = DenseLocus(xTable, yTable);
    const int m = static_cast<int>(dense.size());

    // The tip: the first point where x stops falling.
    int tip = 0;
    while (tip + 1 < m && dense[tip + 1].x < dense[tip].x) {
        ++tip;
    }
    const std::span<const Point2D> all(dense);

    // Short-wavelength branch: the red end (closing the purple line), then 360 nm to past the tip.
    std::vector<Point2D> shortBranch{dense.back()};
    const int shortEnd = std::min(tip + 2, m);
    shortBranch.insert(shortBranch.end(), dense.begin(), dense.begin() + shortEnd);
    Store(tables.smooth.shortBranchX, tables.smooth.shortBranchY, shortBranch);

    // Long-wavelength branch: from just before the tip to the red end.
    const int longStart = std::max(tip - 1, 0);
    Store(tables.smooth.longBranchX, tables.smooth.longBranchY, all.subspan(longStart));

    // The region of x below 0.01: one point before the first such point to the first point after it
    // with x at 0.01 or more.
    const int scanEnd = m - 2;
    int first = 0;
    while (first < scanEnd && !(dense[first].x < kTipX)) {
        ++first;
    }
    if (first >= scanEnd) {
        Store(tables.smooth.tipX, tables.smooth.tipY, {});
        return;
    }
    int last = first + 1;
    while (last < scanEnd && dense[last].x < kTipX) {
        ++last;
    }
    const int start = std::max(first - 1, 0);
    Store(tables.smooth.tipX, tables.smooth.tipY, all.subspan(start, std::min(last, m - 1) - start + 1));
}

}  // namespace Brisol
