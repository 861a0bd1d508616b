#pragma once
// The shared background of the program's dialogs: each dialog takes the colour and the fixed flag
// once, when it is built, so a dialog that is open while they change keeps its colour.
#include <cstdint>

namespace Brisol {

struct DialogBackground {
    std::uint32_t colour = 0;  // 0x00BBGGRR
    bool fixed = false;        // false: the dialog paints as a plain one
    std::uint32_t textColour = 0;

    // The process-wide colour and flag as they stand now.
    static DialogBackground Current();

    int Red() const { return static_cast<int>(colour & 0xFFU); }
    int Green() const { return static_cast<int>((colour >> 8) & 0xFFU); }
    int Blue() const { return static_cast<int>((colour >> 16) & 0xFFU); }
};

}  // namespace Brisol
