#pragma once
// One running instance per user. A start that would open a window first looks for a running
// instance on the user's local socket and hands it the data file to open (an empty path only
// raises its window); without one it becomes the instance and listens. A lock file beside the
// socket makes "connect or listen" one step, so two starts at once leave one server. Batch runs
// neither hand over nor listen.
//
// The hand-over is the path as UTF-8 after its length (4 bytes, little-endian), at most 64 KiB;
// the instance answers one byte: whether it has taken the path or refused it (its window is busy). Only a socket file of this user is ever
// connected to or replaced, and the server drops peers of another user.
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Brisol {

inline constexpr char kInstanceName[] = "Velkora_ColorChartGraphMaker";
inline constexpr std::size_t kMaxHandOverBytes = 64 * 1024;
inline constexpr std::chrono::milliseconds kHandOverWait{5000};

// The socket: `runtimeFolder`/Velkora_ColorChartGraphMaker when that folder is absolute, else the
// same in `privateFolder` (the user's private runtime folder, never the shared temporary folder
// itself, where another user could plant the name); empty when there is neither.
std::string InstanceSocketPathFor(std::string_view runtimeFolder, std::string_view privateFolder);
// The same from XDG_RUNTIME_DIR, else from the user's private runtime folder (made when absent and
// checked); empty with a one-line `reason` when that folder cannot be had.
std::string InstanceSocketPath(std::string& reason);
// Why nothing can listen at `socketPath`: what stands there in place of a socket of this user
// ("… is a regular file"), or the system's error.
std::string InstanceSocketObstacle(const std::string& socketPath);

// The bytes that carry `path`; nothing when it is longer than kMaxHandOverBytes.
std::optional<std::string> FrameHandOver(std::string_view path);
// The path of the frame that `bytes` begin with; nothing while it is incomplete, and nothing with
// `tooLong` set for a frame longer than kMaxHandOverBytes.
std::optional<std::string> ReadHandOverFrame(std::string_view bytes, bool& tooLong);

// Holds the lock file beside the socket from before the hand-over attempt until this start listens
// or ends. A lock file that is not this user's regular file is not used.
class InstanceLock {
public:
    explicit InstanceLock(const std::string& socketPath);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    bool Held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

enum class HandOverResult {
    Delivered,   // the running instance took the path
    Refused,     // the running instance answered that its window is busy
    NoAnswer,    // an instance is there but did not answer in time
    NoInstance,  // nothing listens (no socket, a stale one, or one not of this user)
};

// Sends `path` to the instance at `socketPath` and waits up to `wait` for its answer. Uses no Qt.
HandOverResult HandOverToRunningInstance(const std::string& socketPath, std::string_view path,
                                         std::chrono::milliseconds wait = kHandOverWait);

// The listening side, on the Qt event loop (needs the application object).
class InstanceServer {
public:
    // Answers whether the path was taken; the peer hears it.
    using Handler = std::function<bool(const std::string& path)>;
    explicit InstanceServer(Handler handler);
    ~InstanceServer();
    InstanceServer(const InstanceServer&) = delete;
    InstanceServer& operator=(const InstanceServer&) = delete;

    // Listens at `socketPath` with access for this user only, replacing a stale socket of this
    // user; false when it cannot (another user's file stands there).
    bool Listen(const std::string& socketPath);
    bool IsListening() const;
    // Stops listening and removes the socket: a later start becomes the instance itself.
    void Close();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace Brisol
