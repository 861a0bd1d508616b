#pragma once
// A set of triangles, and the triangulation of a simple polygon into one.
#include <memory>
#include <vector>

#include "core/CpsNode2DList.h"
#include "core/Triangle2D.h"

namespace Brisol {

class MultiTriangle2D {
public:
    MultiTriangle2D() = default;
    virtual ~MultiTriangle2D() = default;
    MultiTriangle2D(const MultiTriangle2D&) = delete;
    MultiTriangle2D& operator=(const MultiTriangle2D&) = delete;

    // Triangulates the simple polygon given by the chain (read as closed) by cutting off ears at
    // its leftmost vertex; where another vertex lies in the ear, the polygon is cut along the
    // diagonal to it. Corners of zero area are dropped. The chain is left as it is.
    static std::unique_ptr<MultiTriangle2D> Triangulate(const CpsNode2D& chain);

    void AddTriangle(const Triangle2D& triangle) { triangles_.push_back(triangle); }
    void AddAll(const MultiTriangle2D& other);

    int Count() const { return static_cast<int>(triangles_.size()); }
    const Triangle2D& operator[](int index) const { return triangles_.at(static_cast<std::size_t>(index)); }

private:
    std::vector<Triangle2D> triangles_;
};

}  // namespace Brisol
