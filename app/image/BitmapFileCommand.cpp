/*
 * Runs the Bitmap File command. OnBitmapFile takes the busy state, runs the settings dialog, maps
 * how it closed to an ImageMaker target and passes on to AskBitmapFileName. For files, that method
 * asks for a path, then hands an ImageMaker over a shared copy of the diagram to the host's job
 * runner. Each way out after the busy state is taken leads to `ended` or EndBusy: a
 * closed-without-target dialog, a cancelled save dialog, a job that cannot start, or the job's
 * done callback.
 */
#include "app/image/BitmapFileCommand.h"

#include <memory>
#include <utility>

#include "app/image/BMPfileNameFix.h"
#include "app/image/BmpSetSave.h"
#include "core/StringTable.h"
#include "model/ChromaticityFigure.h"
#include "platform/StatusText.h"

namespace Brisol {
namespace {

constexpr unsigned kReadyText = 216;

// None and Cancel give -1, which OnBitmapFile takes as no job to make.
int TargetOf(BmpSetSave::Close closed)
{
    switch (closed) {
    case BmpSetSave::Close::MakeFiles:
        return ImageMaker::kFiles;
    case BmpSetSave::Close::Main:
        return ImageMaker::kMainToClipboard;
    case BmpSetSave::Close::Legend:
        return ImageMaker::kLegendToClipboard;
    case BmpSetSave::Close::MainAndLegend:
        return ImageMaker::kBothToClipboard;
    case BmpSetSave::Close::None:
    case BmpSetSave::Close::Cancel:
        break;
    }
    return -1;
}

}  // namespace

SaveFileRequest SaveFileRequestFor(int format, const std::string& initialName)
{
    // Format 1 and any unknown format get the PNG request.
    switch (format) {
    case 0:
        return {initialName, "Bitmap (*.bmp *.BMP)", "bmp"};
    case 2:
        return {initialName, "Joint Photographic Experts Group (*.jpg *.JPG *.jpeg *.JPEG)", "jpg"};
    default:
        return {initialName, "Portable Network Graphics (*.png *.PNG)", "png"};
    }
}

BitmapFileCommand::BitmapFileCommand(BitmapFileHost& host, BitmapConditionSettings& conditions,
                                     std::string& rememberedPath)
    : host_(host), conditions_(conditions), rememberedPath_(rememberedPath)
{
}

void BitmapFileCommand::OnBitmapFile(const ChromaticityFigure& diagram, const ImageMaker::Options& options)
{
    // A refused busy state returns without EndBusy, since nothing was taken.
    if (!host_.BeginBusy()) {
        return;
    }
    // The frame is read once and serves both the dialog (whether a legend frame stands) and the
    // job's options.
    const std::optional<LegendFramePlacement> frame = host_.LegendFrame();
    BmpSetSave dialog(conditions_.DialogStart(), conditions_.dialogFromProgramDefault, frame.has_value());
    host_.RunSettingsDialog(dialog);
    const int target = TargetOf(dialog.Closed());
    if (target < 0) {
        host_.EndBusy();
        return;
    }
    // The dialog's settings are kept only once a target was chosen, so a cancelled dialog leaves
    // the conditions as they were.
    dialog.ApplyTo(conditions_);
    ImageMaker::Options jobOptions = options;
    jobOptions.legendFrame = frame;
    AskBitmapFileName(target, diagram, jobOptions, [this] { host_.EndBusy(); });
}

bool BitmapFileCommand::AskBitmapFileName(int target, const ChromaticityFigure& diagram, ImageMaker::Options options,
                                          std::function<void()> ended)
{
    const BitmapMakingCondition& condition = conditions_.current;
    BMPfileNameFix names;
    names.nameStyle = condition.nameStyle;
    // Clipboard targets skip the dialog and keep the remembered path as the output path.
    std::string outputPath = rememberedPath_;
    if (target == ImageMaker::kFiles) {
        // No output yet: the dialog opens without a name rather than with a bare extension.
        const std::string initialName =
            rememberedPath_.empty() ? std::string() : names.MainName(rememberedPath_, condition.fileFormat);
        const std::optional<std::string> chosen =
            host_.AskSaveFileName(SaveFileRequestFor(condition.fileFormat, initialName));
        if (!chosen) {
            ended();
            return false;
        }
        outputPath = *chosen;
    }
    // The job draws its own copy, so the window may paint and read the diagram meanwhile.
    auto copy = std::make_shared<ChromaticityFigure>();
    copy->CopyFrom(diagram);
    // The progress port is cleared here and set in the job itself, from the port the host passes
    // it.
    options.progress = nullptr;
    auto maker = std::make_shared<ImageMaker>(*copy, condition, options);
    maker->SetOutputPath(outputPath);
    const int position = condition.attachPosition;
    const bool started = host_.RunJob(
        [copy, maker, target, position](ProgressPort& progress) {
            maker->SetProgress(&progress);
            return maker->MakeImage(target, position);
        },
        [this, maker, ended](bool) {
            // An empty remembered output path from the maker keeps the earlier one.
            if (!maker->RememberedOutputPath().empty()) {
                rememberedPath_ = maker->RememberedOutputPath();
            }
            // Text 216 is shown whatever the job answered; the made flag is not read.
            SetStatusMessage(LoadResString(kReadyText));
            ended();
        });
    if (!started) {
        ended();
    }
    return started;
}

}  // namespace Brisol
