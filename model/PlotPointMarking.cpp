/*
 * Paints point markers and per-point ellipses on a graph bitmap. Draw maps three input components
 * through the exchange to a plane point and its pixel. It returns early for size 0, for areas
 * where marks do not appear and for points outside the clip box. Otherwise it selects the brush
 * and outline pen, sizes the marker in pixels or diagram units into a PlotPointStruct, and calls
 * the class's BuildShape. Each BuildShape collects vertices in a local MarkerVertices and passes
 * them to PaintVertices, which fills and strokes them by paint mode; pen and brush are restored
 * after every painting.
 */
#include "model/PlotPointMarking.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>

#include "core/ColorSystemExchange.h"
#include "core/SaturatedInt.h"
#include "core/ScaleType.h"
#include "model/LineStyle.h"
#include "model/PlotPointMarkingNode.h"
#include "render/GraphBitmap.h"
#include "render/MonoDashLine.h"

namespace Brisol {
namespace {

// Vertices of one painting: the first `fillCount` points are the filled polygon, and each run is a
// polyline of the outline. Local to the call, so that paintings never share a buffer.
struct MarkerVertices {
    // Every builder keeps its total at or under this: the diagram-unit circle uses exactly 1000,
    // FillOutline at most 999 plus one closing point, and node shapes are cut to it.
    static constexpr int kCapacity = 1000;
    struct Run {
        int first = 0;
        int count = 0;
    };
    std::array<CanvasPoint, kCapacity> points{};
    int count = 0;
    int fillCount = 0;
    // Up to three outline runs: the asterisk uses three, the X two, every other shape one.
    std::array<Run, 3> runs{};
    int runCount = 0;

