#pragma once
// The program's raster image: 24-bit pixels (blue, green, red), rows padded to four bytes.
//
// Rows are kept top-down: in a contiguous or section image row i starts at block + i x stride.
// The BMP file and clipboard (CF_DIB) bytes are written bottom-up, as those formats require.
// An image is in one of three storage modes:
//  - contiguous: one owned block (with 500 spare bytes after the last row), fresh from the system
//    when large (see ZeroedBlock);
//  - section: the pixels of a `MemoryDC`, which a canvas draws on; the image does not own them;
//  - per-row: each row is a separate allocation of width x 3 bytes, and there is no block.
// Padding bytes are zero and no operation writes them.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "platform/ZeroedBlock.h"

namespace Brisol {

class MemoryDC;

struct dib_24b {
    std::uint8_t blue = 0;
    std::uint8_t green = 0;
    std::uint8_t red = 0;
    friend bool operator==(const dib_24b&, const dib_24b&) = default;
};

// The pixel of a COLORREF (0x00BBGGRR).
constexpr dib_24b ToDib(ColorRef c)
{
    return {static_cast<std::uint8_t>(BlueOf(c)), static_cast<std::uint8_t>(GreenOf(c)),
            static_cast<std::uint8_t>(RedOf(c))};
}

template <class Pixel>
class Bitmap2DC;

template <>
class Bitmap2DC<dib_24b> {
public:
    // One axis of the picture: count = pixels; start 0, step 1, scale 1.
    struct Axis {
        int count = 0;
        double start = 0.0;
        double step = 1.0;
        double scale = 1.0;
    };

    static constexpr int kFileHeaderSize = 14;
    static constexpr int kInfoHeaderSize = 40;
    static constexpr int kSpareBytes = 500;

    Bitmap2DC() = default;
    // Create(width, height); a failure leaves an empty image.
    Bitmap2DC(int width, int height);
    virtual ~Bitmap2DC();
    Bitmap2DC(const Bitmap2DC&) = delete;
    Bitmap2DC& operator=(const Bitmap2DC&) = delete;

    // Makes black pixels of the size (or takes `memory`, stride x height bytes, without clearing
    // it); false and nothing changed for a size below 1; false and an empty image when the memory
    // cannot be had. A section image accepts only given memory.
    bool Create(int width, int height, std::uint8_t* memory = nullptr);
    // Chooses per-row storage for the next Create of an image that has no pixels.
    void SetPerRow(bool perRow);
    void Release();
    // True at once (pixels kept) for the current size; else Create (black pixels).
    bool Resize(int width, int height);
    // A deep copy of `source` (a section image of another size copies nothing).
    void CopyFrom(const Bitmap2DC& source);
    // Makes `dc` a context of width x height (10 x 10 for a size below 1) and the image its section.
    bool CreateSection(MemoryDC& dc, int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Stride() const { return stride_; }
    int ImageSize() const { return imageSize_; }
    bool IsSection() const { return section_; }
    bool IsPerRow() const { return perRow_; }
    bool HasRows() const { return !rows_.empty(); }
    const Axis& ColumnAxis() const { return columns_; }
    const Axis& RowAxis() const { return rowsAxis_; }

    // Row i (0 = top): width x 3 bytes.
    std::uint8_t* Row(int i) { return rows_[static_cast<std::size_t>(i)]; }
    const std::uint8_t* Row(int i) const { return rows_[static_cast<std::size_t>(i)]; }
    dib_24b PixelAt(int x, int y) const;
    void SetPixel(int x, int y, dib_24b colour);

    // The bytes of a BMP file: headers, then the rows from the bottom row up.
    std::vector<std::uint8_t> BmpFileBytes() const;
    // The clipboard's CF_DIB bytes: the info header and the rows from the bottom row up; empty
    // for an image without pixels.
    std::vector<std::uint8_t> DibBytes() const;
    // Writes the BMP file to `stream`; false when the image has no rows or a write fails.
    bool WriteBmpStream(std::FILE* stream) const;
    // Writes the BMP file (through a temporary file in the same folder, so a failure leaves any
    // old file as it was); false when the image has no rows or the file cannot be written whole.
    // A path ending exactly in ".png" or ".PNG" gets the PNG file of SaveFileByExtension.
    bool SaveFile(const std::string& path) const;
    // A path ending exactly in ".png" or ".PNG" (not ".Png") gets a PNG file tagged as about
    // 0.117 m wide (width x 8.571428571428571 pixels per metre); any other path a BMP file.
    bool SaveFileByExtension(const std::string& path) const;
    // Replaces the clipboard's content by the image as "CF_DIB"; false for an image without pixels.
    bool CopyToClipboard() const;

    // Reductions into `destination` (resized to the reduced size; false, with nothing written,
    // when the source is too small or the destination cannot be sized). Halve averages the bytes
    // of each 2 x 2 block; Downsample2 and Downsample3 average 2 x 2 and 3 x 3 blocks in linear
    // light (sRGB decoded, then encoded again).
    bool Halve(Bitmap2DC& destination) const;
    bool Downsample2(Bitmap2DC& destination) const;
    bool Downsample3(Bitmap2DC& destination) const;
    // Fills this image, at its own size, from `source` with a radial three-lobe Lanczos kernel
    // in linear light; false when either image is smaller than 2 pixels on a side.
    bool Resample(const Bitmap2DC& source);

    // Solid border of width floor(width) and a ring mixed in squared values by its fraction.
    void FillBorder(dib_24b colour, double width);
    // The first and last row and the first and last pixel of every row.
    void DrawBorder(dib_24b colour);
    // Every pixel byte (not the row padding).
    void FillBytes(std::uint8_t value);
    // Rows top..bottom and columns left..right inclusive, within the image.
    void FillRect(dib_24b colour, int left, int top, int right, int bottom);
    // The rectangle (as FillRect takes it) in `inside` and every other pixel in `outside`, each
    // pixel written once; an empty rectangle leaves the whole image `outside`.
    void FillFramed(dib_24b outside, dib_24b inside, int left, int top, int right, int bottom);

private:
    void BuildRowTable();
    void AppendRows(std::vector<std::uint8_t>& out) const;
    std::vector<std::uint8_t> InfoHeader() const;

    std::vector<std::uint8_t*> rows_;
    ZeroedBlock ownedBlock_;
    std::vector<std::unique_ptr<std::uint8_t[]>> ownedRows_;
    std::uint8_t* block_ = nullptr;
    Axis columns_;
    Axis rowsAxis_;
    int width_ = 0;
    int height_ = 0;
    int stride_ = 0;
    int imageSize_ = 0;
    bool section_ = false;
    bool perRow_ = false;
};

using Bitmap24 = Bitmap2DC<dib_24b>;

}  // namespace Brisol
