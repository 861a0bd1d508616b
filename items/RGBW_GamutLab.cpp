// RGBW gamut fills of CIELAB areas: the slice at a fixed lightness, and the top of the gamut seen
// from above the a*b* plane (the brightest colour of the gamut at every a*, b*).
#include <algorithm>
#include <cmath>
#include <string>

#include "core/CFormat.h"
#include "core/ColorFormulas.h"
#include "core/MMatrixUt.h"
#include "core/PlaneNumerics.h"
#include "core/ProcessSharedValues.h"
#include "core/ScaleType.h"
#include "items/RGBW_GamutStripes.h"
#include "items/RGBW_Item.h"
#include "items/RgbwLightness.h"
#include "items/RgbwTriple.h"
#include "platform/ProgressPort.h"
#include "render/ChromaScaleColor.h"
#include "render/GamutPixels.h"
#include "render/GraphBitmap.h"

namespace Brisol {

namespace {

// The full outline gets 200 points per edge, and each guard outline gets 8.
constexpr int kBoundaryPoints = 200;
constexpr int kGuardPoints = 8;
// Bisection ends after 20 rounds or once the bracket is narrower than 1e-5.
constexpr double kRefineLimit = 1e-5;
constexpr int kRefineRounds = 20;
// Near-outline tries alternate below and above a value in steps of 0.001, so 200 tries reach ±0.1.
// The share compares squared distances: 9e-4 means the nearest point lies within 3% of the
// farthest distance.
constexpr int kNearBoundaryTries = 200;
constexpr double kNearBoundaryShare = 9e-4;

Point2D ChromaticityOf(const ColorTriple& xyz)
{
    const double s = xyz.first + xyz.second + xyz.third;
    // A zero sum gives the chromaticity (0, 0).
    return s != 0.0 ? Point2D{xyz.first / s, xyz.second / s} : Point2D{};
}

ColorTriple Apply(const std::array<double, 9>& m, const ColorTriple& v)
{
    // Multiplies the vector by a 3×3 matrix stored row by row.
    return {m[0] * v.first + m[1] * v.second + m[2] * v.third, m[3] * v.first + m[4] * v.second + m[5] * v.third,
            m[6] * v.first + m[7] * v.second + m[8] * v.third};
}

// The three outlines of the gamut's top and the test of a point against them.
struct GamutTopBoundaries {
    std::vector<Point2D> full;  // factor 1.0; empty when dropped
    std::vector<double> fullValues;
    std::vector<Point2D> inner;  // factor 0.9
    std::vector<double> innerValues;
    std::vector<Point2D> outer;  // factor 1.1
    std::vector<double> outerValues;

    static bool In(const std::vector<Point2D>& polygon, double a, double b)
    {
        return IsPointInPolygon({a, b}, polygon.data(), polygon.size());
    }
    bool Inside(double a, double b) const
    {
        // Without the full outline, every point counts as inside. Otherwise a point passes when it
        // lies inside the 0.9 outline, or inside both the 1.1 outline and the full one.
        if (full.empty()) {
            return true;
        }
        return In(inner, a, b) || (In(outer, a, b) && In(full, a, b));
    }
};

// The levels of the three primaries' XYZ as weights of the item's own (shade) colour space.
ColorTriple ShadeLevels(const CSpaceXY& space, const Point2D& xy)
{
    // The point's xy, completed with z = 1 − x − y, is multiplied by the space's XYZ-to-RGB matrix
    // and then mapped to display RGB.
    const MMatrixUt& m = space.XyzToRgb();
    const double z = 1.0 - xy.x - xy.y;
    double r = m(0, 0) * xy.x + m(0, 1) * xy.y + m(0, 2) * z;
    double g = m(1, 0) * xy.x + m(1, 1) * xy.y + m(1, 2) * z;
    double b = m(2, 0) * xy.x + m(2, 1) * xy.y + m(2, 2) * z;
    space.ToDisplayRgb(r, g, b);
    return {r, g, b};
}

// Paints pixels inside the area polygon for the slice at a fixed lightness.
class FixedLightnessPainter final : public GamutStripePainter {
public:
    FixedLightnessPainter(const RGBW_PlotData& item, const CSpaceXY& space, double itemLightness,
                          double areaLightness, const Point2D* polygon, int count)
        : item_(item), space_(space), itemLightness_(itemLightness), areaLightness_(areaLightness),
          polygon_(polygon), count_(count)
    {
    }

