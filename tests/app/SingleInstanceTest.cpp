// One instance per user: the hand-over frame, the socket's place, and two processes under the
// offscreen platform (a recorder serves as the running first instance).
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "app/state/SingleInstance.h"
#include "app/state/VelkoraApp.h"
#include "core/StringTable.h"
#include "platform/RecordingPorts.h"
#include "tests/support/ProgramRun.h"

namespace Brisol {
namespace {

namespace fs = std::filesystem;
using velkora_test::ProgramCommand;
using velkora_test::RunProgram;
using velkora_test::TempFolder;

TEST(SingleInstance, TheSocketLiesInTheRuntimeFolderElseInThePrivateFolderOfTheUser)
{
    // Each case traces the choice: an absolute runtime folder wins even when a private folder is
    // given, a trailing slash on either folder leaves no doubled slash, an empty or relative
    // runtime folder falls back to the private folder, and with neither usable the path is empty.
    const struct {
        const char* runtime;
        const char* privateFolder;
        const char* socket;
    } cases[] = {
        {"/run/user/1000", "/tmp/velkora-runtime-1000", "/run/user/1000/Velkora_ColorChartGraphMaker"},
        {"/run/user/7/", "", "/run/user/7/Velkora_ColorChartGraphMaker"},
        {"", "/tmp/velkora-runtime-1000", "/tmp/velkora-runtime-1000/Velkora_ColorChartGraphMaker"},
        {"relative", "/var/tmp/velkora-runtime-0/", "/var/tmp/velkora-runtime-0/Velkora_ColorChartGraphMaker"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(InstanceSocketPathFor(c.runtime, c.privateFolder), c.socket) << c.runtime << " " << c.privateFolder;
    }
}

// Without XDG_RUNTIME_DIR the socket is never in the shared temporary folder itself: it lies in the
// user's private folder there (mode 0700, the user's own), and when what stands at that folder's
// name cannot be trusted, or something else stands at the socket's name, hand-over is off and the
// start says so once, with why.
TEST(SingleInstanceStart, WithoutARuntimeFolderTheSocketIsPrivateAndAnObstacleIsSaidOnce)
{
    TempFolder scratch;
    const std::string uid = std::to_string(::geteuid());
    // The private folder is named after the effective user id and sits in the temporary folder,
    // which TMPDIR points at the scratch folder below.
    const fs::path privateFolder = scratch.Path() / ("velkora-runtime-" + uid);
    const fs::path socket = privateFolder / kInstanceName;
    const struct {
        const char* plant;  // what stands in the way before the start
        const char* said;   // the end of the line said; empty when the start listens
    } cases[] = {
        {"", ""},
        {"socket file", "Velkora_ColorChartGraphMaker is a regular file"},
        {"socket folder", "Velkora_ColorChartGraphMaker is a folder"},
        {"socket link", "Velkora_ColorChartGraphMaker is a symbolic link"},
        {"open folder", "other users may enter it"},
        {"folder link", "it is a symbolic link"},
    };
    // The getenv pointer may not outlive the unsetenv below, so the value is copied first and
    // restored at the end.
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const std::string kept = runtime != nullptr ? runtime : "";
    ::unsetenv("XDG_RUNTIME_DIR");
    ::setenv("TMPDIR", scratch.Path().c_str(), 1);
    // Each case starts with the private folder removed, so what one case plants never stands in
    // the next.
    for (const auto& c : cases) {
        fs::remove_all(privateFolder);
        const std::string plant = c.plant;
        if (plant == "folder link") {
            fs::create_directories(scratch.Path() / "elsewhere");
            fs::create_directory_symlink(scratch.Path() / "elsewhere", privateFolder);
        } else if (plant == "open folder") {
            fs::create_directories(privateFolder);
            // perms::all opens the folder to group and others, which the start must refuse as
            // "other users may enter it".
            fs::permissions(privateFolder, fs::perms::all);
        } else if (plant.starts_with("socket")) {
            fs::create_directories(privateFolder);
            // The folder itself is made acceptable here, so only what stands at the socket's name
            // can be the obstacle.
            fs::permissions(privateFolder, fs::perms::owner_all);
            if (plant == "socket file") {
                velkora_test::WriteFileBytes(socket, "planted");
            } else if (plant == "socket folder") {
                fs::create_directories(socket);
            } else {
                // The link's target never exists; a dangling link must still be named a symbolic
                // link.
                fs::create_symlink(scratch.Path() / "target", socket);
            }
        }
        // The app lives in the inner block, so anything it writes while being destroyed is
        // captured too.
        testing::internal::CaptureStderr();
        {
            CVelkoraApp app(CommandLine{});
            // Nothing listens in any case, so hand-over gives no exit code and this start goes on
            // as the instance.
            EXPECT_FALSE(app.HandOverToRunningInstance().has_value()) << c.plant;
            // Listening must succeed exactly in the case that expects nothing said.
            EXPECT_EQ(app.ListenAsInstance([](const std::string&) { return true; }), *c.said == '\0') << c.plant;
        }
        const std::string said = testing::internal::GetCapturedStderr();
        if (*c.said == '\0') {
            EXPECT_EQ(said, "") << c.plant;
            // Masking with perms::all drops bits such as sticky, so only the mode 0700 is
            // compared.
            EXPECT_EQ(fs::status(privateFolder).permissions() & fs::perms::all, fs::perms::owner_all);
            continue;
        }
        // One newline means the obstacle was said once, on one line.
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        // rfind at position 0 returns 0 only when the text starts with the prefix.
        EXPECT_EQ(said.rfind("velkora: later starts will open windows of their own (no single instance): ", 0), 0u)
            << said;
        EXPECT_NE(said.find(std::string(c.said) + "\n"), std::string::npos) << said;
    }
    ::unsetenv("TMPDIR");
    // When XDG_RUNTIME_DIR was unset or empty before, it stays unset.
    if (!kept.empty()) {
        ::setenv("XDG_RUNTIME_DIR", kept.c_str(), 1);
    }
}

TEST(SingleInstance, FramesCarryPathsUpTo64KiB)
{
    // The cases are the empty path, a path with non-ASCII bytes and a space, and one exactly at
    // the limit.
    for (const std::string& path : {std::string(), std::string("/home/ü/a b.vkd"), std::string(kMaxHandOverBytes, 'x')}) {
        const std::optional<std::string> frame = FrameHandOver(path);
        ASSERT_TRUE(frame.has_value());
        // tooLong starts true, so the check after the full read proves that a read of a good frame
        // clears it.
        bool tooLong = true;
        // A frame cut short by one byte must not yield a path; the empty path is left out of this
        // check.
        EXPECT_FALSE(ReadHandOverFrame(frame->substr(0, frame->size() - 1), tooLong).has_value() && !path.empty());
        EXPECT_EQ(ReadHandOverFrame(*frame, tooLong), path);
        EXPECT_FALSE(tooLong);
    }
    // One byte over the limit cannot be framed at all.
    EXPECT_FALSE(FrameHandOver(std::string(kMaxHandOverBytes + 1, 'x')).has_value());
    // Starting false here proves the read below is what sets the flag.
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
    // The address is zeroed above and at most the size minus one is copied, so sun_path always
    // ends in a NUL.
    std::strncpy(address.sun_path, socket.c_str(), sizeof(address.sun_path) - 1);
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    ASSERT_EQ(::listen(fd, 4), 0);  // accepts connections, never answers
    // The listener takes the connection into its queue but never replies, so the 100 ms wait runs
    // out.
    EXPECT_EQ(HandOverToRunningInstance(socket, "/a.vkd", std::chrono::milliseconds(100)), HandOverResult::NoAnswer);
    ::close(fd);
    // After close the socket file still stands but nothing accepts on it, which counts as no
    // instance.
    EXPECT_EQ(HandOverToRunningInstance(socket, "/a.vkd", std::chrono::milliseconds(100)), HandOverResult::NoInstance);
}

// A recorder started beside the test; its lines are read as it prints them.
class Recorder {
public:
    // The recorder's standard output is read through the pipe; count and mode go to it as
    // arguments.
    Recorder(const fs::path& scratch, int count, const std::string& mode = {})
        : pipe_(::popen((ProgramCommand(VELKORA_RECORDER, scratch) + " " + std::to_string(count) + " " + mode).c_str(),
                        "r"))
    {
    }
    // pclose waits for the recorder to end, so a test does not finish while it still runs.
    ~Recorder()
    {
        if (pipe_ != nullptr) {
            ::pclose(pipe_);
        }
    }
    // The next line it printed ("" when it ended).
    std::string NextLine()
    {
        // A line longer than the buffer comes back in pieces, one per call.
        char buffer[4096];
        // A failed popen and the end of the recorder's output both give the empty line.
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
    // Null when popen failed; every member checks it before use.
    FILE* pipe_;
};

class TwoProcesses : public ::testing::Test {
protected:
    // Starts the built program with the given arguments and the scratch folder, and waits for its
    // result.
    velkora_test::RunResult Velkora(const std::vector<std::string>& arguments, const fs::path& folder = {})
    {
        return RunProgram(velkora_test::BuiltProgram(), arguments, scratch_.Path(), folder);
    }
    fs::path Socket() const { return scratch_.Path() / "runtime" / kInstanceName; }

    TempFolder scratch_;
};

TEST_F(TwoProcesses, ASecondStartHandsOverTheAbsolutePathAndEnds)
{
    // The recorder prints "listening" once it serves, then one "path:" line per file handed to it.
    Recorder first(scratch_.Path(), 2);
    ASSERT_EQ(first.NextLine(), "listening");
    const fs::path elsewhere = scratch_.Path() / "elsewhere";
    fs::create_directories(elsewhere);
    // The relative path is given from another folder, so the line below proves the second start
    // made it absolute before handing it over.
    const velkora_test::RunResult second = Velkora({"a.vkd"}, elsewhere);
    EXPECT_EQ(second.exitCode, 0) << second.errors;
    EXPECT_EQ(second.output, "");  // it set nothing up
    EXPECT_EQ(first.NextLine(), "path:" + (elsewhere / "a.vkd").string());
    // A start with no file hands over the empty path, which the recorder prints as a bare "path:".
    EXPECT_EQ(Velkora({}).exitCode, 0);
    EXPECT_EQ(first.NextLine(), "path:");
}

// A window with a dialog open refuses the file: the second start hears it, says so in one line
// and fails, instead of ending as if the file had been opened.
TEST_F(TwoProcesses, AFileRefusedByABusyWindowFailsTheSecondStartWithOneLine)
{
    // In "busy" mode the recorder refuses what it is handed, as a window with a dialog open does.
    Recorder first(scratch_.Path(), 1, "busy");
    ASSERT_EQ(first.NextLine(), "listening");
    const velkora_test::RunResult second = Velkora({"/data/a.vkd"});
    EXPECT_EQ(first.NextLine(), "path:/data/a.vkd");
    // The refusal reaches the second start, which ends with 1 instead of 0.
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_EQ(second.errors,
              "velkora: The running Velkora window is busy (a dialog is open or a command is at work): the file was "
              "not opened.\n");
    EXPECT_EQ(second.output, "");
}

TEST_F(TwoProcesses, BatchJobsRunBesideTheInstance)
{
    Recorder first(scratch_.Path(), 1);
    ASSERT_EQ(first.NextLine(), "listening");
    const fs::path out = scratch_.Path() / "out.csv";
    const std::string example = (fs::path(VELKORA_SOURCE_DIR) / "tests" / "data" / "rgb-systems-first.vkd").string();
    // A batch job with an example document and an output file runs to the end even while an
    // instance listens.
    const velkora_test::RunResult batch = Velkora({example, "DT_TEXT_ST", "1", out.string(), "1"});
    EXPECT_EQ(batch.exitCode, 0) << batch.errors;
    EXPECT_TRUE(fs::exists(out));
    // Started with no folder, the program resolves last.vkd against the test's working folder,
    // which fs::absolute also uses.
    EXPECT_EQ(Velkora({"last.vkd"}).exitCode, 0);
    EXPECT_EQ(first.NextLine(), "path:" + fs::absolute("last.vkd").string());  // the batch job sent nothing
}

TEST(SingleInstanceStart, AStaleSocketIsReplacedByTheNewInstance)
{
    TempFolder scratch;
    ::setenv("XDG_RUNTIME_DIR", scratch.Path().c_str(), 1);
    std::string reason;
    // The socket path lies in the runtime folder set just above; the reason is not looked at here.
    const std::string socket = InstanceSocketPath(reason);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socket.c_str(), sizeof(address.sun_path) - 1);
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    ::close(fd);  // the file stays, nothing listens
    // The recording ports catch any message the start shows, so their emptiness below proves none
    // was shown.
    RecordingPorts ports;
    {
        CVelkoraApp app(CommandLine{});
        ASSERT_FALSE(app.HandOverToRunningInstance().has_value());  // nobody answered: this start is the instance
        ASSERT_TRUE(app.ListenAsInstance([](const std::string&) { return true; }));
        EXPECT_TRUE(ports.Messages().empty());  // no "already running" message
        // The new instance now listens at the replaced socket, so a connection finds something
        // there.
        EXPECT_NE(HandOverToRunningInstance(socket, "", std::chrono::milliseconds(100)), HandOverResult::NoInstance);
    }
    EXPECT_FALSE(fs::exists(socket));  // its own socket went at the end
    ::unsetenv("XDG_RUNTIME_DIR");
}

TEST(SingleInstanceStart, AnInstanceThatDoesNotAnswerIsSaidInOneLineInTheLanguageOfTheInterface)
{
    TempFolder scratch;
    ::setenv("XDG_RUNTIME_DIR", scratch.Path().c_str(), 1);
    // A socket that takes connections into its queue and never answers, as a hung instance does.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::string reason;
    std::strncpy(address.sun_path, InstanceSocketPath(reason).c_str(), sizeof(address.sun_path) - 1);
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    ASSERT_EQ(::listen(fd, 4), 0);
    // English is fixed so the exact text can be compared; the override is lifted again below.
    SetUiLanguageOverride(UiLanguage::English);
    // No port installed: the start says it on stderr, as a start before any window does.
    ::testing::internal::CaptureStderr();
    {
        CVelkoraApp app(CommandLine{});
        // The start that finds a hung instance returns 1 as the exit code for the program.
        EXPECT_EQ(app.HandOverToRunningInstance(), std::optional<int>(1));
    }
    const std::string said = ::testing::internal::GetCapturedStderr();
    SetUiLanguageOverride(std::nullopt);
    ::close(fd);
    EXPECT_EQ(said, "velkora: Velkora is already running but does not answer.\n");  // one prefix
    ::unsetenv("XDG_RUNTIME_DIR");
}

TEST_F(TwoProcesses, TwoStartsAtOnceLeaveOneServer)
{
    Recorder one(scratch_.Path(), 1);
    Recorder two(scratch_.Path(), 1);
    // Both recorders race for the socket; whichever prints first line, exactly one serves and the
    // other hands over.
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
    ASSERT_TRUE(app.ListenAsInstance([](const std::string&) { return true; }));
    std::string reason;
    const std::string socket = InstanceSocketPath(reason);
    ASSERT_TRUE(fs::exists(socket));

    RecordingPorts ports;
    // With Cancel as the answer, the release asks and then keeps the socket.
    ports.QueueAnswer(MessageAnswer::Cancel);
    app.ReleaseSingleInstance();
    EXPECT_TRUE(fs::exists(socket));
    ports.QueueAnswer(MessageAnswer::Ok);
    // With Ok the release goes ahead, so two questions were asked in all, the second with Ok and
    // Cancel.
    app.ReleaseSingleInstance();
    ASSERT_EQ(ports.Messages().size(), 2u);
    EXPECT_EQ(ports.Messages()[1].text, "Exclude single activation attributes.");
    EXPECT_EQ(ports.Messages()[1].buttons, MessageButtons::OkCancel);
    // After release nothing serves at the socket, so a later start runs on its own.
    EXPECT_EQ(HandOverToRunningInstance(socket, "/a.vkd", std::chrono::milliseconds(100)),
              HandOverResult::NoInstance);
    ::unsetenv("XDG_RUNTIME_DIR");
}

TEST(SingleInstanceRelease, APeerOfAnotherUserIsRefused)
{
    // Changing to another user id in the child needs root; otherwise the test is skipped.
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root to connect as another user";
    }
    TempFolder scratch;
    const std::string socket = (scratch.Path() / kInstanceName).string();
    int handled = 0;
    // Each handled path raises the count; the count at the end proves no path from the other user
    // got through.
    InstanceServer server([&](const std::string&) { return ++handled > 0; });
    ASSERT_TRUE(server.Listen(socket));
    // Open the way through the file system, so that only the server's own check stands.
    fs::permissions(scratch.Path(), fs::perms::all);
    // The socket is opened to everyone too, so connect and send cannot fail on file permissions.
    fs::permissions(socket, fs::perms::all);

    const std::string frame = *FrameHandOver("/a.vkd");
    // The child connects and sends a frame, and its exit code tells what happened: 4 no change of
    // user, 2 no connection, 3 no receipt, 0 a receipt.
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
        // MSG_NOSIGNAL keeps a closed connection from ending the child with SIGPIPE before it can
        // report.
        [[maybe_unused]] const ssize_t sent = ::send(fd, frame.data(), frame.size(), MSG_NOSIGNAL);
        char answer = 0;
        ::_exit(::recv(fd, &answer, 1, 0) == 1 ? 0 : 3);
    }
    int status = 0;
    // The server runs in this process's event loop, so a blocking waitpid would stall it; the
    // child is polled while events are processed in slices of up to 50 ms.
    while (::waitpid(child, &status, WNOHANG) == 0) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 3);  // connected, then dropped without a receipt
    // The refused peer's path never reached the handler.
    EXPECT_EQ(handled, 0);
}

}  // namespace
}  // namespace Brisol
