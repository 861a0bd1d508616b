#include "platform/qt/FillPoolPainting.h"

#include <QImage>
#include <QPainter>
#include <QPen>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>

namespace Brisol {
namespace {

// Qt batches a shape's spans when it has about a hundred of them; below a few dozen rows the round
// trip to the pool costs more than it saves.
constexpr int kPoolRows = 48;

}  // namespace

void PaintOffTheFillPool(int rows, const std::function<void()>& paint)
{
    QThreadPool* pool = QThreadPool::globalInstance();
    if (rows < kPoolRows || pool == nullptr || pool->contains(QThread::currentThread())) {
        paint();
        return;
    }
    QSemaphore done;
    std::exception_ptr failure;
    pool->start([&] {
        try {
            paint();
        } catch (...) {
            failure = std::current_exception();
        }
        done.release();
    });
    done.acquire();
    if (failure) {
        std::rethrow_exception(failure);
    }
}

int MaxPaintSlots()
{
    const QThreadPool* pool = QThreadPool::globalInstance();
    return pool == nullptr ? 1 : std::max(1, pool->maxThreadCount());
}

void PaintEachOffTheFillPool(int count, const std::function<void(int slot, int index)>& paint)
{
    if (count <= 0) {
        return;
    }
    QThreadPool* pool = QThreadPool::globalInstance();
    if (pool == nullptr || pool->contains(QThread::currentThread())) {
        for (int i = 0; i < count; ++i) {
            paint(0, i);
        }
        return;
    }
    const int threads = std::min(count, MaxPaintSlots());
    std::atomic<int> next{0};
    QSemaphore done;
    std::mutex failureLock;
    std::exception_ptr failure;
    int started = 0;
    try {
        for (; started < threads; ++started) {
            pool->start([&, slot = started] {
                try {
                    for (int i = next++; i < count; i = next++) {
                        paint(slot, i);
                    }
                } catch (...) {
                    next = count;
                    const std::lock_guard lock(failureLock);
                    if (!failure) {
                        failure = std::current_exception();
                    }
                }
                done.release();
            });
        }
    } catch (...) {
        if (started == 0) {
            throw;
        }
        // The threads that did start take every index.
    }
    done.acquire(started);
    if (failure) {
        std::rethrow_exception(failure);
    }
}

void WarmUpFillPool(const std::function<void()>& meanwhile)
{
    QThreadPool* pool = QThreadPool::globalInstance();
    if (pool == nullptr) {
        meanwhile();
        return;
    }
    const int threads = std::max(1, pool->maxThreadCount());
    QSemaphore done;
    int started = 0;
    try {
        for (; started < threads; ++started) {
            pool->start([&done] {
                try {
                    QImage image(96, 96, QImage::Format_BGR888);
                    QPainter painter(&image);
                    QPen pen(Qt::red, 5);
                    pen.setDashPattern({1.0, 0.5});
                    painter.setPen(pen);
                    painter.drawLine(2, 2, 2, 93);
                    pen.setStyle(Qt::SolidLine);
                    pen.setCapStyle(Qt::RoundCap);
                    pen.setJoinStyle(Qt::RoundJoin);
                    painter.setPen(pen);
                    painter.drawPolyline(QPolygon({QPoint(10, 10), QPoint(80, 20), QPoint(40, 90)}));
                } catch (...) {
                    // Only a head start: the painting that counts sets it up again.
                }
                done.release();
            });
        }
    } catch (...) {
        // As many as could start.
    }
    try {
        meanwhile();
    } catch (...) {
        done.acquire(started);
        throw;
    }
    done.acquire(started);
}

}  // namespace Brisol
