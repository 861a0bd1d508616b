// The per-user private runtime folder.
#include "core/PrivateRuntimeFolder.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include "core/CFormat.h"

namespace Brisol {

// Builds the name from the effective uid and accepts nothing at that name until lstat shows a
// folder that is not a link, is owned by this user and has no group or other permission bits; any
// failure returns "" with one line in `reason`.
std::string PrivateRuntimeFolderIn(const std::string& parent, std::string& reason)
{
    const std::string path = (std::filesystem::path(parent) / CFormat("velkora-runtime-%u", ::geteuid())).string();
    // EEXIST is accepted so that a folder left by an earlier run is reused; what stands there is
    // then judged by the lstat checks below rather than by the mkdir.
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
        reason = path + ": " + std::strerror(errno);
        return {};
    }
    struct stat status {};
    // lstat, not stat, so a symbolic link at the name is seen as a link instead of being followed
    // to its target.
    if (::lstat(path.c_str(), &status) != 0) {
        reason = path + ": " + std::strerror(errno);
        return {};
    }
    if (S_ISLNK(status.st_mode)) {
        reason = path + ": it is a symbolic link";
    } else if (!S_ISDIR(status.st_mode)) {
        reason = path + ": it is not a folder";
    } else if (status.st_uid != ::geteuid()) {
        reason = path + ": it belongs to another user";
    } else if ((status.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        reason = path + ": other users may enter it";
    } else {
        return path;
    }
    return {};
}

std::string PrivateRuntimeFolder(std::string& reason)
{
    std::error_code error;
    // The error_code overload reports a missing temporary folder without throwing.
    const std::filesystem::path temporary = std::filesystem::temp_directory_path(error);
    if (error) {
        reason = "no temporary folder: " + error.message();
        return {};
    }
    return PrivateRuntimeFolderIn(temporary.string(), reason);
}

}  // namespace Brisol
