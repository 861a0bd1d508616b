#pragma once
// Three R, G, B rows of a byte box and a bar each, bound to a colour (0x00BBGGRR): a bar at the
// top stands for 255.
#include <array>
#include <cstdint>
#include <string>

#include "controls/BoundScrollBars.h"
#include "controls/EditBoxLogic.h"

namespace Brisol {

class ColorEditRows {
public:
    ColorEditRows();
    ColorEditRows(const ColorEditRows&) = delete;
    ColorEditRows& operator=(const ColorEditRows&) = delete;

    // Takes the channels from the bound colour and places bars and boxes ("%3d").
    void Update();
    // The user moved channel i's bar: answers the channel's new value; the bound colour follows.
    int OnScroll(int channel, ScrollCode code, int thumb);
    // A box committed: the bound colour follows the channels.
    void ChannelsChanged();
    // A colour picked in the colour dialog.
    void SetColour(std::uint32_t colour);
    std::uint32_t Colour() const;

    std::uint32_t* bound = nullptr;  // kept alive by the owner
    std::array<unsigned char, 3> channels{};
    std::array<VBindScrollBar, 3> bars;
    std::array<ByteEditBoxLogic, 3> boxes;
};

}  // namespace Brisol
