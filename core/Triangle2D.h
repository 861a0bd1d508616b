#pragma once
// A plane triangle kept with the edge vectors from its first corner, for repeated inside tests.
#include "core/Point2D.h"

namespace Brisol {

class Triangle2D {
public:
    Triangle2D() = default;
    Triangle2D(const Point2D& a, const Point2D& b, const Point2D& c) { Set(a, b, c); }
    virtual ~Triangle2D() = default;
    Triangle2D(const Triangle2D&) = default;
    Triangle2D& operator=(const Triangle2D&) = default;

    // Fills the corners and the two edge vectors together.
    void Set(const Point2D& a, const Point2D& b, const Point2D& c);

    // True inside the triangle and on its edges and corners; a degenerate triangle (zero area)
    // contains nothing.
    bool Contains(const Point2D& p) const;

    // |cross(AB, AC)| / 2.
    double Area() const;

    const Point2D& A() const { return a_; }
    const Point2D& B() const { return b_; }
    const Point2D& C() const { return c_; }
    const Point2D& AB() const { return ab_; }
    const Point2D& AC() const { return ac_; }

private:
    Point2D a_;
    Point2D b_;
    Point2D c_;
    Point2D ab_;
    Point2D ac_;
};

}  // namespace Brisol