    bool Inside(double x, double y) override
    {
        return IsPointInPolygon({x, y}, polygon_, static_cast<std::size_t>(count_));
    }

    bool Colour(double a, double b, ColorTriple& rgb, bool& inGamut) override
    {
        // Without intraFlag0, the colour is the shade at the item's slice lightness. With it, the
        // colour is the rendering RGB at the area's lightness, and a failed conversion paints
        // black while still counting as in gamut. It always returns true.
        inGamut = true;
        if (!item_.intraFlag0) {
            rgb = ShadeLevels(space_, ChromaticityOf(item_.LabToItemXyz(itemLightness_, a, b)));
            return true;
        }
        if (!item_.ToRenderingRgb(item_.LabToItemXyz(areaLightness_, a, b), rgb, inGamut)) {
            rgb = {};
            inGamut = true;
        }
        return true;
    }

private:
    const RGBW_PlotData& item_;
    const CSpaceXY& space_;
    double itemLightness_;
    double areaLightness_;
    const Point2D* polygon_;
    int count_;
};

// Paints each pixel with the brightest in-gamut colour at its a*, b*. The search resumes from the
// previous pixel's lightness within a column.
class GamutTopPainter final : public GamutStripePainter {
public:
    GamutTopPainter(const RGBW_PlotData& item, const RGBW_PlotData::GamutTopSearch& search,
                    const GamutTopBoundaries& boundaries)
        : item_(item), search_(search), boundaries_(boundaries)
    {
    }

    // The lightness hint starts afresh in every block column, so that stripes of any width give
    // the same colours.
    void StartColumn() override
    {
        hint_ = 0.0;
        found_ = false;
    }

    bool Inside(double a, double b) override { return boundaries_.Inside(a, b); }

