#pragma once
// Image making: renders the current graph area of a diagram at the output size (over-sampled for
// anti-aliasing) into a renderer of its own, reduces it, draws the image border and writes the
// main image and the legend as files or clipboard images. Qt-free: the window's command and the
// batch modes both run it; what the user sees goes through the ports (status line, beeps,
// questions, progress).
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/image/BMPfileNameFix.h"
#include "app/image/BitmapMakingCondition.h"
#include "app/image/ImageOutput.h"
#include "render/Bitmap2DC.h"

namespace Brisol {

class ChromaticityFigure;
class GraphBitmap;
class ProgressPort;
class SafeFileWriter;

// The requested output size: the bitmap width (1.5 times a side), the graph width and height, a
// value passed through, and the size mode (0 width fixed, 1 height fixed, 2 pixel count fixed).
struct ImageSizeRequest {
    int first = 0;
    int width = 0;
    int height = 0;
    int fourth = 0;
    int mode = BitmapMakingCondition::kPixelCountFixed;
};

// A legend frame placed on the view by a drag: its corner's offset from the shown graph's corner,
// and the width of the graph shown, both in the view's pixels.
struct LegendFramePlacement {
    int left = 0;
    int top = 0;
    int shownGraphWidth = 0;

    // The offset in an image `imageWidth` pixels wide: scaled by imageWidth / shown width; (0, 0)
    // when no graph of at least 2 pixels is shown.
    std::pair<int, int> OffsetIn(int imageWidth) const;
};

// Where the time of one job went (for the benchmark).
struct ImageJobTimings {
    using Duration = std::chrono::steady_clock::duration;
    Duration render{};
    Duration legend{};
    Duration reduction{};
    Duration encoding{};
    Duration write{};
};

class ImageMaker {
public:
    // Output targets: files, or the main image, the legend, or both together to the clipboard.
    enum Target { kFiles = 0, kMainToClipboard = 1, kLegendToClipboard = 2, kBothToClipboard = 3 };

    struct Options {
        // The dash-pattern base size the current area takes ("LINE_PATTERN_BASESIZE").
        double linePatternBase = 2.0;
        // "BITMAPDITHERING" / "APPLY".
        bool dithering = false;
        // "BITMAPPAINT" / "HI_PRECISION": exact colour encoders, else the faster table encoders.
        bool highPrecision = true;
        // A run without a user: a failure of any step fails the job with a reason, and the main
        // and legend files are put in place together once both are complete.
        bool batch = false;
        // The legend frame placed on the view, for attach position 13.
        std::optional<LegendFramePlacement> legendFrame;
        // Where the job shows its progress; none shows nothing.
        ProgressPort* progress = nullptr;
        // The data file the diagram was read from: no output may replace it.
        std::string inputPath;
        // Asked when the image can only be made smaller than asked, with the reduction factor and
        // the size it can make: true goes on at that size. Unset: the question goes to the prompt
        // (a batch run answers No).
        std::function<bool(double factor, int width, int height)> sizeQuestion;
    };

    ImageMaker(ChromaticityFigure& diagram, const BitmapMakingCondition& condition, Options options);
    ~ImageMaker();
    ImageMaker(const ImageMaker&) = delete;
    ImageMaker& operator=(const ImageMaker&) = delete;

    // The batch entry: files named after `path` (the command line's), target 0, no dialogs.
    bool MakeBitmapWithSizeCheck(const std::string& path);

    // The requested size of a condition: its pixel size with the bitmap width 1.5 times the width
    // (or the height when the width is 0).
    static ImageSizeRequest RequestFor(const BitmapMakingCondition& condition);

    // The whole job for `target` with the legend at attach `position` (target 3). True when it
    // ran to the end; false when the size checks failed, the reduced size was refused, or (in
    // batch) any file or step failed, with FailureReason() saying why.
    bool MakeImage(int target, int position);

    // Sizes and initialises the main renderer for `request` (made, with the precision of the
    // options, when `slot` holds none);
    // `request` becomes the final one and `scale` the renderer's size reduction (1 when it took
    // the size asked). False after a failure (the renderer stays in `slot`).
    bool PrepareImageRenderer(std::unique_ptr<GraphBitmap>& slot, ImageSizeRequest& request, double& scale);

    // The diagram's grid-line width magnification: rule 0 gives 1, rule 1 1, 2 or 3 by the bitmap's
    // width + height (up to 2000, 4000, beyond), rule 2 the condition's magnification.
    static void ApplyGridLineRule(int rule, int magnification, const GraphBitmap& renderer,
                                  ChromaticityFigure& diagram);

    void SetOutputPath(std::string path) { outputPath_ = std::move(path); }
    void SetProgress(ProgressPort* progress) { options_.progress = progress; }
    void SetRequest(const ImageSizeRequest& request) { request_ = request; }
    const std::string& FailureReason() const { return failure_; }
    const std::string& RememberedOutputPath() const { return rememberedPath_; }
    const ImageJobTimings& Timings() const { return timings_; }

private:
    // An output file being encoded on a thread of its own while the job goes on.
    struct FileInProgress {
        Bitmap24 image;
        std::string path;
        std::unique_ptr<SafeFileWriter> writer;
        ImageJobTimings::Duration encoding{};
        // Last, so that a file dropped unfinished waits for its encoding before the rest goes.
        std::future<bool> encoded;
    };

    // The image can only be made `factor` times smaller, `width` x `height`: true goes on.
    bool AcceptReducedSize(double factor, int width, int height) const;
    // Reduces `source` into `image` and draws its border; false when it could not be reduced.
    bool ReduceRenderedImage(const GraphBitmap& renderer, const Bitmap24& source, bool legend, Bitmap24& image);
    // A file for `path` whose image the caller makes, to be encoded by StartEncoding.
    std::unique_ptr<FileInProgress> NewFileWrite(const std::string& path) const;
    // Starts encoding the file's image into its pending file, on a thread of its own.
    void StartEncoding(FileInProgress& file, double scale) const;
    // Puts the image on the clipboard; false when it could not be.
    bool CopyImage(const Bitmap24& image, double scale);
    // Waits for the encoding; in batch the file then waits for the others, else it is put in
    // place. False when it could not be written.
    bool FinishFileWrite(std::unique_ptr<FileInProgress> file);
    bool Fail(std::string reason);
    void Caption(int slot, const std::string& text) const;
    void NextStage() const;
    void Percent(int percent) const;
    // The fringe of an output image, when the style asks for it.
    void DrawImageBorder(Bitmap24& image, const GraphBitmap& renderer, bool legend) const;
    // Puts the pending batch files in place together; false (none placed) when one cannot be.
    bool CommitPendingFiles();
    bool CheckCondition();

    ChromaticityFigure& diagram_;
    BitmapMakingCondition condition_;
    ImageOutputFields fields_;
    Options options_;
    BMPfileNameFix names_;
    ImageSizeRequest request_;
    std::string outputPath_;
    std::string rememberedPath_;
    std::string failure_;
    std::vector<std::unique_ptr<SafeFileWriter>> pending_;
    ImageJobTimings timings_;
};

}  // namespace Brisol
