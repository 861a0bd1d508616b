// The RGBW gamut painter: the outline mask, the choice of fill, the four triangle kinds and the
// intra-space fill with its colour solve.
#include <algorithm>
#include <cmath>

#include "core/PlaneNumerics.h"
#include "core/ProcessSharedValues.h"
#include "core/SaturatedInt.h"
#include "core/ScaleType.h"
#include "core/Triangle2D.h"
#include "items/RGBW_GamutStripes.h"
#include "items/RGBW_Item.h"
#include "items/RgbwTriple.h"
#include "model/PointAreaFill.h"
#include "render/ChromaScaleColor.h"
#include "render/GamutPixels.h"
#include "render/GraphBitmap.h"

namespace Brisol {

namespace {

// Solves the 2 x 2 system [[m00, m01], [m10, m11]] (u, v) = (r0, r1); false when singular.
bool Solve2x2(double m00, double m01, double m10, double m11, double r0, double r1, double& u, double& v)
{
    // Cramer's rule. Only an exact zero determinant counts as singular, so nearly singular systems
    // still divide. Example: [[2,0],[0,4]] (u,v) = (2,8) gives det 8, u = (2·4 − 0)/8 = 1 and v =
    // (2·8 − 0)/8 = 2.
    const double det = m00 * m11 - m01 * m10;
    if (det == 0.0) {
        return false;
    }
    u = (r0 * m11 - m01 * r1) / det;
    v = (m00 * r1 - r0 * m10) / det;
    return true;
}

// The component sum is the denominator that turns a tristimulus triple into chromaticity.
double Sum(const ColorTriple& t)
{
    return t.first + t.second + t.third;
}

// Squared distance without the root, because callers only compare these values.
double Distance2(const Point2D& a, double x, double y)
{
    return (a.x - x) * (a.x - x) + (a.y - y) * (a.y - y);
}

// Narrows [lo, hi] to the c for which 0 <= j c + o <= 1, whatever the sign of j.
void NarrowLevelRange(double j, double o, double& lo, double& hi)
{
    // Dividing by a negative j flips which bound each limit sets. Example: j = 2, o = −0.5 gives
    // lo ≥ 0.25 and hi ≤ 0.75. With j = −1, o = 1 the range stays [0, 1]. With j = 0, any o in [0,
    // 1] leaves the range unchanged.
    if (j > 0.0) {
        lo = std::max(lo, -o / j);
        hi = std::min(hi, (1.0 - o) / j);
    } else if (j < 0.0) {
        lo = std::max(lo, (1.0 - o) / j);
        hi = std::min(hi, -o / j);
    } else if (o < 0.0 || o > 1.0) {
        // Forces lo > hi, so the caller's lo <= hi test rejects the chromaticity.
        hi = lo - 1.0;  // empty
    }
}

// The intra-space colour of one worker: the chromaticity of a diagram point through the worker's
// own copy of the item's engine, its levels in the item's system and their rendering colour.
class IntraSpacePainter final : public GamutStripePainter {
public:
    // The item and primaries are held by reference and must outlive the painter. The polygon is a
    // borrowed pointer of count points.
    IntraSpacePainter(const RGBW_PlotData& item, const RGBW_PlotData::GamutPrimaries& primaries,
                      const ColorSystemExchange& planeToXy, const Point2D* polygon, int count)
        : item_(item), primaries_(primaries), planeToXy_(planeToXy), polygon_(polygon), count_(count)
    {
    }

    bool Inside(double x, double y) override
    {
        return IsPointInPolygon({x, y}, polygon_, static_cast<std::size_t>(count_));
    }

