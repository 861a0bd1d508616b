// The reductions of the 24-bit image: the plain 2:1 byte mean, the 2:1 and 3:1 means in linear
// light, and resampling to any size with a radial three-lobe Lanczos kernel.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <span>

#include "core/GenericSimple2DMap.h"
#include "core/RowBands.h"
#include "core/ResampleTables.h"
#include "core/SrgbTables.h"
#include "render/Bitmap2DC.h"
#include "render/NinthMeanCodes.h"

namespace Brisol {
namespace {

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

// Halves both sides of `source` into `destination`: each byte is `combine` of the four bytes of
// its 2 x 2 block (upper left, upper right, lower left, lower right). False when the source is too
// small or is the destination, or the destination cannot be sized.
template <typename Combine>
bool ReduceByTwo(const Bitmap2DC<dib_24b>& source, Bitmap2DC<dib_24b>& destination, Combine combine)
{
    if (source.Width() <= 1 || source.Height() <= 1 || !source.HasRows() || &destination == &source) {
        return false;
    }
    if (!destination.Resize(source.Width() / 2, source.Height() / 2)) {
        return false;
    }
    for (int i = 0; i < destination.Height(); ++i) {
        const std::uint8_t* upper = source.Row(2 * i);
        const std::uint8_t* lower = source.Row(2 * i + 1);
        std::uint8_t* out = destination.Row(i);
        for (int k = 0; k < destination.Width() * 3; ++k) {
            const int j = (k / 3) * 6 + k % 3;
            out[k] = combine(upper[j], upper[j + 3], lower[j], lower[j + 3]);
        }
    }
    return true;
}

}  // namespace

bool Bitmap2DC<dib_24b>::Halve(Bitmap2DC& destination) const
{
    return ReduceByTwo(*this, destination, [](int a, int b, int c, int d) {
        return static_cast<std::uint8_t>((a + b + c + d) / 4);
    });
}

bool Bitmap2DC<dib_24b>::Downsample2(Bitmap2DC& destination) const
{
    const auto& mean = PairMeanTable();
    const auto pair = [&mean](int a, int b) { return mean.At(b, a); };
    return ReduceByTwo(*this, destination,
                       [&pair](int a, int b, int c, int d) { return pair(pair(a, b), pair(c, d)); });
}

bool Bitmap2DC<dib_24b>::Downsample3(Bitmap2DC& destination) const
{
    if (width_ < 3 || height_ < 3 || rows_.empty() || &destination == this) {
        return false;
    }
    if (!destination.Resize(width_ / 3, height_ / 3)) {
        return false;
    }
    const auto& decode = NinthMeanCodes::DecodeTable();
    const NinthMeanCodes& codes = NinthMeanCodes::Get();
    const std::array<std::uint8_t, 256>& sameNine = codes.SameNineCodes();
    ForEachRow(0, destination.height_ - 1, 3 * static_cast<std::size_t>(width_) * 3, [&](int i) {
        const std::uint8_t* rows[3] = {Row(3 * i), Row(3 * i + 1), Row(3 * i + 2)};
        std::uint8_t* out = destination.Row(i);
        for (int x = 0; x < destination.width_; ++x) {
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
    return true;
}

bool Bitmap2DC<dib_24b>::Resample(const Bitmap2DC& source)
{
    const int sw = source.width_;
    const int sh = source.height_;
    const int dw = width_;
    const int dh = height_;
    if (sw <= 1 || sh <= 1 || dw <= 1 || dh <= 1 || source.rows_.empty() || rows_.empty() || &source == this) {
        return false;
    }
    const auto& weights = LanczosWeightTable();
    const auto& decode = ResampleDecodeTable();
    // Distances are measured in destination pixels, between pixel centres.
    const float fx = static_cast<float>(sw) / static_cast<float>(dw);
    const float fy = static_cast<float>(sh) / static_cast<float>(dh);
    const float rx = static_cast<float>(dw) / static_cast<float>(sw);
    const float ry = static_cast<float>(dh) / static_cast<float>(sh);
    const float cx = rx / 2.0f - 0.5f;
    const float cy = ry / 2.0f - 0.5f;
    const auto first = [](float v) { return std::max(0, static_cast<int>(std::floor(v + 1.0f))); };
    const auto last = [](float v, int size) { return std::min(static_cast<int>(std::floor(v)), size - 1); };
    for (int i = 0; i < dh; ++i) {
        const int y0 = first((static_cast<float>(i) - 3.0f - cy) * fy);
        const int y1 = last((static_cast<float>(i) + 3.0f - cy) * fy, sh);
        std::uint8_t* out = Row(i);
        for (int k = 0; k < dw; ++k) {
            const int x0 = first((static_cast<float>(k) - 3.0f - cx) * fx);
            const int x1 = last((static_cast<float>(k) + 3.0f - cx) * fx, sw);
            float total = 0.0f;
            float sums[3] = {0.0f, 0.0f, 0.0f};
            for (int y = y0; y <= y1; ++y) {
                const std::int64_t qy = static_cast<std::int64_t>(100.0f * (static_cast<float>(i) - (static_cast<float>(y) * ry + cy)));
                const std::uint8_t* row = source.Row(y);
                for (int x = x0; x <= x1; ++x) {
                    const std::int64_t qx = static_cast<std::int64_t>(100.0f * (static_cast<float>(k) - (static_cast<float>(x) * rx + cx)));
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
            // the source pixel under the destination pixel's centre instead.
            const int sx = std::clamp(static_cast<int>((static_cast<float>(k) + 0.5f) * fx), 0, sw - 1);
            const int sy = std::clamp(static_cast<int>((static_cast<float>(i) + 0.5f) * fy), 0, sh - 1);
            std::copy_n(source.Row(sy) + 3 * sx, 3, out + 3 * k);
        }
    }
    return true;
}

}  // namespace Brisol
