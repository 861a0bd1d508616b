/*
 * Checks QuoteForMessage and EscapeForMessage. QuoteForMessage wraps text in double quotes and
 * writes tab, newline, return, quote and backslash as C escapes. Other control bytes and stray or
 * C1 UTF-8 bytes become uppercase \xHH. Text past a limit (80 by default, or a given one) is cut
 * and marked with .... EscapeForMessage escapes likewise but adds no quotes, leaves quotes bare
 * and never cuts.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/MessageQuote.h"

namespace Brisol {
namespace {

TEST(MessageQuote, ControlBytesBecomeEscapesAndLongTextIsCut)
{
    struct Case {
        std::string text;
        std::string quoted;
    } cases[] = {
        {"abc", "\"abc\""},
        {"", "\"\""},
        {"a\tb\nc\rd", "\"a\\tb\\nc\\rd\""},
        {"\x1b[2J\x07\x7f", "\"\\x1B[2J\\x07\\x7F\""},
        {"say \"hi\" \\", "\"say \\\"hi\\\" \\\\\""},
        {"\xe8\x89\xb2 ok", "\"\xe8\x89\xb2 ok\""},  // UTF-8 is kept
        {"\xc2\x9b" "31m", "\"\\xC2\\x9B31m\""},     // a C1 control in UTF-8 is not
        {"\x9b" "31m \xff \xe8\x89", "\"\\x9B31m \\xFF \\xE8\\x89\""},
        {std::string(100, 'x'), "\"" + std::string(80, 'x') + "\"..."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QuoteForMessage(c.text), c.quoted);
    }
    EXPECT_EQ(QuoteForMessage("abcdef", 3), "\"abc\"...");
}

TEST(MessageQuote, AnEscapedNameIsOneLineWithItsQuotesAndWhole)
{
    struct Case {
        std::string text;
        std::string escaped;
    } cases[] = {
        {"plain name.vkd", "plain name.vkd"},
        {"a\nb\r\n.vkd", "a\\nb\\r\\n.vkd"},
        {"back\\slash", "back\\\\slash"},
        {"\x1b[31m\"red\"", "\\x1B[31m\"red\""},
        {"\xe8\x89\xb2\x9b", "\xe8\x89\xb2\\x9B"},
        {std::string(200, 'n'), std::string(200, 'n')},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EscapeForMessage(c.text), c.escaped);
    }
}

}  // namespace
}  // namespace Brisol
