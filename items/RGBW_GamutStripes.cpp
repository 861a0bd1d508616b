/*
 * Paints a gamut region in parallel. RunGamutStripes makes one painter per worker, cuts the
 * columns from firstColumn on into stripes of stripeBlocks·blockSize columns, and runs
 * PaintGamutStripe for each stripe. A stripe goes one block column at a time and calls
 * StripeWalk::Block per block. Block reads the outline bit from the frame layer, asks the painter
 * what is inside and which colour applies, then paints or hatches main-layer pixels. The job is
 * only read; the painter and walk belong to one stripe call.
 */
#include "items/RGBW_GamutStripes.h"

#include <algorithm>
#include <vector>

#include "core/CMultiThreadArray.h"
#include "core/ProcessSharedValues.h"
#include "model/PointAreaFill.h"
#include "platform/ProgressPort.h"
#include "render/GraphBitmap.h"

namespace Brisol {

namespace {

class StripeWalk {
public:
    StripeWalk(const GamutStripeJob& job, GamutStripePainter& painter, const LinearPixelPainter& pixels)
        : job_(job), painter_(painter), pixels_(pixels), period_(std::max(1, pixels.gamma->Period()))
    {
        const auto b = static_cast<std::size_t>(job.blockSize);
        marked_.reserve(b * b);
    }

    void Block(int x0, int firstRow, int lastRow)
    {
        const Bitmap24& frame = *job_.frameLayer;
        const int lastX = std::min(x0 + job_.blockSize - 1, frame.Width() - 1);
        firstRow = std::max(firstRow, 0);
        lastRow = std::min(lastRow, frame.Height() - 1);
        if (firstRow > lastRow || x0 > lastX) {
            return;
        }
        bool touches = false;
        // Stops at the first outline pixel found.
        for (int y = firstRow; y <= lastRow && !touches; ++y) {
            const std::uint8_t* row = frame.Row(y);
            for (int x = x0; x <= lastX; ++x) {
                if ((row[3 * x] & kOutlineBit) != 0) {
                    touches = true;
                    break;
                }
            }
        }
        const GraphBitmap& r = *job_.renderer;
        bool whole = false;
        if (!touches) {
            // A block free of outline is wholly inside or wholly outside, so one sample at column
            // x0 decides it: the first row in top-first mode, otherwise the middle row.
            const int testY = job_.topFirstBlocks ? firstRow : (firstRow + lastRow) / 2;
            if (!painter_.Inside(r.DiagramX(x0), r.DiagramY(testY))) {
                return;
            }
            whole = true;
        }
        marked_.clear();
        double sumX = 0.0;
        double sumY = 0.0;
        // regionLeft_ keeps out the columns of the first block that lie left of the region, since
        // that block starts at the rounded-down first column.
        const int left = std::max(x0, regionLeft_);
        const int right = std::min(lastX, job_.lastColumn);
        const int top = std::max(firstRow, job_.top);
        const int bottom = std::min(lastRow, job_.bottom);
        for (int y = top; y <= bottom; ++y) {
            for (int x = left; x <= right; ++x) {
                if (whole || painter_.Inside(r.DiagramX(x), r.DiagramY(y))) {
                    marked_.push_back({x, y});
                    sumX += x;
                    sumY += y;
                }
            }
        }
        if (marked_.empty()) {
            return;
        }
        // One dither value per block, taken from its corner reduced modulo the period.
        const double dither = pixels_.gamma->DitherAt(x0 % period_, firstRow % period_);
        // Outside top-first mode, only outline blocks are coloured pixel by pixel. Otherwise one
        // colour at the centroid of the marked pixels serves the block; for example, (0,0), (1,0),
        // (0,1) and (1,1) give (0.5, 0.5).
        const bool perPixel = touches && !job_.topFirstBlocks;
        ColorTriple rgb;
        bool inGamut = true;
        if (!perPixel) {
            const double n = static_cast<double>(marked_.size());
            if (!painter_.Colour(r.DiagramX(sumX / n), r.DiagramY(sumY / n), rgb, inGamut)) {
                return;
            }
        }
        for (const CanvasPoint& p : marked_) {
            // A failed per-pixel colour leaves only that pixel unpainted.
            if (perPixel && !painter_.Colour(r.DiagramX(p.x), r.DiagramY(p.y), rgb, inGamut)) {
                continue;
            }
            std::uint8_t* pixel = job_.mainLayer->Row(p.y) + 3 * p.x;
            if (job_.hatch && !inGamut) {
                HatchPixel(pixel, p.x, p.y, job_.hatchCell);
            } else {
                pixels_.Paint(pixel, job_.gridLayer->Row(p.y) + 3 * p.x, rgb, dither);
            }
        }
    }

