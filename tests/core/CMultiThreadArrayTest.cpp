#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <fstream>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/CMultiThreadArray.h"

namespace Brisol {
namespace {

TEST(CMultiThreadArray, AnEmptyPoolStartsAndStopsWithoutThreads)
{
    CMultiThreadArray pool;
    EXPECT_TRUE(pool.Start({}, 0));
    EXPECT_EQ(pool.TakeIdleWorker(), -1);
    pool.WaitAllIdle();
    pool.StopAll();
}

TEST(CMultiThreadArray, StartClampsThePriorityAndLowersTheThreads)
{
    errno = 0;
    const int callerNice = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
    ASSERT_EQ(errno, 0);
    for (const auto& [asked, used] : {std::pair{7, 2}, std::pair{-9, -2}, std::pair{1, 1}}) {
        CTaskProcessingThread workers[2];
        std::atomic<int> workerNice{100};
        workers[0].SetTask([&workerNice] {
            workerNice = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
        });
        CMultiThreadArray pool;
        ASSERT_TRUE(pool.Start(workers, asked));
        EXPECT_EQ(workers[0].Priority(), used);
        EXPECT_EQ(workers[1].Priority(), used);
        if (used < 0) {
            pool.WaitAllIdle();
            ASSERT_EQ(pool.TakeIdleWorker(), 1);
            workers[1].Dispatch();
            ASSERT_EQ(pool.TakeIdleWorker(), 0);
            workers[0].Dispatch();
            pool.WaitAllIdle();
            EXPECT_EQ(workerNice, std::min(callerNice + 10, 19)) << "priority -2 lowers by ten nice steps";
        }
        pool.StopAll();
    }
}

TEST(CMultiThreadArray, SecondStartFindsTheThreadsRunning)
{
    CTaskProcessingThread workers[2];
    CMultiThreadArray pool;
    EXPECT_TRUE(pool.Start(workers, 0));
    EXPECT_FALSE(pool.Start(workers, 0));
    EXPECT_TRUE(workers[0].HasThread());
    EXPECT_TRUE(workers[1].HasThread());
    pool.StopAll();
    EXPECT_FALSE(workers[0].HasThread());
    EXPECT_EQ(workers[0].State(), kWorkerStopped);
}

TEST(CMultiThreadArray, HandsOutRoundRobinFromTheWorkerAfterTheLastTaken)
{
    for (const std::vector<int>& expected : {std::vector<int>{0, 0, 0}, std::vector<int>{1, 2, 0, 1, 2}}) {
        std::vector<CTaskProcessingThread> workers(expected.size() == 3 ? 1 : 3);
        std::atomic<int> runs{0};
        for (CTaskProcessingThread& worker : workers) {
            worker.SetTask([&runs] { ++runs; });
        }
        CMultiThreadArray pool;
        ASSERT_TRUE(pool.Start(workers, 0));
        std::vector<int> order;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            pool.WaitAllIdle();
            const int index = pool.TakeIdleWorker();
            order.push_back(index);
            EXPECT_EQ(workers[static_cast<std::size_t>(index)].State(), kWorkerReserved);
            workers[static_cast<std::size_t>(index)].Dispatch();
        }
        pool.WaitAllIdle();
        EXPECT_EQ(order, expected);
        EXPECT_EQ(runs, static_cast<int>(expected.size()));
        pool.StopAll();
    }
}

TEST(CMultiThreadArray, StopAllLetsARunningTaskFinish)
{
    CTaskProcessingThread worker[1];
    std::atomic<bool> started{false};
    std::atomic<bool> release{false};
    std::atomic<bool> finished{false};
    worker[0].SetTask([&] {
        started = true;
        while (!release) {
            std::this_thread::yield();
        }
        finished = true;
    });
    CMultiThreadArray pool;
    ASSERT_TRUE(pool.Start(worker, 0));
    ASSERT_EQ(pool.TakeIdleWorker(), 0);
    worker[0].Dispatch();
    while (!started) {
        std::this_thread::yield();
    }
    std::thread stopper([&pool] { pool.StopAll(); });
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(finished) << "the stop waits for the task";
    release = true;
    stopper.join();
    EXPECT_TRUE(finished);
    EXPECT_EQ(worker[0].State(), kWorkerStopped);
}

// The scheduler's state letter of one thread of this process ('S' sleeping, 'R' running or
// runnable), or 0 when it cannot be read.
char ThreadState(pid_t tid)
{
    std::ifstream stat("/proc/self/task/" + std::to_string(tid) + "/stat");
    std::string line;
    std::getline(stat, line);
    const std::size_t close = line.rfind(')');
    return close == std::string::npos || close + 2 >= line.size() ? '\0' : line[close + 2];
}

// While the only worker is busy, a wait for an idle worker and a wait for all of them sleep instead
// of polling: the waiting thread is seen asleep, then wakes when the worker goes idle.
TEST(CMultiThreadArray, WaitsForBusyWorkersSleep)
{
    // Each wait answers the worker it reserved, if any.
    using Wait = int (*)(CMultiThreadArray&);
    const Wait waits[] = {[](CMultiThreadArray& pool) { return pool.TakeIdleWorker(); },
                          [](CMultiThreadArray& pool) {
                              pool.WaitAllIdle();
                              return -1;
                          }};
    for (const Wait wait : waits) {
        CTaskProcessingThread worker[1];
        std::mutex mutex;
        std::condition_variable released;
        bool release = false;
        worker[0].SetTask([&] {
            std::unique_lock lock(mutex);
            released.wait(lock, [&] { return release; });
        });
        CMultiThreadArray pool;
        ASSERT_TRUE(pool.Start(worker, 0));
        ASSERT_EQ(pool.TakeIdleWorker(), 0);
        worker[0].Dispatch();

        std::atomic<pid_t> waiterTid{0};
        int reserved = -1;
        std::thread waiter([&] {
            waiterTid = gettid();
            reserved = wait(pool);
        });
        while (waiterTid == 0) {
            std::this_thread::yield();
        }
        // A polling wait stays runnable; a sleeping one is seen asleep within a few looks.
        bool asleep = false;
        for (int look = 0; look < 100000 && !asleep; ++look) {
            asleep = ThreadState(waiterTid) == 'S';
            if (!asleep) {
                std::this_thread::yield();
            }
        }
        EXPECT_TRUE(asleep);
        {
            std::lock_guard lock(mutex);
            release = true;
        }
        released.notify_all();
        waiter.join();
        if (reserved >= 0) {
            EXPECT_EQ(reserved, 0);
            worker[0].Dispatch();  // runs at once: the task is released
        }
        pool.WaitAllIdle();
        pool.StopAll();
    }
}

TEST(CMultiThreadArray, WorkersWithoutThreadsRunTheirChunksOnTheCaller)
{
    std::vector<CTaskProcessingThread> workers(2);
    std::vector<std::thread::id> ranOn;
    for (CTaskProcessingThread& worker : workers) {
        worker.SetTask([&ranOn] { ranOn.push_back(std::this_thread::get_id()); });
    }
    CMultiThreadArray pool;
    ASSERT_TRUE(pool.Start(workers, 0));
    pool.StopAll();  // from here on no worker has a thread
    std::vector<int> order;
    for (int chunk = 0; chunk < 3; ++chunk) {
        const int index = pool.TakeIdleWorker();
        order.push_back(index);
        workers[static_cast<std::size_t>(index)].Dispatch();
    }
    pool.WaitAllIdle();
    EXPECT_EQ(order, (std::vector<int>{1, 0, 1}));
    EXPECT_EQ(ranOn, std::vector<std::thread::id>(3, std::this_thread::get_id()));
}

TEST(RunParallelLoop, RunsEveryChunkOnceAndReportsEachHandOutInOrder)
{
    for (const int workerCount : {0, 1, 3}) {
        std::vector<std::atomic<int>> runs(200);
        std::vector<int> reported;
        RunParallelLoop(
            workerCount, -1, static_cast<int>(runs.size()),
            [&runs](int chunk) { ++runs[static_cast<std::size_t>(chunk)]; },
            [&reported](int chunk) { reported.push_back(chunk); });
        for (std::size_t i = 0; i < runs.size(); ++i) {
            ASSERT_EQ(runs[i], 1) << "chunk " << i << " with " << workerCount << " workers";
            ASSERT_EQ(reported[i], static_cast<int>(i));
        }
    }
}

TEST(RunSelfServedLoop, RunsEveryChunkOnceAfterItsReportWhichComeInOrderOneAtATime)
{
    for (const int workerCount : {0, 1, 3, 8}) {
        constexpr int kChunks = 200;
        std::vector<std::atomic<int>> runs(kChunks);
        std::vector<std::atomic<bool>> reportedBefore(kChunks);
        std::vector<int> reported;
        std::atomic<int> reporting{0};
        std::atomic<int> overlaps{0};
        RunSelfServedLoop(
            workerCount, 0, kChunks,
            [&](int chunk) {
                const auto c = static_cast<std::size_t>(chunk);
                ++runs[c];
                if (!reportedBefore[c]) {
                    ++overlaps;  // a task ran before its report
                }
                std::this_thread::yield();
            },
            [&](int chunk) {
                if (++reporting != 1) {
                    ++overlaps;
                }
                reported.push_back(chunk);
                reportedBefore[static_cast<std::size_t>(chunk)] = true;
                --reporting;
            });
        EXPECT_EQ(overlaps, 0) << workerCount << " workers";
        ASSERT_EQ(reported.size(), static_cast<std::size_t>(kChunks));
        for (int i = 0; i < kChunks; ++i) {
            ASSERT_EQ(runs[static_cast<std::size_t>(i)], 1) << "chunk " << i << " with " << workerCount << " workers";
            ASSERT_EQ(reported[static_cast<std::size_t>(i)], i);
        }
    }
    int runs = 0;
    RunSelfServedLoop(4, 0, 0, [&runs](int) { ++runs; });
    EXPECT_EQ(runs, 0) << "no chunks, nothing run";
}

// A failing chunk, on the caller or on a helper, or a failing report: the failure reaches the
// caller, the chunks stop being handed out soon after it, and none still runs when the call
// returns.
TEST(RunSelfServedLoop, AFailureReachesTheCallerOnceTheChunksTakenHaveEnded)
{
    const auto callerThread = std::this_thread::get_id();
    struct Case {
        const char* name;
        bool onCaller;   // the task fails on the calling thread, else on a helper
        bool inReport;   // the progress report fails instead of the task
    };
    for (const Case c : {Case{"task on the caller", true, false}, Case{"task on a helper", false, false},
                         Case{"report", false, true}}) {
        constexpr int kChunks = 400;
        std::atomic<int> running{0};
        std::atomic<int> started{0};
        std::atomic<bool> thrown{false};
        // Set once the exception has left the callback that threw it, on its way to the loop:
        // throwing can take long on a loaded machine, and only then can the loop know of it.
        std::atomic<bool> left{false};
        // Marks the way out of a callback: a chunk's end, and the exception leaving.
        struct Leaving {
            std::atomic<bool>& left;
            std::atomic<int>* running;
            const int unwinding = std::uncaught_exceptions();
            ~Leaving()
            {
                if (running != nullptr) {
                    --*running;
                }
                if (std::uncaught_exceptions() > unwinding) {
                    left = true;
                }
            }
        };
        // Whether the calling thread is of the kind that fails.
        const auto here = [&] { return (std::this_thread::get_id() == callerThread) == c.onCaller; };
        const auto fail = [&](int chunk) {
            if (chunk >= 20 && here() && !thrown.exchange(true)) {
                throw std::runtime_error("no memory");
            }
        };
        // The threads of the other kind wait for the failure, so that the failing kind takes the
        // 21st chunk however the threads are scheduled; once it is thrown, all wait until it has
        // left (five seconds at most).
        const auto waitForFailure = [&] {
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            while (!left && (!here() || thrown) && std::chrono::steady_clock::now() < deadline) {
                std::this_thread::sleep_for(std::chrono::microseconds(50));
            }
        };
        EXPECT_THROW(RunSelfServedLoop(
                         8, 0, kChunks,
                         [&](int chunk) {
                             ++started;
                             ++running;
                             const Leaving leaving{left, &running};
                             waitForFailure();
                             if (!c.inReport) {
                                 fail(chunk);
                             }
                             std::this_thread::sleep_for(std::chrono::microseconds(200));
                         },
                         [&](int chunk) {
                             const Leaving leaving{left, nullptr};
                             if (c.inReport) {
                                 fail(chunk);
                             }
                         }),
                     std::runtime_error)
            << c.name;
        EXPECT_EQ(running, 0) << c.name;
        // The failure comes at the 21st chunk or soon after; the rest are left undone.
        EXPECT_LT(started, kChunks / 2) << c.name;
    }
}

TEST(RunParallelLoop, ByWorkerNamesAWorkerThatRunsOneChunkAtATime)
{
    constexpr int kWorkers = 4;
    std::vector<std::atomic<int>> busy(kWorkers);
    std::atomic<int> overlaps{0};
    std::atomic<int> outOfRange{0};
    std::atomic<int> done{0};
    RunParallelLoopByWorker(kWorkers, 0, 100, [&](int worker, int) {
        if (worker < 0 || worker >= kWorkers) {
            ++outOfRange;
            return;
        }
        if (++busy[static_cast<std::size_t>(worker)] != 1) {
            ++overlaps;
        }
        std::this_thread::yield();
        --busy[static_cast<std::size_t>(worker)];
        ++done;
    });
    EXPECT_EQ(outOfRange, 0);
    EXPECT_EQ(overlaps, 0);
    EXPECT_EQ(done, 100);
}

// Every member runs once and all run at the same time: each waits until all have arrived, which
// only ends when none of them waits for another to finish first. Member 0 is the calling thread.
TEST(RunTeam, RunsEveryMemberOnceAtTheSameTimeWithTheCallerAsMemberZero)
{
    for (const int members : {0, 1, 2, 8}) {
        const int expected = std::max(members, 1);
        std::mutex mutex;
        std::condition_variable arrived;
        int present = 0;
        bool allMet = true;
        std::vector<int> runs(static_cast<std::size_t>(expected), 0);
        std::thread::id memberZero;
        RunTeam(members, 0, [&](int member) {
            std::unique_lock lock(mutex);
            ++runs[static_cast<std::size_t>(member)];
            if (member == 0) {
                memberZero = std::this_thread::get_id();
            }
            ++present;
            arrived.notify_all();
            allMet = arrived.wait_for(lock, std::chrono::seconds(20), [&] { return present == expected; }) && allMet;
        });
        EXPECT_TRUE(allMet) << members << " members";
        EXPECT_EQ(runs, std::vector<int>(static_cast<std::size_t>(expected), 1)) << members << " members";
        EXPECT_EQ(memberZero, std::this_thread::get_id());
    }
}

}  // namespace
}  // namespace Brisol
