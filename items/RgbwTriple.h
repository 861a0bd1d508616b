#pragma once
// Component-wise arithmetic on colour triples, as the RGBW item computes with its points.
#include "core/ColorTriple.h"

namespace Brisol {

inline ColorTriple Add(const ColorTriple& a, const ColorTriple& b)
{
    return {a.first + b.first, a.second + b.second, a.third + b.third};
}

inline ColorTriple Subtract(const ColorTriple& a, const ColorTriple& b)
{
    return {a.first - b.first, a.second - b.second, a.third - b.third};
}

inline ColorTriple Scale(const ColorTriple& a, double factor)
{
    return {a.first * factor, a.second * factor, a.third * factor};
}

// A point is given when any component is non-zero (or not a number).
inline bool IsPresent(const ColorTriple& a)
{
    return !(a.first == 0.0 && a.second == 0.0 && a.third == 0.0);
}

}  // namespace Brisol
