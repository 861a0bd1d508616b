/*
 * Encodes a Bitmap24 as JPEG with libjpeg's compressor, using a setjmp/longjmp error manager in
 * place of the exiting one, and sends the stream to memory, a file or the clipboard through the
 * ImageStream helpers. WriteJpegStream owns the compress struct and destroys it after CompressRows
 * returns, whether normally or through the jump.
 */
#include "render/JpegWriter.h"

#include <algorithm>
#include <csetjmp>
// jpeglib.h needs FILE and size_t declared before it.
#include <cstddef>
#include <cstdio>
#include <jpeglib.h>

#include "platform/ClipboardPort.h"
#include "render/ImageStream.h"

namespace Brisol {
namespace {

constexpr int kMaxDensity = 65535;

// manager is the first member, so the err pointer libjpeg holds can be cast back to the whole
// struct to reach the jump buffer.
struct JpegErrorJump {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

// Installed as error_exit, which must not return: it jumps back to the setjmp in CompressRows,
// which then answers false.
[[noreturn]] void JumpOnError(j_common_ptr info)
{
    auto* error = reinterpret_cast<JpegErrorJump*>(info->err);
    std::longjmp(error->jump, 1);
}

// Warnings and trace messages are dropped instead of printed.
void SilenceMessage(j_common_ptr) {}

// libjpeg reports errors by longjmp to the setjmp below: nothing with a destructor may live in
// this function's frame.
bool CompressRows(jpeg_compress_struct& cinfo, JpegErrorJump& error, std::FILE* stream, const Bitmap24& image,
                  int dotsPerInch, int quality)
{
    if (setjmp(error.jump) != 0) {
        return false;
    }
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, stream);
    cinfo.image_width = static_cast<JDIMENSION>(image.Width());
    cinfo.image_height = static_cast<JDIMENSION>(image.Height());
    cinfo.input_components = 3;
    // The extended colour space takes the rows in their stored blue, green, red order, with no
    // reordering.
    cinfo.in_color_space = JCS_EXT_BGR;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, std::clamp(quality, 1, 100), TRUE);
    cinfo.write_JFIF_header = TRUE;
    if (dotsPerInch >= 1) {
        // Unit 1 is dots per inch; unit 0 with both densities 1 states only a square pixel aspect.
        cinfo.density_unit = 1;
        cinfo.X_density = cinfo.Y_density = static_cast<UINT16>(std::min(dotsPerInch, kMaxDensity));
    } else {
        cinfo.density_unit = 0;
        cinfo.X_density = cinfo.Y_density = 1;
    }
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        // libjpeg takes non-const rows but only reads them.
        JSAMPROW row = const_cast<JSAMPROW>(image.Row(static_cast<int>(cinfo.next_scanline)));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    return true;
}

}  // namespace

bool WriteJpegStream(std::FILE* stream, const Bitmap24& image, int dotsPerInch, int quality)
{
    if (stream == nullptr || !image.HasRows()) {
        return false;
    }
    jpeg_compress_struct cinfo{};
    JpegErrorJump error{};
    cinfo.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = JumpOnError;
    error.manager.output_message = SilenceMessage;
    const bool written = CompressRows(cinfo, error, stream, image, dotsPerInch, quality);
    // Runs on both paths, after a longjmp too, releasing the compressor's memory.
    jpeg_destroy_compress(&cinfo);
    return written;
}

std::optional<std::vector<std::uint8_t>> EncodeJpeg(const Bitmap24& image, int dotsPerInch, int quality)
{
    return EncodeToMemory(
        [&](std::FILE* stream) { return WriteJpegStream(stream, image, dotsPerInch, quality); });
}

bool SaveJpeg(const std::string& path, const Bitmap24& image, int dotsPerInch, int quality)
{
    return EncodeToFile(path, [&](std::FILE* stream) { return WriteJpegStream(stream, image, dotsPerInch, quality); });
}

bool CopyJpegToClipboard(const Bitmap24& image, int dotsPerInch, int quality)
{
    auto bytes = EncodeJpeg(image, dotsPerInch, quality);
    // A failed encode skips the clipboard; the bytes are moved into the request.
    return bytes && CurrentClipboardPort().SetImage({"JFIF", std::move(*bytes)});
}

}  // namespace Brisol
