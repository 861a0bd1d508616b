// The reductions of the 24-bit image: the plain 2:1 byte mean and the 2:1 and 3:1 means in
// linear light.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>

#include "core/SaturatedInt.h"
#include "core/SrgbTables.h"
#include "render/Bitmap2DC.h"

namespace Brisol {
namespace {

// Entry [a][b]: the code of the linear mean of codes a and b, trunc(256 s(mean)), at most 255.
const std::array<std::array<std::uint8_t, 256>, 256>& PairMeanTable()
{
    static const auto table = [] {
        auto entries = std::make_unique<std::array<std::array<std::uint8_t, 256>, 256>>();
        const auto& decode = SrgbDecodeTable();
        for (std::size_t a = 0; a < 256; ++a) {
            for (std::size_t b = 0; b < 256; ++b) {
                const double mean = std::clamp((decode[a] + decode[b]) / 2.0, 0.0, 1.0);
                (*entries)[a][b] = static_cast<std::uint8_t>(std::min(255, static_cast<int>(256.0 * SrgbEncode(mean))));
            }
        }
        return entries;
    }();
    return *table;
}

// Linear light of each code in units of 1 / 214748364, so that nine of them add up in an int.
constexpr double kThirdsUnit = 214748364.0;
const std::array<int, 256>& ThirdsDecodeTable()
{
    static const auto table = [] {
        std::array<int, 256> entries{};
        const auto& decode = SrgbDecodeTable();
        for (std::size_t v = 0; v < 256; ++v) {
            entries[v] = SaturatedRound(decode[v] * kThirdsUnit);
        }
        return entries;
    }();
    return table;
}

}  // namespace

bool Bitmap2DC<dib_24b>::Halve(Bitmap2DC& destination) const
{
    if (width_ <= 1 || height_ <= 1 || rows_.empty() || &destination == this) {
        return false;
    }
    if (!destination.Resize(width_ / 2, height_ / 2)) {
        return false;
    }
    for (int i = 0; i < destination.height_; ++i) {
        const std::uint8_t* upper = Row(2 * i);
        const std::uint8_t* lower = Row(2 * i + 1);
        std::uint8_t* out = destination.Row(i);
        for (int k = 0; k < destination.width_ * 3; ++k) {
            const int j = (k / 3) * 6 + k % 3;
            out[k] = static_cast<std::uint8_t>((upper[j] + upper[j + 3] + lower[j] + lower[j + 3]) / 4);
        }
    }
    return true;
}

bool Bitmap2DC<dib_24b>::Downsample2(Bitmap2DC& destination) const
{
    if (width_ <= 1 || height_ <= 1 || rows_.empty() || &destination == this) {
        return false;
    }
    if (!destination.Resize(width_ / 2, height_ / 2)) {
        return false;
    }
    const auto& mean = PairMeanTable();
    for (int i = 0; i < destination.height_; ++i) {
        const std::uint8_t* upper = Row(2 * i);
        const std::uint8_t* lower = Row(2 * i + 1);
        std::uint8_t* out = destination.Row(i);
        for (int k = 0; k < destination.width_ * 3; ++k) {
            const int j = (k / 3) * 6 + k % 3;
            out[k] = mean[mean[upper[j]][upper[j + 3]]][mean[lower[j]][lower[j + 3]]];
        }
    }
    return true;
}

bool Bitmap2DC<dib_24b>::Downsample3(Bitmap2DC& destination) const
{
    if (width_ < 3 || height_ < 3 || rows_.empty() || &destination == this) {
        return false;
    }
    if (!destination.Resize(width_ / 3, height_ / 3)) {
        return false;
    }
    const auto& decode = ThirdsDecodeTable();
    constexpr double kNinth = 5.17401432269403e-10;  // 1 / (9 x 214748364)
    for (int i = 0; i < destination.height_; ++i) {
        const std::uint8_t* rows[3] = {Row(3 * i), Row(3 * i + 1), Row(3 * i + 2)};
        std::uint8_t* out = destination.Row(i);
        for (int k = 0; k < destination.width_ * 3; ++k) {
            const int j = (k / 3) * 9 + k % 3;
            int sum = 0;
            for (const std::uint8_t* row : rows) {
                sum += decode[row[j]] + decode[row[j + 3]] + decode[row[j + 6]];
            }
            out[k] = EncodeLinearToByte(sum * kNinth);
        }
    }
    return true;
}

}  // namespace Brisol
