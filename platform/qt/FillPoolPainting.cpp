#include "platform/qt/FillPoolPainting.h"

#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <exception>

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

}  // namespace Brisol
