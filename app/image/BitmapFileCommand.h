#pragma once
// The Bitmap File command of the view (its button and the document's "Make BitmapImage"): the
// settings dialog, the file name for files, and the image job on a copy of the diagram, run off
// the user-interface thread. The busy state is held from the command until the job's end.
#include <functional>
#include <optional>
#include <string>

#include "app/image/BitmapMakingCondition.h"
#include "app/image/ImageMaker.h"

namespace Brisol {

class BmpSetSave;
class ChromaticityFigure;
class ProgressPort;

// What the save-file dialog of an image job is asked with.
struct SaveFileRequest {
    std::string initialName;      // the main name of the remembered output path
    std::string filter;           // "Portable Network Graphics (*.png *.PNG)"
    std::string defaultSuffix;    // added to a name typed without one: "png", "bmp", "jpg"
};

// The request for `format` (0 BMP, 1 PNG, 2 JPEG) with the initial name given.
SaveFileRequest SaveFileRequestFor(int format, const std::string& initialName);

// What the command needs of the window.
class BitmapFileHost {
public:
    virtual ~BitmapFileHost() = default;
    // Takes the view's busy state; false when another command holds it.
    virtual bool BeginBusy() = 0;
    virtual void EndBusy() = 0;
    // Runs the settings dialog over `dialog` until it ends.
    virtual void RunSettingsDialog(BmpSetSave& dialog) = 0;
    // The save-file dialog: the path chosen, or nothing when it was cancelled.
    virtual std::optional<std::string> AskSaveFileName(const SaveFileRequest& request) = 0;
    // The legend frame placed on the view by a drag, when one stands.
    virtual std::optional<LegendFramePlacement> LegendFrame() const = 0;
    // Runs `job` off the user-interface thread, then `done` with its answer on that thread; false
    // when it cannot start.
    virtual bool RunJob(std::function<bool(ProgressPort& progress)> job, std::function<void(bool made)> done) = 0;
};

class BitmapFileCommand {
public:
    // The view's conditions and remembered output path ("FileName" / "OutputBitMap"); both outlive
    // the command.
    BitmapFileCommand(BitmapFileHost& host, BitmapConditionSettings& conditions, std::string& rememberedPath);

    // The command: busy state, settings dialog, then AskBitmapFileName with the dialog's target.
    // `options` carries the view's line-pattern base and dithering.
    void OnBitmapFile(const ChromaticityFigure& diagram, const ImageMaker::Options& options);

    // Target 0 files, 1 main image, 2 legend, 3 both to the clipboard: asks the file name (target
    // 0) and starts the job on a copy of `diagram`. `ended` runs when all is over, at once when no
    // job started. Answers whether a job started.
    bool AskBitmapFileName(int target, const ChromaticityFigure& diagram, ImageMaker::Options options,
                           std::function<void()> ended);

private:
    BitmapFileHost& host_;
    BitmapConditionSettings& conditions_;
    std::string& rememberedPath_;
};

}  // namespace Brisol
