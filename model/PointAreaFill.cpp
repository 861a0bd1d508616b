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
#include "core/ScaleType.h"
#include "core/SrgbTables.h"
#include "model/PointChromaData.h"
#include "platform/ProgressPort.h"
#include "render/ChromaScaleColor.h"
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
// dither offset stay the same: a strip keeps them, stamped with the colour and offset they were
// made for.
class BlendCache {
public:
    explicit BlendCache(const AreaFillJob& job)
        : gamma(job.display->Gamma()), encode(gamma.GetEncoder()), period(std::max(1, gamma.Period()))
    {
    }

    void SetBlock(const ColorTriple& colour, double d)
    {
        if (generation_ == 0 || d != dither_ || colour.first != colour_[0] || colour.second != colour_[1] ||
            colour.third != colour_[2]) {
            dither_ = d;
            colour_ = {colour.first, colour.second, colour.third};
            ++generation_;
        }
    }

    std::uint8_t Blend(const AreaFillJob& job, int channel, std::uint8_t below)
    {
        auto& stamp = stamps_[static_cast<std::size_t>(channel)][below];
        auto& value = values_[static_cast<std::size_t>(channel)][below];
        if (stamp != generation_) {
            const double colour = colour_[static_cast<std::size_t>(2 - channel)];
            const double p = SrgbDecodeTable()[below];
            const double linear = job.transmittance >= 0.0 ? job.opacity * colour + job.transmittance * p
                                                           : job.opacity * colour + job.transmittance * (p - 1.0);
            value = ClampLevel(encode(gamma, linear) + dither_);
            stamp = generation_;
        }
        return value;
    }

    const GammaTable& gamma;
    const GammaTable::Encoder encode;
    const int period;

private:
    double dither_ = 0.0;
    std::array<double, 3> colour_{};
    std::uint32_t generation_ = 0;
    std::array<std::array<std::uint32_t, 256>, 3> stamps_{};
    std::array<std::array<std::uint8_t, 256>, 3> values_{};
};

// The pixels of one block that the fill takes, with the sums of their columns and rows.
struct TakenPixels {
    std::vector<CanvasPoint> points;
    double sumX = 0.0;
    double sumY = 0.0;
};

// The x, y, u, v and u', v' planes show the visible-colour area.
bool HasVisibleColourRegion(int scaleType)
{
    return scaleType == kScaleXy || scaleType == kScaleUv || scaleType == kScaleUvPrime;
}

// The lightness that an L*a*b* walk keeps from block to block, and whether the walk has just
// entered a new column.
struct LabWalk {
    double lightness = 10.0;
    bool columnStart = true;

    void Keep(double l)
    {
        if (l >= 0.0) {
            lightness = l;
        }
    }
};

// The chromaticity of an L*a*b* block and its colour. With the clip the block takes the display
// colour of its point's chromaticity at the lightness of the area's rule, sought from 100, 75, 50, 25
// and 0 at a column's first block; without it the colour of the compressed chroma at L* = 100,
// saturated by the point's own chroma.
bool LabBlockColour(const AreaFillJob& job, double a, double b, LabWalk& walk, ColorTriple& colour)
{
    double x = 0.0;
    double y = 0.0;
    if (job.labClip && walk.columnStart) {
        for (const double start : {100.0, 75.0, 50.0, 25.0, 0.0}) {
            double l = start;
            if (GraphBitmap::ResolveLabLightness(*job.labToXy, job.gainMethod, true, a, b, l, x, y)) {
                walk.Keep(l);
                break;
            }
        }
    }
    walk.columnStart = false;
    double l = walk.lightness;
    if (!GraphBitmap::ResolveLabLightness(*job.labToXy, job.gainMethod, job.labClip, a, b, l, x, y)) {
        return false;
    }
    walk.Keep(l);
    if (job.labClip) {
        colour = job.display->ComputeDisplayColor(x, y);
        return true;
    }
    // The chroma is compressed to 80 (1 - exp(-2 r^2 / 6400)) before it is converted.
    const double r2 = a * a + b * b;
    double scale = 0.0;
    if (r2 != 0.0) {
        const double e = std::exp(-2.0 * r2 / 6400.0);
        scale = std::sqrt(6400.0 * (1.0 - e) * (1.0 - e) / r2);
    }
    const ColorTriple xy = ColorSystemExchange::ConvertLabToXy(*job.labToXy, 100.0, a * scale, b * scale);
    colour = job.display->ComputeLabDisplayColor(xy.first, xy.second, a, b);
    return true;
}

