// Grid steps, the rectangular and polar grids and the origin axes (drawn into the grid layer on a
// key byte) and the frame (drawn into the frame layer and copied onto the picture).
#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

#include "core/AxisTicks.h"
#include "core/ColorFormulas.h"
#include "core/RowBands.h"
#include "core/SaturatedInt.h"
#include "model/ChromaticityFigure.h"
#include "model/PlotScaleAndArea.h"
#include "render/GraphBitmap.h"
#include "render/KeyedRows.h"
#include "render/MonoDashLine.h"

namespace Brisol {
namespace {

constexpr int kMinCirclePoints = 8;
// CirclePointCount keeps every arc or circle between these point counts, however small or large it
// is on screen.
constexpr int kMaxCirclePoints = 2000;

// The smallest byte that is not the blue component of any of the colours; `fallback` when all are.
std::uint8_t FreeBlueByte(std::initializer_list<int> colours, std::uint8_t fallback)
{
    // One flag per byte value; colours that share a blue byte mark the same flag.
    std::array<bool, 256> taken{};
    for (const int colour : colours) {
        taken[static_cast<std::size_t>(BlueOf(static_cast<ColorRef>(colour)))] = true;
    }
    for (int v = 0; v < 256; ++v) {
        if (!taken[static_cast<std::size_t>(v)]) {
            return static_cast<std::uint8_t>(v);
        }
    }
    return fallback;
}

bool Within(double v, double low, double high)
{
    // Both ends count as inside, so a line lying exactly on a range end is still drawn.
    return v >= low && v <= high;
}

// Runs run(y, left, right) for the pixels of each row within `reach` of an edge of `box` (corners
// inclusive, within width x height): one run on the rows above and below the inside, two on the
// rows beside it.
template <class Run>
void ForEachRingRun(const CanvasRect& box, int reach, int width, int height, const Run& run)
{
    // The ring is clipped to the bitmap, so a box that reaches past an edge only visits rows and
    // columns that exist.
    const int left = std::max(0, box.left - reach);
    const int right = std::min(width - 1, box.right + reach);
    const int top = std::max(0, box.top - reach);
    const int bottom = std::min(height - 1, box.bottom + reach);
    // The inside is the part of the box farther than reach from every edge; for a box spanning
    // 10..100 with reach 4, the inside spans 14..96.
    const CanvasRect inside{box.left + reach, box.top + reach, box.right - reach, box.bottom - reach};
    // When the box is no wider or taller than 2 * reach, there is no inside and every row becomes
    // a single full run.
    const bool hollow = inside.left <= inside.right && inside.top <= inside.bottom;
    const auto visit = [&run](int y, int from, int to) {
        if (from <= to) {
            run(y, from, to);
        }
    };
    ForEachRow(top, bottom, static_cast<std::size_t>(std::max(0, right - left + 1)) * 3, [&](int y) {
        if (!hollow || y < inside.top || y > inside.bottom) {
            visit(y, left, right);
            return;
        }
        // On rows beside the inside, the pixels left and right of it are separate runs; visit
        // drops a run that clamping made empty.
        visit(y, left, std::min(right, inside.left - 1));
        visit(y, std::max(left, inside.right + 1), right);
    });
}

int CirclePointCount(double extent)
{
    // The result is three points per pixel of extent, clamped to the bounds above: an extent of
    // 100 gives 300 points, and an extent of 1 gives 8.
    return std::clamp(SaturatedRound(3.0 * extent), kMinCirclePoints, kMaxCirclePoints);
}

// Lines of one grid axis at the values within [low, high]: the sub lines of each main step (also
// at the main positions when the main grid is off), then the main line; `line` draws one.
struct GridPens {
    // Only references are held, so the pens and drawers must outlive the GridPens; in both callers
    // they are the caller's locals.
    const CanvasPen& subPen;
    const CanvasPen& mainPen;
    MonoDashLine& subDrawer;
    MonoDashLine& mainDrawer;
};

// The walk starts one step before grid.first, so the sub lines below the first main line are drawn
// too; count + 1 steps put main lines at first - step through first + (count - 1) step, and
// positions outside [low, high] are skipped.
template <class Line>
void WalkGridLines(Canvas& dc, const GraphBitmap::AxisGrid& grid, const GraphGridProperty& settings, double low,
                   double high, const GridPens& pens, const Line& line)
{
    double v = grid.first - grid.step;
    for (int i = 0; i <= grid.count; ++i) {
        if (settings.subGrid) {
            // The pen is set again on each step because the main line of the previous step
            // switched it.
            dc.SetPen(pens.subPen);
            // With the main grid on, j starts at 1 so that no sub line lands on a main line.
            for (int j = settings.mainGrid ? 1 : 0; j < grid.divisions; ++j) {
                const double s = v + j * grid.subStep;
                if (Within(s, low, high)) {
                    line(pens.subDrawer, s);
                }
            }
        }
        if (settings.mainGrid && Within(v, low, high)) {
            dc.SetPen(pens.mainPen);
            line(pens.mainDrawer, v);
        }
        v += grid.step;
    }
}

}  // namespace

void GraphBitmap::ComputeGridSteps(const PlotScaleAndArea& area, double a, double b, double c, double d)
{
    const double aspect = aspect_;
    // Only a linked, non-polar plot forces both axes onto one step; a polar plot keeps angle and
    // radius steps apart.
    const bool square = area.gridLink && !area.polarPlot;
    const double xDensity = area.xGrid.fineness;
    const double yDensity = square ? area.xGrid.fineness : area.yGrid.fineness;
    const auto axis = [](const GraphGridProperty& grid, double low, double high, double density, AxisGrid& out) {
        out.density = density;
        if (grid.automaticStep) {
            ChooseTickStep(low, high, density, out.first, out.step, out.count);
        } else {
            out.step = grid.step;
            out.count = CountTicks(low, high, grid.origin, grid.step, out.first);
        }
        out.divisions = std::max(1, grid.subDivisions);
    };
    // A full-turn polar plot with an automatic step gets twelve spokes at 30-degree steps instead
    // of a computed step.
    if (area.polarPlot && a == 0.0 && b == 360.0 && area.xGrid.automaticStep) {
        gridX_.first = 0.0;
        gridX_.step = 30.0;
        gridX_.count = 12;
        gridX_.density = xDensity;
        gridX_.divisions = std::max(1, area.xGrid.subDivisions);
    } else {
        axis(area.xGrid, a, b, xDensity * aspect, gridX_);
    }
    // Density is multiplied by the aspect for x and divided by it for y: with an aspect of 2 and a
    // fineness of 10, x gets 20 and y gets 5.
    axis(area.yGrid, c, d, yDensity / aspect, gridY_);
    if (square) {
        gridY_.divisions = gridX_.divisions;
        // With an automatic x step and an aspect below 1, the y step is shared and x's count is
        // recounted over a..b; otherwise the x step is shared and y is recounted over c..d.
        if (area.xGrid.automaticStep && aspect < 1.0) {
            gridX_ = gridY_;
            gridX_.count = CountTicks(a, b, gridY_.first, gridY_.step, gridX_.first);
        } else {
            gridY_ = gridX_;
            gridY_.count = CountTicks(c, d, gridX_.first, gridX_.step, gridY_.first);
        }
    }
    // Every path above leaves divisions at 1 or more, so these divisions never divide by zero.
    gridX_.subStep = gridX_.step / gridX_.divisions;
    gridY_.subStep = gridY_.step / gridY_.divisions;
}

void GraphBitmap::ComputePolarRanges(const PlotScaleAndArea& area, const std::array<double, 4>& angles,
                                     const std::array<double, 4>& radii)
{
    // When the box crosses an axis, the point nearest or farthest from the origin may lie on that
    // axis rather than at a corner, so those distances are candidates too.
    std::vector<double> candidates(radii.begin(), radii.end());
    if (x0_ <= 0.0 && x1_ >= 0.0) {
        candidates.push_back(std::fabs(y0_));
        candidates.push_back(std::fabs(y1_));
    }
    if (y0_ <= 0.0 && y1_ >= 0.0) {
        candidates.push_back(std::fabs(x0_));
        candidates.push_back(std::fabs(x1_));
    }
    std::array<double, 4> sorted = angles;
    std::sort(sorted.begin(), sorted.end());
    angleMin_ = sorted.front() * kDegreesPerRadian;
    angleMax_ = sorted.back() * kDegreesPerRadian;
    // A span over 180 degrees means the corners straddle the angle jump; adding a full turn to the
    // negative angles makes them contiguous, so 170 and -170 degrees become 170 and 190.
    if (angleMax_ - angleMin_ > 180.0) {
        for (double& angle : sorted) {
            if (angle < 0.0) {
                angle += 2.0 * std::numbers::pi;
            }
        }
        std::sort(sorted.begin(), sorted.end());
        angleMin_ = sorted.front() * kDegreesPerRadian;
        angleMax_ = sorted.back() * kDegreesPerRadian;
    }
    const auto [low, high] = std::minmax_element(candidates.begin(), candidates.end());
    // The radius range runs from the smallest candidate, clamped at 0, to the largest.
    radiusMin_ = std::max(0.0, *low);
    radiusMax_ = *high;
    // A box that holds the origin sees every angle, from radius 0.
    if (x0_ <= 0.0 && x1_ >= 0.0 && y0_ <= 0.0 && y1_ >= 0.0) {
        angleMin_ = 0.0;
        angleMax_ = 360.0;
        radiusMin_ = 0.0;
    }
    ComputeGridSteps(area, angleMin_, angleMax_, radiusMin_, radiusMax_);
}

// Entries 0 to 3 compare neighbouring corners and the later entries compare opposite ones; radii
// (5, 3, 3.5, 6) give 2, 0.5, 2.5, 1, 1.5, 3, 1.5, 3, so the result is 1.
int GraphBitmap::FindLabelCorner(const std::array<double, 4>& r)
{
    const std::array<double, 8> differences{std::fabs(r[1] - r[0]), std::fabs(r[2] - r[1]), std::fabs(r[3] - r[2]),
                                            std::fabs(r[0] - r[3]), std::fabs(r[2] - r[0]), std::fabs(r[3] - r[1]),
                                            std::fabs(r[0] - r[2]), std::fabs(r[1] - r[3])};
    // The first smallest difference: ties keep index order.
    return static_cast<int>(std::min_element(differences.begin(), differences.end()) - differences.begin());
}

void GraphBitmap::ComputeGridGeometry()
{
    const PlotScaleAndArea& area = *area_;
    if (!area.polarPlot) {
        ComputeGridSteps(area, x0_, x1_, y0_, y1_);
        return;
    }
    // The corners run (x0, y0), (x1, y0), (x1, y1), (x0, y1); FindLabelCorner's indices refer to
    // this order.
    const std::array<Point2D, 4> corners{Point2D{x0_, y0_}, Point2D{x1_, y0_}, Point2D{x1_, y1_}, Point2D{x0_, y1_}};
    std::array<double, 4> angles{};
    std::array<double, 4> radii{};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const PolarPoint polar = CartesianToPolar(corners[i].x, corners[i].y);
        angles[i] = polar.angle;
        radii[i] = polar.radius;
    }
    labelCorner_ = FindLabelCorner(radii);
    ComputePolarRanges(area, angles, radii);
}

