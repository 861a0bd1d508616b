// The layout of a diagram's picture: the graph box and its margins fitted into the requested size,
// the layers at that size, the drawing scales and the axis transform.
#include <algorithm>
#include <cmath>

#include "core/AxisTicks.h"
#include "core/CFormat.h"
#include "core/ColorSystemExchange.h"
#include "core/NumberText.h"
#include "core/SaturatedInt.h"
#include "model/ChromaticityFigure.h"
#include "model/PlotScaleAndArea.h"
#include "platform/UserPrompt.h"
#include "render/GraphBitmap.h"

namespace Brisol {
namespace {

// Nominal units of the graph width: the pixel scale is the box's mean size over this.
constexpr double kReferenceUnits = 425.0;
// An extra-space value that cannot be used lays out as this (the stored value stays).
constexpr double kSmallestExtraSpace = 0.01;

bool IsLabOrHsv(int type)
{
    return type == kScaleLab || type == kScaleHsvCone || type == kScaleHsvCylinder;
}

// A stored value that is NaN, infinite, zero or negative lays out as 0.01, so every margin product
// below stays positive and finite; e.g. -3 gives 0.01 and 1.5 stays 1.5.
double UsableExtraSpace(double value)
{
    return std::isfinite(value) && value > 0.0 ? value : kSmallestExtraSpace;
}

// Stretch of each margin per unit of (S - 1): left, bottom, right, top.
struct MarginStretch {
    double left = 1.0;
    double bottom = 1.0;
    double right = 1.0;
    double top = 1.0;
};

// Scale types not listed keep a stretch of 1 on every side; for the middle and last groups, a
// polar plot widens the right and top margins.
MarginStretch StretchOf(int type, bool polar)
{
    switch (type) {
    case 0: case 1: case 2:
        return {0.7, 0.5, 0.25, 0.25};
    case 5: case 6: case 21: case 22:
        return {0.6, 0.5, polar ? 0.6 : 0.25, polar ? 0.5 : 0.25};
    case 8: case 9: case 23:
        return {polar ? 0.7 : 0.6, polar ? 0.7 : 0.5, polar ? 0.6 : 0.25, polar ? 0.5 : 0.25};
    default:
        return {};
    }
}

int Nearest(double v)
{
    return SaturatedInt(v + 0.5);
}

// Where 0 lies in low..high with a margin of a tenth of the span: 1 below, 3 above, 2 inside.
int ZeroClass(double low, double high)
{
    // Example: low 0.5, high 10 gives a margin of 0.95, and 1.45 > 0 gives 1; low -1, high 9 gives
    // a margin of 1, and neither test holds, so 2.
    const double margin = 0.1 * (high - low);
    if (low + margin > 0.0) {
        return 1;
    }
    if (high - margin < 0.0) {
        return 3;
    }
    return 2;
}

// Finite ends in order whose span is finite too: the layout divides by the span and shifts the
// ends by a part of it.
bool RangeUsable(double low, double high)
{
    // Example: -1e308 to 1e308 has finite ends, but the span overflows to infinity, so the range
    // is refused.
    return std::isfinite(low) && std::isfinite(high) && low < high && std::isfinite(high - low);
}

}  // namespace

void GraphBitmap::Unbind()
{
    diagram_ = nullptr;
    area_ = nullptr;
}

// Returns the widest fixed-notation y tick label. With an automatic step, the density comes from
// the y grid, or from the x grid when the grids are linked and the plot is not polar, and is
// divided by the aspect. With a manual step, the ticks run from the grid origin.
int GraphBitmap::CountLabelDigits(double aspect)
{
    const PlotScaleAndArea& area = *area_;
    double first = 0.0;
    double step = 0.0;
    int count = 0;
    if (area.yGrid.automaticStep) {
        const double density = !area.gridLink || area.polarPlot ? area.yGrid.fineness : area.xGrid.fineness;
        ChooseTickStep(y0_, y1_, density / aspect, first, step, count);
    } else {
        step = area.yGrid.step;
        count = CountTicks(y0_, y1_, area.yGrid.origin, step, first);
    }
    int digits = 0;
    for (int i = 0; i < count; ++i) {
        int zeros = 0;
        digits = std::max(digits, CountFixedDigits(zeros, first + i * step));
    }
    return digits;
}

// Sizes the graph and its four margins in relative units; SetBitMapSize multiplies them by one
// pixel ratio.
GraphBitmap::LayoutUnits GraphBitmap::ComputeLayoutUnits(bool legendMode)
{
    const PlotScaleAndArea& area = *area_;
    const double shiftX = 1e-9 * (area.xMax - area.xMin);
    const double shiftY = 1e-9 * (area.yMax - area.yMin);
    SetAxisRanges(area.xMin + shiftX, area.xMax + shiftX, area.yMin + shiftY, area.yMax + shiftY);
    const double a = (y1_ - y0_) / (x1_ - x0_);
    aspect_ = a;
    // Example: spans 0.75 and 0.85 give 1.6 / 1.55, about 1.032.
    diagonalSum_ = (std::fabs(y1_ - y0_) + std::fabs(x1_ - x0_)) / 1.55;
    labelDigits_ = CountLabelDigits(a);

    const GraphViewProperty& style = diagram_->style;
    const bool fringeOn = legendMode ? style.legendFringe : style.fringeMarginPlot;
    const double f = fringeOn ? style.fringeWidth : 0.0;
    const double o = f + 20.0;
    double t = f + 65.0;
    double u = f + 52.0;
    double v = 1.0;
    // Tall graphs raise v and lift the left and bottom bases; e.g. a = 3.6 gives v = 2 and a lift
    // of 2^1.2, about 2.30. Between 1 and 1.8, v equals a; wider graphs keep v = 1.
    if (a > 1.8) {
        v = a / 1.8;
        const double lift = std::pow(a / 1.8, 1.2);
        t *= lift;
        u *= lift;
    } else if (a >= 1.0) {
        v = a;
    }
    using Side = PlotScaleAndArea::Side;
    const auto space = [&area](Side side) { return UsableExtraSpace(area.extraSpace[side]); };
    const double tp = t * space(PlotScaleAndArea::kLeft);
    const double up = u * space(PlotScaleAndArea::kBottom);
    const double b = o * space(PlotScaleAndArea::kRight);
    const double op = o * space(PlotScaleAndArea::kTop);
    // c is chosen so that width + unstretched right + c = 1. Example: no fringe, a = 1, all spaces
    // 1: tp 65, b 20, c about 0.1275, width 0.8333, right 0.0392, bottom 0.1020, top 0.0392.
    const double c = 1.0 / (kReferenceUnits / tp + 1.0 + b / tp);

    LayoutUnits units;
    units.width = kReferenceUnits / tp * c;
    units.height = a * units.width;
    units.right = b / tp * c * v;
    units.bottom = (c + marginFactor_) * up / tp;
    units.top = op / up * units.bottom * v;
    units.fringe = f / b * units.top;
    // The left margin follows the longest y label; e.g. 3 digits give c, about 0.1275.
    units.left = c * (labelDigits_ + 2) / 5.0;

    const int type = area.scaleType;
    // A polar Lab or HSV graph picks its axis sides and averages opposite margins so the box is
    // centred, then puts the top margin plus v × marginFactor_ below.
    if (!legendMode && area.polarPlot && IsLabOrHsv(type)) {
        ChooseAxisSides();
        units.bottom = c * up / tp;
        units.top = (units.top + units.bottom) / 2.0;
        units.left = units.right = (units.left + units.right) / 2.0;
        units.bottom = units.top + v * marginFactor_;
    }
    engine_->SetPixelTransform(scaleX_, originX_, scaleY_, originY_);
    return units;
}

// sum is the y class plus ten times the x class, so 13 means 0 lies left of the x range and above
// the y range.
bool GraphBitmap::ChooseAxisSides()
{
    const int sum = ZeroClass(y0_, y1_) + 10 * ZeroClass(x0_, x1_);
    struct Choice {
        int sum;
        rectBoxLine first;
        rectBoxLine second;
    };
    static constexpr std::array<Choice, 9> kChoices{{
        {11, {{true, false, true, false}}, {{false, false, false, true}}},
        {12, {{true, false, false, false}}, {{false, false, false, true}}},
        {13, {{true, false, false, true}}, {{false, true, false, false}}},
        {21, {{false, false, true, false}}, {{false, true, false, false}}},
        {22, {{true, true, true, true}}, {{false, false, false, false}}},
        {23, {{false, false, false, true}}, {{false, true, false, false}}},
        {31, {{false, true, true, false}}, {{false, false, false, true}}},
        {32, {{false, true, false, false}}, {{false, false, false, true}}},
        {33, {{false, true, false, true}}, {{false, false, true, false}}},
    }};
    const auto it = std::find_if(kChoices.begin(), kChoices.end(), [sum](const Choice& c) { return c.sum == sum; });
    if (it == kChoices.end()) {
        ShowMessageBox("System Error :graphbitmap");
        return false;
    }
    sideRecords_[0] = it->first;
    sideRecords_[1] = it->second;
    // With the origin inside, the radius numbers go on the +x half-axis, or on the -x one when
    // the box reaches less than 0.4 of its width to the right of the origin.
    sideRecords_[2] = {};
    if (sum == 22) {
        // Example: x from -1 to 3 gives q = 0.75, so +x; x from -3 to 1 gives 0.25, so -x.
        const double q = std::fabs(x1_ / (x1_ - x0_));
        sideRecords_[2].sides[0] = q >= 0.4;
        sideRecords_[2].sides[1] = q < 0.4;
    }
    return true;
}

// r is pixels per layout unit: the smaller of the two ratios, or the other ratio when one is zero
// or negative, so a non-positive requested side is left free. Example: units totalling 1.0 wide
// and 0.9745 high in 800 × 600 give r = min(800, 615.7).
void GraphBitmap::SetBitMapSize(int width, int height, double scale, bool legendMode)
{
    const LayoutUnits units = ComputeLayoutUnits(legendMode);
    const double rw = width / (units.width + units.left + units.right);
    const double rh = height / (units.height + units.bottom + units.top);
    double r = 0.0;
    if (rw < 0.0) {
        if (rh < 0.0) {
            ShowMessageBox("GraphBitmap::SetBitMapSize  Size error");
        }
        r = rh;
    } else if (rw == 0.0) {
        r = rh;
    } else if (rh == 0.0 || rh < 0.0) {
        r = rw;
    } else {
        r = std::min(rw, rh);
    }
    r *= scale;

    const PlotScaleAndArea& area = *area_;
    const double s = area.sizeFactor3;
    const MarginStretch k = StretchOf(area.scaleType, area.polarPlot);
    // With size factor S, a margin scales by k(S - 1) + 1; e.g. S = 2 and a left factor of 0.7
    // give 1.7. A non-finite S leaves every margin unscaled.
    const auto stretch = [s](double factor) { return std::isfinite(s) ? factor * (s - 1.0) + 1.0 : 1.0; };
    const double kl = stretch(k.left);
    const double kb = stretch(k.bottom);
    const double kr = stretch(k.right);
    const double kt = stretch(k.top);

    int left = 0;
    int graphWidth = 0;
    long long totalWidth = 0;
    int bottom = 0;
    int graphHeight = 0;
    long long totalHeight = 0;
    int fringe = 0;
    // Rounding each part can overshoot the request by a pixel or two, so r shrinks by 0.001% per
    // pass until the rounded totals fit. The loop also stops when r is no longer positive and
    // finite. Left and bottom keep at least one pixel.
    for (;;) {
        left = std::max(1, Nearest(r * units.left * kl));
        graphWidth = Nearest(r * units.width);
        totalWidth = static_cast<long long>(left) + Nearest(r * units.right * kr) + graphWidth;
        bottom = std::max(1, Nearest(r * units.bottom * kb));
        graphHeight = Nearest(r * units.height);
        totalHeight = static_cast<long long>(bottom) + Nearest(r * units.top * kt) + graphHeight;
        fringe = Nearest(units.fringe * r * 0.35);
        r *= 0.99999;
        const bool widthFits = width <= 0 || totalWidth <= width;
        const bool heightFits = height <= 0 || totalHeight <= height;
        if ((widthFits && heightFits) || r <= 0.0 || !std::isfinite(r)) {
            break;
        }
    }
    // The totals are long long so the sum of three rounded parts cannot overflow before it is
    // clamped to int.
    const int bitmapWidth = static_cast<int>(std::clamp<long long>(totalWidth, 0, INT_MAX));
    const int bitmapHeight = static_cast<int>(std::clamp<long long>(totalHeight, 0, INT_MAX));
    fringeOffset_ = fringe;
    // A mean weighted to the smaller side; e.g. 500 × 400 gives (500 + 800) / 3 = 433 pixels, a
    // scale of 433/425.
    const int pixels = (std::max(graphWidth, graphHeight) + 2 * std::min(graphWidth, graphHeight)) / 3;
    SetScales(pixels / kReferenceUnits, s, area.sizeFactor1);
    heightScale_ = graphHeight / kReferenceUnits;
    // The box is measured up from the bitmap's bottom edge: its top is graphHeight pixels above
    // the bottom margin.
    const int boxBottom = bitmapHeight - bottom;
    SetBoxGeometry(bitmapWidth, bitmapHeight, left, boxBottom - graphHeight, left + graphWidth, boxBottom);
}

bool GraphBitmap::LayOutRequest(int width, int height)
{
    if (diagram_ == nullptr || area_ == nullptr) {
        ShowMessageBox("Error GenericInitialize:graphbitmap");
        return false;
    }
    // Only both sides below 1 fails; a single non-positive side is sized from the other.
    if (width < 1 && height < 1) {
        return false;
    }
    const PlotScaleAndArea& area = *area_;
    // Equal, inverted or non-finite ends, or a span beyond the reals, have no layout: the
    // transform would divide by zero or by infinity.
    if (area.xMin == area.xMax) {
        SayProblem("Graph Axis Error x0=x1:graphbitmap", "the x range of the graph area has no width");
        return false;
    }
    if (area.yMin == area.yMax) {
        SayProblem("Graph Axis Error y0=y1:graphbitmap", "the y range of the graph area has no height");
        return false;
    }
    if (!RangeUsable(area.xMin, area.xMax) || !RangeUsable(area.yMin, area.yMax)) {
        SayProblem(" GraphBitmapGenericInit Error :  Area inverse",
                   CFormat("the range of the graph area (x %g to %g, y %g to %g) cannot be drawn", area.xMin,
                           area.xMax, area.yMin, area.yMax));
        return false;
    }
    ClearRegionSpans();
    mapper_ = nullptr;
    scaleType_ = area.scaleType;
    SetBitMapSize(width, height, 1.0, false);
    return true;
}

// The old layer size is read before LayOutRequest changes width_ and height_. Layers are
// reallocated only when the size changes. On failure, the original request is divided by
// sizeReduction_, which is multiplied by kShrinkStep each round, and laid out again until
// allocation succeeds or the limit is reached.
bool GraphBitmap::GenericInitialize(int width, int height)
{
    const Bitmap24& main = LayerImage(Layer::Main);
    const int oldWidth = main.HasRows() ? main.Width() : 0;
    const int oldHeight = main.HasRows() ? main.Height() : 0;
    if (!LayOutRequest(width, height)) {
        return false;
    }
    if (width_ != oldWidth || height_ != oldHeight) {
        sizeReduction_ = 1.0;
        while (!AllocateLayers(width_, height_)) {
            if (sizeReduction_ >= kShrinkLimit) {
                return false;
            }
            sizeReduction_ *= kShrinkStep;
            SetBitMapSize(SaturatedInt(width / sizeReduction_), SaturatedInt(height / sizeReduction_), 1.0, false);
        }
    }
    SetAxisTransform();
    return true;
}

// Only Lab and HSV areas get a margin factor: 0.1 with comment mode 2 or more, otherwise 0.04 when
// polar and 0.02 when not.
void GraphBitmap::BindForLayout(ChromaticityFigure& diagram)
{
    unattendedFailure_.clear();
    engine_->Reset();
    diagram_ = &diagram;
    area_ = diagram.areas.empty() ? nullptr : diagram.GetCurrentGraphArea();
    marginFactor_ = 0.0;
    if (area_ != nullptr && IsLabOrHsv(area_->scaleType)) {
        marginFactor_ = area_->commentMode >= 2 ? 0.1 : area_->polarPlot ? 0.04 : 0.02;
    }
}

// Lays out without allocating layers or setting the axis transform.
bool GraphBitmap::MeasureLayout(ChromaticityFigure& diagram, int width, int height)
{
    BindForLayout(diagram);
    return LayOutRequest(width, height);
}

// The record is filled only after a successful layout and allocation. The box's bottom and right
// are given two pixels less.
bool GraphBitmap::Initialize(ChromaticityFigure& diagram, int width, int height, SizeRecord* record)
{
    BindForLayout(diagram);
    if (!GenericInitialize(width, height)) {
        return false;
    }
    if (record != nullptr) {
        *record = {width_, height_, fringeOffset_, fringeOffset_, boxBottom_ - 2, boxRight_ - 2, boxTop_, boxLeft_};
    }
    // The visible region is built only for scale types 0 to 2.
    if (scaleType_ >= 0 && scaleType_ <= 2) {
        BuildVisibleRegion();
    }
    return true;
}

// Writes the default range for the renderer's scale type into the current area, then lays out and
// allocates. An index outside the area list fails before anything changes.
bool GraphBitmap::SetDefaultScaleRanges(int width, int height, int ratio)
{
    ChromaticityFigure& diagram = *diagram_;
    if (diagram.currentArea < 0) {
        ShowMessageBox(" Not init  plotForm ");
        return false;
    }
    if (diagram.currentArea >= diagram.AreaCount()) {
        ShowMessageBox(" Over area plotForm ");
        return false;
    }
    PlotScaleAndArea& area = diagram.areas[static_cast<std::size_t>(diagram.currentArea)];
    area_ = &area;
    struct Ranges {
        double x1;
        double y1;
        double x0;
        double y0;
    };
    Ranges ranges{};
    switch (scaleType_) {
    case kScaleXy:
        // The x,y width grows with the ratio; e.g. ratio 2 gives an x end of 1.5000000002.
        ranges = {ratio * 0.7500000001, 0.8500000001, 0.0, 0.0};
        break;
    case kScaleUv:
        ranges = {0.6500000001, 0.4000000001, 0.0, 0.0};
        break;
    case kScaleUvPrime:
        ranges = {0.6500000001, 0.6000000001, 0.0, 0.0};
        break;
    case kScaleLab:
        ranges = {500.0, 500.0, -500.0, -500.0};
        break;
    case kScaleHsvCone:
    case kScaleHsvCylinder:
        ranges = {1.1, 1.1, -1.1, -1.1};
        break;
    default:
        ShowMessageBox("No Scale Error :graphbitmap");
        return false;
    }
    area.scaleType = scaleType_;
    area.xMin = ranges.x0;
    area.xMax = ranges.x1;
    area.yMin = ranges.y0;
    area.yMax = ranges.y1;
    ClearRegionSpans();
    SetBitMapSize(width, height, 1.0, false);
    if (!AllocateLayers(width_, height_)) {
        return false;
    }
    SetAxisTransform();
    return true;
}

// diagram_ points at the local preview diagram, and area_ at one of its areas. Unbind clears both
// on every path before the preview goes out of scope.
bool GraphBitmap::InitializeDefault(int width, int height)
{
    ChromaticityFigure preview;
    diagram_ = &preview;
    scaleType_ = kScaleXy;
    marginFactor_ = 0.0;
    // Integer division, at least 1; e.g. 1000 × 400 gives 2, and a non-positive height gives 1.
    const int ratio = height > 0 ? std::max(1, width / height) : 1;
    const bool ok = SetDefaultScaleRanges(width, height, ratio);
    Unbind();
    if (!ok) {
        return false;
    }
    BuildVisibleRegion();
    current_ = Layer::Main;
    // After the layout, the engine is reset to convert XYZ to XYZ and to map x,y onto x,y.
    engine_->Reset();
    engine_->SetInputSide(engine_.get());
    engine_->SelectConverter(kScaleXyz, kScaleXyz);
    engine_->SelectPlaneMapper(kScaleXy, kScaleXy);
    return true;
}

}  // namespace Brisol
