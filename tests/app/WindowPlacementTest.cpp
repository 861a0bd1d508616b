// The main window's first placement from the stored record.
#include <gtest/gtest.h>

#include <vector>

#include "app/window/WindowPlacement.h"

namespace Brisol {
namespace {

// Lays out eleven 32-bit fields in the order EncodePlacement writes them: length 44, flags, show,
// minX -1, minY -2, maxX 3, maxY 4, left 100, top 50, right 900, bottom -700, which makes 44
// bytes.
std::vector<unsigned char> Record(std::uint32_t flags, std::uint32_t show, std::size_t size = 44)
{
    const std::int32_t fields[] = {44, static_cast<std::int32_t>(flags), static_cast<std::int32_t>(show), -1, -2, 3, 4,
                                   100, 50, 900, -700};
    std::vector<unsigned char> bytes;
    for (const std::int32_t field : fields) {
        for (int shift = 0; shift < 32; shift += 8) {
            // Least significant byte first, so -700, as 0xFFFFFD44, is pushed as 44, FD, FF, FF.
            bytes.push_back(static_cast<unsigned char>(static_cast<std::uint32_t>(field) >> shift));
        }
    }
    // Truncates or pads with zeros: size 43 drops the last byte of bottom, and size 60 adds
    // sixteen zero bytes.
    bytes.resize(size, 0);
    return bytes;
}

TEST(WindowPlacement, TheStoredShowCommandAndTheMinimiseRule)
{
    struct Case {
        std::uint32_t flags;
        std::uint32_t show;
        int showCommand;
        std::uint32_t flagsAfter;
    };
    // Each case is stored flags, stored show, expected command and expected flags. Shows 6 and 2
    // give 3 when flags is 2 and 9 otherwise, with flags kept. Shows 1, 3 and 9 pass through, and
    // flags become 1.
    for (const Case& c : {Case{2, 6, 3, 2}, Case{2, 2, 3, 2}, Case{0, 6, 9, 0}, Case{1, 2, 9, 1}, Case{0, 1, 1, 1},
                          Case{2, 3, 3, 1}, Case{0, 9, 9, 1}}) {
        const PlacementChoice choice = ChoosePlacement(Record(c.flags, c.show));
        EXPECT_TRUE(choice.stored);
        EXPECT_EQ(choice.showCommand, c.showCommand) << c.flags << " " << c.show;
        EXPECT_EQ(choice.placement.flags, c.flagsAfter) << c.flags << " " << c.show;
        // The returned placement's own show field is zeroed; the chosen command is carried only in
        // choice.showCommand.
        EXPECT_EQ(choice.placement.showCommand, 0u);
        EXPECT_EQ(choice.placement.left, 100);
        EXPECT_EQ(choice.placement.bottom, -700);
        EXPECT_EQ(choice.placement.minX, -1);
    }
    EXPECT_TRUE(ChoosePlacement(Record(0, 1, 60)).stored);  // a longer record is read as one
}

TEST(WindowPlacement, AShortRecordGivesTheDefaultMaximised)
{
    // Both sizes are shorter than 44 bytes, so the stored record is passed over for the default.
    for (const std::size_t size : {std::size_t{0}, std::size_t{43}}) {
        const PlacementChoice choice = ChoosePlacement(Record(0, 1, size));
        EXPECT_FALSE(choice.stored);
        EXPECT_EQ(choice.showCommand, 3);
        EXPECT_EQ(choice.placement.length, 44u);
        EXPECT_EQ(choice.placement.flags, 1u);
        EXPECT_EQ(choice.placement.showCommand, 0u);
        EXPECT_EQ(choice.placement.left, 10);
        EXPECT_EQ(choice.placement.top, 10);
        EXPECT_EQ(choice.placement.right, 970);
        EXPECT_EQ(choice.placement.bottom, 710);
        EXPECT_EQ(choice.placement.maxX, 0);
    }
}

TEST(WindowPlacement, TheRecordWrittenAtCloseIsTheOneReadAtStart)
{
    WindowPlacement place;
    place.flags = 2;
    place.showCommand = 6;
    place.minX = -1;
    place.minY = -2;
    place.maxX = 3;
    place.maxY = 4;
    place.left = 100;
    place.top = 50;
    place.right = 900;
    place.bottom = -700;
    EXPECT_EQ(EncodePlacement(place), Record(2, 6));
}

}  // namespace
}  // namespace Brisol
