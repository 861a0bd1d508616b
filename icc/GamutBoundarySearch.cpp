// The gamut boundary search of GetGamutDataOfIccProfile: random XYZ colours through the loop-back
// (which clips them to the device gamut), the output of largest chroma or x,y distance kept per hue
// bin, then trials near each bin's best. The draws come from one generator restarted at seed 1, and
// outputs are binned in draw order, so a search gives bit-identical bins on every run and for any
// worker count.
#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <mutex>

#include "core/CMultiThreadArray.h"
#include "core/ColorFormulas.h"
#include "core/SaturatedInt.h"
#include "core/ScaleType.h"
#include "icc/GetGamutDataOfIccProfile.h"
#include "icc/IccBlackPointScalingSelect.h"
#include "icc/TripleChecks.h"

namespace Brisol {
namespace {

constexpr const char* kSearchFailed = "Gamutが取得できませんでした";
// How far beyond the D50 white the first phase draws.
constexpr double kDrawScale = 1.2;
// Batches of one parallel loop of the first phase; the draws and the binning of a loop's batches
// overlap the workers' loop-backs.
constexpr std::int64_t kBatchesPerLoop = 1024;
// Batch slots per worker: a batch being drawn, one running and one waiting to be binned.
constexpr int kSlotsPerWorker = 2;

struct Lch {
    double lightness = 0.0;
    double chroma = 0.0;
    double hue = 0.0;
};

int FirstPhasePasses(int trialLevel)
{
    return trialLevel == 2 ? 1000 : trialLevel == 3 ? 10000 : 100;
}

int SecondPhasePasses(int trialLevel)
{
    return trialLevel == 2 ? 100 : trialLevel == 3 ? 1000 : 10;
}

Lch XyzToLch(const float* xyz)
{
    const ColorTriple lab = XyzRatioToLab(xyz[0] / GetGamutDataOfIccProfile::kD50.first,
                                          xyz[1] / GetGamutDataOfIccProfile::kD50.second,
                                          xyz[2] / GetGamutDataOfIccProfile::kD50.third);
    return {lab.first, std::sqrt(lab.second * lab.second + lab.third * lab.third), HueDegrees(lab.second, lab.third)};
}

bool IsFinite(const Lch& c)
{
    return std::isfinite(c.lightness) && std::isfinite(c.chroma) && std::isfinite(c.hue);
}

// The bin of a hue: floor(h x bins per degree), n wrapping to 0 and negatives to n - 1.
int BinIndex(double hue, double binsPerDegree, int n)
{
    const int index = SaturatedInt(std::floor(hue * binsPerDegree));
    if (index >= n) {
        return 0;
    }
    return index < 0 ? n - 1 : index;
}

void Offer(std::vector<GamutBin>& bins, int index, const Lch& c, double score)
{
    GamutBin& bin = bins[static_cast<std::size_t>(index)];
    if (score > bin.score) {
        bin = {c.lightness, c.chroma, c.hue, score, true};
    }
}

// One batch of the first phase: its draws, the loop-back's outputs and their L*C*h, and which
// batch of the phase it last finished (-1: none).
struct BatchSlot {
    BatchSlot()
        : in(3 * static_cast<std::size_t>(GetGamutDataOfIccProfile::kSearchBatch)),
          out(in.size()),
          colours(static_cast<std::size_t>(GetGamutDataOfIccProfile::kSearchBatch))
    {
    }
    std::vector<float> in;
    std::vector<float> out;
    std::vector<Lch> colours;
    int size = 0;
    std::int64_t finished = -1;
};

void DrawBatch(FloatRandomGen& random, BatchSlot& slot, int size)
{
    slot.size = size;
    for (std::size_t i = 0; i < static_cast<std::size_t>(size); ++i) {
        const double u1 = random.Next();
        const double u2 = random.Next();
        const double u3 = random.Next();
        slot.in[3 * i] = static_cast<float>(u1 * kDrawScale * GetGamutDataOfIccProfile::kD50.first);
        slot.in[3 * i + 1] = static_cast<float>(u2 * kDrawScale * GetGamutDataOfIccProfile::kD50.second);
        slot.in[3 * i + 2] = static_cast<float>(u3 * kDrawScale * GetGamutDataOfIccProfile::kD50.third);
    }
}

void TraceBatch(const GetGamutDataOfIccProfile& reader, BatchSlot& slot)
{
    reader.LoopBack(slot.in.data(), slot.out.data(), slot.size);
    for (std::size_t i = 0; i < static_cast<std::size_t>(slot.size); ++i) {
        slot.colours[i] = XyzToLch(&slot.out[3 * i]);
    }
}

}  // namespace

double GetGamutDataOfIccProfile::XyScore(double lightness, double chroma, double hue) const
{
    const double h = hue * kRadiansPerDegree;
    const ColorTriple xy = ColorSystemExchange::ConvertLabToXy(exchange, lightness, chroma * std::cos(h),
                                                               chroma * std::sin(h));
    const double dx = xy.first - illuminantX;
    const double dy = xy.second - illuminantY;
    return dx * dx + dy * dy;
}

void GetGamutDataOfIccProfile::RunFirstPhase(std::vector<GamutBin>& bins, int n, int passes)
{
    const std::int64_t total = static_cast<std::int64_t>(passes) * n;
    const std::int64_t batchCount = (total + kSearchBatch - 1) / kSearchBatch;
    const auto draw = [&](BatchSlot& slot, std::int64_t batch) {
        DrawBatch(random, slot, static_cast<int>(std::min<std::int64_t>(kSearchBatch, total - batch * kSearchBatch)));
    };
    const auto bin = [&](const BatchSlot& slot) {
        for (std::size_t i = 0; i < static_cast<std::size_t>(slot.size); ++i) {
            const Lch& c = slot.colours[i];
            if (IsFinite(c)) {
                Offer(bins, BinIndex(c.hue, binsPerDegree, n), c, c.chroma);
            }
        }
        progressDone += slot.size;
    };
    const int workers = std::max(workerCount, 1);
    if (workers == 1) {
        BatchSlot slot;
        for (std::int64_t batch = 0; batch < batchCount; ++batch) {
            draw(slot, batch);
            TraceBatch(*this, slot);
            bin(slot);
        }
        return;
    }

    // This thread draws each batch before it is handed out and bins the finished ones in batch
    // order, while the workers trace the batches handed out before. Batch b uses slot b mod the
    // slot count, free again once batch b - count is binned.
    std::vector<BatchSlot> slots(static_cast<std::size_t>(kSlotsPerWorker * workers + 1));
    const auto slotCount = static_cast<std::int64_t>(slots.size());
    const auto slotOf = [&](std::int64_t batch) -> BatchSlot& { return slots[static_cast<std::size_t>(batch % slotCount)]; };
    std::mutex mutex;
    std::condition_variable finished;
    std::int64_t binned = 0;
    // Bins the batches before `end` in order; with `wait`, waits for those still being traced,
    // else stops at the first of them.
    const auto binUpTo = [&](std::int64_t end, bool wait) {
        while (binned < end) {
            BatchSlot& slot = slotOf(binned);
            {
                std::unique_lock lock(mutex);
                if (wait) {
                    finished.wait(lock, [&] { return slot.finished == binned; });
                } else if (slot.finished != binned) {
                    return;
                }
            }
            bin(slot);
            ++binned;
        }
    };
    for (std::int64_t first = 0; first < batchCount; first += kBatchesPerLoop) {
        const int count = static_cast<int>(std::min(kBatchesPerLoop, batchCount - first));
        RunParallelLoop(
            workers, 0, count,
            [&](int chunk) {
                const std::int64_t batch = first + chunk;
                BatchSlot& slot = slotOf(batch);
                TraceBatch(*this, slot);
                {
                    std::lock_guard lock(mutex);
                    slot.finished = batch;
                }
                finished.notify_all();
            },
            [&](int chunk) {
                const std::int64_t batch = first + chunk;
                binUpTo(batch - slotCount + 1, true);
                binUpTo(batch, false);
                draw(slotOf(batch), batch);
            });
        binUpTo(first + count, true);
    }
}

void GetGamutDataOfIccProfile::RunSecondPhase(std::vector<GamutBin>& bins, int n, int passes, bool xySearch)
{
    const std::int64_t total = static_cast<std::int64_t>(passes) * n;
    constexpr int kProgressStep = 1024;
    for (std::int64_t sample = 0; sample < total; ++sample) {
        if (sample % kProgressStep == kProgressStep - 1) {
            progressDone += kProgressStep;
        }
        const double u1 = random.Next();
        const double u2 = random.Next();
        const double u3 = random.Next();
        const double hue = u1 * 360.0;
        const GamutBin& base = bins[static_cast<std::size_t>(BinIndex(hue, binsPerDegree, n))];
        const double lightness = base.lightness * (1.0 + 0.1 * (2.0 * u2 - 1.0));
        const double chroma = base.chroma * (1.0 + 0.1 * (2.0 * u3 - 1.0));
        const auto l = static_cast<float>(lightness);
        const auto a = static_cast<float>(chroma * std::cos(hue * kRadiansPerDegree));
        const auto b = static_cast<float>(chroma * std::sin(hue * kRadiansPerDegree));
        const ColorTriple ratio = LabToXyzRatio(l, a, b);
        if (ratio.third * kD50.third < 0.0) {
            continue;
        }
        const float trial[3] = {static_cast<float>(ratio.first * kD50.first),
                                static_cast<float>(ratio.second * kD50.second),
                                static_cast<float>(ratio.third * kD50.third)};
        float out[3] = {};
        LoopBack(trial, out, 1);
        const Lch c = XyzToLch(out);
        if (IsFinite(c)) {
            Offer(bins, BinIndex(c.hue, binsPerDegree, n), c,
                  xySearch ? XyScore(c.lightness, c.chroma, c.hue) : c.chroma);
        }
    }
    progressDone += total % kProgressStep;
}

bool GetGamutDataOfIccProfile::SearchGamutBoundary(std::vector<GamutBin>& result, int searchSystem, int trialLevel,
                                                   int n)
{
    result.clear();
    if (n < 1 || !HasLoopBack()) {
        return false;
    }
    const bool xySearch = searchSystem == 0;
    if (xySearch) {
        const double sum = illuminant.first + illuminant.second + illuminant.third;
        if (sum == 0.0) {
            return false;
        }
        illuminantX = illuminant.first / sum;
        illuminantY = illuminant.second / sum;
    }
    std::vector<GamutBin> bins(static_cast<std::size_t>(n));
    binsPerDegree = n / 360.0;
    random.Seed(0);
    const int firstPasses = FirstPhasePasses(trialLevel);
    const int secondPasses = SecondPhasePasses(trialLevel);
    progressDone = 0;
    progressTotal = static_cast<std::int64_t>(firstPasses + secondPasses) * n;

    RunFirstPhase(bins, n, firstPasses);
    if (xySearch) {
        for (GamutBin& bin : bins) {
            bin.score = XyScore(bin.lightness, bin.chroma, bin.hue);
        }
    }
    RunSecondPhase(bins, n, secondPasses, xySearch);

    // A bin that no sample reached would be a spike to black: it is left out.
    std::copy_if(bins.begin(), bins.end(), std::back_inserter(result), [](const GamutBin& bin) { return bin.reached; });
    return !result.empty();
}

bool GetGamutDataOfIccProfile::MakeGamutPoints(std::vector<ColorTriple>& points, bool realChromaticity,
                                               ColorTriple& outWhite, int searchSystem, int outputSystem,
                                               const ColorTriple& profileWhite, std::string& namePrefix,
                                               int trialLevel, int samplingCount, std::vector<std::string>& messages)
{
    points.clear();
    std::vector<GamutBin> bins;
    const ColorTriple white = realChromaticity ? profileWhite : kD50;
    const bool whiteUsable = !HasZeroComponent(white);
    // Relative output needs a white of three non-zero components.
    if (!IsOpen() || (outputSystem != kScaleXyz && !whiteUsable) ||
        !SearchGamutBoundary(bins, searchSystem, trialLevel, samplingCount)) {
        messages.emplace_back(kSearchFailed);
        return false;
    }
    namePrefix = realChromaticity ? "Real: " : "D50: ";
    outWhite = white;
    points.reserve(bins.size());
    for (const GamutBin& bin : bins) {
        const double h = bin.hue * kRadiansPerDegree;
        const ColorTriple ratio = LabToXyzRatio(bin.lightness, bin.chroma * std::cos(h), bin.chroma * std::sin(h));
        ColorTriple xyz{ratio.first * kD50.first, ratio.second * kD50.second, ratio.third * kD50.third};
        if (blackScaling != nullptr) {
            blackScaling->Apply(xyz, !applyBlackScaling);
        }
        if (realChromaticity) {
            ApplyInverseAdaptation(xyz);
        }
        points.push_back(xyz);
    }
    if (outputSystem != kScaleXyz) {
        ColorSystemExchange output;
        output.SetHasWhite(true);
        output.SetWhiteXyz(white);
        if (output.SelectConverter(kScaleXyz, outputSystem) == nullptr) {
            points.clear();
            messages.emplace_back(kSearchFailed);
            return false;
        }
        for (ColorTriple& p : points) {
            p = output.Convert(p.first, p.second, p.third);
        }
    }
    return true;
}

}  // namespace Brisol
