/*
 * Turns two node chains into point lists, hands them to PolygonsOverlapArea and rebuilds each
 * overlap polygon it returns as a closed chain in the result list; the copied point lists stay in
 * the object after the call.
 */
#include "core/CpsNodeOverlapArea.h"

#include <memory>

#include "core/PolygonsOverlapArea.h"

namespace Brisol {

bool CopyNodeListToPoints(const CpsNode2D* chain, std::vector<Point2D>& points)
{
    points.clear();
    if (chain == nullptr || chain->head == nullptr) {
        return false;
    }
    for (const CpsNode2D* node = chain->head; node != nullptr; node = node->next) {
        const Point2D point{node->x, node->y};
        // Only repeats in a row are dropped: A, A, B, A gives A, B, A.
        if (points.empty() || point != points.back()) {
            points.push_back(point);
        }
    }
    // A closing point is dropped: A, B, C, A gives A, B, C.
    if (points.size() > 1 && points.back() == points.front()) {
        points.pop_back();
    }
    return points.size() >= 3;
}

bool CpsNodeOverlapArea::Compute(const CpsNode2D& first, const CpsNode2D& second)
{
    result_.Clear();
    // The first copy's answer is kept in a flag so the second copy always runs; both point lists
    // are filled or cleared whatever fails.
    const bool copied = CopyNodeListToPoints(&first, first_);
    if (!CopyNodeListToPoints(&second, second_) || !copied) {
        return false;
    }
    PolygonsOverlapArea engine;
    if (!engine.Compute(first_, second_)) {
        return false;
    }
    for (const std::vector<Point2D>& polygon : engine.Result()) {
        auto chain = std::make_unique<CpsNode2D>();
        CpsNode2D* last = chain.get();  // appending through the last node takes no walk
        for (const Point2D& point : polygon) {
            last = last->Append(point.x, point.y);
        }
        // Repeating the first point closes the chain, the form that CopyNodeListToPoints strips
        // again on the way in.
        if (!polygon.empty()) {
            last->Append(polygon.front().x, polygon.front().y);
        }
        result_.Add(std::move(chain));
    }
    return true;
}

}  // namespace Brisol
