#include "platform/ZeroedBlock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace Brisol {
namespace {

bool AllZero(const ZeroedBlock& block)
{
    return std::all_of(block.Data(), block.Data() + block.Size(), [](std::uint8_t b) { return b == 0; });
}

// Small blocks come from the heap, large ones from the page mapping: both zeroed and writable,
// and a move leaves one owner.
TEST(ZeroedBlock, SmallAndLargeBlocksAreZeroedAndOwnedOnce)
{
    for (const std::size_t size : {std::size_t{1}, std::size_t{4096}, std::size_t{5} << 20}) {
        ZeroedBlock block(size);
        ASSERT_NE(block.Data(), nullptr) << size;
        ASSERT_EQ(block.Size(), size);
        EXPECT_TRUE(AllZero(block)) << size;
        block.Data()[size - 1] = 7;
        ZeroedBlock moved(std::move(block));
        EXPECT_EQ(block.Data(), nullptr);
        EXPECT_EQ(block.Size(), 0u);
        EXPECT_EQ(moved.Data()[size - 1], 7);
        ZeroedBlock other(16);
        other = std::move(moved);
        EXPECT_EQ(other.Size(), size);
    }
    EXPECT_EQ(ZeroedBlock(0).Data(), nullptr);
}

}  // namespace
}  // namespace Brisol
