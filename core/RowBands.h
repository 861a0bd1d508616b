#pragma once
// Rows first..last (inclusive) cut into bands for the process's workers: at least 10 rows each,
// about ten bands per worker. With one worker the bands run on the calling thread.
#include <algorithm>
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

    // Runs body(band, first row, last row) for every band; each band is handed to one worker.
    template <class Body>
    void Run(Body body) const
    {
        const auto band = [this, &body](int index) {
            const int top = first_ + index * rows_;
            body(index, top, std::min(top + rows_ - 1, last_));
        };
        if (workers_ == 1) {
            for (int index = 0; index < Count(); ++index) {
                band(index);
            }
            return;
        }
        RunParallelLoop(workers_, WorkerThreadPriority.Get(), Count(), band);
    }

private:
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
