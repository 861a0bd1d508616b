#include "core/KeptThreads.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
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

Helpers RunRecordedTeam(int members, int priority)
{
    Helpers helpers;
    std::mutex mutex;
    RunTeam(members, priority, [&](int member) {
        if (member == 0) {
            return;
        }
        const std::lock_guard lock(mutex);
        helpers.threads.insert(std::this_thread::get_id());
        helpers.nices.insert(OwnNice());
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
