// The gamut boundary search of GetGamutDataOfIccProfile: random XYZ colours through the loop-back
// (which clips them to the device gamut), the output of largest chroma or x,y distance kept per hue
// bin, then trials near each bin's best. The draws come from one generator restarted at seed 1, and
// outputs are binned in draw order, so a search gives bit-identical bins on every run and for any
// worker count.
#include <algorithm>
#include <cmath>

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
// Samples of one parallel round per worker, in batches of kSearchBatch.
constexpr int kBatchesPerWorkerRound = 4;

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
    const int workers = std::max(workerCount, 1);
    const std::int64_t roundSize = static_cast<std::int64_t>(kSearchBatch) * kBatchesPerWorkerRound * workers;
    const auto capacity = static_cast<std::size_t>(std::min(roundSize, total));
    std::vector<float> in(capacity * 3);
    std::vector<float> out(capacity * 3);
    std::vector<Lch> colours(capacity);
    for (std::int64_t start = 0; start < total; start += roundSize) {
        const int count = static_cast<int>(std::min(roundSize, total - start));
        for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
            const double u1 = random.Next();
            const double u2 = random.Next();
            const double u3 = random.Next();
            in[3 * i] = static_cast<float>(u1 * kDrawScale * kD50.first);
            in[3 * i + 1] = static_cast<float>(u2 * kDrawScale * kD50.second);
            in[3 * i + 2] = static_cast<float>(u3 * kDrawScale * kD50.third);
        }
        const int batches = (count + kSearchBatch - 1) / kSearchBatch;
        const auto runBatch = [&](int batch) {
            const int first = batch * kSearchBatch;
            const int size = std::min(kSearchBatch, count - first);
            const auto at = static_cast<std::size_t>(first);
            LoopBack(&in[3 * at], &out[3 * at], size);
            for (std::size_t i = at; i < at + static_cast<std::size_t>(size); ++i) {
                colours[i] = XyzToLch(&out[3 * i]);
            }
        };
        if (workers == 1) {
            for (int batch = 0; batch < batches; ++batch) {
                runBatch(batch);
            }
        } else {
            RunParallelLoop(workers, 0, batches, runBatch);
        }
        for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
            const Lch& c = colours[i];
            if (IsFinite(c)) {
                Offer(bins, BinIndex(c.hue, binsPerDegree, n), c, c.chroma);
            }
        }
        progressDone += count;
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
