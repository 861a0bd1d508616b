#pragma once
// Tall vertical lines without QPainter's cost. On a 24-bit image Qt's raster engine hands every
// batch of a shape's row spans to the global thread pool and waits for it: a line crossing
// thousands of rows costs dozens of thread round trips. Here QPainter draws only the two ends of
// such a line (the caps and the rows near them), and the rows between, which a straight line of a
// given pen covers the same way on every row, are filled straight into the pixels. The pixels are
// exactly those QPainter gives the whole line.
#include <QPainter>
#include <QPoint>
#include <QRect>

#include "platform/Canvas.h"

namespace Brisol {

// Draws the line from `from` to `to` with the pen of `painter`, which is open on the 24-bit
// `surface` and clipped to `clip` (nothing else), when the line is vertical and long and the pen
// opaque, solid and undashed, without anti-aliasing or transformation; false, with nothing drawn,
// for any other line, which the caller then draws with QPainter itself.
bool DrawTallLine(QPainter& painter, const PixelSurface& surface, const QRect& clip, QPoint from, QPoint to);

}  // namespace Brisol
