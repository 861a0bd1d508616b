#pragma once
// The main window's stored placement ("FormWndPosition" / "Place"): a 44-byte record of eleven
// little-endian 32-bit fields, and the show command the window first takes.
#include <cstdint>
#include <span>
#include <vector>

namespace Brisol {

struct WindowPlacement {
    static constexpr std::size_t kBytes = 44;
    static constexpr int kHide = 0;
    static constexpr int kShowNormal = 1;
    static constexpr int kShowMinimized = 2;
    static constexpr int kMaximize = 3;
    static constexpr int kMinimize = 6;
    static constexpr int kRestore = 9;
    static constexpr std::uint32_t kSetMinPosition = 1;
    static constexpr std::uint32_t kRestoreToMaximized = 2;

    std::uint32_t length = kBytes;
    std::uint32_t flags = kSetMinPosition;
    std::uint32_t showCommand = kHide;
    std::int32_t minX = 0, minY = 0, maxX = 0, maxY = 0;
    std::int32_t left = 10, top = 10, right = 970, bottom = 710;
};

struct PlacementChoice {
    WindowPlacement placement;  // applied to the main window, which stays hidden until shown
    int showCommand = WindowPlacement::kMaximize;  // how the window is first shown
    bool stored = false;        // the placement came from the settings
};

// A stored record of at least 44 bytes is used, hidden: a minimised window comes back maximised
// when it had been maximised before (flags 2), else restored; any other show command is kept and
// the flags become 1. A shorter record gives the default (10, 10)-(970, 710), maximised.
PlacementChoice ChoosePlacement(std::span<const unsigned char> stored);

// The 44 bytes stored for `placement`.
std::vector<unsigned char> EncodePlacement(const WindowPlacement& placement);

}  // namespace Brisol
