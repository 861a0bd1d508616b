/*
 * Estimates how many more bytes the process may allocate, as the least of three Linux limits: the
 * system's MemAvailable, the cgroup v2 memory.max less memory.current, and the RLIMIT_AS limit
 * less the process size from statm. A source that cannot be read or has no limit answers the
 * all-ones value, so it never wins the minimum. A set override replaces the whole estimate, and
 * FitsMemoryBudget allows three quarters of it.
 */
#include "render/MemoryBudget.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <limits>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace Brisol {
namespace {

constexpr std::uint64_t kUnknown = std::numeric_limits<std::uint64_t>::max();
constexpr std::uint64_t kNoOverride = kUnknown;

std::atomic<std::uint64_t> g_override{kNoOverride};

std::uint64_t AvailableSystemMemory()
{
    std::ifstream in("/proc/meminfo");
    std::string key;
    std::uint64_t value = 0;
    std::string unit;
    // MemAvailable is given in kB, hence the factor 1024.
    while (in >> key >> value >> unit) {
        if (key == "MemAvailable:") {
            return value * 1024;
        }
    }
    return kUnknown;
}

// One number from a control-group file; nothing for "max" or an unreadable file.
std::optional<std::uint64_t> ReadCgroupValue(const std::string& path)
{
    std::ifstream in(path);
    std::string text;
    if (!(in >> text) || text == "max") {
        return std::nullopt;
    }
    try {
        return std::stoull(text);
    } catch (...) {
        return std::nullopt;
    }
}

std::uint64_t CgroupHeadroom()
{
    std::ifstream in("/proc/self/cgroup");
    std::string line;
    std::string group;
    while (std::getline(in, line)) {
        // The cgroup v2 entry starts with "0::", and its path is relative to the hierarchy mounted
        // at /sys/fs/cgroup.
        if (line.rfind("0::", 0) == 0) {
            group = line.substr(3);
        }
    }
    if (group.empty()) {
        return kUnknown;
    }
    const std::string folder = "/sys/fs/cgroup" + (group == "/" ? std::string() : group);
    const auto limit = ReadCgroupValue(folder + "/memory.max");
    if (!limit) {
        return kUnknown;
    }
    const std::uint64_t used = ReadCgroupValue(folder + "/memory.current").value_or(0);
    // Usage at or above the limit gives 0 headroom rather than wrapping round.
    return *limit > used ? *limit - used : 0;
}

std::uint64_t AddressSpaceHeadroom()
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) {
        return kUnknown;
    }
    std::ifstream in("/proc/self/statm");
    std::uint64_t pages = 0;
    in >> pages;
    // The first statm field counts the whole program size in pages.
    const std::uint64_t used = pages * static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
    const auto cap = static_cast<std::uint64_t>(limit.rlim_cur);
    return cap > used ? cap - used : 0;
}

}  // namespace

std::uint64_t ProcessMemoryHeadroom()
{
    const std::uint64_t forced = g_override.load();
    if (forced != kNoOverride) {
        return forced;
    }
    return std::min({AvailableSystemMemory(), CgroupHeadroom(), AddressSpaceHeadroom()});
}

void SetMemoryBudgetOverride(std::optional<std::uint64_t> bytes)
{
    // An empty optional restores the measured estimate.
    g_override.store(bytes.value_or(kNoOverride));
}

std::uint64_t ImageBytes(int width, int height)
{
    const auto w = static_cast<std::uint64_t>(std::max(width, 0));
    const auto h = static_cast<std::uint64_t>(std::max(height, 0));
    // Rows are padded to multiples of four bytes: width 5 gives 15 bytes, rounded to 16, so a 5 x
    // 10 image counts 160.
    return (w * 3 + 3) / 4 * 4 * h;
}

bool FitsMemoryBudget(std::uint64_t bytes)
{
    const std::uint64_t headroom = ProcessMemoryHeadroom();
    // Unknown headroom accepts any size; otherwise dividing first keeps the product in range, and
    // a headroom of 1000 bytes allows 750.
    return headroom == kUnknown || bytes <= headroom / 4 * 3;
}

}  // namespace Brisol
