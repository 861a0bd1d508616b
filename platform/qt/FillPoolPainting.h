#pragma once
// Large shapes without Qt's thread round trips. On a 24-bit image Qt's raster engine cuts the row
// spans of a shape into batches, hands them to Qt's global thread pool and waits for them: a round
// trip for every few dozen rows, which costs far more than drawing the spans. On a thread of that
// pool it draws the spans itself, so a shape that crosses many rows is painted there, with one
// round trip in all. Qt offers no setting that turns the batches off. Shapes apart from each other
// are painted by several threads of that pool at once.
#include <functional>

namespace Brisol {

// Runs `paint` (QPainter calls on an image that only this painting touches meanwhile) and returns
// when it has ended: on a thread of Qt's global pool when the shape crosses `rows` rows or more and
// the caller is not on such a thread already, else on the calling thread. An exception thrown by
// `paint` reaches the caller.
void PaintOffTheFillPool(int rows, const std::function<void()>& paint);

// Runs `job` on a thread of Qt's global pool and `meanwhile` on the calling thread, and returns
// when both have ended: for work that paints much text and many small shapes, none of which then
// makes a round trip. `job` runs on the calling thread, after `meanwhile`, when the pool cannot
// take it. The first exception thrown (by `meanwhile` when both throw) reaches the caller.
void RunOnFillPool(const std::function<void()>& job, const std::function<void()>& meanwhile);

// Runs `paint(slot, index)` once for every index from 0 to count - 1, on up to MaxPaintSlots()
// threads of Qt's global pool at the same time, and returns when all calls have ended. The calls
// of one thread share its slot number (from 0): no two calls run at the same time with one slot.
// The calls must paint disjoint pixels. A caller already on a pool thread paints in slot 0, with
// only those of the pool's other threads that are free at once (waiting for a busy pool could wait
// for itself). The first exception thrown reaches the caller; the indices not yet begun then stay
// unpainted.
void PaintEachOffTheFillPool(int count, const std::function<void(int slot, int index)>& paint);
// The most slots PaintEachOffTheFillPool uses: the pool's thread count, at least 1.
int MaxPaintSlots();

// Starts a thread of Qt's global pool ahead, which then waits in the pool for the first task
// instead of that task waiting for it to start; needs no QGuiApplication yet.
void StartFillPoolThread();

// Starts every thread of Qt's global pool and has each paint once, so that the first shapes
// painted together find them running, with their memory and Qt's painting state set up; runs
// `meanwhile` on the calling thread and returns when that and all the painting have ended.
void WarmUpFillPool(const std::function<void()>& meanwhile);

}  // namespace Brisol
