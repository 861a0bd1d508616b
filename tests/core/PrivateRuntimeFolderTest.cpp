// The per-user runtime folder: made private, found again, and refused when someone else could
// have put it there or may enter it.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "core/PrivateRuntimeFolder.h"
#include "tests/support/TempFolder.h"

namespace Brisol {
namespace {

namespace fs = std::filesystem;
using velkora_test::TempFolder;

constexpr uid_t kOtherUser = 65534;  // "nobody"

// The folder the code is expected to use: the parent path joined with velkora-runtime- and the
// effective user id, e.g. velkora-runtime-1000 for user 1000.
fs::path FolderName(const TempFolder& parent)
{
    return parent.Path() / ("velkora-runtime-" + std::to_string(::geteuid()));
}

TEST(PrivateRuntimeFolder, IsMadeForTheUserAloneAndFoundAgain)
{
    TempFolder parent;
    ::umask(0);
    std::string reason;
    // With the umask cleared, a 0700 result shows the function sets the mode itself instead of
    // leaning on the process mask; 022 is set afterwards, whatever mask was in force before.
    const std::string first = PrivateRuntimeFolderIn(parent.Path().string(), reason);
    ::umask(022);
    ASSERT_EQ(first, FolderName(parent).string()) << reason;
    struct stat status {};
    // lstat looks at the path itself, so a symbolic link would be reported as a link and fail the
    // mode and owner checks.
    ASSERT_EQ(::lstat(first.c_str(), &status), 0);
    // The 07777 mask also keeps the setuid, setgid and sticky bits, so any of them being set fails
    // the check too.
    EXPECT_EQ(status.st_mode & 07777, 0700U);
    EXPECT_EQ(status.st_uid, ::geteuid());
    // A second run, or one after a killed run, takes the same folder and adds none.
    EXPECT_EQ(PrivateRuntimeFolderIn(parent.Path().string(), reason), first) << reason;
    EXPECT_EQ(parent.Count(), 1);
}

TEST(PrivateRuntimeFolder, WhatSomeoneElseCouldHavePlantedIsRefused)
{
    struct Case {
        const char* what;
        std::function<bool(const fs::path&)> plant;  // false: the case cannot be made here
        const char* reason;
    } cases[] = {
        {"a link to a folder",
         [](const fs::path& at) {
             // The link points at a real private folder, so only the link itself can be the cause
             // of the refusal.
             fs::create_directory(at.string() + ".real");
             fs::permissions(at.string() + ".real", fs::perms::owner_all);
             fs::create_directory_symlink(at.string() + ".real", at);
             return true;
         },
         "it is a symbolic link"},
        {"a regular file",
         [](const fs::path& at) {
             std::ofstream(at) << "x";
             return true;
         },
         "it is not a folder"},
        {"a folder open to others",
         [](const fs::path& at) {
             fs::create_directory(at);
             fs::permissions(at, fs::perms::owner_all | fs::perms::others_all);
             return true;
         },
         "other users may enter it"},
        {"a folder of another user",
         [](const fs::path& at) {
             fs::create_directory(at);
             fs::permissions(at, fs::perms::owner_all);
             return ::chown(at.c_str(), kOtherUser, kOtherUser) == 0;
         },
         "it belongs to another user"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder parent;
        if (!c.plant(FolderName(parent))) {
            continue;  // giving a folder away needs root
        }
        std::string reason;
        EXPECT_EQ(PrivateRuntimeFolderIn(parent.Path().string(), reason), "");
        // The reason names the refused path, then a colon and a space, then the cause.
        EXPECT_EQ(reason, FolderName(parent).string() + ": " + c.reason);
    }
}

TEST(PrivateRuntimeFolder, AMissingParentIsSaidInOneLine)
{
    TempFolder parent;
    std::string reason;
    EXPECT_EQ(PrivateRuntimeFolderIn((parent.Path() / "gone").string(), reason), "");
    // Only the system's message for a missing path is looked for, so the text around it may vary.
    EXPECT_NE(reason.find("No such file or directory"), std::string::npos) << reason;
}

}  // namespace
}  // namespace Brisol
