#pragma once
// JPEG files of a 24-bit image, through libjpeg: encoded from the image's blue, green, red rows
// at a quality of 1 to 100, with the JFIF resolution in dots per inch.
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "render/Bitmap2DC.h"

namespace Brisol {

// Writes the whole JPEG file to `stream`. A resolution below 1 dpi is written as an aspect ratio
// of 1:1 without unit; above 65535 dpi as 65535. Every error libjpeg reports ends the write and
// answers false (the library's own handler would end the process).
bool WriteJpegStream(std::FILE* stream, const Bitmap24& image, int dotsPerInch, int quality);

// The JPEG file's bytes, or nothing on failure.
std::optional<std::vector<std::uint8_t>> EncodeJpeg(const Bitmap24& image, int dotsPerInch, int quality);

// The JPEG file at `path`, put in place only when complete.
bool SaveJpeg(const std::string& path, const Bitmap24& image, int dotsPerInch, int quality);

// The JPEG file's bytes as the clipboard's "JFIF" image, replacing what the clipboard held.
bool CopyJpegToClipboard(const Bitmap24& image, int dotsPerInch, int quality);

}  // namespace Brisol
