#include "app/state/SingleInstance.h"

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
#include <list>

#include <QObject>
#include <QSocketNotifier>

#include "core/PrivateRuntimeFolder.h"

namespace Brisol {

namespace {

constexpr char kTaken = '\x01';
constexpr char kRefused = '\x02';

// True when nothing stands at `path`, or a socket of this user.
bool IsOwnSocketOrAbsent(const std::string& path)
{
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
        return errno == ENOENT;
    }
    return S_ISSOCK(info.st_mode) && info.st_uid == ::getuid();
}

bool SendAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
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

// The instance's answer: kTaken, kRefused, or nothing when none came in time.
std::optional<char> AwaitAnswer(int fd, std::chrono::milliseconds wait)
{
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            return std::nullopt;
        }
        pollfd entry{fd, POLLIN, 0};
        const int ready = ::poll(&entry, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready <= 0) {
            return std::nullopt;
        }
        char answer = 0;
        const ssize_t got = ::recv(fd, &answer, 1, 0);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got == 1 && (answer == kTaken || answer == kRefused)) {
            return answer;
        }
        return std::nullopt;
    }
}

}  // namespace

std::string InstanceSocketPathFor(std::string_view runtimeFolder, std::string_view privateFolder)
{
    std::string path(!runtimeFolder.empty() && runtimeFolder.front() == '/' ? runtimeFolder : privateFolder);
    if (path.empty()) {
        return {};
    }
    if (path.back() != '/') {
        path += '/';
    }
    return path + kInstanceName;
}

std::string InstanceSocketPath(std::string& reason)
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime != nullptr && runtime[0] == '/') {
        return InstanceSocketPathFor(runtime, {});
    }
    return InstanceSocketPathFor({}, PrivateRuntimeFolder(reason));
}

std::string InstanceSocketObstacle(const std::string& socketPath)
{
    if (socketPath.size() >= sizeof(sockaddr_un::sun_path)) {
        return socketPath + " is too long for a socket";
    }
    struct stat info {};
    if (::lstat(socketPath.c_str(), &info) != 0) {
        return socketPath + ": " + std::strerror(errno);
    }
    const char* what = S_ISLNK(info.st_mode)   ? "is a symbolic link"
                       : S_ISDIR(info.st_mode) ? "is a folder"
                       : S_ISREG(info.st_mode) ? "is a regular file"
                       : !S_ISSOCK(info.st_mode) ? "is not a socket"
                       : info.st_uid != ::getuid() ? "is the socket of another user"
                                                   : "could not be listened on";
    return socketPath + " " + what;
}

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
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        return;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::getuid()) {
        ::close(fd);
        return;
    }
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
    if (socketPath.size() >= sizeof(address.sun_path) || !IsOwnSocketOrAbsent(socketPath)) {
        return HandOverResult::NoInstance;
    }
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
    const std::optional<char> answer = frame && SendAll(fd, *frame) ? AwaitAnswer(fd, wait) : std::nullopt;
    ::close(fd);
    if (!answer) {
        return HandOverResult::NoAnswer;
    }
    return *answer == kTaken ? HandOverResult::Delivered : HandOverResult::Refused;
}

namespace {

// A connected client: what it has sent so far, watched for more.
struct InstancePeer {
    int fd = -1;
    std::string received;
    QSocketNotifier* notifier = nullptr;  // owned by the server's Qt owner
};

}  // namespace

struct InstanceServer::Impl {
    explicit Impl(Handler onPath) : handler(std::move(onPath)) {}
    ~Impl()
    {
        StopListening();
        while (!peers.empty()) {
            Drop(peers.begin());
        }
    }

    using PeerIt = std::list<InstancePeer>::iterator;

