#pragma once
// Point markers: the symbol a point item draws at each of its data points (circle, square,
// triangle, X, asterisk, pentagon, hexagon and three stars), filled, outlined or both, at a size
// in screen pixels or, for items with a size per point, in diagram units. The same object paints
// the filled, outlined ellipses of items that carry ellipses per point.
#include <memory>

namespace Brisol {

class ColorSystemExchange;
class GraphBitmap;

// Whether markers and labels appear in the renderer's current area for points given in
// `inputScaleType`: always on the chromaticity planes (x,y; u,v; u',v'; the CCT planes); elsewhere
// when the plane carries luminance (the renderer's lift) or the points come in a system of three
// components (XYZ to HSV).
bool PointMarksAppear(const GraphBitmap& renderer, int inputScaleType);

// The answer of GetShapeId; 5 and 6 are not used.
enum class MarkerShape : int {
    Circle = 0,
    Square = 1,
    Triangle = 2,
    X = 3,
    Asterisk = 4,
    Star3 = 7,
    Star5 = 8,
    Star6 = 9,
    Pentagon = 10,
    Hexagon = 11,
};

class PlotPointMarking;

// A new marker of `shape` with the defaults of its kind; null for a value outside the list.
std::unique_ptr<PlotPointMarking> MakePlotPointMarking(MarkerShape shape);

// How a marker is painted: 0 fill and outline ("PenBrush"), 1 outline only ("Pen"), 2 fill only
// ("Brush").
enum class MarkerPaintMode : int { FillAndOutline = 0, Outline = 1, Fill = 2 };

// One marker painting, from Draw to BuildShape.
struct PlotPointStruct {
    double x = 0.0;  // the point on the plane of the current area
    double y = 0.0;
    double px = 0.0;  // its pixel position
    double py = 0.0;
    double left = 0.0;  // the marker box in pixels
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;
    int penWidth = 1;          // outline width in pixels
    double halfExtent = 0.0;   // half the box side in pixels
    bool diagramUnits = false; // vertices are taken around (x, y) in plane units
    // Plane to pixel: pixel = plane value x scale + offset, per axis.
    double xScale = 1.0;
    double xOffset = 0.0;
    double yScale = 1.0;
    double yOffset = 0.0;
};

class PlotPointMarking {
public:
    virtual ~PlotPointMarking() = default;
    PlotPointMarking& operator=(const PlotPointMarking&) = delete;

    virtual MarkerShape GetShapeId() const = 0;
    // A new marker of the same class with every field copied.
    virtual std::unique_ptr<PlotPointMarking> Clone() const = 0;

    // Paints the marker at the point given by three components in the exchange's input system;
    // false when nothing was painted (size 0, an area where markers do not appear, or a point
    // outside the renderer's clip box).
    virtual bool Draw(GraphBitmap& renderer, const ColorSystemExchange& exchange, double c1, double c2,
                      double c3);
    // How far from its point, in pixels and in any direction, what Draw paints may reach (the
    // shape with its outline), for a size in pixels.
    int PixelReach(const GraphBitmap& renderer) const;
    // Draw with a size in diagram units; size and unit flag are restored afterwards.
    virtual bool DrawWithSize(GraphBitmap& renderer, const ColorSystemExchange& exchange, double c1, double c2,
                              double c3, double size);
    // An ellipse around the plane point (cx, cy) with radii a and b, turned by `angle` degrees, in
    // the marker's colours and paint mode; the outline takes the outline width.
    virtual bool FillOutline(GraphBitmap& renderer, const ColorSystemExchange& exchange, double cx, double cy,
                             double a, double b, double angle);

    bool visible = true;
    bool diagramUnitSize = false;  // set only while DrawWithSize runs
    double size = 5.0;             // half extent in nominal pixels (diagram units in DrawWithSize)
    int fillColour = 0x0080FF;     // 0x00BBGGRR
    bool automaticOutlineWidth = true;
    double outlineWidth = 7.0;  // line-width units
    int outlineColour = 0xFF0000;
    MarkerPaintMode paintMode = MarkerPaintMode::Outline;
    double reserved[3] = {0.0, 0.5, 0.5};  // kept and copied; no drawing reads them

protected:
    PlotPointMarking() = default;
    PlotPointMarking(const PlotPointMarking&) = default;

    // The outline's pen width in pixels (0 for fill only) and half the marker's side in pixels,
    // for a size in pixels.
    int OutlinePenWidth(const GraphBitmap& renderer) const;
    double HalfExtentPixels(const GraphBitmap& renderer) const;

