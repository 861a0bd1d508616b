#include "app/window/qt/DesktopProgram.h"

#include <QApplication>
#include <QTimer>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "app/batch/BatchJobs.h"
#include "app/batch/CommandLineRun.h"
#include "app/document/VelkoraDoc.h"
#include "app/state/DisplayEnvironment.h"
#include "app/state/SettingsLocation.h"
#include "app/state/VelkoraApp.h"
#include "app/window/StartupTask.h"
#include "app/window/WindowPlacement.h"
#include "app/window/qt/DesktopWindow.h"
#include "app/window/qt/DisplayOpenGuard.h"
#include "app/window/qt/QtTranslation.h"
#include "core/ResampleTables.h"
#include "core/SrgbTables.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/QtPorts.h"

namespace Brisol {

namespace {

constexpr const char* kPlacementSection = "FormWndPosition";
constexpr const char* kPlacementKey = "Place";

void PrepareDrawing()
{
    InstallCanvasFactory(&QtCanvasFactory());
    BuildSrgbTables();
    InitResampleTables();
}

}  // namespace

int RunDesktopProgram(const CommandLine& line, int& argc, char** argv)
{
    // The image mode is a batch job first: it neither hands over to a running instance nor
    // becomes it, and leaves the settings as they are.
    const bool imageMode = line.mode == RunMode::BitmapOutStay;
    CVelkoraApp application(line);
    if (!imageMode) {
        if (const std::optional<int> ended = application.HandOverToRunningInstance()) {
            return *ended;
        }
    }
    if (const std::string missing = MissingDisplayReason([](const char* name) { return std::getenv(name); });
        !missing.empty()) {
        std::fprintf(stderr, "%s\n", NoDisplayLine(missing).c_str());
        return kExitFailed;
    }
    std::optional<DisplayOpenGuard> displayGuard(std::in_place);
    QApplication qt(argc, argv);
    displayGuard.reset();
    std::setlocale(LC_NUMERIC, "C");
    InstallQtTranslation(qt);
    PrepareDrawing();
    ProgramSettings settings(imageMode ? SettingsAccess::ReadOnly : SettingsAccess::ReadWrite, SettingsReader::Window);
    CVelkoraDoc document(settings.Store(), settings.Location().folder);
    document.LoadUserForms();

    QtPromptPort prompt;
    QtClipboardPort clipboard;
    InstallPromptPort(&prompt);
    InstallClipboardPort(&clipboard);
    DesktopWindow window(document, settings.Store(), settings.RegistryInUse(), imageMode ? nullptr : &application);
    if (!imageMode) {
        // A later start hands its file over (OnCopyData), and hears whether it was taken.
        application.ListenAsInstance([&window](const std::string& path) { return window.TakeHandedOverFile(path); });
    }

    int exitCode = kExitOk;
    const std::vector<unsigned char> placement = settings.Store().GetBinary(kPlacementSection, kPlacementKey);
    // The start-up task runs once the event loop turns, so the window paints while it works.
    const ImageJob imageJob = [&](const CommandLine& job, std::string& reason) {
        // The job reports on stderr, as a batch run does, never in a message box.
        InstallPromptPort(nullptr);
        const int code = RunBatchJobInApplication(job, reason);
        PrepareDrawing();
        InstallPromptPort(&prompt);
        return code;
    };
    QTimer::singleShot(0, &window.Frame(), [&] {
        exitCode = RunStartupTask(line, document, window.Frame(), placement, imageJob, settings.StartNotice());
    });
    qt.exec();

    InstallPromptPort(nullptr);
    InstallClipboardPort(nullptr);
    if (imageMode) {
        return exitCode;
    }
    window.WriteSettings(settings.Store());
    settings.Store().SetBinary(kPlacementSection, kPlacementKey, EncodePlacement(window.Frame().CurrentPlacement()));
    document.SaveSettings(settings.Store());
    return settings.Save() ? exitCode : kExitFailed;
}

}  // namespace Brisol
