#pragma once
// A simple polygon held as its own copy of a point chain (read as closed).
#include "core/CpsNode2DList.h"

namespace Brisol {

class SimplePolygon2D {
public:
    // Copies the chain and counts its vertices (0 for an empty chain).
    explicit SimplePolygon2D(const CpsNode2D& chain);
    virtual ~SimplePolygon2D() = default;
    SimplePolygon2D(const SimplePolygon2D&) = delete;
    SimplePolygon2D& operator=(const SimplePolygon2D&) = delete;

    const CpsNode2D& Chain() const { return chain_; }
    int VertexCount() const { return vertexCount_; }

private:
    CpsNode2D chain_;
    int vertexCount_ = 0;
};

}  // namespace Brisol
