// What the safe writer refuses to replace, what it keeps of the file it replaces, and the
// temporary files a killed writer leaves.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "core/SafeFileWriter.h"
#include "platform/RecordingPorts.h"
#include "tests/support/TempFolder.h"

namespace Brisol {
namespace {

namespace fs = std::filesystem;
using velkora_test::ReadFileBytes;
using velkora_test::TempFolder;
using velkora_test::WriteFileBytes;

// The test chowns files to this id, as both user and group, to give them a second owner, and
// AsOtherUser switches to it. Both calls succeed only when the test runs as root.
constexpr uid_t kOtherUser = 65534;  // "nobody"

// Runs one whole write through SafeFileWriter: it registers each input, opens the path with no
// backup, writes the text and commits. The && chain stops at the first failing step, so a refused
// Open writes nothing and Commit never runs. The writer's error text is copied out whether or not
// the write succeeded, so tests can compare the exact refusal message.
bool Write(const fs::path& path, const std::string& text, const std::vector<fs::path>& inputs = {},
           std::string* error = nullptr)
{
    SafeFileWriter writer;
    for (const fs::path& input : inputs) {
        writer.AddInput(input.string());
    }
    const bool written = writer.Open(path.string(), SafeFileWriter::Backup::None) &&
                         std::fputs(text.c_str(), writer.File()) >= 0 && writer.Commit();
    if (error != nullptr) {
        *error = writer.Error();
    }
    return written;
}

// Counts the entries in folder whose names begin with the writer's temporary prefix for name. This
// is how the tests see temporaries left by killed or live writers without relying on the suffix
// each writer adds after the prefix.
int CountTemporaries(const fs::path& folder, const std::string& name)
{
    const std::string prefix = SafeFileWriter::TemporaryPrefix(name);
    int count = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        count += entry.path().filename().string().starts_with(prefix) ? 1 : 0;
    }
    return count;
}

// Sets both the access and modification times ten minutes back, so the file is older than the
// young files the tests compare it with. AT_SYMLINK_NOFOLLOW changes a link itself rather than its
// target. A failing ASSERT_EQ here returns only from this helper, not from the calling test.
void MakeOld(const fs::path& path)
{
    const timespec times[2] = {{std::time(nullptr) - 600, 0}, {std::time(nullptr) - 600, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0);
}

// The same file is tried as output under four spellings: its own path, a path through x/.., a
// symbolic link and a hard link. Every one must be refused with the input message and leave the
// input unchanged. The hard link shares the file but not the path, so comparing path strings alone
// could not pass this.
TEST(SafeFileWriterSafety, NeverWritesOntoAnInputWhateverItsPath)
{
    TempFolder folder;
    const fs::path data = folder.Path() / "d.vkd";
    WriteFileBytes(data, "input");
    fs::create_directory(folder.Path() / "x");
    fs::create_symlink(data, folder.Path() / "link.vkd");
    fs::create_hard_link(data, folder.Path() / "hard.vkd");
    for (const fs::path& out : {data, folder.Path() / "x" / ".." / "d.vkd", folder.Path() / "link.vkd",
                                folder.Path() / "hard.vkd"}) {
        SCOPED_TRACE(out);
        std::string error;
        EXPECT_FALSE(Write(out, "csv", {data}, &error));
        EXPECT_EQ(error, "it is a file this job reads");
        EXPECT_EQ(ReadFileBytes(data), "input");
    }
    // The four entries are d.vkd, x, link.vkd and hard.vkd, so a larger count would mean a refused
    // attempt left something behind.
    EXPECT_EQ(folder.Count(), 4);  // no temporary file is left
    // The same input list still allows a different output, so the refusal is tied to the file and
    // not to having inputs at all.
    EXPECT_TRUE(Write(folder.Path() / "other.csv", "csv", {data}));
}

// The FIFO is refused by the writer's own check, while the directory, the read-only file and the
// missing parent folder yield the system's error strings. An empty path gets its own message.
// Afterwards none of the made entries has changed.
TEST(SafeFileWriterSafety, ReplacesOnlyRegularFilesItMayWrite)
{
    RecordingPorts ports;
    TempFolder folder;
    const fs::path fifo = folder.Path() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path sub = folder.Path() / "sub";
    fs::create_directory(sub);
    const fs::path readOnly = folder.Path() / "ro.csv";
    WriteFileBytes(readOnly, "kept");
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    struct Case {
        fs::path path;
        const char* error;
    } cases[] = {
        {fifo, "it is not a regular file (a device, FIFO or socket)"},
        {sub, "Is a directory"},
        {readOnly, "Permission denied"},
        {folder.Path() / "missing" / "x.csv", "No such file or directory"},
        {"", "no file name was given"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::string error;
        EXPECT_FALSE(Write(c.path, "new", {}, &error));
        EXPECT_EQ(error, c.error);
    }
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_TRUE(fs::is_empty(sub));
    EXPECT_EQ(ReadFileBytes(readOnly), "kept");
    // fifo, sub and ro.csv are the three entries, so any temporary left by a failed case would
    // raise this count.
    EXPECT_EQ(folder.Count(), 3);
    // The refused writes recorded no message text through the ports; their reasons reach the test
    // only through Error().
    EXPECT_TRUE(ports.MessageTexts().empty());
}

TEST(SafeFileWriterSafety, ACharacterDeviceIsNeverReplaced)
{
    TempFolder folder;
    const fs::path device = folder.Path() / "null";
    // mknod of a character device fails without privilege, and the test is then skipped rather
    // than failed.
    if (::mknod(device.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) != 0) {
        GTEST_SKIP() << "making a device needs root";
    }
    std::string error;
    EXPECT_FALSE(Write(device, "new", {}, &error));
    EXPECT_EQ(error, "it is not a regular file (a device, FIFO or socket)");
    EXPECT_TRUE(fs::is_character_file(device));
}

// Runs `body` in a child process as another user; true when it exited 0.
bool AsOtherUser(const std::function<bool()>& body)
{
    // The child sets its group before its user, because after setuid to an unprivileged id it
    // could no longer change its group. _Exit ends the child without destructors or atexit
    // handlers, so nothing it inherited through fork is torn down twice. If fork fails (child <
    // 0), the function returns false.
    const pid_t child = ::fork();
    if (child == 0) {
        std::_Exit(::setgid(kOtherUser) == 0 && ::setuid(kOtherUser) == 0 && body() ? 0 : 1);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Another user plants a link to a root-only file in a shared sticky folder. The writer must refuse
// it with the symbolic-link message and leave both the link and its target as they were. A link
// the caller made in the same folder is still followed, and its target is rewritten.
TEST(SafeFileWriterSafety, ALinkPlantedByAnotherUserIsNotFollowed)
{
    if (::geteuid() != 0) {
        GTEST_SKIP() << "planting a link as a second user needs root";
    }
    TempFolder folder;
    const fs::path shared = folder.Path() / "shared";
    fs::create_directory(shared);
    // all plus sticky_bit gives mode 1777: every user may create entries, but only an entry's
    // owner may remove or rename it.
    fs::permissions(shared, fs::perms::all | fs::perms::sticky_bit);
    const fs::path secret = folder.Path() / "secret";
    WriteFileBytes(secret, "root only");
    fs::permissions(secret, fs::perms::owner_read | fs::perms::owner_write);
    const fs::path planted = shared / "out.csv";
    ASSERT_TRUE(AsOtherUser([&] { return ::symlink(secret.c_str(), planted.c_str()) == 0; }));
    std::string error;
    EXPECT_FALSE(Write(planted, "new", {}, &error));
    EXPECT_EQ(error, "it is a symbolic link owned by another user");
    EXPECT_EQ(ReadFileBytes(secret), "root only");
    EXPECT_TRUE(fs::is_symlink(planted));
    // The caller's own link is followed.
    const fs::path own = shared / "own.csv";
    fs::create_symlink(secret, own);
    EXPECT_TRUE(Write(own, "new"));
    EXPECT_EQ(ReadFileBytes(secret), "new");
}

// The file gets mode 0640 and, when running as root, the other user as owner. After the write it
// must keep its mode, owner and group, while a new inode number shows it was replaced by a new
// file rather than rewritten in place.
TEST(SafeFileWriterSafety, TheReplacedFileKeepsModeOwnerAndGroup)
{
    TempFolder folder;
    const fs::path data = folder.Path() / "user.csv";
    WriteFileBytes(data, "old");
    ASSERT_EQ(::chmod(data.c_str(), 0640), 0);
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(data.c_str(), kOtherUser, kOtherUser), 0);
    }
    struct stat before {};
    ASSERT_EQ(::stat(data.c_str(), &before), 0);
    ASSERT_TRUE(Write(data, "new"));
    struct stat after {};
    ASSERT_EQ(::stat(data.c_str(), &after), 0);
    EXPECT_EQ(ReadFileBytes(data), "new");
    EXPECT_EQ(after.st_mode & 07777, 0640U);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    EXPECT_NE(after.st_ino, before.st_ino);
}

TEST(SafeFileWriterSafety, TemporaryNamesShowTheirTarget)
{
    // For "out.csv" the prefix is a dot, the target name, then ".velkora.", so a leftover
    // temporary shows which file it belonged to.
    EXPECT_EQ(SafeFileWriter::TemporaryPrefix("out.csv"), ".out.csv.velkora.");
    const std::string longA = std::string(100, 'a') + "1";
    const std::string longB = std::string(100, 'a') + "2";
    // Two 101-character names that differ only in their last character must still get prefixes
    // under 80 characters that differ from each other, so the prefix is not the name simply cut
    // short.
    EXPECT_LT(SafeFileWriter::TemporaryPrefix(longA).size(), 80U);
    EXPECT_NE(SafeFileWriter::TemporaryPrefix(longA), SafeFileWriter::TemporaryPrefix(longB));
}

// A write synced early keeps what follows the sync too, and the file changes only at Commit.
TEST(SafeFileWriterSafety, AFlushedWriteStillChangesTheFileOnlyAtCommit)
{
    TempFolder folder;
    const fs::path out = folder.Path() / "out.png";
    WriteFileBytes(out, "old");
    SafeFileWriter writer;
    // Before Open there is no file to sync, so Flush returns false.
    EXPECT_FALSE(writer.Flush());
    ASSERT_TRUE(writer.Open(out.string(), SafeFileWriter::Backup::None));
    ASSERT_GE(std::fputs("first", writer.File()), 0);
    ASSERT_TRUE(writer.Flush());
    // The flushed bytes sit in the temporary, and the target still holds its old content.
    EXPECT_EQ(ReadFileBytes(out), "old");
    ASSERT_GE(std::fputs(" second", writer.File()), 0);
    ASSERT_TRUE(writer.Commit());
    EXPECT_EQ(ReadFileBytes(out), "first second");
    // Only out.png remains, so Commit left no temporary beside it.
    EXPECT_EQ(folder.Count(), 1);
}

// There are four leftovers. stale is old, carries the target's prefix and ends in .tmp. young is
// the same but recent. otherTarget is old but carries the prefix of b.csv. notATemporary is old
// with the right prefix but ends in .keep. Only stale may be removed. As root, an old temporary
// owned by another user is added too, and it must be kept.
TEST(SafeFileWriterSafety, AWriteRemovesOnlyItsOwnStaleTemporaries)
{
    TempFolder folder;
    const std::string prefix = SafeFileWriter::TemporaryPrefix("out.csv");
    const fs::path stale = folder.Path() / (prefix + "0001.tmp");
    const fs::path young = folder.Path() / (prefix + "0002.tmp");
    const fs::path otherTarget = folder.Path() / (SafeFileWriter::TemporaryPrefix("b.csv") + "0003.tmp");
    const fs::path notATemporary = folder.Path() / (prefix + "0004.keep");
    for (const fs::path& path : {stale, young, otherTarget, notATemporary}) {
        WriteFileBytes(path, "left by a kill");
    }
    for (const fs::path& path : {stale, otherTarget, notATemporary}) {
        MakeOld(path);
    }
    const fs::path othersStale = folder.Path() / (prefix + "0005.tmp");
    if (::geteuid() == 0) {
        WriteFileBytes(othersStale, "another user's");
        ASSERT_EQ(::chown(othersStale.c_str(), kOtherUser, kOtherUser), 0);
        MakeOld(othersStale);
    }
    ASSERT_TRUE(Write(folder.Path() / "out.csv", "new"));
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(young));
    EXPECT_TRUE(fs::exists(otherTarget));
    EXPECT_TRUE(fs::exists(notATemporary));
    // As root, the other user's file was made and must survive. Otherwise it was never made,
    // exists is false, and the comparison with the euid test still holds.
    EXPECT_EQ(fs::exists(othersStale), ::geteuid() == 0);
}

// A child process that opens a write of `out` and then, with `end`, ends at once as a kill would
// end it (no destructor runs), or else waits until its pipe is closed. Answers the child's id and
// the write end of its pipe (-1 for a child that ended).
std::pair<pid_t, int> StartChildWriter(const fs::path& out, bool end)
{
    // hold keeps the child waiting until the parent closes its write end, which makes the child's
    // read return at end of file. opened carries one byte telling whether Open, the write and
    // fflush all succeeded. Each side closes the ends it does not use, so that end of file can
    // arrive.
    int hold[2];
    int opened[2];
    if (::pipe(hold) != 0 || ::pipe(opened) != 0) {
        return {-1, -1};
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(hold[1]);
        ::close(opened[0]);
        SafeFileWriter writer;
        const bool open = writer.Open(out.string(), SafeFileWriter::Backup::None) &&
                          std::fputs("unfinished", writer.File()) >= 0 && std::fflush(writer.File()) == 0;
        // 'o' means the temporary exists and holds flushed data; 'x' means some step failed.
        const char mark = open ? 'o' : 'x';
        [[maybe_unused]] const ssize_t told = ::write(opened[1], &mark, 1);
        if (!end) {
            char ignored = 0;
            [[maybe_unused]] const ssize_t closed = ::read(hold[0], &ignored, 1);
        }
        // _Exit skips the writer's destructor, so its temporary stays exactly as a kill would
        // leave it.
        std::_Exit(0);
    }
    ::close(hold[0]);
    ::close(opened[1]);
    char mark = 0;
    const bool open = ::read(opened[0], &mark, 1) == 1 && mark == 'o';
    ::close(opened[0]);
    // A child that ended, or failed to open, is reaped before returning, so its process is gone
    // when the caller writes. A failed open reports -1 as its id.
    if (end || !open) {
        ::close(hold[1]);
        int status = 0;
        ::waitpid(child, &status, 0);
        return {open ? child : -1, -1};
    }
    // The caller owns this descriptor. Closing it lets the child exit, after which the caller must
    // wait for it.
    return {child, hold[1]};
}

TEST(SafeFileWriterSafety, TemporariesOfAGoneProcessAreRemovedAtOnceAndALiveOnesKept)
{
    TempFolder folder;
    const fs::path out = folder.Path() / "out.csv";
    const auto [gone, noPipe] = StartChildWriter(out, true);
    ASSERT_GT(gone, 0);
    const auto [alive, pipe] = StartChildWriter(out, false);
    ASSERT_GT(alive, 0);
    // One of a process of an earlier boot, whose id may run again.
    const std::string prefix = SafeFileWriter::TemporaryPrefix("out.csv");
    // This name reuses the live child's id in a different form, and it must still be removed. A
    // temporary naming a running process's id is therefore not kept on the id alone.
    const fs::path earlierBoot = folder.Path() / (prefix + "z." + std::to_string(alive) + ".0.tmp");
    WriteFileBytes(earlierBoot, "left before a reboot");
    // There are three temporaries: the ended child's, the waiting child's and this one.
    ASSERT_EQ(CountTemporaries(folder.Path(), "out.csv"), 3);

    // Young as they are, the gone process's and the earlier boot's go; the running writer's stays.
    ASSERT_TRUE(Write(out, "new"));
    // Only the waiting child's temporary remains.
    EXPECT_EQ(CountTemporaries(folder.Path(), "out.csv"), 1);
    EXPECT_FALSE(fs::exists(earlierBoot));
    ::close(pipe);
    int status = 0;
    ASSERT_EQ(::waitpid(alive, &status, 0), alive);
    // Once that child is reaped, the next write removes its temporary too, young as it is.
    ASSERT_TRUE(Write(out, "newer"));
    EXPECT_EQ(CountTemporaries(folder.Path(), "out.csv"), 0);
    EXPECT_EQ(ReadFileBytes(out), "newer");
}

// The content of write number `version`: its number, a body that depends on it, and an end mark,
// so that a torn or mixed file shows.
std::string Version(int version)
{
    // For example, Version(27) is "v27\n", then 32768 copies of 'b' (27 % 26 is 1), then
    // "\nend\n".
    return "v" + std::to_string(version) + "\n" + std::string(32 * 1024, static_cast<char>('a' + version % 26)) + "\nend\n";
}

// Reads the number between the 'v' and the first newline, rebuilds that version and compares it
// with the whole text, so any truncation or mixing fails. Empty text has no newline and is
// rejected. A non-number after the 'v' makes std::stoi throw, which gtest reports as a failure.
bool IsWholeVersion(const std::string& text)
{
    const std::size_t line = text.find('\n');
    return line != std::string::npos && text.size() > 1 && text[0] == 'v' &&
           text == Version(std::stoi(text.substr(1, line - 1)));
}

TEST(SafeFileWriterSafety, KillsDuringWritesLeaveTheFileWhole)
{
    // In memory where the system has it, so that the writes' flushes to disk cost nothing.
    const fs::path memory = "/dev/shm";
    TempFolder folder(fs::is_directory(memory) && ::access(memory.c_str(), W_OK) == 0 ? memory
                                                                                        : fs::temp_directory_path());
    const fs::path out = folder.Path() / "out.csv";
    ASSERT_TRUE(Write(out, Version(0)));
    constexpr int kKills = 150;
    for (int kill = 0; kill < kKills; ++kill) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            for (int version = 1;; ++version) {
                const char mark = 'w';
                if (::write(ready[1], &mark, 1) != 1 || !Write(out, Version(version))) {
                    std::_Exit(1);
                }
            }
        }
        ::close(ready[1]);
        // Wait for the start of the first, second or third write, then kill at once.
        char marks[3];
        // The wanted mark count cycles through 1, 2, 3. Each mark is sent just before a write
        // begins, so the kill lands during the child's first, second or third write.
        const ssize_t wanted = 1 + kill % 3;
        ssize_t got = 0;
        while (got < wanted) {
            // A pipe read may return fewer bytes than asked for, so the loop keeps reading until
            // all wanted marks have arrived.
            const ssize_t n = ::read(ready[0], marks, static_cast<std::size_t>(wanted - got));
            ASSERT_GT(n, 0);
            got += n;
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ::close(ready[0]);
        // Whichever version was last committed, out must hold exactly one whole version after each
        // kill.
        ASSERT_TRUE(IsWholeVersion(ReadFileBytes(out))) << "after kill " << kill;
    }
    // The kills' temporary files are removed by the next write once they are old.
    for (const auto& entry : fs::directory_iterator(folder.Path())) {
        if (entry.path() != out) {
            MakeOld(entry.path());
        }
    }
    ASSERT_TRUE(Write(out, Version(7)));
    EXPECT_EQ(CountTemporaries(folder.Path(), "out.csv"), 0);
    // Only out.csv is left in the folder.
    EXPECT_EQ(folder.Count(), 1);
}

}  // namespace
}  // namespace Brisol
