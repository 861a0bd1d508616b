#pragma once
// Text measurement and the bordered (haloed) text mask of the labels.
//
// The mask is a 24-bit image whose blue channel marks the text and whose green channel marks the
// border ring around it; a label then writes its text colour and border colour into the picture
// where those channels are set.
#include <set>
#include <string_view>
#include <utility>

#include "core/Point2D.h"
#include "platform/Canvas.h"
#include "render/Bitmap2DC.h"
#include "render/MemoryDC.h"

namespace Brisol {

// The extent of `text` in the canvas's current font.
CanvasSize MeasureText(std::string_view text, Canvas& dc);

// Directions of the border ring for border width b: trunc(30 ln b) above 5; 4, 12, 20, 28, 35
// for 1 to 5; none below 1.
int BorderDirectionCount(int border);
// Radius steps of the ring: 1 below 4, else 2.
int BorderStepCount(int border);

// The ring's offsets (column, row) for border width b: for each direction i of the count and each
// radius step j, r = (j + 1) b / steps and the angle t = 2 pi i / count give the offset
// (cos t + sin t) r, (cos t - sin t) r, rounded; each offset once.
std::set<std::pair<int, int>> BorderRingOffsets(int border);

// Every pixel whose blue byte is set marks the pixels around it, at the ring's offsets, with
// green 255.
void GrowBorderMask(Bitmap24& mask, int border);

// Makes `mask` a section of `dc` of the needed size (width |e1.x| + |e2.x| + 2 border + 2, height
// likewise, each limited by `size`; `e1`, `e2` are the extent vectors of the possibly rotated
// text box) and returns the needed size in `size`; draws the text in `font` (when given) and grows
// its border. Bold thickens the text by one pixel right and down and narrows a border above 2 by
// one. False when the mask cannot be made.
bool DrawBorderedText(std::string_view text, Bitmap24& mask, MemoryDC& dc, const CanvasFont* font, Point2D e1,
                      Point2D e2, CanvasSize& size, int border, bool bold);

}  // namespace Brisol
