/*
 * Layers pending writes over a backing store. The Set functions turn values into text and put them
 * in a pending map. Reads look there first and then ask the backend, and Save hands the whole
 * pending map to WriteStored, clearing it only on success. A process-wide pointer selects the
 * store, and a static read-only memory store answers when none is installed.
 */
#include "platform/SettingsStore.h"

#include <atomic>
#include <charconv>

#include "platform/MemorySettingsStore.h"

namespace Brisol {

std::optional<int> ParseSettingsInt(std::string_view text)
{
    // from_chars accepts '-' but not '+', so a leading '+' is stripped first: "+12" gives 12, and
    // a lone "+" becomes empty and fails.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, 10);
    // Partial or padded input fails (" 12", "12x"), and a value out of int range fails instead of
    // being clamped.
    if (text.empty() || error != std::errc{} || stop != end) {
        return std::nullopt;
    }
    return value;
}

std::string ToHexText(std::span<const unsigned char> bytes)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const unsigned char byte : bytes) {
        // The high nibble comes first: byte 171 gives 171 >> 4 = 10 and 171 & 15 = 11, so "AB".
        text.push_back(kDigits[byte >> 4]);
        text.push_back(kDigits[byte & 0x0F]);
    }
    return text;
}

std::optional<std::vector<unsigned char>> FromHexText(std::string_view text)
{
    // Odd lengths fail; empty text gives an empty vector, not nothing.
    if (text.size() % 2 != 0) {
        return std::nullopt;
    }
    std::vector<unsigned char> bytes(text.size() / 2);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char* pair = text.data() + 2 * i;
        unsigned value = 0;
        // Each pair is parsed on its own. A pair like "A " stops after one digit and fails, while
        // lower-case "ab" still reads as 171.
        const auto [stop, error] = std::from_chars(pair, pair + 2, value, 16);
        if (error != std::errc{} || stop != pair + 2) {
            return std::nullopt;
        }
        bytes[i] = static_cast<unsigned char>(value);
    }
    return bytes;
}

std::optional<std::string> SettingsStore::Read(std::string_view section, std::string_view key) const
{
    // A pending value wins over the stored one, so a value set before Save reads back at once.
    const auto found = pending_.find({std::string(section), std::string(key)});
    if (found != pending_.end()) {
        return found->second;
    }
    return ReadStored(section, key);
}

void SettingsStore::Write(std::string_view section, std::string_view key, std::string text)
{
    pending_[{std::string(section), std::string(key)}] = std::move(text);
}

int SettingsStore::GetInt(std::string_view section, std::string_view key, int defaultValue) const
{
    const std::optional<std::string> text = Read(section, key);
    // Text that is present but does not parse gets the default, just as an absent value does.
    const std::optional<int> value = text ? ParseSettingsInt(*text) : std::nullopt;
    return value.value_or(defaultValue);
}

std::string SettingsStore::GetText(std::string_view section, std::string_view key, std::string_view defaultValue) const
{
    std::optional<std::string> text = Read(section, key);
    return text ? std::move(*text) : std::string(defaultValue);
}

std::vector<unsigned char> SettingsStore::GetBinary(std::string_view section, std::string_view key) const
{
    const std::optional<std::string> text = Read(section, key);
    std::optional<std::vector<unsigned char>> bytes = text ? FromHexText(*text) : std::nullopt;
    // Absent or malformed values both give an empty vector, which cannot be told apart from a
    // stored empty value.
    return bytes ? std::move(*bytes) : std::vector<unsigned char>{};
}

void SettingsStore::SetInt(std::string_view section, std::string_view key, int value)
{
    Write(section, key, std::to_string(value));
}

void SettingsStore::SetText(std::string_view section, std::string_view key, std::string_view value)
{
    Write(section, key, std::string(value));
}

void SettingsStore::SetBinary(std::string_view section, std::string_view key, std::span<const unsigned char> bytes)
{
    Write(section, key, ToHexText(bytes));
}

bool SettingsStore::Save()
{
    // A read-only store keeps its values pending, so they still read back. With nothing pending,
    // the backend is not called.
    if (readOnly_ || pending_.empty()) {
        return true;
    }
    if (!WriteStored(pending_)) {
        return false;
    }
    // Pending values are cleared only after a successful write, so a failed Save keeps them for
    // another try.
    pending_.clear();
    return true;
}

namespace {

std::atomic<SettingsStore*> g_installed{nullptr};

}  // namespace

void InstallSettingsStore(SettingsStore* store) { g_installed.store(store); }

SettingsStore& CurrentSettingsStore()
{
    SettingsStore* store = g_installed.load();
    if (store != nullptr) {
        return *store;
    }
    // This function-local static is built on the first call. Being read-only, it takes Sets into
    // memory but never writes them.
    static MemorySettingsStore fallback(true);
    return fallback;
}

}  // namespace Brisol
