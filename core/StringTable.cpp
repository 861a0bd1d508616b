/*
 * Chooses the interface language from an atomic override or, failing that, from locale variables
 * read once, and finds strings by a linear search of the generated table.
 */
#include "core/StringTable.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <string_view>

#include "core/StringTableData.h"

namespace Brisol {
namespace {

// 0: no override, 1: English, 2: Japanese.
std::atomic<int> g_override{0};

UiLanguage LanguageFromEnvironment()
{
    // The first variable of LC_ALL, LC_MESSAGES and LANG that is set and non-empty decides, even
    // when it does not name Japanese; for example, LC_ALL=C with LANG=ja_JP gives English.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') {
            return std::string_view(value).substr(0, 2) == "ja" ? UiLanguage::Japanese : UiLanguage::English;
        }
    }
    return UiLanguage::English;
}

}  // namespace

UiLanguage CurrentUiLanguage()
{
    switch (g_override.load()) {
    case 1:
        return UiLanguage::English;
    case 2:
        return UiLanguage::Japanese;
    default:
        // Read once, on the first call made without an override; later changes to the environment
        // are not seen.
        static const UiLanguage fromSystem = LanguageFromEnvironment();
        return fromSystem;
    }
}

void SetUiLanguageOverride(std::optional<UiLanguage> language)
{
    g_override = !language ? 0 : (*language == UiLanguage::English ? 1 : 2);
}

std::string LoadResString(unsigned id)
{
    const auto* begin = detail::kStringTable;
    const auto* end = detail::kStringTable + detail::kStringTableSize;
    // With duplicate ids, the first entry in the table wins.
    const auto* it = std::find_if(begin, end, [id](const detail::StringTableEntry& e) { return e.id == id; });
    if (it == end) {
        return {};
    }
    return CurrentUiLanguage() == UiLanguage::Japanese ? it->japanese : it->english;
}

}  // namespace Brisol
