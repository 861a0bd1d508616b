#include "render/BandedDeflate.h"

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <new>

#include "core/CMultiThreadArray.h"
#include "core/ProcessSharedValues.h"

namespace Brisol {
namespace {

constexpr int kWindowBits = 15;
constexpr std::size_t kWindowBytes = std::size_t{1} << kWindowBits;
constexpr int kMemoryLevel = 8;
// zlib takes at most this many bytes in one call.
constexpr std::size_t kLargestCall = std::size_t{1} << 30;

struct Band {
    // Left uninitialised: only the pages deflate writes are ever touched.
    std::unique_ptr<std::uint8_t[]> bytes;
    std::size_t capacity = 0;
    std::size_t size = 0;
    uLong adler = 0;
    bool done = false;
};

// Makes room for at least `room` more bytes after the band's first `used` ones.
void Reserve(Band& band, std::size_t used, std::size_t room)
{
    if (band.capacity - used >= room) {
        return;
    }
    const std::size_t capacity = std::max(band.capacity * 2, used + room);
    auto bytes = std::make_unique_for_overwrite<std::uint8_t[]>(capacity);
    std::copy_n(band.bytes.get(), used, bytes.get());
    band.bytes = std::move(bytes);
    band.capacity = capacity;
}

// Deflates one band into band.bytes as raw deflate data that ends with a sync flush, or when `last`
// with the final block. `dictionary` is the data just before the band.
bool DeflateBand(std::span<const std::uint8_t> dictionary, std::span<const std::uint8_t> data, bool last, Band& band)
{
    z_stream z{};
    if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -kWindowBits, kMemoryLevel, Z_FILTERED) != Z_OK) {
        return false;
    }
    bool ok = dictionary.empty() ||
              deflateSetDictionary(&z, dictionary.data(), static_cast<uInt>(dictionary.size())) == Z_OK;
    Reserve(band, 0, deflateBound(&z, static_cast<uLong>(std::min(data.size(), kLargestCall))) + 64);
    std::size_t used = 0;
    std::size_t offered = 0;
    int result = Z_OK;
    while (ok) {
        const std::size_t take = std::min(data.size() - offered, kLargestCall);
        z.next_in = const_cast<Bytef*>(data.data() + offered);
        z.avail_in = static_cast<uInt>(take);
        offered += take;
        const int flush = offered < data.size() ? Z_NO_FLUSH : last ? Z_FINISH : Z_SYNC_FLUSH;
        // Output space left over means deflate took the input and gave all it had for the flush.
        do {
            Reserve(band, used, 64);
            z.next_out = band.bytes.get() + used;
            z.avail_out = static_cast<uInt>(std::min<std::size_t>(band.capacity - used, UINT_MAX));
            const uInt room = z.avail_out;
            result = deflate(&z, flush);
            used += room - z.avail_out;
        } while (result != Z_STREAM_ERROR && z.avail_out == 0);
        ok = result != Z_STREAM_ERROR;
        if (offered == data.size()) {
            break;
        }
    }
    ok = ok && (!last || result == Z_STREAM_END);
    deflateEnd(&z);
    band.size = used;
    band.adler = adler32_z(adler32_z(0, nullptr, 0), data.data(), data.size());
    return ok;
}

// The two header bytes of a zlib stream with a 32 KiB window at the default level.
void AppendZlibHeader(std::vector<std::uint8_t>& out)
{
    constexpr unsigned kMethodAndWindow = Z_DEFLATED | ((kWindowBits - 8) << 4);
    constexpr unsigned kDefaultLevelFlag = 2;
    unsigned header = (kMethodAndWindow << 8) | (kDefaultLevelFlag << 6);
    header += 31 - header % 31;
    out.push_back(static_cast<std::uint8_t>(header >> 8));
    out.push_back(static_cast<std::uint8_t>(header & 0xFF));
}

}  // namespace

int DeflateBandCount(std::size_t size, int workers, std::size_t minimumBand)
{
    const std::size_t bySize = minimumBand == 0 ? size : size / minimumBand;
    return static_cast<int>(std::clamp<std::size_t>(bySize, 1, static_cast<std::size_t>(std::max(workers, 1))));
}

std::optional<std::vector<std::uint8_t>> DeflateInBands(std::span<const std::uint8_t> data, int bands, int workers)
{
    const std::size_t count =
        std::clamp<std::size_t>(static_cast<std::size_t>(std::max(bands, 1)), 1, std::max<std::size_t>(data.size(), 1));
    const auto bandStart = [&](std::size_t band) { return data.size() * band / count; };
    std::vector<Band> parts(count);
    RunSelfServedLoop(workers, WorkerThreadPriority.Get(), static_cast<int>(count), [&](int index) {
        const auto band = static_cast<std::size_t>(index);
        const std::size_t first = bandStart(band);
        const std::size_t primed = std::min(first, kWindowBytes);
        try {
            parts[band].done = DeflateBand(data.subspan(first - primed, primed),
                                           data.subspan(first, bandStart(band + 1) - first), band + 1 == count,
                                           parts[band]);
        } catch (const std::bad_alloc&) {
            parts[band].done = false;
        }
    });
    if (!std::all_of(parts.begin(), parts.end(), [](const Band& b) { return b.done; })) {
        return std::nullopt;
    }
    std::size_t total = 6;
    for (const Band& b : parts) {
        total += b.size;
    }
    std::vector<std::uint8_t> out;
    out.reserve(total);
    AppendZlibHeader(out);
    uLong adler = adler32_z(0, nullptr, 0);
    for (std::size_t band = 0; band < count; ++band) {
        out.insert(out.end(), parts[band].bytes.get(), parts[band].bytes.get() + parts[band].size);
        adler = adler32_combine(adler, parts[band].adler, static_cast<z_off_t>(bandStart(band + 1) - bandStart(band)));
    }
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>(adler >> shift));
    }
    return out;
}

}  // namespace Brisol