    void Add(CanvasPoint point) { points[static_cast<std::size_t>(count++)] = point; }
    void AddRun(int first, int length) { runs[static_cast<std::size_t>(runCount++)] = {first, length}; }
    // The outline is the filled polygon closed back to its first point.
    void CloseFillAsOutline()
    {
        Add(points[0]);
        // The run spans every point including the repeated first, so a square gives 5 points and a
        // triangle 4.
        AddRun(0, count);
    }
};

// A painting with the exchange's plane-to-pixel transform.
PlotPointStruct WithPixelTransform(const ColorSystemExchange& exchange)
{
    PlotPointStruct point;
    point.xScale = exchange.PixelXScale();
    point.xOffset = exchange.PixelXOffset();
    point.yScale = exchange.PixelYScale();
    point.yOffset = exchange.PixelYOffset();
    return point;
}

// The point through the exchange's plane mapper, and its pixel.
PlotPointStruct MapPoint(const ColorSystemExchange& exchange, double c1, double c2, double c3)
{
    PlotPointStruct point = WithPixelTransform(exchange);
    const Point2D plane = exchange.MapToPlane(c1, c2, c3);
    point.x = plane.x;
    point.y = plane.y;
    // Pixel = plane value x scale + offset per axis; e.g. x 0.3 with scale 1000 and offset 40
    // gives px 340.
    point.px = point.x * point.xScale + point.xOffset;
    point.py = point.y * point.yScale + point.yOffset;
    return point;
}

CanvasPoint Truncated(double x, double y)
{
    return {SaturatedInt(x), SaturatedInt(y)};
}

CanvasPoint PlaneToPixel(const PlotPointStruct& point, double x, double y)
{
    return Truncated(x * point.xScale + point.xOffset, y * point.yScale + point.yOffset);
}

// Pixel width of an outline given in line-width units, widths above 200 taken as 200.
// The most pixels a marker reaches from its point, and the widest outline pen: a marker whose
// point lies in the picture and that reaches farther covers the picture as one of this size does,
// and its shape and pen take memory as the picture does, whatever size was asked.
double MarkerPixelLimit(const GraphBitmap& renderer)
{
    // E.g. a 640 x 480 bitmap gives 8 x 1120 = 8960 pixels; a zero side counts as 1, so the limit
    // is never 0.
    return 8.0 * (std::max(renderer.BitmapWidth(), 1) + std::max(renderer.BitmapHeight(), 1));
}

// E.g. width 7 at size scale 1: (7 + 0.99999) x 0.25 = 1.99999, floored to 1; at scale 1.5 it
// gives 2. A width of 300 is taken as 200, giving 50 pixels at scale 1.
int OutlinePixelWidth(double width, double sizeScale)
{
    return SaturatedInt(std::floor((std::min(width, 200.0) + 0.99999) * 0.25 * sizeScale));
}

// Fills the polygon unless the mode is outline only, and draws the outline runs, clipped to the
// bitmap, unless it is fill only.
void PaintVertices(GraphBitmap& renderer, MarkerPaintMode mode, const MarkerVertices& vertices)
{
    Canvas& canvas = renderer.CurrentDC();
    // The current pen is kept because the fill swaps in a null pen, so the polygon's edge is not
    // stroked with the outline pen; the outline comes from the runs instead.
    const CanvasPen pen = canvas.Pen();
    // Fewer than three fill points enclose no area.
    if (mode != MarkerPaintMode::Outline && vertices.fillCount >= 3) {
        canvas.SetPen(CanvasPen{PenKind::Null, 0, 0, {}});
        canvas.Polygon(std::span(vertices.points.data(), static_cast<std::size_t>(vertices.fillCount)));
        canvas.SetPen(pen);
    }
    if (mode == MarkerPaintMode::Fill) {
        return;
    }
    MonoDashLine line(kLineSolid, 1.0, renderer.DashBase());
    line.SetLimits(renderer.BitmapWidth(), renderer.BitmapHeight());
    for (int r = 0; r < vertices.runCount; ++r) {
        const auto& run = vertices.runs[static_cast<std::size_t>(r)];
        // Each run starts at its first point and draws through the rest; a run of fewer than two
        // points has no segment.
        if (run.count < 2) {
            continue;
        }
        line.SetCurrentPoint(vertices.points[static_cast<std::size_t>(run.first)]);
        line.DrawPolyline(canvas, std::span(vertices.points.data() + run.first + 1,
                                            static_cast<std::size_t>(run.count - 1)));
    }
}

// The square of the square and X markers: corners at 0.8 t around the pixel, or s around the
// point in diagram units.
void AddSquareCorners(const PlotPointStruct& point, MarkerVertices& vertices)
{
    // In diagram units the corners are s plane units from the point and are mapped one by one, so
    // unequal x and y scales give a rectangle; in pixels t = 5 gives d = 4, a square 8 pixels
    // wide.
    if (point.diagramUnits) {
        const double s = point.halfExtent;
        vertices.Add(PlaneToPixel(point, point.x - s, point.y - s));
        vertices.Add(PlaneToPixel(point, point.x + s, point.y - s));
        vertices.Add(PlaneToPixel(point, point.x + s, point.y + s));
        vertices.Add(PlaneToPixel(point, point.x - s, point.y + s));
    } else {
        const double d = 0.8 * point.halfExtent;
        vertices.Add(Truncated(point.px - d, point.py - d));
        vertices.Add(Truncated(point.px + d, point.py - d));
        vertices.Add(Truncated(point.px + d, point.py + d));
        vertices.Add(Truncated(point.px - d, point.py + d));
    }
    // Corners go round the square in order, so 0 and 2, and 1 and 3, are opposite corners, which
    // PlotXMarking relies on.
    vertices.fillCount = 4;
}

void BuildNodeShape(GraphBitmap& renderer, MarkerPaintMode mode, const PlotPointStruct& point,
                    const PlotPointMarkingNode& nodes)
{
    MarkerVertices vertices;
    // Node counts above the buffer are cut to kCapacity.
    const int n = std::min(nodes.Count(), MarkerVertices::kCapacity);
    for (int j = 0; j < n; ++j) {
        // Each node is an offset for a half extent of 1, multiplied by the half extent: in plane
        // units and then mapped, or in pixels directly.
        if (point.diagramUnits) {
            const double s = point.halfExtent;
            vertices.Add(PlaneToPixel(point, point.x + s * nodes.X(j), point.y + s * nodes.Y(j)));
        } else {
            const double t = point.halfExtent;
            vertices.Add(Truncated(point.px + t * nodes.X(j), point.py + t * nodes.Y(j)));
        }
    }
    vertices.fillCount = n;
    vertices.AddRun(0, n);
    PaintVertices(renderer, mode, vertices);
}

template <typename Marker>
std::unique_ptr<PlotPointMarking> CloneOf(const Marker& marker)
{
    // Copies through the class's copy constructor; the polygon and star classes leave nodeTable
    // null in the copy.
    return std::make_unique<Marker>(marker);
}

}  // namespace

bool PointMarksAppear(const GraphBitmap& renderer, int inputScaleType)
{
    // The chromaticity planes always show marks; for any other scale type the range test relies on
    // the input types between kScaleXyz and kScaleHsvCylinder lying in that order.
    switch (renderer.ScaleType()) {
    case kScaleXy:
    case kScaleUv:
    case kScaleUvPrime:
    case kScaleCct1960:
    case kScaleCct1976:
    case kScaleCct1960Old:
    case kScaleCct1976Mpcd:
    case kScaleXy1964:
        return true;
    default:
        return renderer.Lift() || (inputScaleType >= kScaleXyz && inputScaleType <= kScaleHsvCylinder);
    }
}

bool PlotPointMarking::Draw(GraphBitmap& renderer, const ColorSystemExchange& exchange, double c1, double c2,
                            double c3)
{
    // Only size 0 paints nothing; a negative size still paints, with its pixel half extent raised
    // to 1 or, in diagram units, its sign kept.
    if (size == 0.0) {
        return false;
    }
    if (!PointMarksAppear(renderer, exchange.InputType())) {
        return false;
    }
    PlotPointStruct point = MapPoint(exchange, c1, c2, c3);
    // Only the marker's centre is tested, rounded to pixels; a marker whose centre is inside may
    // still reach past the clip box.
    if (!renderer.PointInClipBox(SaturatedRound(point.px), SaturatedRound(point.py))) {
        return false;
    }

    Canvas& canvas = renderer.CurrentDC();
    const CanvasPen previousPen = canvas.Pen();
    const CanvasBrush previousBrush = canvas.Brush();
    canvas.SetBrush(CanvasBrush{BrushKind::Solid, static_cast<ColorRef>(fillColour)});

    const double limit = MarkerPixelLimit(renderer);
    // The pen width is stored in point before the pen is made; fill only gets a null pen, and
    // OutlinePenWidth gives 0 for it.
    point.penWidth = OutlinePenWidth(renderer);
    if (paintMode == MarkerPaintMode::Fill) {
        canvas.SetPen(CanvasPen{PenKind::Null, 0, 0, {}});
    } else {
        canvas.SetPen(CanvasPen{PenKind::Solid, point.penWidth, static_cast<ColorRef>(outlineColour), {}});
    }

    point.diagramUnits = diagramUnitSize;
    if (diagramUnitSize) {
        // The larger pixel scale decides the clamp: e.g. 1000 pixels per unit with size 20 and
        // limit 8960 gives 20000 > 8960, so the extent becomes 8.96 units, keeping size's sign.
        const double pixelsPerUnit = std::max(std::fabs(point.xScale), std::fabs(point.yScale));
        const double extent = pixelsPerUnit * std::fabs(size) > limit ? std::copysign(limit / pixelsPerUnit, size) : size;
        point.halfExtent = extent;
        // The box follows the plane axes, so with a negative scale left exceeds right or top
        // exceeds bottom.
        point.left = (point.x - extent) * point.xScale + point.xOffset;
        point.right = (point.x + extent) * point.xScale + point.xOffset;
        point.top = (point.y - extent) * point.yScale + point.yOffset;
        point.bottom = (point.y + extent) * point.yScale + point.yOffset;
    } else {
        // E.g. size 5 at size scale 1.25 gives floor(6.25 + 0.5) = 6, a box 12 pixels on a side.
        const double t = HalfExtentPixels(renderer);
        point.halfExtent = t;
        point.left = point.px - t;
        point.right = point.px + t;
        point.top = point.py - t;
        point.bottom = point.py + t;
    }
    BuildShape(renderer, point);
    canvas.SetPen(previousPen);
    canvas.SetBrush(previousBrush);
    return true;
}

int PlotPointMarking::OutlinePenWidth(const GraphBitmap& renderer) const
{
    if (paintMode == MarkerPaintMode::Fill) {
        return 0;
    }
    const double sizeScale = renderer.SizeScale();
    if (automaticOutlineWidth) {
        // Automatic width is size/6 with fill and outline and size/4 for outline only, rounded and
        // at least 1; e.g. size 10 outline only at scale 1 gives floor(2.5 + 0.5) = 3, and size 5
        // with fill gives 1.
        const double divisor = paintMode == MarkerPaintMode::FillAndOutline ? 6.0 : 4.0;
        return std::max(
            1, SaturatedInt(std::floor(std::min(size / divisor * sizeScale, MarkerPixelLimit(renderer)) + 0.5)));
    }
    // A set width of 0 gives (0.99999 x 0.25) floored to 0, raised here to 1 pixel.
    return std::max(1, OutlinePixelWidth(outlineWidth, sizeScale));
}

double PlotPointMarking::HalfExtentPixels(const GraphBitmap& renderer) const
{
    // Kept between 1 and MarkerPixelLimit; a size of 0.2 at scale 1 still gives 1.
    return std::min(std::max(1.0, std::floor(size * renderer.SizeScale() + 0.5)), MarkerPixelLimit(renderer));
}

// E.g. half extent 5 with a 1-pixel pen: 10 + 1 + 2 = 13 pixels.
int PlotPointMarking::PixelReach(const GraphBitmap& renderer) const
{
    // The vertices lie within 1.5 half extents of the point (the three-pointed star's tips), each
    // cut to a whole pixel; the outline's round ends reach half its width beyond them.
    return SaturatedInt(std::ceil(2.0 * HalfExtentPixels(renderer)) + OutlinePenWidth(renderer) + 2.0);
}

bool PlotPointMarking::DrawWithSize(GraphBitmap& renderer, const ColorSystemExchange& exchange, double c1,
                                    double c2, double c3, double unitSize)
{
    // Size is restored even when Draw returns false; the unit flag is reset to false, not to its
    // earlier value.
    const double kept = size;
    size = unitSize;
    diagramUnitSize = true;
    const bool drawn = Draw(renderer, exchange, c1, c2, c3);
    size = kept;
    diagramUnitSize = false;
    return drawn;
}

bool PlotPointMarking::FillOutline(GraphBitmap& renderer, const ColorSystemExchange& exchange, double cx,
                                   double cy, double a, double b, double angle)
{
    // Only the transform is used: the ellipse centre and radii come in plane units, not through
    // the exchange's mapper.
    const PlotPointStruct point = WithPixelTransform(exchange);
    const double theta = angle * std::numbers::pi / 180.0;
    const double cosT = std::cos(theta);
    const double sinT = std::sin(theta);
    // Turns the ellipse-frame point (u, v) by the angle about (cx, cy) and maps it to pixels.
    auto pixelOf = [&](double u, double v) {
        const double x = cx + u * cosT - v * sinT;
        const double y = cy + u * sinT + v * cosT;
        return std::array<double, 2>{x * point.xScale + point.xOffset, y * point.yScale + point.yOffset};
    };
    const auto p0 = pixelOf(a, 0.0);
    const auto p90 = pixelOf(0.0, b);
    // Ten vertices per pixel of distance between the ends of the two radii: ends 30 pixels apart
    // give 300. Under 3 becomes 10, and over 999 is cut so that the closing point still fits in
    // 1000.
    int n = SaturatedRound(10.0 * std::hypot(p0[0] - p90[0], p0[1] - p90[1]));
    if (n < 3) {
        n = 10;
    } else if (n > 999) {
        n = 999;
    }
    MarkerVertices vertices;
    for (int k = 0; k < n; ++k) {
        const double phi = static_cast<double>(k) / n * 2.0 * std::numbers::pi;
        const auto p = pixelOf(a * std::cos(phi), b * std::sin(phi));
        vertices.Add(Truncated(p[0], p[1]));
    }
    vertices.fillCount = n;
    // The outline runs from the last vertex through all of them.
    vertices.Add(vertices.points[static_cast<std::size_t>(n - 1)]);
    // Rotating moves the copied last vertex to the front, giving p[n-1], p0, ..., p[n-1]. The
    // first n still form the same polygon for the fill, and all n + 1 form a closed outline.
    std::rotate(vertices.points.begin(), vertices.points.begin() + n, vertices.points.begin() + n + 1);
    vertices.AddRun(0, n + 1);

    Canvas& canvas = renderer.CurrentDC();
    const CanvasPen previousPen = canvas.Pen();
    const CanvasBrush previousBrush = canvas.Brush();
    canvas.SetBrush(CanvasBrush{BrushKind::Solid, static_cast<ColorRef>(fillColour)});
    // The width here always comes from outlineWidth, whatever automaticOutlineWidth says; in
    // fill-only mode the pen is set but PaintVertices draws no runs.
    const int width = std::max(1, OutlinePixelWidth(outlineWidth, renderer.SizeScale()));
    canvas.SetPen(CanvasPen{PenKind::Solid, width, static_cast<ColorRef>(outlineColour), {}});
    PaintVertices(renderer, paintMode, vertices);
    canvas.SetPen(previousPen);
    canvas.SetBrush(previousBrush);
    return true;
}

std::unique_ptr<PlotPointMarking> PlotCircleMarking::Clone() const { return CloneOf(*this); }
std::unique_ptr<PlotPointMarking> PlotSquareMarking::Clone() const { return CloneOf(*this); }
std::unique_ptr<PlotPointMarking> PlotTriangleMarking::Clone() const { return CloneOf(*this); }
std::unique_ptr<PlotPointMarking> PlotXMarking::Clone() const { return CloneOf(*this); }
std::unique_ptr<PlotPointMarking> PlotAsteriskMarking::Clone() const { return CloneOf(*this); }
std::unique_ptr<PlotPointMarking> PlotPentagonMarking::Clone() const { return CloneOf(*this); }
std::unique_ptr<PlotPointMarking> PlotHexagonMarking::Clone() const { return CloneOf(*this); }
std::unique_ptr<PlotPointMarking> PlotStar3Marking::Clone() const { return CloneOf(*this); }
std::unique_ptr<PlotPointMarking> PlotStar5Marking::Clone() const { return CloneOf(*this); }
std::unique_ptr<PlotPointMarking> PlotStar6Marking::Clone() const { return CloneOf(*this); }

void PlotCircleMarking::BuildShape(GraphBitmap& renderer, const PlotPointStruct& point)
{
    MarkerVertices vertices;
    if (point.diagramUnits) {
        // Diagram units always use all 1000 vertices; angles run k x 2 pi / (n - 1), so the last
        // vertex repeats the first and closes the outline.
        const int n = MarkerVertices::kCapacity;
        for (int k = 0; k < n; ++k) {
            const double phi = k * 2.0 * std::numbers::pi / (n - 1);
            vertices.Add(PlaneToPixel(point, point.x + point.halfExtent * std::cos(phi),
                                      point.y + point.halfExtent * std::sin(phi)));
        }
    } else {
        const double t = point.halfExtent;
        // Five vertices per pixel of radius plus 10: t = 5 gives 35, capped at kCapacity.
        const int n = SaturatedInt(std::min<double>(MarkerVertices::kCapacity, 5.0 * std::round(t) + 10.0));
        for (int k = 0; k < n; ++k) {
            const double phi = k * 2.0 * std::numbers::pi / (n - 1);
            vertices.Add(Truncated(point.px + t * std::cos(phi), point.py + t * std::sin(phi)));
        }
    }
    vertices.fillCount = vertices.count;
    vertices.AddRun(0, vertices.count);
    PaintVertices(renderer, paintMode, vertices);
}

void PlotSquareMarking::BuildShape(GraphBitmap& renderer, const PlotPointStruct& point)
{
    MarkerVertices vertices;
    AddSquareCorners(point, vertices);
    vertices.CloseFillAsOutline();
    PaintVertices(renderer, paintMode, vertices);
}

void PlotTriangleMarking::BuildShape(GraphBitmap& renderer, const PlotPointStruct& point)
{
    MarkerVertices vertices;
    if (point.diagramUnits) {
        const double s = point.halfExtent;
        // The base lies 2s/3 to one side of y and the apex 4s/3 to the other, so the point is the
        // triangle's centroid.
        vertices.Add(PlaneToPixel(point, point.x - s, point.y + 2.0 * s / 3.0));
        vertices.Add(PlaneToPixel(point, point.x + s, point.y + 2.0 * s / 3.0));
        vertices.Add(PlaneToPixel(point, point.x, point.y - 4.0 * s / 3.0));
    } else {
        // The base lies a quarter of the box from top and the apex at bottom, so the point is
        // again the centroid; e.g. t = 4, py = 100 gives top 96, base 98 and apex 104.
        const double y = point.top + (point.bottom - point.top) / 4.0;
        vertices.Add(Truncated(point.left, y));
        vertices.Add(Truncated(point.right, y));
        vertices.Add(Truncated((point.left + point.right) / 2.0, point.bottom));
    }
    vertices.fillCount = 3;
    vertices.CloseFillAsOutline();
    PaintVertices(renderer, paintMode, vertices);
}

void PlotXMarking::BuildShape(GraphBitmap& renderer, const PlotPointStruct& point)
{
    MarkerVertices vertices;
    // fillCount stays 4 from AddSquareCorners, so fill modes also paint the square under the
    // diagonals.
    AddSquareCorners(point, vertices);
    // The two diagonals of the square.
    for (const auto& [from, to] : {std::pair{0, 2}, std::pair{1, 3}}) {
        // Each diagonal is its own two-point run, appended after the corners.
        vertices.AddRun(vertices.count, 2);
        vertices.Add(vertices.points[static_cast<std::size_t>(from)]);
        vertices.Add(vertices.points[static_cast<std::size_t>(to)]);
    }
    PaintVertices(renderer, paintMode, vertices);
}

void PlotAsteriskMarking::BuildShape(GraphBitmap& renderer, const PlotPointStruct& point)
{
    // Six points at 30, 90, ..., 330 degrees.
    constexpr double kCos30 = 0.866025403784439;
    constexpr std::array<std::array<double, 2>, 6> kDirections = {{
        {kCos30, -0.5}, {0.0, -1.0}, {-kCos30, -0.5}, {-kCos30, 0.5}, {0.0, 1.0}, {kCos30, 0.5},
    }};
    MarkerVertices vertices;
    for (const auto& [dx, dy] : kDirections) {
        if (point.diagramUnits) {
            // Diagram units subtract dy where the pixel case adds it.
            vertices.Add(PlaneToPixel(point, point.x + point.halfExtent * dx, point.y - point.halfExtent * dy));
        } else {
            vertices.Add(Truncated(point.px + point.halfExtent * dx, point.py + point.halfExtent * dy));
        }
    }
    // The six tips form a hexagon, which the fill modes paint.
    vertices.fillCount = 6;
    // Three lines joining opposite points.
    for (int i = 0; i < 3; ++i) {
        // Tips i and i + 3 are 180 degrees apart.
        vertices.AddRun(vertices.count, 2);
        vertices.Add(vertices.points[static_cast<std::size_t>(i)]);
        vertices.Add(vertices.points[static_cast<std::size_t>(i + 3)]);
    }
    PaintVertices(renderer, paintMode, vertices);
}

void PlotRPolygonMarking::InitNodeTable(double rotation)
{
    // nodeTable is set only by BuildShape, so this does nothing before the marker's first
    // painting; filling changes the table for every marker pointing at it.
    if (nodeTable != nullptr) {
        nodeTable->Fill(rotation, 1.0, 1.0);
    }
}

void PlotRPolygonMarking::BuildShape(GraphBitmap& renderer, const PlotPointStruct& point)
{
    // Points nodeTable at the class's table on each painting, which lets InitNodeTable reach it
    // afterwards.
    nodeTable = &NodeTable();
    BuildNodeShape(renderer, paintMode, point, *nodeTable);
}

void PlotStarMarking::InitNodeTable(double rotation, double oddRadius, double evenRadius)
{
    if (nodeTable != nullptr) {
        nodeTable->Fill(rotation, oddRadius, evenRadius);
    }
}

void PlotStarMarking::BuildShape(GraphBitmap& renderer, const PlotPointStruct& point)
{
    nodeTable = &NodeTable();
    BuildNodeShape(renderer, paintMode, point, *nodeTable);
}

PlotPointMarkingNode& PlotPentagonMarking::NodeTable() const { return PentagonNodeTable(); }
PlotPointMarkingNode& PlotHexagonMarking::NodeTable() const { return HexagonNodeTable(); }
PlotPointMarkingNode& PlotStar3Marking::NodeTable() const { return Star3NodeTable(); }
PlotPointMarkingNode& PlotStar5Marking::NodeTable() const { return Star5NodeTable(); }
PlotPointMarkingNode& PlotStar6Marking::NodeTable() const { return Star6NodeTable(); }

std::unique_ptr<PlotPointMarking> MakePlotPointMarking(MarkerShape shape)
{
    switch (shape) {
    case MarkerShape::Circle:
        return std::make_unique<PlotCircleMarking>();
    case MarkerShape::Square:
        return std::make_unique<PlotSquareMarking>();
    case MarkerShape::Triangle:
        return std::make_unique<PlotTriangleMarking>();
    case MarkerShape::X:
        return std::make_unique<PlotXMarking>();
    case MarkerShape::Asterisk:
        return std::make_unique<PlotAsteriskMarking>();
    case MarkerShape::Star3:
        return std::make_unique<PlotStar3Marking>();
    case MarkerShape::Star5:
        return std::make_unique<PlotStar5Marking>();
    case MarkerShape::Star6:
        return std::make_unique<PlotStar6Marking>();
    case MarkerShape::Pentagon:
        return std::make_unique<PlotPentagonMarking>();
    case MarkerShape::Hexagon:
        return std::make_unique<PlotHexagonMarking>();
    }
    // Values outside the enumerators, such as 5 or 6 cast to MarkerShape, reach here and give
    // null.
    return nullptr;
}

}  // namespace Brisol
