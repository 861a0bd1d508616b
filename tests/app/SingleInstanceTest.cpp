// One instance per user: the hand-over frame, the socket's place, and two processes under the
// offscreen platform (a recorder serves as the running first instance).
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "app/state/SingleInstance.h"
#include "app/state/VelkoraApp.h"
#include "platform/RecordingPorts.h"
#include "tests/support/ProgramRun.h"

namespace Brisol {
namespace {

namespace fs = std::filesystem;
using velkora_test::ProgramCommand;
using velkora_test::RunProgram;
using velkora_test::TempFolder;

TEST(SingleInstance, TheSocketLiesInTheRuntimeFolderElseInTheTemporaryFolderByUser)
{
    EXPECT_EQ(InstanceSocketPathFor("/run/user/1000", "/tmp", 1000), "/run/user/1000/Velkora_ColorChartGraphMaker");
    EXPECT_EQ(InstanceSocketPathFor("/run/user/7/", "/tmp", 7), "/run/user/7/Velkora_ColorChartGraphMaker");
    EXPECT_EQ(InstanceSocketPathFor("", "/tmp", 1000), "/tmp/Velkora_ColorChartGraphMaker-1000");
    EXPECT_EQ(InstanceSocketPathFor("relative", "/var/tmp/", 0), "/var/tmp/Velkora_ColorChartGraphMaker-0");
}

TEST(SingleInstance, FramesCarryPathsUpTo64KiB)
{
    for (const std::string& path : {std::string(), std::string("/home/ü/a b.vkd"), std::string(kMaxHandOverBytes, 'x')}) {
        const std::optional<std::string> frame = FrameHandOver(path);
        ASSERT_TRUE(frame.has_value());
        bool tooLong = true;
        EXPECT_FALSE(ReadHandOverFrame(frame->substr(0, frame->size() - 1), tooLong).has_value() && !path.empty());
        EXPECT_EQ(ReadHandOverFrame(*frame, tooLong), path);
        EXPECT_FALSE(tooLong);
    }
    EXPECT_FALSE(FrameHandOver(std::string(kMaxHandOverBytes + 1, 'x')).has_value());
    bool tooLong = false;
    EXPECT_FALSE(ReadHandOverFrame(std::string("\x01\x00\x01\x00", 4), tooLong).has_value());
    EXPECT_TRUE(tooLong);
}

TEST(SingleInstance, AnInstanceThatDoesNotAnswerIsReportedNotTakenOver)
{
    TempFolder scratch;
    const std::string socket = (scratch.Path() / kInstanceName).string();
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socket.c_str(), sizeof(address.sun_path) - 1);
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    ASSERT_EQ(::listen(fd, 4), 0);  // accepts connections, never answers
    EXPECT_EQ(HandOverToRunningInstance(socket, "/a.vkd", std::chrono::milliseconds(100)), HandOverResult::NoAnswer);
    ::close(fd);
    EXPECT_EQ(HandOverToRunningInstance(socket, "/a.vkd", std::chrono::milliseconds(100)), HandOverResult::NoInstance);
}

// A recorder started beside the test; its lines are read as it prints them.
class Recorder {
public:
    Recorder(const fs::path& scratch, int count)
        : pipe_(::popen((ProgramCommand(VELKORA_RECORDER, scratch) + " " + std::to_string(count)).c_str(), "r"))
    {
    }
    ~Recorder()
    {
        if (pipe_ != nullptr) {
            ::pclose(pipe_);
        }
    }
    // The next line it printed ("" when it ended).
    std::string NextLine()
    {
        char buffer[4096];
        if (pipe_ == nullptr || std::fgets(buffer, sizeof(buffer), pipe_) == nullptr) {
            return "";
        }
        std::string line(buffer);
        if (!line.empty() && line.back() == '\n') {
            line.pop_back();
        }
        return line;
    }

private:
    FILE* pipe_;
};

class TwoProcesses : public ::testing::Test {
protected:
    velkora_test::RunResult Velkora(const std::vector<std::string>& arguments, const fs::path& folder = {})
    {
        return RunProgram(velkora_test::BuiltProgram(), arguments, scratch_.Path(), folder);
    }
    fs::path Socket() const { return scratch_.Path() / "runtime" / kInstanceName; }

