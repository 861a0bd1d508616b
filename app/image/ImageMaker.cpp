/*
 * Renders the diagram's current graph area into an off-screen GraphBitmap at the requested output
 * size, reduces it, and writes the main image and the legend as files or puts them on the
 * clipboard. MakeImage drives the job: it validates the condition, settles the size through
 * PrepareImageRenderer (up to three layout measurements), renders, reduces the main layer, frees
 * the renderer, encodes the main file asynchronously, fits the legend in a second renderer, and
 * then finishes or commits the files. failure_ keeps only the first reason, pending_ holds batch
 * writers to commit together, and timings_ collects StepTimer intervals. Progress, status text,
 * beeps and questions go through optional ports.
 */
#include "app/image/ImageMaker.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "app/image/FringeBorder.h"
#include "core/CFormat.h"
#include "core/FileUtil.h"
#include "core/MessageQuote.h"
#include "core/ProcessSharedValues.h"
#include "core/SafeFileWriter.h"
#include "core/SaturatedInt.h"
#include "core/StringTable.h"
#include "model/ChromaticityFigure.h"
#include "platform/ProgressPort.h"
#include "platform/StatusText.h"
#include "platform/UserPrompt.h"
#include "render/GraphBitmap.h"
#include "render/GraphScreenSize.h"

