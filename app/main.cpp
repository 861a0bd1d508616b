// The velkora program.
#include <QCoreApplication>
#include <clocale>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/CommandLineRun.h"
#include "app/RunMode.h"
#include "app/SettingsLocation.h"
#include "app/VelkoraApp.h"
#include "app/VelkoraDoc.h"
#include "core/ColorMatchingFunctions.h"

int main(int argc, char** argv)
{
    std::setlocale(LC_NUMERIC, "C");
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const CommandLine line = ParseCommandLine(arguments);
    // The CIE 1931 observer's tables exist before anything draws or computes colour.
    Brisol::LoadColorMatchingFunctions(false, 2);
    if (!line.invalid.empty() || IsBatchMode(line.mode)) {
        // Batch jobs read the user's settings but never write them.
        Brisol::ProgramSettings settings(Brisol::SettingsAccess::ReadOnly);
        return Brisol::RunCommandLine(line);
    }
    // The window modes: one instance per user, then the settings and the document.
    Brisol::CVelkoraApp application(line);
    if (const std::optional<int> ended = application.HandOverToRunningInstance()) {
        return *ended;
    }
    QCoreApplication qt(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    application.ListenAsInstance([](const std::string&) {});
    Brisol::ProgramSettings settings(Brisol::SettingsAccess::ReadWrite);
    Brisol::CVelkoraDoc document(settings.Store(), settings.Location().folder);
    document.LoadUserForms();
    // The main window that shows the document is still to come: the run ends here, writing the
    // settings as a shut-down does.
    document.SaveSettings(settings.Store());
    const bool saved = settings.Save();
    const int status = Brisol::RunCommandLine(line);
    return saved ? status : Brisol::kExitFailed;
}
