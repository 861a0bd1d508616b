#pragma once
// The settings store on a QSettings file (INI text). Both the INI choice and the "registry" choice
// of the program are such files; they differ only in where the file lies.
//
// A file that cannot be read (access refused, a folder or other non-file in its place, text that
// is not UTF-8 settings text) is never written: the store then reads every value as its default
// and Save writes nothing. Writes go through QSettings' atomic sync, whose lock lets two processes
// share one file.
#include <memory>
#include <string>

#include "platform/SettingsStore.h"

namespace Brisol {

enum class SettingsAccess { ReadWrite, ReadOnly };

class QtSettingsStore final : public SettingsStore {
public:
    QtSettingsStore(const std::string& path, SettingsAccess access);
    ~QtSettingsStore() override;

    const std::string& Path() const { return path_; }
    // False when the file exists but could not be read.
    bool IsReadable() const { return readable_; }

protected:
    std::optional<std::string> ReadStored(std::string_view section, std::string_view key) const override;
    bool WriteStored(const Values& values) override;

private:
    struct Backend;
    std::string path_;
    bool readable_ = true;
    std::unique_ptr<Backend> backend_;
};

}  // namespace Brisol
