/*
 * Follows a path's symbolic links one lstat at a time, refusing any link owned by neither the
 * caller nor root. The file reached is then checked with lstat against the job's inputs and the
 * caller's write access. CheckOutputTarget does not follow links itself: a link handed to it fails
 * the regular-file test, so ResolveOutputTarget has to run first.
 */
#include "core/OutputTarget.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "core/FileUtil.h"

namespace Brisol {
namespace {

constexpr int kMaxLinks = 40;  // as the kernel's own limit on links followed in one path

std::string FolderOf(const std::string& path)
{
    std::string folder;
    std::string name;
    SplitFolderAndName(path, folder, name);
    return folder;
}

// Whether the caller may write the file of `status` at `path`. Root may write anything, so for
// root a file without any write permission counts as read-only.
bool MayWrite(const std::string& path, const struct stat& status)
{
    if (::geteuid() == 0) {
        // For root, faccessat would pass almost any file, so the mode bits decide instead. A file
        // with no write bit for anyone is refused.
        return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
    }
    // AT_EACCESS makes the check use the effective user and group, the same identity the write
    // will run under.
    return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

}  // namespace

std::optional<FileId> IdOfFile(const std::string& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        return std::nullopt;
    }
    return FileId::Of(status);
}

std::string ResolveOutputTarget(const std::string& path, std::string& reason)
{
    std::string current = path;
    for (int depth = 0; depth < kMaxLinks; ++depth) {
        struct stat status {};
        // A missing path ends the walk as well as a non-link does. A link to a missing file
        // therefore yields that missing path, which CheckOutputTarget accepts as a new file.
        if (::lstat(current.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
            return current;
        }
        if (status.st_uid != ::geteuid() && status.st_uid != 0) {
            reason = "it is a symbolic link owned by another user";
            return {};
        }
        // A link's st_size is its target's length. The extra byte lets a target that grew since
        // lstat show up as a full buffer, and 4096 covers a size of zero.
        std::string link(static_cast<std::size_t>(status.st_size > 0 ? status.st_size : 4096) + 1, '\0');
        const ssize_t length = ::readlink(current.c_str(), link.data(), link.size());
        if (length <= 0 || static_cast<std::size_t>(length) >= link.size()) {
            reason = "its symbolic link cannot be read";
            return {};
        }
        link.resize(static_cast<std::size_t>(length));
        // A relative target is taken from the folder of the link, not from the working folder.
        current = link.front() == '/' ? link : FolderOf(current) + link;
    }
    // Reaching kMaxLinks links is reported with the system's ELOOP text.
    reason = std::strerror(ELOOP);
    return {};
}

bool CheckOutputTarget(const std::string& target, std::span<const FileId> inputs, bool& exists, struct stat& status,
                       std::string& reason)
{
    exists = ::lstat(target.c_str(), &status) == 0;
    if (!exists) {
        // Only absence means free to write. Any other lstat failure is refused with its own error
        // text.
        if (errno == ENOENT) {
            return true;
        }
        reason = std::strerror(errno);
    } else if (S_ISDIR(status.st_mode)) {
        reason = std::strerror(EISDIR);
    } else if (!S_ISREG(status.st_mode)) {
        reason = "it is not a regular file (a device, FIFO or socket)";
    } else if (std::find(inputs.begin(), inputs.end(), FileId::Of(status)) != inputs.end()) {
        reason = "it is a file this job reads";
    } else if (!MayWrite(target, status)) {
        reason = std::strerror(EACCES);
    } else {
        return true;
    }
    return false;
}

}  // namespace Brisol
