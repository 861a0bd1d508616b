#include "app/window/qt/DesktopProgram.h"

#include <QApplication>
#include <QTimer>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "app/batch/BatchJobs.h"
#include "app/batch/CommandLineRun.h"
#include "app/dialogports/qt/QtDialogCatalog.h"
#include "app/document/VelkoraDoc.h"
#include "app/state/CommandIds.h"
#include "app/state/DisplayEnvironment.h"
#include "app/state/SettingsLocation.h"
#include "app/state/VelkoraApp.h"
#include "app/view/qt/VelkoraView.h"
#include "app/window/StartupTask.h"
#include "app/window/WindowPlacement.h"
#include "app/window/qt/DisplayCommandRoutes.h"
#include "app/window/qt/DisplayOpenGuard.h"
#include "app/window/qt/EditCommandRoutes.h"
#include "app/window/qt/FileCommandRoutes.h"
#include "app/window/qt/ItemListRoutes.h"
#include "app/window/qt/MainFrame.h"
#include "app/window/qt/QtChartDialogs.h"
#include "app/window/qt/QtIccImport.h"
#include "app/window/qt/QtItemDialogs.h"
#include "app/window/qt/QtItemSelect.h"
#include "app/window/qt/QtOptionDialogs.h"
#include "app/window/qt/QtStyleDialogs.h"
#include "app/window/qt/QtTranslation.h"
#include "app/window/qt/StyleCommandRoutes.h"
#include "app/window/qt/SummaryCommandRoutes.h"
#include "core/ResampleTables.h"
#include "core/SrgbTables.h"
#include "dialogs/qt/QtNestedDialogs.h"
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
        std::fprintf(stderr, "%s\n%s\n", NoDisplayHint().c_str(), missing.c_str());
        return kExitFailed;
    }
    std::optional<DisplayOpenGuard> displayGuard(std::in_place);
    QApplication qt(argc, argv);
    displayGuard.reset();
    std::setlocale(LC_NUMERIC, "C");
    InstallQtTranslation(qt);
    PrepareDrawing();
    ProgramSettings settings(imageMode ? SettingsAccess::ReadOnly : SettingsAccess::ReadWrite);
    CVelkoraDoc document(settings.Store(), settings.Location().folder);
    document.LoadUserForms();

    QtPromptPort prompt;
    QtClipboardPort clipboard;
    InstallPromptPort(&prompt);
    InstallClipboardPort(&clipboard);
    // Which dialogs this build has: the commands whose dialog is missing stay greyed.
    const QtDialogCatalog dialogs;
    CMainFrame frame(document);
    // The frame owns the view once it is its central widget.
    auto* view = new CVelkoraView(document, frame);
    view->ReadSettings(settings.Store());
    view->InitialUpdate();
    frame.SetView(view);
    QtIccImport iccImport(&frame);
    QtItemSelect itemSelect(&frame);
    ConnectFileCommands(frame, *view, document, dialogs, {.itemSelect = &itemSelect, .icc = &iccImport});
    frame.ConnectCommand(Command::kMakeBitmapImage, [view] { view->OnBitmapFile(); });
    const std::unique_ptr<SummaryCommandRoutes> summaries = ConnectSummaryCommands(frame, *view, document, settings.Store());
    QtItemDialogs itemDialogs(document, *view, &frame);
    const std::unique_ptr<ItemListRoutes> itemRoutes = ConnectItemCommands(frame, *view, document, itemDialogs, dialogs);
    QtNestedDialogs nestedDialogs;
    QtOptionDialogs optionDialogs(nestedDialogs, &frame);
    ConnectEditCommands(frame, *view, document, *itemRoutes,
                        {.catalog = &dialogs,
                         .itemSelect = &itemSelect,
                         .options = &optionDialogs,
                         .registryInUse = settings.RegistryInUse()});
    ConnectDisplayCommands(frame, *view, document, imageMode ? nullptr : &application);
    QtStyleDialogs styleDialogs(&frame);
    // The "Graph Scale" sheet; the visible-area colour window is the view's own.
    QtChartDialogs chartDialogs(nestedDialogs, &frame);
    view->SetChartDialogs(&chartDialogs, &dialogs);
    const std::unique_ptr<StyleCommandRoutes> styles =
        ConnectStyleCommands(frame, *view, document, *itemRoutes, styleDialogs, itemDialogs, dialogs);
    // The summary entries of the item list's menu and of the graph menus.
    for (const unsigned id : {ListMenu::kItemSummary, ListMenu::kItemShape}) {
        itemRoutes->ConnectListEntry(id, [&summaries, id] { summaries->RunListMenuEntry(id); });
    }
    for (const unsigned id : {ListMenu::kCopyGraphImage, ListMenu::kCopyLegendImage}) {
        view->ConnectMenuCommand(id, [&summaries, id] { summaries->RunListMenuEntry(id); });
    }
    if (!imageMode) {
        // A later start hands its file over (OnCopyData): the window comes forward and loads it.
        application.ListenAsInstance([&document, &frame](const std::string& path) {
            frame.RestoreAndRaise();
            // After the receipt has gone back: the load may ask a question first. The file joins
            // the recent files.
            if (!path.empty()) {
                QTimer::singleShot(0, &frame, [&document, path] { document.LoadDataFile(path, 0, true); });
            }
        });
    }

    int exitCode = kExitOk;
    const std::vector<unsigned char> placement = settings.Store().GetBinary(kPlacementSection, kPlacementKey);
    // The start-up task runs once the event loop turns, so the window paints while it works.
    QTimer::singleShot(0, &frame, [&] {
        exitCode = RunStartupTask(line, document, frame, placement, [&](const CommandLine& job, std::string& reason) {
            // The job reports on stderr, as a batch run does, never in a message box.
            InstallPromptPort(nullptr);
            const int code = RunBatchJobInApplication(job, reason);
            PrepareDrawing();
            InstallPromptPort(&prompt);
            return code;
        });
    });
    qt.exec();

    InstallPromptPort(nullptr);
    InstallClipboardPort(nullptr);
    if (imageMode) {
        return exitCode;
    }
    summaries->CloseSummaryWindow(settings.Store());
    view->WriteSettings(settings.Store());
    settings.Store().SetBinary(kPlacementSection, kPlacementKey, EncodePlacement(frame.CurrentPlacement()));
    document.SaveSettings(settings.Store());
    return settings.Save() ? exitCode : kExitFailed;
}

}  // namespace Brisol
