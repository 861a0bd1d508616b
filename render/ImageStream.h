#pragma once
// Where an image encoder writes: a C stream that is either a file's safe replacement or memory.
#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Brisol {

class SafeFileWriter;

// An encoder that writes a whole file to the stream it is given; false when it failed.
using StreamEncoder = std::function<bool(std::FILE*)>;

// The bytes `encode` writes, or nothing when it failed or the memory could not be had.
std::optional<std::vector<std::uint8_t>> EncodeToMemory(const StreamEncoder& encode);

// Opens `writer` on `path` and writes the new content with `encode`, without putting it in place:
// the caller commits it (so that several files can be put in place together) or drops it. False,
// with the writer abandoned and the cause in its Error(), when the file cannot be made or written
// whole.
bool EncodeToPendingFile(SafeFileWriter& writer, const std::string& path, const StreamEncoder& encode);

// EncodeToPendingFile and the commit: the file is replaced only by complete content.
bool EncodeToFile(const std::string& path, const StreamEncoder& encode);

}  // namespace Brisol
