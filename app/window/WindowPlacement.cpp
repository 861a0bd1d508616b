/*
 * Converts between the window placement record and its 44-byte little-endian form, and turns a
 * stored record into the placement and first show command of the main window. EncodePlacement
 * writes all eleven fields in order. ChoosePlacement reads back every field but the length, which
 * keeps its default.
 */
#include "app/window/WindowPlacement.h"

namespace Brisol {

namespace {

// Reads the index-th 32-bit field, least significant byte first; ChoosePlacement checks the size
// first, and its largest index, 10, reads bytes 40 to 43.
std::uint32_t Field(std::span<const unsigned char> bytes, std::size_t index)
{
    const std::size_t at = index * 4;
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

}  // namespace

std::vector<unsigned char> EncodePlacement(const WindowPlacement& placement)
{
    const std::uint32_t fields[] = {placement.length,
                                    placement.flags,
                                    placement.showCommand,
                                    static_cast<std::uint32_t>(placement.minX),
                                    static_cast<std::uint32_t>(placement.minY),
                                    static_cast<std::uint32_t>(placement.maxX),
                                    static_cast<std::uint32_t>(placement.maxY),
                                    static_cast<std::uint32_t>(placement.left),
                                    static_cast<std::uint32_t>(placement.top),
                                    static_cast<std::uint32_t>(placement.right),
                                    static_cast<std::uint32_t>(placement.bottom)};
    std::vector<unsigned char> bytes;
    bytes.reserve(WindowPlacement::kBytes);
    for (const std::uint32_t field : fields) {
        // Shifts of 0, 8, 16 and 24 emit the lowest byte first, so a field of 0x0102 becomes 02 01
        // 00 00.
        for (int shift = 0; shift < 32; shift += 8) {
            bytes.push_back(static_cast<unsigned char>(field >> shift));
        }
    }
    return bytes;
}

PlacementChoice ChoosePlacement(std::span<const unsigned char> stored)
{
    PlacementChoice choice;
    // A short or empty record leaves the defaults: shown maximised and not marked as stored.
    if (stored.size() < WindowPlacement::kBytes) {
        return choice;
    }
    WindowPlacement& place = choice.placement;
    place.flags = Field(stored, 1);
    place.showCommand = Field(stored, 2);
    // Fields 3 to 10 fill these eight coordinates in this order, cast back to signed values.
    std::int32_t* const points[] = {&place.minX, &place.minY, &place.maxX,  &place.maxY,
                                    &place.left, &place.top,  &place.right, &place.bottom};
    for (std::size_t i = 0; i < std::size(points); ++i) {
        *points[i] = static_cast<std::int32_t>(Field(stored, 3 + i));
    }
    if (place.showCommand == WindowPlacement::kMinimize || place.showCommand == WindowPlacement::kShowMinimized) {
        // Example: a show command of 2 with flags 2 gives kMaximize; with flags 0 it gives
        // kRestore.
        choice.showCommand = place.flags == WindowPlacement::kRestoreToMaximized ? WindowPlacement::kMaximize
                                                                                 : WindowPlacement::kRestore;
    } else {
        // Any other show command, such as 1 or 3, is kept as the first show command, and the flags
        // reset to kSetMinPosition.
        place.flags = WindowPlacement::kSetMinPosition;
        choice.showCommand = static_cast<int>(place.showCommand);
    }
    // The placement itself is applied hidden; the window first appears through choice.showCommand.
    place.showCommand = WindowPlacement::kHide;
    choice.stored = true;
    return choice;
}

}  // namespace Brisol
