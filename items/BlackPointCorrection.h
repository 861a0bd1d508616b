#pragma once
// Correction of an RGB system's primaries for a black point K. Every rule sets new primaries
// R', G', B' from the source primaries R, G, B (and its white W) and makes the new white
// W' = R' + G' + B'; the black itself is kept beside them.
#include <string>

#include "core/ColorTriple.h"

namespace Brisol {

enum class BlackCorrectionMode : int {
    BLACK_SMP_ADD = 0,    // primaries unchanged; the black is added on top of them later
    BLACK_CNT_WHITE = 1,  // primaries scaled so that R' + G' + B' + K is the source white
    BLACK_CNT_PRIM = 2,   // primaries minus the black
    BLACK_CNT_WLUMI = 3,  // primaries minus the black, scaled to keep the white's luminance
};

struct RgbwPrimaries {
    ColorTriple red;
    ColorTriple green;
    ColorTriple blue;
    ColorTriple white;
};

// Applies the rule `mode` (an integer from a file or a sheet; a value outside the four rules is
// refused without a text). On refusal `corrected` is untouched and `error` holds the reason.
bool CorrectPrimariesForBlack(int mode, const RgbwPrimaries& source, const ColorTriple& black,
                              RgbwPrimaries& corrected, std::string& error);

}  // namespace Brisol
