/*
 * Checks the thread-sharing helpers. MProcessAccData and MThreadAccData guard a value so that Get,
 * Set and Modify each see or change it whole. MThreadFlag keeps a busy mark and a separate number.
 * CountSubThreadN counts entered sub-threads and lets a waiter block until the count is zero. The
 * process-wide shared values start at fixed defaults.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <utility>

#include "core/CountSubThreadN.h"
#include "core/MThreadAccData.h"
#include "core/MThreadFlag.h"
#include "core/ProcessSharedValues.h"

namespace Brisol {
namespace {

TEST(MThreadAccData, LockedIncrementsFromTwoThreadsAllCount)
{
    MProcessAccData<int> shared(0);
    const auto addMillion = [&shared] {
        for (int i = 0; i < 1000000; ++i) {
            // Each increment reads and writes inside Modify; the total reaches 2,000,000 only if
            // no increment is lost.
            shared.Modify([](int& value) { ++value; });
        }
    };
    std::thread first(addMillion);
    std::thread second(addMillion);
    first.join();
    second.join();
    EXPECT_EQ(shared.Get(), 2000000);
}

TEST(MThreadAccData, AReaderSeesWholeTextsOnly)
{
    const std::string oldText(4096, 'a');
    const std::string newText(8192, 'b');
    MThreadAccData<std::string> text(oldText);
    std::atomic<bool> done{false};
    std::thread writer([&] {
        for (int i = 0; i < 2000; ++i) {
            // The writer alternates texts of different lengths and letters, so a read caught
            // mid-write would match neither.
            text.Set(i % 2 == 0 ? newText : oldText);
        }
        done = true;
    });
    int mixtures = 0;
    while (!done) {
        const std::string seen = text.Get();
        // The bool adds 1 for each mixed or partial text seen.
        mixtures += seen != oldText && seen != newText;
    }
    writer.join();
    EXPECT_EQ(mixtures, 0);
}

TEST(MThreadAccData, CompoundStepAnswersWhatItSaw)
{
    MThreadAccData<bool> flag(true);
    // Modify hands back what the function returns, here the value from before it was cleared.
    const bool wasSet = flag.Modify([](bool& value) { return std::exchange(value, false); });
    EXPECT_TRUE(wasSet);
    EXPECT_FALSE(flag.Get());
}

// The shared values as the program finds them: read by this file's static initialisation, before
// main and before any test has changed them, whatever order the tests run in.
struct SharedValuesAtStart {
    int dataVersion = DataVersion.Get();
    int workerCount = WorkerThreadCount.Get();
    int workerPriority = WorkerThreadPriority.Get();
    bool tablesReplaced = ColorMatchingTablesReplaced.Get();
};
const SharedValuesAtStart kAtStart;

TEST(ProcessSharedValues, StartWithTheirDefaults)
{
    EXPECT_EQ(kAtStart.dataVersion, 0);
    EXPECT_EQ(kAtStart.workerCount, 1);
    EXPECT_EQ(kAtStart.workerPriority, 0);
    EXPECT_FALSE(kAtStart.tablesReplaced);
}

TEST(MThreadFlag, BusyMarkRefusesReentryUntilCleared)
{
    MThreadFlag flag;
    EXPECT_FALSE(flag.IsBusy());
    EXPECT_TRUE(flag.TryMarkBusy());
    EXPECT_FALSE(flag.TryMarkBusy()) << "a nested attempt on the same thread finds the mark set";
    EXPECT_TRUE(flag.IsBusy());
    flag.ClearBusy();
    EXPECT_TRUE(flag.TryMarkBusy());

    // The number starts at 0 and is kept apart from the busy mark.
    EXPECT_EQ(flag.Flag(), 0);
    flag.SetFlag(3);
    EXPECT_EQ(flag.Flag(), 3);
}

TEST(CountSubThreadN, WaitReturnsOnceEverySubThreadHasLeft)
{
    CountSubThreadN counter;
    counter.WaitForNone();  // returns at once at 0

    std::atomic<bool> release{false};
    // Entering before the sub-thread and the waiter start makes the count 1 already, so the waiter
    // cannot return early at 0.
    counter.Enter();
    std::thread sub([&] {
        while (!release) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        counter.Leave();
    });
    std::atomic<bool> waited{false};
    std::thread waiter([&] {
        counter.WaitForNone();
        waited = true;
    });
    // The pause gives the waiter time to return too soon, if it would.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(waited) << "the wait goes on while a sub-thread runs";
    EXPECT_EQ(counter.Count(), 1);
    // Releasing lets the sub-thread call Leave, which brings the count to 0 and ends the wait.
    release = true;
    sub.join();
    waiter.join();
    EXPECT_TRUE(waited);
    EXPECT_EQ(counter.Count(), 0);
}

}  // namespace
}  // namespace Brisol
