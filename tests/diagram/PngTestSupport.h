#pragma once
// PNG helpers for the tests and the benchmark: the chunks of a file, a decode by libpng, test images,
// and libpng's own encoding of an image with its default settings (the size to compare with).
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "render/Bitmap2DC.h"

namespace Brisol {

inline std::uint32_t Be32(const std::vector<std::uint8_t>& bytes, std::size_t at)
{
    return (static_cast<std::uint32_t>(bytes[at]) << 24) | (bytes[at + 1] << 16) | (bytes[at + 2] << 8) | bytes[at + 3];
}

inline void FillRandom(Bitmap24& image, unsigned seed)
{
    std::mt19937 random(seed);
    for (int y = 0; y < image.Height(); ++y) {
        for (int i = 0; i < image.Width() * 3; ++i) {
            image.Row(y)[i] = static_cast<std::uint8_t>(random());
        }
    }
}

// A picture like a diagram: a white page, a smooth colour fill inside an oval, a grey grid, a dark
// curve and a few rows of small marks like text.
inline std::unique_ptr<Bitmap24> DiagramLikeImage(int width, int height)
{
    auto picture = std::make_unique<Bitmap24>(width, height);
    Bitmap24& image = *picture;
    const double cx = width * 0.45;
    const double cy = height * 0.55;
    const double rx = width * 0.35;
    const double ry = height * 0.4;
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = image.Row(y);
        for (int x = 0; x < width; ++x) {
            const double u = (x - cx) / rx;
            const double v = (y - cy) / ry;
            std::uint8_t* p = row + 3 * x;
            if (u * u + v * v < 1.0) {
                p[0] = static_cast<std::uint8_t>(127.5 + 127.5 * u);
                p[1] = static_cast<std::uint8_t>(127.5 - 127.5 * v);
                p[2] = static_cast<std::uint8_t>(255.0 - 60.0 * (u * u + v * v));
            } else {
                p[0] = p[1] = p[2] = 255;
            }
            if (x % 50 == 0 || y % 50 == 0) {
                p[0] = p[1] = p[2] = 160;
            }
            const double curve = height * 0.5 + height * 0.3 * std::sin(x * 0.01);
            if (std::abs(y - curve) < 1.5) {
                p[0] = p[1] = p[2] = 20;
            }
            if (y % 40 < 8 && x % 9 < 5 && (x * 7 + y * 3) % 11 < 6 && x > width * 0.85) {
                p[0] = p[1] = p[2] = 0;
            }
        }
    }
    return picture;
}

struct PngChunk {
    std::string type;
    std::vector<std::uint8_t> data;
};

// The chunks of a PNG file, after checking its signature.
inline std::vector<PngChunk> Chunks(const std::vector<std::uint8_t>& png)
{
    static const std::uint8_t kSignature[8] = {137, 80, 78, 71, 13, 10, 26, 10};
    std::vector<PngChunk> chunks;
    if (png.size() < 8 || !std::equal(kSignature, kSignature + 8, png.begin())) {
        return chunks;
    }
    std::size_t at = 8;
    while (at + 12 <= png.size()) {
        const std::uint32_t length = Be32(png, at);
        PngChunk chunk{std::string(png.begin() + static_cast<std::ptrdiff_t>(at) + 4,
                                   png.begin() + static_cast<std::ptrdiff_t>(at) + 8),
                       {}};
        chunk.data.assign(png.begin() + static_cast<std::ptrdiff_t>(at) + 8,
                          png.begin() + static_cast<std::ptrdiff_t>(at + 8 + length));
        chunks.push_back(chunk);
        at += 12 + length;
    }
    return chunks;
}

// The chunk types in order, a run of IDAT chunks as one.
inline std::vector<std::string> ChunkTypes(const std::vector<PngChunk>& chunks)
{
    std::vector<std::string> types;
    for (const auto& c : chunks) {
        if (types.empty() || types.back() != c.type || c.type != "IDAT") {
            types.push_back(c.type);
        }
    }
    return types;
}

// The pixels of a PNG file decoded by libpng, as blue, green, red rows of width x 3 bytes.
inline std::vector<std::uint8_t> DecodePngAsBgr(const std::vector<std::uint8_t>& png, int& width, int& height)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) {
        return {};
    }
    image.format = PNG_FORMAT_BGR;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        return {};
    }
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    return pixels;
}

inline std::vector<std::uint8_t> PixelBytes(const Bitmap24& image)
{
    std::vector<std::uint8_t> bytes;
    for (int y = 0; y < image.Height(); ++y) {
        bytes.insert(bytes.end(), image.Row(y), image.Row(y) + image.Width() * 3);
    }
    return bytes;
}

// The data of a zlib stream, checked to its end and its Adler-32; nothing when zlib finds a fault,
// the stream stops short or bytes follow it.
inline std::optional<std::vector<std::uint8_t>> InflateZlib(const std::vector<std::uint8_t>& stream)
{
    z_stream z{};
    if (inflateInit(&z) != Z_OK) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> out;
    std::uint8_t buffer[65536];
    z.next_in = const_cast<Bytef*>(stream.data());
    z.avail_in = static_cast<uInt>(stream.size());
    int result = Z_OK;
    while (result == Z_OK) {
        z.next_out = buffer;
        z.avail_out = sizeof buffer;
        result = inflate(&z, Z_NO_FLUSH);
        out.insert(out.end(), buffer, buffer + (sizeof buffer - z.avail_out));
    }
    const bool whole = result == Z_STREAM_END && z.avail_in == 0;
    inflateEnd(&z);
    return whole ? std::optional(out) : std::nullopt;
}

// The image data of a PNG file: its IDAT chunks' data one after another.
inline std::vector<std::uint8_t> IdatStream(const std::vector<PngChunk>& chunks)
{
    std::vector<std::uint8_t> stream;
    for (const auto& c : chunks) {
        if (c.type == "IDAT") {
            stream.insert(stream.end(), c.data.begin(), c.data.end());
        }
    }
    return stream;
}

inline void AppendLibpngOutput(png_structp png, png_bytep data, std::size_t length)
{
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// libpng reports errors by longjmp: nothing with a destructor lives in this frame.
inline bool WriteWithLibpngDefaults(png_structp png, png_infop info, const Bitmap24& image,
                                    std::vector<std::uint8_t>* out)
{
    if (setjmp(png_jmpbuf(png)) != 0) {
        return false;
    }
    png_set_write_fn(png, out, AppendLibpngOutput, nullptr);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.Width()), static_cast<png_uint_32>(image.Height()), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_set_bgr(png);
    for (int y = 0; y < image.Height(); ++y) {
        png_write_row(png, image.Row(y));
    }
    png_write_end(png, info);
    return true;
}

// The image as libpng writes it with its default filtering and compression in one stream, without
// pHYs; empty on failure.
inline std::vector<std::uint8_t> LibpngDefaultPng(const Bitmap24& image)
{
    std::vector<std::uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    const bool written = info != nullptr && WriteWithLibpngDefaults(png, info, image, &out);
    png_destroy_write_struct(&png, info != nullptr ? &info : nullptr);
    return written ? out : std::vector<std::uint8_t>{};
}

}  // namespace Brisol
