#pragma once
// The command-line job "DT_TEXT_ST": load a data file, make graph area n (counted from the end)
// current and write the batch summary of the item with a given static id to a CSV file.
#include "app/RunMode.h"

namespace Brisol {

// Runs the job of `line` (run mode 5) and answers the process's exit code: 0 when the file was
// written; otherwise 1, after a one-line reason through the message port (stderr in batch runs).
int RunItemSummaryJob(const CommandLine& line);

}  // namespace Brisol
