// The two languages of the interface: the English one shows no Japanese (the string table, the menu
// table and the program's own literals), and the Japanese one shows Japanese wherever the tables
// give a word rather than a name or a symbol.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/window/MenuTable.h"
#include "core/StringTableData.h"
#include "tests/support/SourceTree.h"

namespace Brisol {
namespace {

using velkora_test::Joined;
using velkora_test::SourceFile;

// Texts shown in Japanese whatever the interface: the gamut search's failure, and the locus list
// page's bilingual row menu, whose entries carry their English in parentheses ("編集(Edit)").
bool IsFixedText(const std::string& text)
{
    if (text == "Gamutが取得できませんでした") {
        return true;
    }
    const std::size_t open = text.find('(');
    if (open == 0 || open == std::string::npos || text.back() != ')') {
        return false;
    }
    const std::string_view english = std::string_view(text).substr(open + 1, text.size() - open - 2);
    const auto printable = [](char c) { return c >= ' ' && c <= '~'; };
    const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    return std::all_of(english.begin(), english.end(), printable) &&
           std::any_of(english.begin(), english.end(), letter);
}

// Strings and menu commands that read the same in both languages: symbols and names.
const std::set<unsigned> kNeutralStrings = {13207 /* "< 50000" */, 13209 /* "2x2" */, 13210 /* "3x3" */,
                                            13211 /* "Lanczos3" */};
const std::set<unsigned> kNeutralCommands = {32856 /* " - " */};

// Kana, kanji and Japanese punctuation. The ideographic space and the full-width forms of Latin
// letters, digits and signs are left out: the system's own English texts hold a few of them as
// blanks and symbols ("Exp. :　%d-Items", "Load OK. but Get Error ：%d").
bool IsJapanese(char32_t c)
{
    return (c >= 0x3001 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) || (c >= 0x3400 && c <= 0x4DBF) ||
           (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF61 && c <= 0xFF9F);
}

// The code point of the UTF-8 sequence at `i`, moving `i` past it.
char32_t NextCodePoint(std::string_view text, std::size_t& i)
{
    const auto lead = static_cast<unsigned char>(text[i++]);
    const int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    char32_t c = more == 0 ? lead : lead & (0x3F >> more);
    for (int k = 0; k < more && i < text.size(); ++k) {
        c = (c << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
    }
    return c;
}

bool HoldsJapanese(std::string_view utf8)
{
    for (std::size_t i = 0; i < utf8.size();) {
        if (IsJapanese(NextCodePoint(utf8, i))) {
            return true;
        }
    }
    return false;
}

// The same for the body of a C string literal, whose \u and \U escapes name code points too.
bool LiteralHoldsJapanese(std::string_view body)
{
    for (std::size_t i = 0; i < body.size();) {
        if (body[i] != '\\') {
            if (IsJapanese(NextCodePoint(body, i))) {
                return true;
            }
            continue;
        }
        const char kind = i + 1 < body.size() ? body[i + 1] : '\0';
        const std::size_t digits = kind == 'u' ? 4 : kind == 'U' ? 8 : 0;
        if (digits > 0 && IsJapanese(static_cast<char32_t>(
                              std::stoul(std::string(body.substr(i + 2, digits)), nullptr, 16)))) {
            return true;
        }
        i += 2 + digits;
    }
    return false;
}

// Adjacent string literals (one text to the compiler), with the code before them: comments left
// out, earlier literals as "".
struct LiteralRun {
    int line = 0;
    std::string text;
    std::string codeBefore;
};

std::vector<LiteralRun> LiteralRuns(const std::string& source)
{
    std::vector<LiteralRun> runs;
    std::string code;
    bool inRun = false;  // nothing but blanks and comments since the last literal
    int line = 1;
    const auto countLines = [&](std::size_t from, std::size_t to) {
        line += static_cast<int>(std::count(source.begin() + static_cast<std::ptrdiff_t>(from),
                                            source.begin() + static_cast<std::ptrdiff_t>(to), '\n'));
    };
    std::size_t i = 0;
    while (i < source.size()) {
        const char c = source[i];
        if (source.compare(i, 2, "//") == 0) {
            i = std::min(source.find('\n', i), source.size());
        } else if (source.compare(i, 2, "/*") == 0) {
            const std::size_t end = std::min(source.find("*/", i + 2), source.size() - 2) + 2;
            countLines(i, end);
            i = end;
        } else if (c == '"') {
            std::size_t bodyStart = i + 1;
            std::size_t bodyEnd = 0;
            std::size_t end = 0;
            if (i > 0 && source[i - 1] == 'R') {
                const std::size_t open = source.find('(', i);
                const std::string close = ")" + source.substr(i + 1, open - i - 1) + "\"";
                bodyStart = open + 1;
                bodyEnd = source.find(close, bodyStart);
                end = bodyEnd + close.size();
            } else {
                bodyEnd = bodyStart;
                while (bodyEnd < source.size() && source[bodyEnd] != '"') {
                    bodyEnd += source[bodyEnd] == '\\' ? 2 : 1;
                }
                end = bodyEnd + 1;
            }
            const std::string body = source.substr(bodyStart, bodyEnd - bodyStart);
            if (inRun) {
                runs.back().text += body;
            } else {
                runs.push_back({line, body, code.substr(code.size() > 80 ? code.size() - 80 : 0)});
            }
            countLines(i, end);
            code += "\"\"";
            inRun = true;
            i = end;
        } else if (c == '\'' && (i == 0 || std::isalnum(static_cast<unsigned char>(source[i - 1])) == 0)) {
            std::size_t end = i + 1;
            while (end < source.size() && source[end] != '\'') {
                end += source[end] == '\\' ? 2 : 1;
            }
            code += source.substr(i, end + 1 - i);
            inRun = false;
            i = end + 1;
        } else {
            line += c == '\n' ? 1 : 0;
            inRun = inRun && std::isspace(static_cast<unsigned char>(c)) != 0;
            code += c;
            ++i;
        }
    }
    return runs;
}

// Whether the code before a literal chooses it for the Japanese interface only:
// "japanese ? literal" or "IsJapaneseUi() ? literal".
bool ChosenForJapanese(const std::string& codeBefore)
{
    constexpr const char* kSpace = " \t\n\v\f\r";
    const std::size_t mark = codeBefore.find_last_not_of(kSpace);
    if (mark == std::string::npos || mark == 0 || codeBefore[mark] != '?') {
        return false;
    }
    const std::size_t last = codeBefore.find_last_not_of(kSpace, mark - 1);
    if (last == std::string::npos) {
        return false;
    }
    for (const std::string_view choice : {std::string_view("japanese"), std::string_view("IsJapaneseUi()")}) {
        if (last + 1 < choice.size() || codeBefore.compare(last + 1 - choice.size(), choice.size(), choice) != 0) {
            continue;
        }
        const std::size_t start = last + 1 - choice.size();
        if (start == 0) {
            return true;
        }
        const char before = codeBefore[start - 1];
        const bool wordChar = std::isalnum(static_cast<unsigned char>(before)) != 0 || before == '_';
        if (before != '!' && !wordChar) {
            return true;
        }
    }
    return false;
}

// "path:line: text" for every literal with Japanese characters that the English interface can show.
std::vector<std::string> JapaneseForEnglish(const std::vector<SourceFile>& files)
{
    std::vector<std::string> found;
    for (const SourceFile& file : files) {
        for (const LiteralRun& run : LiteralRuns(file.text)) {
            const bool shownInEnglish = !ChosenForJapanese(run.codeBefore) && !IsFixedText(run.text);
            if (shownInEnglish && LiteralHoldsJapanese(run.text)) {
                found.push_back(file.path + ":" + std::to_string(run.line) + ": " + run.text);
            }
        }
    }
    return found;
}

TEST(InterfaceLanguage, FindsJapaneseLiteralsThatTheEnglishInterfaceShows)
{
    const std::vector<SourceFile> files = {
        {"dialogs/Page.cpp", "// 注釈 \"書き\"\n"
                             "std::string A(bool japanese) { return japanese ? \"日本語\" \"続き\" : \"English\"; }\n"
                             "std::string B() { return (IsJapaneseUi() ? \"はい\" : \"yes\"); }\n"
                             "std::string C() { return \"上書き\"; }\n"},
        {"model/Figure.cpp", "/* 説明\n   \"いいえ\" */\n"
                             "auto d = !IsJapaneseUi() ? \"逆\" : \"reversed\";\n"
                             "auto e = japanese ? \"English\" : \"取り違え\";\n"
                             "auto f = \"\\u3042\"; auto g = R\"x(生\")x\";\n"
                             "char h = '\"'; auto i = \"Gamutが取得できませんでした\";\n"
                             "auto j = \"Get Error \\uFF1A%d\"; auto k = \"Exp. :　%d\" \"-Items\";\n"
                             "auto l = notjapanese ? \"違う\" : \"other\";\n"
                             "auto m = {\"編集(Edit)\", \"削除(削除)\", \"(Copy)コピー\"};\n"},
    };
    const std::vector<std::string> expected = {
        "dialogs/Page.cpp:4: 上書き",      "model/Figure.cpp:3: 逆", "model/Figure.cpp:4: 取り違え",
        "model/Figure.cpp:5: \\u3042",    "model/Figure.cpp:5: 生\"", "model/Figure.cpp:8: 違う",
        "model/Figure.cpp:9: 削除(削除)", "model/Figure.cpp:9: (Copy)コピー",
    };
    EXPECT_EQ(JapaneseForEnglish(files), expected);
}

// "path:line: text" for every button, check box, radio button, group box or label whose text is an
// English word written into the code, which the Japanese interface would show in English ("Form%1"
// and "Form %1" number a form and stay).
std::vector<std::string> EnglishOnlyCaptions(const std::vector<SourceFile>& files)
{
    static const std::regex caption(
        R"re((?:QPushButton|QCheckBox|QRadioButton|QGroupBox|QLabel)\(QStringLiteral\("([^"]*)"\))re");
    static const std::regex word("[a-z]{2}");
    static const std::set<std::string> numbered = {"Form%1", "Form %1"};
    std::vector<std::string> found;
    for (const SourceFile& file : files) {
        for (auto it = std::sregex_iterator(file.text.begin(), file.text.end(), caption); it != std::sregex_iterator();
             ++it) {
            const std::string text = (*it)[1].str();
            if (!numbered.contains(text) && std::regex_search(text, word)) {
                const auto line = std::count(file.text.begin(), file.text.begin() + it->position(), '\n') + 1;
                found.push_back(file.path + ":" + std::to_string(line) + ": " + text);
            }
        }
    }
    return found;
}

TEST(InterfaceLanguage, FindsCaptionsWordedInEnglishOnly)
{
    const std::vector<SourceFile> files = {
        {"dialogs/qt/Page.cpp", "auto* a = new QPushButton(QStringLiteral(\"Cancel\"), this);\n"
                                "auto* b = new QPushButton(QStringLiteral(\"OK\"), this);\n"
                                "auto* c = new QPushButton(QStringLiteral(\"Form%1\").arg(1), this);\n"
                                "auto* d = new QPushButton(Text(kCancel), this);\n"
                                "auto* e = new QCheckBox(QStringLiteral(\"Bold\"), this);\n"
                                "auto* f = new QRadioButton(QStringLiteral(\"Form %1\").arg(2), this);\n"
                                "auto* g = new QGroupBox(QStringLiteral(\"Matching Fieald\"), this);\n"
                                "auto* h = new QLabel(QStringLiteral(\"x y\"), this);\n"
                                "auto* i = new QLabel(QStringLiteral(\"Number\\n       > 1\"), this);\n"
                                "auto* j = new QRadioButton(QStringLiteral(\"Auto\"), this);\n"},
    };
    EXPECT_EQ(EnglishOnlyCaptions(files),
              (std::vector<std::string>{"dialogs/qt/Page.cpp:1: Cancel", "dialogs/qt/Page.cpp:5: Bold",
                                        "dialogs/qt/Page.cpp:7: Matching Fieald",
                                        "dialogs/qt/Page.cpp:9: Number\\n       > 1", "dialogs/qt/Page.cpp:10: Auto"}));
    const std::vector<std::string> found = EnglishOnlyCaptions(velkora_test::ReadProgramSources(VELKORA_SOURCE_DIR));
    EXPECT_TRUE(found.empty()) << Joined(found);
}

TEST(InterfaceLanguage, TheProgramsLiteralsShowJapaneseOnlyInTheJapaneseInterface)
{
    const std::vector<std::string> found = JapaneseForEnglish(velkora_test::ReadProgramSources(VELKORA_SOURCE_DIR));
    EXPECT_TRUE(found.empty()) << Joined(found);
}

TEST(InterfaceLanguage, TheStringTableGivesEachLanguageItsOwnText)
{
    std::vector<std::string> found;
    for (std::size_t i = 0; i < detail::kStringTableSize; ++i) {
        const detail::StringTableEntry& entry = detail::kStringTable[i];
        if (HoldsJapanese(entry.english)) {
            found.push_back(std::to_string(entry.id) + " in English: " + entry.english);
        }
        if (!HoldsJapanese(entry.japanese) && !kNeutralStrings.contains(entry.id)) {
            found.push_back(std::to_string(entry.id) + " in Japanese: " + entry.japanese);
        }
    }
    EXPECT_TRUE(found.empty()) << Joined(found);
}

TEST(InterfaceLanguage, TheMenusGiveEachLanguageItsOwnText)
{
    std::ifstream in(std::filesystem::path(VELKORA_SOURCE_DIR) / "resources" / "menus.tsv");
    std::stringstream table;
    table << in.rdbuf();
    std::string error;
    const std::vector<MenuPopup> english = ParseMenuTable(table.str(), UiLanguage::English, error);
    const std::vector<MenuPopup> japanese = ParseMenuTable(table.str(), UiLanguage::Japanese, error);
    ASSERT_EQ(error, "");
    ASSERT_EQ(english.size(), japanese.size());
    std::vector<std::string> found;
    const auto check = [&found](const std::string& englishText, const std::string& japaneseText, unsigned id) {
        if (HoldsJapanese(englishText)) {
            found.push_back("in English: " + englishText);
        }
        if (!HoldsJapanese(japaneseText) && !kNeutralCommands.contains(id)) {
            found.push_back("in Japanese: " + japaneseText);
        }
    };
    for (std::size_t m = 0; m < english.size(); ++m) {
        check(english[m].text, japanese[m].text, 0);
        for (std::size_t e = 0; e < english[m].entries.size(); ++e) {
            if (english[m].entries[e].id != 0) {
                check(english[m].entries[e].text, japanese[m].entries[e].text, english[m].entries[e].id);
            }
        }
    }
    EXPECT_TRUE(found.empty()) << Joined(found);
}

}  // namespace
}  // namespace Brisol