    void SetRegionLeft(int left) { regionLeft_ = left; }

private:
    const GamutStripeJob& job_;
    GamutStripePainter& painter_;
    const LinearPixelPainter& pixels_;
    const int period_;
    int regionLeft_ = 0;
    std::vector<CanvasPoint> marked_;
};

}  // namespace

int GamutStripeBlocks(int columns, int blockSize, int workers)
{
    // Example: 1000 columns, block 8 and 4 workers give 1000/320 = 3 blocks. 100 columns give 0,
    // raised to 1.
    return std::max(1, columns / std::max(1, blockSize * workers * 10));
}

void PaintGamutStripe(const GamutStripeJob& job, int startColumn, GamutStripePainter& painter,
                      const LinearPixelPainter& pixels)
{
    const int b = job.blockSize;
    StripeWalk walk(job, painter, pixels);
    // Pixels left of the region's own first column (before it was rounded down) stay out.
    walk.SetRegionLeft(job.regionLeft);
    // Stops at the next stripe's start or past the region's last column.
    const int end = startColumn + job.stripeBlocks * b;
    for (int x0 = startColumn; x0 < end && x0 <= job.lastColumn; x0 += b) {
        painter.StartColumn();
        if (job.topFirstBlocks) {
            // The start is rounded down to a block multiple; Block clips rows above job.top.
            for (int y = job.top - job.top % b; y <= job.bottom; y += b) {
                walk.Block(x0, y, y + b - 1);
            }
        } else if (x0 % 2 != 0) {
            for (int y = job.top; y <= job.bottom; y += b) {
                walk.Block(x0, y, y + b - 1);
            }
        } else {
            for (int y = job.bottom; y >= job.top; y -= b) {
                walk.Block(x0, y - b + 1, y);
            }
        }
    }
}

void RunGamutStripes(const GamutStripeJob& job, const LinearPixelPainter& pixels,
                     const std::function<std::unique_ptr<GamutStripePainter>()>& makePainter,
                     const std::function<int(int stripe)>& percentBefore, GraphBitmap& renderer)
{
    if (job.lastColumn < job.firstColumn || job.bottom < job.top) {
        return;
    }
    const int workers = std::max(1, WorkerThreadCount.Get());
    const int priority = WorkerThreadPriority.Get();
    std::vector<std::unique_ptr<GamutStripePainter>> painters;
    painters.reserve(static_cast<std::size_t>(workers));
    for (int i = 0; i < workers; ++i) {
        painters.push_back(makePainter());
    }
    const int stripeWidth = job.stripeBlocks * job.blockSize;
    // Example: columns 16 to 300 with width 64 give 284/64 + 1 = 5 stripes. PaintGamutStripe stops
    // the last one at lastColumn.
    const int stripes = (job.lastColumn - job.firstColumn) / stripeWidth + 1;
    ProgressPort* progress = renderer.Progress();
    RunParallelLoopByWorker(
        workers, priority, stripes,
        [&](int worker, int stripe) {
            // Each painter is indexed by the worker number the loop passes.
            PaintGamutStripe(job, job.firstColumn + stripe * stripeWidth, *painters[static_cast<std::size_t>(worker)],
                             pixels);
        },
        [&](int stripe) {
            if (progress != nullptr) {
                progress->SetPercent(percentBefore(stripe));
            }
        });
}

}  // namespace Brisol
