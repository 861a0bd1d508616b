#pragma once
// Test support: fills a chain of plane points.
#include <vector>

#include "core/CpsNode2DList.h"
#include "core/Point2D.h"

namespace Brisol::test {

// Appends `points` to `chain` in order.
inline void FillChain(CpsNode2D& chain, const std::vector<Point2D>& points)
{
    CpsNode2D* last = &chain;
    for (const Point2D& p : points) {
        last = last->Append(p.x, p.y);
    }
}

}  // namespace Brisol::test