// The colour of a block that takes no fixed colour; false skips the block. `startRow` is the row
// where the walk enters the block.
bool BlockColour(const AreaFillJob& job, int x, int startRow, const TakenPixels& taken, LabWalk& walk,
                 ColorTriple& colour)
{
    const GraphBitmap& r = *job.renderer;
    if (job.outputScaleType == kScaleLab) {
        const double count = static_cast<double>(taken.points.size());
        return LabBlockColour(job, r.DiagramX(taken.sumX / count), r.DiagramY(taken.sumY / count), walk, colour);
    }
    if (!HasVisibleColourRegion(job.outputScaleType)) {
        return false;  // no visible-colour region on this plane
    }
    const ColorTriple xy = job.planeToXy->Convert(r.DiagramX(x), r.DiagramY(startRow), 0.0);
    if (!job.display->IsInsideVisibleArea(xy.first, xy.second)) {
        return false;
    }
    colour = job.display->ComputeDisplayColor(xy.first, xy.second);
    return true;
}

// One block of the strip: rows firstRow..lastRow (already within top..bottom), columns x..x + b - 1.
// `blockRow` is the block's smallest row before it is cut to the box: it picks the dither entry.
void FillBlock(const AreaFillJob& job, int x, int blockRow, int firstRow, int lastRow, int startRow,
               TakenPixels& taken, LabWalk& walk, BlendCache& cache)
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
    taken.points.clear();
    taken.sumX = taken.sumY = 0.0;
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
                taken.points.push_back({px, y});
                taken.sumX += px;
                taken.sumY += y;
            }
        }
    }
    if (taken.points.empty()) {
        return;
    }
    if (job.markOnly) {
        for (const CanvasPoint& p : taken.points) {
            job.frameLayer->Row(p.y)[3 * p.x + 2] |= kClaimedBit;
        }
        return;
    }
    ColorTriple colour{job.blockColour[0], job.blockColour[1], job.blockColour[2]};
    if (!job.fixedColour && !BlockColour(job, x, startRow, taken, walk, colour)) {
        return;
    }
    const double d = cache.gamma.DitherAt(x % cache.period, blockRow % cache.period);
    if (job.opacity == 1.0) {
        // Bytes blue, green, red take the third, second and first colour component.
        const double components[3] = {colour.third, colour.second, colour.first};
        std::uint8_t bytes[3];
        for (int channel = 0; channel < 3; ++channel) {
            bytes[channel] = ClampLevel(cache.encode(cache.gamma, components[channel]) + d);
        }
        for (const CanvasPoint& p : taken.points) {
            std::copy(bytes, bytes + 3, job.mainLayer->Row(p.y) + 3 * p.x);
        }
        return;
    }
    cache.SetBlock(colour, d);
    for (const CanvasPoint& p : taken.points) {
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
    TakenPixels taken;
    taken.points.reserve(static_cast<std::size_t>(b) * static_cast<std::size_t>(b));
    BlendCache cache(job);
    LabWalk walk{job.startLightness, true};
    for (int x = job.startColumn; x < stripEnd && x <= job.lastColumn; x += b) {
        walk.columnStart = true;
        // The walk alternates its direction from column to column; each block is aligned to b.
        if (x % 2 != 0) {
            for (int y = job.top - job.top % b; y <= job.bottom; y += b) {
                const int first = std::max(y, job.top);
                FillBlock(job, x, y, first, std::min(y + b - 1, job.bottom), first, taken, walk, cache);
            }
        } else {
            for (int y = job.bottom + b - job.bottom % b - 1; y >= job.top; y -= b) {
                const int last = std::min(y, job.bottom);
                FillBlock(job, x, y - b + 1, std::max(y - b + 1, job.top), last, last, taken, walk, cache);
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

namespace {

// The engines one worker of a fill converts and colours with.
struct FillEngines {
    ChromaScaleColor display;
    ColorSystemExchange planeToXy;
    ColorSystemExchange labToXy;
};

}  // namespace

ScaleType PlaneScaleType(ScaleType output)
{
    if (output == kScaleLab || output == kScaleLch) {
        return kScaleAb;
    }
    if (output == kScaleHsvCone || output == kScaleHsvCylinder) {
        return kScaleHs;
    }
    return output;
}

void PointChromaData::PaintAreaColors(GraphBitmap& renderer, const Point2D* points, int count)
{
    if (points == nullptr || count < 1) {
        return;
    }
    Bitmap24& mainLayer = renderer.LayerImage(GraphBitmap::Layer::Main);
    Bitmap24& frameLayer = renderer.LayerImage(GraphBitmap::Layer::Frame);
    if (!mainLayer.HasRows() || !frameLayer.HasRows()) {
        return;
    }
    // The fill colours with the item's own settings on a copy of the display-colour engine; the
    // renderer's engine keeps its settings.
    const int outputType = renderer.OutputScaleType();
    FillEngines engines{renderer.DisplayColorEngine(), engine, renderer.LabSearchEngine()};
    engines.display.CurrentProperty().CopyFrom(fillSettings);
    engines.display.ApplyProperty();
    if (outputType == kScaleLab && !fillSettings.cielabClip) {
        engines.display.SetLabBackgroundMode(true);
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
    job.gainMethod = renderer.AreaGainMethod();
    job.labClip = fillSettings.cielabClip;
    const double fixedLightness = renderer.Engine().FixedLightness();
    job.startLightness = fixedLightness >= 0.0 && fixedLightness <= 1000.0 ? fixedLightness : 10.0;
    job.renderer = &renderer;
    job.mainLayer = &mainLayer;
    job.frameLayer = &frameLayer;
    job.polygon = points;
    job.count = count;
    job.outputScaleType = outputType;
    job.transmittance = fillSettings.transmittance;
    job.opacity = 1.0 - std::fabs(fillSettings.transmittance);
    job.markOnly = fillKind == ItemFillKind::Overlap;
    job.fixedColour = fillKind == ItemFillKind::Solid || job.markOnly || fillSettings.centreMonoColour;

    // Diagram-plane values become chromaticities for the centre colour and the chromatic blocks.
    const bool centreColour = job.fixedColour && fillKind != ItemFillKind::Solid && !job.markOnly;
    if (centreColour || (!job.fixedColour && HasVisibleColourRegion(outputType))) {
        engines.planeToXy.SelectConverter(PlaneScaleType(outputType), kScaleXy);
    }
    if (fillKind == ItemFillKind::Solid) {
        const std::array<double, 256>& decode = SrgbDecodeTable();
        const auto area = static_cast<unsigned>(fillSettings.areaColour);
        for (int i = 0; i < 3; ++i) {
            const unsigned v = (area >> (8 * i)) & 0xFFU;
            job.blockColour[i] = v == 255 ? 1.0 : decode[v];
        }
    } else if (centreColour && engines.planeToXy.GetConverter() != nullptr) {
        Point2D mean;
        for (int i = 0; i < count; ++i) {
            mean.x += points[i].x;
            mean.y += points[i].y;
        }
        const ColorTriple xy = engines.planeToXy.Convert(mean.x / count, mean.y / count, 0.0);
        const ColorTriple c = engines.display.ComputeDisplayColor(xy.first, xy.second);
        job.blockColour[0] = c.first;
        job.blockColour[1] = c.second;
        job.blockColour[2] = c.third;
    }
    if (outputType == kScaleLab) {
        renderer.LabSearchEngine() = renderer.Engine();
        engines.labToXy = renderer.LabSearchEngine();
    }

    // Every worker converts and encodes with engines of its own.
    std::vector<FillEngines> workerEngines(static_cast<std::size_t>(workers), engines);
    const int stripWidth = job.stripLength * b;
    const int strips = width / stripWidth + 1;  // x0 = start, start + strip width, ... while x0 <= right
    ProgressPort* progress = renderer.Progress();
    RunParallelLoopByWorker(
        workers, priority, strips,
        [&job, &workerEngines, startColumn, stripWidth](int worker, int strip) {
            const FillEngines& own = workerEngines[static_cast<std::size_t>(worker)];
            AreaFillJob record = job;  // each strip works on its own record
            record.startColumn = startColumn + strip * stripWidth;
            record.display = &own.display;
            record.planeToXy = &own.planeToXy;
            record.labToXy = &own.labToXy;
            FillAreaStrip(record);
        },
        [progress, stripWidth, width](int strip) {
            if (progress != nullptr) {
                progress->SetPercent(100 * strip * stripWidth / std::max(1, width));
            }
        });
}

}  // namespace Brisol