    // Maps the plane point to xy, solves the item's levels for that chromaticity, then converts
    // the resulting XYZ to rendering RGB.
    bool Colour(double x, double y, ColorTriple& rgb, bool& inGamut) override
    {
        const ColorTriple xy = planeToXy_.Convert(x, y, 0.0);
        ColorTriple levels;
        ColorTriple xyz;
        const bool solved = item_.ChromaticityToLevels(xy.first, xy.second, primaries_, levels, xyz);
        // Without an RGB system the solved levels themselves serve as the colour, and the pixel
        // counts as in gamut.
        if (!item_.ToRenderingRgb(xyz, rgb, inGamut)) {
            rgb = levels;
            inGamut = true;
        }
        // A failed or out-of-range solve marks the pixel out of gamut, so hatching can show it
        // even when the RGB lies in the rendering gamut.
        inGamut = inGamut && solved;
        // Never false, so every inside pixel is either painted or hatched.
        return true;
    }

private:
    const RGBW_PlotData& item_;
    const RGBW_PlotData::GamutPrimaries& primaries_;
    ColorSystemExchange planeToXy_;
    const Point2D* polygon_;
    int count_;
};

}  // namespace

// Fills the three primaries and their chromaticities for the intra-space solve. The black point is
// added to each primary only when black is present. Each chroma is (X/s, Y/s) of the primary plus
// black, where s = X+Y+Z. For example, t = (0.4, 0.2, 0.1) gives s = 0.7 and chroma (0.571,
// 0.286). A zero sum gives no chromaticity, so the whole call fails and the intra-space fill
// paints nothing.
bool RGBW_PlotData::ComputeGamutPrimaries(GamutPrimaries& p)
{
    ColorTriple r, g, b, w, k;
    if (!ComputePrimariesXYZ(r, g, b, w, k)) {
        return false;
    }
    p.rgb = {r, g, b};
    p.black = present[kBlack] ? k : ColorTriple{};
    p.white = w;
    for (std::size_t i = 0; i < 3; ++i) {
        const ColorTriple t = Add(p.rgb[i], p.black);
        const double s = Sum(t);
        if (s == 0.0) {
            return false;
        }
        p.chroma[i] = {t.first / s, t.second / s};
    }
    return true;
}

void RGBW_PlotData::PaintGamut(GraphBitmap& renderer)
{
    // The first polyline must have at least three points to enclose an area.
    if (!plot || !areaPainted || !gamutValid || polylines.empty() || polylines.front().Count() < 3) {
        return;
    }
    const bool valid = gamutValid;
    gamutValid = true;
    DrawToMask(renderer, true);
    gamutValid = valid;
    // The copied vector keeps the points alive for the raw pointer passed to the fill routines
    // below.
    const std::vector<Point2D> polygon = polylines.front().points;
    const Point2D* points = polygon.data();
    const int count = static_cast<int>(polygon.size());
    // Lab and Lch choose among three fills. The fixed-lightness fill is tried first. The CIELAB
    // slice needs a white, a Lab area scale and gain method 4 or 5. Anything else gets the
    // triangle fill. HSV cone and cylinder paint nothing; every other scale uses the triangle.
    switch (renderer.OutputScaleType()) {
    case kScaleLab:
    case kScaleLch:
        if (UsesLabSliceFill(renderer)) {
            FillFixedLightness(renderer, points, count);
        } else if (engine.HasWhite() && areaScaleType == kScaleLab &&
                   (areaGainMethod == 4 || areaGainMethod == 5)) {
            FillCielabSlice(renderer, points, count);
        } else {
            FillTriangle(renderer, points, count);
        }
        break;
    case kScaleHsvCone:
    case kScaleHsvCylinder:
        break;
    default:
        FillTriangle(renderer, points, count);
        break;
    }
}

// Paints the triangle spanned by the R, G and B primaries (each plus black when present) in the
// output plane. Depending on fillKind it uses inverse-distance shading, a solid colour or the
// chromatic display colour, all blended by the transmittance. The intra-space kind is handed off
// entirely.
void RGBW_PlotData::FillTriangle(GraphBitmap& renderer, const Point2D* polygon, int count)
{
    if (!allPrimaries) {
        return;
    }
    if (fillKind == ItemFillKind::IntraSpace) {
        FillIntraSpace(renderer, polygon, count);
        return;
    }
    ColorTriple r, g, b, w, k;
    if (!ComputePrimariesXYZ(r, g, b, w, k)) {
        return;
    }
    const ColorTriple black = present[kBlack] ? k : ColorTriple{};
    // The XYZ-to-output mapper must be selected before MapToPlane places the corners.
    engine.SelectPlaneMapper(kScaleXyz, renderer.OutputScaleType());
    std::array<Point2D, 3> corner;
    const std::array<ColorTriple, 3> xyz = {r, g, b};
    for (std::size_t i = 0; i < 3; ++i) {
        const ColorTriple t = Add(xyz[i], black);
        corner[i] = engine.MapToPlane(t.first, t.second, t.third);
    }
    const Point2D& pa = corner[0];
    const Point2D& pb = corner[1];
    const Point2D& pc = corner[2];
    Bitmap24& main = renderer.LayerImage(GraphBitmap::Layer::Main);
    if (!main.HasRows()) {
        return;
    }
    // The scale may be negative (a flipped y axis), so the two pixel ends are reordered before
    // clamping into the box. Example: y from 0.1 to 0.6 with scale −500 and origin 400 gives 350
    // and 100, hence (100, 350).
    const auto pixelRange = [](double a, double b, double c, double scale, double origin, int low, int high) {
        const int p0 = SaturatedInt(std::min({a, b, c}) * scale + origin);
        const int p1 = SaturatedInt(std::max({a, b, c}) * scale + origin);
        return std::pair<int, int>{std::clamp(std::min(p0, p1), low, high), std::clamp(std::max(p0, p1), low, high)};
    };
    const int right = std::min(renderer.BoxRight(), main.Width() - 1);
    const int bottom = std::min(renderer.BoxBottom(), main.Height() - 1);
    const auto [left, lastColumn] =
        pixelRange(pa.x, pb.x, pc.x, renderer.ScaleX(), renderer.OriginX(), renderer.BoxLeft(), right);
    const auto [top, lastRow] =
        pixelRange(pa.y, pb.y, pc.y, renderer.ScaleY(), renderer.OriginY(), renderer.BoxTop(), bottom);

    const double f = fillSettings.transmittance;
    // Twice the signed triangle area. Zero means the corners are collinear, and the barycentric
    // kinds then skip every pixel.
    const double det = (pc.y - pa.y) * (pb.x - pa.x) - (pc.x - pa.x) * (pb.y - pa.y);
    const Triangle2D triangle(pa, pb, pc);
    // The chromatic kind colours with the item's own settings on a copy of the display engine.
    ChromaScaleColor display = renderer.DisplayColorEngine();
    if (fillKind == ItemFillKind::Chromatic) {
        display.CurrentProperty().CopyFrom(fillSettings);
        display.ApplyProperty();
    }
    // Unpacks 0xRRGGBB. For example, 0x336699 gives (51, 102, 153).
    const auto area = static_cast<unsigned>(fillSettings.areaColour);
    const std::array<double, 3> solid = {static_cast<double>((area >> 16) & 0xFFU),
                                         static_cast<double>((area >> 8) & 0xFFU), static_cast<double>(area & 0xFFU)};
    for (int i = left; i <= lastColumn; ++i) {
        for (int row = top; row <= lastRow; ++row) {
            const Point2D p{renderer.DiagramX(i), renderer.DiagramY(row)};
            std::uint8_t* pixel = main.Row(row) + 3 * i;
            if (fillKind == ItemFillKind::TriangleShade) {
                if (!triangle.Contains(p)) {
                    continue;
                }
                std::array<double, 3> weights{};
                // Inverse-distance weights. Example: d = (1, 1, 2) gives sum 2.5 and weights 0.4,
                // 0.4, 0.2.
                const double d[3] = {std::hypot(p.x - pa.x, p.y - pa.y), std::hypot(p.x - pb.x, p.y - pb.y),
                                     std::hypot(p.x - pc.x, p.y - pc.y)};
                // A pixel exactly on a corner would divide by zero, so that corner takes the full
                // weight.
                const auto on = std::find(std::begin(d), std::end(d), 0.0);
                if (on != std::end(d)) {
                    weights[static_cast<std::size_t>(on - std::begin(d))] = 1.0;  // a corner takes its colour
                } else {
                    const double sum = 1.0 / d[0] + 1.0 / d[1] + 1.0 / d[2];
                    for (std::size_t c = 0; c < 3; ++c) {
                        weights[c] = 1.0 / d[c] / sum;
                    }
                }
                MixShadeColour(renderer, i, row, {weights[0], weights[1], weights[2]});
                continue;
            }
            if (det == 0.0) {
                continue;
            }
            double n = 0.0;
            double m = 0.0;
            // Expresses p − pa = n(pb − pa) + m(pc − pa). This matrix's determinant equals det,
            // which is already known to be non-zero here. The point is inside when n ≥ 0, m ≥ 0
            // and n + m ≤ 1.
            Solve2x2(pb.x - pa.x, pc.x - pa.x, pb.y - pa.y, pc.y - pa.y, p.x - pa.x, p.y - pa.y, n, m);
            if (!(n >= 0.0 && m >= 0.0 && n + m <= 1.0)) {
                continue;
            }
            if (fillKind == ItemFillKind::Solid) {
                MixFillPixel(pixel, solid, f);
                continue;
            }
            // Chromatic: the visible-area paint; black outside the visible region.
            std::uint8_t bytes[3] = {0, 0, 0};
            renderer.GetChromaticColorAt(display, i, row, bytes);
            MixFillPixel(pixel, {static_cast<double>(bytes[0]), static_cast<double>(bytes[1]), static_cast<double>(bytes[2])},
                         f);
        }
    }
}

// The channel `order` is the free level c. Each row lambda, x·Sum(t) − X(t), is linear in t and
// vanishes for a mixture with chromaticity (x, y). Solving the other two levels gives a = j·c + o
// and b = kk·c + q, where (o, q) comes from black.
bool RGBW_PlotData::SolveLevelsForChromaticity(double x, double y, const GamutPrimaries& p, int order,
                                               ColorTriple& levels) const
{
    const auto ci = static_cast<std::size_t>(order);
    // The other two channels follow cyclically: order 0 gives G and B, order 1 gives B and R,
    // order 2 gives R and G.
    const std::size_t ai = (ci + 1) % 3;
    const std::size_t bi = (ci + 2) % 3;
    const ColorTriple& A = p.rgb[ai];
    const ColorTriple& B = p.rgb[bi];
    const ColorTriple& C = p.rgb[ci];
    const ColorTriple& K = p.black;
    const auto rowX = [x](const ColorTriple& t) { return x * Sum(t) - t.first; };
    const auto rowY = [y](const ColorTriple& t) { return y * Sum(t) - t.second; };
    // (a, b) = c (J, K') + (O, P).
    double j = 0.0;
    double kk = 0.0;
    if (!Solve2x2(rowX(A), rowX(B), rowY(A), rowY(B), -rowX(C), -rowY(C), j, kk)) {
        return false;
    }
    const bool offset = present[kBlack];
    double o = 0.0;
    double q = 0.0;
    // This matrix matches the one already solved, so it is non-singular. Without black, (o, q)
    // stays zero.
    if (offset) {
        Solve2x2(rowX(A), rowX(B), rowY(A), rowY(B), -rowX(K), -rowY(K), o, q);
    }
    std::array<double, 3> v{};
    const auto assign = [&](double c) {
        v[ai] = j * c + o;
        v[bi] = kk * c + q;
        v[ci] = c;
    };
    // With black, c is limited so that both a and b lie in [0, 1], and the largest such c is
    // taken. Example: j = 0.5, o = 0.2, kk = −0.5, q = 0.6 keeps [0, 1], so c = 1 gives a = 0.7
    // and b = 0.1.
    if (offset) {
        double lo = 0.0;
        double hi = 1.0;
        NarrowLevelRange(j, o, lo, hi);
        NarrowLevelRange(kk, q, lo, hi);
        if (!(lo <= hi)) {
            return false;
        }
        assign(hi);
        if (!intraFlag2) {
            NormalizeDisplayRgb(v[0], v[1], v[2]);
            // The normalised free level is pulled back into [lo, hi], and the other two levels are
            // recomputed from it so the chromaticity relation still holds.
            assign(std::clamp(v[ci], lo, hi));
        }
    } else {
        // Without black the equations are homogeneous, so c = 1 fixes the scale. Example: v =
        // (0.5, 2, 1) divided by its largest level gives (0.25, 1, 0.5).
        assign(1.0);
        if (intraFlag2) {
            const double largest = std::max({v[0], v[1], v[2]});
            if (largest == 0.0) {
                return false;
            }
            for (double& level : v) {
                level /= largest;
            }
        } else {
            NormalizeDisplayRgb(v[0], v[1], v[2]);
        }
    }
    levels = {v[0], v[1], v[2]};
    return true;
}

bool RGBW_PlotData::ChromaticityToLevels(double x, double y, const GamutPrimaries& p, ColorTriple& levels,
                                         ColorTriple& xyz) const
{
    const double dr = Distance2(p.chroma[0], x, y);
    const double dg = Distance2(p.chroma[1], x, y);
    const double db = Distance2(p.chroma[2], x, y);
    int order = 0;
    // The free channel is the primary whose chromaticity lies nearest. Example: dr = 0.1, dg =
    // 0.05, db = 0.2 takes the else branch and picks green (1). A tie dr == db also takes the else
    // branch.
    if (dr > db) {
        order = dg < db ? 1 : 2;
    } else {
        order = dg < dr ? 1 : 0;
    }
    if (!SolveLevelsForChromaticity(x, y, p, order, levels)) {
        // On failure the levels are zero, and the XYZ is the black point alone.
        levels = {};
        xyz = p.black;
        return false;
    }
    xyz = Add(Add(Add(Scale(p.rgb[0], levels.first), Scale(p.rgb[1], levels.second)), Scale(p.rgb[2], levels.third)),
              p.black);
    // Allows a small rounding margin around [0, 1].
    const auto within = [](double v) { return v >= -1e-5 && v <= 1.00001; };
    return within(levels.first) && within(levels.second) && within(levels.third);
}

bool RGBW_PlotData::ToRenderingRgb(const ColorTriple& xyz, ColorTriple& rgb, bool& inGamut) const
{
    if (!engine.HasRgbSystem()) {
        return false;
    }
    rgb = engine.MatrixInverse(xyz.first, xyz.second, xyz.third);
    // Out of gamut when any XYZ component is negative beyond 1e-8 or the RGB lies outside the
    // rendering gamut.
    inGamut = xyz.first >= -1e-8 && xyz.second >= -1e-8 && xyz.third >= -1e-8 && IsInsideRenderingGamut(rgb);
    return true;
}

// Colours every pixel inside the polygon by solving the item's levels at its chromaticity. It
// needs the main, frame and grid layers, the primaries and a stripe job, and it returns silently
// if any of them is lacking.
void RGBW_PlotData::FillIntraSpace(GraphBitmap& renderer, const Point2D* polygon, int count)
{
    Bitmap24& main = renderer.LayerImage(GraphBitmap::Layer::Main);
    Bitmap24& frame = renderer.LayerImage(GraphBitmap::Layer::Frame);
    Bitmap24& grid = renderer.LayerImage(GraphBitmap::Layer::Grid);
    if (polygon == nullptr || count < 3 || !main.HasRows() || !frame.HasRows() || !grid.HasRows()) {
        return;
    }
    GamutPrimaries primaries;
    if (!ComputeGamutPrimaries(primaries)) {
        return;
    }
    GamutStripeJob job;
    if (!PrepareGamutStripes(renderer, polygon, count, job)) {
        return;
    }
    const ChromaScaleColor display = IntraSpaceDisplay(renderer);
    const LinearPixelPainter pixels(display.Gamma(), renderer.GridKey(), fillSettings.transmittance);
    ColorSystemExchange planeToXy = engine;
    // Each painter keeps its own ColorSystemExchange member built from this plane-to-xy converter.
    planeToXy.SelectConverter(PlaneScaleType(renderer.OutputScaleType()), kScaleXy);
    // Progress percent is 100·stripeWidth·stripe/span. Example: width 64, span 640, stripe 5 gives
    // 50. The minimum of 1 avoids dividing by zero.
    const int span = std::max(1, job.lastColumn - job.firstColumn);
    const int stripeWidth = job.stripeBlocks * job.blockSize;
    RunGamutStripes(
        job, pixels,
        [&]() { return std::make_unique<IntraSpacePainter>(*this, primaries, planeToXy, polygon, count); },
        [span, stripeWidth](int stripe) { return 100 * stripeWidth * stripe / span; }, renderer);
}

ChromaScaleColor RGBW_PlotData::IntraSpaceDisplay(const GraphBitmap& renderer) const
{
    ChromaScaleColor display = renderer.DisplayColorEngine();
    // The display engine is copied and given the item's own gamma form and value.
    ApplyPaintGammaForm(display.Gamma(), GammaFormValue(), GammaValue());
    return display;
}

void RGBW_PlotData::MixShadeColour(GraphBitmap& renderer, int x, int y, const ColorTriple& weights) const
{
    const ColorViewPaintCondition& condition = renderer.DisplayColorEngine().paintCondition;
    MixFillPixel(renderer.LayerImage(GraphBitmap::Layer::Main).Row(y) + 3 * x,
                 MixCornerColours(condition, weights.first, weights.second, weights.third, fillSettings.shadeColours),
                 fillSettings.transmittance);
}

bool RGBW_PlotData::PrepareGamutStripes(GraphBitmap& renderer, const Point2D* polygon, int count, GamutStripeJob& job)
{
    Bitmap24& main = renderer.LayerImage(GraphBitmap::Layer::Main);
    Bitmap24& frame = renderer.LayerImage(GraphBitmap::Layer::Frame);
    Bitmap24& grid = renderer.LayerImage(GraphBitmap::Layer::Grid);
    CanvasPoint topLeft;
    CanvasPoint bottomRight;
    // The polygon's pixel bounding box is clipped to the smallest of the three layers, since the
    // stripe walk indexes all of them.
    DiagramPointsToPixels(renderer, polygon, count, topLeft, bottomRight);
    const int maxX = std::min({main.Width(), frame.Width(), grid.Width()}) - 1;
    const int maxY = std::min({main.Height(), frame.Height(), grid.Height()}) - 1;
    if (maxX < 0 || maxY < 0) {
        return false;
    }
    job.renderer = &renderer;
    job.mainLayer = &main;
    job.frameLayer = &frame;
    job.gridLayer = &grid;
    // At least 1, so the modulo and step below cannot be zero.
    job.blockSize = std::max(1, blockSize);
    job.regionLeft = std::clamp(topLeft.x, 0, maxX);
    // Aligns blocks to multiples of the block size. Example: block size 8 and regionLeft 21 give
    // firstColumn 16.
    job.firstColumn = job.regionLeft - job.regionLeft % job.blockSize;
    job.lastColumn = std::clamp(bottomRight.x, 0, maxX);
    job.top = std::clamp(topLeft.y, 0, maxY);
    job.bottom = std::clamp(bottomRight.y, 0, maxY);
    job.stripeBlocks =
        GamutStripeBlocks(job.lastColumn - job.firstColumn, job.blockSize, std::max(1, WorkerThreadCount.Get()));
    job.hatch = intraFlag1;
    job.hatchCell = HatchCellSize(main.Width(), main.Height());
    return true;
}

}  // namespace Brisol
