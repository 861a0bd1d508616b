// The parallel area fill of point items: the polygon's pixel box is cut into strips of columns,
// each strip handed to the next idle calculation worker.
#include "model/PointAreaFill.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "core/CMultiThreadArray.h"
#include "core/PlaneNumerics.h"
#include "core/ProcessSharedValues.h"
#include "core/SaturatedInt.h"
#include "core/SrgbTables.h"
#include "model/PointChromaData.h"
#include "platform/ProgressPort.h"
#include "render/GammaTable.h"
#include "render/GraphBitmap.h"

namespace Brisol {

namespace {

std::uint8_t ClampLevel(double v)
{
    if (v <= 0.0) {
        return 0;
    }
    if (v >= 255.0) {
        return 255;
    }
    return static_cast<std::uint8_t>(v);
}

bool InsidePolygon(const AreaFillJob& job, int px, int py)
{
    const Point2D point{job.renderer->DiagramX(px), job.renderer->DiagramY(py)};
    return IsPointInPolygon(point, job.polygon, static_cast<std::size_t>(job.count));
}

// The blended byte of a channel depends only on the byte below while the block colour and the
// dither offset stay the same: a strip keeps them, stamped with the dither offset they were made for.
class BlendCache {
public:
    explicit BlendCache(const AreaFillJob& job)
        : encode(job.gamma->GetEncoder()), period(std::max(1, job.gamma->Period()))
    {
    }

    void SetDither(double d)
    {
        if (d != dither_ || generation_ == 0) {
            dither_ = d;
            ++generation_;
        }
    }

    std::uint8_t Blend(const AreaFillJob& job, int channel, std::uint8_t below)
    {
        auto& stamp = stamps_[static_cast<std::size_t>(channel)][below];
        auto& value = values_[static_cast<std::size_t>(channel)][below];
        if (stamp != generation_) {
            const double colour = job.blockColour[2 - channel];
            const double p = SrgbDecodeTable()[below];
            const double linear = job.transmittance >= 0.0 ? job.opacity * colour + job.transmittance * p
                                                           : job.opacity * colour + job.transmittance * (p - 1.0);
            value = ClampLevel(encode(*job.gamma, linear) + dither_);
            stamp = generation_;
        }
        return value;
    }

    const GammaTable::Encoder encode;
    const int period;

private:
    double dither_ = 0.0;
    std::uint32_t generation_ = 0;
    std::array<std::array<std::uint32_t, 256>, 3> stamps_{};
    std::array<std::array<std::uint8_t, 256>, 3> values_{};
};

// One block of the strip: rows firstRow..lastRow (already within top..bottom), columns x..x + b - 1.
// `blockRow` is the block's smallest row before it is cut to the box: it picks the dither entry.
void FillBlock(const AreaFillJob& job, int x, int blockRow, int firstRow, int lastRow,
               std::vector<CanvasPoint>& taken, BlendCache& cache)
{
    const int lastX = std::min(x + job.blockSize - 1, job.lastColumn);
    bool touchesOutline = false;
    for (int y = firstRow; y <= lastRow && !touchesOutline; ++y) {
        const std::uint8_t* row = job.frameLayer->Row(y);
        for (int px = x; px <= lastX; ++px) {
            if ((row[3 * px] & kOutlineBit) != 0) {
                touchesOutline = true;
                break;
            }
        }
    }
    taken.clear();
    const bool wholeBlock = !touchesOutline && InsidePolygon(job, x, (firstRow + lastRow) / 2);
    if (!touchesOutline && !wholeBlock) {
        return;
    }
    for (int y = firstRow; y <= lastRow; ++y) {
        const std::uint8_t* row = job.frameLayer->Row(y);
        for (int px = x; px <= lastX; ++px) {
            if ((row[3 * px + 2] & kClaimedBit) != 0) {
                continue;
            }
            if (wholeBlock || InsidePolygon(job, px, y)) {
                taken.push_back({px, y});
            }
        }
    }
    if (taken.empty()) {
        return;
    }
    if (job.markOnly) {
        for (const CanvasPoint& p : taken) {
            job.frameLayer->Row(p.y)[3 * p.x + 2] |= kClaimedBit;
        }
        return;
    }
    const double d = job.gamma->DitherAt(x % cache.period, blockRow % cache.period);
    if (job.opacity == 1.0) {
        std::uint8_t bytes[3];
        for (int channel = 0; channel < 3; ++channel) {
            // Bytes blue, green, red take the third, second and first colour component.
            bytes[channel] = ClampLevel(cache.encode(*job.gamma, job.blockColour[2 - channel]) + d);
        }
        for (const CanvasPoint& p : taken) {
            std::copy(bytes, bytes + 3, job.mainLayer->Row(p.y) + 3 * p.x);
        }
        return;
    }
    cache.SetDither(d);
    for (const CanvasPoint& p : taken) {
        std::uint8_t* pixel = job.mainLayer->Row(p.y) + 3 * p.x;
        for (int channel = 0; channel < 3; ++channel) {
            pixel[channel] = cache.Blend(job, channel, pixel[channel]);
        }
    }
}

}  // namespace

void FillAreaStrip(const AreaFillJob& job)
{
    const int b = job.blockSize;
    const int stripEnd = job.startColumn + job.stripLength * b;
    std::vector<CanvasPoint> taken;
    taken.reserve(static_cast<std::size_t>(b) * static_cast<std::size_t>(b));
    BlendCache cache(job);
    for (int x = job.startColumn; x < stripEnd && x <= job.lastColumn; x += b) {
        // The walk alternates its direction from column to column; each block is aligned to b.
        if (x % 2 != 0) {
            for (int y = job.top - job.top % b; y <= job.bottom; y += b) {
                FillBlock(job, x, y, std::max(y, job.top), std::min(y + b - 1, job.bottom), taken, cache);
            }
        } else {
            for (int y = job.bottom + b - job.bottom % b - 1; y >= job.top; y -= b) {
                FillBlock(job, x, y - b + 1, std::max(y - b + 1, job.top), std::min(y, job.bottom), taken, cache);
            }
        }
    }
}

std::vector<CanvasPoint> DiagramPointsToPixels(const GraphBitmap& renderer, const Point2D* points, int count,
                                               CanvasPoint& topLeft, CanvasPoint& bottomRight)
{
    std::vector<CanvasPoint> pixels;
    if (count < 1) {
        topLeft = bottomRight = {};
        return pixels;
    }
    pixels.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        pixels.push_back({SaturatedInt(renderer.PixelX(points[i].x)), SaturatedInt(renderer.PixelY(points[i].y))});
    }
    const auto [minX, maxX] = std::minmax_element(pixels.begin(), pixels.end(),
                                                  [](const CanvasPoint& a, const CanvasPoint& b) { return a.x < b.x; });
    const auto [minY, maxY] = std::minmax_element(pixels.begin(), pixels.end(),
                                                  [](const CanvasPoint& a, const CanvasPoint& b) { return a.y < b.y; });
    const CanvasRect& paint = renderer.PaintRect();
    topLeft = {std::clamp(minX->x, paint.left, paint.right), std::clamp(minY->y, paint.top, paint.bottom)};
    bottomRight = {std::clamp(maxX->x, paint.left, paint.right), std::clamp(maxY->y, paint.top, paint.bottom)};
    return pixels;
}

}  // namespace Brisol

