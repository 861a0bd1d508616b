#pragma once
// Large shapes without Qt's thread round trips. On a 24-bit image Qt's raster engine cuts the row
// spans of a shape into batches, hands them to Qt's global thread pool and waits for them: a round
// trip for every few dozen rows, which costs far more than drawing the spans. On a thread of that
// pool it draws the spans itself, so a shape that crosses many rows is painted there, with one
// round trip in all. Qt offers no setting that turns the batches off.
#include <functional>

namespace Brisol {

// Runs `paint` (QPainter calls on an image that only this painting touches meanwhile) and returns
// when it has ended: on a thread of Qt's global pool when the shape crosses `rows` rows or more and
// the caller is not on such a thread already, else on the calling thread. An exception thrown by
// `paint` reaches the caller.
void PaintOffTheFillPool(int rows, const std::function<void()>& paint);

}  // namespace Brisol
