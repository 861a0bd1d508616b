#pragma once
// The images of the form's bitmap buttons: drawn from SVG for the band of the display scale, in
// the five looks a bitmap button shows (normal, hover, pressed, focused, disabled).
#include <array>

#include "app/view/ButtonImageBands.h"

namespace Brisol {

class CFoBitmapButton;

enum class ButtonFace { kDraw, kDrawPending, kBitmapFile, kTextOut, kMouseOff, kMouseOn, kPaint, kColourStyle };

// Registers the view's images (buttons, item kinds) with the resource system; repeats are harmless.
void EnsureViewResources();
// p = round(100 x device pixel ratio).
int ButtonImageBandPercent(double devicePixelRatio);
// The face a form button shows by default (1009, 1057, 1010, 1069, 1252, 1146).
ButtonFace ButtonFaceOf(int controlId);
// Loads the button's five looks of `face` for the band of `percent`; the images are drawn at the
// band's scale and shown at the button's logical size.
void LoadButtonFace(CFoBitmapButton& button, ButtonFace face, int percent);

}  // namespace Brisol
