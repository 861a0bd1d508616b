#pragma once
// What a command line does, in one place: each run mode that the program carries out is one case
// here. A line that is not valid, or that asks for a mode not carried out yet, prints how to use the
// program on stderr and ends with kExitUsage; a whole BMPOUT or BMPOUT_ST line with an area number
// that is no number is a failed job (kExitFailed, the reason last on stderr).
#include "app/state/RunMode.h"

namespace Brisol {

// Exit codes of a run.
constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;        // the job failed; nothing was written
constexpr int kExitUsage = 2;         // the command line is not a job the program knows
constexpr int kExitItemNotSummed = 3; // the summary was written, but its item could not be summarised

// Runs the job of `line` and answers the process's exit code; the image jobs end the process
// themselves once they are done.
int RunCommandLine(const CommandLine& line);

}  // namespace Brisol
