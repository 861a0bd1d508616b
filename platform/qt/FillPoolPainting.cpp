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

// A job started on a thread of Qt's global pool; Wait() must be called before it goes.
class PooledJob {
public:
    PooledJob(QThreadPool& pool, const std::function<void()>& job) : job_(job)
    {
        pool.start([this] {
            try {
                job_();
            } catch (...) {
                failure_ = std::current_exception();
            }
            ended_.release();
        });
    }
    PooledJob(const PooledJob&) = delete;
    PooledJob& operator=(const PooledJob&) = delete;

    // Returns once the job has ended, with the exception it threw, if any.
    std::exception_ptr Wait()
    {
        ended_.acquire();
        return failure_;
    }

private:
    const std::function<void()>& job_;
    QSemaphore ended_;
    std::exception_ptr failure_;
};

}  // namespace

void PaintOffTheFillPool(int rows, const std::function<void()>& paint)
{
    QThreadPool* pool = QThreadPool::globalInstance();
    if (rows < kPoolRows || pool == nullptr || pool->contains(QThread::currentThread())) {
        paint();
        return;
    }
    PooledJob pooled(*pool, paint);
    if (const std::exception_ptr failure = pooled.Wait()) {
        std::rethrow_exception(failure);
    }
}

void RunOnFillPool(const std::function<void()>& job, const std::function<void()>& meanwhile)
{
    QThreadPool* pool = QThreadPool::globalInstance();
    if (pool == nullptr || pool->contains(QThread::currentThread())) {
        meanwhile();
        job();
        return;
    }
    PooledJob pooled(*pool, job);
    std::exception_ptr failure;
    try {
        meanwhile();
    } catch (...) {
        failure = std::current_exception();
    }
    const std::exception_ptr jobFailure = pooled.Wait();
    if (failure || jobFailure) {
        std::rethrow_exception(failure ? failure : jobFailure);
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
    if (pool == nullptr) {
        for (int i = 0; i < count; ++i) {
            paint(0, i);
        }
        return;
    }
    // A caller on a pool thread paints in slot 0 itself and takes on only threads that are free.
    const bool onPool = pool->contains(QThread::currentThread());
    const int threads = std::min(count, MaxPaintSlots());
    std::atomic<int> next{0};
    QSemaphore done;
    std::mutex failureLock;
    std::exception_ptr failure;
    const auto paintFrom = [&](int slot) {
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
    };
    int started = 0;
    try {
        for (int slot = onPool ? 1 : 0; slot < threads; ++slot) {
            const auto helper = [&paintFrom, &done, slot] {
                paintFrom(slot);
                done.release();
            };
            if (!onPool) {
                pool->start(helper);
            } else if (!pool->tryStart(helper)) {
                break;
            }
            ++started;
        }
    } catch (...) {
        if (started == 0 && !onPool) {
            throw;
        }
        // The threads that did start take every index.
    }
    if (onPool) {
        paintFrom(0);
    }
    done.acquire(started);
    if (failure) {
        std::rethrow_exception(failure);
    }
}

void StartFillPoolThread()
{
    QThreadPool* pool = QThreadPool::globalInstance();
    if (pool == nullptr) {
        return;
    }
    try {
        pool->start([] {});
    } catch (...) {
        // Only a head start: the first task starts its thread itself.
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
