/*
 * Tests StackSizedThread, whose Start runs a callable on a new thread with a requested stack size
 * and reports whether it started, with Joinable and Join working as in std::thread. One object
 * holds at most one thread: a second Start is refused until Join, and move construction and move
 * assignment hand the thread on, leaving the source not joinable. The stack size is read back from
 * inside the thread through the GNU extension pthread_getattr_np.
 */
#include <gtest/gtest.h>

#include <pthread.h>

#include <cstddef>
#include <thread>
#include <utility>

#include "core/StackSizedThread.h"

namespace Brisol {
namespace {

// The stack size of the calling thread, 0 when it cannot be read.
std::size_t OwnStackBytes()
{
    pthread_attr_t attributes;
    // On failure the attributes were never filled in, so this returns before pthread_attr_destroy.
    if (pthread_getattr_np(pthread_self(), &attributes) != 0) {
        return 0;
    }
    std::size_t bytes = 0;
    // The result is not checked; if the call fails, bytes stays 0 and the size check fails.
    pthread_attr_getstacksize(&attributes, &bytes);
    pthread_attr_destroy(&attributes);
    return bytes;
}

TEST(StackSizedThread, RunsTheBodyOnANewThreadWithTheAskedStack)
{
    // 1 MiB and 3 MiB: the thread must see exactly the asked stack size, not just at least that
    // much.
    for (const std::size_t asked : {std::size_t{1} << 20, std::size_t{3} << 20}) {
        std::size_t seen = 0;
        std::thread::id ranOn;
        StackSizedThread thread;
        ASSERT_TRUE(thread.Start(
            [&] {
                seen = OwnStackBytes();
                ranOn = std::this_thread::get_id();
            },
            asked));
        EXPECT_TRUE(thread.Joinable());
        thread.Join();
        EXPECT_FALSE(thread.Joinable());
        EXPECT_EQ(seen, asked);
        EXPECT_NE(ranOn, std::this_thread::get_id());
    }
}

TEST(StackSizedThread, HoldsOneThreadAtATimeAndHandsItOnWhenMoved)
{
    int runs = 0;
    StackSizedThread first;
    ASSERT_TRUE(first.Start([&runs] { ++runs; }, 1 << 20));
    // Refused while the first thread is still held, even if it has already finished, so runs ends
    // at 1 after the join.
    EXPECT_FALSE(first.Start([&runs] { ++runs; }, 1 << 20)) << "a second start while the first is held";
    StackSizedThread second(std::move(first));
    EXPECT_FALSE(first.Joinable());
    ASSERT_TRUE(second.Joinable());
    second.Join();
    EXPECT_EQ(runs, 1);
    ASSERT_TRUE(second.Start([&runs] { ++runs; }, 1 << 20)) << "free again after the join";
    // Move assignment into the moved-from, empty object takes over the new thread.
    first = std::move(second);
    first.Join();
    EXPECT_EQ(runs, 2);
}

}  // namespace
}  // namespace Brisol
