/*
 * Keeps a 24-bit blue, green, red image whose rows are reached only through a table of row
 * pointers, so contiguous, section and per-row storage look alike to every other method. Create
 * picks the storage and BuildRowTable fills the table after it; Release empties both but keeps the
 * section and per-row choices. The encoders turn the top-down rows into bottom-up BMP and CF_DIB
 * bytes, adding zero padding on the way. The fills clip their rectangles and write each row
 * through ForEachRow and FillPixels.
 */
#include "render/Bitmap2DC.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <new>

#include "core/PiecesOnWorkers.h"
#include "core/RowBands.h"
#include "platform/ClipboardPort.h"
#include "render/ImageStream.h"
#include "render/MemoryDC.h"
#include "render/PngWriter.h"

namespace Brisol {
namespace {

// Sets `count` pixels from `p` on to `colour`: one memset for a grey, else a few pixels and then
// copies of what is already written, doubling each time.
void FillPixels(std::uint8_t* p, int count, dib_24b colour)
{
    if (count <= 0) {
        return;
    }
    const auto bytes = static_cast<std::size_t>(count) * 3;
    if (colour.blue == colour.green && colour.green == colour.red) {
        std::memset(p, colour.blue, bytes);
        return;
    }
    // The 48-byte seed is 16 whole pixels, so every copy starts on a pixel boundary. For 100
    // pixels (300 bytes) the copies are 48, 96 and then 108 bytes. Each chunk is at most what is
    // already written, so source and destination never overlap.
    constexpr std::size_t kSeedBytes = 3 * 16;
    const std::size_t seed = std::min(bytes, kSeedBytes);
    for (std::size_t i = 0; i < seed; i += 3) {
        p[i] = colour.blue;
        p[i + 1] = colour.green;
        p[i + 2] = colour.red;
    }
    for (std::size_t done = seed; done < bytes;) {
        const std::size_t chunk = std::min(done, bytes - done);
        std::memcpy(p + done, p, chunk);
        done += chunk;
    }
}

void PutLe16(std::vector<std::uint8_t>& out, int value)
{
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

void PutLe32(std::vector<std::uint8_t>& out, std::int64_t value)
{
    const auto v = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<std::uint8_t>((v >> shift) & 0xFF));
    }
}

// Stride of a row of `width` pixels, or 0 when width x height pixels do not fit in an int.
int StrideFor(int width, int height)
{
    // The width limit keeps width x 3 + 3 within an int, and the height limit keeps stride x
    // height plus the spare bytes within one. Width 5, for example, gives 15 bytes, rounded up to
    // a stride of 16.
    if (width < 1 || height < 1 || width > (std::numeric_limits<int>::max() - 3) / 3) {
        return 0;
    }
    const int stride = (width * 3 + 3) & ~3;
    return height > (std::numeric_limits<int>::max() - Bitmap24::kSpareBytes) / stride ? 0 : stride;
}

// The pixels per metre of SaveFileByExtension's PNG file, per pixel of width.
constexpr double kExtensionPngPixelsPerWidth = 8.571428571428571;

// SaveFile and SaveFileByExtension write PNG for exactly these two endings.
bool HasPngEnding(const std::string& path)
{
    return path.ends_with(".png") || path.ends_with(".PNG");
}

}  // namespace

Bitmap2DC<dib_24b>::Bitmap2DC(int width, int height)
{
    Create(width, height);
}

Bitmap2DC<dib_24b>::~Bitmap2DC() = default;

void Bitmap2DC<dib_24b>::SetPerRow(bool perRow)
{
    if (rows_.empty() && !section_) {
        perRow_ = perRow;
    }
}

bool Bitmap2DC<dib_24b>::Create(int width, int height, std::uint8_t* memory)
{
    // The size is checked before anything is released, so a rejected size leaves the image as it
    // was.
    const int stride = StrideFor(width, height);
    if (stride == 0) {
        return false;
    }
    // An owning image drops its old pixels first. A section image can only be pointed at new
    // memory, so without memory it fails and keeps its pixels.
    if (!section_) {
        Release();
    } else if (memory == nullptr) {
        return false;
    }
    if (memory != nullptr) {
        // Given memory is borrowed: the owned block is dropped, per-row storage is turned off and
        // the memory is not cleared.
        perRow_ = false;
        ownedBlock_ = ZeroedBlock();
        block_ = memory;
    } else if (perRow_) {
        ownedRows_.resize(static_cast<std::size_t>(height));
        for (auto& row : ownedRows_) {
            // The parentheses zero each row, which gives black pixels. A row that cannot be had
            // releases every row made so far, leaving an empty image.
            row.reset(new (std::nothrow) std::uint8_t[static_cast<std::size_t>(width) * 3]());
            if (row == nullptr) {
                Release();
                return false;
            }
        }
    } else {
        ownedBlock_ = ZeroedBlock(static_cast<std::size_t>(stride) * height + kSpareBytes);
        if (ownedBlock_.Data() == nullptr) {
            Release();
            return false;
        }
        block_ = ownedBlock_.Data();
        const ZeroedBlock* const fresh = &ownedBlock_;
        MapPiecesOnWorkers({&fresh, 1});
    }
    width_ = width;
    height_ = height;
    stride_ = stride;
    imageSize_ = stride * height;
    columns_.count = width;
    rowsAxis_.count = height;
    BuildRowTable();
    return true;
}