    bool Colour(double a, double b, ColorTriple& rgb, bool& inGamut) override
    {
        ColorTriple levels;
        Point2D reference{a, b};
        const double lightness = item_.FindGamutTopLightness(search_, a, b, hint_, found_, levels, reference);
        // A miss clears `found_`, so the next pixel searches from the top again. Returning false
        // leaves that pixel unpainted.
        found_ = lightness != 0.0;
        if (!found_) {
            return false;
        }
        hint_ = lightness;
        if (!item_.ToRenderingRgb(item_.LabToItemXyz(lightness, a, b), rgb, inGamut)) {
            rgb = {};
            // A failed conversion paints black and counts as out of gamut. This differs from the
            // fixed-lightness painter, where a failure counts as in gamut.
            inGamut = false;
        }
        if (!item_.intraFlag0) {
            NormalizeDisplayRgb(rgb.first, rgb.second, rgb.third);
        }
        return true;
    }

private:
    const RGBW_PlotData& item_;
    const RGBW_PlotData::GamutTopSearch& search_;
    const GamutTopBoundaries& boundaries_;
    double hint_ = 0.0;
    bool found_ = false;
};

}  // namespace

ColorTriple RGBW_PlotData::LabToItemXyz(double lightness, double a, double b) const
{
    // Without a white in the engine, the result is all zeros. Otherwise the CIELAB ratios are
    // scaled by the white XYZ.
    if (!engine.HasWhite()) {
        return {};
    }
    const ColorTriple ratio = LabToXyzRatio(lightness, a, b);
    const ColorTriple& w = engine.WhiteXyz();
    return {ratio.first * w.first, ratio.second * w.second, ratio.third * w.third};
}

bool RGBW_PlotData::MeetsLabWhiteRequirement() const
{
    const auto nonZeroPair = [](const ColorTriple& t) { return t.first != 0.0 || t.second != 0.0; };
    // In pair mode, the white pair must not be (0, 0). With triples, either the white or each of
    // R, G and B must have a nonzero first or second component.
    if (inputMode == kRgbwPairs) {
        return pairs[kWhite].x != 0.0 || pairs[kWhite].y != 0.0;
    }
    return nonZeroPair(triples[kWhite]) ||
           (nonZeroPair(triples[kRed]) && nonZeroPair(triples[kGreen]) && nonZeroPair(triples[kBlue]));
}

void RGBW_PlotData::FillFixedLightness(GraphBitmap& renderer, const Point2D* polygon, int count)
{
    // Solid and chromatic fills use the plain area colours. Every other kind needs a polygon of at
    // least 3 points, a stripe job, the gamut primaries and a valid colour space built from them.
    if (fillKind == ItemFillKind::Solid || fillKind == ItemFillKind::Chromatic) {
        PaintAreaColors(renderer, polygon, count);
        return;
    }
    GamutStripeJob job;
    GamutPrimaries primaries;
    if (polygon == nullptr || count < 3 || !PrepareGamutStripes(renderer, polygon, count, job) ||
        !ComputeGamutPrimaries(primaries)) {
        return;
    }
    CSpaceXY space;
    if (!space.SetPrimaryColumns(primaries.rgb[0], primaries.rgb[1], primaries.rgb[2])) {
        return;
    }
    if (fillKind == ItemFillKind::TriangleShade) {
        // Triangle shading visits every pixel of the job rectangle and keeps those whose diagram
        // a*, b* fall inside the polygon.
        for (int x = job.regionLeft; x <= job.lastColumn; ++x) {
            for (int y = job.top; y <= job.bottom; ++y) {
                const double a = renderer.DiagramX(x);
                const double b = renderer.DiagramY(y);
                if (!IsPointInPolygon({a, b}, polygon, static_cast<std::size_t>(count))) {
                    continue;
                }
                MixShadeColour(renderer, x, y, ShadeLevels(space, ChromaticityOf(LabToItemXyz(sliceLightness, a, b))));
            }
        }
        return;
    }
    // After triangle shading, only the intra-space fill goes on, and only when the white
    // requirement is met. Any other kind draws nothing.
    if (fillKind != ItemFillKind::IntraSpace || !MeetsLabWhiteRequirement()) {
        return;
    }
    const ChromaScaleColor display = IntraSpaceDisplay(renderer);
    const LinearPixelPainter pixels(display.Gamma(), renderer.GridKey(), fillSettings.transmittance);
    const double areaLightness = renderer.Engine().FixedLightness();
    // A span of at least 1 keeps the progress division defined. Example: stripe width 64, span 640
    // and stripe 5 give 50%.
    const int span = std::max(1, job.lastColumn - job.firstColumn);
    const int stripeWidth = job.stripeBlocks * job.blockSize;
    RunGamutStripes(
        job, pixels,
        [&]() {
            return std::make_unique<FixedLightnessPainter>(*this, space, sliceLightness, areaLightness, polygon, count);
        },
        [span, stripeWidth](int stripe) { return 100 * stripeWidth * stripe / span; }, renderer);
}

// Fills the area with the top of the gamut. Each pixel gets the highest lightness at which its a*,
// b* stays inside the RGB gamut.
void RGBW_PlotData::FillCielabSlice(GraphBitmap& renderer, const Point2D* polygon, int count)
{
    if (fillKind == ItemFillKind::Solid || fillKind == ItemFillKind::Chromatic) {
        PaintAreaColors(renderer, polygon, count);
        return;
    }
    GamutStripeJob job;
    if (polygon == nullptr || count < 3 || !PrepareGamutStripes(renderer, polygon, count, job)) {
        return;
    }
    ProgressPort* progress = renderer.Progress();
    if (progress != nullptr) {
        progress->SetCaption(2, CFormat(" Rendering No. %d ", staticId) + name);
    }
    GamutTopBoundaries top;
    // A failure to build any of the three outlines draws nothing.
    if (!BuildGamutTopBoundary(1.0, kBoundaryPoints, top.full, top.fullValues) ||
        !BuildGamutTopBoundary(0.9, kGuardPoints, top.inner, top.innerValues) ||
        !BuildGamutTopBoundary(1.1, kGuardPoints, top.outer, top.outerValues)) {
        return;
    }
    // The full outline is dropped when the origin a* = b* = 0 lies outside the 1.1 outline, or
    // outside both the 0.9 and the full outlines. Then every pixel is tried, and the search gets
    // no outline to fall back on.
    if (!GamutTopBoundaries::In(top.outer, 0.0, 0.0) ||
        (!GamutTopBoundaries::In(top.inner, 0.0, 0.0) && !GamutTopBoundaries::In(top.full, 0.0, 0.0))) {
        top.full.clear();
        top.fullValues.clear();
    }
    GamutTopSearch search;
    if (!PrepareGamutTopSearch(search)) {
        return;
    }
    search.boundary = top.full.empty() ? nullptr : &top.full;
    search.values = top.full.empty() ? nullptr : &top.fullValues;

    if (fillKind == ItemFillKind::TriangleShade) {
        const int columns = job.lastColumn - job.regionLeft + 1;
        for (int x = job.regionLeft; x <= job.lastColumn; ++x) {
            if (x % 10 == 0 && progress != nullptr) {
                progress->SetPercent(100 * (x - job.regionLeft) / columns);
            }
            // The hint resets for each column. After a miss, `resume` turns off, so the next pixel
            // searches from the top.
            double hint = 0.0;
            bool resume = false;
            for (int y = job.top; y <= job.bottom; ++y) {
                const double a = renderer.DiagramX(x);
                const double b = renderer.DiagramY(y);
                if (!top.Inside(a, b)) {
                    continue;
                }
                ColorTriple levels;
                Point2D reference{a, b};
                const double lightness = FindGamutTopLightness(search, a, b, hint, resume, levels, reference);
                resume = lightness != 0.0;
                if (!resume) {
                    continue;
                }
                hint = lightness;
                MixShadeColour(renderer, x, y, levels);
            }
        }
        return;
    }
    if (fillKind != ItemFillKind::IntraSpace || !MeetsLabWhiteRequirement()) {
        return;
    }
    const ChromaScaleColor display = IntraSpaceDisplay(renderer);
    const LinearPixelPainter pixels(display.Gamma(), renderer.GridKey(), fillSettings.transmittance);
    job.topFirstBlocks = true;
    const int columns = job.lastColumn - job.regionLeft + 1;
    const int stripeWidth = job.stripeBlocks * job.blockSize;
    // Example: regionLeft 37 and block size 16 give offset 500. With stripe width 64, stripe 2 and
    // 299 columns, (12800 − 500) / 300 gives 41%, clamped to the range 0 to 100.
    const int offset = 100 * (job.regionLeft % job.blockSize);
    RunGamutStripes(
        job, pixels, [&]() { return std::make_unique<GamutTopPainter>(*this, search, top); },
        [columns, stripeWidth, offset](int stripe) {
            return std::clamp((100 * stripeWidth * stripe - offset) / (columns + 1), 0, 100);
        },
        renderer);
}

bool RGBW_PlotData::BuildGamutTopBoundary(double factor, int pointsPerEdge, std::vector<Point2D>& boundary,
                                          std::vector<double>& values)
{
    boundary.clear();
    values.clear();
    const auto gain = engine.GetGainFunction();
    const bool liftsByRgb = gain == &ColorSystemExchange::GainRgbRadius1 || gain == &ColorSystemExchange::GainRgbMax1;
    // An outline is built only for scale types from XYZ to HSV cylinder, or when the gain lifts by
    // RGB radius or maximum.
    if (!(scaleType >= kScaleXyz && scaleType <= kScaleHsvCylinder) && !liftsByRgb) {
        return false;
    }
    ColorTriple r, g, b, w, k;
    if (!ComputePrimariesXYZ(r, g, b, w, k) || pointsPerEdge < 1) {
        return false;
    }
    // The factor scales R, G, B and the black, but not the white.
    if (factor != 1.0) {
        r = Scale(r, factor);
        g = Scale(g, factor);
        b = Scale(b, factor);
        k = Scale(k, factor);
    }
    const ColorTriple black = present[kBlack] ? k : ColorTriple{};
    engine.SelectPlaneMapper(kScaleXyz, kScaleLab);
    // The unit-weight walk places pixels: with an identity pixel transform they are plane points.
    const double sx = engine.PixelXScale();
    const double ox = engine.PixelXOffset();
    const double sy = engine.PixelYScale();
    const double oy = engine.PixelYOffset();
    // The pixel transform saved above is restored at the end of the edge loop. No return happens
    // between setting it and restoring it.
    engine.SetPixelTransform(1.0, 0.0, 1.0, 0.0);
    const int n = pointsPerEdge;
    // The buffer is sized for n points on R→G, n + 2 on G→B and n on B→R. Example: n = 8 gives 26.
    boundary.resize(static_cast<std::size_t>(3 * n + 2));
    values.resize(boundary.size());
    int at = 0;
    const std::array<std::pair<const ColorTriple*, const ColorTriple*>, 3> edges = {{{&r, &g}, {&g, &b}, {&b, &r}}};
    for (std::size_t e = 0; e < edges.size(); ++e) {
        const int m = e == 1 ? n + 2 : n;
        Point2D* out = boundary.data() + at;
        double* lightness = values.data() + at;
        const ColorTriple& from = *edges[e].first;
        const ColorTriple& to = *edges[e].second;
        int placed = m;
        if (areaGainMethod == 4) {
            SubdivideSegmentUnitWeights(out, lightness, m, from, to, black);
        } else if (m <= 20) {
            placed = SubdivideSegmentTwoHalves(out, lightness, m, from, to, black);
        } else {
            placed = SubdivideSegmentTwoHalvesLong(out, lightness, m, from, to, black);
        }
        // Clamping the number of points placed keeps each edge's output right after the previous
        // edge's output. The final resize drops the unused tail, and fewer than 3 points means
        // failure.
        at += std::clamp(placed, 0, m);
    }
    engine.SetPixelTransform(sx, ox, sy, oy);
    boundary.resize(static_cast<std::size_t>(at));
    values.resize(boundary.size());
    return at >= 3;
}

bool RGBW_PlotData::PrepareGamutTopSearch(GamutTopSearch& search)
{
    GamutPrimaries p;
    if (!ComputeGamutPrimaries(p)) {
        return false;
    }
    MMatrixUt m;
    // The primaries form the columns of the matrix, and its inverse maps XYZ to RGB levels. A
    // singular system fails.
    m.Set3x3(p.rgb[0].first, p.rgb[1].first, p.rgb[2].first, p.rgb[0].second, p.rgb[1].second, p.rgb[2].second,
             p.rgb[0].third, p.rgb[1].third, p.rgb[2].third);
    if (m.Invert() == 0.0) {
        return false;
    }
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            search.xyzToRgb[static_cast<std::size_t>(3 * row + column)] = m(row, column);
        }
    }
    search.rgb = p.rgb;
    // The engine's white is preferred. The primaries' white is used only when the engine has none.
    search.white = engine.HasWhite() ? engine.WhiteXyz() : p.white;
    search.black = p.black;
    const double yn = search.white.second;
    // With a zero white Y, lowest and highest are left unset. FindGamutTopLightness then returns 0
    // before reading them.
    if (yn != 0.0) {
        search.lowest = LightnessOfRatio(p.rgb[2].second / yn);
        search.highest =
            std::max(120.0, LightnessOfRatio((p.rgb[0].second + p.rgb[1].second + p.rgb[2].second) / yn));
    }
    return true;
}

