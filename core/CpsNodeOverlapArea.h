#pragma once
// The overlap of two outlines given as point chains, returned as closed chains.
#include <vector>

#include "core/CpsNode2DList.h"
#include "core/Point2D.h"

namespace Brisol {

// The chain's points from its head on, leaving out a point equal (x and y exactly) to the one
// before it and a last point equal to the first. True when at least 3 points remain; false for a
// missing or empty chain.
bool CopyNodeListToPoints(const CpsNode2D* chain, std::vector<Point2D>& points);

class CpsNodeOverlapArea {
public:
    CpsNodeOverlapArea() = default;
    virtual ~CpsNodeOverlapArea() = default;
    CpsNodeOverlapArea(const CpsNodeOverlapArea&) = delete;
    CpsNodeOverlapArea& operator=(const CpsNodeOverlapArea&) = delete;

    // On success the result list holds one closed chain per overlap polygon (its points, tag 0,
    // then the first point again); none when the outlines do not overlap. On failure (an outline
    // of fewer than three distinct points, or one that cannot be followed) it is empty.
    bool Compute(const CpsNode2D& first, const CpsNode2D& second);

    const std::vector<Point2D>& FirstPoints() const { return first_; }
    const std::vector<Point2D>& SecondPoints() const { return second_; }
    CpsNode2DList& Result() { return result_; }
    const CpsNode2DList& Result() const { return result_; }

private:
    std::vector<Point2D> first_;
    std::vector<Point2D> second_;
    CpsNode2DList result_;
};

}  // namespace Brisol
