#include "render/ImageStream.h"

#include <cstdlib>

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
    if (!encode(writer.File()) || std::fflush(writer.File()) != 0 || std::ferror(writer.File()) != 0) {
        writer.Abandon();
        return false;
    }
    return true;
}

bool EncodeToFile(const std::string& path, const StreamEncoder& encode)
{
    SafeFileWriter writer;
    return EncodeToPendingFile(writer, path, encode) && writer.Commit();
}

}  // namespace Brisol
