#pragma once
// Small checks of colour triples that the import makes in several places.
#include "core/ColorTriple.h"

namespace Brisol {

inline bool IsZeroTriple(const ColorTriple& v)
{
    return v.first == 0.0 && v.second == 0.0 && v.third == 0.0;
}

inline bool HasZeroComponent(const ColorTriple& v)
{
    return v.first == 0.0 || v.second == 0.0 || v.third == 0.0;
}

}  // namespace Brisol
