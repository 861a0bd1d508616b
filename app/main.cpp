// The velkora program.
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/batch/BatchJobs.h"
#include "app/batch/CommandLineRun.h"
#include "app/state/DisplayEnvironment.h"
#include "app/state/RunMode.h"
#include "app/state/SettingsLocation.h"
#include "app/window/DesktopModule.h"
#include "core/BuiltTables.h"
#include "core/ColorMatchingFunctions.h"
#include "platform/qt/DisplayProbe.h"

int main(int argc, char** argv)
{
    std::setlocale(LC_NUMERIC, "C");
    // A write past the file-size limit fails with EFBIG, which the writer reports and cleans up
    // after, instead of killing the process in the middle of it.
    std::signal(SIGXFSZ, SIG_IGN);
    Brisol::InstallBuiltTables(&Brisol::ProgramBuiltTables());
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const CommandLine line = ParseCommandLine(arguments);
    if (!line.invalid.empty() || (IsBatchMode(line.mode) && line.mode != RunMode::BitmapOutStay)) {
        // Batch jobs read the user's settings but never write them; each job builds the colour
        // tables it needs.
        Brisol::ProgramSettings settings(Brisol::SettingsAccess::ReadOnly, Brisol::SettingsReader::Batch);
        return Brisol::RunCommandLine(line);
    }
    if (line.mode == RunMode::BitmapOutStay) {
        // Its image comes first: without a display, or with one that cannot be opened, it is still
        // written, and the window that cannot open fails the run afterwards.
        const Brisol::EnvironmentLookup variable = [](const char* name) { return std::getenv(name); };
        std::string noDisplay = Brisol::MissingDisplayReason(variable);
        if (noDisplay.empty() && !Brisol::DisplayCanBeOpened()) {
            noDisplay = Brisol::UnreachableDisplayReason(variable);
        }
        if (!noDisplay.empty()) {
            Brisol::ProgramSettings settings(Brisol::SettingsAccess::ReadOnly, Brisol::SettingsReader::Batch);
            Brisol::RunBatchJob(line, noDisplay);
        }
    }
    // The CIE 1931 observer's tables exist before anything draws or computes colour.
    Brisol::LoadColorMatchingFunctions(false, 2);
    return Brisol::RunDesktopModule(line, argc, argv);
}