std::array<double, 2> GraphBitmap::GridLineCounts() const
{
    // The count includes positions the walk later skips as out of range, so it bounds the lines
    // drawn rather than counting them exactly: count 5, divisions 4 and both grids on give 6 * (1
    // + 3) = 24.
    const auto lines = [](const AxisGrid& grid, const GraphGridProperty& settings) {
        // The walk visits count + 1 main steps, each with its sub lines.
        const double steps = std::max(grid.count, 0) + 1.0;
        const double subLines = settings.subGrid ? std::max(grid.divisions - (settings.mainGrid ? 1 : 0), 0) : 0;
        return steps * ((settings.mainGrid ? 1.0 : 0.0) + subLines);
    };
    return {lines(gridX_, area_->xGrid), lines(gridY_, area_->yGrid)};
}

void GraphBitmap::DrawPlaneSegment(MonoDashLine& drawer, double xa, double ya, double xb, double yb)
{
    // Data coordinates become pixels, saturated to int, so far-off values cannot overflow the
    // canvas points.
    drawer.DrawLine(CurrentDC(), {SaturatedInt(PixelX(xa)), SaturatedInt(PixelY(ya))},
                    {SaturatedInt(PixelX(xb)), SaturatedInt(PixelY(yb))});
}

std::uint8_t GraphBitmap::DrawGrid()
{
    const Layer previous = current_;
    SelectLayer(Layer::Grid);
    const GraphViewProperty& style = diagram_->style;
    // The key is a blue byte that no grid colour uses, so after drawing, any pixel whose blue byte
    // differs from the key was drawn by the grid.
    const std::uint8_t key = FreeBlueByte(
        {style.subGridColour, style.mainGridColour, style.axisColour, style.xAxisTextColour, style.yAxisTextColour}, 0);
    // The whole layer is keyed before drawing; this function leaves no earlier content behind.
    LayerImage(Layer::Grid).FillBytes(key);
    const double magnification = std::max(1, diagram_->gridWidthFactor);
    const auto pen = [this, magnification](MonoDashLine& drawer, LineStyleCode styleCode, double width, int colour) {
        // Widths above 200 are capped before scaling; width 3 at scale 1 gives (3 + 0.99999) *
        // 0.25, just under 1, and the integer width is floored, then raised to at least 1.
        const double p = (std::min(width, 200.0) + 0.99999) * 0.25 * strokeScale_ * magnification;
        drawer.SetLimits(width_, height_);
        return drawer.CreatePen(styleCode, p, std::max(1, SaturatedInt(std::floor(p))), static_cast<ColorRef>(colour));
    };
    MonoDashLine subDrawer(style.subGridStyle, 1.0, dashBase_);
    MonoDashLine mainDrawer(style.mainGridStyle, 1.0, dashBase_);
    const CanvasPen subPen = pen(subDrawer, style.subGridStyle, style.subGridWidth, style.subGridColour);
    const CanvasPen mainPen = pen(mainDrawer, style.mainGridStyle, style.mainGridWidth, style.mainGridColour);
    Canvas& dc = CurrentDC();
    const CanvasPen oldPen = dc.Pen();
    dc.SetBackgroundMode(BackgroundMode::Transparent);
    // Lines of one direction lie apart: the canvas may paint them at once.
    dc.DrawTogether([&] {
        if (area_->polarPlot) {
            DrawPolarGrid(subPen, mainPen, *area_, subDrawer, mainDrawer);
        } else {
            DrawRectGrid(subPen, mainPen, *area_, subDrawer, mainDrawer);
        }
        // The pen from before the grid is restored ahead of the axes; DrawSolidSegments then sets
        // and restores its own.
        dc.SetPen(oldPen);
        if (style.originAxesPlot) {
            DrawOriginAxes();
        }
    });
    // The caller gets the key so that it can tell grid pixels from untouched ones when combining
    // layers.
    SelectLayer(previous);
    return key;
}