bool RGBW_PlotData::TestGamutTopLightness(const GamutTopSearch& s, double lightness, double a, double b,
                                          ColorTriple& levels)
{
    // These invert the CIELAB f-values. Example: L = 50 with a = b = 0 gives fx = fy = fz = 66/116
    // ≈ 0.569.
    const double fy = (lightness + 16.0) / 116.0;
    const double fx = fy + a / 500.0;
    const double fz = fy - b / 200.0;
    if (fx < 0.0 || fz < 0.0) {
        return false;
    }
    const double gx = LabExpand(fx);
    const double gy = LabExpand(fy);
    const double gz = LabExpand(fz);
    if (gx < 0.0 || gy < 0.0 || gz < 0.0) {
        return false;
    }
    // The black is subtracted before the inverse matrix is applied. A colour is in gamut when each
    // of its three levels lies between 0 and 1.
    const ColorTriple xyz = {gx * s.white.first - s.black.first, gy * s.white.second - s.black.second,
                             gz * s.white.third - s.black.third};
    const ColorTriple v = Apply(s.xyzToRgb, xyz);
    if (v.first < 0.0 || v.second < 0.0 || v.third < 0.0 || std::max({v.first, v.second, v.third}) > 1.0) {
        return false;
    }
    // `levels` changes only on success, so a failed test keeps the previous levels.
    levels = v;
    return true;
}

