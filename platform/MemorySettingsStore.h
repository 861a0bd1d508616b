#pragma once
// A settings store kept in memory: the store of tests, and of runs without a settings file.
#include "platform/SettingsStore.h"

namespace Brisol {

class MemorySettingsStore final : public SettingsStore {
public:
    explicit MemorySettingsStore(bool readOnly = false) : SettingsStore(readOnly) {}

    // What Save has written, as text by section and key.
    const Values& Stored() const { return stored_; }
    // Makes the next Saves fail (a store that cannot be written).
    void FailWrites(bool fail) { failWrites_ = fail; }

protected:
    std::optional<std::string> ReadStored(std::string_view section, std::string_view key) const override;
    bool WriteStored(const Values& values) override;

private:
    Values stored_;
    bool failWrites_ = false;
};

}  // namespace Brisol
