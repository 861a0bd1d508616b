// The velkora program.
#include <clocale>
#include <cstdio>
#include <string_view>
#include <vector>

#include "app/ItemSummaryJob.h"
#include "app/RunMode.h"
#include "app/SettingsLocation.h"
#include "core/ColorMatchingFunctions.h"
#include "core/ProgramVersion.h"

int main(int argc, char** argv)
{
    std::setlocale(LC_NUMERIC, "C");
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const CommandLine line = ParseCommandLine(arguments);
    // The CIE 1931 observer's tables exist before anything draws or computes colour.
    Brisol::LoadColorMatchingFunctions(false, 2);
    // Batch jobs read the user's settings but never write them.
    Brisol::ProgramSettings settings(IsBatchMode(line.mode) ? Brisol::SettingsAccess::ReadOnly
                                                            : Brisol::SettingsAccess::ReadWrite);
    if (line.mode == RunMode::ItemSummaryText) {
        return Brisol::RunItemSummaryJob(line);
    }
    // The other run modes open the main window, which is still to come.
    std::printf("%s\n", Brisol::ProgramVersionText().c_str());
    return 0;
}
