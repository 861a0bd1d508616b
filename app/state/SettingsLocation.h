#pragma once
// Where the program's settings live, and the store that holds them.
//
// The settings folder is the per-user one ($XDG_CONFIG_HOME/velkora/, ~/.config/velkora/ when the
// variable is unset or not absolute), unless a "velkora.ini" already stands in the program's folder
// (a portable copy): then that folder. The settings folder holds "envloc.ini", which chooses
// between the INI file "velkora.ini" there and the "registry", the per-user native file
// <config>/Orvaleth/Velkora.conf; it also holds the user-form files.
#include <memory>
#include <string>
#include <string_view>

#include "platform/qt/QtSettingsStore.h"

namespace Brisol {

inline constexpr char kSettingsIniName[] = "velkora.ini";
inline constexpr char kEnvlocName[] = "envloc.ini";

// The user's configuration folder ending in '/': `xdgConfigHome` when it is absolute, else
// `home`/.config/; "" when neither is known.
std::string UserConfigFolder(std::string_view xdgConfigHome, std::string_view home);
// The settings folder ending in '/': `programFolder` when it holds velkora.ini, else the user's
// configuration folder's "velkora/"; "" when there is none.
std::string SettingsFolderFor(std::string_view programFolder, bool programFolderHasIni, std::string_view configFolder);

struct SettingsLocation {
    std::string folder;      // ends in '/'; "" when no folder is known
    std::string iniFile;     // folder + "velkora.ini"
    std::string nativeFile;  // <config>/Orvaleth/Velkora.conf
};

// The location for this process, from the program's folder and the environment.
SettingsLocation FindSettingsLocation();

// True when the settings live in the INI file: "envloc.ini" in `folder` is missing, or its first
// token reads as a non-zero integer (automatic base). An empty or unreadable file, or a first token
// of 0, chooses the registry. `unreadable` tells why a file that stands there could not be read
// (not a regular file, no access, a first word too long for the tokenizer); "" otherwise.
bool ReadEnvlocSetting(const std::string& folder, std::string& unreadable);
// Replaces "envloc.ini" in `folder` (made when missing) with the one line that chooses the
// registry or the INI file, without a line end; false when it could not be written, with the
// system's reason in `reason`.
bool WriteEnvlocIni(const std::string& folder, bool registry, std::string& reason);

struct OpenedSettings {
    std::unique_ptr<SettingsStore> store;
    bool registry = false;  // the store is the native file
    std::string path;       // its file; "" when no folder is known (an empty read-only store)
    bool readable = true;   // false when the file could not be read
    std::string envlocUnreadable;  // why envloc.ini, which stands there, could not be read; "" else
};
// Opens the store that envloc.ini chooses. A file that cannot be read answers defaults and is never
// written. Without a known folder the store is an empty read-only one. Says nothing: see
// SettingsStartNotice.
OpenedSettings OpenSettings(const SettingsLocation& location, SettingsAccess access);

// The message naming the settings file that could not be read (the run keeps nothing of its
// option changes there); "" when it was read.
std::string UnreadableSettingsText(const OpenedSettings& opened);
// What the window says once at its start about the settings, "" for nothing: an envloc.ini that
// stands there but could not be read, named with the settings file used instead, and the text of
// UnreadableSettingsText.
std::string SettingsStartNotice(const SettingsLocation& location, const OpenedSettings& opened);

// Who reads the settings: a batch job says an unreadable settings file at once (on stderr); the
// window keeps what there is to say for its start (StartNotice).
enum class SettingsReader { Batch, Window };

// The program's store for one run: opened as envloc.ini chooses and installed as the current
// store while this object lives. Batch runs open it read-only.
class ProgramSettings {
public:
    ProgramSettings(SettingsAccess access, SettingsReader reader);
    ~ProgramSettings();
    ProgramSettings(const ProgramSettings&) = delete;
    ProgramSettings& operator=(const ProgramSettings&) = delete;

    SettingsStore& Store() { return *opened_.store; }
    bool RegistryInUse() const { return opened_.registry; }
    const SettingsLocation& Location() const { return location_; }
    // SettingsStartNotice of this run.
    std::string StartNotice() const { return SettingsStartNotice(location_, opened_); }
    // Writes what the owners set; a failure is shown naming the file. True when nothing failed.
    bool Save();

private:
    SettingsLocation location_;
    OpenedSettings opened_;
};

}  // namespace Brisol
