// The settings store: its value kinds in every backend, the settings folder, envloc.ini, read-only
// runs and files that cannot be read.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>

#include "app/state/SettingsLocation.h"
#include "core/StringTable.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingPorts.h"
#include "platform/qt/QtSettingsStore.h"
#include "tests/support/TempFolder.h"

namespace Brisol {
namespace {

namespace fs = std::filesystem;
using velkora_test::ReadFileBytes;
using velkora_test::TempFolder;
using velkora_test::WriteFileBytes;

// The bytes follow i * 37 + 1 reduced modulo 256 by the cast, so i = 7 gives 260, then 4. The
// first byte is forced to 0 and the last to 0xFF so the round trip covers both extremes.
std::vector<unsigned char> Bytes44()
{
    std::vector<unsigned char> bytes(44);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<unsigned char>(i * 37 + 1);
    }
    bytes[0] = 0;
    bytes[43] = 0xFF;
    return bytes;
}

// Texts that an ini writer could mangle: quotes, leading comment markers, '=', commas,
// backslashes, outer blanks, non-ASCII text, a 2000-character line, the empty string, a leading
// '@' and a tab.
const std::vector<std::string>& AwkwardTexts()
{
    static const std::vector<std::string> texts = {
        "say \"hi\"", "#not a comment", ";nor this", "key=value", "a,b,c", "C:\\Data\\a.vkd", "  outer blanks  ",
        "色度図データ", std::string(2000, 'x'), "", "@at", "tab\there",
    };
    return texts;
}

// A store and a way to see what a later run reads from it.
struct Backend {
    const char* name;
    std::function<std::unique_ptr<SettingsStore>(const TempFolder&)> open;
    // False for the memory store, which the test then reads from the same object after its Save.
    bool persists;  // a second store on the same folder sees what the first saved
};

// Lets gtest print a backend by its name in failure output.
void PrintTo(const Backend& backend, std::ostream* out) { *out << backend.name; }

class SettingsRoundTrip : public ::testing::TestWithParam<Backend> {};

TEST_P(SettingsRoundTrip, EveryValueKindReadsBackAfterASave)
{
    TempFolder folder;
    std::unique_ptr<SettingsStore> store = GetParam().open(folder);
    {
        for (std::size_t i = 0; i < AwkwardTexts().size(); ++i) {
            store->SetText("FileName", "Text" + std::to_string(i), AwkwardTexts()[i]);
        }
        store->SetInt("FileSave", "Min", INT_MIN);
        store->SetInt("FileSave", "Max", INT_MAX);
        store->SetBinary("FormWndPosition", "Place", Bytes44());
        // A text that is not a number, read as an int, must give the caller's default; a text that
        // is not hex, read as binary, must give an empty result.
        store->SetText("FileSave", "BadInt", "abc");
        store->SetText("FormWndPosition", "BadHex", "zz");
        ASSERT_TRUE(store->Save());
        // Read back in the same run, from what was saved.
        EXPECT_EQ(store->GetInt("FileSave", "Max", 0), INT_MAX);
    }
    // A later run reads the file; the memory store reads what its own Save kept.
    if (GetParam().persists) {
        // The first store is destroyed before a second opens the same path, as a later run would.
        store.reset();
        store = GetParam().open(folder);
    }
    const SettingsStore* later = store.get();
    for (std::size_t i = 0; i < AwkwardTexts().size(); ++i) {
        EXPECT_EQ(later->GetText("FileName", "Text" + std::to_string(i), "default"), AwkwardTexts()[i]) << i;
    }
    EXPECT_EQ(later->GetInt("FileSave", "Min", 0), INT_MIN);
    EXPECT_EQ(later->GetInt("FileSave", "Max", 0), INT_MAX);
    EXPECT_EQ(later->GetBinary("FormWndPosition", "Place"), Bytes44());
    EXPECT_EQ(later->GetInt("FileSave", "BadInt", 7), 7);
    EXPECT_TRUE(later->GetBinary("FormWndPosition", "BadHex").empty());
    EXPECT_EQ(later->GetInt("FileSave", "Absent", -3), -3);
    EXPECT_EQ(later->GetText("FileName", "Absent", "dflt"), "dflt");
}

INSTANTIATE_TEST_SUITE_P(
    Backends, SettingsRoundTrip,
    ::testing::Values(Backend{"Memory", [](const TempFolder&) -> std::unique_ptr<SettingsStore> {
                                  return std::make_unique<MemorySettingsStore>();
                              }, false},
                      Backend{"Ini",
                              [](const TempFolder& folder) -> std::unique_ptr<SettingsStore> {
                                  // The ini file sits directly in the folder, while the native
                                  // file's path has folders that Save must create, since its Save
                                  // is asserted to succeed.
                                  return std::make_unique<QtSettingsStore>(folder.Folder() + "velkora.ini",
                                                                           SettingsAccess::ReadWrite);
                              }, true},
                      Backend{"Native",
                              [](const TempFolder& folder) -> std::unique_ptr<SettingsStore> {
                                  return std::make_unique<QtSettingsStore>(
                                      folder.Folder() + "config/Orvaleth/Velkora.conf", SettingsAccess::ReadWrite);
                              }, true}),
    [](const ::testing::TestParamInfo<Backend>& info) { return std::string(info.param.name); });

TEST(SettingsStore, ValuesOfTextAreParsedStrictly)
{
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    // A leading '+' is allowed, but a leading blank, trailing characters, the empty text and
    // 2147483648, one past INT_MAX, all fail.
    for (const Case& c : {Case{"12", 12}, Case{"-7", -7}, Case{"+5", 5}, Case{"", std::nullopt}, Case{" 1", std::nullopt},
                          Case{"1x", std::nullopt}, Case{"2147483648", std::nullopt}, Case{"abc", std::nullopt}}) {
        EXPECT_EQ(ParseSettingsInt(c.text), c.value) << c.text;
    }
    // Hex text is read two digits per byte in either case. An odd length, a non-hex digit or a
    // sign is refused, and ToHexText writes upper case.
    EXPECT_EQ(FromHexText("00ff7A"), (std::vector<unsigned char>{0x00, 0xFF, 0x7A}));
    EXPECT_FALSE(FromHexText("0").has_value());
    EXPECT_FALSE(FromHexText("0g").has_value());
    EXPECT_FALSE(FromHexText("+1").has_value());
    EXPECT_EQ(ToHexText(std::vector<unsigned char>{0x00, 0xAB}), "00AB");
}

TEST(SettingsStore, AFailedWriteIsReportedAndKeepsTheValues)
{
    MemorySettingsStore store;
    store.SetInt("FileSave", "CreateBackup", 1);
    // A failed Save reports false but keeps the values in memory, and the next Save that succeeds
    // stores them.
    store.FailWrites(true);
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(store.GetInt("FileSave", "CreateBackup", 0), 1);
    store.FailWrites(false);
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(store.Stored().size(), 1u);
}

TEST(SettingsStore, ASaveIntoAPathUnderARegularFileFails)
{
    TempFolder folder;
    WriteFileBytes(folder.Path() / "plain", "x");
    // The ini path runs through a regular file, so its folder cannot be made. Save must fail and
    // leave that file's contents alone.
    QtSettingsStore store(folder.Folder() + "plain/velkora.ini", SettingsAccess::ReadWrite);
    store.SetText("FileName", "VelkoraGraph", "a.vkd");
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(ReadFileBytes(folder.Path() / "plain"), "x");
}

TEST(SettingsStore, AReadOnlyStoreWritesNothingAndMakesNoFolder)
{
    TempFolder folder;
    const std::string path = folder.Folder() + "velkora/velkora.ini";
    QtSettingsStore store(path, SettingsAccess::ReadOnly);
    store.SetInt("FileSave", "CreateBackup", 1);
    // A read-only store's Save succeeds without touching the disk, while its values stay readable
    // in memory.
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(store.GetInt("FileSave", "CreateBackup", 0), 1);
    EXPECT_FALSE(fs::exists(folder.Path() / "velkora"));
}

TEST(SettingsStore, TwoStoresOnOneFileKeepEachOthersValues)
{
    TempFolder folder;
    const std::string path = folder.Folder() + "velkora.ini";
    QtSettingsStore first(path, SettingsAccess::ReadWrite);
    QtSettingsStore second(path, SettingsAccess::ReadWrite);
    // Each store sets a different key to 0, against a default of 1. The second Save must merge
    // with what the first wrote, not replace it.
    first.SetInt("NewData", "ApplyUserForm", 0);
    second.SetInt("NewItem", "ApplyUserForm", 0);
    ASSERT_TRUE(first.Save());
    ASSERT_TRUE(second.Save());
    QtSettingsStore later(path, SettingsAccess::ReadOnly);
    EXPECT_EQ(later.GetInt("NewData", "ApplyUserForm", 1), 0);
    EXPECT_EQ(later.GetInt("NewItem", "ApplyUserForm", 1), 0);
}

// What stands where the settings file should be, and whether a run as root could still read it.
struct Unreadable {
    const char* name;
    std::function<void(const fs::path&)> make;
    bool readableByRoot;
};

void PrintTo(const Unreadable& kind, std::ostream* out) { *out << kind.name; }

class UnreadableSettings : public ::testing::TestWithParam<Unreadable> {};

TEST_P(UnreadableSettings, DefaultsATextNamingTheFileAndTheFileUnchanged)
{
    // Root can read a file without read permission, so that kind cannot be unreadable there.
    if (GetParam().readableByRoot && ::geteuid() == 0) {
        GTEST_SKIP() << "root reads every file";
    }
    for (const SettingsAccess access : {SettingsAccess::ReadWrite, SettingsAccess::ReadOnly}) {
        TempFolder folder;
        const fs::path ini = folder.Path() / "velkora" / "velkora.ini";
        fs::create_directories(ini.parent_path());
        GetParam().make(ini);
        const bool isFile = fs::is_regular_file(ini);
        const std::string before = isFile ? ReadFileBytes(ini) : "";
        // The third field is left empty.
        SettingsLocation location{folder.Folder() + "velkora/", ini.string(), ""};

        RecordingPorts ports;
        OpenedSettings opened = OpenSettings(location, access);
        EXPECT_TRUE(ports.Messages().empty());  // the reader says it, when it can be heard
        EXPECT_NE(UnreadableSettingsText(opened).find(ini.string()), std::string::npos);
        EXPECT_FALSE(opened.readable);
        // An unreadable file yields the defaults, and a later Set and Save report success without
        // writing to the file.
        EXPECT_EQ(opened.store->GetInt("FileSave", "CreateBackup", 0), 0);
        EXPECT_EQ(opened.store->GetText("FileName", "VelkoraGraph"), "");
        opened.store->SetText("FileName", "VelkoraGraph", "b.vkd");
        EXPECT_TRUE(opened.store->Save());
        opened.store.reset();
        if (isFile) {
            // Read access is restored so the test can compare the bytes against those taken
            // before.
            fs::permissions(ini, fs::perms::owner_all);
            EXPECT_EQ(ReadFileBytes(ini), before);
        } else {
            EXPECT_TRUE(fs::is_directory(ini));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, UnreadableSettings,
    ::testing::Values(Unreadable{"RandomBytes",
                                 [](const fs::path& path) {
                                     // A fixed seed keeps the bytes the same on every run. The
                                     // first 20 bytes are then replaced by a 19-byte start of a
                                     // section and key, leaving 2999 bytes.
                                     std::mt19937 random(27);
                                     std::string bytes(3000, '\0');
                                     for (char& c : bytes) {
                                         c = static_cast<char>(random() & 0xFF);
                                     }
                                     bytes.replace(0, 20, "[FileName]\nVelkora=");
                                     WriteFileBytes(path, bytes);
                                 },
                                 false},
                      Unreadable{"AFolder", [](const fs::path& path) { fs::create_directory(path); }, false},
                      Unreadable{"NoReadPermission",
                                 [](const fs::path& path) {
                                     WriteFileBytes(path, "[FileSave]\nCreateBackup=1\n");
                                     fs::permissions(path, fs::perms::none);
                                 },
                                 true}),
    [](const ::testing::TestParamInfo<Unreadable>& info) { return std::string(info.param.name); });

TEST(SettingsLocation, TheSettingsFolderRule)
{
    struct Case {
        const char* xdg;
        const char* home;
        const char* program;
        bool programHasIni;
        const char* folder;
    };
    // An absolute XDG folder gets "velkora/" appended, with a trailing slash not doubled. An empty
    // or relative one falls back to home's ".config". A program folder that holds an ini file wins
    // over both, and with neither XDG nor home the folder is empty.
    for (const Case& c : {
             Case{"/x/config", "/home/u", "/opt/velkora/", false, "/x/config/velkora/"},
             Case{"/x/config/", "/home/u", "/opt/velkora/", false, "/x/config/velkora/"},
             Case{"", "/home/u", "/opt/velkora/", false, "/home/u/.config/velkora/"},
             Case{"relative/config", "/home/u/", "/opt/velkora/", false, "/home/u/.config/velkora/"},
             Case{"/x/config", "/home/u", "/media/stick/velkora/", true, "/media/stick/velkora/"},
             Case{"", "", "/opt/velkora/", false, ""},
             Case{"", "", "/media/stick/", true, "/media/stick/"},
         }) {
        EXPECT_EQ(SettingsFolderFor(c.program, c.programHasIni, UserConfigFolder(c.xdg, c.home)), c.folder)
            << c.xdg << " " << c.home << " " << c.program;
    }
    EXPECT_EQ(UserConfigFolder("", "/home/u"), "/home/u/.config/");
}

TEST(SettingsLocation, EnvlocChoosesTheStore)
{
    struct Case {
        std::optional<std::string> content;
        bool ini;
    };
    // True means the ini file. A missing file and a leading 1 choose it, and so does "0x10". "0",
    // an empty file, blanks only and a word that is not a number choose the registry.
    for (const Case& c : {
             Case{std::nullopt, true},
             Case{"0 // Apply the registry settings", false},
             Case{"1 // Apply the ini-file", true},
             Case{"0x10", true},
             Case{"", false},
             Case{"   \n  ", false},
             Case{"zero", false},
         }) {
        TempFolder folder;
        if (c.content) {
            WriteFileBytes(folder.Path() / "envloc.ini", *c.content);
        }
        // Preset to "stale" to show that every read clears the reason.
        std::string unreadable = "stale";
        EXPECT_EQ(ReadEnvlocSetting(folder.Folder(), unreadable), c.ini) << c.content.value_or("(missing)");
        EXPECT_EQ(unreadable, "") << c.content.value_or("(missing)");
    }
}

// A file that stands there but cannot be read chooses the registry, as an empty one does, and
// says why.
TEST(SettingsLocation, AnEnvlocThatCannotBeReadChoosesTheRegistryAndSaysWhy)
{
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        const char* why;
    };
    // Each kind of non-regular or oversized file must choose the registry, with a reason that
    // starts with the given text.
    const Case cases[] = {
        {"folder", [](const fs::path& path) { fs::create_directory(path); }, "Is a directory"},
        {"FIFO", [](const fs::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }, "Not a regular file (a FIFO)"},
        {"link to a device", [](const fs::path& path) { fs::create_symlink("/dev/zero", path); }, "Not a regular file"},
        {"digits past the word limit", [](const fs::path& path) { WriteFileBytes(path, std::string(5000, '1')); },
         "its first word is longer than 1024 bytes"},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        c.make(folder.Path() / "envloc.ini");
        std::string unreadable;
        EXPECT_FALSE(ReadEnvlocSetting(folder.Folder(), unreadable)) << c.name;
        EXPECT_TRUE(unreadable.starts_with(c.why)) << c.name << ": " << unreadable;
    }
}

TEST(SettingsLocation, WriteEnvlocIniWritesExactlyOneLineThatReadsBack)
{
    TempFolder folder;
    // The settings folder does not exist yet, so the write must create it.
    const std::string settings = folder.Folder() + "new/velkora/";
    std::string reason;
    ASSERT_TRUE(WriteEnvlocIni(settings, true, reason));
    EXPECT_EQ(ReadFileBytes(settings + "envloc.ini"), "0 // Apply the registry settings");
    // The file holds the line with no line end: 32 bytes for the registry line and 23 for the ini
    // line.
    EXPECT_EQ(fs::file_size(settings + "envloc.ini"), 32u);
    std::string unreadable;
    EXPECT_FALSE(ReadEnvlocSetting(settings, unreadable));
    ASSERT_TRUE(WriteEnvlocIni(settings, false, reason));
    EXPECT_EQ(fs::file_size(settings + "envloc.ini"), 23u);
    EXPECT_TRUE(ReadEnvlocSetting(settings, unreadable));

    WriteFileBytes(folder.Path() / "plain", "x");
    EXPECT_FALSE(WriteEnvlocIni(folder.Folder() + "plain/", true, reason));
    // A path through a regular file fails with the system's not-a-directory text as the reason.
    EXPECT_EQ(reason, std::strerror(ENOTDIR));
}

TEST(SettingsLocation, TheStoreFollowsEnvloc)
{
    TempFolder folder;
    SettingsLocation location{folder.Folder() + "velkora/", folder.Folder() + "velkora/velkora.ini",
                              folder.Folder() + "Orvaleth/Velkora.conf"};
    {
        OpenedSettings opened = OpenSettings(location, SettingsAccess::ReadWrite);
        EXPECT_FALSE(opened.registry);
        EXPECT_EQ(opened.path, location.iniFile);
        opened.store->SetInt("FileSave", "CreateBackup", 1);
        ASSERT_TRUE(opened.store->Save());
    }
    std::string reason;
    ASSERT_TRUE(WriteEnvlocIni(location.folder, true, reason));
    OpenedSettings opened = OpenSettings(location, SettingsAccess::ReadWrite);
    EXPECT_TRUE(opened.registry);
    EXPECT_EQ(opened.path, location.nativeFile);
    // Once envloc.ini chooses the registry, the native file is used, and it never received the
    // value saved into the ini file.
    EXPECT_EQ(opened.store->GetInt("FileSave", "CreateBackup", 0), 0);
}

// What the window says at its start: the envloc.ini that could not be read with the file used
// instead, and a settings file that could not be read; nothing when both were read.
TEST(SettingsLocation, TheStartNoticeNamesWhatCouldNotBeReadAndWhatIsUsedInstead)
{
    SetUiLanguageOverride(UiLanguage::English);
    TempFolder folder;
    const SettingsLocation location{folder.Folder() + "velkora/", folder.Folder() + "velkora/velkora.ini",
                                    folder.Folder() + "Orvaleth/Velkora.conf"};
    fs::create_directories(folder.Path() / "velkora");
    // The folder exists and holds no envloc.ini, so the ini file is chosen and there is nothing to
    // report.
    EXPECT_EQ(SettingsStartNotice(location, OpenSettings(location, SettingsAccess::ReadWrite)), "");

    fs::create_directory(folder.Path() / "velkora" / "envloc.ini");
    EXPECT_EQ(SettingsStartNotice(location, OpenSettings(location, SettingsAccess::ReadWrite)),
              "The file that chooses where the settings live could not be read:\n  " + location.folder +
                  "envloc.ini: Is a directory\nThe settings are read from and kept in this file instead:\n  " +
                  location.nativeFile);

    // Turning the native file into a folder adds the unreadable-settings paragraph after the
    // envloc one.
    fs::create_directories(folder.Path() / "Orvaleth" / "Velkora.conf");
    const std::string both = SettingsStartNotice(location, OpenSettings(location, SettingsAccess::ReadWrite));
    EXPECT_TRUE(both.ends_with("\n\nThe settings file could not be read. The default settings apply, and the file "
                               "is not written in this run.\n  File : " +
                               location.nativeFile))
        << both;
    SetUiLanguageOverride(std::nullopt);
}

// A batch job says an unreadable settings file at once (on stderr); the window keeps it for its
// start, where it is shown.
TEST(SettingsLocation, TheBatchSaysAnUnreadableFileAtOnceTheWindowAtItsStart)
{
    TempFolder folder;
    // A folder where velkora.ini should be makes the settings unreadable for a process that reads
    // XDG_CONFIG_HOME.
    fs::create_directories(folder.Path() / "velkora" / "velkora.ini");
    const char* kept = std::getenv("XDG_CONFIG_HOME");
    // The value is copied before setenv, since setenv may invalidate the pointer getenv returned.
    const std::string before = kept != nullptr ? kept : "";
    ::setenv("XDG_CONFIG_HOME", folder.Path().c_str(), 1);
    for (const SettingsReader reader : {SettingsReader::Batch, SettingsReader::Window}) {
        RecordingPorts ports;
        const ProgramSettings settings(SettingsAccess::ReadOnly, reader);
        const bool window = reader == SettingsReader::Window;
        // The batch reader reports at once, in one message; the window reports nothing yet. Both
        // keep a notice naming the file.
        EXPECT_EQ(ports.Messages().size(), window ? 0u : 1u);
        EXPECT_NE(settings.StartNotice().find(folder.Folder() + "velkora/velkora.ini"), std::string::npos);
    }
    if (kept != nullptr) {
        ::setenv("XDG_CONFIG_HOME", before.c_str(), 1);
    } else {
        ::unsetenv("XDG_CONFIG_HOME");
    }
}

}  // namespace
}  // namespace Brisol
