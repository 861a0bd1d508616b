#pragma once
// A point (or a vector) of the diagram plane.

namespace Brisol {

struct Point2D {
    double x = 0.0;
    double y = 0.0;

    friend bool operator==(const Point2D&, const Point2D&) = default;
};

}  // namespace Brisol