void GraphBitmap::DrawRectGrid(const CanvasPen& subPen, const CanvasPen& mainPen, const PlotScaleAndArea& area,
                               MonoDashLine& subDrawer, MonoDashLine& mainDrawer)
{
    const GridPens pens{subPen, mainPen, subDrawer, mainDrawer};
    // Each x value gives a vertical line from y0_ to y1_, and each y value a horizontal line from
    // x0_ to x1_.
    WalkGridLines(CurrentDC(), gridX_, area.xGrid, x0_, x1_, pens,
                  [this](MonoDashLine& drawer, double x) { DrawPlaneSegment(drawer, x, y0_, x, y1_); });
    WalkGridLines(CurrentDC(), gridY_, area.yGrid, y0_, y1_, pens,
                  [this](MonoDashLine& drawer, double y) { DrawPlaneSegment(drawer, x0_, y, x1_, y); });
}

void GraphBitmap::DrawPolarGrid(const CanvasPen& subPen, const CanvasPen& mainPen, const PlotScaleAndArea& area,
                                MonoDashLine& subDrawer, MonoDashLine& mainDrawer)
{
    const GridPens pens{subPen, mainPen, subDrawer, mainDrawer};
    // Spokes can run past the plot box, so they are drawn under a box clip on all three layers;
    // circles are drawn unclipped because DrawPolarCircle keeps only the arcs inside the box.
    AddClipLevel(2);
    for (const Layer layer : {Layer::Main, Layer::Grid, Layer::Frame}) {
        ApplyClip(layer, Region::Box);
    }
    WalkGridLines(CurrentDC(), gridX_, area.xGrid, angleMin_, angleMax_, pens, [this](MonoDashLine& drawer, double degrees) {
        const double k = degrees / kDegreesPerRadian;
        // Each spoke runs along its angle from radiusMax_ inward to radiusMin_, in pixels of
        // originX_ + cos * r * scaleX_ and originY_ + sin * r * scaleY_.
        const CanvasPoint outer{SaturatedInt(std::cos(k) * radiusMax_ * scaleX_ + originX_),
                                SaturatedInt(std::sin(k) * radiusMax_ * scaleY_ + originY_)};
        const CanvasPoint inner{SaturatedInt(std::cos(k) * radiusMin_ * scaleX_ + originX_),
                                SaturatedInt(std::sin(k) * radiusMin_ * scaleY_ + originY_)};
        drawer.DrawLine(CurrentDC(), outer, inner);
    });
    PopClipLevel();
    AddClipLevel(0);
    for (const Layer layer : {Layer::Main, Layer::Grid, Layer::Frame}) {
        ApplyClip(layer, Region::Whole);
    }
    WalkGridLines(CurrentDC(), gridY_, area.yGrid, radiusMin_, radiusMax_, pens, [this](MonoDashLine& drawer, double radius) {
        // A zero radius would be a single point, so it is not drawn.
        if (radius > 0.0) {
            DrawPolarCircle(radius, drawer);
        }
    });
    PopClipLevel();
}

