#pragma once
// A control that paints text of its own into a picture (the view's legend) tells the cell height
// of that text, in its pixels, through this property of the control, so that a look at the window
// can tell whether the text can be read. Unset: the control paints no text of its own.
namespace Brisol {

inline constexpr char kPaintedTextHeightProperty[] = "paintedTextHeight";

}  // namespace Brisol