void Bitmap2DC<dib_24b>::BuildRowTable()
{
    rows_.assign(static_cast<std::size_t>(height_), nullptr);
    for (int i = 0; i < height_; ++i) {
        rows_[static_cast<std::size_t>(i)] = perRow_ ? ownedRows_[static_cast<std::size_t>(i)].get()
                                                     : block_ + static_cast<std::size_t>(i) * stride_;
    }
}

void Bitmap2DC<dib_24b>::Release()
{
    rows_.clear();
    // section_ and perRow_ survive, so a later Create still honours them; the axes keep everything
    // but their counts.
    ownedRows_.clear();
    ownedBlock_ = ZeroedBlock();
    block_ = nullptr;
    width_ = height_ = stride_ = imageSize_ = 0;
    columns_.count = rowsAxis_.count = 0;
}

bool Bitmap2DC<dib_24b>::Resize(int width, int height)
{
    // A section image asked for another size fails here, because Create refuses it without memory.
    if (!rows_.empty() && width == width_ && height == height_) {
        return true;
    }
    if (width < 1 || height < 1) {
        return false;
    }
    return Create(width, height);
}

void Bitmap2DC<dib_24b>::CopyFrom(const Bitmap2DC& source)
{
    if (&source == this) {
        return;
    }
    // The pixels are rebuilt in the source's layout when the storage mode or size differ or this
    // image has none. A section image cannot be rebuilt, so it is left unchanged.
    if (source.perRow_ != perRow_ || source.width_ != width_ || source.height_ != height_ || rows_.empty()) {
        if (section_) {
            return;
        }
        Release();
        if (source.rows_.empty()) {
            return;
        }
        perRow_ = source.perRow_;
        if (!Create(source.width_, source.height_)) {
            Release();
            return;
        }
    }
    columns_ = source.columns_;
    rowsAxis_ = source.rowsAxis_;
    for (int i = 0; i < height_; ++i) {
        // Only width x 3 bytes per row are copied, so this works across layouts with different
        // padding and leaves this image's padding zero.
        std::memcpy(Row(i), source.Row(i), static_cast<std::size_t>(width_) * 3);
    }
}

bool Bitmap2DC<dib_24b>::CreateSection(MemoryDC& dc, int width, int height)
{
    if (width < 1 || height < 1) {
        width = height = 10;
    }
    if (StrideFor(width, height) == 0) {
        return false;
    }
    // section_ is set before Create, so Create takes the context's bits without releasing
    // anything; a context failure turns it back off.
    Release();
    section_ = true;
    perRow_ = false;
    if (!dc.Create(width, height)) {
        section_ = false;
        return false;
    }
    return Create(width, height, dc.Bits());
}

dib_24b Bitmap2DC<dib_24b>::PixelAt(int x, int y) const
{
    // x and y are not checked, so callers must keep them inside the image.
    const std::uint8_t* p = Row(y) + 3 * x;
    return {p[0], p[1], p[2]};
}

void Bitmap2DC<dib_24b>::SetPixel(int x, int y, dib_24b colour)
{
    std::uint8_t* p = Row(y) + 3 * x;
    p[0] = colour.blue;
    p[1] = colour.green;
    p[2] = colour.red;
}

std::vector<std::uint8_t> Bitmap2DC<dib_24b>::InfoHeader() const
{
    std::vector<std::uint8_t> out;
    out.reserve(kInfoHeaderSize);
    PutLe32(out, kInfoHeaderSize);
    PutLe32(out, width_);
    PutLe32(out, height_);
    PutLe16(out, 1);
    PutLe16(out, 24);
    PutLe32(out, 0);  // no compression
    PutLe32(out, imageSize_);
    for (int i = 0; i < 4; ++i) {  // resolutions and colour counts
        PutLe32(out, 0);
    }
    return out;
}