    TempFolder scratch_;
};

TEST_F(TwoProcesses, ASecondStartHandsOverTheAbsolutePathAndEnds)
{
    Recorder first(scratch_.Path(), 2);
    ASSERT_EQ(first.NextLine(), "listening");
    const fs::path elsewhere = scratch_.Path() / "elsewhere";
    fs::create_directories(elsewhere);
    const velkora_test::RunResult second = Velkora({"a.vkd"}, elsewhere);
    EXPECT_EQ(second.exitCode, 0) << second.errors;
    EXPECT_EQ(second.output, "");  // it set nothing up
    EXPECT_EQ(first.NextLine(), "path:" + (elsewhere / "a.vkd").string());
    EXPECT_EQ(Velkora({}).exitCode, 0);
    EXPECT_EQ(first.NextLine(), "path:");
}

TEST_F(TwoProcesses, BatchJobsRunBesideTheInstance)
{
    Recorder first(scratch_.Path(), 1);
    ASSERT_EQ(first.NextLine(), "listening");
    const fs::path out = scratch_.Path() / "out.csv";
    const std::string example = (fs::path(VELKORA_SOURCE_DIR) / "tests" / "data" / "rgb-systems-first.vkd").string();
    const velkora_test::RunResult batch = Velkora({example, "DT_TEXT_ST", "1", out.string(), "1"});
    EXPECT_EQ(batch.exitCode, 0) << batch.errors;
    EXPECT_TRUE(fs::exists(out));
    EXPECT_EQ(Velkora({"last.vkd"}).exitCode, 0);
    EXPECT_EQ(first.NextLine(), "path:" + fs::absolute("last.vkd").string());  // the batch job sent nothing
}

TEST(SingleInstanceStart, AStaleSocketIsReplacedByTheNewInstance)
{
    TempFolder scratch;
    ::setenv("XDG_RUNTIME_DIR", scratch.Path().c_str(), 1);
    const std::string socket = InstanceSocketPath();
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socket.c_str(), sizeof(address.sun_path) - 1);
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    ::close(fd);  // the file stays, nothing listens
    RecordingPorts ports;
    {
        CVelkoraApp app(CommandLine{});
        ASSERT_FALSE(app.HandOverToRunningInstance().has_value());  // nobody answered: this start is the instance
        ASSERT_TRUE(app.ListenAsInstance([](const std::string&) {}));
        EXPECT_TRUE(ports.Messages().empty());  // no "already running" message
        EXPECT_NE(HandOverToRunningInstance(socket, "", std::chrono::milliseconds(100)), HandOverResult::NoInstance);
    }
    EXPECT_FALSE(fs::exists(socket));  // its own socket went at the end
    ::unsetenv("XDG_RUNTIME_DIR");
}

TEST_F(TwoProcesses, TwoStartsAtOnceLeaveOneServer)
{
    Recorder one(scratch_.Path(), 1);
    Recorder two(scratch_.Path(), 1);
    const std::string a = one.NextLine();
    const std::string b = two.NextLine();
    EXPECT_TRUE((a == "listening" && b == "handed-over 0") || (a == "handed-over 0" && b == "listening")) << a << " / "
                                                                                                          << b;
}

TEST(SingleInstanceRelease, AfterReleaseAStartRunsOnItsOwn)
{
    TempFolder scratch;
    ::setenv("XDG_RUNTIME_DIR", scratch.Path().c_str(), 1);
    CVelkoraApp app(CommandLine{});
    ASSERT_FALSE(app.HandOverToRunningInstance().has_value());
    ASSERT_TRUE(app.ListenAsInstance([](const std::string&) {}));
    const std::string socket = InstanceSocketPath();
    ASSERT_TRUE(fs::exists(socket));

    RecordingPorts ports;
    ports.QueueAnswer(MessageAnswer::Cancel);
    app.ReleaseSingleInstance();
    EXPECT_TRUE(fs::exists(socket));
    ports.QueueAnswer(MessageAnswer::Ok);
    app.ReleaseSingleInstance();
    ASSERT_EQ(ports.Messages().size(), 2u);
    EXPECT_EQ(ports.Messages()[1].text, "Exclude single activation attributes.");
    EXPECT_EQ(ports.Messages()[1].buttons, MessageButtons::OkCancel);
    EXPECT_EQ(HandOverToRunningInstance(socket, "/a.vkd", std::chrono::milliseconds(100)),
              HandOverResult::NoInstance);
    ::unsetenv("XDG_RUNTIME_DIR");
}

TEST(SingleInstanceRelease, APeerOfAnotherUserIsRefused)
{
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root to connect as another user";
    }
    TempFolder scratch;
    const std::string socket = (scratch.Path() / kInstanceName).string();
    int handled = 0;
    InstanceServer server([&](const std::string&) { ++handled; });
    ASSERT_TRUE(server.Listen(socket));
    // Open the way through the file system, so that only the server's own check stands.
    fs::permissions(scratch.Path(), fs::perms::all);
    fs::permissions(socket, fs::perms::all);

    const std::string frame = *FrameHandOver("/a.vkd");
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setuid(65534) != 0) {
            ::_exit(4);
        }
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, socket.c_str(), sizeof(address.sun_path) - 1);
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
            ::_exit(2);
        }
        [[maybe_unused]] const ssize_t sent = ::send(fd, frame.data(), frame.size(), MSG_NOSIGNAL);
        char answer = 0;
        ::_exit(::recv(fd, &answer, 1, 0) == 1 ? 0 : 3);
    }
    int status = 0;
    while (::waitpid(child, &status, WNOHANG) == 0) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 3);  // connected, then dropped without a receipt
    EXPECT_EQ(handled, 0);
}

}  // namespace
}  // namespace Brisol
