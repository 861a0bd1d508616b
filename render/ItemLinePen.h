#pragma once
// The pen of an item's lines: while it lives, the drawing lock is held and the renderer's current
// canvas draws with a pen of the item's line style, width (in line-width units) and colour, through
// a dash-line drawer limited to the bitmap; the canvas gets its previous pen back at the end.
#include <mutex>

#include "platform/Canvas.h"
#include "render/MonoDashLine.h"

namespace Brisol {

class GraphBitmap;

class ItemLinePen {
public:
    ItemLinePen(GraphBitmap& renderer, int lineStyle, double lineWidth, int colour);
    ~ItemLinePen();
    ItemLinePen(const ItemLinePen&) = delete;
    ItemLinePen& operator=(const ItemLinePen&) = delete;

    Canvas& Dc() { return dc_; }
    MonoDashLine& Drawer() { return drawer_; }

private:
    std::lock_guard<std::recursive_mutex> lock_;
    Canvas& dc_;
    MonoDashLine drawer_;
    CanvasPen previous_;
};

}  // namespace Brisol
