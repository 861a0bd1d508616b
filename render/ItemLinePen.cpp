/*
 * Keeps a pen in force for the object's lifetime; lock_ is the first member, so the drawing lock
 * is held before the canvas is read or its pen saved and replaced.
 */
#include "render/ItemLinePen.h"

#include <algorithm>

#include "render/GraphBitmap.h"

namespace Brisol {

ItemLinePen::ItemLinePen(GraphBitmap& renderer, int lineStyle, double lineWidth, int colour)
    : lock_(GraphBitmap::DrawingLock()),
      dc_(renderer.CurrentDC()),
      drawer_(lineStyle, renderer.LineWidthPixels(lineWidth), renderer.DashBase()),
      previous_(dc_.Pen())
{
    const int width = renderer.LineWidthPixels(lineWidth);
    drawer_.SetLimits(renderer.BitmapWidth(), renderer.BitmapHeight());
    dc_.SetPen(drawer_.CreatePen(lineStyle, width, std::max(1, width), static_cast<ColorRef>(colour)));
}

ItemLinePen::~ItemLinePen()
{
    dc_.SetPen(previous_);
}

}  // namespace Brisol
