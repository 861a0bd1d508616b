#pragma once
// Which images the form's six bitmap buttons take: five bands of the display scale in percent,
// each with its own group of image ids, and the large-scale mark. Qt-free.
#include <array>

namespace Brisol {

// The image sets of the buttons.
enum class ButtonImageSet { kDrawPending, kFace, kTextOut, kMouse, kPaint, kColourStyle };

// The band of scale percent p: p <= 114 band 0, <= 134 band 1, <= 164 band 2, <= 189 band 3,
// above band 4.
int ButtonImageBand(int percent);

// The first id of a set in a band.
int ButtonImageBase(ButtonImageSet set, int band);

// The five ids a button loads (normal, hover, selected, focused, disabled): (B, B+4, B+2, B+1,
// B+3) for the face, TextOut and Draw->Screen sets, (B, B+4, B+1, B+2, B+3) for the paint and
// colour/style sets, (B+2, B+3, B+2, B+3, B+2) for the Mouse button with drag mode off and
// (B, B+1, B, B+1, B) with it on.
std::array<int, 5> ButtonImageIds(ButtonImageSet set, int band, bool dragModeOn = false);
// The Draw->Screen button's pending look: the first, second and fourth ids replaced by B+5.
std::array<int, 5> DrawPendingImageIds(int band);

// At 230 percent and above the buttons are marked for large scales (stretched, not sized to
// their images).
bool LargeScaleButtons(int percent);

}  // namespace Brisol
