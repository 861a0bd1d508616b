/*
 * Tests the path helpers, AppendLineToFile and SafeFileWriter on real files inside a TempFolder.
 * AppendLineToFile must follow its output rules: it refuses any file the job reads, compared by
 * FileId however the path reaches it, as well as non-regular files, folders and unwritable
 * targets, and it reports the reason as text. SafeFileWriter writes through a FILE* and replaces
 * the target only on Commit. With backups on, the previous version is moved to a .bak name beside
 * the target. RecordingPorts captures the messages a failed save reports, so each test can require
 * either none or an exact list.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

#include "core/FileUtil.h"
#include "core/OutputTarget.h"
#include "core/SafeFileWriter.h"
#include "platform/RecordingPorts.h"
#include "tests/support/TempFolder.h"

namespace Brisol {
namespace {

namespace fs = std::filesystem;
using velkora_test::ReadFileBytes;
using velkora_test::TempFolder;
using velkora_test::WriteFileBytes;

constexpr uid_t kOtherUser = 65534;  // "nobody"

// Writes `text` to `path` through a SafeFileWriter with backups on.
bool SaveWithBackup(const fs::path& path, const std::string& text)
{
    // Every save here goes through open, write and Commit; false means that either the open or the
    // commit failed.
    SafeFileWriter writer;
    if (!OpenFileForWriteWithBackup(writer, path.string())) {
        return false;
    }
    std::fputs(text.c_str(), writer.File());
    return writer.Commit();
}

TEST(FileUtil, PathParts)
{
    EXPECT_EQ(GetFileNameOfPath("/home/u/data/a.vkd"), "a.vkd");
    EXPECT_EQ(GetFileNameOfPath("a.vkd"), "a.vkd");
    // GetDirectoryOfPath strips the given name from the end of the path; an empty name, or a name
    // the path does not end with, gives an empty string.
    EXPECT_EQ(GetDirectoryOfPath("/home/u/data/a.vkd", "a.vkd"), "/home/u/data/");
    EXPECT_EQ(GetDirectoryOfPath("/home/u/data/a.vkd", ""), "");
    EXPECT_EQ(GetDirectoryOfPath("a.vkd", "b.vkd"), "");
    // Both outputs start filled, so the checks show that SplitFolderAndName overwrites them and
    // clears the folder when the path has no slash.
    std::string folder = "old";
    std::string name = "kept";
    SplitFolderAndName("plain.vkd", folder, name);
    EXPECT_EQ(folder, "");
    EXPECT_EQ(name, "plain.vkd");
    SplitFolderAndName("/d/e/f.vkd", folder, name);
    EXPECT_EQ(folder, "/d/e/");
    EXPECT_EQ(name, "f.vkd");
    const std::string program = GetProgramDirectory();
    ASSERT_FALSE(program.empty());
    // The program directory ends in a slash, so a file name can be appended to it directly.
    EXPECT_EQ(program.back(), '/');
    EXPECT_TRUE(fs::is_directory(program));
}

// Wraps AppendLineToFile so that every call also checks that success and an empty reason always go
// together.
bool Append(const fs::path& path, std::string_view text, std::span<const FileId> inputs = {},
            std::string* reason = nullptr)
{
    std::string why;
    const bool appended = AppendLineToFile(path.string(), text, inputs, why);
    // Every refusal has to explain itself, and no success may leave a reason behind.
    EXPECT_EQ(appended, why.empty()) << why;
    if (reason != nullptr) {
        *reason = why;
    }
    return appended;
}

TEST(FileUtil, AppendLineToFile)
{
    TempFolder folder;
    const fs::path log = folder.Path() / "lines.txt";
    EXPECT_TRUE(Append(log, "one"));
    EXPECT_TRUE(Append(log, "two"));
    // Each appended line ends in CR LF.
    EXPECT_EQ(ReadFileBytes(log), "one\r\ntwo\r\n");
    // A link of the caller's own is followed.
    fs::create_symlink(log, folder.Path() / "own-link.txt");
    EXPECT_TRUE(Append(folder.Path() / "own-link.txt", "three"));
    EXPECT_EQ(ReadFileBytes(log), "one\r\ntwo\r\nthree\r\n");
}

TEST(FileUtil, AppendLineToFileKeepsToTheOutputRules)
{
    TempFolder folder;
    const fs::path input = folder.Path() / "in.vkd";
    WriteFileBytes(input, "input");
    // The input is identified by FileId, so the refusals below hold for every path that reaches
    // it, whether through a link or through sub/.. as well.
    const FileId inputs[] = {*IdOfFile(input.string())};
    fs::create_symlink(input, folder.Path() / "link-to-input");
    fs::create_directory(folder.Path() / "sub");
    const fs::path readOnly = folder.Path() / "ro.txt";
    WriteFileBytes(readOnly, "kept");
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const fs::path fifo = folder.Path() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Refusals that come from the system carry its error text (Permission denied, Is a directory,
    // No such file or directory); refusals made by the rules carry the code's own sentences.
    struct Case {
        fs::path out;
        const char* reason;
    } cases[] = {
        {input, "it is a file this job reads"},
        {folder.Path() / "link-to-input", "it is a file this job reads"},
        {folder.Path() / "sub" / ".." / "in.vkd", "it is a file this job reads"},
        {readOnly, "Permission denied"},
        {fifo, "it is not a regular file (a device, FIFO or socket)"},
        {folder.Path(), "Is a directory"},
        {folder.Path() / "missing" / "x.txt", "No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.out);
        std::string reason;
        EXPECT_FALSE(Append(c.out, "refused", inputs, &reason));
        EXPECT_EQ(reason, c.reason);
    }
    // After all the refusals, the input and the read-only file still hold their original bytes.
    EXPECT_EQ(ReadFileBytes(input), "input");
    EXPECT_EQ(ReadFileBytes(readOnly), "kept");
}

TEST(FileUtil, AppendLineToFileFollowsNoLinkOfAnotherUser)
{
    // Changing a link's owner to another user needs root, so an ordinary run skips this test.
    if (::geteuid() != 0) {
        GTEST_SKIP() << "planting a link as a second user needs root";
    }
    TempFolder folder;
    const fs::path secret = folder.Path() / "secret";
    WriteFileBytes(secret, "root only");
    const fs::path planted = folder.Path() / "out.txt";
    fs::create_symlink(secret, planted);
    // lchown changes the owner of the link itself, not of the file it points to.
    ASSERT_EQ(::lchown(planted.c_str(), kOtherUser, kOtherUser), 0);
    std::string reason;
    EXPECT_FALSE(Append(planted, "owned", {}, &reason));
    // A link owned by another user is refused, so the root-only file is never written.
    EXPECT_EQ(reason, "it is a symbolic link owned by another user");
    EXPECT_EQ(ReadFileBytes(secret), "root only");
}

TEST(SafeFileWriter, BackupNames)
{
    // BackupPath replaces only the last extension of the file name with .bak; dots in the folder
    // are ignored, and a name whose only dot is its first character gets .bak appended.
    EXPECT_EQ(SafeFileWriter::BackupPath("/d/chart.vkd"), "/d/chart.bak");
    EXPECT_EQ(SafeFileWriter::BackupPath("/d/chart.data.vkd"), "/d/chart.data.bak");
    EXPECT_EQ(SafeFileWriter::BackupPath("/d.x/chart"), "/d.x/chart.bak");
    EXPECT_EQ(SafeFileWriter::BackupPath("/d/.hidden"), "/d/.hidden.bak");
}

TEST(SafeFileWriter, SavingTwiceKeepsThePreviousVersionAsBackup)
{
    RecordingPorts ports;
    TempFolder folder;
    const fs::path data = folder.Path() / "chart.vkd";
    ASSERT_TRUE(SaveWithBackup(data, "first"));
    EXPECT_EQ(ReadFileBytes(data), "first");
    // The first save has no previous file, so no backup appears.
    EXPECT_FALSE(fs::exists(folder.Path() / "chart.bak"));
    ASSERT_TRUE(SaveWithBackup(data, "second"));
    EXPECT_EQ(ReadFileBytes(folder.Path() / "chart.bak"), "first");
    ASSERT_TRUE(SaveWithBackup(data, "third"));
    EXPECT_EQ(ReadFileBytes(data), "third");
    // Each save moves the previous version to chart.bak and replaces the older backup, so only one
    // generation is kept.
    EXPECT_EQ(ReadFileBytes(folder.Path() / "chart.bak"), "second");
    EXPECT_EQ(folder.Count(), 2);  // no temporary file is left
    EXPECT_TRUE(ports.Messages().empty());
}

TEST(SafeFileWriter, LongNamesAndLinksAreSavedInPlace)
{
    TempFolder folder;
    // 250 characters plus .vkd gives a 254-byte name, at the edge of the usual 255-byte limit on
    // one name; both saves and the backup must still succeed.
    const fs::path longName = folder.Path() / (std::string(250, 'n') + ".vkd");
    ASSERT_TRUE(SaveWithBackup(longName, "a"));
    ASSERT_TRUE(SaveWithBackup(longName, "b"));
    EXPECT_EQ(ReadFileBytes(longName), "b");
    EXPECT_EQ(ReadFileBytes(folder.Path() / (std::string(250, 'n') + ".bak")), "a");

    const fs::path target = folder.Path() / "target.vkd";
    const fs::path link = folder.Path() / "link.vkd";
    WriteFileBytes(target, "old");
    fs::create_symlink(target, link);
    // Saving through a link keeps the link, writes the new bytes into its target and names the
    // backup after the target.
    ASSERT_TRUE(SaveWithBackup(link, "new"));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadFileBytes(target), "new");
    EXPECT_EQ(ReadFileBytes(folder.Path() / "target.bak"), "old");
}

TEST(SafeFileWriter, AnAbandonedWriteChangesNothing)
{
    TempFolder folder;
    const fs::path data = folder.Path() / "chart.vkd";
    WriteFileBytes(data, "old");
    {
        SafeFileWriter writer;
        // Without a Commit, the writer going out of scope must discard the half-written data: the
        // target keeps its old bytes and no extra file remains.
        ASSERT_TRUE(writer.Open(data.string(), SafeFileWriter::Backup::None));
        std::fputs("half", writer.File());
    }
    EXPECT_EQ(ReadFileBytes(data), "old");
    EXPECT_EQ(folder.Count(), 1);
}

TEST(SafeFileWriter, RefusesToSaveOntoItsOwnBackup)
{
    RecordingPorts ports;
    TempFolder folder;
    const fs::path backup = folder.Path() / "chart.bak";
    WriteFileBytes(backup, "backup");
    // The backup name of chart.bak is chart.bak itself, so the save is refused with one message
    // and the file is left as it was.
    EXPECT_FALSE(SaveWithBackup(backup, "new"));
    EXPECT_EQ(ReadFileBytes(backup), "backup");
    EXPECT_EQ(ports.MessageTexts(), std::vector<std::string>{"Access error : Backup name is the file name"});
}

TEST(SafeFileWriter, AFailedBackupRotationPutsTheOldFileBack)
{
    RecordingPorts ports;
    TempFolder folder;
    const fs::path data = folder.Path() / "chart.vkd";
    WriteFileBytes(data, "old");
    // A folder where the backup should go: the rotation cannot replace it.
    fs::create_directory(folder.Path() / "chart.bak");
    // The file inside keeps the folder non-empty, so a rename onto it fails.
    WriteFileBytes(folder.Path() / "chart.bak" / "inside", "x");
    EXPECT_FALSE(SaveWithBackup(data, "new"));
    // After the failed rotation the data file is back with its old bytes, and the folder holds
    // only the data file and the backup folder.
    EXPECT_EQ(ReadFileBytes(data), "old");
    EXPECT_EQ(ReadFileBytes(folder.Path() / "chart.bak" / "inside"), "x");
    EXPECT_EQ(folder.Count(), 2);
    EXPECT_EQ(ports.MessageTexts(), std::vector<std::string>{"Access error : Rename"});
}

TEST(SafeFileWriter, SavingIntoAReadOnlyFolderChangesNothing)
{
    TempFolder folder;
    const fs::path data = folder.Path() / "chart.vkd";
    WriteFileBytes(data, "old");
    WriteFileBytes(folder.Path() / "chart.bak", "older");
    // With the folder read-only, no file can be created, renamed or removed in it, so the save
    // must fail without touching the data or its backup.
    fs::permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                       fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(data, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // Root ignores folder permissions: the save runs in a child process as an ordinary user.
    EXPECT_EXIT(
        {
            if (::geteuid() == 0 && ::setuid(65534) != 0) {
                // Exit code 3 marks a failed switch of user, distinct from 0 for the expected
                // refusal and 1 for an unexpected success; std::_Exit ends the child without
                // unwinding, so the child never runs the TempFolder destructor.
                std::_Exit(3);
            }
            std::_Exit(SaveWithBackup(data, "new") ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(ReadFileBytes(data), "old");
    EXPECT_EQ(ReadFileBytes(folder.Path() / "chart.bak"), "older");
    // Two entries means no temporary file was left behind.
    EXPECT_EQ(folder.Count(), 2);
}

}  // namespace
}  // namespace Brisol
