#pragma once
// The batch run modes that draw: "BMPOUT" and "BMPOUT_ST" (the image of one graph area to files)
// and "LOAD_TEST" (every graph area drawn, the summary copied). They run without a window on Qt's
// offscreen platform whatever the environment says, read the settings and never write them.
#include <string>

#include "app/state/RunMode.h"

namespace Brisol {

// Runs run mode 2, 3 or 4 of `line` and ends the process with its exit code: 0 on success;
// otherwise 1 with the reason as the last line on stderr. It builds the colour tables itself.
// `laterFailure`, when given, is what fails the run after the job (the window of BMPOUT_ST that
// cannot open): it is said last, and the exit code is 1.
[[noreturn]] void RunBatchJob(const CommandLine& line, const std::string& laterFailure = {});

// The same inside a Qt application that exists already; a failure's message (also shown) is left
// in `failure`. The canvas factory and the prompt port are uninstalled at the end.
int RunBatchJobInApplication(const CommandLine& line, std::string& failure);

}  // namespace Brisol
