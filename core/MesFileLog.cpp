#include "core/MesFileLog.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Brisol {
namespace {

constexpr char kLogFolder[] = "velkora";
constexpr char kLogName[] = "StmLog.log";

// Creates every missing folder of `path` (a writable copy), mode 0700.
bool MakeFolders(char* path)
{
    for (char* slash = std::strchr(path + 1, '/'); slash != nullptr; slash = std::strchr(slash + 1, '/')) {
        *slash = '\0';
        const bool ok = ::mkdir(path, 0700) == 0 || errno == EEXIST;
        *slash = '/';
        if (!ok) {
            return false;
        }
    }
    return ::mkdir(path, 0700) == 0 || errno == EEXIST;
}

}  // namespace

MesFileLog::~MesFileLog()
{
    std::lock_guard lock(mutex_);
    CloseLocked();
}

void MesFileLog::CloseLocked()
{
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

bool MesFileLog::LogPath(char* path, std::size_t size)
{
    if (size == 0) {
        return false;
    }
    path[0] = '\0';
    // An XDG_STATE_HOME that is not an absolute path is ignored, as the base-directory rules say.
    const char* state = std::getenv("XDG_STATE_HOME");
    int length = 0;
    if (state != nullptr && state[0] == '/') {
        length = std::snprintf(path, size, "%s/%s/%s", state, kLogFolder, kLogName);
    } else {
        const char* home = std::getenv("HOME");
        if (home == nullptr || home[0] != '/') {
            const passwd* user = ::getpwuid(::getuid());
            home = user != nullptr ? user->pw_dir : nullptr;
        }
        if (home == nullptr || home[0] != '/') {
            return false;
        }
        length = std::snprintf(path, size, "%s/.local/state/%s/%s", home, kLogFolder, kLogName);
    }
    if (length <= 0 || static_cast<std::size_t>(length) >= size) {
        path[0] = '\0';
        return false;
    }
    return true;
}

int MesFileLog::Open(int lockWait)
{
    std::lock_guard lock(mutex_);
    CloseLocked();
    char path[4096];
    if (!LogPath(path, sizeof path)) {
        return ENOENT;
    }
    char folder[sizeof path];
    std::memcpy(folder, path, sizeof path);
    *std::strrchr(folder, '/') = '\0';
    if (!MakeFolders(folder)) {
        return errno;
    }
    // Never through a link, never blocking on a FIFO; the mode is set only on a file made here.
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
    if (fd < 0) {
        return errno;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return EINVAL;
    }
    // No sharing: another process reporting at the same moment waits for this line, but not for
    // long, so that a stuck holder never keeps a fatal report from ending the process.
    constexpr int kStepMilliseconds = 10;
    for (int waited = 0; ::flock(fd, LOCK_EX | LOCK_NB) != 0; waited += kStepMilliseconds) {
        if ((errno != EWOULDBLOCK && errno != EINTR) || waited >= lockWait) {
            ::close(fd);
            return EWOULDBLOCK;
        }
        const timespec step{0, kStepMilliseconds * 1000000L};
        ::nanosleep(&step, nullptr);
    }
    fd_ = fd;
    return 0;
}

void MesFileLog::Write(std::string_view text)
{
    std::lock_guard lock(mutex_);
    if (fd_ < 0) {
        return;
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char line[kMaxLine];
    const int head = std::snprintf(line, sizeof line, "%04d/%02d/%02d %02d:%02d:%02d %04x ", local.tm_year + 1900,
                                   local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                                   static_cast<unsigned>(::gettid()));
    std::size_t length = head > 0 ? static_cast<std::size_t>(head) : 0;
    const std::size_t room = sizeof line - 2 - length;  // the line end always fits
    const std::size_t textLength = text.size() < room ? text.size() : room;
    std::memcpy(line + length, text.data(), textLength);
    length += textLength;
    line[length++] = '\r';
    line[length++] = '\n';
    std::size_t written = 0;
    while (written < length) {
        const ssize_t result = ::write(fd_, line + written, length - written);
        if (result < 0 && errno == EINTR) {
            continue;
        }
        if (result <= 0) {
            break;
        }
        written += static_cast<std::size_t>(result);
    }
    ::fsync(fd_);
}

}  // namespace Brisol
