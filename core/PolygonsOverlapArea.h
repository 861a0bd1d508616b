#pragma once
// The common area of two simple polygons, as the polygons that bound it: both outlines are
// followed through their crossing points (each crossing a vertex of both, linked to each other)
// and every stretch of one outline that lies inside the other becomes part of the result.
#include <cstddef>
#include <vector>

#include "core/Point2D.h"

namespace Brisol {

class PolygonsOverlapArea {
public:
    PolygonsOverlapArea() = default;
    virtual ~PolygonsOverlapArea() = default;
    PolygonsOverlapArea(const PolygonsOverlapArea&) = delete;
    PolygonsOverlapArea& operator=(const PolygonsOverlapArea&) = delete;

    // Overlap of two polygons given as closed point lists (the last point joins the first; either
    // winding). False when either has fewer than three distinct points or a coordinate that is not
    // finite, or when the outlines cannot be followed consistently; the result is then empty.
    // Success with an empty result means that the polygons do not overlap.
    bool Compute(const std::vector<Point2D>& first, const std::vector<Point2D>& second);

    // The overlap polygons, counter-clockwise (y upward), each without a repeated closing point.
    const std::vector<std::vector<Point2D>>& Result() const { return result_; }

    // Points closer than this count as one point: 1e-6 of the largest extent of the two polygons.
    double Tolerance() const { return tolerance_; }

private:
    struct Vertex {
        double x;
        double y;
        int link;      // index of the same point in the other list, -1 for none
        bool visited;  // already part of a result polygon
    };
    // Where an edge of one outline lies against the other polygon.
    enum class Side : unsigned char { Outside, Inside, SharedSame, SharedOpposite };
    struct Outline {
        std::vector<Vertex> vertices;
        std::vector<Side> sides;      // per edge (vertex i to the next), filled before tracing
        std::vector<Point2D> points;  // the vertices for the inside test, filled before tracing
    };

    static bool BuildOutline(const std::vector<Point2D>& points, Outline& outline);
    void Snap();
    bool InsertCrossings();
    void Link(std::size_t p, std::size_t q);
    static void InsertVertex(Outline& into, Outline& other, std::size_t position, const Point2D& at);
    void ClassifyEdges(Outline& outline, const Outline& other);
    bool BoundsOverlap(const Outline& outline, std::size_t edge, bool preferred) const;
    bool TraceFrom(bool inFirst, std::size_t start);

    Outline p_;
    Outline q_;
    std::vector<std::vector<Point2D>> result_;
    double tolerance_ = 0.0;
    double squaredTolerance_ = 0.0;
    bool firstPreferred_ = true;  // shared edges are followed in this outline (the start outline)
};

}  // namespace Brisol