namespace Brisol {

void PointChromaData::PaintAreaColors(GraphBitmap& renderer, const Point2D* points, int count)
{
    if (points == nullptr || count < 1) {
        return;
    }
    // The visible-colour fills (chromatic, triangle shade, intra space, centre mono colour) take
    // their colours from the display-colour engine; this fill paints the solid area colour and
    // marks the pixels of the Overlap item.
    const bool markOnly = fillKind == ItemFillKind::Overlap;
    if (fillKind != ItemFillKind::Solid && !markOnly) {
        return;
    }
    Bitmap24& mainLayer = renderer.LayerImage(GraphBitmap::Layer::Main);
    Bitmap24& frameLayer = renderer.LayerImage(GraphBitmap::Layer::Frame);
    if (!mainLayer.HasRows() || !frameLayer.HasRows()) {
        return;
    }
    CanvasPoint topLeft;
    CanvasPoint bottomRight;
    DiagramPointsToPixels(renderer, points, count, topLeft, bottomRight);
    // The box never leaves the layers, whatever the paint rectangle says.
    const int maxX = std::min(mainLayer.Width(), frameLayer.Width()) - 1;
    const int maxY = std::min(mainLayer.Height(), frameLayer.Height()) - 1;
    AreaFillJob job;
    job.left = std::clamp(topLeft.x, 0, maxX);
    job.top = std::clamp(topLeft.y, 0, maxY);
    job.right = std::clamp(bottomRight.x, 0, maxX);
    job.bottom = std::clamp(bottomRight.y, 0, maxY);
    job.blockSize = std::max(1, renderer.PaintBlockSize());
    const int b = job.blockSize;
    const int startColumn = job.left - job.left % b;
    const int width = job.right - startColumn;
    const int workers = std::max(1, WorkerThreadCount.Get());
    const int priority = WorkerThreadPriority.Get();
    job.stripLength = std::max(10, width / (10 * workers * b));
    job.lastColumn = job.right;
    job.renderer = &renderer;
    job.mainLayer = &mainLayer;
    job.frameLayer = &frameLayer;
    job.gamma = &renderer.DisplayGamma();
    job.polygon = points;
    job.count = count;
    job.transmittance = fillSettings.transmittance;
    job.opacity = 1.0 - std::fabs(fillSettings.transmittance);
    job.markOnly = markOnly;
    const std::array<double, 256>& decode = SrgbDecodeTable();
    const auto area = static_cast<unsigned>(fillSettings.areaColour);
    for (int i = 0; i < 3; ++i) {
        const unsigned v = (area >> (8 * i)) & 0xFFU;
        job.blockColour[i] = v == 255 ? 1.0 : decode[v];
    }

    const int stripWidth = job.stripLength * b;
    const int strips = width / stripWidth + 1;  // x0 = start, start + strip width, ... while x0 <= right
    ProgressPort* progress = renderer.Progress();
    RunParallelLoop(
        workers, priority, strips,
        [&job, startColumn, stripWidth](int strip) {
            AreaFillJob record = job;  // each strip works on its own record
            record.startColumn = startColumn + strip * stripWidth;
            FillAreaStrip(record);
        },
        [progress, stripWidth, width](int strip) {
            if (progress != nullptr) {
                progress->SetPercent(100 * strip * stripWidth / std::max(1, width));
            }
        });
}

}  // namespace Brisol
