/*
 * Backs a settings store with a map keyed by section and key. Reads look the map up, and writes
 * copy each value in.
 */
#include "platform/MemorySettingsStore.h"

namespace Brisol {

std::optional<std::string> MemorySettingsStore::ReadStored(std::string_view section, std::string_view key) const
{
    const auto found = stored_.find({std::string(section), std::string(key)});
    if (found == stored_.end()) {
        return std::nullopt;
    }
    return found->second;
}

bool MemorySettingsStore::WriteStored(const Values& values)
{
    // A failed write stores nothing, so Save keeps its values pending.
    if (failWrites_) {
        return false;
    }
    for (const auto& [name, text] : values) {
        stored_[name] = text;
    }
    return true;
}

}  // namespace Brisol
