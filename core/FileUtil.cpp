#include "core/FileUtil.h"

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/Version.h"

namespace Brisol {

bool AppendLineToFile(const std::string& path, std::string_view text)
{
    // One write of the whole line to a file opened for appending, so that lines of processes
    // appending at once never mix. Only a regular file is appended to (a FIFO would block).
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd < 0) {
        return false;
    }
    struct stat status{};
    std::string line(text);
    line += "\r\n";
    const bool written = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
                         ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
    return ::close(fd) == 0 && written;
}

std::string GetFileNameOfPath(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string GetDirectoryOfPath(std::string_view path, std::string_view name)
{
    if (path.empty() || name.empty() || name.size() > path.size() || !path.ends_with(name)) {
        return {};
    }
    return std::string(path.substr(0, path.size() - name.size()));
}

void SplitFolderAndName(std::string_view path, std::string& folder, std::string& name)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) {
        folder.clear();
        name.assign(path);
        return;
    }
    folder.assign(path.substr(0, slash + 1));
    name.assign(path.substr(slash + 1));
}

std::string GetProgramDirectory()
{
    char path[4096];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path);
    if (length <= 0 || static_cast<std::size_t>(length) >= sizeof path) {
        return {};
    }
    const std::string_view full(path, static_cast<std::size_t>(length));
    return GetDirectoryOfPath(full, GetFileNameOfPath(full));
}

void GetProgramFileVersion(int& major, int& minor, int& build, int& revision)
{
    major = kVersionMajor;
    minor = kVersionMinor;
    build = kVersionPatch;
    revision = kVersionTweak;
}

}  // namespace Brisol
