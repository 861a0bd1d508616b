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

namespace {

// Opens the checked file `target` for appending; a file that was not there is created by this
// call alone (`created`). Not blocking, should a FIFO have taken its place; -1 with `reason`.
int OpenForAppend(const std::string& target, std::span<const FileId> inputs, bool& exists, struct stat& before,
                  bool& created, std::string& reason)
{
    constexpr int kFlags = O_WRONLY | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    // A file made by another process between the check and the open is checked in its turn.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!CheckOutputTarget(target, inputs, exists, before, reason)) {
            return -1;
        }
        const int fd = ::open(target.c_str(), kFlags | (exists ? 0 : O_CREAT | O_EXCL), 0666);
        if (fd >= 0 || exists || errno != EEXIST) {
            created = fd >= 0 && !exists;
            if (fd < 0) {
                reason = std::strerror(errno);
            }
            return fd;
        }
    }
    reason = "it was replaced while it was checked";
    return -1;
}

// Takes back what a failed append left: the `count` bytes of the line it wrote, and the file
// itself when this call created it and it holds nothing else. Bytes appended after these by
// another process keep them (and the file) in place.
void TakeBackAppend(int fd, const std::string& target, bool created, ssize_t count)
{
    struct stat now {};
    if (count > 0) {
        const off_t end = ::lseek(fd, 0, SEEK_CUR);
        if (end < count || ::fstat(fd, &now) != 0 || now.st_size != end || ::ftruncate(fd, end - count) != 0) {
            return;
        }
    }
    struct stat named {};
    if (created && ::fstat(fd, &now) == 0 && now.st_size == 0 && ::lstat(target.c_str(), &named) == 0 &&
        FileId::Of(named) == FileId::Of(now)) {
        ::unlink(target.c_str());
    }
}

}  // namespace

bool AppendLineToFile(const std::string& path, std::string_view text, std::span<const FileId> inputs,
                      std::string& reason)
{
    const std::string target = ResolveOutputTarget(path, reason);
    if (target.empty()) {
        return false;
    }
    bool exists = false;
    bool created = false;
    struct stat before {};
    // The checked file itself, never a link put there since.
    const int fd = OpenForAppend(target, inputs, exists, before, created, reason);
    if (fd < 0) {
        return false;
    }
    struct stat opened {};
    bool written = false;
    ssize_t count = 0;
    if (::fstat(fd, &opened) != 0) {
        reason = std::strerror(errno);
    } else if (!S_ISREG(opened.st_mode) || (exists && FileId::Of(opened) != FileId::Of(before)) ||
               std::find(inputs.begin(), inputs.end(), FileId::Of(opened)) != inputs.end()) {
        reason = "it was replaced while it was checked";
    } else {
        // One write of the whole line, so that lines of processes appending at once never mix.
        std::string line(text);
        line += "\r\n";
        count = ::write(fd, line.data(), line.size());
        written = count == static_cast<ssize_t>(line.size());
        if (!written) {
            reason = count < 0 ? std::strerror(errno) : "the line was written only in part";
        }
    }
    if (!written) {
        TakeBackAppend(fd, target, created, count);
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
