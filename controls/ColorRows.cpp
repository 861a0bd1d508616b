/*
 * Keeps three channel bytes in step with a bound colour, three bars and three boxes. Update reads
 * the bound colour into the channels. SetColour, OnScroll and the boxes' commits change the
 * channels, and ChannelsChanged writes them back to the bound colour.
 */
#include "controls/ColorRows.h"

#include <algorithm>

#include "core/CFormat.h"

namespace Brisol {

ColorEditRows::ColorEditRows()
{
    // Each box writes its own channel byte and moves its own bar when it commits.
    for (std::size_t i = 0; i < 3; ++i) {
        bars[i].SetLinearRange(0, 255);
        boxes[i].bound = &channels[i];
        boxes[i].scrollBar = &bars[i];
    }
}

void ColorEditRows::SetColour(std::uint32_t colour)
{
    for (std::size_t i = 0; i < 3; ++i) {
        channels[i] = static_cast<unsigned char>((colour >> (8 * i)) & 0xFFU);
    }
    // The bound colour is written before Update, which would otherwise reload the old colour over
    // the new channels.
    ChannelsChanged();
    Update();
}

std::uint32_t ColorEditRows::Colour() const
{
    return static_cast<std::uint32_t>(channels[0]) | static_cast<std::uint32_t>(channels[1]) << 8 |
           static_cast<std::uint32_t>(channels[2]) << 16;
}

void ColorEditRows::Update()
{
    if (bound != nullptr) {
        for (std::size_t i = 0; i < 3; ++i) {
            channels[i] = static_cast<unsigned char>((*bound >> (8 * i)) & 0xFFU);
        }
    }
    for (std::size_t i = 0; i < 3; ++i) {
        bars[i].SetLogicalPosition(channels[i]);
        boxes[i].ShowText(CFormat("%3d", channels[i]));
    }
}

void ColorEditRows::ChannelsChanged()
{
    if (bound != nullptr) {
        *bound = Colour();
    }
}

int ColorEditRows::OnScroll(int channel, ScrollCode code, int thumb)
{
    const auto i = static_cast<std::size_t>(std::clamp(channel, 0, 2));
    // A bar's value is 255 minus its position. Position 55 is value 200; PageUp gives 210, stored
    // as position 45.
    const int value = static_cast<int>(
        std::clamp<long long>(ScrollTarget(code, 255 - bars[i].position, {1, 10, 255, 0, 255 - thumb}), 0, 255));
    bars[i].position = 255 - value;
    channels[i] = static_cast<unsigned char>(value);
    boxes[i].ShowText(CFormat("%d", value));
    ChannelsChanged();
    return value;
}

}  // namespace Brisol
