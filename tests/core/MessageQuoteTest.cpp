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

}  // namespace
}  // namespace Brisol