double RGBW_PlotData::RefineGamutTopLightness(const GamutTopSearch& search, double upper, double lower, double a,
                                              double b, ColorTriple& levels) const
{
    if (upper == lower) {
        return upper;
    }
    // `lower` is kept in gamut and `upper` outside it, and `levels` holds the last colour found
    // inside. Example: the bracket from 59 to 60 stops after 17 halvings, because 2^-17 ≈ 7.6e-6
    // is below 1e-5.
    for (int i = 0; i < kRefineRounds && upper - lower >= kRefineLimit; ++i) {
        const double middle = 0.5 * (upper + lower);
        ColorTriple found;
        if (TestGamutTopLightness(search, middle, a, b, found)) {
            lower = middle;
            levels = found;
        } else {
            upper = middle;
        }
    }
    return lower;
}

// Returns 0 when no in-gamut lightness is found, so 0 serves as "none". On success, `reference`
// becomes the chromaticity of the colour found.
double RGBW_PlotData::FindGamutTopLightness(const GamutTopSearch& s, double a, double b, double hint, bool resume,
                                            ColorTriple& levels, Point2D& reference) const
{
    levels = {};
    if (s.white.second == 0.0) {
        return 0.0;
    }
    const double lo = s.lowest;
    const double hi0 = s.highest;
    if (!std::isfinite(lo) || !std::isfinite(hi0) || !std::isfinite(hint)) {
        return 0.0;
    }
    // Walks down from `start` in `step`s to lo - step; the first inside value at or above lo.
    const auto walkDown = [&](double start, double step, double& found) {
        // Example: with start 120 and step 1, it tests 120, 119 and so on down to lo. A NaN value
        // also ends the walk.
        for (int i = 0;; ++i) {
            const double l = start - i * step;
            if (!(l >= lo)) {
                return false;
            }
            if (TestGamutTopLightness(s, l, a, b, levels)) {
                found = l;
                return true;
            }
        }
    };
    double upper = 0.0;
    double lower = 0.0;
    bool bracketed = false;
    double found = 0.0;
    // The order of tries is a fine walk from 0.2 above the hint, then coarse steps of 1.0, 0.1 and
    // 0.01 from the top. The coarse steps bracket the answer between the value found and one step
    // above it, or hi0 for the finest step.
    if (resume && walkDown(hint + 0.2, 0.01, found)) {
        upper = hi0;
        lower = found;
        bracketed = true;
    } else if (walkDown(hi0, 1.0, found)) {
        upper = found + 1.0;
        lower = found;
        bracketed = true;
    } else if (walkDown(hi0, 0.1, found)) {
        upper = found + 0.1;
        lower = found;
        bracketed = true;
    } else if (walkDown(hi0, 0.01, found)) {
        upper = hi0;
        lower = found;
        bracketed = true;
    } else if (s.boundary != nullptr && s.values != nullptr && !s.boundary->empty()) {
        // Near the outline: try around the lightness of the nearest outline point.
        std::size_t nearest = 0;
        double nearest2 = 0.0;
        double farthest2 = 0.0;
        // Finds the outline point nearest to (a, b) and the farthest outline distance, both
        // squared.
        for (std::size_t i = 0; i < s.boundary->size(); ++i) {
            const Point2D& q = (*s.boundary)[i];
            const double d2 = (q.x - a) * (q.x - a) + (q.y - b) * (q.y - b);
            if (i == 0 || d2 < nearest2) {
                nearest2 = d2;
                nearest = i;
            }
            farthest2 = std::max(farthest2, d2);
        }
        if (nearest2 < kNearBoundaryShare * farthest2) {
            const double value = (*s.values)[nearest];
            for (int t = 0; t < kNearBoundaryTries && !bracketed; ++t) {
                // Example: t = 0 tries value − 0.001, t = 1 tries value + 0.001, t = 2 tries value
                // − 0.002, and so on.
                const int k = t / 2 + 1;
                const bool below = t % 2 == 0;
                const double l = below ? value - 0.001 * k : value + 0.001 * k;
                if (l < lo - 0.01) {
                    continue;
                }
                if (TestGamutTopLightness(s, l, a, b, levels)) {
                    // A hit within the first four tries, or any hit above the value, bisects up to
                    // hi0. A later hit below the value bisects only up to the value.
                    upper = (t < 4 || !below) ? hi0 : value;
                    lower = l;
                    bracketed = true;
                }
            }
        }
    }
    if (!bracketed) {
        levels = {};
        return 0.0;
    }
    const double lightness = RefineGamutTopLightness(s, upper, lower, a, b, levels);
    // The colour rebuilt from the final levels is R·r + G·g + B·b plus the black. Its chromaticity
    // becomes `reference`.
    const ColorTriple xyz = Add(Add(Add(Scale(s.rgb[0], levels.first), Scale(s.rgb[1], levels.second)),
                                    Scale(s.rgb[2], levels.third)),
                                s.black);
    reference = ChromaticityOf(xyz);
    return lightness;
}

}  // namespace Brisol
