/*
 * Caches shape masks by key and stamps them onto 24-bit pixel surfaces. Find builds a mask only
 * when its key is missing from the cache. Apply copies a mask's covered pixels in one colour at a
 * given point.
 */
#include "platform/qt/ShapeStamps.h"

#include <cstdint>
#include <utility>

namespace Brisol {

std::size_t ShapeStamps::KeyHash::operator()(const Key& key) const
{
    // FNV-1a over the values.
    std::uint64_t hash = 14695981039346656037ULL;
    for (const int value : key) {
        // Each value is mixed in whole as 32 bits rather than byte by byte, so a negative value
        // hashes by its bit pattern.
        hash = (hash ^ static_cast<std::uint32_t>(value)) * 1099511628211ULL;
    }
    return static_cast<std::size_t>(hash);
}

const ShapeStamps::Stamp& ShapeStamps::Find(const Key& key, const std::function<Stamp()>& make)
{
    const auto found = stamps_.find(key);
    if (found != stamps_.end()) {
        return found->second;
    }
    // Clearing drops every stamp, so a reference returned by an earlier Find becomes invalid once
    // the cache fills and is cleared.
    if (stamps_.size() >= kMaxStamps) {
        stamps_.clear();
    }
    return stamps_.emplace(key, make()).first->second;
}

void ShapeStamps::Apply(const Stamp& stamp, const PixelSurface& surface, CanvasPoint at, ColorRef colour)
{
    const std::uint8_t bgr[3] = {static_cast<std::uint8_t>(BlueOf(colour)), static_cast<std::uint8_t>(GreenOf(colour)),
                                static_cast<std::uint8_t>(RedOf(colour))};
    const int left = at.x + stamp.from.x;
    const int top = at.y + stamp.from.y;
    // The mask's size is asked once: QImage's accessors are calls into the library, not inline.
    const int width = stamp.mask.width();
    const int height = stamp.mask.height();
    for (int y = 0; y < height; ++y) {
        const uchar* coverage = stamp.mask.constScanLine(y);
        std::uint8_t* row = surface.bits + static_cast<std::ptrdiff_t>(top + y) * surface.stride + 3 * left;
        for (int x = 0; x < width; ++x) {
            // Any non-zero coverage writes the full colour, with no blending.
            if (coverage[x] != 0) {
                std::uint8_t* pixel = row + 3 * x;
                pixel[0] = bgr[0];
                pixel[1] = bgr[1];
                pixel[2] = bgr[2];
            }
        }
    }
}

}  // namespace Brisol
