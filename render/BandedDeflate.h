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
#include <optional>
#include <span>
#include <vector>

namespace Brisol {

// The number of bands for `size` bytes on `workers` workers: one per worker, but none under
// `minimumBand` bytes (a single band for anything smaller than two of them).
int DeflateBandCount(std::size_t size, int workers, std::size_t minimumBand);

// The zlib stream of `data` cut into `bands` bands of about equal size (at least one), deflated on
// `workers` workers (the calling thread one of them; all on it with one worker). Nothing when zlib
// or the memory fails.
std::optional<std::vector<std::uint8_t>> DeflateInBands(std::span<const std::uint8_t> data, int bands, int workers);

}  // namespace Brisol
