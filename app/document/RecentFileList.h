#pragma once
// The recent-file list of the File menu: at most 15 paths, newest first, each once. It lives in
// the settings store as "Recent File List" / "File1" to "File15".
#include <string>
#include <vector>

namespace Brisol {

class SettingsStore;

class RecentFileList {
public:
    static constexpr int kMaxEntries = 15;

    // Puts `path` at the top; an entry of the same path moves there, the oldest beyond 15 drops.
    void Add(const std::string& path);
    const std::vector<std::string>& Entries() const { return entries_; }

    // Reads the stored entries (blank ones and repeats are passed over).
    void Read(const SettingsStore& store);
    // Writes all 15 keys, blank past the last entry.
    void Write(SettingsStore& store) const;

private:
    std::vector<std::string> entries_;
};

}  // namespace Brisol
