#pragma once
// The main window's menu bar as a table (resources/menus.tsv): top-level menus in bar order, each
// with its commands and separators, in the interface language.
#include <string>
#include <string_view>
#include <vector>

#include "core/StringTable.h"

namespace Brisol {

struct MenuEntry {
    unsigned id = 0;  // 0: a separator
    std::string text;
};

struct MenuPopup {
    std::string text;
    std::vector<MenuEntry> entries;
};

// Reads the table's text. On a malformed line answers nothing and names the line in `error`.
std::vector<MenuPopup> ParseMenuTable(std::string_view table, UiLanguage language, std::string& error);

}  // namespace Brisol
