#include "platform/qt/FillPoolPainting.h"

#include <QImage>
#include <QPainter>
#include <QPen>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <exception>
#include <mutex>

namespace Brisol {
namespace {

// Qt batches a shape's spans when it has about a hundred of them; below a few dozen rows the round
// trip to the pool costs more than it saves.
constexpr int kPoolRows = 48;
// Each band of a banded painting holds at least this many rows: below it the shapes cost more to
// set up once per band than the rows they save.
constexpr int kBandRows = 64;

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

int MaxPaintBands()
{
    const QThreadPool* pool = QThreadPool::globalInstance();
    return pool == nullptr ? 1 : std::max(1, pool->maxThreadCount());
}

void PaintBandsOffTheFillPool(int first, int last, const std::function<void(int band, int top, int bottom)>& paint)
{
    const int rows = last - first + 1;
    if (rows <= 0) {
        return;
    }
    QThreadPool* pool = QThreadPool::globalInstance();
    const bool onPool = pool == nullptr || pool->contains(QThread::currentThread());
    const int bands = onPool ? 1 : std::clamp(rows / kBandRows, 1, MaxPaintBands());
    if (bands == 1) {
        PaintOffTheFillPool(rows, [&] { paint(0, first, last); });
        return;
    }
    QSemaphore done;
    std::mutex failureLock;
    std::exception_ptr failure;
    int started = 0;
    try {
        for (; started < bands; ++started) {
            // Integer shares of the rows: the bands meet exactly and cover every row once.
            const int top = first + static_cast<int>(static_cast<long long>(rows) * started / bands);
            const int bottom = first + static_cast<int>(static_cast<long long>(rows) * (started + 1) / bands) - 1;
            pool->start([&, band = started, top, bottom] {
                try {
                    paint(band, top, bottom);
                } catch (...) {
                    const std::lock_guard lock(failureLock);
                    if (!failure) {
                        failure = std::current_exception();
                    }
                }
                done.release();
            });
        }
    } catch (...) {
        done.acquire(started);
        throw;
    }
    done.acquire(bands);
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
