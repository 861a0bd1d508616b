// The fringe of an item overlay: the strokes blended into the main layer and a halo of contrasting
// colour (white beside dark strokes, black beside light ones) painted around them on the workers.
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/CMultiThreadArray.h"
#include "core/ProcessSharedValues.h"
#include "core/SaturatedInt.h"
#include "platform/ProgressPort.h"
#include "render/GraphBitmap.h"

namespace Brisol {

namespace {

constexpr double kFringeGain = 0.3;
constexpr double kDarkStroke = 180.0;

// The rows first..last (inclusive) cut into bands for the workers: at least 10 rows each, about ten
// bands per worker.
class RowBands {
public:
    RowBands(int first, int last)
        : first_(first), last_(last), workers_(std::max(1, WorkerThreadCount.Get())),
          rows_(std::max(10, (last - first) / (workers_ * 10)))
    {
    }
    int Count() const { return last_ < first_ ? 0 : (last_ - first_) / rows_ + 1; }
    // Runs body(band, first row, last row) for every band on the workers.
    template <class Body>
    void Run(Body body) const
    {
        RunParallelLoop(workers_, WorkerThreadPriority.Get(), Count(), [this, &body](int band) {
            const int top = first_ + band * rows_;
            body(band, top, std::min(top + rows_ - 1, last_));
        });
    }

private:
    int first_;
    int last_;
    int workers_;
    int rows_;
};

// Floor division for the cell of a pixel position that may lie left of or above the bitmap.
int CellOf(int position, int n)
{
    return (position >= 0 ? position / n : -((-position + n - 1) / n)) + 1;
}

struct FringeJob {
    const Bitmap24* overlay = nullptr;
    Bitmap24* main = nullptr;
    const Bitmap24* mask = nullptr;  // null: pixels beside the strokes stay
    const BmpTransOverlay* blender = nullptr;
    std::uint8_t key = 0;
    GraphBitmap::OverlayBounds box;
    int radius = 2;
    int cell = 5;
    int dx = 0;
    int dy = 0;
    double weight = 0.0;  // q per hit
    std::vector<CanvasPoint> offsets;
};

bool MaskMarksDisc(const FringeJob& job, int row, int column)
{
    const Bitmap24& mask = *job.mask;
    const int n = job.cell;
    const int r = job.radius;
    const int maxX = mask.Width() - 1;
    const int maxY = mask.Height() - 1;
    const int xs[2] = {std::clamp(CellOf(column - r, n), 0, maxX), std::clamp(CellOf(column + r, n), 0, maxX)};
    const int ys[2] = {std::clamp(CellOf(row - r, n), 0, maxY), std::clamp(CellOf(row + r, n), 0, maxY)};
    for (const int cy : ys) {
        const std::uint8_t* cells = mask.Row(cy);
        for (const int cx : xs) {
            if (cells[3 * cx] != 0) {
                return true;
            }
        }
    }
    return false;
}

void FringeRows(const FringeJob& job, int firstRow, int lastRow)
{
    const Bitmap24& overlay = *job.overlay;
    const int width = overlay.Width();
    const int height = overlay.Height();
    for (int i = firstRow; i <= lastRow; ++i) {
        std::uint8_t* out = job.main->Row(i);
        const std::uint8_t* in = overlay.Row(i);
        for (int j = job.box.left; j <= job.box.right; ++j) {
            std::uint8_t* pixel = out + 3 * j;
            if (in[3 * j] != job.key) {
                for (int c = 0; c < 3; ++c) {
                    pixel[c] = job.blender->Blend(pixel[c], in[3 * j + c]);
                }
                continue;
            }
            const int ci = i + job.dy;
            const int cj = j + job.dx;
            if (job.mask == nullptr || !MaskMarksDisc(job, ci, cj)) {
                continue;
            }
            int hits = 0;
            int sum[3] = {0, 0, 0};
            for (const CanvasPoint& o : job.offsets) {
                const int y = ci + o.y;
                const int x = cj + o.x;
                if (y < 0 || y >= height || x < 0 || x >= width) {
                    continue;
                }
                const std::uint8_t* sample = overlay.Row(y) + 3 * x;
                if (sample[0] == job.key) {
                    continue;
                }
                ++hits;
                sum[0] += sample[0];
                sum[1] += sample[1];
                sum[2] += sample[2];
            }
            if (hits == 0) {
                continue;
            }
            const float g = static_cast<float>(std::min(1.0, hits * job.weight));
            for (int c = 0; c < 3; ++c) {
                const double mean = static_cast<double>(sum[c]) / hits;
                const float target = mean < kDarkStroke ? 255.0F : 0.0F;
                const float v = static_cast<float>(pixel[c]) * (1.0F - g) + target * g;
                pixel[c] = v <= 0.0F ? 0 : v >= 255.0F ? 255 : static_cast<std::uint8_t>(v);
            }
        }
    }
}

}  // namespace

std::vector<CanvasPoint> GraphBitmap::FringeOffsets(int radius)
{
    std::vector<CanvasPoint> offsets;
    const int step = std::max(1, radius / 3);
    for (int u = -radius; u <= radius; u += step) {
        for (int v = -radius; v <= radius; v += step) {
            if (u * u + v * v <= radius * radius) {
                offsets.push_back({v, u});
            }
        }
    }
    return offsets;
}

GraphBitmap::OverlayBounds GraphBitmap::FindOverlayBounds(std::uint8_t key) const
{
    const Bitmap24& frame = layers_[Index(Layer::Frame)];
    const int width = frame.Width();
    const int height = frame.Height();
    // Each band finds the box of its own stroke pixels; the boxes are joined afterwards.
    const RowBands bands(0, height - 1);
    std::vector<OverlayBounds> found(static_cast<std::size_t>(bands.Count()), OverlayBounds{width, -1, height, -1});
    bands.Run([&](int band, int top, int bottom) {
        OverlayBounds& box = found[static_cast<std::size_t>(band)];
        for (int y = top; y <= bottom; ++y) {
            const std::uint8_t* row = frame.Row(y);
            int x = 0;
            while (x < width && row[3 * x] == key) {
                ++x;
            }
            if (x == width) {
                continue;
            }
            int right = width - 1;
            while (row[3 * right] == key) {
                --right;
            }
            box.left = std::min(box.left, x);
            box.right = std::max(box.right, right);
            box.top = std::min(box.top, y);
            box.bottom = std::max(box.bottom, y);
        }
    });
    OverlayBounds box{width, -1, height, -1};
    for (const OverlayBounds& b : found) {
        box = {std::min(box.left, b.left), std::max(box.right, b.right), std::min(box.top, b.top),
               std::max(box.bottom, b.bottom)};
    }
    if (box.bottom < 0) {
        return {0, width - 1, 0, height - 1};
    }
    return box;
}

bool GraphBitmap::BuildFringeMask(std::uint8_t key, int radius, Bitmap24& mask) const
{
    const Bitmap24& overlay = layers_[Index(Layer::Frame)];
    const int n = 2 * radius + 1;
    if (n < 1 || !mask.Resize(overlay.Width() / n + 2, overlay.Height() / n + 2)) {
        return false;
    }
    mask.FillBytes(0);
    // Bands of cell rows: each band writes only its own rows of the mask.
    const int height = overlay.Height();
    RowBands(1, (height + n - 1) / n).Run([&](int, int firstCell, int lastCell) {
        for (int cellRow = firstCell; cellRow <= lastCell; ++cellRow) {
            std::uint8_t* cells = mask.Row(cellRow);
            for (int y = (cellRow - 1) * n; y < std::min(cellRow * n, height); ++y) {
                const std::uint8_t* row = overlay.Row(y);
                for (int x = 0; x < overlay.Width(); ++x) {
                    if (row[3 * x] != key) {
                        std::uint8_t* cell = cells + 3 * (x / n + 1);
                        cell[0] = 1;
                        cell[1] = 1;
                        cell[2] = 255;
                    }
                }
            }
        }
    });
    return true;
}

bool GraphBitmap::DrawFringeImage(std::uint8_t key, const FringeRecord& record)
{
    Bitmap24& main = LayerImage(Layer::Main);
    const Bitmap24& overlay = LayerImage(Layer::Frame);
    if (!main.HasRows() || !overlay.HasRows() || main.Width() != overlay.Width() ||
        main.Height() != overlay.Height()) {
        return false;
    }
    if (progress_ != nullptr) {
        progress_->SetCaption(2, "Rendering Fringe image");
    }
    FringeJob job;
    job.overlay = &overlay;
    job.main = &main;
    job.key = key;
    job.radius = std::max(2, record.radius);
    job.cell = 2 * job.radius + 1;
    constexpr double kRadiansPerDegree = 0.017453292519943295;
    job.dx = SaturatedRound(record.distance * std::cos(record.angle * kRadiansPerDegree));
    job.dy = SaturatedRound(record.distance * std::sin(record.angle * kRadiansPerDegree));
    const int r = job.radius;
    OverlayBounds box = FindOverlayBounds(key);
    if (job.dx + r > 0) {
        box.left -= job.dx + r;
    }
    if (job.dy + r > 0) {
        box.top -= job.dy + r;
    }
    if (r - job.dx > 0) {
        box.right += r - job.dx;
    }
    if (r - job.dy > 0) {
        box.bottom += r - job.dy;
    }
    box.left = std::clamp(box.left, 0, main.Width() - 1);
    box.right = std::clamp(box.right, 0, main.Width() - 1);
    box.top = std::clamp(box.top, 0, main.Height() - 1);
    box.bottom = std::clamp(box.bottom, 0, main.Height() - 1);
    job.box = box;

    Bitmap24 mask;
    job.mask = BuildFringeMask(key, r, mask) ? &mask : nullptr;
    overlay_.SetTransmittance(record.transmittance);
    job.blender = &overlay_;
    job.offsets = FringeOffsets(r);
    job.weight = (1.0 - record.transmittance) * kFringeGain * record.strength / static_cast<double>(job.offsets.size());

    RowBands(box.top, box.bottom).Run([&job](int, int first, int last) { FringeRows(job, first, last); });
    return true;
}

}  // namespace Brisol
