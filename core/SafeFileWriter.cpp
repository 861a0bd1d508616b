#include "core/SafeFileWriter.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "core/CFormat.h"
#include "core/FileUtil.h"
#include "platform/UserPrompt.h"

namespace Brisol {
namespace {

constexpr int kNameTries = 100;
constexpr std::size_t kPrefixLength = 64;
constexpr char kRenameError[] = "Access error : Rename";
constexpr char kReturnRenameError[] = "Access error : return Rename ";
constexpr char kOwnBackupError[] = "Access error : Backup name is the file name";

// A name in `folder` that does not exist yet: prefix + a unique suffix.
std::string CandidateName(const std::string& folder, const std::string& prefix)
{
    static std::atomic<unsigned> counter{0};
    const auto ticks = static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
    return folder + prefix +
           CFormat("%06llx%04x", (ticks ^ static_cast<unsigned long long>(::getpid())) & 0xFFFFFFULL,
                   counter.fetch_add(1) & 0xFFFFU);
}

std::string FolderOf(const std::string& path)
{
    std::string folder;
    std::string name;
    SplitFolderAndName(path, folder, name);
    return folder;
}

// Makes the renames in the folder of `path` durable.
void SyncFolder(const std::string& path)
{
    const std::string folder = FolderOf(path);
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// A second name for the file at `path` in `folder`, made with a hard link (or a copy where links
// are not possible); "" on failure.
std::string KeepOldContent(const std::string& path, const std::string& folder)
{
    for (int attempt = 0; attempt < kNameTries; ++attempt) {
        const std::string name = CandidateName(folder, "bak");
        if (::link(path.c_str(), name.c_str()) == 0) {
            return name;
        }
        if (errno == EEXIST) {
            continue;
        }
        std::error_code error;
        if (std::filesystem::copy_file(path, name, error)) {
            return name;
        }
        if (error != std::errc::file_exists) {
            return {};
        }
    }
    return {};
}

}  // namespace

SafeFileWriter::~SafeFileWriter()
{
    Abandon();
}

std::string SafeFileWriter::BackupPath(const std::string& path)
{
    std::filesystem::path backup(path);
    backup.replace_extension(".bak");
    return backup.string();
}

bool SafeFileWriter::Open(const std::string& path, Backup backup)
{
    Abandon();
    if (path.empty() || path.back() == '/') {
        return false;
    }
    if (backup == Backup::Keep && BackupPath(path) == path) {
        ShowMessageBox(kOwnBackupError);
        return false;
    }
    // A symbolic link is kept: its target is the file that is replaced.
    std::string target = path;
    struct stat existing {};
    if (::lstat(path.c_str(), &existing) == 0 && S_ISLNK(existing.st_mode)) {
        std::error_code error;
        target = std::filesystem::canonical(path, error).string();
        if (error) {
            return false;
        }
    }
    // The new file keeps the permissions of the one it replaces.
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    const mode_t mode = exists ? (existing.st_mode & 07777) : 0666;
    const std::string folder = FolderOf(target);
    // A short prefix keeps the temporary name within the file-name limit.
    const std::string prefix = "." + GetFileNameOfPath(target).substr(0, kPrefixLength) + ".";
    for (int attempt = 0; attempt < kNameTries; ++attempt) {
        const std::string name = CandidateName(folder, prefix);
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd < 0) {
            if (errno == EEXIST) {
                continue;
            }
            return false;
        }
        if (exists) {
            ::fchmod(fd, mode);
        }
        file_ = ::fdopen(fd, "wb");
        if (file_ == nullptr) {
            ::close(fd);
            ::unlink(name.c_str());
            return false;
        }
        path_ = target;
        temporary_ = name;
        backup_ = backup;
        return true;
    }
    return false;
}

void SafeFileWriter::Abandon()
{
    if (file_ != nullptr) {
        std::fclose(file_);
        file_ = nullptr;
    }
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
    }
    path_.clear();
}

bool SafeFileWriter::Commit()
{
    if (file_ == nullptr) {
        return false;
    }
    const bool written = std::fflush(file_) == 0 && std::ferror(file_) == 0 && ::fsync(::fileno(file_)) == 0;
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    if (!written || !closed) {
        Abandon();
        return false;
    }
    struct stat existing {};
    const bool rotate = backup_ == Backup::Keep && ::stat(path_.c_str(), &existing) == 0;
    std::string oldContent;
    if (rotate) {
        oldContent = KeepOldContent(path_, FolderOf(path_));
        if (oldContent.empty()) {
            ShowMessageBox(kRenameError);
            Abandon();
            return false;
        }
    }
    if (::rename(temporary_.c_str(), path_.c_str()) != 0) {
        if (!oldContent.empty()) {
            ::unlink(oldContent.c_str());
        }
        ShowMessageBox(kRenameError);
        Abandon();
        return false;
    }
    temporary_.clear();
    if (rotate && ::rename(oldContent.c_str(), BackupPath(path_).c_str()) != 0) {
        // The backup cannot be replaced: put the old content back, so the save changes nothing.
        const bool restored = ::rename(oldContent.c_str(), path_.c_str()) == 0;
        ShowMessageBox(restored ? kRenameError : kReturnRenameError);
        path_.clear();
        return false;
    }
    SyncFolder(path_);
    path_.clear();
    return true;
}

bool OpenFileForWriteWithBackup(SafeFileWriter& writer, const std::string& path)
{
    return writer.Open(path, SafeFileWriter::Backup::Keep);
}

}  // namespace Brisol
