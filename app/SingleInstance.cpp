/*
 * Lets a later start of the program hand a file path to an instance that is already running, over
 * a Unix stream socket in the user's runtime folder or in the temp folder. InstanceLock takes an
 * exclusive flock on a ".lock" file beside the socket and holds it until it is destroyed.
 * HandOverToRunningInstance connects to the socket, sends one length-prefixed frame and waits for
 * a one-byte receipt. InstanceServer listens on the socket through QLocalServer and drops peers of
 * other users. For each remaining peer it gathers bytes until a whole frame arrives, passes the
 * path to the handler, writes the receipt and disconnects.
 */
#include "app/SingleInstance.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <QLocalServer>
#include <QLocalSocket>
#include <QObject>

namespace Brisol {

namespace {

// The client counts a hand-over as delivered only when it reads exactly this byte back.
constexpr char kReceipt = '\x01';

// True when nothing stands at `path`, or a socket of this user.
bool IsOwnSocketOrAbsent(const std::string& path)
{
    // lstat does not follow a symlink, so a link at `path` fails S_ISSOCK; any lstat error other
    // than ENOENT answers false.
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
        return errno == ENOENT;
    }
    return S_ISSOCK(info.st_mode) && info.st_uid == ::getuid();
}

bool SendAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        // MSG_NOSIGNAL turns a closed peer into an EPIPE failure instead of a SIGPIPE; short
        // writes loop on the rest.
        const ssize_t sent = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) {
            continue;
        }
        if (sent <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

bool AwaitReceipt(int fd, std::chrono::milliseconds wait)
{
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        // The time left is recomputed on each pass, so EINTR retries never stretch the wait: with
        // 500 ms and an interrupt at 200 ms, poll gets about 300.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            return false;
        }
        pollfd entry{fd, POLLIN, 0};
        const int ready = ::poll(&entry, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready <= 0) {
            return false;
        }
        char answer = 0;
        // A peer that closes without answering gives 0 here and so false.
        const ssize_t got = ::recv(fd, &answer, 1, 0);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        return got == 1 && answer == kReceipt;
    }
}

}  // namespace

// Example: runtime folder "/run/user/1000" gives "/run/user/1000/" followed by kInstanceName. An
// empty or relative runtime folder is ignored, and an empty temp folder with user 1000 gives
// "/tmp/" + kInstanceName + "-1000". The user id keeps users apart in a shared temp folder.
std::string InstanceSocketPathFor(std::string_view runtimeFolder, std::string_view tempFolder, unsigned userId)
{
    if (!runtimeFolder.empty() && runtimeFolder.front() == '/') {
        std::string path(runtimeFolder);
        if (path.back() != '/') {
            path += '/';
        }
        return path + kInstanceName;
    }
    std::string path(tempFolder.empty() ? std::string_view("/tmp") : tempFolder);
    if (path.back() != '/') {
        path += '/';
    }
    return path + kInstanceName + "-" + std::to_string(userId);
}

std::string InstanceSocketPath()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code error;
    // The error_code overload does not throw; on failure it yields an empty path, which falls back
    // to "/tmp".
    const std::string temp = std::filesystem::temp_directory_path(error).string();
    return InstanceSocketPathFor(runtime != nullptr ? runtime : "", temp, ::getuid());
}

// The frame is four bytes of little-endian length, then the path: a 5-byte path starts 05 00 00
// 00. A path over kMaxHandOverBytes gives no frame, so the client reports NoAnswer.
std::optional<std::string> FrameHandOver(std::string_view path)
{
    if (path.size() > kMaxHandOverBytes) {
        return std::nullopt;
    }
    std::string frame(4, '\0');
    for (int i = 0; i < 4; ++i) {
        frame[static_cast<std::size_t>(i)] = static_cast<char>((path.size() >> (8 * i)) & 0xFF);
    }
    frame.append(path);
    return frame;
}

// Takes a buffer that may hold a partial frame. Fewer than 4 bytes, or fewer than 4 + length,
// answers nullopt with tooLong false, meaning more is to come; bytes after the frame are ignored.
std::optional<std::string> ReadHandOverFrame(std::string_view bytes, bool& tooLong)
{
    tooLong = false;
    if (bytes.size() < 4) {
        return std::nullopt;
    }
    std::size_t length = 0;
    for (int i = 0; i < 4; ++i) {
        length |= static_cast<std::size_t>(static_cast<unsigned char>(bytes[static_cast<std::size_t>(i)])) << (8 * i);
    }
    if (length > kMaxHandOverBytes) {
        tooLong = true;
        return std::nullopt;
    }
    if (bytes.size() < 4 + length) {
        return std::nullopt;
    }
    return std::string(bytes.substr(4, length));
}

