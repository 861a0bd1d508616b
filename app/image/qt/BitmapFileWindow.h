#pragma once
// The window side of the Bitmap File command: the settings dialog, the save-file dialog and the
// image job runner over a window. The view supplies its busy state, its legend frame and the
// attach-position question.
#include <functional>
#include <optional>
#include <string>

#include "app/image/BitmapFileCommand.h"

class QWidget;

namespace Brisol {

class ImageJobRunner;

class BitmapFileWindow final : public BitmapFileHost {
public:
    struct Hooks {
        std::function<bool()> beginBusy;
        std::function<void()> endBusy;
        std::function<std::optional<LegendFramePlacement>()> legendFrame;
        // "Main+Legend" without a legend frame: 1 to 12, or 0 when cancelled.
        std::function<int(const BitmapMakingCondition&)> askAttachPosition;
    };

    BitmapFileWindow(QWidget* window, ImageJobRunner& runner, Hooks hooks);

    // The save-file dialog; a test puts its own in place.
    std::function<std::optional<std::string>(const SaveFileRequest&)> askSaveFileName;

    bool BeginBusy() override;
    void EndBusy() override;
    void RunSettingsDialog(BmpSetSave& dialog) override;
    std::optional<std::string> AskSaveFileName(const SaveFileRequest& request) override;
    std::optional<LegendFramePlacement> LegendFrame() const override;
    bool RunJob(std::function<bool(ProgressPort& progress)> job, std::function<void(bool made)> done) override;

private:
    QWidget* window_;
    ImageJobRunner& runner_;
    Hooks hooks_;
};

// The save-file dialog of an image job (overwrite asked, the suffix added to a bare name).
std::optional<std::string> AskImageFileName(QWidget* parent, const SaveFileRequest& request);

}  // namespace Brisol
