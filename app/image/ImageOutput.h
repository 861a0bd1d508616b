#pragma once
// The last steps of an image job: the reduction of the over-sampled picture, the files and
// clipboard images in the chosen format, and the legend pasted into the diagram with its shadow.
#include <optional>
#include <string>

#include "render/Bitmap2DC.h"
#include "render/PictureReduction.h"

namespace Brisol {

class SafeFileWriter;
class BitmapMakingCondition;

// The output fields of an image job, copied from its condition.
struct ImageOutputFields {
    bool antiAlias = true;
    int overSampling = 3;     // 2 or 3
    int reductionFilter = 0;  // 1 three-lobe resampling, any other value box reduction
    int fileFormat = 1;       // 0 BMP, 1 PNG, 2 JPEG
    int jpegQuality = 97;
    // Workers that encode a PNG image together (the job's own count; 1 encodes on one thread).
    int encoderWorkers = 1;

    static ImageOutputFields From(const BitmapMakingCondition& condition);
};

// How the fields bring an over-sampled picture to its output size: reduced by the factor (the 2:1
// byte mean, the 3:1 mean in linear light or the resampler), or copied without anti-aliasing;
// nothing for a factor other than 2 or 3 with anti-aliasing on.
std::optional<PictureReduction::Kind> OutputReduction(const ImageOutputFields& fields);

// The output image of an over-sampled picture, reduced as OutputReduction says. False for a factor
// other than 2 or 3 with anti-aliasing on, or when the reduction fails (a picture smaller than the
// factor, or no memory).
bool ReduceOutputImage(Bitmap24& destination, const Bitmap24& source, const ImageOutputFields& fields);

// Resolutions written with an image of `width` pixels: PNG pixels per metre (an image about
// 140 mm wide) and JPEG dots per inch, both times `scale`.
int PngPixelsPerMetre(int width, double scale);
int JpegDotsPerInch(int width, double scale);

// Writes `image` in the fields' format into `writer`, opened on `path` and left uncommitted (the
// caller puts it in place). False for a format outside 0..2 or a failed write.
bool WriteImageFile(SafeFileWriter& writer, const std::string& path, const Bitmap24& image,
                    const ImageOutputFields& fields, double scale);

// The image in the fields' format to the file at `path` (put in place when complete) or, with
// `toClipboard`, to the clipboard ("CF_DIB", "PNG" or "JFIF"). False for a format outside 0..2 or
// a failed write.
bool SaveImageFile(const Bitmap24& image, const std::string& path, const ImageOutputFields& fields, double scale,
                   bool toClipboard);

// Shadow form of the diagram style: 0 none, 1 left-top, 2 right-top, 3 left-bottom, 4 right-bottom.
// Pastes `legend` into `main` at attach position 1 to 12 (corners and edges with small or wide
// margins) or 13 (the offset given, clipped at the left and top edges), and draws its shadow.
// False, with nothing pasted, for another position.
bool AttachLegend(Bitmap24& main, const Bitmap24& legend, int position, int shadowForm,
                  std::optional<std::pair<int, int>> offset13 = std::nullopt);

}  // namespace Brisol
