/*
 * Copies a point chain into the polygon and caches its vertex count.
 */
#include "core/SimplePolygon2D.h"

namespace Brisol {

SimplePolygon2D::SimplePolygon2D(const CpsNode2D& chain)
{
    CpsNode2D::CopyChain(chain_, chain);
    vertexCount_ = chain_.Count();
}

}  // namespace Brisol
