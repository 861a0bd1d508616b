#include <gtest/gtest.h>

#include "render/GraphBitmap.h"
#include "render/MemoryBudget.h"

namespace Brisol {
namespace {

// Restores the measured headroom however the test ends.
struct BudgetOverride {
    explicit BudgetOverride(std::uint64_t bytes) { SetMemoryBudgetOverride(bytes); }
    ~BudgetOverride() { SetMemoryBudgetOverride(std::nullopt); }
};

TEST(MemoryBudget, LayersBeyondTheBudgetAreRefused)
{
    GraphBitmap renderer;
    {
        // Three 100 x 100 layers take 3 x 30000 bytes; a budget of 100000 leaves 75000 for them.
        const BudgetOverride budget(100000);
        EXPECT_FALSE(renderer.AllocateLayers(100, 100));
        EXPECT_EQ(renderer.MemoryFailureLevel(), 3);
        EXPECT_TRUE(renderer.AllocateLayers(80, 80)) << "3 x 19200 bytes fit";
    }
    EXPECT_TRUE(renderer.AllocateLayers(100, 100));
    EXPECT_GT(ProcessMemoryHeadroom(), 0u);
    EXPECT_TRUE(FitsMemoryBudget(1 << 20));
}

}  // namespace
}  // namespace Brisol
