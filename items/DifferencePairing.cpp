/*
 * Builds the colour pairs the Color Difference item measures, either across two outlines node by
 * node or within a single outline. It also pads an RGBW reference so that node-by-node pairing can
 * reach more sample nodes. Polygons or nodes beyond the shorter side are not paired.
 */
#include "items/DifferencePairing.h"

#include <algorithm>

namespace Brisol {

std::vector<ColorPair> PairOutlines(const ValueOutline& reference, const ValueOutline& sample)
{
    std::vector<ColorPair> pairs;
    const std::size_t polygons = std::min(reference.size(), sample.size());
    for (std::size_t p = 0; p < polygons; ++p) {
        const std::size_t nodes = std::min(reference[p].size(), sample[p].size());
        for (std::size_t n = 0; n < nodes; ++n) {
            pairs.push_back({reference[p][n], sample[p][n]});
        }
    }
    return pairs;
}

std::vector<ColorPair> PairWithinOutline(const ValueOutline& outline, bool referenceFirst)
{
    std::vector<ColorPair> pairs;
    for (const std::vector<ColorTriple>& polygon : outline) {
        const std::size_t count = polygon.size();
        for (std::size_t first = 0; first < count; first += 2) {
            const ColorTriple& a = polygon[first];
            // The modulo wraps an odd count: 3 nodes give the pairs (0,1) and (2,0), and a single
            // node is paired with itself.
            const ColorTriple& b = polygon[(first + 1) % count];
            pairs.push_back(referenceFirst ? ColorPair{a, b} : ColorPair{b, a});
        }
    }
    return pairs;
}

void LengthenPrimaryPolygon(ValueOutline& reference, const ValueOutline& sample)
{
    if (reference.empty() || reference.front().empty()) {
        return;
    }
    const std::size_t polygons = std::min(reference.size(), sample.size());
    std::size_t wanted = 0;
    for (std::size_t p = 0; p < polygons; ++p) {
        // Only sample polygons that have a reference partner are counted. A 3-node primary polygon
        // against one 8-node sample polygon grows to 8 nodes.
        wanted += sample[p].size();
    }
    std::vector<ColorTriple>& first = reference.front();
    if (first.size() < wanted) {
        const ColorTriple node = first.front();
        // The polygon is only ever grown; one already long enough is left as it is.
        first.resize(wanted, node);
    }
}

}  // namespace Brisol
