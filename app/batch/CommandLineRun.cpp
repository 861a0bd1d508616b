/*
 * Dispatches a parsed command line by run mode: invalid lines and modes not carried out print
 * usage, and the others go to their job.
 */
#include "app/batch/CommandLineRun.h"

#include <cstdio>
#include <string>

#include "app/batch/BatchJobs.h"
#include "app/batch/ItemSummaryJob.h"
#include "core/ColorMatchingFunctions.h"
#include "core/ProgramVersion.h"
#include "platform/UserPrompt.h"

namespace Brisol {
namespace {

int PrintUsage(const std::string& reason)
{
    // The version line comes first, then the reason when one is given, then the usage text, all on
    // stderr.
    std::string text = ProgramVersionText() + "\n";
    if (!reason.empty()) {
        text += "velkora: " + reason + "\n";
    }
    text += "usage: velkora FILE DT_TEXT_ST n PATH ID\n"
            "  writes the summary of the item with static id ID in graph area n (1 = the last area)\n"
            "  of the data file FILE to PATH as CSV\n"
            "usage: velkora FILE BMPOUT n PATH\n"
            "  draws graph area n (1 = the last area) of the data file FILE to image files named after PATH\n";
    std::fputs(text.c_str(), stderr);
    return kExitUsage;
}

}  // namespace

int RunCommandLine(const CommandLine& line)
{
    if (!line.invalid.empty()) {
        // A whole BMPOUT line whose area number is no number names a job, and that job fails.
        if (line.mode == RunMode::BitmapOut || line.mode == RunMode::BitmapOutStay) {
            ShowMessageBox("BMPOUT: " + line.invalid);
            return kExitFailed;
        }
        return PrintUsage(line.invalid);
    }
    switch (line.mode) {
    case RunMode::ItemSummaryText:
        // The item summary job needs the colour matching tables, loaded here; the image jobs build
        // theirs inside RunBatchJob.
        LoadColorMatchingFunctions(false, 2);
        return RunItemSummaryJob(line);
    case RunMode::BitmapOut:
    case RunMode::BitmapOutStay:
    case RunMode::LoadTest:
        // RunBatchJob is [[noreturn]], so control never reaches the cases below.
        RunBatchJob(line);
    case RunMode::NewData:
    case RunMode::OpenFile:
    case RunMode::OpenOnly:
        break;
    }
    // The window and the image jobs are still to come.
    return PrintUsage({});
}

}  // namespace Brisol