    bool Listen(const std::string& path)
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (path.size() >= sizeof(address.sun_path)) {
            return false;
        }
        std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd < 0) {
            return false;
        }
        // The mode of the socket's inode becomes the file's at bind: this user alone, whatever the
        // umask, with no moment in which others could reach it.
        if (::fchmod(fd, S_IRUSR | S_IWUSR) != 0 ||
            ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
            ::close(fd);
            return false;
        }
        if (::listen(fd, SOMAXCONN) != 0) {
            ::close(fd);
            ::unlink(path.c_str());
            return false;
        }
        listenFd = fd;
        socketPath = path;
        listenNotifier = new QSocketNotifier(fd, QSocketNotifier::Read, &owner);
        QObject::connect(listenNotifier, &QSocketNotifier::activated, &owner, [this] { Accept(); });
        return true;
    }

    // Closes the listening socket and removes its file; peers already connected are still served.
    void StopListening()
    {
        if (listenFd < 0) {
            return;
        }
        Retire(listenNotifier);
        listenNotifier = nullptr;
        ::close(listenFd);
        listenFd = -1;
        ::unlink(socketPath.c_str());
    }

    // Takes every waiting peer: one of another user is dropped at once, the others are watched.
    void Accept()
    {
        for (;;) {
            const int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (fd < 0) {
                if (errno == EINTR || errno == ECONNABORTED) {
                    continue;
                }
                return;  // EAGAIN: no more for now
            }
            ucred credentials{};
            socklen_t size = sizeof(credentials);
            if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0 ||
                credentials.uid != ::getuid()) {
                ::close(fd);
                continue;
            }
            const PeerIt peer = peers.insert(peers.end(), InstancePeer{fd, {}, nullptr});
            peer->notifier = new QSocketNotifier(fd, QSocketNotifier::Read, &owner);
            QObject::connect(peer->notifier, &QSocketNotifier::activated, &owner, [this, peer] { Read(peer); });
        }
    }

    // Reads what the peer has sent so far. Once its frame is complete the path goes to the
    // handler and the peer gets its answer; a frame too long or a peer gone before its frame is
    // complete is dropped.
    void Read(PeerIt peer)
    {
        char chunk[4096];
        for (;;) {
            const ssize_t got = ::recv(peer->fd, chunk, sizeof(chunk), 0);
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                return;  // the rest comes with a later event
            }
            if (got <= 0) {
                Drop(peer);
                return;
            }
            peer->received.append(chunk, static_cast<std::size_t>(got));
            bool tooLong = false;
            const std::optional<std::string> path = ReadHandOverFrame(peer->received, tooLong);
            if (tooLong) {
                Drop(peer);
                return;
            }
            if (path) {
                // The peer leaves the list before the handler runs, which may open dialogs and
                // spin the event loop.
                const int fd = peer->fd;
                peer->fd = -1;
                Drop(peer);
                const char answer = handler(*path) ? kTaken : kRefused;
                SendAll(fd, std::string_view(&answer, 1));
                ::close(fd);
                return;
            }
        }
    }

    void Drop(PeerIt peer)
    {
        Retire(peer->notifier);
        if (peer->fd >= 0) {
            ::close(peer->fd);
        }
        peers.erase(peer);
    }

    // A notifier may be the one whose event is being delivered: it is silenced now and deleted
    // once that is over.
    static void Retire(QSocketNotifier* notifier)
    {
        notifier->setEnabled(false);
        notifier->deleteLater();
    }

    Handler handler;
    QObject owner;  // parent of the notifiers, so that none outlives the server
    int listenFd = -1;
    std::string socketPath;
    QSocketNotifier* listenNotifier = nullptr;
    std::list<InstancePeer> peers;
};

InstanceServer::InstanceServer(Handler handler) : impl_(std::make_unique<Impl>(std::move(handler))) {}

InstanceServer::~InstanceServer() = default;

bool InstanceServer::Listen(const std::string& socketPath)
{
    if (impl_->listenFd >= 0 || !IsOwnSocketOrAbsent(socketPath)) {
        return false;
    }
    // A socket of this user that nothing answered on is stale: it goes.
    ::unlink(socketPath.c_str());
    return impl_->Listen(socketPath);
}

bool InstanceServer::IsListening() const { return impl_->listenFd >= 0; }

// Closing removes the socket file.
void InstanceServer::Close() { impl_->StopListening(); }

}  // namespace Brisol
