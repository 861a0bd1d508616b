#pragma once
// How much more memory this process can have. The kernel overcommits: a huge allocation that
// succeeds may still kill the process when its pages are touched, so big pixel buffers are
// checked against what the process can really get before they are made.
#include <cstdint>
#include <optional>

namespace Brisol {

// The least of the system's available memory (MemAvailable), the room below the memory limit of
// the process's control group, and the address space left under RLIMIT_AS; the largest value of
// the type when none of them is known.
std::uint64_t ProcessMemoryHeadroom();

// A budget that replaces the measured headroom (for tests); nothing measures again.
void SetMemoryBudgetOverride(std::optional<std::uint64_t> bytes);

// The memory of a 24-bit image of width x height pixels, rows padded to four bytes.
std::uint64_t ImageBytes(int width, int height);

// Whether `bytes` more fit into the headroom with a quarter of it left for the rest of the job
// (the reduced copies, the legend and the encoder).
bool FitsMemoryBudget(std::uint64_t bytes);

}  // namespace Brisol
