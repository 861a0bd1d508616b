/*
 * Picks a white and black pair from candidate slots 0 to 3, then scales XYZ values between a
 * black-offset range and a zero-based one. Choose must run before Apply, since Apply does nothing
 * until Choose has found all three k positive.
 */
#include "icc/IccBlackPointScalingSelect.h"

#include "icc/TripleChecks.h"

namespace Brisol {
namespace {

bool AllPositive(const ColorTriple& v)
{
    return v.first > 0.0 && v.second > 0.0 && v.third > 0.0;
}

}  // namespace

IccBlackPointScalingSelect::IccBlackPointScalingSelect()
{
    candidateWhite[3] = kDefaultWhite;
    candidateBlack[3] = kDefaultBlack;
}

bool IccBlackPointScalingSelect::Choose()
{
    if (AllPositive(candidateWhite[0])) {
        chosenWhite = candidateWhite[0];
    }
    if (AllPositive(candidateBlack[0])) {
        chosenBlack = candidateBlack[0];
        fallbackUsed = false;
    } else {
        fallbackUsed = true;
        int pair = 3;
        for (int candidate = 1; candidate <= 2; ++candidate) {
            if (AllPositive(candidateBlack[static_cast<std::size_t>(candidate)])) {
                pair = candidate;
                break;
            }
        }
        chosenWhite = candidateWhite[static_cast<std::size_t>(pair)];
        chosenBlack = candidateBlack[static_cast<std::size_t>(pair)];
    }
    if (HasZeroComponent(chosenWhite)) {
        chosenWhite = candidateWhite[3];
    }
    // For white Y 1.0 and black Y 0.003479, k is 0.996521. A black at or above the white makes k
    // zero or negative, and the selection unusable.
    k = {1.0 - chosenBlack.first / chosenWhite.first, 1.0 - chosenBlack.second / chosenWhite.second,
         1.0 - chosenBlack.third / chosenWhite.third};
    usable_ = k.first > 0.0 && k.second > 0.0 && k.third > 0.0;
    return usable_;
}

void IccBlackPointScalingSelect::Apply(ColorTriple& v, bool forward) const
{
    if (!usable_) {
        return;
    }
    if (forward && fallbackUsed) {
        // Forward maps 0 to the black and keeps the white fixed: k x white + black = white.
        v = {k.first * v.first + chosenBlack.first, k.second * v.second + chosenBlack.second,
             k.third * v.third + chosenBlack.third};
    } else if (!forward && !fallbackUsed) {
        v = {(v.first - chosenBlack.first) / k.first, (v.second - chosenBlack.second) / k.second,
             (v.third - chosenBlack.third) / k.third};
    }
}

}  // namespace Brisol
