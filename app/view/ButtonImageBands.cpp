/*
 * Maps a display scale to one of five image bands and each button set to its resource ids. A set's
 * ids in a band start at the set's first id plus the band times its stride, and the order of the
 * five ids within a band depends on the set.
 */
#include "app/view/ButtonImageBands.h"

namespace Brisol {
namespace {

struct SetBases {
    int first;
    int stride;
};

// Indexed by ButtonImageSet in declaration order, so the enum and this table must stay in step.
// For example, the paint set in band 2 starts at 1763 + 5 x 2 = 1773.
constexpr std::array<SetBases, 6> kBases = {{{1663, 6}, {1693, 5}, {1718, 5}, {1743, 4}, {1763, 5}, {1788, 5}}};

}  // namespace

int ButtonImageBand(int percent)
{
    if (percent <= 114) {
        return 0;
    }
    if (percent <= 134) {
        return 1;
    }
    if (percent <= 164) {
        return 2;
    }
    if (percent <= 189) {
        return 3;
    }
    return 4;
}

int ButtonImageBase(ButtonImageSet set, int band)
{
    const SetBases& bases = kBases[static_cast<std::size_t>(set)];
    return bases.first + bases.stride * band;
}

std::array<int, 5> ButtonImageIds(ButtonImageSet set, int band, bool dragModeOn)
{
    const int b = ButtonImageBase(set, band);
    switch (set) {
    case ButtonImageSet::kPaint:
    case ButtonImageSet::kColourStyle:
        return {b, b + 4, b + 1, b + 2, b + 3};
    case ButtonImageSet::kMouse:
        return dragModeOn ? std::array<int, 5>{b, b + 1, b, b + 1, b} : std::array<int, 5>{b + 2, b + 3, b + 2, b + 3, b + 2};
    default:
        return {b, b + 4, b + 2, b + 1, b + 3};
    }
}

std::array<int, 5> DrawPendingImageIds(int band)
{
    std::array<int, 5> ids = ButtonImageIds(ButtonImageSet::kDrawPending, band);
    // The pending image is the sixth of the set's images in the band, which is why this set's
    // stride is 6; in band 0 it is 1663 + 5 = 1668.
    const int pending = ButtonImageBase(ButtonImageSet::kDrawPending, band) + 5;
    ids[0] = pending;
    ids[1] = pending;
    ids[3] = pending;
    return ids;
}

bool LargeScaleButtons(int percent)
{
    return percent >= 230;
}

}  // namespace Brisol
