// The instance's listening side served in this process: frames that come in pieces, several
// clients at once, clients that leave early or send too much, the socket file's mode, and what is
// left once the server ends.
#include <gtest/gtest.h>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "app/state/SingleInstance.h"
#include "tests/support/TempFolder.h"

namespace Brisol {
namespace {

namespace fs = std::filesystem;

int OpenDescriptors()
{
    return static_cast<int>(std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator()));
}

// Runs the event loop until `done` holds, for two seconds at most.
bool PumpUntil(const std::function<bool()>& done)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    }
    return true;
}

// Lets the server take everything that is already waiting on its sockets.
void Settle()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
    }
}

bool Readable(int fd)
{
    pollfd entry{fd, POLLIN, 0};
    return ::poll(&entry, 1, 0) == 1;
}

// The answer byte when the server has sent it; -1 for nothing yet, 0 for a closed connection.
int Answer(int fd)
{
    char byte = 0;
    const ssize_t got = ::recv(fd, &byte, 1, MSG_DONTWAIT);
    return got == 1 ? static_cast<unsigned char>(byte) : got == 0 ? 0 : -1;
}

void Send(int fd, std::string_view bytes)
{
    ASSERT_EQ(::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL), static_cast<ssize_t>(bytes.size()));
}

class InstanceServerTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server_.Listen(socket_)); }

    int Connect() const
    {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, socket_.c_str(), sizeof(address.sun_path) - 1);
        EXPECT_EQ(::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
        return fd;
    }

    velkora_test::TempFolder scratch_;
    const std::string socket_ = (scratch_.Path() / kInstanceName).string();
    std::vector<std::string> paths_;
    bool refuse_ = false;  // the handler's answer: the path refused
    InstanceServer server_{[this](const std::string& path) {
        paths_.push_back(path);
        return !refuse_;
    }};
};

TEST_F(InstanceServerTest, FramesInPiecesFromClientsAtOnceAreEachTakenWhenComplete)
{
    const std::string first = *FrameHandOver("/data/first.vkd");
    const std::string second = *FrameHandOver(std::string(20000, 's'));  // more than one read
    const int a = Connect();
    const int b = Connect();

    Send(a, first.substr(0, 2));  // half the length
    Settle();
    Send(b, second.substr(0, second.size() - 1));
    Settle();
    Send(a, first.substr(2, 5));
    Settle();
    EXPECT_TRUE(paths_.empty());
    EXPECT_EQ(Answer(a), -1);
    EXPECT_EQ(Answer(b), -1);

    Send(b, second.substr(second.size() - 1));
    ASSERT_TRUE(PumpUntil([&] { return Readable(b); }));
    EXPECT_EQ(Answer(b), 1);
    EXPECT_EQ(Answer(a), -1);  // still waiting for the rest of its path

    Send(a, first.substr(7));
    ASSERT_TRUE(PumpUntil([&] { return Readable(a); }));
    EXPECT_EQ(Answer(a), 1);
    EXPECT_EQ(paths_, (std::vector<std::string>{std::string(20000, 's'), "/data/first.vkd"}));
    ::close(a);
    ::close(b);
}

TEST_F(InstanceServerTest, ClientsThatLeaveEarlyOrSendTooMuchAreDroppedAndOthersStillServed)
{
    const std::string frame = *FrameHandOver("/a.vkd");
    struct Case {
        const char* name;
        std::string bytes;
        bool leaves;  // the client closes its end after sending
    };
    const Case cases[] = {
        {"connects and leaves", "", true},
        {"leaves within the length", frame.substr(0, 3), true},
        {"leaves within the path", frame.substr(0, frame.size() - 1), true},
        {"announces more than 64 KiB", std::string("\x01\x00\x01\x00", 4) + "/a", false},
    };
    const int before = OpenDescriptors();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int fd = Connect();
        Send(fd, c.bytes);
        if (c.leaves) {
            ::close(fd);
        } else {
            ASSERT_TRUE(PumpUntil([&] { return Readable(fd); }));
            EXPECT_EQ(Answer(fd), 0);  // closed without a receipt
            ::close(fd);
        }
        EXPECT_TRUE(PumpUntil([&] { return OpenDescriptors() == before; }));  // the server let go of it
        EXPECT_TRUE(paths_.empty());
    }
    const int fd = Connect();
    Send(fd, frame);
    ASSERT_TRUE(PumpUntil([&] { return Readable(fd); }));
    EXPECT_EQ(Answer(fd), 1);
    EXPECT_EQ(paths_, std::vector<std::string>{"/a.vkd"});
    ::close(fd);
}

// The answer byte carries the handler's word: 1 taken, 2 refused (the window is busy).
TEST_F(InstanceServerTest, TheAnswerSaysWhetherThePathWasTaken)
{
    for (const bool refuse : {false, true}) {
        refuse_ = refuse;
        const int fd = Connect();
        Send(fd, *FrameHandOver("/a.vkd"));
        ASSERT_TRUE(PumpUntil([&] { return Readable(fd); }));
        EXPECT_EQ(Answer(fd), refuse ? 2 : 1);
        ::close(fd);
    }
    EXPECT_EQ(paths_, (std::vector<std::string>{"/a.vkd", "/a.vkd"}));
}

TEST(InstanceServer, TheSocketIsThisUsersAloneAndGoesWithTheServer)
{
    velkora_test::TempFolder scratch;
    const std::string socket = (scratch.Path() / kInstanceName).string();
    const int before = OpenDescriptors();
    const mode_t mask = ::umask(0);
    {
        InstanceServer server([](const std::string&) { return true; });
        ASSERT_TRUE(server.Listen(socket));
        ::umask(mask);
        struct stat info {};
        ASSERT_EQ(::lstat(socket.c_str(), &info), 0);
        EXPECT_TRUE(S_ISSOCK(info.st_mode));
        EXPECT_EQ(info.st_mode & 0777, 0600u);
        EXPECT_FALSE(server.Listen(socket));  // already listening
        EXPECT_TRUE(server.IsListening());
    }
    ::umask(mask);
    EXPECT_FALSE(fs::exists(socket));
    EXPECT_EQ(OpenDescriptors(), before);
}

TEST(InstanceServer, AFileThatIsNotASocketIsNeitherReplacedNorListenedOn)
{
    velkora_test::TempFolder scratch;
    const std::string path = (scratch.Path() / kInstanceName).string();
    std::ofstream(path) << "kept";
    InstanceServer server([](const std::string&) { return true; });
    EXPECT_FALSE(server.Listen(path));
    EXPECT_FALSE(server.IsListening());
    std::ifstream in(path);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "kept");
}

}  // namespace
}  // namespace Brisol