void GraphBitmap::DrawPolarCircle(double r, MonoDashLine& drawer)
{
    if (r <= 0.0) {
        return;
    }
    std::vector<Point2D> crossings;
    for (const double x : {x0_, x1_}) {
        // Where |x| > r the root is NaN, so Within fails and no crossing is added for that edge.
        const double h = std::sqrt(r * r - x * x);
        for (const double y : {h, -h}) {
            if (Within(y, y0_, y1_)) {
                crossings.push_back({x, y});
            }
        }
    }
    for (const double y : {y0_, y1_}) {
        const double h = std::sqrt(r * r - y * y);
        for (const double x : {h, -h}) {
            if (Within(x, x0_, x1_)) {
                crossings.push_back({x, y});
            }
        }
    }
    // With no crossing, the circle lies wholly inside or outside the box; its point (r, 0) decides
    // which.
    if (crossings.empty()) {
        if (Within(r, x0_, x1_) && Within(0.0, y0_, y1_)) {
            DrawFullCircle(r, drawer);
        }
        return;
    }
    std::vector<double> angles;
    for (const Point2D& p : crossings) {
        // The angles are normalised to [0, 2 pi) so that sorting puts the crossings in order
        // around the circle.
        double angle = p.x == 0.0 && p.y == 0.0 ? 0.0 : std::atan2(p.y, p.x);
        while (angle < 0.0) {
            angle += 2.0 * std::numbers::pi;
        }
        angles.push_back(angle);
    }
    std::sort(angles.begin(), angles.end());
    const auto pixel = [this, r](double angle) {
        return CanvasPoint{SaturatedInt(std::cos(angle) * r * scaleX_ + originX_),
                           SaturatedInt(std::sin(angle) * r * scaleY_ + originY_)};
    };
    for (std::size_t i = 0; i < angles.size(); ++i) {
        const double u = angles[i];
        // The last arc wraps to the first crossing: with angles 0.5 and 2.0, u = 2.0 and v = 0.5 -
        // 2 pi give a span of -7.78, corrected to 4.78, which ends at 0.5 + 2 pi.
        const double v = i + 1 < angles.size() ? angles[i + 1] : angles.front() - 2.0 * std::numbers::pi;
        double span = v - u;
        if (span < -2.0 * std::numbers::pi) {
            span += 4.0 * std::numbers::pi;
        } else if (span > 2.0 * std::numbers::pi) {
            span -= 4.0 * std::numbers::pi;
        }
        const double middle = (u + v) / 2.0;
        // Arcs between neighbouring crossings lie alternately inside and outside the box, so an
        // arc is kept only when its middle point is inside.
        if (!Within(r * std::cos(middle), x0_, x1_) || !Within(r * std::sin(middle), y0_, y1_)) {
            continue;
        }
        int minX = INT_MAX, maxX = INT_MIN, minY = INT_MAX, maxY = INT_MIN;
        // Ten samples give the arc's pixel bounding box, whose diagonal sets how many points the
        // arc is drawn with.
        for (int k = 0; k <= 9; ++k) {
            const CanvasPoint p = pixel(u + k * span / 9.0);
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
        const double dx = static_cast<double>(maxX) - minX;
        const double dy = static_cast<double>(maxY) - minY;
        const int n = CirclePointCount(std::sqrt(dx * dx + dy * dy));
        std::vector<CanvasPoint> points;
        points.reserve(static_cast<std::size_t>(n));
        for (int j = 0; j < n; ++j) {
            // Dividing by n - 1 puts the last point exactly on the arc's end; n is at least 8, so
            // n - 1 is never 0.
            points.push_back(pixel(u + j * span / (n - 1)));
        }
        // The drawer and the canvas both start at the first point; the polyline then continues
        // from the second.
        drawer.SetCurrentPoint(points.front());
        CurrentDC().MoveTo(points.front().x, points.front().y);
        drawer.DrawPolyline(CurrentDC(), std::span<const CanvasPoint>(points).subspan(1));
    }
}

void GraphBitmap::DrawFullCircle(double r, MonoDashLine& drawer)
{
    // The diameter in pixels is 2r times scaleX_: r = 1 with scaleX_ = 50 gives 100 pixels and so
    // 300 points.
    const double d = std::fabs((r - -r) * scaleX_);
    const int n = CirclePointCount(d);
    std::vector<CanvasPoint> points;
    points.reserve(static_cast<std::size_t>(n) + 1);
    // The loop yields n + 1 points whose last equals the first, which closes the circle.
    for (int i = 0; i <= n; ++i) {
        const double angle = 2.0 * std::numbers::pi * i / n;
        points.push_back({SaturatedInt(std::cos(angle) * r * scaleX_ + originX_),
                          SaturatedInt(std::sin(angle) * r * scaleY_ + originY_)});
    }
    drawer.SetCurrentPoint(points.front());
    CurrentDC().MoveTo(points.front().x, points.front().y);
    drawer.DrawPolyline(CurrentDC(), std::span<const CanvasPoint>(points).subspan(1));
}

void GraphBitmap::DrawSolidSegments(double styleWidth, int colour, std::span<const std::array<double, 4>> segments)
{
    const int width = LineWidthPixels(styleWidth);
    MonoDashLine drawer(kLineSolid, width, dashBase_);
    drawer.SetLimits(width_, height_);
    Canvas& dc = CurrentDC();
    const CanvasPen oldPen = dc.Pen();
    // A solid pen is set just for these segments, and the caller's pen is put back after them.
    dc.SetPen(CanvasPen{PenKind::Solid, width, static_cast<ColorRef>(colour), {}});
    for (const std::array<double, 4>& s : segments) {
        DrawPlaneSegment(drawer, s[0], s[1], s[2], s[3]);
    }
    dc.SetPen(oldPen);
}

void GraphBitmap::DrawOriginAxes()
{
    std::vector<std::array<double, 4>> axes;
    // The tolerance lets a range that starts just above 0 still get the axis: x0_ = 0.000001 with
    // x1_ = 1 passes, since 1e-5 * 1 is larger.
    if (x0_ <= 1e-5 * std::fabs(x1_ - x0_) && x1_ >= 0.0) {
        axes.push_back({0.0, y0_, 0.0, y1_});
    }
    if (y0_ <= 1e-5 * std::fabs(y1_ - y0_) && y1_ >= 0.0) {
        axes.push_back({x0_, 0.0, x1_, 0.0});
    }
    DrawSolidSegments(diagram_->style.axisWidth, diagram_->style.axisColour, axes);
}

void GraphBitmap::DrawFrameRect()
{
    const std::array<std::array<double, 4>, 4> edges{{
        {x0_, y0_, x1_, y0_}, {x1_, y0_, x1_, y1_}, {x1_, y1_, x0_, y1_}, {x0_, y1_, x0_, y0_}}};
    DrawSolidSegments(diagram_->style.frameWidth, diagram_->style.frameColour, edges);
}

bool GraphBitmap::DrawFrame(bool copy)
{
    const Layer previous = current_;
    SelectLayer(Layer::Frame);
    const GraphViewProperty& style = diagram_->style;
    // No frame colour uses the key byte, so any pixel whose blue byte differs from it after
    // DrawFrameRect belongs to the frame.
    const std::uint8_t key = FreeBlueByte({style.frameColour, style.axisColour}, 255);
    Bitmap24& frame = LayerImage(Layer::Frame);
    // The frame's lines keep within half their width of the box's corners: only the ring of the
    // layer around its edges is keyed, copied and searched. The rest of the layer is left as it
    // was; whoever uses the layer next fills it first.
    // Corners beyond the layer are taken one pixel outside it: what they draw there is clipped.
    const auto column = [this](double x) { return std::clamp(SaturatedInt(PixelX(x)), -1, width_); };
    const auto row = [this](double y) { return std::clamp(SaturatedInt(PixelY(y)), -1, height_); };
    const CanvasRect box{std::min(column(x0_), column(x1_)), std::min(row(y0_), row(y1_)),
                         std::max(column(x0_), column(x1_)), std::max(row(y0_), row(y1_))};
    // The ring reaches at least 3 pixels: the line width, at least 1, plus 2.
    const int reach = std::max(1, LineWidthPixels(style.frameWidth)) + 2;
    ForEachRingRun(box, reach, width_, height_, [&](int y, int left, int right) {
        std::memset(frame.Row(y) + 3 * left, key, static_cast<std::size_t>(right - left + 1) * 3);
    });
    DrawFrameRect();
    if (copy) {
        Bitmap24& main = LayerImage(Layer::Main);
        ForEachRingRun(box, reach, width_, height_, [&](int y, int left, int right) {
            const std::uint8_t* in = frame.Row(y) + 3 * left;
            std::uint8_t* out = main.Row(y) + 3 * left;
            // Only frame pixels are copied, so the main layer keeps its own pixels wherever the
            // frame layer still holds the key.
            ForEachDrawnPixel(in, right - left + 1, key, [&](int x) { std::copy_n(in + 3 * x, 3, out + 3 * x); });
        });
    }
    // The inner edges are measured along the box's middle row and middle column only.
    const int middleRow = (boxTop_ + boxBottom_) / 2;
    const int middleColumn = (boxLeft_ + boxRight_) / 2;
    const auto keyAt = [&frame, key](int x, int y) { return frame.Row(y)[3 * x] == key; };
    bool found = true;
    // scan returns the first keyed index stepping from `from` towards `to`; when it finds none, it
    // clears found and returns the fallback.
    const auto scan = [&found](int from, int to, int step, int fallback, const auto& isKey) {
        for (int i = from; step > 0 ? i <= to : i >= to; i += step) {
            if (isKey(i)) {
                return i;
            }
        }
        found = false;
        return fallback;
    };
    // Scanning inward from each side, the first pixel still holding the key is the first one past
    // that side's frame line; it becomes that inner edge.
    innerLeft_ = scan(boxLeft_, boxRight_ - 1, 1, boxRight_, [&](int x) { return keyAt(x, middleRow); });
    innerRight_ = scan(boxRight_, boxLeft_ + 1, -1, boxLeft_, [&](int x) { return keyAt(x, middleRow); });
    innerTop_ = scan(boxTop_, boxBottom_ - 1, 1, boxBottom_, [&](int y) { return keyAt(middleColumn, y); });
    innerBottom_ = scan(boxBottom_, boxTop_ + 1, -1, boxTop_, [&](int y) { return keyAt(middleColumn, y); });
    SelectLayer(previous);
    // The box region is set even when found is false, using the fallback edges.
    SetBoxRegion({innerLeft_, innerTop_, innerRight_, innerBottom_});
    return found;
}

}  // namespace Brisol
