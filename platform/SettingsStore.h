#pragma once
// The program's settings store: int, text and binary values by section and key.
//
// Owners read their settings when they are constructed and write them back in one explicit Save at
// shut-down, so that a failed write can be reported. Values set since the last Save are kept in
// memory and read back at once; Save hands them to the backing store.
//
// Ints are kept as decimal text and binary values as hexadecimal text (two digits a byte), so that
// every backend stores only text. An int that does not parse whole, or binary text that is not
// pairs of hex digits, reads as the default.
//
// A read-only store (batch runs, and a store whose file could not be read) never writes: Save
// keeps the values in memory and answers true.
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Brisol {

class SettingsStore {
public:
    explicit SettingsStore(bool readOnly) : readOnly_(readOnly) {}
    virtual ~SettingsStore() = default;
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    int GetInt(std::string_view section, std::string_view key, int defaultValue) const;
    std::string GetText(std::string_view section, std::string_view key, std::string_view defaultValue = {}) const;
    // The bytes of a binary value; empty when absent or not hex text.
    std::vector<unsigned char> GetBinary(std::string_view section, std::string_view key) const;

    void SetInt(std::string_view section, std::string_view key, int value);
    void SetText(std::string_view section, std::string_view key, std::string_view value);
    void SetBinary(std::string_view section, std::string_view key, std::span<const unsigned char> bytes);

    bool IsReadOnly() const { return readOnly_; }
    // Writes the values set since the last Save; false when the backing store could not be
    // written (the values then stay pending).
    bool Save();

protected:
    using Values = std::map<std::pair<std::string, std::string>, std::string>;
    // The stored text of a value, or nothing.
    virtual std::optional<std::string> ReadStored(std::string_view section, std::string_view key) const = 0;
    // Writes `values` over the stored ones; false on failure.
    virtual bool WriteStored(const Values& values) = 0;

private:
    std::optional<std::string> Read(std::string_view section, std::string_view key) const;
    void Write(std::string_view section, std::string_view key, std::string text);

    bool readOnly_;
    Values pending_;
};

// Decimal text of a whole int (optional sign, no blanks) or nothing.
std::optional<int> ParseSettingsInt(std::string_view text);
// Upper-case hex pairs and back; nothing for text that is not hex pairs.
std::string ToHexText(std::span<const unsigned char> bytes);
std::optional<std::vector<unsigned char>> FromHexText(std::string_view text);

// The store that every owner of settings reads and writes. Without an installed store an empty
// read-only one answers (every value its default).
void InstallSettingsStore(SettingsStore* store);
SettingsStore& CurrentSettingsStore();

}  // namespace Brisol
