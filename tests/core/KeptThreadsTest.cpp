#include "core/KeptThreads.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <functional>
#include <latch>
#include <mutex>
#include <set>
#include <thread>

#include "core/CMultiThreadArray.h"

namespace Brisol {
namespace {

int OwnNice()
{
    errno = 0;
    const int nice = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
    return errno == 0 ? nice : 0;
}

// The helpers of one team: their threads and their nice values.
struct Helpers {
    std::set<std::thread::id> threads;
    std::set<int> nices;
};

// Every member waits until all have arrived, so that each holds its own thread; a member finished
// early would otherwise free its thread for the next member. The wait gives up after a while so that
// a team run on fewer threads fails its test instead of hanging.
Helpers RunRecordedTeam(int members, int priority)
{
    Helpers helpers;
    std::mutex mutex;
    std::condition_variable arrival;
    int arrived = 0;
    RunTeam(members, priority, [&](int member) {
        std::unique_lock lock(mutex);
        if (member != 0) {
            helpers.threads.insert(std::this_thread::get_id());
            helpers.nices.insert(OwnNice());
        }
        ++arrived;
        arrival.notify_all();
        arrival.wait_for(lock, std::chrono::seconds(10), [&] { return arrived == members; });
    });
    return helpers;
}

// A team's helpers wait for the next team, which takes them instead of starting threads.
TEST(KeptThreads, TheNextTeamTakesTheHelpersOfTheLastOne)
{
    const Helpers first = RunRecordedTeam(4, 0);
    ASSERT_EQ(first.threads.size(), 3u);
    const int kept = KeptThreads::Process().Count();
    for (const int members : {4, 2, 3}) {
        const Helpers next = RunRecordedTeam(members, 0);
        EXPECT_TRUE(std::includes(first.threads.begin(), first.threads.end(), next.threads.begin(), next.threads.end()))
            << members << " members";
    }
    EXPECT_EQ(KeptThreads::Process().Count(), kept);
}

// Helpers run at the caller's nice value lowered by five steps per priority step, also after a
// team at another priority: a thread lowered once is not taken for a team at normal priority.
TEST(KeptThreads, HelpersRunAtTheTeamsPriorityWhateverTheTeamBefore)
{
    const int caller = OwnNice();
    for (const int priority : {-1, 0, -2, 0, -1}) {
        const Helpers team = RunRecordedTeam(3, priority);
        EXPECT_EQ(team.nices, std::set<int>{std::min(caller - 5 * priority, 19)}) << "priority " << priority;
    }
}

// Jobs given while every kept thread is busy start threads only up to a few per processor; past
// that a job is refused (the caller does the work itself) instead of piling threads up. The jobs
// taken all run, and once they end their threads serve the next ones.
TEST(KeptThreads, GivenJobsStartThreadsOnlyUpToABound)
{
    KeptThreads& kept = KeptThreads::Process();
    const int bound = std::max(64, 4 * static_cast<int>(std::thread::hardware_concurrency()));
    std::mutex mutex;
    std::condition_variable changed;
    bool open = false;
    int ran = 0;
    const auto job = [&] {
        std::unique_lock lock(mutex);
        changed.wait_for(lock, std::chrono::seconds(20), [&] { return open; });
        ++ran;
        changed.notify_all();
    };
    int given = 0;
    while (given <= 2 * bound && kept.Give(job, 0)) {
        ++given;
    }
    EXPECT_LE(given, bound);
    EXPECT_LE(kept.Count(), bound);
    {
        const std::lock_guard lock(mutex);
        open = true;
    }
    changed.notify_all();
    std::unique_lock lock(mutex);
    EXPECT_TRUE(changed.wait_for(lock, std::chrono::seconds(20), [&] { return ran == given; }));
    lock.unlock();
    // The threads wait again: the next job is taken.
    const std::function<void()> nothing = [] {};
    std::latch done(1);
    ASSERT_TRUE(kept.Hand(nothing, 0, done));
    done.wait();
}

// A child made by fork has none of its parent's threads: its teams start their own.
TEST(KeptThreads, AChildMadeByForkRunsItsTeams)
{
    RunRecordedTeam(4, 0);
    EXPECT_EXIT(
        {
            const Helpers team = RunRecordedTeam(4, 0);
            std::exit(team.threads.size() == 3 ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace Brisol
