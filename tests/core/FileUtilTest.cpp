#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "core/FileUtil.h"
#include "core/SafeFileWriter.h"
#include "platform/RecordingPorts.h"
#include "tests/support/TempFolder.h"

namespace Brisol {
namespace {

namespace fs = std::filesystem;
using velkora_test::ReadFileBytes;
using velkora_test::TempFolder;
using velkora_test::WriteFileBytes;

// Writes `text` to `path` through a SafeFileWriter with backups on.
bool SaveWithBackup(const fs::path& path, const std::string& text)
{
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
    EXPECT_EQ(GetDirectoryOfPath("/home/u/data/a.vkd", "a.vkd"), "/home/u/data/");
    EXPECT_EQ(GetDirectoryOfPath("/home/u/data/a.vkd", ""), "");
    EXPECT_EQ(GetDirectoryOfPath("a.vkd", "b.vkd"), "");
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
    EXPECT_EQ(program.back(), '/');
    EXPECT_TRUE(fs::is_directory(program));
}

TEST(FileUtil, AppendLineToFile)
{
    TempFolder folder;
    const fs::path log = folder.Path() / "lines.txt";
    EXPECT_TRUE(AppendLineToFile(log.string(), "one"));
    EXPECT_TRUE(AppendLineToFile(log.string(), "two"));
    EXPECT_EQ(ReadFileBytes(log), "one\r\ntwo\r\n");
    EXPECT_FALSE(AppendLineToFile((folder.Path() / "missing" / "x.txt").string(), "lost"));
    EXPECT_FALSE(AppendLineToFile(folder.Path().string(), "a folder"));
}

TEST(SafeFileWriter, BackupNames)
{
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
    EXPECT_FALSE(fs::exists(folder.Path() / "chart.bak"));
    ASSERT_TRUE(SaveWithBackup(data, "second"));
    EXPECT_EQ(ReadFileBytes(folder.Path() / "chart.bak"), "first");
    ASSERT_TRUE(SaveWithBackup(data, "third"));
    EXPECT_EQ(ReadFileBytes(data), "third");
    EXPECT_EQ(ReadFileBytes(folder.Path() / "chart.bak"), "second");
    EXPECT_EQ(folder.Count(), 2);  // no temporary file is left
    EXPECT_TRUE(ports.Messages().empty());
}

TEST(SafeFileWriter, LongNamesAndLinksAreSavedInPlace)
{
    TempFolder folder;
    const fs::path longName = folder.Path() / (std::string(250, 'n') + ".vkd");
    ASSERT_TRUE(SaveWithBackup(longName, "a"));
    ASSERT_TRUE(SaveWithBackup(longName, "b"));
    EXPECT_EQ(ReadFileBytes(longName), "b");
    EXPECT_EQ(ReadFileBytes(folder.Path() / (std::string(250, 'n') + ".bak")), "a");

    const fs::path target = folder.Path() / "target.vkd";
    const fs::path link = folder.Path() / "link.vkd";
    WriteFileBytes(target, "old");
    fs::create_symlink(target, link);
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
    WriteFileBytes(folder.Path() / "chart.bak" / "inside", "x");
    EXPECT_FALSE(SaveWithBackup(data, "new"));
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
    fs::permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                       fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(data, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // Root ignores folder permissions: the save runs in a child process as an ordinary user.
    EXPECT_EXIT(
        {
            if (::geteuid() == 0 && ::setuid(65534) != 0) {
                std::_Exit(3);
            }
            std::_Exit(SaveWithBackup(data, "new") ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(ReadFileBytes(data), "old");
    EXPECT_EQ(ReadFileBytes(folder.Path() / "chart.bak"), "older");
    EXPECT_EQ(folder.Count(), 2);
}

}  // namespace
}  // namespace Brisol
