/*
 * Turns a rendered bitmap into output. OutputReduction picks the reduction filter from the
 * anti-alias settings; EncoderFor builds a stream encoder for BMP, PNG or JPEG, with a resolution
 * tag derived from the image width and a scale. WriteImageFile encodes into a pending
 * SafeFileWriter, and SaveImageFile either commits a file at once or puts the image on the
 * clipboard. AttachLegend places the legend on each axis through PlaceSide, copies the overlapping
 * rows, and can draw a soft shadow with DrawShadow.
 */
#include "app/image/ImageOutput.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "app/image/BitmapMakingCondition.h"
#include "core/SafeFileWriter.h"
#include "core/SaturatedInt.h"
#include "render/ImageStream.h"
#include "render/JpegWriter.h"
#include "render/PngWriter.h"

namespace Brisol {
namespace {

// An image tagged as 140 mm wide: pixels per metre and dots per inch per pixel of width.
constexpr double kPngPixelsPerMetrePerPixel = 7.142857142857142;
// Example: 1000 pixels wide at scale 1 gives 182 dpi.
constexpr double kJpegDotsPerInchPerPixel = 0.182;

enum FileFormat { kBmp = 0, kPng = 1, kJpeg = 2 };

// The image is captured by reference, so it must outlive the encoder. An unknown format yields an
// empty function, which makes WriteImageFile fail.
StreamEncoder EncoderFor(const Bitmap24& image, const ImageOutputFields& fields, double scale)
{
    switch (fields.fileFormat) {
    case kBmp:
        return [&image](std::FILE* stream) { return image.WriteBmpStream(stream); };
    case kPng: {
        const int ppm = PngPixelsPerMetre(image.Width(), scale);
        const int workers = fields.encoderWorkers;
        return [&image, ppm, workers](std::FILE* stream) { return WritePngStream(stream, image, ppm, workers); };
    }
    case kJpeg: {
        const int dpi = JpegDotsPerInch(image.Width(), scale);
        const int quality = fields.jpegQuality;
        return [&image, dpi, quality](std::FILE* stream) { return WriteJpegStream(stream, image, dpi, quality); };
    }
    default:
        return {};
    }
}

// One side of the pasted rectangle: the first destination index, the first legend index and the
// count, for a legend of `length` placed `margin` from the near edge (or, `far`, from the far edge)
// of an image side of `size`. Parts outside the image are cut off.
struct Span {
    int first = 0;
    int legendFirst = 0;
    int count = 0;
};

// Example: size 100, length 30, margin 5, far gives first 65 and count 30. A margin of -10 on the
// near edge gives first 0, legendFirst 10 and count 20. long long keeps the sums from overflowing.
Span PlaceSide(int size, int length, int margin, bool far)
{
    long long first = far ? static_cast<long long>(size) - margin - length : margin;
    long long legendFirst = 0;
    if (first < 0) {
        legendFirst = -first;
        first = 0;
    }
    const long long last = std::min<long long>(size, static_cast<long long>(first) + length - legendFirst) - 1;
    Span span;
    if (first >= size || last < first) {
        return span;
    }
    span.first = static_cast<int>(first);
    span.legendFirst = static_cast<int>(legendFirst);
    span.count = static_cast<int>(last - first + 1);
    return span;
}

void Darken(Bitmap24& image, int x, int y, double factor)
{
    // Out-of-image pixels are skipped, so a shadow may run past the edges. Factors below 1 darken,
    // and each channel is clamped to 0..255.
    if (x < 0 || y < 0 || x >= image.Width() || y >= image.Height()) {
        return;
    }
    std::uint8_t* p = image.Row(y) + 3 * x;
    for (int c = 0; c < 3; ++c) {
        p[c] = static_cast<std::uint8_t>(std::clamp(static_cast<int>(p[c] * factor), 0, 255));
    }
}

// The soft shadow beside the pasted rectangle x0..x1, y0..y1 on the sides the form names.
void DrawShadow(Bitmap24& image, int x0, int x1, int y0, int y1, int form, int n)
{
    // Form 1 shades left and above, 2 right and above, 3 left and below, 4 right and below.
    const bool left = form == 1 || form == 3;
    const bool above = form == 1 || form == 2;
    for (int k = 0; k < n; ++k) {
        // Band k's factor rises from 0.6 at the edge toward 1: with n = 2, band 0 is 0.6 and band
        // 1 is 0.8. q lightens pixels beyond the rectangle's corner.
        const double f = (1.5 * n + k) / (2.5 * n);
        const double q = (1.0 - std::sqrt(f)) * f;
        const int row = above ? y0 - 1 - k : y1 + 1 + k;
        // Each band starts k/2 further in on the far end, which tapers the corner.
        const int firstColumn = left ? x0 - (k + 1) : x0 + (k + 2) / 2;
        const int lastColumn = left ? x1 - (k + 2) / 2 : x1 + k + 1;
        for (int x = firstColumn; x <= lastColumn; ++x) {
            const int t = left ? x0 - x : x - x1;
            Darken(image, x, row, t > 0 ? f + 0.7 * q * t / (k + 1) : f);
        }
        const int column = left ? x0 - 1 - k : x1 + 1 + k;
        const int firstRow = above ? y0 - k : y0 + (k + 1) / 2;
        const int lastRow = above ? y1 - (k + 1) / 2 : y1 + k;
        for (int y = firstRow; y <= lastRow; ++y) {
            const int t = above ? y0 - y : y - y1;
            // A row beyond the edge exists only from the second band on (t <= k).
            Darken(image, column, y, t > 0 ? f + 0.7 * q * t / k : f);
        }
    }
}

}  // namespace

// The order must follow ImageOutputFields' members. encoderWorkers is not taken from the
// condition; ImageMaker sets it afterwards.
ImageOutputFields ImageOutputFields::From(const BitmapMakingCondition& condition)
{
    return {condition.antiAlias, condition.overSampling, condition.reductionFilter, condition.fileFormat,
            condition.jpegQuality};
}

std::optional<PictureReduction::Kind> OutputReduction(const ImageOutputFields& fields)
{
    using Filter = PictureReduction::Filter;
    // Without anti-aliasing the image is copied as is. Filter 1 selects Lanczos; otherwise factor
    // 2 uses ByteMean2 and factor 3 LinearMean3. Any other factor gives no reduction.
    if (!fields.antiAlias) {
        return PictureReduction::Kind{Filter::Copy, 1};
    }
    const int factor = fields.overSampling;
    if (factor != 2 && factor != 3) {
        return std::nullopt;
    }
    if (fields.reductionFilter == 1) {
        return PictureReduction::Kind{Filter::Lanczos, factor};
    }
    return PictureReduction::Kind{factor == 2 ? Filter::ByteMean2 : Filter::LinearMean3, factor};
}

bool ReduceOutputImage(Bitmap24& destination, const Bitmap24& source, const ImageOutputFields& fields)
{
    const std::optional<PictureReduction::Kind> kind = OutputReduction(fields);
    if (!kind) {
        return false;
    }
    if (kind->filter == PictureReduction::Filter::Copy) {
        destination.CopyFrom(source);
        // A copy succeeds when the result has rows or the source had none.
        return destination.HasRows() || !source.HasRows();
    }
    return PictureReduction(*kind, source.Width(), source.Height()).Reduce(source, destination);
}

int PngPixelsPerMetre(int width, double scale)
{
    // Example: 1400 pixels wide at scale 1 gives 10000 pixels per metre, which is 1400 pixels over
    // 0.14 m.
    return SaturatedInt(width * kPngPixelsPerMetrePerPixel * scale);
}

int JpegDotsPerInch(int width, double scale)
{
    return SaturatedInt(width * kJpegDotsPerInchPerPixel * scale);
}

bool WriteImageFile(SafeFileWriter& writer, const std::string& path, const Bitmap24& image,
                    const ImageOutputFields& fields, double scale)
{
    const StreamEncoder encode = EncoderFor(image, fields, scale);
    return encode && EncodeToPendingFile(writer, path, encode);
}

bool SaveImageFile(const Bitmap24& image, const std::string& path, const ImageOutputFields& fields, double scale,
                   bool toClipboard)
{
    // With toClipboard the path is ignored.
    if (!toClipboard) {
        SafeFileWriter writer;
        return WriteImageFile(writer, path, image, fields, scale) && writer.Commit();
    }
    switch (fields.fileFormat) {
    case kBmp:
        return image.CopyToClipboard();
    case kPng:
        return CopyPngToClipboard(image, PngPixelsPerMetre(image.Width(), scale), fields.encoderWorkers);
    case kJpeg:
        return CopyJpegToClipboard(image, JpegDotsPerInch(image.Width(), scale), fields.jpegQuality);
    default:
        return false;
    }
}

bool AttachLegend(Bitmap24& main, const Bitmap24& legend, int position, int shadowForm,
                  std::optional<std::pair<int, int>> offset13)
{
    // Positions 1–4 are corners at the small margin, 5–12 are corners with an eighth of the side
    // as margin on one axis, and 13 uses the given offset.
    if (position < 1 || position > 13) {
        return false;
    }
    const int w = main.Width();
    const int h = main.Height();
    // Example: 1500 x 1000 gives n = 10. Any non-zero shadow form uses n as both margins, even a
    // form outside 1–4 that draws no shadow. Form 0 uses w/200 = 7 and h/200 = 5.
    const int n = std::max(std::max(w, h) / 150, 2);
    const bool shadow = shadowForm >= 1 && shadowForm <= 4;
    const int mx = shadowForm != 0 ? n : w / 200;
    const int my = shadowForm != 0 ? n : h / 200;
    const int wideX = w / 8;
    const int wideY = h / 8;
    struct Placement {
        bool right;
        int marginX;
        bool bottom;
        int marginY;
    };
    const Placement table[12] = {
        {false, mx, false, my},    {true, mx, false, my},    {false, mx, true, my},    {true, mx, true, my},
        {false, wideX, false, my}, {false, mx, false, wideY}, {true, wideX, false, my}, {true, mx, false, wideY},
        {false, wideX, true, my},  {false, mx, true, wideY},  {true, wideX, true, my},  {true, mx, true, wideY},
    };
    Placement place{};
    if (position == 13) {
        // Position 13 without an offset pastes at the top-left corner.
        const auto offset = offset13.value_or(std::pair<int, int>{0, 0});
        place = {false, offset.first, false, offset.second};
    } else {
        place = table[position - 1];
    }
    const Span columns = PlaceSide(w, legend.Width(), place.marginX, place.right);
    const Span rows = PlaceSide(h, legend.Height(), place.marginY, place.bottom);
    // When nothing overlaps or either picture is empty, nothing is pasted, yet the call still
    // counts as success.
    if (columns.count == 0 || rows.count == 0 || !main.HasRows() || !legend.HasRows()) {
        return true;
    }
    // Only the overlapping part is copied, 3 bytes per pixel, row by row.
    for (int i = 0; i < rows.count; ++i) {
        std::memcpy(main.Row(rows.first + i) + 3 * columns.first,
                    legend.Row(rows.legendFirst + i) + 3 * columns.legendFirst,
                    static_cast<std::size_t>(columns.count) * 3);
    }
    if (shadow) {
        DrawShadow(main, columns.first, columns.first + columns.count - 1, rows.first, rows.first + rows.count - 1,
                   shadowForm, n);
    }
    return true;
}

}  // namespace Brisol
