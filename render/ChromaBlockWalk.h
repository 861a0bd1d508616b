#pragma once
// The blocks of a chromaticity background: the visible region of the graph cut into k x k pixel
// blocks on multiples of k, dealt out in bands of whole block columns. Colouring and blending walk
// the same blocks in the same order, so the n-th block of a band is the same block to both.
#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "render/GraphBitmap.h"

namespace Brisol {

// value mod period in 0 .. period - 1, for negative values too.
inline int WrapIndex(int value, int period)
{
    const int m = value % period;
    return m < 0 ? m + period : m;
}

class ChromaBlockWalk {
public:
    // The rows first .. last of one pixel column that a block holds (none when last < first).
    struct ColumnRows {
        int first = 0;
        int last = -1;
    };
    struct Block {
        int left = 0;  // the block's first pixel column and row
        int top = 0;
        std::span<const ColumnRows> columns;  // from `left` on, as far as the image reaches
        double centreX = 0.0;                 // the mean position of the block's region pixels
        double centreY = 0.0;
    };

    // Blocks of blockSize x blockSize pixels (at least 1) over the renderer's region spans, in
    // bands of about a tenth of a worker's share of the width.
    ChromaBlockWalk(const GraphBitmap& renderer, int blockSize, int workers)
        : renderer_(renderer),
          k_(std::max(1, blockSize)),
          width_(renderer.BitmapWidth()),
          height_(renderer.BitmapHeight()),
          spanFirst_(renderer.SpanFirst()),
          spanLast_(renderer.SpanLast()),
          band_(std::max(1, width_ / (10 * std::max(1, workers) * k_)) * k_),
          bands_(std::max(0, (width_ + band_ - 1) / band_))
    {
    }

    int BlockSize() const { return k_; }
    int BandWidth() const { return band_; }
    int BandCount() const { return bands_; }
    // At least as many blocks as the walk visits.
    std::uint64_t MaxBlockCount() const
    {
        const std::uint64_t columns = static_cast<std::uint64_t>(std::max(0, spanLast_ - spanFirst_)) / k_ + 2;
        return columns * (static_cast<std::uint64_t>(std::max(0, height_)) / k_ + 2);
    }

    // Calls visit(block) for each block of `band` that holds region pixels, block column by block
    // column from the left and top down within each, and columnDone() after each block column.
    template <class Visit, class ColumnDone>
    void ForEachBlock(int band, Visit&& visit, ColumnDone&& columnDone) const
    {
        const int start = band * band_;
        const int end = std::min({start + band_, width_, spanLast_ + 1});
        std::vector<GraphBitmap::RegionSpan> spans(static_cast<std::size_t>(k_));
        std::vector<ColumnRows> rows(static_cast<std::size_t>(k_));
        for (int bx = std::max(start, spanFirst_ - WrapIndex(spanFirst_ - start, k_)); bx < end; bx += k_) {
            if (bx + k_ <= spanFirst_) {
                continue;
            }
            // Rows that some column of the block column holds.
            int top = height_;
            int bottom = -1;
            for (int i = 0; i < k_; ++i) {
                const GraphBitmap::RegionSpan span = renderer_.SpanAt(bx + i);
                spans[static_cast<std::size_t>(i)] = span;
                if (span.top <= span.bottom) {
                    top = std::min(top, span.top);
                    bottom = std::max(bottom, span.bottom);
                }
            }
            const int columns = std::min(k_, width_ - bx);
            for (int by = top - WrapIndex(top, k_); by <= bottom; by += k_) {
                // The pixel counts and position sums are whole numbers, exact in any order.
                std::int64_t count = 0;
                std::int64_t sumX = 0;
                std::int64_t sumY = 0;
                for (int i = 0; i < columns; ++i) {
                    const GraphBitmap::RegionSpan& span = spans[static_cast<std::size_t>(i)];
                    const int first = std::max(by, span.top);
                    const int last = std::min({by + k_ - 1, span.bottom, height_ - 1});
                    rows[static_cast<std::size_t>(i)] = {first, last};
                    if (last >= first) {
                        const std::int64_t n = last - first + 1;
                        count += n;
                        sumX += (bx + i) * n;
                        sumY += (static_cast<std::int64_t>(first) + last) * n / 2;
                    }
                }
                if (count == 0) {
                    continue;
                }
                const double n = static_cast<double>(count);
                visit(Block{bx, by, {rows.data(), static_cast<std::size_t>(std::max(0, columns))},
                            static_cast<double>(sumX) / n, static_cast<double>(sumY) / n});
            }
            columnDone();
        }
    }

private:
    const GraphBitmap& renderer_;
    int k_;
    int width_;
    int height_;
    int spanFirst_;
    int spanLast_;
    int band_;
    int bands_;
};

}  // namespace Brisol
