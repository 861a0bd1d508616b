/*
 * Builds one zlib stream from bands compressed at the same time. DeflateBands hands band numbers
 * to a team of workers through an atomic counter. Each worker runs one BandDeflater, whose zlib
 * state sits in that worker's slice of a shared block, and the fill callback calls Begin and Add
 * on it before the run calls End. When every band exists, the raw pieces are joined behind a
 * two-byte header, followed by an Adler-32 combined from the bands' own checks in band order.
 */
#include "render/BandedDeflate.h"

#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdlib>
#include <functional>
#include <new>

#include "core/CMultiThreadArray.h"
#include "core/ProcessSharedValues.h"
#include "platform/ZeroedBlock.h"

namespace Brisol {
namespace {

constexpr int kWindowBits = 15;
constexpr std::size_t kWindowBytes = std::size_t{1} << kWindowBits;
constexpr int kMemoryLevel = 8;
// zlib takes at most this many bytes in one call.
constexpr std::size_t kLargestCall = std::size_t{1} << 30;
// zlib's pieces of state start on cache lines.
constexpr std::size_t kStateAlignment = 64;
// A band's output starts with this much room and doubles when full.
constexpr std::size_t kFirstOutputBytes = std::size_t{64} << 10;

// The two header bytes of a zlib stream with a 32 KiB window at the default level.
void AppendZlibHeader(std::vector<std::uint8_t>& out)
{
    constexpr unsigned kMethodAndWindow = Z_DEFLATED | ((kWindowBits - 8) << 4);
    constexpr unsigned kDefaultLevelFlag = 2;
    unsigned header = (kMethodAndWindow << 8) | (kDefaultLevelFlag << 6);
    // The check makes the 16-bit value a multiple of 31: 0x7800 | 0x80 = 30848, which is 3 over a
    // multiple of 31, so 28 is added, giving 30876, the bytes 0x78 0x9C.
    header += 31 - header % 31;
    out.push_back(static_cast<std::uint8_t>(header >> 8));
    out.push_back(static_cast<std::uint8_t>(header & 0xFF));
}

}  // namespace

BandDeflater::BandDeflater(std::span<std::uint8_t> stateMemory) : stateMemory_(stateMemory) {}

// Each piece is rounded up to 64 bytes and taken from the next free place in the state memory. For
// example, 1 item of 5000 bytes takes 5056. A piece comes from malloc instead when it does not fit
// or when rounding wraps past the largest size_t (rounded < bytes). Pieces of the block are never
// returned one by one: stateUsed_ goes back to zero only when Begin makes a new z_stream.
void* BandDeflater::AllocateState(void* deflater, unsigned items, unsigned size)
{
    auto& self = *static_cast<BandDeflater*>(deflater);
    const std::size_t bytes = static_cast<std::size_t>(items) * size;
    const std::size_t rounded = (bytes + kStateAlignment - 1) / kStateAlignment * kStateAlignment;
    if (rounded < bytes || rounded > self.stateMemory_.size() - self.stateUsed_) {
        return std::malloc(bytes);
    }
    void* piece = self.stateMemory_.data() + self.stateUsed_;
    self.stateUsed_ += rounded;
    return piece;
}

void BandDeflater::FreeState(void* deflater, void* address)
{
    const auto& self = *static_cast<const BandDeflater*>(deflater);
    const auto* byte = static_cast<const std::uint8_t*>(address);
    // Pieces of the state memory go back with it. The heap's pieces lie elsewhere: the order of
    // unrelated addresses is only defined through std::less.
    const std::less<const std::uint8_t*> before;
    const std::uint8_t* first = self.stateMemory_.data();
    if (self.stateMemory_.empty() || before(byte, first) || !before(byte, first + self.stateMemory_.size())) {
        std::free(address);
    }
}

BandDeflater::~BandDeflater()
{
    if (z_ != nullptr) {
        deflateEnd(z_);
        delete z_;
    }
}

bool BandDeflater::Begin(std::span<const std::uint8_t> before)
{
    // Only the first band allocates and initialises the stream; later bands reuse its state
    // through deflateReset. Negative window bits give raw deflate with no zlib header or trailer,
    // so the pieces can follow one another.
    if (z_ == nullptr) {
        z_ = new z_stream{};
        stateUsed_ = 0;
        z_->zalloc = AllocateState;
        z_->zfree = FreeState;
        z_->opaque = this;
        ready_ = deflateInit2(z_, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -kWindowBits, kMemoryLevel, Z_FILTERED) == Z_OK;
        if (!ready_) {
            delete z_;
            z_ = nullptr;
            return false;
        }
    } else {
        ready_ = deflateReset(z_) == Z_OK;
    }
    used_ = 0;
    band_.adler = adler32_z(0, nullptr, 0);
    band_.length = 0;
    // Matches reach back at most 32 KiB, so a longer `before` is cut to its tail. Any failure
    // leaves ready_ false, and then Add and End fail until the next Begin.
    const std::span<const std::uint8_t> window = before.last(std::min(before.size(), kWindowBytes));
    ready_ = ready_ &&
             (window.empty() || deflateSetDictionary(z_, window.data(), static_cast<uInt>(window.size())) == Z_OK);
    return ready_;
}

bool BandDeflater::Add(std::span<const std::uint8_t> data)
{
    band_.adler = adler32_z(band_.adler, data.data(), data.size());
    band_.length += data.size();
    return Deflate(data, Z_NO_FLUSH);
}

bool BandDeflater::Deflate(std::span<const std::uint8_t> data, int flush)
{
    if (!ready_) {
        return false;
    }
    // The outer loop runs at least once, so the empty span End passes still reaches deflate with
    // its flush. Input goes in pieces of at most 1 GiB because avail_in is a uInt, and only the
    // last piece carries `flush`.
    std::size_t offered = 0;
    do {
        const std::size_t take = std::min(data.size() - offered, kLargestCall);
        z_->next_in = const_cast<Bytef*>(data.data() + offered);
        z_->avail_in = static_cast<uInt>(take);
        offered += take;
        const int mode = offered < data.size() ? Z_NO_FLUSH : flush;
        // Output room left over means deflate took all the input and gave all it had for the flush.
        int result = Z_OK;
        do {
            if (used_ == outputSize_) {
                GrowOutput();
            }
            z_->next_out = output_.get() + used_;
            z_->avail_out = static_cast<uInt>(std::min<std::size_t>(outputSize_ - used_, UINT_MAX));
            const uInt room = z_->avail_out;
            result = deflate(z_, mode);
            used_ += room - z_->avail_out;
        } while (result != Z_STREAM_ERROR && z_->avail_out == 0);
        // Only a stream error fails here, so a Z_BUF_ERROR counts as success; a finish must also
        // reach Z_STREAM_END.
        ready_ = result != Z_STREAM_ERROR && (mode != Z_FINISH || result == Z_STREAM_END);
    } while (ready_ && offered < data.size());
    return ready_;
}

void BandDeflater::GrowOutput()
{
    // 64 KiB first, then 128, 256 KiB and so on; the buffer is kept from band to band.
    const std::size_t size = std::max(kFirstOutputBytes, outputSize_ * 2);
    auto larger = std::make_unique_for_overwrite<std::uint8_t[]>(size);
    std::copy_n(output_.get(), used_, larger.get());
    output_ = std::move(larger);
    outputSize_ = size;
}

std::optional<BandDeflater::Band> BandDeflater::End(bool last)
{
    // A sync flush ends the band on a byte boundary, so the next band's bytes can follow directly;
    // the last band gets the final block instead.
    if (!Deflate({}, last ? Z_FINISH : Z_SYNC_FLUSH)) {
        return std::nullopt;
    }
    band_.bytes.assign(output_.get(), output_.get() + used_);
    ready_ = false;
    return std::move(band_);
}

int DeflateBandCount(std::size_t size, std::size_t minimumBand)
{
    // For example, 10 MiB with minimumBand 4 MiB gives 2 bands, and 3 MiB gives 0, which is
    // clamped to 1. A minimumBand of 0 asks for one band per byte, clamped to INT_MAX.
    const std::size_t bands = minimumBand == 0 ? size : size / minimumBand;
    return static_cast<int>(std::clamp<std::size_t>(bands, 1, INT_MAX));
}

std::optional<std::vector<std::uint8_t>> DeflateBands(
    int bandCount, int workers, const std::function<bool(int band, BandDeflater& deflater)>& fill)
{
    const int count = std::max(bandCount, 1);
    std::vector<std::optional<BandDeflater::Band>> bands(static_cast<std::size_t>(count));
    std::atomic<int> next{0};
    const int members = std::clamp(workers, 1, count);
    // The members' zlib state in one block: where the process has image memory it gave back, the
    // block comes from it, and the state then costs no fresh pages.
    const ZeroedBlock states(static_cast<std::size_t>(members) * BandDeflater::kStateBytes);
    RunTeam(members, WorkerThreadPriority.Get(), [&](int member) {
        try {
            std::span<std::uint8_t> memory;
            if (states.Data() != nullptr) {
                memory = {states.Data() + static_cast<std::size_t>(member) * BandDeflater::kStateBytes,
                          BandDeflater::kStateBytes};
            }
            BandDeflater deflater(memory);
            // Band numbers are claimed in rising order but finish in any order. A band whose fill
            // fails stays empty and the worker goes on to the next. A bad_alloc ends only this
            // member's loop, and the other members keep claiming bands.
            for (int band = next++; band < count; band = next++) {
                if (fill(band, deflater)) {
                    bands[static_cast<std::size_t>(band)] = deflater.End(band + 1 == count);
                }
            }
        } catch (const std::bad_alloc&) {
            // The bands not made stay empty.
        }
    });
    if (!std::all_of(bands.begin(), bands.end(), [](const auto& b) { return b.has_value(); })) {
        return std::nullopt;
    }
    std::size_t total = 6;
    for (const auto& b : bands) {
        total += b->bytes.size();
    }
    std::vector<std::uint8_t> out;
    out.reserve(total);
    AppendZlibHeader(out);
    // adler32_combine needs each band's uncompressed length. Combining in band order gives the
    // check of all the data joined together.
    uLong adler = adler32_z(0, nullptr, 0);
    for (const auto& b : bands) {
        out.insert(out.end(), b->bytes.begin(), b->bytes.end());
        adler = adler32_combine(adler, b->adler, static_cast<z_off_t>(b->length));
    }
    // The trailer is written most significant byte first, as a zlib stream requires.
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>(adler >> shift));
    }
    return out;
}

}  // namespace Brisol
