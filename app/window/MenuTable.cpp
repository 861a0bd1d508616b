/*
 * Parses the tab-separated menu table line by line into popups. A "MENU" line opens a popup, a
 * line with a numeric id adds a command to the latest popup, and a lone "-" adds a separator. A
 * malformed line sets the error and discards everything parsed so far.
 */
#include "app/window/MenuTable.h"

#include <charconv>

namespace Brisol {

namespace {

std::vector<std::string_view> SplitTabs(std::string_view line)
{
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    // Each tab closes a field and the text after the last tab is always pushed, so "a\tb" gives
    // two fields and "a\t" gives "a" and an empty one.
    for (std::size_t tab = line.find('\t'); tab != std::string_view::npos; tab = line.find('\t', start)) {
        fields.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
    fields.push_back(line.substr(start));
    return fields;
}

// The C escapes a text may hold: \t, \n, \\ and \".
std::string Unescape(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            const char next = text[++i];
            out += next == 't' ? '\t' : next == 'n' ? '\n' : next;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

std::vector<MenuPopup> ParseMenuTable(std::string_view table, UiLanguage language, std::string& error)
{
    std::vector<MenuPopup> menus;
    // Column 0 holds the id or MENU; columns 1 and 2 hold the text in the two interface languages.
    const std::size_t column = language == UiLanguage::Japanese ? 2 : 1;
    int lineNumber = 0;
    std::size_t start = 0;
    while (start < table.size()) {
        std::size_t end = table.find('\n', start);
        if (end == std::string_view::npos) {
            end = table.size();
        }
        std::string_view line = table.substr(start, end - start);
        // After the last line, end + 1 exceeds the size and the loop ends, so a trailing newline
        // adds no empty line: "a\n" gives end 1, start 2, size 2.
        start = end + 1;
        ++lineNumber;
        // For CRLF tables, the carriage return is stripped before the blank-line and comment
        // checks.
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (line.empty() || line.front() == '#') {
            continue;
        }
        const auto fail = [&](const char* why) {
            error = "menu table line " + std::to_string(lineNumber) + ": " + why;
            return std::vector<MenuPopup>{};
        };
        if (line == "-") {
            if (menus.empty()) {
                return fail("a separator before the first menu");
            }
            // A separator is a value-initialised entry: id 0 with empty text.
            menus.back().entries.push_back({});
            continue;
        }
        const std::vector<std::string_view> fields = SplitTabs(line);
        if (fields.size() != 3) {
            return fail("three fields expected");
        }
        if (fields[0] == "MENU") {
            menus.push_back({Unescape(fields[column]), {}});
            continue;
        }
        unsigned id = 0;
        // from_chars rejects signs and leading spaces, and the end check rejects trailing
        // characters. Id 0 is refused because it marks a separator.
        const auto [end_, ec] = std::from_chars(fields[0].data(), fields[0].data() + fields[0].size(), id);
        if (ec != std::errc() || end_ != fields[0].data() + fields[0].size() || id == 0) {
            return fail("a command id expected");
        }
        if (menus.empty()) {
            return fail("a command before the first menu");
        }
        menus.back().entries.push_back({id, Unescape(fields[column])});
    }
    return menus;
}

}  // namespace Brisol