void Bitmap2DC<dib_24b>::AppendRows(std::vector<std::uint8_t>& out) const
{
    // Per-row images hold no padding in memory, so the padding is written as zeros here: 1 byte
    // per row for width 5.
    const std::size_t rowBytes = static_cast<std::size_t>(width_) * 3;
    for (int i = height_ - 1; i >= 0; --i) {
        out.insert(out.end(), Row(i), Row(i) + rowBytes);
        out.insert(out.end(), static_cast<std::size_t>(stride_) - rowBytes, 0);
    }
}

std::vector<std::uint8_t> Bitmap2DC<dib_24b>::BmpFileBytes() const
{
    return EncodeToMemory([this](std::FILE* stream) { return WriteBmpStream(stream); })
        .value_or(std::vector<std::uint8_t>{});
}

std::vector<std::uint8_t> Bitmap2DC<dib_24b>::DibBytes() const
{
    if (rows_.empty()) {
        return {};
    }
    std::vector<std::uint8_t> out = InfoHeader();
    AppendRows(out);
    return out;
}

bool Bitmap2DC<dib_24b>::WriteBmpStream(std::FILE* stream) const
{
    if (rows_.empty() || stream == nullptr) {
        return false;
    }
    std::vector<std::uint8_t> head;
    head.reserve(kFileHeaderSize + kInfoHeaderSize);
    head.push_back('B');
    head.push_back('M');
    // The file size counts both headers. For 5 x 2 pixels, imageSize_ is 32 and adding 54 gives
    // 86; the pixels start at offset 54.
    PutLe32(head, static_cast<std::int64_t>(imageSize_) + kFileHeaderSize + kInfoHeaderSize);
    PutLe16(head, 0);
    PutLe16(head, 0);
    PutLe32(head, kFileHeaderSize + kInfoHeaderSize);
    const std::vector<std::uint8_t> info = InfoHeader();
    head.insert(head.end(), info.begin(), info.end());
    if (std::fwrite(head.data(), 1, head.size(), stream) != head.size()) {
        return false;
    }
    const std::size_t rowBytes = static_cast<std::size_t>(width_) * 3;
    const std::uint8_t zeros[4] = {0, 0, 0, 0};
    const std::size_t padding = static_cast<std::size_t>(stride_) - rowBytes;
    for (int i = height_ - 1; i >= 0; --i) {
        if (std::fwrite(Row(i), 1, rowBytes, stream) != rowBytes ||
            std::fwrite(zeros, 1, padding, stream) != padding) {
            return false;
        }
    }
    return true;
}

bool Bitmap2DC<dib_24b>::SaveFile(const std::string& path) const
{
    if (rows_.empty() || path.empty()) {
        return false;
    }
    // This and SaveFileByExtension hand off to each other only on opposite results of the same
    // test, so neither call returns to the other.
    if (HasPngEnding(path)) {
        return SaveFileByExtension(path);
    }
    return EncodeToFile(path, [this](std::FILE* stream) { return WriteBmpStream(stream); });
}

bool Bitmap2DC<dib_24b>::SaveFileByExtension(const std::string& path) const
{
    if (!HasPngEnding(path)) {
        return SaveFile(path);
    }
    // The pixels per metre are truncated: width 100 gives 857.
    return SavePng(path, *this, static_cast<int>(width_ * kExtensionPngPixelsPerWidth));
}

bool Bitmap2DC<dib_24b>::CopyToClipboard() const
{
    std::vector<std::uint8_t> bytes = DibBytes();
    return !bytes.empty() && CurrentClipboardPort().SetImage({"CF_DIB", std::move(bytes)});
}

