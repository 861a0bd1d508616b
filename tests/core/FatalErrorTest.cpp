/*
 * Tests the fatal-error reporter: its own message formatter, the log line it appends before
 * exiting with code 1, and MesFileLog, which locates and opens that log. TempStateHome points
 * XDG_STATE_HOME at a fresh folder so each test gets its own log. IsLogLine checks the fixed
 * layout of one written line. FatalError is only called inside EXPECT_EXIT, which runs it in a
 * child process, so the parent can read the log afterwards. The cases cover appending, file mode,
 * links, FIFOs, a log already held open, and a log path that cannot be written.
 */
#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <cerrno>

#include "core/FatalError.h"
#include "core/MesFileLog.h"
#include "core/TextConvert.h"

namespace Brisol {
namespace {

namespace fs = std::filesystem;

// FormatFatalMessage through variadic arguments, without the printf format check, so that the
// reporter's own conversions can be tried.
std::string Format(const char* format, ...)
{
    // One byte beyond the message limit holds the terminating NUL; the length check below proves
    // the formatter puts that NUL right after the returned length.
    char buffer[kFatalMessageLength + 1];
    va_list args;
    va_start(args, format);
    const std::size_t length = FormatFatalMessage(buffer, format, args);
    va_end(args);
    EXPECT_EQ(length, std::char_traits<char>::length(buffer));
    return std::string(buffer, length);
}

// Points XDG_STATE_HOME at a temporary folder while it lives.
class TempStateHome {
public:
    // mkdtemp replaces the XXXXXX with a unique suffix and creates the folder, so the pattern must
    // be a writable buffer.
    TempStateHome()
    {
        std::string pattern = (fs::temp_directory_path() / "velkora_state_XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
        // The previous value is kept so the destructor can put it back; a variable that was unset
        // is unset again.
        const char* old = std::getenv("XDG_STATE_HOME");
        if (old != nullptr) {
            old_ = old;
        }
        ::setenv("XDG_STATE_HOME", path_.c_str(), 1);
    }
    // Restores the environment before removing the folder, so later tests never see a path that no
    // longer exists.
    ~TempStateHome()
    {
        if (old_.empty()) {
            ::unsetenv("XDG_STATE_HOME");
        } else {
            ::setenv("XDG_STATE_HOME", old_.c_str(), 1);
        }
        fs::remove_all(path_);
    }
    fs::path LogFile() const { return path_ / "velkora" / "StmLog.log"; }

private:
    fs::path path_;
    std::string old_;
};

// True when `line` is one log line "YYYY/MM/DD hh:mm:ss <thread id, 4+ hex digits> <text>\r\n".
bool IsLogLine(const std::string& line, const std::string& text)
{
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, end = 0;
    unsigned thread = 0;
    // %n stores how many characters were consumed up to the text, including the space after the
    // thread id; it is not counted in the return value, so a full match returns 7.
    if (std::sscanf(line.c_str(), "%4d/%2d/%2d %2d:%2d:%2d %x %n", &year, &month, &day, &hour, &minute, &second,
                    &thread, &end) != 7) {
        return false;
    }
    // sscanf alone would accept shorter fields, so the separators are also checked at fixed
    // columns; the thread id starts at column 20, and a next space at 24 or later means it has at
    // least four hex digits.
    const bool fixedFields = line.size() > 24 && line[4] == '/' && line[7] == '/' && line[10] == ' ' &&
                             line[13] == ':' && line[16] == ':' && line[19] == ' ' && line.find(' ', 20) >= 24;
    return fixedFields && month >= 1 && month <= 12 && day >= 1 && day <= 31 &&
           line.substr(static_cast<std::size_t>(end)) == text + "\r\n";
}

// Binary mode keeps the CR LF bytes exactly as written.
std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(FatalError, FormatsItsOwnConversions)
{
    EXPECT_EQ(Format("%s  : size=%d", "locate_strcat", 300), "locate_strcat  : size=300");
    // %x is not one of the reporter's conversions: it prints a plain x and takes no argument, so
    // 'Q' goes to %c; %e, %f and %g follow printf's default forms.
    EXPECT_EQ(Format("%x%%|%c|%e|%f|%g", 'Q', 1.5, 0.25, 1e-5), "x%|Q|1.500000e+00|0.250000|1e-05");
    // A lone % at the end prints nothing, and a null %s prints an empty string.
    EXPECT_EQ(Format("end %"), "end ");
    EXPECT_EQ(Format("%s", static_cast<const char*>(nullptr)), "");
    const std::string longText(1000, 'w');
    // 1000 characters are cut at kFatalMessageLength, so the trailing ! never appears.
    EXPECT_EQ(Format("%s!", longText.c_str()), std::string(kFatalMessageLength, 'w'));
}

TEST(FatalError, AppendsALineAndExitsWithCode1)
{
    TempStateHome state;
    const std::string text = "locate_strcat  : size=300";
    // The empty regex means only the exit code is checked; the log is read here in the parent once
    // the child has exited.
    EXPECT_EXIT(FatalError("%s  : size=%d", "locate_strcat", 300), ::testing::ExitedWithCode(1), "");
    const std::string first = ReadAll(state.LogFile());
    EXPECT_TRUE(IsLogLine(first, text)) << first;
    struct stat info {};
    ASSERT_EQ(::stat(state.LogFile().c_str(), &info), 0);
    // A newly created log gets mode 0600.
    EXPECT_EQ(info.st_mode & 0777, 0600U);

    // A second report appends; the file is never truncated.
    EXPECT_EXIT(FatalError("%s  : size=%d", "locate_strcat", 300), ::testing::ExitedWithCode(1), "");
    const std::string both = ReadAll(state.LogFile());
    // An exact doubling of the size shows the first line survived and the second was added after
    // it.
    ASSERT_EQ(both.size(), 2 * first.size());
    EXPECT_TRUE(IsLogLine(both.substr(first.size()), text));
}

TEST(FatalError, ExitsEvenWhenTheLogCannotBeWritten)
{
    TempStateHome state;
    // With a folder at the log's path the open fails, yet the process still exits with 1.
    fs::create_directories(state.LogFile());  // a folder where the file should be
    EXPECT_EXIT(FatalError("%s", "no log"), ::testing::ExitedWithCode(1), "");
}

TEST(FatalError, TheReasonAlwaysReachesStderr)
{
    TempStateHome state;
    // The third argument is a regular expression matched against the child's stderr, so the reason
    // must appear there whether or not the log could be written.
    EXPECT_EXIT(FatalError("%s  : size=%d", "locate_strcat", 7), ::testing::ExitedWithCode(1),
                "velkora: fatal error: locate_strcat  : size=7\n");
    fs::remove(state.LogFile());
    fs::create_directories(state.LogFile());
    EXPECT_EXIT(FatalError("%s", "no log"), ::testing::ExitedWithCode(1), "fatal error: no log");
}

TEST(FatalError, TheLogIsNeverReachedThroughALinkAndKeepsItsMode)
{
    TempStateHome state;
    fs::create_directories(state.LogFile().parent_path());
    const fs::path elsewhere = state.LogFile().parent_path() / "elsewhere";
    std::ofstream(elsewhere) << "kept";
    // The log name is made a link to another file; the report must still reach stderr, and the
    // linked file must keep its content.
    fs::create_symlink(elsewhere, state.LogFile());
    EXPECT_EXIT(FatalError("%s", "through a link"), ::testing::ExitedWithCode(1), "through a link");
    EXPECT_EQ(ReadAll(elsewhere), "kept");

    fs::remove(state.LogFile());
    // An existing log set to mode 0640 must keep that mode after the report; 0600 applies only to
    // a log the reporter creates.
    std::ofstream(state.LogFile()) << "";
    ::chmod(state.LogFile().c_str(), 0640);
    EXPECT_EXIT(FatalError("%s", "mode"), ::testing::ExitedWithCode(1), "");
    struct stat info {};
    ASSERT_EQ(::stat(state.LogFile().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640U);
    EXPECT_TRUE(IsLogLine(ReadAll(state.LogFile()), "mode"));
}

TEST(FatalError, AFifoOrAHeldLogIsNotWaitedFor)
{
    TempStateHome state;
    fs::create_directories(state.LogFile().parent_path());
    // A FIFO at the log path must make Open fail with a nonzero code instead of blocking until a
    // reader appears.
    ASSERT_EQ(::mkfifo(state.LogFile().c_str(), 0600), 0);
    MesFileLog fifoLog;
    EXPECT_NE(fifoLog.Open(), 0);
    fs::remove(state.LogFile());

    // Another report holds the log: the open gives up after the wait it was given.
    MesFileLog holder;
    ASSERT_EQ(holder.Open(), 0);
    MesFileLog waiting;
    // holder keeps the log open, so a second Open given a wait of 30 gives up with EWOULDBLOCK
    // instead of waiting indefinitely.
    EXPECT_EQ(waiting.Open(30), EWOULDBLOCK);
}

TEST(FatalError, LogPathFollowsTheStateFolder)
{
    TempStateHome state;
    char path[4096];
    // LogPath builds <state folder>/velkora/StmLog.log from an absolute XDG_STATE_HOME.
    ASSERT_TRUE(MesFileLog::LogPath(path, sizeof path));
    EXPECT_EQ(fs::path(path), state.LogFile());
    ::setenv("XDG_STATE_HOME", "relative/dir", 1);  // not absolute: ignored
    ASSERT_TRUE(MesFileLog::LogPath(path, sizeof path));
    // A relative XDG_STATE_HOME is ignored, and the path falls back to one ending in
    // .local/state/velkora/StmLog.log.
    EXPECT_NE(std::string(path).find("/.local/state/velkora/StmLog.log"), std::string::npos);
    char tiny[8];
    // Eight bytes cannot hold the path, so LogPath fails and leaves an empty string rather than a
    // truncated path.
    EXPECT_FALSE(MesFileLog::LogPath(tiny, sizeof tiny));
    EXPECT_EQ(tiny[0], '\0');
}

}  // namespace
}  // namespace Brisol
