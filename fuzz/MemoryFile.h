#pragma once
// A file that lives in memory only (an anonymous memfd): readers that take a path read it through
// "/proc/self/fd/N", so harnesses and tests hand bytes to them without touching the disk.
#include <cstddef>
#include <string>
#include <string_view>

#include <sys/mman.h>
#include <sys/types.h>
#include <unistd.h>

namespace Brisol {

class MemoryFile {
public:
    MemoryFile() : fd_(::memfd_create("velkora", 0)), path_("/proc/self/fd/" + std::to_string(fd_)) {}
    ~MemoryFile()
    {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    // Replaces the content with `bytes`; false when the file could not be made or written.
    bool Set(std::string_view bytes)
    {
        if (fd_ < 0 || ::ftruncate(fd_, 0) != 0) {
            return false;
        }
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t written = ::pwrite(fd_, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
            if (written <= 0) {
                return false;
            }
            done += static_cast<std::size_t>(written);
        }
        return true;
    }

    // The path through which the content reads as a regular file.
    const std::string& Path() const { return path_; }

private:
    int fd_;
    std::string path_;
};

}  // namespace Brisol
