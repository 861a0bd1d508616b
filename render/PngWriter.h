#pragma once
// PNG files of a 24-bit image: the header 8-bit RGB without interlace, the rows from the top as red,
// green, blue, adaptively filtered and compressed as libpng does by default (see PngRowFilter.h and
// BandedDeflate.h), a pHYs chunk (the same value on both axes, unit metre) only when the
// pixels-per-metre value is above 0, and no other chunk (no gAMA, sRGB, cHRM or text). libpng
// writes the chunks. With several workers the image data is compressed in bands at the same time
// into one stream; small images stay one band.
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "render/Bitmap2DC.h"

namespace Brisol {

// Writes the whole PNG file to `stream`, its image data made on `workers` workers (1: on the
// calling thread alone). Every error (memory, a write error, an image without rows) ends the write
// and answers false; the process goes on.
bool WritePngStream(std::FILE* stream, const Bitmap24& image, int pixelsPerMetre, int workers = 1);

// The PNG file's bytes, or nothing on failure.
std::optional<std::vector<std::uint8_t>> EncodePng(const Bitmap24& image, int pixelsPerMetre, int workers = 1);

// The PNG file at `path`, put in place only when complete (an older file stays as it was on failure).
bool SavePng(const std::string& path, const Bitmap24& image, int pixelsPerMetre, int workers = 1);

// The PNG file's bytes as the clipboard's "PNG" image, replacing what the clipboard held.
bool CopyPngToClipboard(const Bitmap24& image, int pixelsPerMetre, int workers = 1);

// libpng's own version and notice text.
std::string PngLibraryNotice();

}  // namespace Brisol
