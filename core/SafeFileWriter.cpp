#include "core/SafeFileWriter.h"

#include <atomic>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <climits>
#include <csignal>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

#include "core/CFormat.h"
#include "core/FileUtil.h"
#include "core/OutputTarget.h"
#include "platform/UserPrompt.h"

namespace Brisol {
namespace {

constexpr int kNameTries = 100;
constexpr std::size_t kPrefixLength = 64;
constexpr std::size_t kHashedPrefixLength = 55;
constexpr char kProgramTag[] = ".velkora.";
constexpr char kTemporarySuffix[] = ".tmp";
constexpr std::time_t kStaleSeconds = 60;
constexpr char kRenameError[] = "Access error : Rename";
constexpr char kReturnRenameError[] = "Access error : return Rename ";
constexpr char kOwnBackupError[] = "Access error : Backup name is the file name";

// The first eight hex digits of the system's boot id ("0" when it cannot be read): with a process
// id it names one process of one boot, so that a later run can tell whether that process is gone.
const std::string& BootTag()
{
    static const std::string tag = [] {
        std::string text;
        if (std::FILE* file = std::fopen("/proc/sys/kernel/random/boot_id", "re")) {
            for (int c = std::fgetc(file); c != EOF && text.size() < 8; c = std::fgetc(file)) {
                if (std::isxdigit(c) != 0) {
                    text.push_back(static_cast<char>(c));
                }
            }
            std::fclose(file);
        }
        return text.empty() ? std::string("0") : text;
    }();
    return tag;
}

// A name in `folder` that does not exist yet: prefix + boot tag + "." + process id + "." + a
// counter + suffix.
std::string CandidateName(const std::string& folder, const std::string& prefix, const char* suffix)
{
    static std::atomic<unsigned> counter{0};
    return folder + prefix +
           CFormat("%s.%ld.%x", BootTag().c_str(), static_cast<long>(::getpid()), counter.fetch_add(1)) + suffix;
}

// Whether the process that made the temporary with this unique part (between prefix and suffix)
// is gone: it ran in another boot, or no process of its id runs now. Nothing for a part that
// names no process.
std::optional<bool> WriterIsGone(std::string_view unique)
{
    const std::size_t dot = unique.find('.');
    const std::size_t second = dot == std::string_view::npos ? dot : unique.find('.', dot + 1);
    if (second == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view digits = unique.substr(dot + 1, second - dot - 1);
    long pid = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
    if (error != std::errc() || end != digits.data() + digits.size() || pid <= 0 || pid > INT_MAX) {
        return std::nullopt;
    }
    if (unique.substr(0, dot) != BootTag()) {
        return true;
    }
    return pid != ::getpid() && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

std::string FolderOf(const std::string& path)
{
    std::string folder;
    std::string name;
    SplitFolderAndName(path, folder, name);
    return folder;
}

std::string ErrnoText(int error)
{
    return std::strerror(error);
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
        const std::string name = CandidateName(folder, "bak", "");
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

// Removes the temporary files of the target `name` in `folder` that a killed writer left, of those
// that belong to the caller: at once when their process is gone, otherwise (a name that gives no
// process) once they are older than a minute, since a younger one may be another writer's.
void RemoveStaleTemporaries(const std::string& folder, const std::string& name)
{
    const std::string prefix = SafeFileWriter::TemporaryPrefix(name);
    DIR* listing = ::opendir(folder.empty() ? "." : folder.c_str());
    if (listing == nullptr) {
        return;
    }
    const std::time_t now = std::time(nullptr);
    while (const dirent* entry = ::readdir(listing)) {
        const std::string_view entryName = entry->d_name;
        if (!entryName.starts_with(prefix) || !entryName.ends_with(kTemporarySuffix) ||
            entryName.size() < prefix.size() + std::size(kTemporarySuffix) - 1) {
            continue;
        }
        struct stat status {};
        if (::fstatat(::dirfd(listing), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(status.st_mode) ||
            status.st_uid != ::geteuid()) {
            continue;
        }
        const std::optional<bool> gone = WriterIsGone(
            entryName.substr(prefix.size(), entryName.size() - prefix.size() - (std::size(kTemporarySuffix) - 1)));
        if (gone ? *gone : status.st_mtime < now - kStaleSeconds) {
            ::unlinkat(::dirfd(listing), entry->d_name, 0);
        }
    }
    ::closedir(listing);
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

std::string SafeFileWriter::TemporaryPrefix(const std::string& name)
{
    if (name.size() <= kPrefixLength) {
        return "." + name + kProgramTag;
    }
    // A long name is cut to keep the temporary name within the file-name limit; the hash of the
    // whole name keeps targets that share their first characters apart.
    std::uint32_t hash = 2166136261U;
    for (const char c : name) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619U;
    }
    return "." + name.substr(0, kHashedPrefixLength) + CFormat("~%08x", hash) + kProgramTag;
}

void SafeFileWriter::AddInput(const std::string& path)
{
    if (const std::optional<FileId> input = IdOfFile(path)) {
        inputs_.push_back(*input);
    }
}

bool SafeFileWriter::Fail(const std::string& reason)
{
    error_ = reason;
    return false;
}

// Whether `target` may be replaced; `exists` and `status` tell what stands there now.
bool SafeFileWriter::CheckTarget(const std::string& target, bool& exists, struct stat& status)
{
    std::string reason;
    return CheckOutputTarget(target, inputs_, exists, status, reason) || Fail(reason);
}

bool SafeFileWriter::Open(const std::string& path, Backup backup)
{
    Abandon();
    error_.clear();
    if (path.empty() || path.back() == '/') {
        return Fail("no file name was given");
    }
    if (backup == Backup::Keep && BackupPath(path) == path) {
        ShowMessageBox(kOwnBackupError);
        return Fail(kOwnBackupError);
    }
    std::string reason;
    const std::string target = ResolveOutputTarget(path, reason);
    if (target.empty()) {
        return Fail(reason);
    }
    struct stat existing {};
    bool exists = false;
    if (!CheckTarget(target, exists, existing)) {
        return false;
    }
    // The new file keeps the permissions of the one it replaces.
    const mode_t mode = exists ? (existing.st_mode & 07777) : 0666;
    const std::string folder = FolderOf(target);
    const std::string prefix = TemporaryPrefix(GetFileNameOfPath(target));
    for (int attempt = 0; attempt < kNameTries; ++attempt) {
        const std::string name = CandidateName(folder, prefix, kTemporarySuffix);
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd < 0) {
            if (errno == EEXIST) {
                continue;
            }
            return Fail(ErrnoText(errno));
        }
        if (exists) {
            // Owner and group as far as the caller may set them; then the mode, which a change of
            // owner may have cut.
            if (::fchown(fd, existing.st_uid, existing.st_gid) != 0) {
                [[maybe_unused]] const int groupOnly = ::fchown(fd, static_cast<uid_t>(-1), existing.st_gid);
            }
            ::fchmod(fd, mode);
        }
        file_ = ::fdopen(fd, "wb");
        if (file_ == nullptr) {
            const int error = errno;
            ::close(fd);
            ::unlink(name.c_str());
            return Fail(ErrnoText(error));
        }
        path_ = target;
        temporary_ = name;
        backup_ = backup;
        return true;
    }
    return Fail("no free temporary name in the folder");
}

void SafeFileWriter::Abandon()
{
    if (file_ != nullptr) {
        std::fclose(file_);
        file_ = nullptr;
    }
    flushedAt_ = -1;
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
    }
    path_.clear();
}

bool SafeFileWriter::Abandon(std::string reason)
{
    Abandon();
    return Fail(reason);
}

bool SafeFileWriter::Write(std::string_view bytes)
{
    if (file_ == nullptr) {
        return Fail("the file is not open");
    }
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) {
        return Abandon(ErrnoText(errno != 0 ? errno : EIO));
    }
    return true;
}

bool SafeFileWriter::Flush()
{
    if (file_ == nullptr) {
        return Fail("the file is not open");
    }
    if (std::fflush(file_) != 0 || std::ferror(file_) != 0 || ::fsync(::fileno(file_)) != 0) {
        const int error = errno;
        Abandon();
        return Fail(ErrnoText(error));
    }
    flushedAt_ = std::ftell(file_);
    return true;
}

bool SafeFileWriter::Commit()
{
    if (file_ == nullptr) {
        return Fail("the file is not open");
    }
    // Content written since the last Flush (or all of it, without one) is synced here.
    const bool written = std::fflush(file_) == 0 && std::ferror(file_) == 0 &&
                         ((flushedAt_ >= 0 && std::ftell(file_) == flushedAt_) || ::fsync(::fileno(file_)) == 0);
    const int writeError = errno;
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    flushedAt_ = -1;
    if (!written || !closed) {
        Abandon();
        return Fail(ErrnoText(written ? errno : writeError));
    }
    // What stands at the target may have changed while the content was written.
    struct stat existing {};
    bool exists = false;
    if (!CheckTarget(path_, exists, existing)) {
        Abandon();
        return false;
    }
    const bool rotate = backup_ == Backup::Keep && exists;
    std::string oldContent;
    if (rotate) {
        oldContent = KeepOldContent(path_, FolderOf(path_));
        if (oldContent.empty()) {
            ShowMessageBox(kRenameError);
            Abandon();
            return Fail(kRenameError);
        }
    }
    if (::rename(temporary_.c_str(), path_.c_str()) != 0) {
        if (!oldContent.empty()) {
            ::unlink(oldContent.c_str());
        }
        ShowMessageBox(kRenameError);
        Abandon();
        return Fail(kRenameError);
    }
    temporary_.clear();
    if (rotate && ::rename(oldContent.c_str(), BackupPath(path_).c_str()) != 0) {
        // The backup cannot be replaced: put the old content back, so the save changes nothing.
        const bool restored = ::rename(oldContent.c_str(), path_.c_str()) == 0;
        ShowMessageBox(restored ? kRenameError : kReturnRenameError);
        path_.clear();
        return Fail(restored ? kRenameError : kReturnRenameError);
    }
    SyncFolder(path_);
    RemoveStaleTemporaries(FolderOf(path_), GetFileNameOfPath(path_));
    path_.clear();
    error_.clear();
    return true;
}

bool OpenFileForWriteWithBackup(SafeFileWriter& writer, const std::string& path)
{
    return writer.Open(path, SafeFileWriter::Backup::Keep);
}

}  // namespace Brisol
