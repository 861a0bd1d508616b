#pragma once
// The toolbar's image band: the device pixel ratio, as a percentage p, picks the size d at which
// the icons are drawn (16 logical pixels at 100 %) and the buttons' size, d + 7 by d + 6.
namespace Brisol {

struct ToolbarBand {
    int percent = 100;    // p, the nearest integer to 100 x the ratio
    int imageSize = 16;   // d, in device pixels
    int buttonWidth = 23;
    int buttonHeight = 22;
};

ToolbarBand ChooseToolbarBand(double devicePixelRatio);

}  // namespace Brisol