InstanceLock::InstanceLock(const std::string& socketPath)
{
    const std::string path = socketPath + ".lock";
    // O_NOFOLLOW makes a symlink at the lock path fail the open; fd_ is set only once the lock is
    // held.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        return;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::getuid()) {
        ::close(fd);
        return;
    }
    // flock blocks until the holder in another process closes its descriptor.
    while (::flock(fd, LOCK_EX) != 0) {
        if (errno != EINTR) {
            ::close(fd);
            return;
        }
    }
    fd_ = fd;
}

InstanceLock::~InstanceLock()
{
    if (fd_ >= 0) {
        ::close(fd_);  // releases the lock
    }
}

HandOverResult HandOverToRunningInstance(const std::string& socketPath, std::string_view path,
                                         std::chrono::milliseconds wait)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // NoInstance covers a path too long for sun_path, anything other than this user's socket, and
    // a failed socket or connect; NoAnswer means connected but not receipted in time.
    if (socketPath.size() >= sizeof(address.sun_path) || !IsOwnSocketOrAbsent(socketPath)) {
        return HandOverResult::NoInstance;
    }
    // The length check above leaves room for the terminating NUL copied here.
    std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return HandOverResult::NoInstance;
    }
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        ::close(fd);
        return HandOverResult::NoInstance;  // no socket, or a stale one that nothing listens on
    }
    const std::optional<std::string> frame = FrameHandOver(path);
    const bool delivered = frame && SendAll(fd, *frame) && AwaitReceipt(fd, wait);
    ::close(fd);
    return delivered ? HandOverResult::Delivered : HandOverResult::NoAnswer;
}

struct InstanceServer::Impl {
    explicit Impl(Handler onPath) : handler(std::move(onPath)) {}

    // Takes a new peer: one of another user is dropped at once; the path it sends is handed to
    // the handler and receipted.
    void Accept()
    {
        // Drains every pending connection, since one newConnection signal may stand for several.
        while (QLocalSocket* peer = server.nextPendingConnection()) {
            ucred credentials{};
            socklen_t size = sizeof(credentials);
            if (::getsockopt(static_cast<int>(peer->socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials,
                             &size) != 0 ||
                credentials.uid != ::getuid()) {
                peer->abort();
                peer->deleteLater();
                continue;
            }
            // The buffer lives in the slot, which goes with `peer`, and keeps partial frames
            // across readyRead calls.
            auto buffer = std::make_shared<std::string>();
            QObject::connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
            QObject::connect(peer, &QLocalSocket::readyRead, peer, [this, peer, buffer] {
                const QByteArray bytes = peer->readAll();
                buffer->append(bytes.constData(), static_cast<std::size_t>(bytes.size()));
                bool tooLong = false;
                const std::optional<std::string> path = ReadHandOverFrame(*buffer, tooLong);
                if (tooLong) {
                    peer->abort();
                    return;
                }
                if (!path) {
                    return;
                }
                buffer->clear();
                handler(*path);
                // The receipt follows the handler's return, so the client's wait covers the
                // handler's run time.
                peer->write(&kReceipt, 1);
                peer->flush();
                peer->disconnectFromServer();
            });
        }
    }

    Handler handler;
    QLocalServer server;
};

InstanceServer::InstanceServer(Handler handler) : impl_(std::make_unique<Impl>(std::move(handler)))
{
    // Restricts the socket file to the user who creates it.
    impl_->server.setSocketOptions(QLocalServer::UserAccessOption);
    // Captures the Impl pointer, whose address stays fixed for the life of impl_.
    QObject::connect(&impl_->server, &QLocalServer::newConnection, [impl = impl_.get()] { impl->Accept(); });
}

InstanceServer::~InstanceServer() { Close(); }

bool InstanceServer::Listen(const std::string& socketPath)
{
    // Refuses to unlink anything that is not this user's socket.
    if (!IsOwnSocketOrAbsent(socketPath)) {
        return false;
    }
    // A socket of this user that nothing answered on is stale: it goes.
    ::unlink(socketPath.c_str());
    return impl_->server.listen(QString::fromStdString(socketPath));
}

bool InstanceServer::IsListening() const { return impl_->server.isListening(); }

// Closing removes the socket file.
void InstanceServer::Close()
{
    if (impl_->server.isListening()) {
        impl_->server.close();
    }
}

}  // namespace Brisol
