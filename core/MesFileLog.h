#pragma once
// The append-only log of fatal errors: $XDG_STATE_HOME/velkora/StmLog.log (by default
// ~/.local/state/velkora/StmLog.log), file mode 0600. One line per report:
// "%04d/%02d/%02d %02d:%02d:%02d %04x %s\r\n" with the local date and time, the calling thread's id
// in hexadecimal and the text. The fatal path allocates no memory, so nothing here does.
#include <cstddef>
#include <mutex>
#include <string_view>

namespace Brisol {

class MesFileLog {
public:
    // The longest line written, its line end included; a longer text is cut.
    static constexpr std::size_t kMaxLine = 1024;

    MesFileLog() = default;
    ~MesFileLog();
    MesFileLog(const MesFileLog&) = delete;
    MesFileLog& operator=(const MesFileLog&) = delete;

    // Writes the log's path into `path` (size bytes with the terminator); false when no folder can
    // be found or the path does not fit.
    static bool LogPath(char* path, std::size_t size);

    // How long Open waits for another process's report to end.
    static constexpr int kLockWaitMilliseconds = 2000;

    // Closes a file still open, then opens the log for appending (creating it, mode 0600, and its
    // folders when absent). The log is never reached through a symbolic link, must be a regular
    // file, and keeps the mode it has. Another process holding the log longer than `lockWait`
    // milliseconds makes the open fail (EWOULDBLOCK). Returns 0 or the errno of the failure.
    int Open(int lockWait = kLockWaitMilliseconds);
    // Appends one line with `text`; nothing while no file is open. The write is complete in the
    // file (synced) when it returns.
    void Write(std::string_view text);

private:
    void CloseLocked();

    std::mutex mutex_;
    int fd_ = -1;
};

}  // namespace Brisol
