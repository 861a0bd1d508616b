#pragma once
// Rows first..last (inclusive) cut into bands for the process's workers: at least 10 rows each,
// about ten bands per worker. With one worker the bands run on the calling thread. Otherwise each
// worker is handed work once and takes the next band nobody has taken until none is left: the bands
// even out the load without a hand-over (and a wake-up) per band.
#include <algorithm>
#include <atomic>
#include <cstddef>

#include "core/CMultiThreadArray.h"
#include "core/ProcessSharedValues.h"

namespace Brisol {

class RowBands {
public:
    RowBands(int first, int last)
        : first_(first), last_(last), workers_(std::max(1, WorkerThreadCount.Get())),
          rows_(std::max(10, (last - first) / (workers_ * 10)))
    {
    }
    int Count() const { return last_ < first_ ? 0 : (last_ - first_) / rows_ + 1; }

    // Runs body(band, first row, last row) for every band; each band runs on one thread.
    template <class Body>
    void Run(Body body) const
    {
        if (workers_ == 1) {
            for (int band = 0; band < Count(); ++band) {
                RunBand(band, body);
            }
            return;
        }
        RunSelfServedLoop(workers_, WorkerThreadPriority.Get(), Count(),
                          [this, &body](int band) { RunBand(band, body); });
    }

    // Two steps on one set of workers: every band of `first` ends before `between` runs, once, and
    // `between` ends before any band of `second` begins. A worker out of first bands waits only for
    // bands other workers are running, so the wait ends also where the workers run one after another
    // on the calling thread.
    template <class FirstBody, class Between, class SecondBody>
    static void RunSteps(const RowBands& first, FirstBody firstBody, Between between, const RowBands& second,
                         SecondBody secondBody)
    {
        const int firstCount = first.Count();
        const int workers = std::min(first.workers_, std::max(firstCount, second.Count()));
        if (workers <= 1) {
            for (int band = 0; band < firstCount; ++band) {
                first.RunBand(band, firstBody);
            }
            between();
            for (int band = 0; band < second.Count(); ++band) {
                second.RunBand(band, secondBody);
            }
            return;
        }
        std::atomic<bool> released{firstCount == 0};
        if (firstCount == 0) {
            between();
        }
        std::atomic<int> nextFirst{0};
        std::atomic<int> finishedFirst{0};
        std::atomic<int> nextSecond{0};
        RunTeam(workers, WorkerThreadPriority.Get(), [&](int) {
            for (int band = nextFirst++; band < firstCount; band = nextFirst++) {
                first.RunBand(band, firstBody);
                if (++finishedFirst == firstCount) {
                    between();
                    released = true;
                    released.notify_all();
                }
            }
            released.wait(false);
            for (int band = nextSecond++; band < second.Count(); band = nextSecond++) {
                second.RunBand(band, secondBody);
            }
        });
    }

private:
    template <class Body>
    void RunBand(int band, Body& body) const
    {
        const int top = first_ + band * rows_;
        body(band, top, std::min(top + rows_ - 1, last_));
    }

    int first_;
    int last_;
    int workers_;
    int rows_;
};

// Runs row(y) for y = first..last, in bands on the workers when the rows hold `bytesPerRow` bytes
// each and 4 MiB or more in all (a whole image layer), else on the calling thread. Each row is
// visited once by one thread: the body may write its own row freely.
template <class Row>
void ForEachRow(int first, int last, std::size_t bytesPerRow, Row row)
{
    constexpr std::size_t kParallelBytes = std::size_t{4} << 20;
    if (last < first) {
        return;
    }
    const auto rows = [&row](int top, int bottom) {
        for (int y = top; y <= bottom; ++y) {
            row(y);
        }
    };
    if (bytesPerRow * static_cast<std::size_t>(last - first + 1) < kParallelBytes) {
        rows(first, last);
        return;
    }
    RowBands(first, last).Run([&rows](int, int top, int bottom) { rows(top, bottom); });
}

}  // namespace Brisol
