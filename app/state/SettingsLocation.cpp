/*
 * Finds where the settings live and opens the store that holds them. FindSettingsLocation derives
 * the folder and both candidate files from the environment and the program's folder. OpenSettings
 * reads envloc.ini there to choose between the INI file and the native file. The notice functions
 * turn what went wrong into text. ProgramSettings ties these together for one run, installing the
 * opened store as the current one while it lives and removing it again on destruction.
 */
#include "app/state/SettingsLocation.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "core/FileUtil.h"
#include "core/NumberText.h"
#include "core/QoTextFile.h"
#include "core/SafeFileWriter.h"
#include "core/StringTable.h"
#include "platform/MemorySettingsStore.h"
#include "platform/UserPrompt.h"

namespace Brisol {

namespace {

// These lines are what WriteEnvlocIni writes. ReadEnvlocSetting reads only the first token back,
// so the leading 0 or 1 chooses, and the text after it is never read.
constexpr std::string_view kRegistryLine = "0 // Apply the registry settings";
constexpr std::string_view kIniLine = "1 // Apply the ini-file";
constexpr unsigned kSettingsUnreadableText = 998;
constexpr unsigned kSettingsNotSavedText = 999;
constexpr unsigned kEnvlocUnreadableText = 14003;
constexpr unsigned kSettingsInsteadText = 14004;

std::string EnvironmentText(const char* name)
{
    const char* value = std::getenv(name);
    // An unset variable becomes "", which UserConfigFolder treats as unknown.
    return value != nullptr ? value : "";
}

bool IsRegularFile(const std::string& path)
{
    // stat follows symbolic links, so a link to a regular file also counts.
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

std::string UserConfigFolder(std::string_view xdgConfigHome, std::string_view home)
{
    std::string folder;
    // XDG_CONFIG_HOME="/x/cfg" gives "/x/cfg/". A relative "cfg" with HOME="/home/u" gives
    // "/home/u/.config/".
    if (!xdgConfigHome.empty() && xdgConfigHome.front() == '/') {
        folder = xdgConfigHome;
    } else if (!home.empty()) {
        folder = std::string(home);
        // home is non-empty here, so back() has a character to read.
        if (folder.back() != '/') {
            folder += '/';
        }
        folder += ".config";
    } else {
        return "";
    }
    if (folder.back() != '/') {
        folder += '/';
    }
    return folder;
}

std::string SettingsFolderFor(std::string_view programFolder, bool programFolderHasIni, std::string_view configFolder)
{
    // A program folder that holds velkora.ini wins over the per-user folder.
    if (programFolderHasIni && !programFolder.empty()) {
        return std::string(programFolder);
    }
    if (configFolder.empty()) {
        return "";
    }
    return std::string(configFolder) + "velkora/";
}

SettingsLocation FindSettingsLocation()
{
    const std::string config = UserConfigFolder(EnvironmentText("XDG_CONFIG_HOME"), EnvironmentText("HOME"));
    const std::string program = GetProgramDirectory();
    SettingsLocation location;
    location.folder = SettingsFolderFor(program, !program.empty() && IsRegularFile(program + kSettingsIniName), config);
    if (!location.folder.empty()) {
        location.iniFile = location.folder + kSettingsIniName;
    }
    if (!config.empty()) {
        // The native file always sits under the user's configuration folder, even when a portable
        // program folder holds the settings.
        location.nativeFile = config + "Orvaleth/Velkora.conf";
    }
    return location;
}

bool ReadEnvlocSetting(const std::string& folder, std::string& unreadable)
{
    unreadable.clear();
    const std::string path = folder + kEnvlocName;
    struct stat info {};
    // Only a missing file means the INI. Any other stat failure falls through to the open, which
    // reports its reason.
    if (::stat(path.c_str(), &info) != 0 && errno == ENOENT) {
        return true;
    }
    QoTextFile file(path);
    if (!file.IsOpen()) {
        unreadable = file.OpenError();
        return false;
    }
    // An empty file chooses the registry with no reason given. A reason is set only when the
    // tokenizer counted an error, such as a first word too long.
    if (file.NextToken() == 0) {
        if (file.ErrorCodeCount() > 0) {
            unreadable = "its first word is longer than " + std::to_string(file.Capacity()) + " bytes";
        }
        return false;
    }
    return TextToInt(file.Token()) != 0;
}

bool WriteEnvlocIni(const std::string& folder, bool registry, std::string& reason)
{
    std::error_code error;
    // A failure to create the folder is not reported here; it surfaces when Open fails.
    std::filesystem::create_directories(folder, error);
    SafeFileWriter writer;
    // Short-circuit order: Commit runs only after Open and Write succeeded.
    const bool written = writer.Open(folder + kEnvlocName, SafeFileWriter::Backup::None) &&
                         writer.Write(registry ? kRegistryLine : kIniLine) && writer.Commit();
    if (!written) {
        // Falls back to the text for EIO, so `reason` is never empty on failure.
        reason = writer.Error().empty() ? std::string(std::strerror(EIO)) : writer.Error();
    }
    return written;
}

OpenedSettings OpenSettings(const SettingsLocation& location, SettingsAccess access)
{
    OpenedSettings opened;
    // envloc.ini is read only when a folder is known. Without one, registry is false and path is
    // the empty iniFile, so the in-memory store is used.
    opened.registry = !location.folder.empty() && !ReadEnvlocSetting(location.folder, opened.envlocUnreadable);
    opened.path = opened.registry ? location.nativeFile : location.iniFile;
    if (opened.path.empty()) {
        opened.store = std::make_unique<MemorySettingsStore>(true);
        return opened;
    }
    auto store = std::make_unique<QtSettingsStore>(opened.path, access);
    // readable is taken before the store is moved into `opened`.
    opened.readable = store->IsReadable();
    opened.store = std::move(store);
    return opened;
}

std::string UnreadableSettingsText(const OpenedSettings& opened)
{
    return opened.readable ? std::string() : LoadResString(kSettingsUnreadableText) + "\n  File : " + opened.path;
}

std::string SettingsStartNotice(const SettingsLocation& location, const OpenedSettings& opened)
{
    std::string notice;
    if (!opened.envlocUnreadable.empty()) {
        notice = LoadResString(kEnvlocUnreadableText) + "\n" +
                 FileReasonLine(location.folder + kEnvlocName, opened.envlocUnreadable);
        if (!opened.path.empty()) {
            notice += "\n" + LoadResString(kSettingsInsteadText) + "\n  " + opened.path;
        }
    }
    if (const std::string unreadable = UnreadableSettingsText(opened); !unreadable.empty()) {
        // A blank line separates the two parts only when both are present.
        notice += (notice.empty() ? "" : "\n\n") + unreadable;
    }
    return notice;
}

// OpenSettings reads location_, which is declared, and so initialised, before opened_.
ProgramSettings::ProgramSettings(SettingsAccess access, SettingsReader reader)
    : location_(FindSettingsLocation()), opened_(OpenSettings(location_, access))
{
    // The destructor installs nullptr, so the current store never outlives this object.
    InstallSettingsStore(opened_.store.get());
    // A batch run reports an unreadable file at once. A window run leaves it for StartNotice.
    if (reader == SettingsReader::Batch && !opened_.readable) {
        ShowMessageBox(UnreadableSettingsText(opened_), {}, MessageIcon::Warning);
    }
}

ProgramSettings::~ProgramSettings() { InstallSettingsStore(nullptr); }

bool ProgramSettings::Save()
{
    // On failure the message names the file the store was opened from.
    if (opened_.store->Save()) {
        return true;
    }
    ShowMessageBox(LoadResString(kSettingsNotSavedText) + "\n  File : " + opened_.path, {}, MessageIcon::Warning);
    return false;
}

}  // namespace Brisol
