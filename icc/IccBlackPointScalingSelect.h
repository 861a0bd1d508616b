#pragma once
// Chooses a matching white and black from four candidate pairs and scales colours so that the
// chosen black maps to zero (backward) or zero maps to the black (forward).
#include <array>

#include "core/ColorTriple.h"

namespace Brisol {

class IccBlackPointScalingSelect {
public:
    static constexpr int kPairs = 4;
    // Pair 3, the last resort: the D50 white and a typical display black.
    static constexpr ColorTriple kDefaultWhite{0.9642, 1.0, 0.8249};
    static constexpr ColorTriple kDefaultBlack{0.003357, 0.003479, 0.002869};

    IccBlackPointScalingSelect();
    virtual ~IccBlackPointScalingSelect() = default;

    // Takes pair 0 when its black is all positive, else the first of pairs 1, 2 whose black is,
    // else pair 3; a white with a zero component becomes pair 3's white. Then k = 1 - black /
    // white per component. True when all three k are positive.
    bool Choose();
    // forward: adds the black (only after a fallback); backward: removes it (only after pair 0 was
    // taken). Does nothing when the last Choose answered false: backward scaling divides by k.
    void Apply(ColorTriple& value, bool forward) const;
    bool Usable() const { return usable_; }

    std::array<ColorTriple, kPairs> candidateWhite{};
    std::array<ColorTriple, kPairs> candidateBlack{};
    ColorTriple chosenWhite{};
    ColorTriple chosenBlack{};
    bool fallbackUsed = true;
    ColorTriple k{1.0, 1.0, 1.0};

private:
    bool usable_ = false;
};

}  // namespace Brisol