void Bitmap2DC<dib_24b>::FillBorder(dib_24b colour, double width)
{
    if (!(width > 0.0) || rows_.empty()) {
        return;
    }
    // The width is capped at 1e9 so its whole part fits in an int. The cw solid columns on each
    // side and the m solid rows at the top and bottom are capped at the image. When the solid part
    // covers the image in either direction, the fractional ring is dropped.
    const double whole = std::floor(std::min(width, 1e9));
    const int n = static_cast<int>(whole);
    double fraction = width - whole;
    const int cw = std::min(n, width_);
    if (width_ < n) {
        fraction = 0.0;
    }
    int m = n;
    if (height_ < n) {
        m = height_;
        fraction = 0.0;
    }
    // For example, width 2.5 on a 10 x 10 image gives n, cw and m of 2 and a fraction of 0.5. Rows
    // 0, 1, 8 and 9 are filled whole, and rows 2 to 7 get columns 0, 1, 8 and 9.
    for (int i = 0; i < m; ++i) {
        FillRect(colour, 0, i, width_ - 1, i);
        FillRect(colour, 0, height_ - 1 - i, width_ - 1, height_ - 1 - i);
    }
    for (int i = m; i < height_ - m; ++i) {
        FillRect(colour, 0, i, cw - 1, i);
        FillRect(colour, width_ - cw, i, width_ - 1, i);
    }
    if (!(fraction > 0.0)) {
        return;
    }
    // Each channel mixes squared values: a channel of 0 with a target of 255 at fraction 0.5 gives
    // sqrt(65025 x 0.5), about 180.3, which is stored as 180.
    const auto mix = [&](int x, int y) {
        std::uint8_t* p = Row(y) + 3 * x;
        const std::uint8_t channels[3] = {colour.blue, colour.green, colour.red};
        for (int c = 0; c < 3; ++c) {
            const double v = p[c];
            const double target = channels[c];
            const double mixed = std::sqrt(v * v * (1.0 - fraction) + target * target * fraction);
            p[c] = static_cast<std::uint8_t>(std::clamp(static_cast<int>(mixed), 0, 255));
        }
    };
    // The ring rows stop short of the ring columns, which the loop below mixes, so no corner is
    // mixed twice. In the 10 x 10 example, rows 2 and 7 are mixed at x 3 to 6, and columns 2 and 7
    // at y 2 to 7. The inequality tests keep a single middle row or column from being mixed twice.
    if (cw + 1 < width_ - 1) {
        for (int x = cw + 1; x <= width_ - cw - 2; ++x) {
            if (m < height_) {
                mix(x, m);
            }
            if (height_ - m - 1 > 0 && height_ - m - 1 != m) {
                mix(x, height_ - m - 1);
            }
        }
    }
    for (int y = m; y < height_ - m; ++y) {
        if (cw < width_) {
            mix(cw, y);
        }
        if (width_ - cw - 1 > 0 && width_ - cw - 1 != cw) {
            mix(width_ - cw - 1, y);
        }
    }
}

void Bitmap2DC<dib_24b>::DrawBorder(dib_24b colour)
{
    if (rows_.empty()) {
        return;
    }
    // The sides skip the first and last rows, which the two FillRects have written. A one-row
    // image gets that row filled twice.
    FillRect(colour, 0, 0, width_ - 1, 0);
    FillRect(colour, 0, height_ - 1, width_ - 1, height_ - 1);
    for (int i = 1; i < height_ - 1; ++i) {
        SetPixel(0, i, colour);
        SetPixel(width_ - 1, i, colour);
    }
}

void Bitmap2DC<dib_24b>::FillBytes(std::uint8_t value)
{
    // Only the pixel bytes of each row are set, so the padding stays zero.
    ForEachRow(0, height_ - 1, static_cast<std::size_t>(width_) * 3, [this, value](int y) {
        std::memset(Row(y), value, static_cast<std::size_t>(width_) * 3);
    });
}

void Bitmap2DC<dib_24b>::FillRect(dib_24b colour, int left, int top, int right, int bottom)
{
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, width_ - 1);
    bottom = std::min(bottom, height_ - 1);
    // An empty clipped range gives FillPixels a count of 0 or less, which writes nothing.
    ForEachRow(top, bottom, static_cast<std::size_t>(std::max(0, right - left + 1)) * 3,
               [&](int y) { FillPixels(Row(y) + 3 * left, right - left + 1, colour); });
}

void Bitmap2DC<dib_24b>::FillFramed(dib_24b outside, dib_24b inside, int left, int top, int right, int bottom)
{
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, width_ - 1);
    bottom = std::min(bottom, height_ - 1);
    const bool empty = right < left || bottom < top;
    // Rows outside the rectangle get `outside` in full. The other rows are split into three runs,
    // and the first or last run has a count of 0 when the rectangle touches the left or right
    // edge.
    ForEachRow(0, height_ - 1, static_cast<std::size_t>(width_) * 3, [&](int y) {
        std::uint8_t* row = Row(y);
        if (empty || y < top || y > bottom) {
            FillPixels(row, width_, outside);
            return;
        }
        FillPixels(row, left, outside);
        FillPixels(row + 3 * left, right - left + 1, inside);
        FillPixels(row + 3 * (right + 1), width_ - right - 1, outside);
    });
}

}  // namespace Brisol
