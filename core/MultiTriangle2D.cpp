#include "core/MultiTriangle2D.h"

#include <cstddef>

#include "core/Point2D.h"

namespace Brisol {

namespace {

// Squared distance from p to the line through d and f (d and f differ).
double SquaredDistanceToLine(const Point2D& p, const Point2D& d, const Point2D& f)
{
    const double ex = f.x - d.x;
    const double ey = f.y - d.y;
    const double c = ex * (p.y - d.y) - ey * (p.x - d.x);
    return c * c / (ex * ex + ey * ey);
}

}  // namespace

void MultiTriangle2D::AddAll(const MultiTriangle2D& other)
{
    if (&other == this) {
        const std::vector<Triangle2D> copy = other.triangles_;
        triangles_.insert(triangles_.end(), copy.begin(), copy.end());
        return;
    }
    triangles_.insert(triangles_.end(), other.triangles_.begin(), other.triangles_.end());
}

std::unique_ptr<MultiTriangle2D> MultiTriangle2D::Triangulate(const CpsNode2D& chain)
{
    auto result = std::make_unique<MultiTriangle2D>();
    std::vector<Point2D> polygon;
    for (const CpsNode2D* node = chain.head; node != nullptr; node = node->next) {
        polygon.push_back({node->x, node->y});
    }
    // Pieces cut off wait here (not in recursion, which outlines of thousands of points would
    // nest as deep as they are long); the last one cut is taken first, as a recursion would.
    std::vector<std::vector<Point2D>> pending;
    for (;;) {
        while (polygon.size() > 2) {
            const std::size_t n = polygon.size();
            std::size_t b = 0;
            for (std::size_t i = 1; i < n; ++i) {
                if (polygon[i].x < polygon[b].x || (polygon[i].x == polygon[b].x && polygon[i].y > polygon[b].y)) {
                    b = i;
                }
            }
            const std::size_t d = (b + n - 1) % n;
            const std::size_t f = (b + 1) % n;
            const Triangle2D ear(polygon[b], polygon[d], polygon[f]);
            if (ear.Area() == 0.0) {
                polygon.erase(polygon.begin() + static_cast<std::ptrdiff_t>(b));
                continue;
            }
            if (n == 3) {
                result->AddTriangle(ear);
                break;
            }
            // The vertex inside the ear farthest from its base d-f sees b across the polygon.
            std::size_t u = n;
            double farthest = -1.0;
            for (std::size_t k = 0; k < n; ++k) {
                if (k != b && k != d && k != f && ear.Contains(polygon[k])) {
                    const double distance = SquaredDistanceToLine(polygon[k], polygon[d], polygon[f]);
                    if (distance > farthest) {
                        farthest = distance;
                        u = k;
                    }
                }
            }
            if (u == n) {
                result->AddTriangle(ear);
                polygon.erase(polygon.begin() + static_cast<std::ptrdiff_t>(b));
                continue;
            }
            // Cut along b-u: the first piece runs from b forward to u, the second from b to u
            // and on to d. The first is finished before the second.
            std::vector<Point2D> second{polygon[b]};
            for (std::size_t k = u; k != b; k = (k + 1) % n) {
                second.push_back(polygon[k]);
            }
            std::vector<Point2D> first;
            for (std::size_t k = b;; k = (k + 1) % n) {
                first.push_back(polygon[k]);
                if (k == u) {
                    break;
                }
            }
            pending.push_back(std::move(second));
            polygon = std::move(first);
        }
        if (pending.empty()) {
            break;
        }
        polygon = std::move(pending.back());
        pending.pop_back();
    }
    return result;
}

}  // namespace Brisol
