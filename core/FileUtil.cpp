#include "core/FileUtil.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/OutputTarget.h"
#include "core/Version.h"

namespace Brisol {

bool AppendLineToFile(const std::string& path, std::string_view text, std::span<const FileId> inputs,
                      std::string& reason)
{
    const std::string target = ResolveOutputTarget(path, reason);
    bool exists = false;
    struct stat before {};
    if (target.empty() || !CheckOutputTarget(target, inputs, exists, before, reason)) {
        return false;
    }
    // The checked file itself, never a link put there since; not blocking, should a FIFO have
    // taken its place.
    const int fd = ::open(target.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
                          0666);
    if (fd < 0) {
        reason = std::strerror(errno);
        return false;
    }
    struct stat opened {};
    bool written = false;
    if (::fstat(fd, &opened) != 0) {
        reason = std::strerror(errno);
    } else if (!S_ISREG(opened.st_mode) || (exists && FileId::Of(opened) != FileId::Of(before)) ||
               std::find(inputs.begin(), inputs.end(), FileId::Of(opened)) != inputs.end()) {
        reason = "it was replaced while it was checked";
    } else {
        // One write of the whole line, so that lines of processes appending at once never mix.
        std::string line(text);
        line += "\r\n";
        const ssize_t count = ::write(fd, line.data(), line.size());
        written = count == static_cast<ssize_t>(line.size());
        if (!written) {
            reason = count < 0 ? std::strerror(errno) : "the line was written only in part";
        }
    }
    if (::close(fd) != 0 && written) {
        reason = std::strerror(errno);
        written = false;
    }
    return written;
}

std::string FileReasonLine(std::string_view path, std::string_view reason)
{
    std::string line = "  ";
    line += path;
    if (!reason.empty()) {
        line.append(": ").append(reason);
    }
    return line;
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
