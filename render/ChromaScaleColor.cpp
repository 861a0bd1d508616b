// The display colours of the visible-colour area: settings, the colour of a chromaticity, the
// CIELAB saturation rule and the HSV conversion.
#include "render/ChromaScaleColor.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/ColorFormulas.h"
#include "core/Interpolate.h"
#include "core/LineCrossPoint_2D.h"
#include "core/SrgbTables.h"

namespace Brisol {
namespace {

// Rotation in degrees of the hue warp at hue angles -40, -20, ... 400.
constexpr std::array<double, 23> kHueWarp = {5,  0,  -0.5, -3, -4, -3, -1, -0.5, 0,  -1,   -2, 0,
                                             6,  10, 15,   25, 25, 15, 5,  0,    -0.5, -3, -4};

// Points slightly outside the spectrum locus, from the violet end over the green tip to the red end.
constexpr std::array<Point2D, 15> kLocusOutline = {{
    {0.173071, -0.000600283},
    {0.143867, 0.0211679},
    {0.123195, 0.0484944},
    {0.0871194, 0.129356},
    {0.0355724, 0.317321},
    {0.0105939, 0.466214},
    {-0.00102706, 0.592858},
    {0.00214817, 0.723649},
    {0.0274768, 0.812985},
    {0.0697884, 0.844479},
    {0.102141, 0.839762},
    {0.190734, 0.791262},
    {0.272417, 0.726423},
    {0.352697, 0.652075},
    {0.743028, 0.264972},
}};

// The hue curve of one channel: the point whose hue from the white is its centre, and the dead
// zone and rise width (degrees) on the side of smaller angles (left) and of larger ones (right).
struct HueCurveShape {
    Point2D centre;
    double leftDead;
    double leftRise;
    double rightDead;
    double rightRise;
};
constexpr std::array<HueCurveShape, 3> kHueCurveShapes = {{
    {{0.7347, 0.2653}, 95.0, 15.0, 92.0, 31.6},
    {{0.0767, 0.834}, 88.0, 35.6, 87.4, 31.6},
    {{0.121, 0.0645}, 89.3, 29.7, 58.6, 58.7},
}};

// The imaginary primaries (x, y; z = 1 - x - y) that enclose the spectrum locus.
constexpr Point2D kPseudoRed{0.7468, 0.2632};
constexpr Point2D kPseudoGreen{-0.09, 1.15};
constexpr Point2D kPseudoBlue{0.1, -0.12};

constexpr Point2D kRedCorner{0.7368, 0.2632};
constexpr Point2D kGreenCorner{0.08, 0.82};

// Below this squared distance from the origin of the chromaticity plane the blue is not deepened.
constexpr double kBlueDepthRadius2 = 0.0169;

double Distance(const Point2D& a, const Point2D& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// A ratio that only matters below 1, and the margin by which a bound must clear 1 to be sure of the
// rounded ratio: far more than the few units in the last place the computation can be off.
constexpr double kSureMargin = 1.0 + 0x1p-30;

// scale x hypot(a, b) / reach, or 1 where that is sure to be 1 or above without working it out: a
// hypotenuse is never shorter than its longer side.
double CornerRatio(double a, double b, double scale, double reach)
{
    if (scale * std::max(std::fabs(a), std::fabs(b)) >= reach * kSureMargin) {
        return 1.0;
    }
    return scale * std::hypot(a, b) / reach;
}

// Paint condition by the yellow-magenta-cyan setting (0, 1, 2; other values as 0).
struct PaintShape {
    int curve;
    double strength;
    double threshold;
};

struct GainShape {
    int gain;
    double exponent;  // 0: the sRGB curve
    std::array<PaintShape, 3> byYmc;
};

constexpr std::array<GainShape, 5> kGainShapes = {{
    {0, 0.0, {{{1, 10, 0.7}, {1, 15, 0.8}, {0, 30, 0.9}}}},
    {1, 1.6, {{{1, 10, 0.7}, {0, 15, 0.8}, {0, 18, 0.9}}}},
    {2, 1.0, {{{1, 10, 0.7}, {1, 25, 0.85}, {0, 50, 0.95}}}},
    {-1, 3.6, {{{0, 10, 0.7}, {0, 15, 0.8}, {0, 25, 0.9}}}},
    {-2, 5.0, {{{0, 10, 0.7}, {0, 15, 0.8}, {0, 25, 0.9}}}},
}};
constexpr double kOtherGainExponent = 2.2;

}  // namespace

ChromaScaleColor::ChromaScaleColor() : mask_(kMaskSize, kMaskSize)
{
    mask_.xAxis.step = kMaskStepX;
    mask_.yAxis.step = kMaskStepY;
    density_.Set3x3(1, 0, 0, 0, 1, 0, 0, 0, 1);
    hueWarp_.Allocate(static_cast<int>(kHueWarp.size()));
    std::copy(kHueWarp.begin(), kHueWarp.end(), hueWarp_.Row(0).begin());
    applied_.paintGain = -1;
    ApplyProperty();
}

void ChromaScaleColor::ApplyProperty()
{
    applied_ = current_;
    const double d = applied_.density;
    densityShaping_ = d > 0.8;
    if (d >= 0.6) {
        density_.Set3x3(1, 0, 0, 0, 1, 0, 0, 0, 1);
    } else if (d >= 0.3) {
        density_.Set3x3(0.803602934, 0.053043403, 0.05304338, 0.098115727, 0.848675251, 0.098115683, 0.099027485,
                        0.09902747, 0.849586964);
    } else if (d >= 0.2) {
        density_.Set3x3(0.606912553, 0.106165953, 0.10616596, 0.196377903, 0.697124422, 0.196377873, 0.198202804,
                        0.198202819, 0.698949397);
    } else {
        density_.Set3x3(0.409928232, 0.159367904, 0.159367859, 0.2947869, 0.545347214, 0.294786871, 0.29752633,
                        0.29752636, 0.548086703);
    }
    white_ = {applied_.paintWhiteX, applied_.paintWhiteY};
    whiteRadius2_ = white_.x * white_.x + white_.y * white_.y;
    BuildHueCurves();
    // The primaries scaled so that they add up to the paint white with Y = y: the white maps to
    // (1, 1, 1). A white with y = 0 keeps the matrix of the last white.
    SetPrimaries(kPseudoRed.x, kPseudoRed.y, kPseudoGreen.x, kPseudoGreen.y, kPseudoBlue.x, kPseudoBlue.y, white_.x,
                 white_.y, white_.y);
    redCornerDistance_ = Distance(white_, kRedCorner);
    greenCornerDistance_ = Distance(white_, kGreenCorner);
    paintCondition.paintKind = applied_.mixRatio;
    SetGammaCurve();
}

void ChromaScaleColor::SetGammaCurve()
{
    const auto shape = std::find_if(kGainShapes.begin(), kGainShapes.end(),
                                    [this](const GainShape& s) { return s.gain == applied_.paintGain; });
    const double exponent = shape != kGainShapes.end() ? shape->exponent : kOtherGainExponent;
    if (exponent == 0.0) {
        gamma_.SetSrgb();
        gamma_.SetEncoder(gamma_.TableMode() ? &GammaTable::EncodeByTables : &GammaTable::EncodeSrgbExact);
    } else {
        gamma_.SetGamma(exponent);
        gamma_.SetEncoder(gamma_.TableMode() ? &GammaTable::EncodePowerByTables : &GammaTable::EncodePowerExact);
    }
    if (shape == kGainShapes.end()) {
        return;  // the paint condition stays as it was
    }
    const int ymc = applied_.mixRatio == 1 || applied_.mixRatio == 2 ? applied_.mixRatio : 0;
    const PaintShape& paint = shape->byYmc[static_cast<std::size_t>(ymc)];
    paintCondition.curve = paint.curve;
    paintCondition.strength = paint.strength;
    paintCondition.threshold = paint.threshold;
}

void ChromaScaleColor::BuildHueCurves()
{
    constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;
    for (std::size_t i = 0; i < hueCurves_.size(); ++i) {
        const HueCurveShape& shape = kHueCurveShapes[i];
        HueCurve& curve = hueCurves_[i];
        curve = {180.0 / shape.leftRise, shape.leftDead * kRadiansPerDegree,
                 HueDegrees(shape.centre.x - white_.x, shape.centre.y - white_.y),
                 shape.rightDead * kRadiansPerDegree, 180.0 / shape.rightRise};
        curve.leftFlat = curve.leftDead * kDegreesPerRadian / kSureMargin;
        curve.rightFlat = curve.rightDead * kDegreesPerRadian / kSureMargin;
    }
    outline_.Allocate(3, static_cast<int>(kLocusOutline.size()));
    for (int row = 0; row < outline_.Rows(); ++row) {
        const Point2D& p = kLocusOutline[static_cast<std::size_t>(row)];
        outline_.Cell(row, 0) = p.x;
        outline_.Cell(row, 1) = p.y;
        outline_.Cell(row, 2) = HueDegrees(p.x - white_.x, p.y - white_.y);
    }
    const std::size_t last = kLocusOutline.size() - 1;
    closingSpans_ = {SpanOfSegment(white_, kLocusOutline[last - 1], kLocusOutline[last]),
                     SpanOfSegment(white_, kLocusOutline[last], kLocusOutline[0])};
}

Point2D ChromaScaleColor::WarpHue(double x, double y, double angle) const
{
    const double dx = x - white_.x;
    const double dy = y - white_.y;
    const double r = std::hypot(dx, dy);
    bool inRange = false;
    const double turned = (angle + InterpolateSmooth(hueWarp_.Samples(), (angle + 40.0) / 20.0, inRange)) /
                          kDegreesPerRadian;
    return {white_.x + r * std::cos(turned), white_.y + r * std::sin(turned)};
}

ColorTriple ChromaScaleColor::ComputeDisplayColor(double x, double y) const
{
    ColourWork c;
    c.x = x;
    c.y = y;
    RunStages({&c, 1});
    return {c.rgb[0], c.rgb[1], c.rgb[2]};
}

void ChromaScaleColor::ComputeDisplayColors(std::span<const Point2D> points, std::span<ColorTriple> colours) const
{
    std::array<ColourWork, kBatch> batch;
    for (std::size_t start = 0; start < points.size(); start += kBatch) {
        const std::span<ColourWork> work(batch.data(), std::min(kBatch, points.size() - start));
        for (std::size_t i = 0; i < work.size(); ++i) {
            work[i].x = points[start + i].x;
            work[i].y = points[start + i].y;
        }
        RunStages(work);
        for (std::size_t i = 0; i < work.size(); ++i) {
            colours[start + i] = {work[i].rgb[0], work[i].rgb[1], work[i].rgb[2]};
        }
    }
}

void ChromaScaleColor::RunStages(std::span<ColourWork> work) const
{
    // Each stage runs over all the points before the next: the points do not depend on each other,
    // so the processor works on the slow steps (divisions, powers, angles) of several at once.
    for (ColourWork& c : work) {
        // The hue seen from the white, which the warp, the locus distance and the hue curves share.
        c.hue = HueDegrees(c.x - white_.x, c.y - white_.y);
    }
    for (ColourWork& c : work) {
        c.warped = WarpHue(c.x, c.y, c.hue);
    }
    for (ColourWork& c : work) {
        ShapePrimaries(c);
    }
    for (ColourWork& c : work) {
        WeighLocusDistance(c);
    }
    for (ColourWork& c : work) {
        FinishDisplayColor(c);
    }
}

void ChromaScaleColor::ShapePrimaries(ColourWork& c) const
{
    const Point2D& w = c.warped;
    double* rgb = c.rgb;
    const MMatrixUt& m = XyzToRgb();
    const double xyz[3] = {w.x, w.y, 1.0 - w.x - w.y};
    for (int i = 0; i < 3; ++i) {
        rgb[i] = m(i, 0) * xyz[0] + m(i, 1) * xyz[1] + m(i, 2) * xyz[2];
    }
    if (clipNegatives_) {
        for (int i = 0; i < 3; ++i) {
            rgb[i] = std::max(rgb[i], 0.0);
        }
    } else {
        const double lowest = std::min({rgb[0], rgb[1], rgb[2]});
        if (lowest < 0.0) {
            for (int i = 0; i < 3; ++i) {
                rgb[i] -= lowest;
            }
        }
    }
    rgb[1] = std::pow(rgb[1], 1.5);

    // Towards the red and the green corner the corner's channel grows; at the corner itself the
    // other two vanish.
    const double redQ = CornerRatio(w.x - kRedCorner.x, 2.0 * (w.y - kRedCorner.y), 1.5, redCornerDistance_);
    if (redQ < 1.0) {
        if (redQ > 0.0) {
            rgb[0] /= std::sqrt(redQ);
        } else {
            rgb[1] = rgb[2] = 0.0;
        }
    }
    const double greenQ = CornerRatio(w.x - kGreenCorner.x, w.y - kGreenCorner.y, 2.0, greenCornerDistance_);
    if (greenQ < 1.0) {
        if (greenQ > 0.0) {
            rgb[1] /= std::sqrt(greenQ);
        } else {
            rgb[0] = rgb[2] = 0.0;
        }
    }
    if (!skipShaping_) {
        // Outside the ring between the two radii the quotient is sure to be at or below 0 or at or
        // above 1: no division there.
        const double n = c.x * c.x + c.y * c.y - kBlueDepthRadius2;
        const double d = whiteRadius2_ - kBlueDepthRadius2;
        if (!(d > 0.0 && (n <= 0.0 || n >= d))) {
            const double t = n / d;
            if (t > 0.0 && t < 1.0) {
                rgb[2] /= std::pow(t, 0.15);
            }
        }
    }
    for (int i = 0; i < 3; ++i) {
        rgb[i] = std::max(rgb[i], 0.0);
    }
}

void ChromaScaleColor::WeighLocusDistance(ColourWork& c) const
{
    c.locusWeight = densityShaping_ && !skipShaping_
                        ? std::min(1.0, 1.03 * GetLocusDistanceRatio({c.x, c.y}, c.hue))
                        : 0.0;
}

void ChromaScaleColor::FinishDisplayColor(ColourWork& c) const
{
    double* rgb = c.rgb;
    const double hue = c.hue;
    if (densityShaping_ && !skipShaping_) {
        // Near the locus the channels that do not belong to the hue fade.
        const double k = c.locusWeight;
        rgb[0] *= std::sqrt(1.0 - k * EvaluateHueCurve(hueCurves_[0], hue));
        rgb[1] *= 1.0 - k * EvaluateHueCurve(hueCurves_[1], hue);
        rgb[2] *= 1.0 - k * EvaluateHueCurve(hueCurves_[2], hue);
    }
    if (applied_.centreWhity) {
        // An ellipse around the white grows whiter towards its centre.
        const double dx = c.x - white_.x;
        const double dy = c.y - white_.y;
        const double u = 0.5 * (0.6691 * dx + 0.4731 * dy);
        const double v = 0.6691 * dy - 0.4731 * dx;
        const double e = (u * u + v * v) / 0.01;
        if (e <= 1.0) {
            const double s = std::min(1.0, std::sqrt(e));
            const double add = s == 0.0 ? 100000.0 : (1.0 / s - 1.0) * (1.0 / s - 1.0);
            for (int i = 0; i < 3; ++i) {
                rgb[i] += add;
            }
        }
    }
    if (applied_.mixRatio == 1) {
        EnhanceYmcArea(rgb, 1.5);
    } else if (applied_.mixRatio == 2) {
        EnhanceYmcArea(rgb, 2.0);
    }
    double mixed[3];
    for (int j = 0; j < 3; ++j) {
        mixed[j] = rgb[0] * density_(0, j) + rgb[1] * density_(1, j) + rgb[2] * density_(2, j);
    }
    ToDisplayRgb(mixed[0], mixed[1], mixed[2]);
    std::copy(mixed, mixed + 3, rgb);
}

void ChromaScaleColor::EnhanceYmcArea(double rgb[3], double exponent)
{
    const double m = std::max({rgb[0], rgb[1], rgb[2]});
    if (!(m > 0.0)) {
        return;
    }
    for (int i = 0; i < 3; ++i) {
        rgb[i] = m * (1.0 - std::pow(1.0 - rgb[i] / m, exponent));
    }
}

double ChromaScaleColor::EvaluateHueCurve(const HueCurve& curve, double hue)
{
    const double delta = hue - curve.centre;
    double magnitude = std::fabs(delta);
    if (magnitude > 180.0) {
        magnitude = 360.0 - magnitude;
    }
    // The side is that of delta itself, also where the shorter way round crosses 0 degrees.
    const bool left = delta < 0.0;
    if (magnitude < (left ? curve.leftFlat : curve.rightFlat)) {
        return 0.0;
    }
    const double e = (magnitude / kDegreesPerRadian - (left ? curve.leftDead : curve.rightDead)) *
                     (left ? curve.leftSlope : curve.rightSlope);
    if (!(e > 0.0)) {
        return 0.0;
    }
    return e < std::numbers::pi ? (1.0 - std::cos(e)) / 2.0 : 1.0;
}

// The hues from the white at which a ray may cross the segment p-q (within its end tolerance), one
// degree wider on each side. A white within 0.01 of the segment's line gets every hue: only there
// could a ray a degree outside the segment still meet it.
ChromaScaleColor::RayHueSpan ChromaScaleColor::SpanOfSegment(const Point2D& white, const Point2D& p, const Point2D& q)
{
    constexpr double kMarginDegrees = 1.0;
    constexpr double kLeastLineDistance = 0.01;
    const double ex = q.x - p.x;
    const double ey = q.y - p.y;
    const double distance = std::fabs((p.x - white.x) * ey - (p.y - white.y) * ex) / std::hypot(ex, ey);
    if (!(distance > kLeastLineDistance)) {
        return {};
    }
    double start = HueDegrees(p.x - white.x, p.y - white.y);
    double width = HueDegrees(q.x - white.x, q.y - white.y) - start;
    if (width < 0.0) {
        width += 360.0;
    }
    if (width > 180.0) {
        start += width;
        width = 360.0 - width;
    }
    start -= kMarginDegrees;
    while (start < 0.0) {
        start += 360.0;
    }
    while (start >= 360.0) {
        start -= 360.0;
    }
    return {start, width + 2.0 * kMarginDegrees};
}

// Whether a ray at `hue` may cross the segment of the span; NaN may.
bool ChromaScaleColor::MayCross(const RayHueSpan& span, double hue)
{
    double d = hue - span.start;
    if (d < 0.0) {
        d += 360.0;
    }
    if (d >= 360.0) {
        d -= 360.0;
    }
    return !(d > span.width);
}

double ChromaScaleColor::GetLocusDistanceRatio(const Point2D& p, double hue) const
{
    const auto outlinePoint = [this](int row) { return Point2D{outline_.Cell(row, 0), outline_.Cell(row, 1)}; };
    const int last = outline_.Rows() - 1;
    LineCrossPoint_2D ray(white_, p, 1e-5);
    bool crossed = (MayCross(closingSpans_[0], hue) && ray.CrossRaySegment(outlinePoint(last - 1), outlinePoint(last))) ||
                   (MayCross(closingSpans_[1], hue) && ray.CrossRaySegment(outlinePoint(last), outlinePoint(0)));
    if (!crossed) {
        int i = 1;
        while (i < last && outline_.Cell(i, 2) > hue) {
            ++i;
        }
        crossed = ray.CrossRaySegment(outlinePoint(i - 1), outlinePoint(i));
    }
    if (!crossed || ray.SquaredDistance() == 0.0) {
        return 0.0;
    }
    const double dx = p.x - white_.x;
    const double dy = p.y - white_.y;
    return (dx * dx + dy * dy) / ray.SquaredDistance();
}

ColorTriple ChromaScaleColor::ComputeLabDisplayColor(double x, double y, double a, double b) const
{
    ColorTriple c = ComputeDisplayColor(x, y);
    const double r = std::hypot(a, b);
    if (!(r > 0.0)) {
        return c;
    }
    // The weight falls from 1 at chroma 0 towards 0 at high chroma; the saturation rises towards 1.
    const double f = 1.0 - std::exp(-2.0 * r / 100.0);
    const double floor = std::exp(-10.0);
    const double w = (std::exp(-10.0 * std::exp(-8.0 * std::sqrt(1.0 - f * f))) - floor) /
                     (std::exp(-10.0 * std::exp(-8.0)) - floor);
    double maximum = 0.0;
    double minimum = 0.0;
    double hue = 0.0;
    RgbToHueMinMax(c.first, c.second, c.third, maximum, minimum, hue);
    const double s = maximum != 0.0 ? (maximum - minimum) / maximum : 0.0;
    c = HsvCylinderToRgb(hue, 1.0 + (s - 1.0) * w, maximum);
    const double v = (c.first + c.second + c.third + 1.0) / 2.0;
    if (v != 0.0) {
        c.first /= v;
        c.second /= v;
        c.third /= v;
    }
    const double r4 = std::pow(c.first, 4.0);
    const double g4 = std::pow(c.second, 4.0);
    const double b4 = std::pow(c.third, 4.0);
    return {c.first + 0.1 * (g4 + b4 - r4), c.second + 0.1 * (r4 + b4 - g4), c.third + 0.1 * (r4 + g4 - b4)};
}

bool ChromaScaleColor::HsvToBytes(double h, double s, double v, bool cylinder, std::uint8_t bytes[3]) const
{
    return HsvToBytes(h, s, v, cylinder, gamma_.CurrentDither(), bytes);
}

bool ChromaScaleColor::HsvToBytes(double h, double s, double v, bool cylinder, double dither,
                                  std::uint8_t bytes[3]) const
{
    const ColorTriple c = cylinder ? HsvCylinderToRgb(h, s, v) : HsvConeToRgb(h, s, v);
    const double components[3] = {c.third, c.second, c.first};
    bool inRange = true;
    for (int i = 0; i < 3; ++i) {
        const double value = components[i];
        inRange = inRange && value > -1e-6 && value < 1.000001;
        bytes[i] = TruncateLevel(std::clamp(std::floor(256.0 * value - 0.5), 0.0, 255.0) + dither);
    }
    return inRange;
}

ChromaScaleColor& ProcessChromaScaleColor()
{
    static ChromaScaleColor engine;
    return engine;
}

}  // namespace Brisol
