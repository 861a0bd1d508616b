#pragma once
// The command-line job "DT_TEXT_ST": load a data file, make graph area n (counted from the end)
// current and write the batch summary of the item with a given static id to a CSV file.
#include "app/state/RunMode.h"

namespace Brisol {

// Runs the job of `line` (run mode 5) and answers the process's exit code (CommandLineRun.h):
// kExitOk when the file was written; kExitItemNotSummed when it was written with the error lines of
// an item that cannot be summarised; otherwise kExitFailed. Each failure ends with a one-line reason
// through the message port (stderr in batch runs).
int RunItemSummaryJob(const CommandLine& line);

}  // namespace Brisol
