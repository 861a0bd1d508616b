#pragma once
// The program's string table in English and Japanese, looked up by id.
#include <optional>
#include <string>

namespace Brisol {

enum class UiLanguage { English, Japanese };

// The language of the user interface: Japanese when the system locale names "ja*", English
// otherwise, unless a test or an option has set an override.
UiLanguage CurrentUiLanguage();
void SetUiLanguageOverride(std::optional<UiLanguage> language);

// The text of string `id` in the current language (UTF-8); empty when the table has no such id.
std::string LoadResString(unsigned id);

}  // namespace Brisol
