// The reductions of the 24-bit image: the plain 2:1 byte mean, the 2:1 and 3:1 means in linear
// light, and resampling to any size with a radial three-lobe Lanczos kernel, made row by row from
// a source that is held whole or comes in bands.
#include "render/PictureReduction.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <span>

#include "core/GenericSimple2DMap.h"
#include "core/ResampleTables.h"
#include "core/RowBands.h"
#include "core/SrgbTables.h"
#include "render/NinthMeanCodes.h"

namespace Brisol {
namespace {

using Filter = PictureReduction::Filter;

// Row a, column b: the code of the linear mean of codes a and b, trunc(256 s(mean)), at most 255.
const GenericSimple2DMap<std::uint8_t>& PairMeanTable()
{
    static const GenericSimple2DMap<std::uint8_t> table = [] {
        GenericSimple2DMap<std::uint8_t> entries(256);
        const auto& decode = SrgbDecodeTable();
        for (int a = 0; a < entries.Height(); ++a) {
            const std::span<std::uint8_t> row = entries.Row(a);
            for (std::size_t b = 0; b < row.size(); ++b) {
                const double mean = std::clamp((decode[static_cast<std::size_t>(a)] + decode[b]) / 2.0, 0.0, 1.0);
                row[b] = static_cast<std::uint8_t>(std::min(255, static_cast<int>(256.0 * SrgbEncode(mean))));
            }
        }
        return entries;
    }();
    return table;
}

// The source rows that a band holds: row y of the source is row y - top of the band.
struct BandRows {
    const Bitmap24& band;
    int top = 0;
    const std::uint8_t* Row(int y) const { return band.Row(y - top); }
};

// Output rows from..to - 1 of a 2:1 reduction: each byte is `combine` of the four bytes of its
// 2 x 2 block (upper left, upper right, lower left, lower right).
template <typename Combine>
void HalveRows(const BandRows& source, Bitmap24& output, int from, int to, Combine combine)
{
    for (int i = from; i < to; ++i) {
        const std::uint8_t* upper = source.Row(2 * i);
        const std::uint8_t* lower = source.Row(2 * i + 1);
        std::uint8_t* out = output.Row(i);
        for (int k = 0; k < output.Width() * 3; ++k) {
            const int j = (k / 3) * 6 + k % 3;
            out[k] = combine(upper[j], upper[j + 3], lower[j], lower[j + 3]);
        }
    }
}

// Output rows from..to - 1 of the 3:1 mean in linear light.
void ThirdRows(const BandRows& source, Bitmap24& output, int from, int to)
{
    const auto& decode = NinthMeanCodes::DecodeTable();
    const NinthMeanCodes& codes = NinthMeanCodes::Get();
    const std::array<std::uint8_t, 256>& sameNine = codes.SameNineCodes();
    const int width = output.Width();
    ForEachRow(from, to - 1, 9 * static_cast<std::size_t>(width) * 3, [&](int i) {
        const std::uint8_t* rows[3] = {source.Row(3 * i), source.Row(3 * i + 1), source.Row(3 * i + 2)};
        std::uint8_t* out = output.Row(i);
        for (int x = 0; x < width; ++x) {
            const std::size_t j = 9 * static_cast<std::size_t>(x);
            const std::uint8_t* top = rows[0] + j;
            // Most blocks are of one colour (a background block, a plain area): its code is known.
            // The first row's three pixels are equal when each byte equals the one a pixel on.
            if (std::memcmp(top, top + 3, 6) == 0 && std::memcmp(top, rows[1] + j, 9) == 0 &&
                std::memcmp(top, rows[2] + j, 9) == 0) {
                for (int c = 0; c < 3; ++c) {
                    out[3 * x + c] = sameNine[top[c]];
                }
                continue;
            }
            for (int c = 0; c < 3; ++c) {
                int sum = 0;
                for (const std::uint8_t* row : rows) {
                    sum += decode[row[j + c]] + decode[row[j + c + 3]] + decode[row[j + c + 6]];
                }
                out[3 * x + c] = codes.Encode(sum);
            }
        }
    });
}

// Where the Lanczos kernel reads: distances are measured in output pixels, between pixel centres.
struct LanczosGeometry {
    LanczosGeometry(int sw, int sh, int dw, int dh)
        : sw(sw),
          sh(sh),
          fx(static_cast<float>(sw) / static_cast<float>(dw)),
          fy(static_cast<float>(sh) / static_cast<float>(dh)),
          rx(static_cast<float>(dw) / static_cast<float>(sw)),
          ry(static_cast<float>(dh) / static_cast<float>(sh)),
          cx(rx / 2.0f - 0.5f),
          cy(ry / 2.0f - 0.5f)
    {
    }
    static int First(float v) { return std::max(0, static_cast<int>(std::floor(v + 1.0f))); }
    static int Last(float v, int size) { return std::min(static_cast<int>(std::floor(v)), size - 1); }
    int FirstRow(int i) const { return First((static_cast<float>(i) - 3.0f - cy) * fy); }
    int LastRow(int i) const { return Last((static_cast<float>(i) + 3.0f - cy) * fy, sh); }
    int FirstColumn(int k) const { return First((static_cast<float>(k) - 3.0f - cx) * fx); }
    int LastColumn(int k) const { return Last((static_cast<float>(k) + 3.0f - cx) * fx, sw); }
    // The source pixel under an output pixel's centre, taken when the weights in reach cancel.
    int CentreRow(int i) const { return std::clamp(static_cast<int>((static_cast<float>(i) + 0.5f) * fy), 0, sh - 1); }
    int CentreColumn(int k) const
    {
        return std::clamp(static_cast<int>((static_cast<float>(k) + 0.5f) * fx), 0, sw - 1);
    }