namespace Brisol {
namespace {

constexpr unsigned kReadyText = 216;
constexpr unsigned kMakingFileText = 278;
// At most three measure rounds; sides still off after the last round are used as they stand.
constexpr int kSizeRounds = 3;
constexpr int kSmallestSide = 2;
constexpr int kLargestSide = 100000;
constexpr int kSideAfterTooSmall = 10;
constexpr int kSideAfterTooLarge = 50000;
constexpr char kNoMemoryText[] = "No enought memory. Save your data. Close Velkora";

using Clock = std::chrono::steady_clock;

// Times one step into `total`.
class StepTimer {
public:
    // RAII timing: the elapsed time is added when the timer leaves scope, so early returns are
    // counted too. The referenced total must outlive the timer.
    explicit StepTimer(ImageJobTimings::Duration& total) : total_(total), start_(Clock::now()) {}
    ~StepTimer() { total_ += Clock::now() - start_; }
    // Not copyable, so one interval can never be added twice.
    StepTimer(const StepTimer&) = delete;
    StepTimer& operator=(const StepTimer&) = delete;

private:
    ImageJobTimings::Duration& total_;
    Clock::time_point start_;
};

// Sides outside 2..100000 are replaced, keeping the ratio d of the bitmap.
void ClampSides(int& width, int& height, double d)
{
    // Width is checked first and height second, against the possibly recomputed height; d is
    // width/height. Example: width 1, d 10 gives width 10 and height 1, and then height 10 and
    // width 100.
    if (width < kSmallestSide) {
        width = kSideAfterTooSmall;
        height = SaturatedRound(kSideAfterTooSmall / d);
    } else if (width > kLargestSide) {
        width = kSideAfterTooLarge;
        height = SaturatedRound(kSideAfterTooLarge / d);
    }
    if (height < kSmallestSide) {
        height = kSideAfterTooSmall;
        width = SaturatedRound(kSideAfterTooSmall * d);
    } else if (height > kLargestSide) {
        height = kSideAfterTooLarge;
        width = SaturatedRound(kSideAfterTooLarge * d);
    }
}

// The escaped path, followed by the writer's own error in parentheses when it has one.
std::string WriteFailure(const std::string& path, const SafeFileWriter& writer)
{
    std::string reason = "the file could not be written: " + EscapeForMessage(path);
    if (!writer.Error().empty()) {
        reason += " (" + writer.Error() + ")";
    }
    return reason;
}

// The product is formed in double, so two large ints cannot overflow before SaturatedInt converts
// the result.
int SaturatedProduct(int value, int factor)
{
    return SaturatedInt(static_cast<double>(value) * factor);
}

}  // namespace

std::pair<int, int> LegendFramePlacement::OffsetIn(int imageWidth) const
{
    // Example: left 50, top 20, shown width 500 and image width 2000 give u = 4 and an offset of
    // (200, 80).
    if (shownGraphWidth < 2) {
        return {0, 0};
    }
    const double u = static_cast<double>(imageWidth) / shownGraphWidth;
    return {SaturatedRound(left * u), SaturatedRound(top * u)};
}

// condition_ is held as a copy; fields_ and request_ are derived from it here and again per job.
ImageMaker::ImageMaker(ChromaticityFigure& diagram, const BitmapMakingCondition& condition, Options options)
    : diagram_(diagram), condition_(condition), fields_(ImageOutputFields::From(condition)), options_(options)
{
    names_.nameStyle = condition.nameStyle;
    request_ = RequestFor(condition);
    // The PNG encoder shares the process's workers with the renderer.
    fields_.encoderWorkers = std::max(1, WorkerThreadCount.Get());
}

ImageMaker::~ImageMaker() = default;

ImageSizeRequest ImageMaker::RequestFor(const BitmapMakingCondition& condition)
{
    ImageSizeRequest request;
    condition.GetPixelSize(request.height, request.width, request.mode);
    // Integer arithmetic truncates: width 801 gives 2403 / 2 = 1201. A width of 0 falls back to
    // the height.
    request.first = (3 * (request.width != 0 ? request.width : request.height)) / 2;
    return request;
}

bool ImageMaker::MakeBitmapWithSizeCheck(const std::string& path)
{
    failure_.clear();
    // A path with no file name is rejected before any state changes.
    if (!BMPfileNameFix::NamesAFile(path)) {
        return Fail("no file name in PATH");
    }
    outputPath_ = path;
    ImageSizeRequest request = RequestFor(condition_);
    // Unlike RequestFor, this always uses the width, so a width of 0 gives first = 0.
    request.first = (3 * request.width) / 2;
    request_ = request;
    const bool made = MakeImage(kFiles, condition_.attachPosition);
    // The status line is reset whatever the job's result.
    SetStatusMessage(LoadResString(kReadyText));
    return made;
}

bool ImageMaker::Fail(std::string reason)
{
    // Only the first reason is kept. It returns false so callers can write `return Fail(...)` or
    // `ok || Fail(...)`.
    if (failure_.empty()) {
        failure_ = std::move(reason);
    }
    return false;
}

void ImageMaker::Caption(int slot, const std::string& text) const
{
    // Caption, NextStage and Percent do nothing without a progress port.
    if (options_.progress != nullptr) {
        options_.progress->SetCaption(slot, text);
    }
}

void ImageMaker::NextStage() const
{
    if (options_.progress != nullptr) {
        options_.progress->NextStage();
    }
}

void ImageMaker::Percent(int percent) const
{
    if (options_.progress != nullptr) {
        options_.progress->SetPercent(percent);
    }
}

bool ImageMaker::CheckCondition()
{
    // Stored values are validated before MakeImage uses them. The over-sampling factor is checked
    // only with anti-aliasing on, which keeps OutputReduction from returning nothing later.
    if (condition_.fileFormat < 0 || condition_.fileFormat > 2) {
        return Fail(CFormat("the stored file format %d is not 0 (BMP), 1 (PNG) or 2 (JPEG)", condition_.fileFormat));
    }
    if (condition_.nameStyle < 0 || condition_.nameStyle > 2) {
        return Fail(CFormat("the stored file name style %d is not 0, 1 or 2", condition_.nameStyle));
    }
    if (condition_.sizePreset < -2 || condition_.sizePreset > 5) {
        return Fail(CFormat("the stored size preset %d is not between -2 and 5", condition_.sizePreset));
    }
    if (condition_.antiAlias && condition_.overSampling != 2 && condition_.overSampling != 3) {
        return Fail(CFormat("the stored over-sampling factor %d is not 2 or 3", condition_.overSampling));
    }
    return true;
}

bool ImageMaker::PrepareImageRenderer(std::unique_ptr<GraphBitmap>& slot, ImageSizeRequest& request, double& scale)
{
    // The work is done on a copy; `request` is written back only on success.
    ImageSizeRequest size = request;
    // A renderer is made only when the slot is empty, and the options are applied only at that
    // time.
    if (!slot) {
        slot = std::make_unique<GraphBitmap>();
        slot->SetHighPrecision(options_.highPrecision);
        slot->SetUnattended(options_.batch);
    }
    // Keeps the asked pixel count but redistributes it by the area's aspect. Example: 400 x 900
    // gives s = 600; with aspect 4 this becomes 1200 x 300, still 360000 pixels.
    if (size.mode == BitmapMakingCondition::kPixelCountFixed) {
        double aspect = 1.0;
        if (const PlotScaleAndArea* area = diagram_.GetCurrentGraphArea()) {
            const double xr = std::fabs(area->xMax - area->xMin);
            const double yr = std::fabs(area->yMax - area->yMin);
            // A zero, infinite or NaN ratio leaves the aspect at 1.
            if (xr > 0.0 && yr > 0.0 && std::isfinite(xr / yr)) {
                aspect = xr / yr;
            }
        }
        const double s = std::sqrt(static_cast<double>(size.width) * size.height);
        size.width = std::max(SaturatedRound(s * std::sqrt(aspect)), 1);
        size.height = std::max(SaturatedRound(s / std::sqrt(aspect)), 1);
        if (size.width < 1) {
            size.width = 10;
        }
        size.first = SaturatedRound(1.5 * size.width);
    }
    // The target pixel count, taken after the aspect redistribution.
    const double pixels = static_cast<double>(size.width) * size.height;
    double d = 1.0;
    // The rounds settle the size on the layout alone; the layers are made once, at the end.
    for (int round = 0; round < kSizeRounds; ++round) {
        // MeasureLayout reports the bitmap size the layout needs for the asked sides; m compares
        // that size with the asked side.
        if (!slot->MeasureLayout(diagram_, size.width, size.height)) {
            return false;
        }
        const double w = slot->BitmapWidth();
        const double h = slot->BitmapHeight();
        // d keeps the last valid width/height ratio for ClampSides.
        if (h != 0.0) {
            d = w / h;
        }
        double m = 1.0;
        switch (size.mode) {
        case BitmapMakingCondition::kWidthFixed:
            // Example: asked width 1000 and a measured 1100 x 800 give m = 1.1, and the height
            // becomes SaturatedRound(727.3 + 0.5).
            m = w / size.width;
            size.height = SaturatedRound(h / m + 0.5);
            break;
        case BitmapMakingCondition::kHeightFixed:
            m = h / size.height;
            size.width = SaturatedRound(w / m + 0.5);
            break;
        case BitmapMakingCondition::kPixelCountFixed:
            // Scales both sides so that their product approaches the target pixel count; the max
            // with 1 prevents dividing zero by the pixel count.
            m = std::sqrt(std::max(w * h, 1.0) / pixels);
            size.width = SaturatedRound(w / m + 0.5);
            size.height = SaturatedRound(h / m + 0.5);
            break;
        default:
            break;
        }
        // Stops within 0.1%. The negated form also stops on a NaN m, because NaN >= 0.001 is
        // false.
        if (!(std::fabs(m - 1.0) >= 0.001)) {
            break;
        }
        // Sides recomputed in this round are clamped before the next measurement. After the last
        // round they are clamped but not measured again.
        ClampSides(size.width, size.height, d);
    }
    size.first = SaturatedRound(1.5 * size.width);
    // Example: 1000 x 700 at factor 3 becomes 3000 x 2100, and first becomes 4500.
    if (fields_.antiAlias) {
        size.first = SaturatedProduct(size.first, fields_.overSampling);
        size.width = SaturatedProduct(size.width, fields_.overSampling);
        size.height = SaturatedProduct(size.height, fields_.overSampling);
    }
    // Initialize allocates the layers. A failure level above 2 shows the memory box, but only
    // outside batch.
    if (!slot->Initialize(diagram_, size.width, size.height)) {
        if (slot->MemoryFailureLevel() > 2 && !options_.batch) {
            ShowMessageBox(kNoMemoryText);
        }
        return false;
    }
    request = size;
    // Any value other than 1 means the renderer took a smaller size; MakeImage then asks or fails.
    scale = slot->SizeReduction();
    return true;
}

void ImageMaker::ApplyGridLineRule(int rule, int magnification, const GraphBitmap& renderer,
                                   ChromaticityFigure& diagram)
{
    int factor = 1;
    if (rule == 1) {
        // The sum is taken in long long so that two large sides cannot overflow. Example: 2400 +
        // 1800 = 4200 gives 3. Any rule other than 1 or 2 gives 1.
        const long long sum = static_cast<long long>(renderer.BitmapWidth()) + renderer.BitmapHeight();
        factor = sum <= 2000 ? 1 : sum <= 4000 ? 2 : 3;
    } else if (rule == 2) {
        factor = std::clamp(magnification, 1, 5);
    }
    diagram.gridWidthFactor = factor;
}

void ImageMaker::DrawImageBorder(Bitmap24& image, const GraphBitmap& renderer, bool legend) const
{
    DrawFringeBorder(image, renderer, diagram_.style, fields_.overSampling, legend);
}

bool ImageMaker::AcceptReducedSize(double factor, int width, int height) const
{
    // An injected callback, if set, takes precedence over the prompt.
    if (options_.sizeQuestion) {
        return options_.sizeQuestion(factor, width, height);
    }
    const std::string question = CFormat("There is memory only for an image of %d x %d pixels (1/%.2f of the size asked). "
                                         "Make the image at that size?",
                                         width, height, factor);
    return AskYesNo(question, "Size error") == MessageAnswer::Yes;
}

bool ImageMaker::ReduceRenderedImage(const GraphBitmap& renderer, const Bitmap24& source, bool legend,
                                     Bitmap24& image)
{
    // The timer covers both the reduction and the border.
    StepTimer timer(timings_.reduction);
    if (!ReduceOutputImage(image, source, fields_)) {
        return Fail("the image could not be reduced to its output size");
    }
    DrawImageBorder(image, renderer, legend);
    return true;
}

std::unique_ptr<ImageMaker::FileInProgress> ImageMaker::NewFileWrite(const std::string& path) const
{
    // The image is left empty for the caller to fill. The writer is given the input path before
    // anything is encoded.
    auto file = std::make_unique<FileInProgress>();
    file->path = path;
    file->writer = std::make_unique<SafeFileWriter>();
    file->writer->AddInput(options_.inputPath);
    return file;
}

void ImageMaker::StartEncoding(FileInProgress& file, double scale) const
{
    // With both launch flags the library may run the encoding on a thread or defer it until get().
    // The file is captured by reference, so it must live until its future is read. Time goes to
    // the file's own counter and is merged into timings_ only in FinishFileWrite, so the task
    // never touches timings_.
    file.encoded = std::async(std::launch::async | std::launch::deferred, [&f = file, fields = fields_, scale] {
        StepTimer timer(f.encoding);
        // Synced here, while the rest of the job goes on: putting the file in place is then quick.
        return WriteImageFile(*f.writer, f.path, f.image, fields, scale) && f.writer->Flush();
    });
}

bool ImageMaker::FinishFileWrite(std::unique_ptr<FileInProgress> file)
{
    // get() blocks until encoding ends, and only then is its time added.
    const bool encoded = file->encoded.get();
    timings_.encoding += file->encoding;
    if (!encoded) {
        return Fail(WriteFailure(file->path, *file->writer));
    }
    // In batch the writer waits in pending_ and the rest of the file (the image) is freed here.
    if (options_.batch) {
        pending_.push_back(std::move(file->writer));
        return true;
    }
    StepTimer timer(timings_.write);
    return file->writer->Commit() || Fail(WriteFailure(file->path, *file->writer));
}

bool ImageMaker::CopyImage(const Bitmap24& image, double scale)
{
    StepTimer timer(timings_.encoding);
    // This is the clipboard branch of SaveImageFile, so the path is empty; its time counts as
    // encoding.
    return SaveImageFile(image, {}, fields_, scale, true) || Fail("the image could not be copied");
}

bool ImageMaker::CommitPendingFiles()
{
    StepTimer timer(timings_.write);
    std::string failure;
    // After the first failed Commit, every later writer is abandoned instead of committed.
    // pending_ is cleared in every case.
    for (auto& writer : pending_) {
        if (!failure.empty()) {
            writer->Abandon();
        } else if (!writer->Commit()) {
            failure = writer->Error().empty() ? "a file could not be put in place" : writer->Error();
        }
    }
    pending_.clear();
    return failure.empty() || Fail(failure);
}

bool ImageMaker::MakeImage(int target, int position)
{
    // Resets any earlier job's reason and pending writers, so a maker can be reused.
    failure_.clear();
    pending_.clear();
    if (!CheckCondition()) {
        return false;
    }
    const int format = fields_.fileFormat;
    const std::string legendName = names_.LegendName(outputPath_, format);
    const std::string mainName = names_.MainName(outputPath_, format);
    // The legend is skipped for main-to-clipboard, and for files when the name style yields no
    // legend name.
    const bool makeLegend = !(target == kMainToClipboard || (target == kFiles && legendName.empty()));
    // The dash base is set on the current area before sizing; without an area nothing is made.
    if (PlotScaleAndArea* area = diagram_.GetCurrentGraphArea()) {
        area->linePattern = options_.linePatternBase;
    } else {
        return Fail("the diagram has no graph area");
    }
    static constexpr const char* kTargetTexts[] = {nullptr, "Create Graph Image", "Create Legend Image",
                                                   "Create Both Image"};
    SetStatusMessage(target == kFiles ? LoadResString(kMakingFileText) : std::string(kTargetTexts[target & 3]));

    std::unique_ptr<GraphBitmap> renderer;
    ImageSizeRequest request = request_;
    double scale = 1.0;
    // PrepareImageRenderer creates the renderer before it can fail, so it can be queried here.
    if (!PrepareImageRenderer(renderer, request, scale)) {
        SetStatusMessage(LoadResString(kReadyText));
        std::string reason = renderer->UnattendedFailure();
        if (reason.empty()) {
            reason = renderer->MemoryFailureLevel() > 2 ? "there is not enough memory for an image of the size asked"
                                                        : "the graph area could not be laid out at the size asked";
        }
        return Fail(reason);
    }
    // The renderer's sides are divided by the over-sampling factor to give the output size the
    // user would actually get.
    if (scale != 1.0) {
        const int factor = fields_.antiAlias ? fields_.overSampling : 1;
        const int width = renderer->BitmapWidth() / factor;
        const int height = renderer->BitmapHeight() / factor;
        // A batch job asks nothing: the image is not made at a size other than the one asked.
        if (options_.batch || !AcceptReducedSize(scale, width, height)) {
            SetStatusMessage(LoadResString(kReadyText));
            return Fail(CFormat("there is not enough memory for the image; %d x %d pixels would fit", width, height));
        }
    }

    Caption(0, target == kFiles ? GetFileNameOfPath(mainName) : std::string("--->  Clipboard"));
    Caption(1, "Rendering");
    Percent(0);
    diagram_.ditherCell = fields_.overSampling;
    diagram_.dithering = options_.dithering;
    ApplyGridLineRule(condition_.gridLineRule, condition_.lineMagnification, *renderer, diagram_);

    // Legend-only clipboard jobs skip rendering the main graph.
    if (target != kLegendToClipboard) {
        StepTimer timer(timings_.render);
        diagram_.geometryStale = true;
        // The renderer's lock is held for the whole render.
        const std::lock_guard lock(renderer->Lock());
        const bool drawn = renderer->Render(diagram_, options_.progress, false);
        // Memory trouble is reported even when drawing finished. Outside batch the job goes on
        // regardless, as it does with an undrawn graph.
        if (renderer->MemoryFailureLevel() > 0) {
            SetStatusMessage(CFormat("Fail in Graph Rendering:Memory error %d\n", renderer->MemoryFailureLevel()));
            Beep();
            if (options_.batch) {
                return Fail(CFormat("the render ran short of memory (memory error %d)", renderer->MemoryFailureLevel()));
            }
        }
        if (!drawn && options_.batch) {
            return Fail(renderer->UnattendedFailure().empty() ? "the graph area could not be drawn"
                                                              : renderer->UnattendedFailure());
        }
    }
    Caption(1, "Bitmap save");
    NextStage();
    Percent(0);

    bool mainResult = true;
    Bitmap24 mainImage;
    // The main file is encoded while the legend is drawn; it is waited for before anything after
    // it is reported.
    std::unique_ptr<FileInProgress> mainFile;
    // Every path after encoding starts calls this before reporting, so mainResult reflects the
    // written file. Moving mainFile out makes a second call do nothing.
    const auto finishMainFile = [&] {
        if (mainFile) {
            mainResult = FinishFileWrite(std::move(mainFile));
        }
    };
    const Bitmap24& mainLayer = renderer->LayerImage(GraphBitmap::Layer::Main);
    switch (target) {
    case kFiles:
        Caption(1, "save the Bitmap file");
        mainFile = NewFileWrite(mainName);
        // A failed reduction drops the file, so no encoding starts for it.
        mainResult = ReduceRenderedImage(*renderer, mainLayer, false, mainFile->image);
        if (!mainResult) {
            mainFile.reset();
        }
        break;
    case kMainToClipboard: {
        Caption(1, "Copy to clipboard bitmap");
        Bitmap24 image;
        mainResult = ReduceRenderedImage(*renderer, mainLayer, false, image) && CopyImage(image, 1.0);
        break;
    }
    case kBothToClipboard:
        // The main image is kept unencoded so the legend can be pasted onto it later.
        if (!ReduceRenderedImage(*renderer, mainLayer, false, mainImage)) {
            return false;
        }
        break;
    default:
        break;
    }
    // Recorded once the main image is through, whatever the later writes yield.
    rememberedPath_ = outputPath_;
    // Both values are read before reset, because the layer reference dies with the renderer.
    const int mainWidth = mainLayer.Width();
    const double mainSizeScale = renderer->SizeScale();
    renderer.reset();
    // Encoded once the renderer's layers are given back: the encoder takes its memory from them.
    if (mainFile) {
        StartEncoding(*mainFile, 1.0);
    }

    if (!makeLegend) {
        finishMainFile();
        Caption(1, "Completion");
        if (!mainResult) {
            SetStatusMessage(target == kFiles ? "Failed to create the file" : "Failed to copy image to clipboard");
            Beep();
            return false;
        }
        // Outside batch the file was already put in place by FinishFileWrite.
        return !options_.batch || CommitPendingFiles();
    }

    // A second renderer on the stack with the same precision and unattended mode. The scale type
    // falls back to 0 without an area.
    GraphBitmap legendRenderer;
    legendRenderer.SetHighPrecision(options_.highPrecision);
    legendRenderer.SetUnattended(options_.batch);
    const PlotScaleAndArea* area = diagram_.GetCurrentGraphArea();
    legendRenderer.SetScaleType(area != nullptr ? area->scaleType : 0);
    // The legend comes reduced, straight into the file's image or the image for the clipboard.
    std::unique_ptr<FileInProgress> legendFile = target == kFiles ? NewFileWrite(legendName) : nullptr;
    Bitmap24 legendImage;
    // The legend is reduced straight into the file's image or the local clipboard image.
    Bitmap24& legendPicture = legendFile ? legendFile->image : legendImage;
    bool fitted = false;
    {
        StepTimer timer(timings_.legend);
        const std::lock_guard lock(legendRenderer.Lock());
        // The legend is fitted to the final request and the main renderer's size scale. value()
        // cannot be empty here, because CheckCondition already limited the factor.
        fitted = legendRenderer.FitLegend({request.first, request.width, request.height}, diagram_, mainSizeScale,
                                          options_.progress, OutputReduction(fields_).value(), legendPicture);
    }
    if (!fitted) {
        // The main file is still finished (and, outside batch, put in place) before the legend
        // failure returns.
        finishMainFile();
        if (legendRenderer.MemoryFailureLevel() > 0) {
            SetStatusMessage(CFormat("Fail in Legend bitmap:Memory error %d\n", legendRenderer.MemoryFailureLevel()));
            Beep();
        }
        Caption(1, "Completion");
        return Fail("the legend could not be drawn");
    }
    Percent(0);
    NextStage();
    Caption(1, "Create Legend");
    Caption(2, "");
    NextStage();
    Percent(0);
    const int legendWidth = legendRenderer.BitmapWidth();
    // Gives the legend the main image's resolution tag. Example: main 2000 and legend 500 give 4,
    // so PNG uses 500 x 7.142857 x 4, about 14285 pixels per metre, like the main image.
    const double legendScale = legendWidth > 0 ? static_cast<double>(mainWidth) / legendWidth : 1.0;
    // An empty legend picture records a failure, but the flow still reaches the status report.
    const bool legendReduced = legendPicture.HasRows() || Fail("the image could not be reduced to its output size");
    if (legendReduced) {
        DrawImageBorder(legendPicture, legendRenderer, true);
    }
    bool legendResult = false;
    switch (target) {
    case kFiles: {
        Caption(1, "save the Bitmap file");
        if (legendReduced) {
            // The legend encoding starts before waiting on the main file, so the two run together.
            StartEncoding(*legendFile, legendScale);
        }
        finishMainFile();
        legendResult = legendReduced && FinishFileWrite(std::move(legendFile));
        // In batch, both files are committed only when the legend and the main file both
        // succeeded.
        legendResult = legendResult && mainResult && (!options_.batch || CommitPendingFiles());
        SetStatusMessage(legendResult ? "File creation was successful" : "Failed to create the file");
        Beep();
        break;
    }
    case kLegendToClipboard:
        Caption(1, "Copy to clipboard bitmap");
        legendResult = legendReduced && CopyImage(legendImage, legendScale);
        break;
    case kBothToClipboard: {
        legendResult = legendReduced;
        if (legendResult) {
            std::optional<std::pair<int, int>> legendOffset;
            if (options_.legendFrame) {
                // The dragged frame offset is scaled to the reduced main image's width.
                legendOffset = options_.legendFrame->OffsetIn(mainImage.Width());
            }
            // The legend is pasted into the main image, which then goes to the clipboard with
            // scale 1.
            legendResult = AttachLegend(mainImage, legendImage, position, static_cast<int>(diagram_.style.shadow),
                                        legendOffset) &&
                           SaveImageFile(mainImage, {}, fields_, 1.0, true);
        }
        break;
    }
    default:
        ShowMessageBox("Error Unexpec mode");
        return false;
    }
    // File jobs have already set their status line in their own case.
    if (target != kFiles) {
        SetStatusMessage(legendResult ? "Success to a copy of the image to clipboard" : "Failed to copy image to clipboard");
        Beep();
    }
    return legendResult || Fail(target == kFiles ? "the files could not be written" : "the image could not be copied");
}

}  // namespace Brisol
