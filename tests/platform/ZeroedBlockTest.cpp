#include "platform/ZeroedBlock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>

namespace Brisol {
namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;

bool AllZero(const ZeroedBlock& block)
{
    return std::all_of(block.Data(), block.Data() + block.Size(), [](std::uint8_t b) { return b == 0; });
}

// Small blocks come from the heap, larger ones from the page mapping: both zeroed and writable,
// and a move leaves one owner.
TEST(ZeroedBlock, SmallAndLargeBlocksAreZeroedAndOwnedOnce)
{
    for (const std::size_t size : {std::size_t{1}, std::size_t{4096}, std::size_t{300} << 10, std::size_t{5} << 20}) {
        ZeroedBlock block(size);
        ASSERT_NE(block.Data(), nullptr) << size;
        ASSERT_EQ(block.Size(), size);
        EXPECT_TRUE(AllZero(block)) << size;
        block.Data()[size - 1] = 7;
        ZeroedBlock moved(std::move(block));
        EXPECT_EQ(block.Data(), nullptr);
        EXPECT_EQ(block.Size(), 0u);
        EXPECT_EQ(block.Pieces(), 0u);
        EXPECT_EQ(moved.Data()[size - 1], 7);
        ZeroedBlock other(16);
        other = std::move(moved);
        EXPECT_EQ(other.Size(), size);
    }
    EXPECT_EQ(ZeroedBlock(0).Data(), nullptr);
}

// Memory a block gave back serves the next blocks, smaller or equal, cleared again: a block
// written all over and dropped leaves no byte behind in the ones made after it.
TEST(ZeroedBlock, BlocksMadeFromGivenBackMemoryAreZeroed)
{
    for (const std::size_t first : {std::size_t{6} << 20, (std::size_t{24} << 20) + 12345}) {
        {
            ZeroedBlock dirty(first);
            ASSERT_NE(dirty.Data(), nullptr);
            std::fill(dirty.Data(), dirty.Data() + first, std::uint8_t{0xA5});
        }
        for (const std::size_t next : {first, std::size_t{300} << 10, kHugePage + 1, std::size_t{3} << 20}) {
            ZeroedBlock block(next);
            ASSERT_NE(block.Data(), nullptr) << next;
            for (std::size_t i = 0; i < block.Pieces(); ++i) {
                block.MapPiece(i);
            }
            EXPECT_TRUE(AllZero(block)) << first << " then " << next;
            std::fill(block.Data(), block.Data() + next, std::uint8_t{0x5A});
        }
    }
}

// A mapped block starts on a huge-page boundary and its pieces cover it whole, so that no part of
// it falls back to small pages; mapping a piece (or one past the end) changes no byte. Heap blocks
// (every block under AddressSanitizer) have no pieces.
TEST(ZeroedBlock, MappedBlocksLieOnWholeHugePages)
{
    struct Case {
        std::size_t size;
        std::size_t pieces;  // when mapped
    };
    for (const Case c : {Case{4096, 0}, Case{std::size_t{300} << 10, 1}, Case{kHugePage, 1}, Case{kHugePage + 1, 2},
                         Case{(std::size_t{24} << 20) + 12345, 13}}) {
        const ZeroedBlock block(c.size);
        ASSERT_NE(block.Data(), nullptr) << c.size;
        if (block.Pieces() == 0) {
            continue;
        }
        EXPECT_EQ(block.Pieces(), c.pieces) << c.size;
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block.Data()) % kHugePage, 0u) << c.size;
        for (std::size_t i = 0; i <= block.Pieces(); ++i) {
            block.MapPiece(i);
        }
        EXPECT_TRUE(AllZero(block)) << c.size;
    }
}

}  // namespace
}  // namespace Brisol