    int sw;
    int sh;
    float fx;
    float fy;
    float rx;
    float ry;
    float cx;
    float cy;
};

// Output rows from..to - 1 of the Lanczos resampling.
void LanczosRows(const LanczosGeometry& g, const BandRows& source, Bitmap24& output, int from, int to)
{
    const auto& weights = LanczosWeightTable();
    const auto& decode = ResampleDecodeTable();
    const int dw = output.Width();
    for (int i = from; i < to; ++i) {
        const int y0 = g.FirstRow(i);
        const int y1 = g.LastRow(i);
        std::uint8_t* out = output.Row(i);
        for (int k = 0; k < dw; ++k) {
            const int x0 = g.FirstColumn(k);
            const int x1 = g.LastColumn(k);
            float total = 0.0f;
            float sums[3] = {0.0f, 0.0f, 0.0f};
            for (int y = y0; y <= y1; ++y) {
                const std::int64_t qy = static_cast<std::int64_t>(100.0f * (static_cast<float>(i) - (static_cast<float>(y) * g.ry + g.cy)));
                const std::uint8_t* row = source.Row(y);
                for (int x = x0; x <= x1; ++x) {
                    const std::int64_t qx = static_cast<std::int64_t>(100.0f * (static_cast<float>(k) - (static_cast<float>(x) * g.rx + g.cx)));
                    const std::int64_t n = 5212 * (qx * qx + qy * qy);
                    if (n >= 501000000) {
                        continue;
                    }
                    const float w = static_cast<float>(weights[static_cast<std::size_t>(n / 1000000)]);
                    total += w;
                    for (int c = 0; c < 3; ++c) {
                        sums[c] += w * decode[row[3 * x + c]];
                    }
                }
            }
            if (total > 0.0f) {
                for (int c = 0; c < 3; ++c) {
                    out[3 * k + c] = EncodeLinearToByte(static_cast<double>(sums[c] / total));
                }
                continue;
            }
            // When enlarging, the few source pixels in reach can have weights that cancel: take
            // the source pixel under the output pixel's centre instead.
            std::copy_n(source.Row(g.CentreRow(i)) + 3 * g.CentreColumn(k), 3, out + 3 * k);
        }
    }
}

int Divisor(Filter filter)
{
    switch (filter) {
    case Filter::ByteMean2:
    case Filter::LinearMean2:
        return 2;
    case Filter::LinearMean3:
        return 3;
    default:
        return 1;
    }
}

}  // namespace

PictureReduction::PictureReduction(Kind kind, int sourceWidth, int sourceHeight)
    : kind_(kind), sourceWidth_(sourceWidth), sourceHeight_(sourceHeight)
{
    const int divisor = kind.filter == Filter::Lanczos ? std::max(1, kind.factor) : Divisor(kind.filter);
    outputWidth_ = sourceWidth / divisor;
    outputHeight_ = sourceHeight / divisor;
    if (kind.filter == Filter::Lanczos && (outputWidth_ < 1 || outputHeight_ < 1)) {
        outputWidth_ = outputHeight_ = 10;
    }
    if (!Possible()) {
        outputWidth_ = outputHeight_ = 0;
    }
}

PictureReduction::PictureReduction(int sourceWidth, int sourceHeight, int outputWidth, int outputHeight)
    : kind_{Filter::Lanczos, 1},
      sourceWidth_(sourceWidth),
      sourceHeight_(sourceHeight),
      outputWidth_(outputWidth),
      outputHeight_(outputHeight)
{
    if (!Possible()) {
        outputWidth_ = outputHeight_ = 0;
    }
}

bool PictureReduction::Possible() const
{
    switch (kind_.filter) {
    case Filter::Copy:
        return sourceWidth_ >= 1 && sourceHeight_ >= 1;
    case Filter::ByteMean2:
    case Filter::LinearMean2:
        return sourceWidth_ > 1 && sourceHeight_ > 1;
    case Filter::LinearMean3:
        return sourceWidth_ >= 3 && sourceHeight_ >= 3;
    case Filter::Lanczos:
        return sourceWidth_ > 1 && sourceHeight_ > 1 && outputWidth_ > 1 && outputHeight_ > 1;
    }
    return false;
}

bool PictureReduction::Start(Bitmap24& output)
{
    made_ = 0;
    if (!Possible()) {
        output.Release();
        return true;
    }
    return output.Resize(outputWidth_, outputHeight_);
}

int PictureReduction::RowsRead() const
{
    if (kind_.filter != Filter::Lanczos) {
        return Divisor(kind_.filter);
    }
    // Three output rows either side, and the row under the centre.
    const LanczosGeometry g(sourceWidth_, sourceHeight_, std::max(outputWidth_, 1), std::max(outputHeight_, 1));
    return static_cast<int>(std::ceil(6.0f * g.fy)) + 2;
}

int PictureReduction::RowsBefore(int end) const
{
    if (kind_.filter != Filter::Lanczos) {
        return std::clamp(end / Divisor(kind_.filter), 0, outputHeight_);
    }
    // The rows' last source rows grow with the row: the first row that reads row end or below.
    const LanczosGeometry g(sourceWidth_, sourceHeight_, outputWidth_, outputHeight_);
    int low = 0;
    int high = outputHeight_;
    while (low < high) {
        const int mid = low + (high - low) / 2;
        if (std::max(g.LastRow(mid), g.CentreRow(mid)) < end) {
            low = mid + 1;
        } else {
            high = mid;
        }
    }
    return low;
}

int PictureReduction::FirstSourceRow(int row) const
{
    if (kind_.filter != Filter::Lanczos) {
        return row * Divisor(kind_.filter);
    }
    const LanczosGeometry g(sourceWidth_, sourceHeight_, outputWidth_, outputHeight_);
    return std::min(g.FirstRow(row), g.CentreRow(row));
}

int PictureReduction::FirstRowNeeded() const
{
    return Done() ? sourceHeight_ : FirstSourceRow(made_);
}

void PictureReduction::Take(const Bitmap24& band, int bandTop, int end, Bitmap24& output)
{
    const int to = RowsBefore(std::min(end, sourceHeight_));
    if (to <= made_) {
        return;
    }
    const BandRows source{band, bandTop};
    switch (kind_.filter) {
    case Filter::Copy:
        for (int i = made_; i < to; ++i) {
            std::memcpy(output.Row(i), source.Row(i), 3 * static_cast<std::size_t>(outputWidth_));
        }
        break;
    case Filter::ByteMean2:
        HalveRows(source, output, made_, to,
                  [](int a, int b, int c, int d) { return static_cast<std::uint8_t>((a + b + c + d) / 4); });
        break;
    case Filter::LinearMean2: {
        const auto& mean = PairMeanTable();
        const auto pair = [&mean](int a, int b) { return mean.At(b, a); };
        HalveRows(source, output, made_, to, [&pair](int a, int b, int c, int d) { return pair(pair(a, b), pair(c, d)); });
        break;
    }
    case Filter::LinearMean3:
        ThirdRows(source, output, made_, to);
        break;
    case Filter::Lanczos:
        LanczosRows(LanczosGeometry(sourceWidth_, sourceHeight_, outputWidth_, outputHeight_), source, output, made_, to);
        break;
    }
    made_ = to;
}

bool PictureReduction::Reduce(const Bitmap24& source, Bitmap24& output)
{
    if (!Possible() || !source.HasRows() || &source == &output || !Start(output)) {
        return false;
    }
    Take(source, 0, sourceHeight_, output);
    return true;
}

bool Bitmap2DC<dib_24b>::Halve(Bitmap2DC& destination) const
{
    return PictureReduction({PictureReduction::Filter::ByteMean2}, width_, height_).Reduce(*this, destination);
}

bool Bitmap2DC<dib_24b>::Downsample2(Bitmap2DC& destination) const
{
    return PictureReduction({PictureReduction::Filter::LinearMean2}, width_, height_).Reduce(*this, destination);
}

bool Bitmap2DC<dib_24b>::Downsample3(Bitmap2DC& destination) const
{
    return PictureReduction({PictureReduction::Filter::LinearMean3}, width_, height_).Reduce(*this, destination);
}

bool Bitmap2DC<dib_24b>::Resample(const Bitmap2DC& source)
{
    return HasRows() && PictureReduction(source.width_, source.height_, width_, height_).Reduce(source, *this);
}

}  // namespace Brisol
