/*
 * Keeps the recent-file paths in memory in newest-first order and maps them to the settings store.
 * Add keeps each path once and at most kMaxEntries paths. Read and Write map position i to key
 * "File<i+1>" in the one section.
 */
#include "app/document/RecentFileList.h"

#include <algorithm>

#include "platform/SettingsStore.h"

namespace Brisol {

namespace {

constexpr const char* kSection = "Recent File List";

// Keys count from 1: index 0 is "File1" and index 14 is "File15".
std::string KeyOf(int index) { return "File" + std::to_string(index + 1); }

}  // namespace

void RecentFileList::Add(const std::string& path)
{
    if (path.empty()) {
        return;
    }
    // The old copy is removed first, so the path appears once. Example: [a, b, c] plus b gives [b,
    // a, c].
    std::erase(entries_, path);
    entries_.insert(entries_.begin(), path);
    if (entries_.size() > static_cast<std::size_t>(kMaxEntries)) {
        entries_.resize(kMaxEntries);
    }
}

void RecentFileList::Read(const SettingsStore& store)
{
    entries_.clear();
    for (int i = 0; i < kMaxEntries; ++i) {
        std::string path = store.GetText(kSection, KeyOf(i));
        // Blank and repeated keys leave no gap. Example: File1 = a, File2 blank and File3 = a read
        // as [a].
        if (!path.empty() && std::find(entries_.begin(), entries_.end(), path) == entries_.end()) {
            entries_.push_back(std::move(path));
        }
    }
}

void RecentFileList::Write(SettingsStore& store) const
{
    for (int i = 0; i < kMaxEntries; ++i) {
        const std::size_t index = static_cast<std::size_t>(i);
        // Unused keys are written empty, so a list longer from before leaves no old entries in the
        // store.
        store.SetText(kSection, KeyOf(i), index < entries_.size() ? entries_[index] : std::string());
    }
}

}  // namespace Brisol