    // The class's vertices, filled and outlined on the renderer's current canvas with the pen and
    // brush that Draw selected.
    virtual void BuildShape(GraphBitmap& renderer, const PlotPointStruct& point) = 0;
};

class PlotCircleMarking final : public PlotPointMarking {
public:
    PlotCircleMarking() = default;
    MarkerShape GetShapeId() const override { return MarkerShape::Circle; }
    std::unique_ptr<PlotPointMarking> Clone() const override;

protected:
    void BuildShape(GraphBitmap& renderer, const PlotPointStruct& point) override;
};

class PlotSquareMarking final : public PlotPointMarking {
public:
    PlotSquareMarking() = default;
    MarkerShape GetShapeId() const override { return MarkerShape::Square; }
    std::unique_ptr<PlotPointMarking> Clone() const override;

protected:
    void BuildShape(GraphBitmap& renderer, const PlotPointStruct& point) override;
};

class PlotTriangleMarking final : public PlotPointMarking {
public:
    PlotTriangleMarking() = default;
    MarkerShape GetShapeId() const override { return MarkerShape::Triangle; }
    std::unique_ptr<PlotPointMarking> Clone() const override;

protected:
    void BuildShape(GraphBitmap& renderer, const PlotPointStruct& point) override;
};

class PlotXMarking final : public PlotPointMarking {
public:
    PlotXMarking() = default;
    MarkerShape GetShapeId() const override { return MarkerShape::X; }
    std::unique_ptr<PlotPointMarking> Clone() const override;

protected:
    void BuildShape(GraphBitmap& renderer, const PlotPointStruct& point) override;
};

class PlotAsteriskMarking final : public PlotPointMarking {
public:
    PlotAsteriskMarking() = default;
    MarkerShape GetShapeId() const override { return MarkerShape::Asterisk; }
    std::unique_ptr<PlotPointMarking> Clone() const override;

protected:
    void BuildShape(GraphBitmap& renderer, const PlotPointStruct& point) override;
};

class PlotPointMarkingNode;

// Regular polygons: their vertices come from the program-wide node table of their class, which
// painting points the marker at.
class PlotRPolygonMarking : public PlotPointMarking {
public:
    // Fills the table the marker points to (nothing without one): nodes on the unit circle from
    // the angle `rotation` x 2 pi.
    void InitNodeTable(double rotation);

    // Not copied with the marker.
    PlotPointMarkingNode* nodeTable = nullptr;

protected:
    PlotRPolygonMarking() = default;
    PlotRPolygonMarking(const PlotRPolygonMarking& other) : PlotPointMarking(other) {}
    void BuildShape(GraphBitmap& renderer, const PlotPointStruct& point) override;
    virtual PlotPointMarkingNode& NodeTable() const = 0;
};

class PlotPentagonMarking final : public PlotRPolygonMarking {
public:
    PlotPentagonMarking() = default;
    MarkerShape GetShapeId() const override { return MarkerShape::Pentagon; }
    std::unique_ptr<PlotPointMarking> Clone() const override;

protected:
    PlotPointMarkingNode& NodeTable() const override;
};

class PlotHexagonMarking final : public PlotRPolygonMarking {
public:
    PlotHexagonMarking() = default;
    MarkerShape GetShapeId() const override { return MarkerShape::Hexagon; }
    std::unique_ptr<PlotPointMarking> Clone() const override;

protected:
    PlotPointMarkingNode& NodeTable() const override;
};

// Stars: their vertices come from the program-wide node table of their class, of alternating
// radii, which painting points the marker at.
class PlotStarMarking : public PlotPointMarking {
public:
    // Fills the table the marker points to (nothing without one): from the angle `rotation` x 2 pi,
    // odd nodes at `oddRadius`, even nodes (the tips) at `evenRadius`.
    void InitNodeTable(double rotation, double oddRadius, double evenRadius);

    // Not copied with the marker.
    PlotPointMarkingNode* nodeTable = nullptr;

protected:
    PlotStarMarking() = default;
    PlotStarMarking(const PlotStarMarking& other) : PlotPointMarking(other) {}
    void BuildShape(GraphBitmap& renderer, const PlotPointStruct& point) override;
    virtual PlotPointMarkingNode& NodeTable() const = 0;
};

class PlotStar3Marking final : public PlotStarMarking {
public:
    PlotStar3Marking() = default;
    MarkerShape GetShapeId() const override { return MarkerShape::Star3; }
    std::unique_ptr<PlotPointMarking> Clone() const override;

protected:
    PlotPointMarkingNode& NodeTable() const override;
};

class PlotStar5Marking final : public PlotStarMarking {
public:
    PlotStar5Marking() = default;
    MarkerShape GetShapeId() const override { return MarkerShape::Star5; }
    std::unique_ptr<PlotPointMarking> Clone() const override;

protected:
    PlotPointMarkingNode& NodeTable() const override;
};

class PlotStar6Marking final : public PlotStarMarking {
public:
    PlotStar6Marking() = default;
    MarkerShape GetShapeId() const override { return MarkerShape::Star6; }
    std::unique_ptr<PlotPointMarking> Clone() const override;

protected:
    PlotPointMarkingNode& NodeTable() const override;
};

}  // namespace Brisol
