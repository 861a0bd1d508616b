#include <gtest/gtest.h>

#include <zlib.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "render/BandedDeflate.h"
#include "tests/diagram/PngTestSupport.h"

namespace Brisol {
namespace {

// Text-like data: words repeated with variations, so that matches reach back across band cuts.
std::vector<std::uint8_t> Repetitive(std::size_t n)
{
    static const char* kWords[] = {"locus ", "gamut ", "white point ", "observer ", "illuminant ", "0.3127 "};
    std::mt19937 random(4);
    std::vector<std::uint8_t> data;
    while (data.size() < n) {
        const std::string word = kWords[random() % 6];
        data.insert(data.end(), word.begin(), word.end());
    }
    data.resize(n);
    return data;
}

std::vector<std::uint8_t> RandomBytes(std::size_t n)
{
    std::mt19937 random(8);
    std::vector<std::uint8_t> data(n);
    for (auto& b : data) {
        b = static_cast<std::uint8_t>(random());
    }
    return data;
}

// `data` cut into `bands` bands of about equal size, each handed to its deflater in pieces of at
// most `piece` bytes.
std::optional<std::vector<std::uint8_t>> DeflateInBands(const std::vector<std::uint8_t>& data, int bands, int workers,
                                                        std::size_t piece = 1 << 20)
{
    return DeflateBands(bands, workers, [&](int band, BandDeflater& deflater) {
        const std::size_t first = data.size() * static_cast<std::size_t>(band) / static_cast<std::size_t>(bands);
        const std::size_t last = data.size() * static_cast<std::size_t>(band + 1) / static_cast<std::size_t>(bands);
        if (!deflater.Begin({data.data(), first})) {
            return false;
        }
        for (std::size_t at = first; at < last; at += piece) {
            if (!deflater.Add({data.data() + at, std::min(piece, last - at)})) {
                return false;
            }
        }
        return true;
    });
}

// zlib's own single stream with the same settings.
std::size_t SingleStreamSize(const std::vector<std::uint8_t>& data)
{
    z_stream z{};
    EXPECT_EQ(deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15, 8, Z_FILTERED), Z_OK);
    std::vector<std::uint8_t> out(deflateBound(&z, static_cast<uLong>(data.size())));
    z.next_in = const_cast<Bytef*>(data.data());
    z.avail_in = static_cast<uInt>(data.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
    const std::size_t size = z.total_out;
    deflateEnd(&z);
    return size;
}

TEST(BandedDeflate, BandsMakeOneStreamThatInflatesToTheData)
{
    const struct {
        const char* name;
        std::vector<std::uint8_t> data;
    } inputs[] = {{"empty", {}},
                  {"one byte", {42}},
                  {"repetitive", Repetitive(300000)},
                  {"random", RandomBytes(100003)},
                  {"longer than a window per band", Repetitive(1 << 20)}};
    // More bands than workers: a worker's deflater goes on from band to band. More bands than
    // bytes: some bands are empty.
    const struct {
        int bands;
        int workers;
        std::size_t piece;
    } cuts[] = {{1, 1, 1 << 20}, {2, 2, 1 << 20}, {3, 8, 1000}, {7, 3, 1 << 20}, {64, 4, 333}, {300, 2, 1 << 20}};
    for (const auto& input : inputs) {
        for (const auto& cut : cuts) {
            const auto stream = DeflateInBands(input.data, cut.bands, cut.workers, cut.piece);
            ASSERT_TRUE(stream) << input.name;
            ASSERT_GE(stream->size(), 6u);
            EXPECT_EQ((*stream)[0], 0x78) << "deflate with a 32 KiB window";
            EXPECT_EQ(((*stream)[0] << 8 | (*stream)[1]) % 31, 0) << "header check";
            EXPECT_EQ((*stream)[1] >> 6, 2) << "the default level";
            const auto inflated = InflateZlib(*stream);
            ASSERT_TRUE(inflated) << input.name << " in " << cut.bands << " bands: a fault or a wrong Adler-32";
            EXPECT_EQ(*inflated, input.data) << input.name << " in " << cut.bands << " bands";
        }
    }
}

TEST(BandedDeflate, PrimedBandsCompressAsWellAsOneStream)
{
    // Eight cuts in repetitive data cost only the flush markers and the blocks cut short; without
    // the 32 KiB before each band, each band would start from an empty window.
    for (const auto& data : {Repetitive(2 << 20), RandomBytes(1 << 20)}) {
        const std::size_t single = SingleStreamSize(data);
        const auto banded = DeflateInBands(data, 8, 8);
        ASSERT_TRUE(banded);
        EXPECT_LT(static_cast<double>(banded->size()), single * 1.002) << single;
        EXPECT_GT(static_cast<double>(banded->size()), single * 0.99) << single;
    }
}

// Two bands of `data` on one deflater: the band bytes of each.
std::vector<std::vector<std::uint8_t>> TwoBands(BandDeflater& deflater, const std::vector<std::uint8_t>& data)
{
    std::vector<std::vector<std::uint8_t>> out;
    const std::size_t half = data.size() / 2;
    for (const bool second : {false, true}) {
        EXPECT_TRUE(second ? deflater.Begin({data.data(), half}) : deflater.Begin({}));
        EXPECT_TRUE(second ? deflater.Add({data.data() + half, data.size() - half}) : deflater.Add({data.data(), half}));
        const auto band = deflater.End(second);
        EXPECT_TRUE(band);
        out.push_back(band ? band->bytes : std::vector<std::uint8_t>{});
    }
    return out;
}

TEST(BandedDeflate, ZlibStateInGivenMemoryLeavesTheBandsAsTheyWere)
{
    const std::vector<std::uint8_t> data = Repetitive(200000);
    BandDeflater onHeap;
    const auto expected = TwoBands(onHeap, data);

    // All of zlib's state fits in the memory given: zlib writes there, and nothing changes.
    std::vector<std::uint8_t> memory(BandDeflater::kStateBytes);
    {
        BandDeflater deflater(memory);
        EXPECT_EQ(TwoBands(deflater, data), expected);
    }
    EXPECT_GT(std::count_if(memory.begin(), memory.end(), [](std::uint8_t b) { return b != 0; }), 30000);

    // Memory too small for the larger pieces: those come from the heap, and no byte past the
    // memory given is touched.
    for (const std::size_t size : {std::size_t{0}, std::size_t{1000}, std::size_t{100000}}) {
        std::vector<std::uint8_t> guarded(size + 4096, 0xA5);
        {
            BandDeflater deflater({guarded.data(), size});
            EXPECT_EQ(TwoBands(deflater, data), expected) << size;
        }
        EXPECT_TRUE(std::all_of(guarded.begin() + static_cast<std::ptrdiff_t>(size), guarded.end(),
                                [](std::uint8_t b) { return b == 0xA5; }))
            << size;
    }
}

TEST(BandedDeflate, AFailedBandFailsTheStream)
{
    for (const int failing : {0, 2, 5}) {
        EXPECT_FALSE(DeflateBands(6, 3, [&](int band, BandDeflater& deflater) {
            const std::vector<std::uint8_t> data(1000, static_cast<std::uint8_t>(band));
            return band != failing && deflater.Begin({}) && deflater.Add(data);
        })) << failing;
    }
}

TEST(BandedDeflate, BandCountFollowsTheSizeAlone)
{
    constexpr std::size_t kMin = 256 << 10;
    const struct {
        std::size_t size;
        int bands;
    } cases[] = {{0, 1}, {100, 1}, {2 * kMin - 1, 1}, {2 * kMin, 2}, {3 * kMin, 3}, {100 * kMin + 5, 100}};
    for (const auto& c : cases) {
        EXPECT_EQ(DeflateBandCount(c.size, kMin), c.bands) << c.size << " bytes";
    }
}

}  // namespace
}  // namespace Brisol
