#pragma once
// Large shapes without Qt's thread round trips. On a 24-bit image Qt's raster engine cuts the row
// spans of a shape into batches, hands them to Qt's global thread pool and waits for them: a round
// trip for every few dozen rows, which costs far more than drawing the spans. On a thread of that
// pool it draws the spans itself, so a shape that crosses many rows is painted there, with one
// round trip in all. Qt offers no setting that turns the batches off. Many shapes across a whole
// picture are painted in row bands by several threads of that pool at once.
#include <functional>

namespace Brisol {

// Runs `paint` (QPainter calls on an image that only this painting touches meanwhile) and returns
// when it has ended: on a thread of Qt's global pool when the shape crosses `rows` rows or more and
// the caller is not on such a thread already, else on the calling thread. An exception thrown by
// `paint` reaches the caller.
void PaintOffTheFillPool(int rows, const std::function<void()>& paint);

// Runs `paint(band, top, bottom)` for row bands 0, 1, ... that together cover rows `first` to
// `last` once, on threads of Qt's global pool at the same time, and returns when all have ended.
// Each band painting must touch its own rows only. There are never more bands than
// MaxPaintBands(). Too few rows for two bands, or a caller already on a pool thread,
// take one call as PaintOffTheFillPool makes it. The first exception thrown reaches the caller.
void PaintBandsOffTheFillPool(int first, int last, const std::function<void(int band, int top, int bottom)>& paint);
int MaxPaintBands();

// Starts every thread of Qt's global pool and has each paint once, so that the first banded
// painting finds them running, with their memory and Qt's painting state set up; runs `meanwhile`
// on the calling thread and returns when that and all the painting have ended.
void WarmUpFillPool(const std::function<void()>& meanwhile);

}  // namespace Brisol
