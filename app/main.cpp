// The velkora program.
#include <clocale>
#include <string>
#include <string_view>
#include <vector>

#include "app/batch/CommandLineRun.h"
#include "app/state/RunMode.h"
#include "app/state/SettingsLocation.h"
#include "app/window/DesktopModule.h"
#include "core/BuiltTables.h"
#include "core/ColorMatchingFunctions.h"

int main(int argc, char** argv)
{
    std::setlocale(LC_NUMERIC, "C");
    Brisol::InstallBuiltTables(&Brisol::ProgramBuiltTables());
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const CommandLine line = ParseCommandLine(arguments);
    if (!line.invalid.empty() || (IsBatchMode(line.mode) && line.mode != RunMode::BitmapOutStay)) {
        // Batch jobs read the user's settings but never write them; each job builds the colour
        // tables it needs.
        Brisol::ProgramSettings settings(Brisol::SettingsAccess::ReadOnly);
        return Brisol::RunCommandLine(line);
    }
    // The CIE 1931 observer's tables exist before anything draws or computes colour.
    Brisol::LoadColorMatchingFunctions(false, 2);
    return Brisol::RunDesktopModule(line, argc, argv);
}
