#pragma once
// How the Color Difference item pairs colours: node by node between the outlines of two items, or
// consecutive nodes within the outline of one item. An outline is a list of closed polygons of
// colour values, as the items' value outlines give them.
#include <vector>

#include "core/ColorTriple.h"

namespace Brisol {

using ValueOutline = std::vector<std::vector<ColorTriple>>;

struct ColorPair {
    ColorTriple reference;
    ColorTriple sample;
};

// For each polygon pair (up to the shorter polygon list), the first min(nodes) nodes of both
// polygons, walked together from their first nodes.
std::vector<ColorPair> PairOutlines(const ValueOutline& reference, const ValueOutline& sample);

// For each polygon of l nodes, ceil(l / 2) pairs of a node and the node after it (the first node
// after the last), the next pair starting after the second node. With `referenceFirst` the first
// node of a pair is its reference, otherwise its sample.
std::vector<ColorPair> PairWithinOutline(const ValueOutline& outline, bool referenceFirst);

// An RGBW reference has one short polygon of primaries: lengthens its first polygon with copies of
// its first node until it has as many nodes as the first min(polygon counts) sample polygons hold
// together.
void LengthenPrimaryPolygon(ValueOutline& reference, const ValueOutline& sample);

}  // namespace Brisol
