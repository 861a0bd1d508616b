// The fringe of an item overlay: the strokes blended into the main layer and a halo of contrasting
// colour (white beside dark strokes, black beside light ones) painted around them on the workers.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "core/RowBands.h"
#include "core/SaturatedInt.h"
#include "platform/ProgressPort.h"
#include "render/GraphBitmap.h"

namespace Brisol {

namespace {

constexpr double kFringeGain = 0.3;
constexpr double kDarkStroke = 180.0;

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

// The two mask cells (clamped to the mask) that hold the ends of the span from position - r to
// position + r: the disc's square never spans more than two cells of 2r + 1 pixels.
std::array<int, 2> SpanCells(int position, int r, int n, int maxCell)
{
    return {std::clamp(CellOf(position - r, n), 0, maxCell), std::clamp(CellOf(position + r, n), 0, maxCell)};
}

struct HaloSamples {
    int hits = 0;
    int sum[3] = {0, 0, 0};
};

// The stroke samples of the disc around (row, column), skipping samples off the bitmap.
HaloSamples SampleNearEdge(const FringeJob& job, int row, int column)
{
    const Bitmap24& overlay = *job.overlay;
    HaloSamples found;
    for (const CanvasPoint& o : job.offsets) {
        const int y = row + o.y;
        const int x = column + o.x;
        if (y < 0 || y >= overlay.Height() || x < 0 || x >= overlay.Width()) {
            continue;
        }
        const std::uint8_t* sample = overlay.Row(y) + 3 * x;
        if (sample[0] == job.key) {
            continue;
        }
        ++found.hits;
        found.sum[0] += sample[0];
        found.sum[1] += sample[1];
        found.sum[2] += sample[2];
    }
    return found;
}

// Where the samples of one halo row lie: offset k's overlay row and its byte offset in the row.
struct SampleRow {
    const std::uint8_t* row = nullptr;
    int shift = 0;
};

// The same for a disc wholly on the bitmap. No branch per sample: the strokes beside a halo pixel
// come and go at random.
HaloSamples SampleInside(const std::vector<SampleRow>& sampleRows, int column, std::uint8_t key)
{
    HaloSamples found;
    for (const SampleRow& s : sampleRows) {
        const std::uint8_t* sample = s.row + (3 * column + s.shift);
        const int stroke = sample[0] != key ? 1 : 0;
        const int keep = -stroke;
        found.hits += stroke;
        found.sum[0] += sample[0] & keep;
        found.sum[1] += sample[1] & keep;
        found.sum[2] += sample[2] & keep;
    }
    return found;
}

// Pixel (i, j) of the main layer: a stroke pixel of the overlay is blended in; a pixel beside
// strokes is drawn towards white or black by the strokes' mean (halo); the rest stays.
void FringeRows(const FringeJob& job, int firstRow, int lastRow)
{
    if (firstRow > lastRow) {
        return;
    }
    const Bitmap24& overlay = *job.overlay;
    const int width = overlay.Width();
    const int height = overlay.Height();
    const int r = job.radius;
    const int left = job.box.left;
    const int right = job.box.right;
    // The mask cells of each visited column's shifted disc, found once per band.
    std::vector<std::array<int, 2>> cellColumns;
    if (job.mask != nullptr) {
        cellColumns.reserve(static_cast<std::size_t>(right - left + 1));
        for (int j = left; j <= right; ++j) {
            cellColumns.push_back(SpanCells(j + job.dx, r, job.cell, job.mask->Width() - 1));
        }
    }
    std::vector<SampleRow> sampleRows(job.offsets.size());
    for (int i = firstRow; i <= lastRow; ++i) {
        std::uint8_t* out = job.main->Row(i);
        const std::uint8_t* in = overlay.Row(i);
        const int ci = i + job.dy;
        const bool rowsInside = ci - r >= 0 && ci + r < height;
        if (rowsInside) {
            for (std::size_t k = 0; k < sampleRows.size(); ++k) {
                const CanvasPoint o = job.offsets[k];
                sampleRows[k] = {overlay.Row(ci + o.y), 3 * o.x};
            }
        }
        const std::uint8_t* cellRows[2] = {nullptr, nullptr};
        if (job.mask != nullptr) {
            const std::array<int, 2> cy = SpanCells(ci, r, job.cell, job.mask->Height() - 1);
            cellRows[0] = job.mask->Row(cy[0]);
            cellRows[1] = job.mask->Row(cy[1]);
        }
        for (int j = left; j <= right; ++j) {
            std::uint8_t* pixel = out + 3 * j;
            if (in[3 * j] != job.key) {
                for (int c = 0; c < 3; ++c) {
                    pixel[c] = job.blender->Blend(pixel[c], in[3 * j + c]);
                }
                continue;
            }
            if (job.mask == nullptr) {
                continue;
            }
            const std::array<int, 2>& cx = cellColumns[static_cast<std::size_t>(j - left)];
            if ((cellRows[0][3 * cx[0]] | cellRows[0][3 * cx[1]] | cellRows[1][3 * cx[0]] | cellRows[1][3 * cx[1]]) == 0) {
                continue;
            }
            const int cj = j + job.dx;
            const HaloSamples found = rowsInside && cj - r >= 0 && cj + r < width ? SampleInside(sampleRows, cj, job.key)
                                                                                 : SampleNearEdge(job, ci, cj);
            if (found.hits == 0) {
                continue;
            }
            const float g = static_cast<float>(std::min(1.0, found.hits * job.weight));
            for (int c = 0; c < 3; ++c) {
                const double mean = static_cast<double>(found.sum[c]) / found.hits;
                const float target = mean < kDarkStroke ? 255.0F : 0.0F;
                const float v = static_cast<float>(pixel[c]) * (1.0F - g) + target * g;
                pixel[c] = v <= 0.0F ? 0 : v >= 255.0F ? 255 : static_cast<std::uint8_t>(v);
            }
        }
    }
}

using OverlayBounds = GraphBitmap::OverlayBounds;

// Widens `box` to the stroke pixels (blue byte not `key`) of the overlay rows top..bottom. The bands'
// boxes lie side by side in memory: each band widens a copy and writes its box once.
void WidenToStrokes(const Bitmap24& overlay, std::uint8_t key, int top, int bottom, OverlayBounds& bandBox)
{
    OverlayBounds box = bandBox;
    const int width = overlay.Width();
    for (int y = top; y <= bottom; ++y) {
        const std::uint8_t* row = overlay.Row(y);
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
    bandBox = box;
}

// A box that no stroke widened yet.
OverlayBounds NoStrokes(const Bitmap24& overlay)
{
    return {overlay.Width(), -1, overlay.Height(), -1};
}

// The box of the bands' boxes; the whole bitmap when no band found a stroke.
OverlayBounds JoinBounds(const std::vector<OverlayBounds>& found, const Bitmap24& overlay)
{
    OverlayBounds box = NoStrokes(overlay);
    for (const OverlayBounds& b : found) {
        box = {std::min(box.left, b.left), std::max(box.right, b.right), std::min(box.top, b.top),
               std::max(box.bottom, b.bottom)};
    }
    if (box.bottom < 0) {
        return {0, overlay.Width() - 1, 0, overlay.Height() - 1};
    }
    return box;
}

// The mask for cells of n pixels square, sized and cleared; false when it cannot be sized.
bool PrepareMask(const Bitmap24& overlay, int n, Bitmap24& mask)
{
    if (n < 1 || !mask.Resize(overlay.Width() / n + 2, overlay.Height() / n + 2)) {
        return false;
    }
    mask.FillBytes(0);
    return true;
}

// The overlay rows that cell rows firstCell..lastCell of cells of n pixels cover.
int FirstRowOfCells(int firstCell, int n)
{
    return (firstCell - 1) * n;
}
int LastRowOfCells(const Bitmap24& overlay, int lastCell, int n)
{
    return std::min(lastCell * n, overlay.Height()) - 1;
}

// Marks (1, 1, 255) the cells of cell rows firstCell..lastCell that hold a stroke pixel; cell (i, j)
// holds the pixels from ((i - 1) n, (j - 1) n). A band writes only its own rows of the mask.
void MarkStrokeCells(const Bitmap24& overlay, std::uint8_t key, int n, int firstCell, int lastCell, Bitmap24& mask)
{
    for (int cellRow = firstCell; cellRow <= lastCell; ++cellRow) {
        std::uint8_t* cells = mask.Row(cellRow);
        for (int y = FirstRowOfCells(cellRow, n); y <= LastRowOfCells(overlay, cellRow, n); ++y) {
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
}

// The pixels the fringe visits: the strokes' box widened by the radius against the shift, on the
// bitmap.
OverlayBounds FringeBox(OverlayBounds box, int radius, int dx, int dy, const Bitmap24& image)
{
    if (dx + radius > 0) {
        box.left -= dx + radius;
    }
    if (dy + radius > 0) {
        box.top -= dy + radius;
    }
    if (radius - dx > 0) {
        box.right += radius - dx;
    }
    if (radius - dy > 0) {
        box.bottom += radius - dy;
    }
    box.left = std::clamp(box.left, 0, image.Width() - 1);
    box.right = std::clamp(box.right, 0, image.Width() - 1);
    box.top = std::clamp(box.top, 0, image.Height() - 1);
    box.bottom = std::clamp(box.bottom, 0, image.Height() - 1);
    return box;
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

int GraphBitmap::FringeRadius(const FringeRecord& record)
{
    return std::max(2, record.radius);
}

GraphBitmap::OverlayBounds GraphBitmap::FindOverlayBounds(std::uint8_t key) const
{
    const Bitmap24& frame = layers_[Index(Layer::Frame)];
    // Each band finds the box of its own stroke pixels; the boxes are joined afterwards.
    const RowBands bands(0, frame.Height() - 1);
    std::vector<OverlayBounds> found(static_cast<std::size_t>(bands.Count()), NoStrokes(frame));
    bands.Run([&](int band, int top, int bottom) { WidenToStrokes(frame, key, top, bottom, found[static_cast<std::size_t>(band)]); });
    return JoinBounds(found, frame);
}

bool GraphBitmap::BuildFringeMask(std::uint8_t key, int radius, Bitmap24& mask) const
{
    const Bitmap24& overlay = layers_[Index(Layer::Frame)];
    const int n = 2 * radius + 1;
    if (!PrepareMask(overlay, n, mask)) {
        return false;
    }
    RowBands(1, (overlay.Height() + n - 1) / n).Run([&](int, int firstCell, int lastCell) {
        MarkStrokeCells(overlay, key, n, firstCell, lastCell, mask);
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
    job.radius = FringeRadius(record);
    job.cell = 2 * job.radius + 1;
    constexpr double kRadiansPerDegree = 0.017453292519943295;
    job.dx = SaturatedRound(record.distance * std::cos(record.angle * kRadiansPerDegree));
    job.dy = SaturatedRound(record.distance * std::sin(record.angle * kRadiansPerDegree));
    const int n = job.cell;
    Bitmap24 mask;
    job.mask = PrepareMask(overlay, n, mask) ? &mask : nullptr;
    overlay_.SetTransmittance(record.transmittance);
    job.blender = &overlay_;
    job.offsets = FringeOffsets(job.radius);
    job.weight = (1.0 - record.transmittance) * kFringeGain * record.strength / static_cast<double>(job.offsets.size());

    // One set of workers for the whole fringe: first the mask and the box of the strokes by bands of
    // cell rows, each band reading its overlay rows while they are at hand; once every band has
    // ended, the box the fringe visits; then the fringe itself by bands of rows.
    const RowBands cellBands(1, (overlay.Height() + n - 1) / n);
    std::vector<OverlayBounds> found(static_cast<std::size_t>(cellBands.Count()), NoStrokes(overlay));
    RowBands::RunSteps(
        cellBands,
        [&](int band, int firstCell, int lastCell) {
            WidenToStrokes(overlay, key, FirstRowOfCells(firstCell, n), LastRowOfCells(overlay, lastCell, n),
                           found[static_cast<std::size_t>(band)]);
            if (job.mask != nullptr) {
                MarkStrokeCells(overlay, key, n, firstCell, lastCell, mask);
            }
        },
        [&] { job.box = FringeBox(JoinBounds(found, overlay), job.radius, job.dx, job.dy, main); },
        RowBands(0, main.Height() - 1),
        [&job](int, int first, int last) {
            FringeRows(job, std::max(first, job.box.top), std::min(last, job.box.bottom));
        });
    return true;
}

}  // namespace Brisol
