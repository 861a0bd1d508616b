/*
 * Runs a stream encoder against one of two C streams: a growing memory buffer from open_memstream,
 * whose bytes are copied into a vector, or a SafeFileWriter's file, which is flushed and checked
 * for stream errors before the caller may commit it. EncodeToFile joins the pending write to the
 * commit, so the target changes only after a whole encode.
 */
#include "render/ImageStream.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "core/SafeFileWriter.h"

namespace Brisol {

std::optional<std::vector<std::uint8_t>> EncodeToMemory(const StreamEncoder& encode)
{
    char* buffer = nullptr;
    std::size_t size = 0;
    std::FILE* stream = ::open_memstream(&buffer, &size);
    if (stream == nullptr) {
        return std::nullopt;
    }
    const bool written = encode(stream);
    // The memstream's buffer and size are valid only after the close, so it comes before they are
    // read; the buffer is freed on every path, success or not.
    const bool closed = std::fclose(stream) == 0;
    const bool complete = written && closed && buffer != nullptr;
    std::vector<std::uint8_t> bytes;
    if (complete) {
        const auto* first = reinterpret_cast<const std::uint8_t*>(buffer);
        bytes.assign(first, first + size);
    }
    std::free(buffer);
    if (!complete) {
        return std::nullopt;
    }
    return bytes;
}

bool EncodeToPendingFile(SafeFileWriter& writer, const std::string& path, const StreamEncoder& encode)
{
    if (path.empty() || !writer.Open(path, SafeFileWriter::Backup::None)) {
        return false;
    }
    // errno is cleared here so that a value found after a failure comes from this write.
    errno = 0;
    if (!encode(writer.File()) || std::fflush(writer.File()) != 0 || std::ferror(writer.File()) != 0) {
        // A failed write leaves its cause (a full disk, the file-size limit) in errno; an encoder
        // that failed on its own leaves the stream without an error.
        const int error = errno;
        return writer.Abandon(std::ferror(writer.File()) != 0 && error != 0 ? std::strerror(error)
                                                                             : "the image could not be encoded");
    }
    return true;
}

bool EncodeToFile(const std::string& path, const StreamEncoder& encode)
{
    SafeFileWriter writer;
    return EncodeToPendingFile(writer, path, encode) && writer.Commit();
}

}  // namespace Brisol
