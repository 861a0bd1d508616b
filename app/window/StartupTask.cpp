#include "app/window/StartupTask.h"

#include "app/batch/CommandLineRun.h"
#include "app/document/VelkoraDoc.h"

namespace Brisol {

int RunStartupTask(const CommandLine& line, CVelkoraDoc& document, StartupWindow& window,
                   std::span<const unsigned char> storedPlacement, const ImageJob& imageJob)
{
    int exitCode = kExitOk;
    if (line.mode == RunMode::BitmapOutStay) {
        std::string reason;
        exitCode = imageJob(line, reason);
        window.ShowPlaced(ChoosePlacement(storedPlacement));
        document.LoadDataFile(line.dataPath, line.areaNumber);
        if (exitCode != kExitOk) {
            window.ShowStatus(reason);
        }
        return exitCode;
    }
    window.ShowPlaced(ChoosePlacement(storedPlacement));
    if (line.dataPath.empty()) {
        window.ApplyFormLayout();
        document.NewData(false);
        return exitCode;
    }
    document.LoadDataFile(line.dataPath);
    if (line.mode != RunMode::OpenFile) {
        window.ApplyFormLayout();
    }
    return exitCode;
}

}  // namespace Brisol
