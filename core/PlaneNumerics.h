#pragma once
// Lines, direction angles and the point-in-polygon test of the diagram plane.
#include <cstddef>

#include "core/Point2D.h"

namespace Brisol {

// The crossing of the line through p1, p2 with the line through p3, p4 (possibly outside both
// segments). Parallel lines, and two vertical ones, answer false and leave `crossing` alone.
bool IntersectLines(const Point2D& p1, const Point2D& p2, const Point2D& p3, const Point2D& p4,
                    Point2D& crossing);

// The direction of (dx, dy) in radians, in [0, 2 pi); the zero vector gives 0.
double DirectionAngle(double dx, double dy);

// DirectionAngle with status 1, or 0 with status -1 for the zero vector.
double DirectionAngleChecked(double dx, double dy, int& status);

// Nonzero winding test of `point` against the closed polygon of `count` vertices (false for none).
// Points on the outline fall to one side by a fixed rule: of an axis-aligned rectangle, the right
// and top edges are inside, the left and bottom edges outside.
bool IsPointInPolygon(const Point2D& point, const Point2D* vertices, std::size_t count);

}  // namespace Brisol
