#pragma once
// The R, G, B and W inputs of one RGBW item as clipboard text: numbers read in the order the paste
// form names, and the inputs written as tab-separated lines.
#include <string>
#include <vector>

#include "core/ScaleType.h"

namespace Brisol {

class RGBW_PlotData;
struct RgbwPasteFormAnswer;

// Input systems 3 to 9 take three components per point, every other system two.
bool IsThreeComponentSystem(ScaleType type);

// Zeroes both input sets of `item`, then fills the set of its input system from `numbers`: point by
// point (order by colour) or component by component, with W first, last or not read; for Lxy with
// "xyL" each point or group reads x, y, L. Numbers that run out leave 0; surplus ones are ignored.
// Answers how many numbers the form takes, and how many of them make one point (order by colour)
// or one component of every point.
struct RgbwPasteShape {
    std::size_t needed = 0;
    std::size_t rowSize = 0;
};
RgbwPasteShape FillRgbwInputs(RGBW_PlotData& item, const std::vector<double>& numbers, const RgbwPasteFormAnswer& form);

// The inputs of the item's input system, "%.15g" separated by TAB, one point a line and no line
// end after the last: R, G, B and W; without W when a three-component white is R + G + B.
std::string RgbwInputsText(const RGBW_PlotData& item);

}  // namespace Brisol
