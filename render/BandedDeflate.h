#pragma once
// One zlib stream made on several processors. The data is cut into bands that are deflated at the
// same time, each primed with the 32 KiB of data before it, so that matches reach back across a cut
// as they would in a single stream. Every band but the last ends on a byte boundary (a sync flush),
// so the raw pieces follow one another in one stream behind the zlib header, and the bands' Adler-32
// checks combine into the check of the whole.
//
// The settings are zlib's default level with a 32 KiB window, memory level 8 and the strategy for
// filtered data (as PNG image data is compressed).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

struct z_stream_s;

namespace Brisol {

// Deflates the bands a worker takes, one after another, with one set of zlib state.
class BandDeflater {
public:
    // zlib's state for the stream comes from `stateMemory` (see kStateBytes) as far as it reaches,
    // the rest from the heap; all from the heap without it.
    explicit BandDeflater(std::span<std::uint8_t> stateMemory = {});
    ~BandDeflater();
    // The bytes zlib asks for one stream of these settings, with room for its rounding.
    static constexpr std::size_t kStateBytes = std::size_t{272} << 10;
    BandDeflater(const BandDeflater&) = delete;
    BandDeflater& operator=(const BandDeflater&) = delete;

    // Starts a band whose data follows `before`, the stream's data just before the band (its last
    // 32 KiB prime the window; empty for the first band). False when zlib fails.
    bool Begin(std::span<const std::uint8_t> before);
    // Compresses the next piece of the band's data. False when zlib fails.
    bool Add(std::span<const std::uint8_t> data);

    // A band's raw deflate data, with the Adler-32 and the length of the data it holds.
    struct Band {
        std::vector<std::uint8_t> bytes;
        unsigned long adler = 1;
        std::size_t length = 0;
    };
    // Ends the band (with the stream's final block when `last`) and hands it over; nothing when
    // zlib failed.
    std::optional<Band> End(bool last);

private:
    bool Deflate(std::span<const std::uint8_t> data, int flush);
    // Makes the output room at least twice as large, keeping what it holds.
    void GrowOutput();
    // zlib's allocation and release functions over the state memory.
    static void* AllocateState(void* deflater, unsigned items, unsigned size);
    static void FreeState(void* deflater, void* address);

    std::span<std::uint8_t> stateMemory_;
    std::size_t stateUsed_ = 0;
    z_stream_s* z_ = nullptr;
    bool ready_ = false;
    Band band_;
    // The band's compressed bytes so far (used_ of them): made without clearing and kept from band
    // to band, so that only the memory deflate writes is ever touched.
    std::unique_ptr<std::uint8_t[]> output_;
    std::size_t outputSize_ = 0;
    std::size_t used_ = 0;
};

// The number of bands for `size` bytes: as many as hold at least `minimumBand` bytes each (a single
// band for anything smaller than two of them). The count depends on the data alone, never on the
// workers that deflate it, so that the stream's bytes are the same on every machine.
int DeflateBandCount(std::size_t size, std::size_t minimumBand);

// The zlib stream of `bandCount` bands (at least one) deflated on `workers` workers (the calling
// thread one of them; all on it with one worker). fill(band, deflater) begins band `band` on the
// deflater and adds its data (the run ends it); false from it, or a zlib or memory failure, answers
// nothing.
std::optional<std::vector<std::uint8_t>> DeflateBands(
    int bandCount, int workers, const std::function<bool(int band, BandDeflater& deflater)>& fill);

}  // namespace Brisol
