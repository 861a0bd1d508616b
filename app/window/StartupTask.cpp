#include "app/window/StartupTask.h"

#include "app/batch/CommandLineRun.h"
#include "app/document/VelkoraDoc.h"
#include "platform/UserPrompt.h"

namespace Brisol {

namespace {

// The data file, or New data's diagram when it cannot be read (the load has said why): the window
// never shows the empty diagram it was built with.
void LoadOrNewData(CVelkoraDoc& document, const std::string& path, int areaFromEnd)
{
    if (!document.LoadDataFile(path, areaFromEnd)) {
        document.NewData(false);
    }
}

}  // namespace

int RunStartupTask(const CommandLine& line, CVelkoraDoc& document, StartupWindow& window,
                   std::span<const unsigned char> storedPlacement, const ImageJob& imageJob,
                   const std::string& settingsNotice)
{
    const bool imageMode = line.mode == RunMode::BitmapOutStay;
    int exitCode = kExitOk;
    std::string reason;
    if (imageMode) {
        exitCode = imageJob(line, reason);
    }
    window.ShowPlaced(ChoosePlacement(storedPlacement));
    if (!settingsNotice.empty()) {
        ShowMessageBox(settingsNotice, {}, MessageIcon::Warning);
    }
    if (imageMode) {
        LoadOrNewData(document, line.dataPath, line.areaNumber);
        if (exitCode != kExitOk) {
            window.ShowStatus(reason);
        }
        return exitCode;
    }
    if (line.dataPath.empty()) {
        window.ApplyFormLayout();
        document.NewData(false);
        return exitCode;
    }
    LoadOrNewData(document, line.dataPath, 0);
    if (line.mode != RunMode::OpenFile) {
        window.ApplyFormLayout();
    }
    return exitCode;
}

}  // namespace Brisol
