// The visible-colour backgrounds of the graph box (chromaticity planes, CIELAB planes and the HSV
// disc, on the workers), blended into what the grid pass left through four
// tables built in linear light.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "core/CMultiThreadArray.h"
#include "core/ColorSystemExchange.h"
#include "core/Interpolate.h"
#include "core/LinearSolve3x3.h"
#include "core/MMatrixUt.h"
#include "core/ObserverTables.h"
#include "core/ProcessSharedValues.h"
#include "core/RowBands.h"
#include "core/SaturatedInt.h"
#include "core/SrgbTables.h"
#include "model/ChromaticAdaptation.h"
#include "model/ChromaticityFigure.h"
#include "model/PlotScaleAndArea.h"
#include "platform/UserPrompt.h"
#include "render/ChromaBlockColours.h"
#include "render/ChromaBlockWalk.h"
#include "render/ChromaScaleColor.h"
#include "render/GraphBitmap.h"

namespace Brisol {

// Fills four 256 by 256 byte tables, indexed by existing byte i and painted byte j, from the
// transmittance t, the grid opacity o and the area colour, and keeps them until one of those three
// changes. o grows with grid visibility and shrinks with the grid width factor: visibility 100 at
// factor 1 gives o = 1, visibility 50 gives 0.5^0.6, about 0.66, and factor 4 halves either value.
void GraphBitmap::BuildBlendTables()
{
    const double t = background_->transmittance;
    const double magnification = diagram_ != nullptr ? diagram_->gridWidthFactor : 1;
    const int areaColour = diagram_ != nullptr ? diagram_->style.graphAreaColour : 0xF0F0F0;
    const double o =
        std::min(1.0, std::pow(std::abs(background_->gridVisibility) / 100.0, 0.6) / std::sqrt(std::fabs(magnification)));
    // The tables depend only on these; a render with the same ones keeps them.
    if (blendBuilt_ && t == blendTransmittance_ && o == blendVisibility_ && areaColour == blendColour_) {
        return;
    }
    // Made without clearing: every entry is written below, on the workers, which also take the
    // first touch of the fresh memory.
    for (std::unique_ptr<std::uint8_t[]>& table : blendTables_) {
        if (!table) {
            table = std::make_unique_for_overwrite<std::uint8_t[]>(256 * 256);
        }
    }
    // With o = 1 these give u = 0, d = 0 and e = 1, so shifted is i, under is lin[i], and mixed is
    // (lin[i] + t·lin[i]) / (1 + t) = lin[i]: a fully visible grid byte comes back unchanged.
    const double u = 1.0 - o;
    const double d = std::sqrt(u);
    const double e = (1.0 - d) * o + u;
    const double f = o + t;
    // When o + t is zero, p = q = 1 and tt = 0 keep the division by q defined, and the mix reduces
    // to (under + u·lin[j]) / e, which is lin[j] because o = 0 there.
    const double p = f == 0.0 ? 1.0 : o;
    const double q = f == 0.0 ? 1.0 : f;
    const double tt = f == 0.0 ? 0.0 : t;
    const std::array<double, 256>& lin = SrgbDecodeTable();
    const dib_24b bg = ToDib(static_cast<ColorRef>(areaColour));
    // The channel tables follow pixel byte order, so table 0 is blue, 1 green and 2 red.
    const std::array<int, 3> background{bg.blue, bg.green, bg.red};
    // Row i of table k holds the blends of existing value i with every painted value j: the rows
    // of the four tables are filled on the workers.
    constexpr int kRowsPerTable = 256;
    // The 1024 rows, 256 per table, are split into bands of rows. Each row is written by exactly
    // one band, so the workers never share an output byte.
    RowBands(0, 4 * kRowsPerTable - 1).Run([&](int /*band*/, int firstRow, int lastRow) {
        for (int row = firstRow; row <= lastRow; ++row) {
            const int k = row / kRowsPerTable;
            const int i = row % kRowsPerTable;
            std::uint8_t* out = blendTables_[static_cast<std::size_t>(k)].get() + static_cast<std::size_t>(i) * 256;
            // Table 3 ignores the grid. It keeps the fraction t of the existing byte i in linear
            // light and takes the rest from the painted byte j, so t = 0 yields j unchanged.
            if (k == 3) {
                for (int j = 0; j < 256; ++j) {
                    out[j] = EncodeLinearToByte((1.0 - t) * lin[static_cast<std::size_t>(j)] + t * lin[static_cast<std::size_t>(i)]);
                }
                continue;
            }
            // Before mixing, the grid byte loses d times the area colour's own channel, clamped to
            // 0..255, so that what is left approximates the grid's own contribution over the area
            // colour.
            const int shifted = std::clamp(SaturatedInt(i - d * background[static_cast<std::size_t>(k)]), 0, 255);
            const double under = o * lin[static_cast<std::size_t>(shifted)];
            for (int j = 0; j < 256; ++j) {
                // The grid term is o·(under + u·lin[j]) / e, and the existing byte i is weighted
                // by t; dividing by o + t normalises the sum.
                const double mixed = ((under + u * lin[static_cast<std::size_t>(j)]) / e * p + tt * lin[static_cast<std::size_t>(i)]) / q;
                out[j] = EncodeLinearToByte(mixed);
            }
        }
    });
    // The cache keys are stored only after every row is written, so an interrupted build never
    // passes for a finished one.
    blendBuilt_ = true;
    blendTransmittance_ = t;
    blendVisibility_ = o;
    blendColour_ = areaColour;
}

// Pixel and painted bytes are both in blue, green, red order, and c picks the same channel in
// each.
void GraphBitmap::BlendPixel(std::uint8_t* pixel, const std::array<std::uint8_t, 3>& painted, bool gridUnder,
                             const dib_24b& areaColour) const
{
    // A pixel counts as grid only while the grid lies under the background and its bytes differ
    // from the area colour. Every other pixel takes the transmittance blend of old and painted
    // bytes.
    const bool onGrid = gridUnder && (pixel[0] != areaColour.blue || pixel[1] != areaColour.green ||
                                      pixel[2] != areaColour.red);
    for (int c = 0; c < 3; ++c) {
        pixel[c] = onGrid ? ChannelBlend(c, pixel[c], painted[static_cast<std::size_t>(c)])
                          : TransmittanceBlend(pixel[c], painted[static_cast<std::size_t>(c)]);
    }
}

// Paints the chromaticity background block by block inside the region spans. The blend tables are
// built before the workers start, so every worker reads finished tables.
void GraphBitmap::PaintChromaticScaleBackground(ProgressPort* progress)
{
    // Without region spans or a mapper there is nothing to walk, and the layer is left untouched.
    if (!HasRegionSpans() || mapper_ == nullptr) {
        return;
    }
    if (progress != nullptr) {
        ProgressText().Set("Paint Chromatical Scale Background");
        SendProgress(-1, 2);
    }
    ProgressText().Set("Rendering chromatical scale background");
    BuildBlendTables();
    const int workers = std::max(1, WorkerThreadCount.Get());
    // The walk splits the spans into column bands of paintBlockSize_ blocks, and its band count
    // depends on the worker count.
    const ChromaBlockWalk walk(*this, paintBlockSize_, workers);
    const bool gridUnder = background_->gridPosition == GridPosition::Bottom;
    const dib_24b areaColour = ToDib(static_cast<ColorRef>(diagram_->style.graphAreaColour));
    Bitmap24& main = LayerImage(Layer::Main);
    // This is at least 1, so the progress division is defined for a single-column span. For
    // example, spanFirst_ 100, spanLast_ 500, a band width of 50 and band 4 report (200 −
    // 100)·80/400 + 10 = 30 percent, and the reports stay in the 10 to 90 range.
    const int spanColumns = std::max(1, spanLast_ - spanFirst_);

    // The workers take the bands themselves: a hand-over per band kept ended workers waiting for
    // this thread to wake and hand them the next one.
    RunSelfServedLoop(
        workers, WorkerThreadPriority.Get(), walk.BandCount(),
        [&](int band) {
            // ColourBand fills one entry per block of the band, in the order ForEachBlock visits
            // them, and the iterator below depends on that order.
            std::vector<BlockBytes> colours;
            ColourBand(*this, walk, band, colours);
            // Each block advances the iterator by exactly one entry, so the colours and the blocks
            // stay paired.
            auto next = colours.cbegin();
            walk.ForEachBlock(
                band,
                [&](const ChromaBlockWalk::Block& block) {
                    // One colour serves every pixel of the block.
                    const BlockBytes& painted = *next++;
                    // Most pixels still hold the plain area colour: they all blend to one value.
                    const BlockBytes plain{TransmittanceBlend(areaColour.blue, painted[0]),
                                           TransmittanceBlend(areaColour.green, painted[1]),
                                           TransmittanceBlend(areaColour.red, painted[2])};
                    int c = block.left;
                    for (const ChromaBlockWalk::ColumnRows& rows : block.columns) {
                        for (int r = rows.first; r <= rows.last; ++r) {
                            std::uint8_t* pixel = main.Row(r) + 3 * c;
                            // Untouched area pixels get the precomputed result and skip the
                            // per-pixel blend. A gridUnder test is not needed here, because a
                            // pixel equal to the area colour is never grid.
                            if (pixel[0] == areaColour.blue && pixel[1] == areaColour.green && pixel[2] == areaColour.red) {
                                std::copy(plain.begin(), plain.end(), pixel);
                            } else {
                                // Anything else, such as grid lines or earlier drawing, goes
                                // through the full per-pixel choice.
                                BlendPixel(pixel, painted, gridUnder, areaColour);
                            }
                        }
                        ++c;
                    }
                },
                [] {});
        },
        [&](int band) { SendProgress(0, (band * walk.BandWidth() - spanFirst_) * 80 / spanColumns + 10); });
}

// Reports the background colour at one pixel without painting it. It returns false outside the
// region or without spans or a mapper, and in that case bytes is left unwritten.
bool GraphBitmap::GetChromaticColorAt(const ChromaScaleColor& display, int column, int row, std::uint8_t bytes[3]) const
{
    if (!HasRegionSpans() || mapper_ == nullptr || !InRegion(column, row)) {
        return false;
    }
    const Point2D xy = PixelToChroma(column, row);
    const ColorTriple rgb = display.ComputeDisplayColor(xy.x, xy.y);
    // The components are written third, second, first, which gives blue, green, red byte order.
    // Each component is dithered on its own.
    bytes[0] = display.Gamma().EncodeDithered(rgb.third);
    bytes[1] = display.Gamma().EncodeDithered(rgb.second);
    bytes[2] = display.Gamma().EncodeDithered(rgb.first);
    return true;
}

// Builds an RGB system from fixed primaries, then adapts it to the engine's white. It fails when
// the engine has no white or the adaptation matrix cannot be built.
bool GraphBitmap::BuildDefaultRenderingSystem(ColorSystemExchange& engine) const
{
    if (!engine.HasWhite()) {
        return false;
    }
    // The primaries of x, y chromaticities that add up to the white (0.312713, 0.329016) at Y = 1.
    const std::array<Point2D, 3> xy{Point2D{0.64, 0.33}, Point2D{0.30, 0.60}, Point2D{0.15, 0.06}};
    const Point2D whiteXy{0.312713, 0.329016};
    // Primary i takes entries 3i..3i+2 as its XYZ at Y = 1. For red, (0.64, 0.33) gives (1.939, 1,
    // 0.091).
    std::array<double, 9> columns{};
    for (std::size_t i = 0; i < 3; ++i) {
        columns[3 * i] = xy[i].x / xy[i].y;
        columns[3 * i + 1] = 1.0;
        columns[3 * i + 2] = (1.0 - xy[i].x - xy[i].y) / xy[i].y;
    }
    // Only the Y of the target white is used to scale the fixed white. Its x and y come from
    // whiteXy, and the adaptation then moves that white onto the target.
    const ColorTriple& target = engine.WhiteXyz();
    const double scale = target.second;
    const std::array<double, 3> white{whiteXy.x / whiteXy.y * scale, scale,
                                      (1.0 - whiteXy.x - whiteXy.y) / whiteXy.y * scale};
    std::array<double, 3> weights{};
    // The weights scale each primary column so that the three columns together add up to the
    // scaled white.
    SolveLinear3x3(white, columns, weights);
    MMatrixUt adapt;
    // On failure the engine's primaries are left as they were.
    if (BuildAdaptationMatrix(white, {target.first, target.second, target.third}, WhiteForm::Tristimulus, adapt) !=
        AdaptationBuild::Built) {
        return false;
    }
    std::array<ColorTriple, 3> primaries{};
    for (std::size_t i = 0; i < 3; ++i) {
        // The weighted primary is its real XYZ under the fixed white, and the adaptation carries
        // it to the engine's white.
        const Tristimulus p{columns[3 * i] * weights[i], columns[3 * i + 1] * weights[i], columns[3 * i + 2] * weights[i]};
        const Tristimulus q = AdaptTristimulus(adapt, p);
        primaries[i] = {q[0], q[1], q[2]};
    }
    // Black is set to zero, so RGB 0,0,0 maps to XYZ 0.
    return engine.SetRgbPrimaries(primaries[0], primaries[1], primaries[2], {0.0, 0.0, 0.0});
}

// Returns the pixel rectangle around the spectral locus and its closing straight line, mapped
// through the xy plane of scaleType_. It switches the engine's plane mapper, so callers pass an
// engine they can spare.
CanvasRect GraphBitmap::ComputeLocusBounds(ColorSystemExchange& engine) const
{
    engine.SelectPlaneMapper(kScaleXy, scaleType_);
    const ObserverTables& tables = Spectral();
    const int n = tables.locusCount;
    const std::span<const double> xs(tables.locusX.data(), static_cast<std::size_t>(n));
    const std::span<const double> ys(tables.locusY.data(), static_cast<std::size_t>(n));
    CanvasRect bounds{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    const auto take = [&](double x, double y) {
        const Point2D p = engine.MapToPlane(x, y, 0.0);
        const int px = SaturatedInt(PixelX(p.x));
        const int py = SaturatedInt(PixelY(p.y));
        bounds.left = std::min(bounds.left, px);
        bounds.right = std::max(bounds.right, px);
        bounds.top = std::min(bounds.top, py);
        bounds.bottom = std::max(bounds.bottom, py);
    };
    bool inRange = false;
    // Between each pair of locus entries, ten smoothly interpolated points are taken at i + 0.1 …
    // i + 1.0, so every entry except the first is hit exactly.
    for (int i = 0; i + 1 < n; ++i) {
        for (int j = 1; j <= 10; ++j) {
            const double index = i + j / 10.0;
            take(InterpolateSmooth(xs, index, inRange), InterpolateSmooth(ys, index, inRange));
        }
    }
    // The straight closing line from the last entry back to the first is sampled at 249 inner
    // points, with both ends left out because the loop above covers them.
    if (n > 1) {
        for (int j = 1; j < 250; ++j) {
            const double f = j / 250.0;
            take(xs[static_cast<std::size_t>(n - 1)] + f * (xs[0] - xs[static_cast<std::size_t>(n - 1)]),
                 ys[static_cast<std::size_t>(n - 1)] + f * (ys[0] - ys[static_cast<std::size_t>(n - 1)]));
        }
    }
    // The one-pixel margin keeps the outermost sampled pixels inside the rectangle once it is used
    // as a clip.
    return {bounds.left - 1, bounds.top - 1, bounds.right + 1, bounds.bottom + 1};
}

// Paints the CIELAB plane in blocks of paintBlockSize_ pixels, one colour per block. With clipping
// it paints only colours whose chromaticity the display's mask and visible-area test accept;
// otherwise it compresses radially so every a, b gets a colour.
void GraphBitmap::RenderLabBackground(ProgressPort* progress)
{
    if (progress != nullptr) {
        ProgressText().Set("Rendering CIE Lab scale background");
        SendProgress(-1, 2);
    }
    // Pixel rows grow downward, so y1_ gives the top and y0_ the bottom.
    int first = std::max(boxLeft_, SaturatedInt(PixelX(x0_)));
    int last = std::min(boxRight_, SaturatedInt(PixelX(x1_)));
    int top = std::max(boxTop_, SaturatedInt(PixelY(y1_)));
    int bottom = std::min(boxBottom_, SaturatedInt(PixelY(y0_)));
    if (last < first || bottom < top) {
        return;
    }
    // This is at least 1, so the progress division is defined.
    const int columns = std::max(1, last - first);
    BuildBlendTables();
    *paintingEngine_ = *preparedEngine_;
    // The default system is built only on the painting copy, so the prepared engine stays as it
    // was.
    if (!renderSpaceSet_ || !preparedEngine_->HasRgbSystem()) {
        BuildDefaultRenderingSystem(*paintingEngine_);
    }
    const bool clip = background_->cielabClip;
    if (clip) {
        // Working on a copy keeps the mapper switch inside ComputeLocusBounds off paintingEngine_.
        ColorSystemExchange mapper(*paintingEngine_);
        const CanvasRect locus = ComputeLocusBounds(mapper);
        first = std::max(first, locus.left);
        last = std::min(last, locus.right);
        top = std::max(top, locus.top);
        bottom = std::min(bottom, locus.bottom);
    }
    const int k = std::max(1, paintBlockSize_);
    // Blocks start at first once it is moved back by WrapIndex(first, k), and rows do the same at
    // firstRow.
    first -= WrapIndex(first, k);
    const int workers = std::max(1, WorkerThreadCount.Get());
    // The aim is about ten chunks per worker. For example, 800 columns, 4 workers and k = 2 give m
    // = 10, chunks 20 columns wide and 41 chunks.
    const int m = std::max(1, (last - first) / (10 * workers * k));
    ChromaScaleColor& display = DisplayColorEngine();
    if (last >= first && bottom >= top) {
        const int band = m * k;
        const int bands = (last - first) / band + 1;
        const int rule = areaGainMethod_;
        const double fixed = paintingEngine_->FixedLightness();
        // A fixed lightness within 0..1000 seeds each column, and otherwise the seed is 10.
        const double startLightness = fixed >= 0.0 && fixed <= 1000.0 ? fixed : 10.0;
        const bool gridUnder = background_->gridPosition == GridPosition::Bottom;
        const dib_24b areaColour = ToDib(static_cast<ColorRef>(diagram_->style.graphAreaColour));
        const GammaTable& gamma = display.Gamma();
        const int period = std::max(1, gamma.Period());
        const ColorSystemExchange& painting = *paintingEngine_;
        Bitmap24& main = LayerImage(Layer::Main);
        const int firstRow = top - WrapIndex(top, k);
        // The Lab mode stays on for the whole loop and is turned off after it, whether or not any
        // chunk ran.
        display.SetLabBackgroundMode(true);
        RunSelfServedLoop(
            workers, WorkerThreadPriority.Get(), bands,
            [&](int chunk) {
                const int start = first + chunk * band;
                for (int a = start; a < start + band && a <= last; a += k) {
                    // Within one column the lightness found for a row seeds the next row down.
                    double lightness = startLightness;
                    // pa and pb are taken at the centre of the block, half a block past its
                    // corner.
                    const double pa = (a + k / 2.0 - originX_) * unitsPerPixelX_;
                    for (int h = firstRow; h <= bottom; h += k) {
                        const double pb = (h + k / 2.0 - originY_) * unitsPerPixelY_;
                        double x = 0.0;
                        double y = 0.0;
                        ColorTriple rgb;
                        if (clip) {
                            // At the top row of each column, lightness 100, 75, 50, 25 and 0 are
                            // tried in turn, and the first one that resolves becomes the seed.
                            if (h == firstRow) {
                                for (const double trial : {100.0, 75.0, 50.0, 25.0, 0.0}) {
                                    double l = trial;
                                    if (ResolveLabLightness(painting, rule, true, pa, pb, l, x, y)) {
                                        lightness = l;
                                        break;
                                    }
                                }
                            }
                            double l = lightness;
                            const bool resolved = ResolveLabLightness(painting, rule, true, pa, pb, l, x, y);
                            bool visible = false;
                            // The coarse mask decides most cells alone. Only cells it marks as
                            // edge go through the exact visible-area test.
                            if (resolved && l >= 0.0) {
                                const int cellX = SaturatedInt(std::floor(x / ChromaScaleColor::kMaskStepX));
                                const int cellY = SaturatedInt(std::floor(y / ChromaScaleColor::kMaskStepY));
                                const std::uint8_t cell = display.MaskCell(cellX, cellY);
                                visible = cell == ChromaScaleColor::kMaskInside ||
                                          (cell == ChromaScaleColor::kMaskEdge && display.IsInsideVisibleArea(x, y));
                            }
                            // An invisible block stays unpainted and resets the seed, so a failed
                            // row cannot push its lightness into the next one.
                            if (!visible) {
                                lightness = startLightness;
                                continue;
                            }
                            rgb = display.ComputeDisplayColor(x, y);
                            lightness = l;
                        } else {
                            const double r = std::sqrt(pa * pa + pb * pb);
                            // The radius is squeezed toward 80 while staying at 0 for 0. For
                            // example, r = 40 gives 80·(1 − e^−0.5), about 31.5.
                            const double compressed = 80.0 * (1.0 - std::exp(-2.0 * r * r / 6400.0));
                            const double s = r == 0.0 ? 0.0 : compressed / r;
                            const ColorTriple c = ColorSystemExchange::ConvertLabToXy(painting, 100.0, pa * s, pb * s);
                            rgb = display.ComputeLabDisplayColor(c.first, c.second, pa, pb);
                        }
                        // The dither is read at the block's corner pixel, so the whole block
                        // shares one encoded colour.
                        const double d = gamma.DitherAt(WrapIndex(a, period), WrapIndex(h, period));
                        const std::array<std::uint8_t, 3> painted = EncodeDisplayColor(display, rgb, d);
                        // The block is cut to the graph box, because the aligned start and the
                        // last block can cross its edges.
                        for (int c = std::max(a, boxLeft_); c < a + k && c <= boxRight_; ++c) {
                            for (int r = std::max(h, boxTop_); r < h + k && r <= boxBottom_; ++r) {
                                BlendPixel(main.Row(r) + 3 * c, painted, gridUnder, areaColour);
                            }
                        }
                    }
                }
            },
            [&](int chunk) { SendProgress(0, chunk * band * 80 / columns + 10); });
    }
    display.SetLabBackgroundMode(false);
}

// Paints the HSV disc at the value set in the relative base, using the transfer curve chosen
// there. The centre is diagram point 0,0, and the radius is |scaleX_| for a cylinder or
// v·|scaleX_| otherwise.
void GraphBitmap::RenderHsvBackground(ProgressPort* progress)
{
    if (progress != nullptr) {
        ProgressText().Set("Rendering HSV background");
        SendProgress(-1, 2);
    }
    const RelativeSystemBase& base = area_->relativeBase;
    const double v = base.hsvValue;
    // Written as a negated range test, this also rejects a NaN value.
    if (!(v >= 0.0 && v <= 1.0)) {
        ShowMessageBox("HSV : Value error");
        return;
    }
    // For example, v = 0.5 with scaleX_ 200 gives a cone radius of 100 pixels and a cylinder
    // radius of 200.
    const bool cylinder = scaleType_ == kScaleHsvCylinder;
    const double radius = (cylinder ? 1.0 : v) * std::fabs(scaleX_);
    const double centreX = PixelX(0.0);
    const double centreY = PixelY(0.0);
    const int first = std::max(boxLeft_, SaturatedInt(std::ceil(centreX - radius)));
    const int last = std::min(boxRight_, SaturatedInt(std::floor(centreX + radius)));
    if (radius <= 0.0 || last < first) {
        return;
    }
    ChromaScaleColor& display = DisplayColorEngine();
    GammaTable& gamma = display.Gamma();
    // The choice changes the display engine's gamma table itself, and the change is still in place
    // after this method returns. A form 2 without a positive gamma, or any other form, keeps
    // whatever curve the table already had.
    switch (base.hsvTransferForm) {
    case 0:
        gamma.SetSrgb();
        gamma.SetEncoder(gamma.TableMode() ? GammaTable::EncodeByTables : GammaTable::EncodeSrgbExact);
        break;
    case 1:
        gamma.SetGamma(2.2);
        gamma.SetEncoder(gamma.TableMode() ? GammaTable::EncodePowerByTables : GammaTable::EncodePowerExact);
        break;
    case 2:
        if (base.gamma > 0.0) {
            gamma.SetGamma(base.gamma);
            gamma.SetEncoder(gamma.TableMode() ? GammaTable::EncodePowerByTables : GammaTable::EncodePowerExact);
        }
        break;
    default:
        break;
    }
    BuildBlendTables();
    const bool gridUnder = background_->gridPosition == GridPosition::Bottom;
    const dib_24b areaColour = ToDib(static_cast<ColorRef>(diagram_->style.graphAreaColour));
    const int period = std::max(1, gamma.Period());
    const int columns = std::max(1, last - first);
    Bitmap24& main = LayerImage(Layer::Main);
    // Every pixel's bytes follow from its own position and old bytes alone, so the columns go to
    // the workers in stripes of a fixed width: the picture is the same for any worker count.
    constexpr int kStripeColumns = 16;
    const int stripes = (last - first) / kStripeColumns + 1;
    const auto paintStripe = [&](int stripe) {
        const int stripeLast = std::min(last, first + (stripe + 1) * kStripeColumns - 1);
        for (int c = first + stripe * kStripeColumns; c <= stripeLast; ++c) {
            const double dx = c - centreX;
            // reach is the half-height of the circle at this column, so only rows inside the disc
            // are visited.
            const double reach = std::sqrt(std::max(0.0, radius * radius - dx * dx));
            const int rowFirst = std::max(boxTop_, SaturatedInt(std::ceil(centreY - reach)));
            const int rowLast = std::min(boxBottom_, SaturatedInt(std::floor(centreY + reach)));
            const double x = DiagramX(c);
            for (int r = rowFirst; r <= rowLast; ++r) {
                const double y = DiagramY(r);
                double hue = 0.0;
                double chroma = 0.0;
                // The centre gets hue 0 and chroma 0 instead of an atan2 of zeros.
                if (x != 0.0 || y != 0.0) {
                    hue = std::atan2(y, x) * kDegreesPerRadian;
                    if (hue < 0.0) {
                        hue += 360.0;
                    }
                    chroma = std::sqrt(x * x + y * y);
                }
                std::uint8_t bytes[3];
                const double dither = gamma.DitherAt(WrapIndex(c, period), WrapIndex(r, period));
                // When HsvToBytes gives no bytes, the pixel keeps what it held.
                if (!display.HsvToBytes(hue, chroma, v, cylinder, dither, bytes)) {
                    continue;
                }
                std::uint8_t* pixel = main.Row(r) + 3 * c;
                const bool onGrid = gridUnder && (pixel[0] != areaColour.blue || pixel[1] != areaColour.green ||
                                                  pixel[2] != areaColour.red);
                for (int i = 0; i < 3; ++i) {
                    // Pixels off the grid take the disc colour outright, with no transmittance
                    // blend, unlike the other two backgrounds.
                    pixel[i] = onGrid ? ChannelBlend(i, pixel[i], bytes[i]) : bytes[i];
                }
            }
        }
    };
    RunSelfServedLoop(std::max(1, WorkerThreadCount.Get()), WorkerThreadPriority.Get(), stripes, paintStripe,
                      [&](int stripe) {
                          // The progress of the first column of each ten that the stripe holds.
                          const int from = first + stripe * kStripeColumns;
                          for (int c = from; c < from + kStripeColumns && c <= last; ++c) {
                              // For example, with first = 5, stripe 0 covers columns 5..20 and
                              // reports at columns 10 and 20.
                              if (c % 10 == 0) {
                                  SendProgress(0, (c - first) * 80 / columns + 10);
                              }
                          }
                      });
}

}  // namespace Brisol
