// The runs of a Multipoint item (every maximal sequence of non-null prepared points) as polylines
// on the plane of the current graph area, their outline and their total area.
#include <algorithm>
#include <cmath>
#include <span>

#include "core/Interpolate.h"
#include "items/Multipoint_PlotData.h"
#include "render/GraphBitmap.h"

namespace Brisol {

namespace {

// Turns the item's prepared points into plane polylines and value outlines. BuildPolylines cuts
// the points into runs at null points and asks MakeRunPoints for each run's points. MakeRunPoints
// maps each point straight onto the plane, smooths the run, or subdivides it through colour space,
// depending on the area's scale type and the curved flag. MakeSubdividedRun and BuildValueOutline
// both get their conversion from MakeValueSpace, so runs and outlines share one value space.
// GetTotalArea only sums the polylines stored by the last BuildPolylines. kSmoothSteps is the
// number of samples per segment of a smoothed run.
constexpr int kSmoothSteps = 50;
// The point budget of one subdivided run, shared out among its segments: 10 segments get 500 / 10
// = 50 steps each.
constexpr int kRunSteps = 500;
// Caps the per-segment share, so a run of 2 segments gets 100 steps rather than 250.
constexpr int kMaxSegmentSteps = 100;

// Scale types 8 and 9 are the two types that the HSV checks in this file accept.
bool IsHsv(int type)
{
    return type == 8 || type == 9;
}

}  // namespace

// Samples InterpolateSmooth kSmoothSteps times per segment, at t = j + s/50 for s = 1..50, so the
// sample at a segment's own start is not emitted. Fewer than two nodes give an empty result. With
// 4 open nodes, j runs 0..2 and gives 150 points. Closed, the arrays get two wrapped nodes on each
// side: for 3 nodes they read n1 n2 n0 n1 n2 n0 n1, j runs 2..4, and the last sample, at t = 5,
// falls on n0 again.
std::vector<Point2D> SmoothCurvePoints(const std::vector<Point2D>& nodes, bool closed)
{
    const int m = static_cast<int>(nodes.size());
    if (m < 2) {
        return {};
    }
    std::vector<double> xs;
    std::vector<double> ys;
    const auto add = [&](const Point2D& p) {
        xs.push_back(p.x);
        ys.push_back(p.y);
    };
    // The range of segment starts that is sampled; the closed case moves it past the two leading
    // copies.
    int j0 = 0;
    int last = m - 1;
    if (closed) {
        // Two points before the first and after the last close the curve smoothly.
        add(nodes[static_cast<std::size_t>(m - 2)]);
        add(nodes[static_cast<std::size_t>(m - 1)]);
        std::for_each(nodes.begin(), nodes.end(), add);
        add(nodes[0]);
        add(nodes[1]);
        j0 = 2;
        last = m + 2;
    } else {
        std::for_each(nodes.begin(), nodes.end(), add);
    }
    std::vector<Point2D> out;
    out.reserve(static_cast<std::size_t>((last - j0) * kSmoothSteps));
    // Passed by reference to both interpolation calls; its value is never read here.
    bool inRange = false;
    for (int j = j0; j < last; ++j) {
        for (int s = 1; s <= kSmoothSteps; ++s) {
            const double t = j + static_cast<double>(s) / kSmoothSteps;
            out.push_back({InterpolateSmooth(xs, t, inRange), InterpolateSmooth(ys, t, inRange)});
        }
    }
    return out;
}

// In legend sample mode the stored polylines are left as they are. Otherwise each maximal stretch
// a..e of non-null points, up to the smaller of the prepared and stored counts, becomes one run.
// For the points N p p N p, the runs are [1,2] and [4,4]. Runs that map to nothing are dropped, so
// firstInput is what ties a polyline back to its first point.
void Multipoint_PlotData::BuildPolylines(GraphBitmap& renderer)
{
    if (renderer.LegendSampleMode()) {
        return;
    }
    polylines.clear();
    const int count = std::min(preparedCount, StoredCount());
    for (int a = 0; a < count;) {
        if (IsNullPoint(a)) {
            ++a;
            continue;
        }
        int e = a;
        while (e + 1 < count && !IsNullPoint(e + 1)) {
            ++e;
        }
        int steps = 0;
        std::vector<Point2D> run = MakeRunPoints(renderer, a, e, steps);
        if (!run.empty()) {
            value2DPointArray& added = polylines.emplace_back();
            added.points = std::move(run);
            added.builderCount = steps;
            added.firstInput = a;
        }
        a = e + 1;
    }
}

std::vector<Point2D> Multipoint_PlotData::MakeRunPoints(GraphBitmap& renderer, int first, int last,
                                                        int& stepsPerSegment)
{
    stepsPerSegment = 0;
    // Uses the same bound as BuildPolylines; an index outside it gives an empty run with 0 steps.
    if (last < first || last < 0 || first < 0 || last >= std::min(preparedCount, StoredCount())) {
        return {};
    }
    if (!IsChromaticityPlane(renderer.OutputScaleType())) {
        return MakeSubdividedRun(renderer, first, last, stepsPerSegment);
    }
    // Smoothing needs at least three points; shorter runs, or curved off, are mapped point by
    // point with 1 step per segment.
    if (curved && last - first + 1 >= 3) {
        return MakeSmoothRun(first, last, stepsPerSegment);
    }
    std::vector<Point2D> out;
    for (int i = first; i <= last; ++i) {
        const auto& s = points[static_cast<std::size_t>(i)].s;
        out.push_back(engine.MapToPlane(s[0], s[1], s[2]));
    }
    stepsPerSegment = 1;
    return out;
}

// The closed flag applies to every run on its own, so each run wraps to its own first point.
std::vector<Point2D> Multipoint_PlotData::MakeSmoothRun(int first, int last, int& stepsPerSegment) const
{
    std::vector<Point2D> nodes;
    for (int i = first; i <= last; ++i) {
        const auto& s = points[static_cast<std::size_t>(i)].s;
        nodes.push_back(engine.MapToPlane(s[0], s[1], s[2]));
    }
    stepsPerSegment = kSmoothSteps;
    return SmoothCurvePoints(nodes, closed);
}

std::vector<Point2D> Multipoint_PlotData::MakeSubdividedRun(GraphBitmap& renderer, int first, int last,
                                                            int& stepsPerSegment)
{
    const int area = renderer.OutputScaleType();
    const int w = workingScaleType;
    // Working types outside 3..9 give no run unless the renderer's Lift() is set.
    if ((w < 3 || w > 9) && !renderer.Lift()) {
        return {};
    }
    // A closed run adds a segment back to its first point: points 2..5 closed give 4 segments, and
    // a single open point gives 0.
    const int segments = last - first + (closed ? 1 : 0);
    int d = 1;
    // In the excluded L*a*b* and HSV spaces every segment gets one step. Otherwise 4 segments get
    // 500 / 4 = 125 steps, clamped to 100, and 600 segments get 0, clamped to 1.
    if (!ExcludedLabSpace(area) && !ExcludedHsvSpace(area) && segments > 0) {
        d = std::clamp(kRunSteps / segments, 1, kMaxSegmentSteps);
    }

    // Linear keeps kind 7. Adjust takes 5 in HSV areas, the item's areaGainMethod in area 5, and 7
    // elsewhere.
    int kind = 7;
    switch (interpolation) {
    case MultipointInterpolation::MaxPower:
        kind = 5;
        break;
    case MultipointInterpolation::Radius1:
        kind = 4;
        break;
    case MultipointInterpolation::Adjust:
        kind = IsHsv(area) ? 5 : area == 5 ? areaGainMethod : 7;
        break;
    case MultipointInterpolation::Linear:
        break;
    }
    // Gain methods without a subdivision of their own are placed on the straight line.
    if (kind != 1 && kind != 4 && kind != 5) {
        kind = 7;
    }

    int spaceType = 3;
    bool copying = false;
    const ColorSystemExchange space = MakeValueSpace(area, spaceType, copying);
    // The plane mapper must match the space type that MakeValueSpace chose before any MapToPlane
    // call below.
    engine.SelectPlaneMapper(spaceType, area);
    const auto convert = [&](int index) {
        const auto& s = points[static_cast<std::size_t>(index)].s;
        return copying ? ColorTriple{s[0], s[1], s[2]} : space.Convert(s[0], s[1], s[2]);
    };

    std::vector<Point2D> out;
    // A single-point run gives its one mapped point.
    if (segments == 0) {
        const ColorTriple only = convert(first);
        out.push_back(engine.MapToPlane(only.first, only.second, only.third));
        stepsPerSegment = 1;
        return out;
    }
    // Kinds 1 and 7 place a segment's points after its start and up to its end; the others from
    // its start on. The run's first or last point completes the polyline.
    const bool endInclusive = kind == 1 || kind == 7;
    // Room for every subdivision step plus the one endpoint; it is trimmed afterwards to what was
    // placed, and a negative placement counts as none.
    out.resize(static_cast<std::size_t>(segments * d + 1));
    std::size_t at = 0;
    const ColorTriple start = convert(first);
    if (endInclusive) {
        out[at++] = engine.MapToPlane(start.first, start.second, start.third);
    }
    const ColorTriple zero{};
    ColorTriple from = start;
    for (int g = 0; g < segments; ++g) {
        // In the closing segment of a closed run, first + g + 1 passes last, so the segment ends
        // at the run's first point.
        const int next = first + g + 1 <= last ? first + g + 1 : first;
        const ColorTriple to = convert(next);
        const int placed = SubdivideSegment(out.data() + at, d, from, to, zero, kind);
        at += static_cast<std::size_t>(std::max(placed, 0));
        from = to;
    }
    if (!endInclusive) {
        out[at++] = engine.MapToPlane(from.first, from.second, from.third);
    }
    out.resize(at);
    stepsPerSegment = d;
    return out;
}

// True only in area 5, for working type 5 or 6, when the L*a*b* base kind is the exclude kind.
bool Multipoint_PlotData::ExcludedLabSpace(int area) const
{
    const int w = workingScaleType;
    return area == 5 && (w == 5 || w == 6) && relativeBase.labBaseKind == RelativeSystemBase::kLabExclude;
}

bool Multipoint_PlotData::ExcludedHsvSpace(int area) const
{
    return IsHsv(area) && IsHsv(workingScaleType) && relativeBase.hsvBaseKind == RelativeSystemBase::kHsvExclude;
}

// Three cases, tested in order. Excluded L*a*b* gets a white of (1, 1, 1) and type 5, and converts
// 6 to 5 unless the values are already type 5. Excluded HSV gets the area's type and unit
// primaries, and converts only when the working type differs. Everything else goes to type 3,
// copying when the working type is already 3.
ColorSystemExchange Multipoint_PlotData::MakeValueSpace(int area, int& spaceType, bool& copying) const
{
    const int w = workingScaleType;
    ColorSystemExchange space(baseEngine);
    if (ExcludedLabSpace(area)) {
        // Values relative to a white of their own: L*a*b* as they are.
        space.SetWhiteXyz({1.0, 1.0, 1.0});
        space.SetHasWhite(true);
        spaceType = 5;
        copying = w == 5;
        if (!copying) {
            space.SelectConverter(6, 5);
        }
        return space;
    }
    if (ExcludedHsvSpace(area)) {
        spaceType = area;
        copying = w == area;
        if (!copying) {
            space.SetRgbPrimaries({1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}, {0.0, 0.0, 0.0});
            space.SelectConverter(w, area);
        }
        return space;
    }
    spaceType = 3;
    copying = w == 3;
    if (!copying) {
        space.SelectConverter(w, 3);
    }
    return space;
}

// Runs through one index past the count, so the last chain is finished like any chain that ends at
// a null point. With dedupe, the values A A B A become A B A, and then A B once the closing A
// equals the first. A chain of one value keeps it.
std::vector<std::vector<ColorTriple>> Multipoint_PlotData::BuildValueOutline(GraphBitmap& renderer,
                                                                              ChromaticityFigure& diagram,
                                                                              int& outlineType, bool dedupe)
{
    BindDiagram(renderer, diagram);
    bool copying = false;
    const ColorSystemExchange space = MakeValueSpace(renderer.OutputScaleType(), outlineType, copying);
    std::vector<std::vector<ColorTriple>> chains;
    const auto same = [](const ColorTriple& a, const ColorTriple& b) {
        return a.first == b.first && a.second == b.second && a.third == b.third;
    };
    const int count = std::min(preparedCount, StoredCount());
    std::vector<ColorTriple>* chain = nullptr;
    for (int i = 0; i <= count; ++i) {
        if (i == count || IsNullPoint(i)) {
            if (chain != nullptr && dedupe && chain->size() > 1 && same(chain->back(), chain->front())) {
                chain->pop_back();
            }
            chain = nullptr;
            continue;
        }
        const auto& s = points[static_cast<std::size_t>(i)].s;
        const ColorTriple value = copying ? ColorTriple{s[0], s[1], s[2]} : space.Convert(s[0], s[1], s[2]);
        if (chain == nullptr) {
            chain = &chains.emplace_back();
        }
        if (!dedupe || chain->empty() || !same(chain->back(), value)) {
            chain->push_back(value);
        }
    }
    return chains;
}

std::unique_ptr<CpsNode2DList> Multipoint_PlotData::BuildOutline()
{
    return MakeOutlineList(closed);
}

// Only sums when canPaintArea is set; valid is false for a total of zero or less, including when
// there are no polylines.
double Multipoint_PlotData::GetTotalArea(bool& valid)
{
    double total = 0.0;
    if (canPaintArea) {
        for (const value2DPointArray& run : polylines) {
            total += ComputePointArrayArea(run);
        }
    }
    valid = total > 0.0;
    return total;
}

}  // namespace Brisol
