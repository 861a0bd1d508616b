/*
 * Drives the QoTextFile reader over in-memory text (kMemoryText) and over files, checking how
 * bytes become tokens, numbers, quoted strings, fields and lines. The reader keeps state between
 * calls: a position that can hold one character given back, the current Token() and TokenLine(),
 * and a short list of error codes, so most tests call methods in a set order and check what the
 * next call sees. Limits are tested at their edges, and paths that are missing or not regular
 * files read as empty data with an OpenError text.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "core/QoTextFile.h"

namespace Brisol {
namespace {

// NextToken returns the token's length, so the loop stops at the end of the data and also at the
// first over-long token, which yields 0.
std::vector<std::string> Tokens(QoTextFile& reader)
{
    std::vector<std::string> tokens;
    while (reader.NextToken() > 0) {
        tokens.push_back(reader.Token());
    }
    return tokens;
}

std::vector<std::string> Tokens(std::string_view text)
{
    QoTextFile reader(text, QoTextFile::kMemoryText);
    return Tokens(reader);
}

class TempFile {
public:
    // The path joins the run's random seed and the current test's name; binary mode writes CR LF
    // pairs exactly as given, and the destructor deletes the file.
    explicit TempFile(const std::string& content)
        : path_(std::filesystem::temp_directory_path() /
                ("velkora_tok_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name()))
    {
        std::ofstream(path_, std::ios::binary) << content;
    }
    ~TempFile() { std::filesystem::remove(path_); }
    std::string Path() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

using Strings = std::vector<std::string>;

TEST(QoTextFile, SeparatorsAndComments)
{
    struct Case {
        std::string text;
        Strings tokens;
    };
    const std::vector<Case> cases = {
        {"a,b  c\td", {"a", "b", "c", "d"}},
        {"12 # note\r\n34", {"12", "34"}},
        {"12 # note\n34\r\n56", {"12", "34", "56"}},  // a '#' comment ends at LF too
        {"1/*x*/2", {"1/*x*/2"}},                     // no comment inside a token
        {"1 /*x*/ 2", {"1", "2"}},
        {"1 /*/ 2", {"1", "2"}},  // slash, star, slash is a whole comment
        {"a /* x */ /* y */b", {"a", "b"}},
        {"# only a comment", {}},
        {"a /* never closed", {"a"}},
        {"x / y", {"x", "/", "y"}},  // a lone slash is a character
        {"p?q", {"p", "q"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Tokens(c.text), c.tokens) << c.text;
    }
}

TEST(QoTextFile, MultiByteNamesAreNeverCutAtTheirBytes)
{
    // Shift-JIS "あ" (0x82 0xA0) and UTF-8 "表" (E8 A1 A8, whose last byte is no separator either).
    EXPECT_EQ(Tokens("\x82\xa0 1"), (Strings{"\x82\xa0", "1"}));
    EXPECT_EQ(Tokens("\xe8\xa1\xa8\xe7\xa4\xba 1"), (Strings{"\xe8\xa1\xa8\xe7\xa4\xba", "1"}));
    // 0x89 would be TAB and 0x8A LF if the test were on signed bytes.
    EXPECT_EQ(Tokens("a\x89\x8a"), (Strings{"a\x89\x8a"}));
}

TEST(QoTextFile, NumberTokensConvertWholeOrNotAtAll)
{
    using N = NumberToken;
    struct Case {
        const char* token;
        NumberToken reading;  // a number only when it converts whole and lies within double's range
        double value;
    };
    // 'D' or 'd' works as the exponent mark. A subnormal such as 1e-310 still counts as a number,
    // while 1e-400, which would round to zero, is out of range like 1e999. Hex, 'inf' and any
    // leftover byte make it no number.
    const Case cases[] = {
        {"1.5E-3", N::Number, 1.5e-3},    {"+2", N::Number, 2.0},         {"1D5", N::Number, 1e5},
        {"2d-1", N::Number, 0.2},         {"-.5", N::Number, -0.5},       {"--", N::NotNumber, 0.0},
        {"0x1F", N::NotNumber, 0.0},      {"1.2.3", N::NotNumber, 0.0},   {"1e", N::NotNumber, 0.0},
        {"+-1", N::NotNumber, 0.0},       {"1e999", N::OutOfRange, 0.0},  {"+", N::NotNumber, 0.0},
        {"abc", N::NotNumber, 0.0},       {"1-2", N::NotNumber, 0.0},     {"007", N::Number, 7.0},
        {"6.0221e23", N::Number, 6.0221e23}, {"1e-310", N::Number, 1e-310}, {"-1e400", N::OutOfRange, 0.0},
        {"+1D400", N::OutOfRange, 0.0},   {"1e-400", N::OutOfRange, 0.0}, {"1e400x", N::NotNumber, 0.0},
        {"inf", N::NotNumber, 0.0},
    };
    for (const Case& c : cases) {
        QoTextFile reader(c.token, QoTextFile::kMemoryText);
        // The value starts at -1, so the expected 0.0 shows that each failed conversion,
        // out-of-range included, clears it; ReadDouble only says yes or no, ReadNumber tells the
        // kind.
        double value = -1.0;
        EXPECT_EQ(reader.ReadDouble(value), c.reading == N::Number) << c.token;
        EXPECT_DOUBLE_EQ(value, c.value) << c.token;
        value = -1.0;
        EXPECT_EQ(QoTextFile::ReadNumber(c.token, value), c.reading) << c.token;
        EXPECT_DOUBLE_EQ(value, c.value) << c.token;
    }
    // NextNumberToken splits at the comma and returns false once the data runs out.
    QoTextFile commaList("1,5", QoTextFile::kMemoryText);
    EXPECT_TRUE(commaList.NextNumberToken());
    EXPECT_EQ(commaList.Token(), "1");
    EXPECT_TRUE(commaList.NextNumberToken());
    EXPECT_EQ(commaList.Token(), "5");
    EXPECT_FALSE(commaList.NextNumberToken());
}

TEST(QoTextFile, IntegersConvertWholeWithinRange)
{
    struct Case {
        const char* token;
        int base;
        bool ok;
        int value;
    };
    // Base 0 follows C prefixes, 0x for hex and a leading 0 for octal, so 08 is refused; base 10
    // reads 0255 as 255 and refuses 0x10. The range is a 32-bit int's: 2147483647 passes, one more
    // fails.
    const Case cases[] = {
        {"12", 0, true, 12},          {"0x1F", 0, true, 31},          {"010", 0, true, 8},
        {"-5", 0, true, -5},          {"+7", 0, true, 7},             {"0", 0, true, 0},
        {"08", 0, false, 0},          {"0x", 0, false, 0},            {"1.5", 0, false, 0},
        {"12abc", 0, false, 0},       {"-", 0, false, 0},             {"--1", 0, false, 0},
        {"2147483647", 0, true, 2147483647}, {"2147483648", 0, false, 0}, {"-2147483648", 0, true, -2147483647 - 1},
        {"99999999999999999999999", 0, false, 0}, {"0255", 10, true, 255}, {"0x10", 10, false, 0},
    };
    for (const Case& c : cases) {
        // A failed parse sets the value to 0, as the cases with ok false expect.
        int value = -1;
        EXPECT_EQ(QoTextFile::ParseInt(c.token, value, c.base), c.ok) << c.token;
        EXPECT_EQ(value, c.value) << c.token;
    }
    QoTextFile reader("0x10 name", QoTextFile::kMemoryText);
    int value = 0;
    // ReadInt applies the same prefix rules to the next token, so 0x10 gives 16; the word name
    // after it makes this call and the next one return false.
    EXPECT_TRUE(reader.ReadInt(value));
    EXPECT_EQ(value, 16);
    EXPECT_FALSE(reader.ReadInt(value));
    EXPECT_FALSE(reader.ReadInt(value));
}

TEST(QoTextFile, TokenCapacityOverMemoryAndFile)
{
    for (const bool fromFile : {false, true}) {
        const std::size_t capacity = fromFile ? QoTextFile::kFileCapacity : QoTextFile::kMemoryCapacity;
        // A token of exactly the capacity is taken whole; one byte more is an error.
        const std::string fits(capacity, '7');
        const std::string tooLong(capacity + 1, '8');
        const std::string text = fits + " " + tooLong + " 5";
        TempFile file(text);
        QoTextFile memoryReader(text, QoTextFile::kMemoryText);
        QoTextFile fileReader(file.Path());
        // Both readers are built on each pass; fromFile picks the one that is read.
        QoTextFile& reader = fromFile ? fileReader : memoryReader;
        ASSERT_TRUE(reader.IsOpen());
        EXPECT_EQ(reader.NextToken(), capacity);
        EXPECT_EQ(reader.ErrorCodeCount(), 0);
        // The over-long token is not returned cut short: the length is 0 and one kErrorTooLong is
        // logged.
        EXPECT_EQ(reader.NextToken(), 0U);
        ASSERT_EQ(reader.ErrorCodeCount(), 1);
        EXPECT_EQ(reader.ErrorCode(0), QoTextFile::kErrorTooLong);
        // The rest of the over-long token is skipped, never read as a value of its own.
        double value = 0.0;
        EXPECT_TRUE(reader.ReadDouble(value));
        EXPECT_EQ(value, 5.0);
    }
}

TEST(QoTextFile, ReadsAcrossBufferRefillsAndPushesBackAtABoundary)
{
    // The quote test pushes back the first character of a refilled buffer.
    std::string text(QoTextFile::kFileCapacity - 1, ' ');
    text += "x\"q\"";
    TempFile file(text);
    QoTextFile reader(file.Path());
    // ReadQuoted finds x where a quote should be, so it fails with x in Token() and gives the byte
    // back; NextToken then reads the whole 4-byte token, inner quotes included.
    EXPECT_FALSE(reader.ReadQuoted());
    EXPECT_EQ(reader.Token(), "x");
    EXPECT_EQ(reader.NextToken(), 4U);
    EXPECT_EQ(reader.Token(), "x\"q\"");

    std::string many;
    for (int i = 0; i < 3000; ++i) {
        // Every seventh number ends in CR LF, the rest in a tab: 14319 bytes in all, which must
        // read back as 0 to 2999 in order with nothing lost where the buffer is refilled.
        many += std::to_string(i) + (i % 7 == 0 ? "\r\n" : "\t");
    }
    TempFile big(many);
    QoTextFile bigReader(big.Path());
    double value = 0.0;
    int count = 0;
    while (bigReader.ReadDouble(value)) {
        EXPECT_EQ(value, count);
        ++count;
    }
    EXPECT_EQ(count, 3000);
}

TEST(QoTextFile, ErrorListKeepsTheFirstNine)
{
    QoTextFile reader("", QoTextFile::kMemoryText);
    char c = 'z';
    for (int i = 0; i < 10; ++i) {
        // Each read past the end fails and logs kErrorEndOfData until nine codes are kept; the
        // tenth is dropped, and asking for code 9 gives 0.
        EXPECT_FALSE(reader.NextNonBlankChar(c));
    }
    // A failed NextNonBlankChar sets the character to NUL.
    EXPECT_EQ(c, '\0');
    EXPECT_EQ(reader.ErrorCodeCount(), 9);
    EXPECT_EQ(reader.ErrorCode(8), QoTextFile::kErrorEndOfData);
    EXPECT_EQ(reader.ErrorCode(9), 0);
    std::string text = "kept";
    // On failure ReadString empties the caller's string; with the list full no code is added.
    EXPECT_FALSE(reader.ReadString(text, 10));
    EXPECT_EQ(text, "");
    EXPECT_EQ(reader.ErrorCodeCount(), 9);
}

TEST(QoTextFile, ReadStringChecksTheCallersSize)
{
    QoTextFile reader("abcd ab", QoTextFile::kMemoryText);
    std::string text;
    // With a size of 3 the 4-byte abcd is refused and passed over, so the next call gets the
    // 2-byte ab; the third finds no token and logs kErrorNoToken as the second code.
    EXPECT_FALSE(reader.ReadString(text, 3));
    EXPECT_EQ(reader.ErrorCode(0), QoTextFile::kErrorTooLong);
    EXPECT_TRUE(reader.ReadString(text, 3));
    EXPECT_EQ(text, "ab");
    EXPECT_FALSE(reader.ReadString(text, 3));
    EXPECT_EQ(reader.ErrorCode(1), QoTextFile::kErrorNoToken);
}

TEST(QoTextFile, QuotedTextKeepsCommentMarksAndSeparators)
{
    QoTextFile reader(R"( "Panel #2" "a/*b" , "x, y?"  "open)", QoTextFile::kMemoryText);
    EXPECT_TRUE(reader.ReadQuoted());
    EXPECT_EQ(reader.Token(), "Panel #2");
    EXPECT_TRUE(reader.ReadQuoted());
    EXPECT_EQ(reader.Token(), "a/*b");
    EXPECT_TRUE(reader.ReadQuoted());
    EXPECT_EQ(reader.Token(), "x, y?");
    EXPECT_FALSE(reader.ReadQuoted());  // no closing quote
    // The failed read consumed the unclosed text, so the reader is at the end.
    EXPECT_TRUE(reader.AtEnd());

    QoTextFile bare("name 2", QoTextFile::kMemoryText);
    EXPECT_FALSE(bare.ReadQuoted());
    EXPECT_EQ(bare.Token(), "n");
    EXPECT_EQ(bare.NextToken(), 4U);  // the character was left to be read again
    EXPECT_EQ(bare.Token(), "name");

    const std::string longName = "\"" + std::string(150, 'q') + "\" 3";
    QoTextFile tooLong(longName, QoTextFile::kMemoryText);
    // 150 bytes between quotes exceed the quoted limit; the whole quoted text is skipped, so the
    // next read gets 3.
    EXPECT_FALSE(tooLong.ReadQuoted());
    EXPECT_EQ(tooLong.ErrorCode(0), QoTextFile::kErrorTooLong);
    double value = 0.0;
    EXPECT_TRUE(tooLong.ReadDouble(value));
    EXPECT_EQ(value, 3.0);
}

TEST(QoTextFile, FindHeaderTagLeavesTheVersionNext)
{
    QoTextFile reader("# comment\nxxVelkoraZ 1", QoTextFile::kMemoryText);
    // The tag is found inside xxVelkoraZ after a comment line, and the reader then stands on the
    // byte after it; the 6-byte Velkor is not enough.
    ASSERT_TRUE(reader.FindHeaderTag());
    char version = 0;
    ASSERT_TRUE(reader.NextNonBlankChar(version));
    EXPECT_EQ(version, 'Z');
    QoTextFile missing("Velkor", QoTextFile::kMemoryText);
    EXPECT_FALSE(missing.FindHeaderTag());
}

TEST(QoTextFile, ReadLine)
{
    QoTextFile reader("first # not a comment\r\n\r\n  third\nlast", QoTextFile::kMemoryText);
    std::string line;
    ASSERT_TRUE(reader.ReadLine(line, 100, false));
    EXPECT_EQ(line, "first # not a comment");
    ASSERT_TRUE(reader.ReadLine(line, 100, true));  // the LF of the CR LF pair
    EXPECT_EQ(line, "");
    ASSERT_TRUE(reader.ReadLine(line, 100, false));  // blank lines and leading blanks passed over
    EXPECT_EQ(line, "third");
    ASSERT_TRUE(reader.ReadLine(line, 100, false));
    EXPECT_EQ(line, "last");
    EXPECT_FALSE(reader.ReadLine(line, 100, false));  // no data: no endless loop of empty lines

    QoTextFile longLine("abcdef\nxy", QoTextFile::kMemoryText);
    // With a limit of 4 the 6-byte line fails but keeps its first 4 bytes, logs kErrorTooLong, and
    // the rest of the line is dropped, so the next call starts at xy.
    EXPECT_FALSE(longLine.ReadLine(line, 4, true));
    EXPECT_EQ(line, "abcd");
    EXPECT_EQ(longLine.ErrorCode(0), QoTextFile::kErrorTooLong);
    ASSERT_TRUE(longLine.ReadLine(line, 4, true));
    EXPECT_EQ(line, "xy");
}

TEST(QoTextFile, ReadFieldEnds)
{
    struct Step {
        FieldEnd end;
        std::string field;
    };
    struct Case {
        std::string text;
        std::vector<Step> steps;
    };
    const std::vector<Case> cases = {
        {"1,,2", {{FieldEnd::Separator, "1"}, {FieldEnd::EmptyField, ""}, {FieldEnd::LineEnd, "2"}}},
        {"1\t2\r\n3", {{FieldEnd::Separator, "1"}, {FieldEnd::LineEnd, "2"}, {FieldEnd::LineEnd, "3"}}},
        {"1\n2", {{FieldEnd::LineEnd, "1"}, {FieldEnd::LineEnd, "2"}, {FieldEnd::EmptyLine, ""}}},
        {"1 , 2", {{FieldEnd::Separator, "1"}, {FieldEnd::LineEnd, "2"}}},
        {"a#b /*c\n\n", {{FieldEnd::Separator, "a#b"}, {FieldEnd::LineEnd, "/*c"}, {FieldEnd::EmptyLine, ""}}},
        {"1\n\r2", {{FieldEnd::LineEnd, "1"}, {FieldEnd::LineEnd, "2"}}},
    };
    for (const Case& c : cases) {
        QoTextFile reader(c.text, QoTextFile::kMemoryText);
        for (const Step& step : c.steps) {
            EXPECT_EQ(reader.ReadField(), step.end) << c.text;
            EXPECT_EQ(reader.Token(), step.field) << c.text;
        }
    }
    // A 101-byte field is too long; the rest of its line, ,5, is dropped and the next field is 7
    // on the following line.
    QoTextFile tooLong(std::string(101, '1') + ",5\n7", QoTextFile::kMemoryText);
    EXPECT_EQ(tooLong.ReadField(), FieldEnd::TooLong);
    EXPECT_EQ(tooLong.ErrorCode(0), QoTextFile::kErrorTooLong);
    EXPECT_EQ(tooLong.ReadField(), FieldEnd::LineEnd);  // the rest of the broken line is skipped
    EXPECT_EQ(tooLong.Token(), "7");
}

TEST(QoTextFile, AFieldThatStopsAtATabKeepsSpacesCommasAndQuestionMarks)
{
    struct Step {
        FieldStop stop;
        FieldEnd end;
        std::string field;
    };
    struct Case {
        std::string text;
        std::vector<Step> steps;
    };
    const auto tab = FieldStop::Tab;
    const auto blank = FieldStop::Blank;
    // With the Tab stop a field runs to a tab or line end, keeping spaces, commas and '?', with
    // blanks trimmed at both ends; in the second case the Blank read after it passes over the
    // extra tab.
    const std::vector<Case> cases = {
        {"Adobe RGB\t0.64 0.33",
         {{tab, FieldEnd::Separator, "Adobe RGB"},
          {blank, FieldEnd::Separator, "0.64"},
          {blank, FieldEnd::LineEnd, "0.33"}}},
        {"  Smith, J. ?  \t\t1\r\n2", {{tab, FieldEnd::Separator, "Smith, J. ?"}, {blank, FieldEnd::LineEnd, "1"},
                                        {tab, FieldEnd::LineEnd, "2"}}},
        {",a b\nc", {{tab, FieldEnd::LineEnd, ",a b"}, {tab, FieldEnd::LineEnd, "c"}}},
        {"\r\nx", {{tab, FieldEnd::EmptyLine, ""}, {tab, FieldEnd::LineEnd, "x"}}},
    };
    for (const Case& c : cases) {
        QoTextFile reader(c.text, QoTextFile::kMemoryText);
        for (const Step& step : c.steps) {
            EXPECT_EQ(reader.ReadField(step.stop), step.end) << c.text;
            EXPECT_EQ(reader.Token(), step.field) << c.text;
        }
    }
    // An over-long Tab field drops the rest of its line, b and c included, so the next field is d.
    QoTextFile tooLong(std::string(101, 'a') + " b\tc\nd", QoTextFile::kMemoryText);
    EXPECT_EQ(tooLong.ReadField(tab), FieldEnd::TooLong);
    EXPECT_EQ(tooLong.ReadField(tab), FieldEnd::LineEnd);
    EXPECT_EQ(tooLong.Token(), "d");
}

TEST(QoTextFile, TabAheadInLineLooksPastTheLeadingBlanksToTheLineEnd)
{
    struct Case {
        const char* text;
        bool tab;
    };
    // Blanks, tabs among them, are passed over at the start; the answer is true only when a tab
    // follows later on the same line, a CR or LF ending the search. Commas and '?' do not count.
    const Case cases[] = {
        {"Set A\t1", true}, {"  \t Set A\t1", true}, {"\tSet A 1", false}, {"a b\nc\td", false},
        {"a b\rc\td", false}, {"", false},       {"a,b?c", false},
    };
    for (const Case& c : cases) {
        const QoTextFile reader(c.text, QoTextFile::kMemoryText);
        EXPECT_EQ(reader.TabAheadInLine(), c.tab) << c.text;
    }
    // Asked at the start of each line, past what was read; a character given back counts.
    QoTextFile reader("a b\r\nc d\te", QoTextFile::kMemoryText);
    EXPECT_FALSE(reader.TabAheadInLine());
    EXPECT_EQ(reader.ReadField(), FieldEnd::Separator);
    EXPECT_EQ(reader.ReadField(), FieldEnd::LineEnd);
    EXPECT_TRUE(reader.TabAheadInLine());
    EXPECT_FALSE(reader.NextStartsNumber());  // gives "c" back
    EXPECT_TRUE(reader.TabAheadInLine());
}

TEST(QoTextFile, AMissingFileReadsAsEmptyData)
{
    // /dev/zero never ends and /tmp is a folder; neither is opened.
    for (const char* notAFile : {"/dev/zero", "/tmp"}) {
        QoTextFile reader(notAFile);
        EXPECT_FALSE(reader.IsOpen()) << notAFile;
        EXPECT_FALSE(reader.FindHeaderTag()) << notAFile;  // and returns at once
    }

    QoTextFile reader("/nonexistent/velkora/file.vkd");
    EXPECT_FALSE(reader.IsOpen());
    // OpenErrorIsMissing tells a missing path from one refused for its kind; either way the reader
    // acts as empty data, and ReadField reports an empty line.
    EXPECT_TRUE(reader.OpenErrorIsMissing());
    EXPECT_EQ(reader.OpenError(), "No such file or directory");
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(reader.NextToken(), 0U);
    EXPECT_FALSE(reader.FindHeaderTag());
    EXPECT_EQ(reader.ReadField(), FieldEnd::EmptyLine);
}

TEST(QoTextFile, FilesThatAreNoDataAreRefusedBeforeTheyAreOpened)
{
    // A FIFO without a writer would block an open for reading.
    const std::filesystem::path fifo = std::filesystem::temp_directory_path() /
                                       ("velkora_fifo_" + std::to_string(::getpid()));
    // A FIFO left by an earlier run with the same process id would make mkfifo fail, so it is
    // removed first.
    std::filesystem::remove(fifo);
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        std::string path;
        const char* error;
    } cases[] = {
        {fifo.string(), "Not a regular file (a FIFO)"},
        {"/dev/null", "Not a regular file (a device)"},
        {"/tmp", "Is a directory"},
    };
    for (const Case& c : cases) {
        QoTextFile reader(c.path);
        EXPECT_FALSE(reader.IsOpen()) << c.path;
        EXPECT_FALSE(reader.OpenErrorIsMissing()) << c.path;
        EXPECT_EQ(reader.OpenError(), c.error);
    }
    std::filesystem::remove(fifo);
    TempFile file("x");
    QoTextFile open(file.Path());
    EXPECT_TRUE(open.IsOpen());
    EXPECT_EQ(open.OpenError(), "");
}

TEST(QoTextFile, TokensKnowTheirLine)
{
    // LF, CR LF and a lone CR each end a line; comments and quoted text count theirs.
    QoTextFile reader("a\nb\r\nc\rd # x\n/* \n\n */ e \"q\nr\" f\n\n  g", QoTextFile::kMemoryText);
    struct Step {
        const char* token;
        int line;
    } steps[] = {{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}, {"e", 7}};
    for (const Step& step : steps) {
        ASSERT_GT(reader.NextToken(), 0U);
        EXPECT_EQ(reader.Token(), step.token);
        EXPECT_EQ(reader.TokenLine(), step.line) << step.token;
    }
    ASSERT_TRUE(reader.ReadQuoted());
    EXPECT_EQ(reader.TokenLine(), 7);
    ASSERT_GT(reader.NextToken(), 0U);
    EXPECT_EQ(reader.TokenLine(), 8);
    EXPECT_FALSE(reader.NextStartsNumber());
    EXPECT_EQ(reader.NextToken(), 1U);
    EXPECT_EQ(reader.TokenLine(), 10);
}

TEST(QoTextFile, TheHeadIsLookedForInTheFirstBytesOnly)
{
    // The 7-byte tag ends on the last searched byte and is found; one more leading space puts its
    // end past the window.
    const std::string far = std::string(QoTextFile::kHeaderSearchBytes - 7, ' ') + "Velkora";
    QoTextFile near(far + "Z rest", QoTextFile::kMemoryText);
    ASSERT_TRUE(near.FindHeaderTag());
    EXPECT_EQ(Tokens(near), (std::vector<std::string>{"Z", "rest"}));
    QoTextFile tooFar(" " + far + "Z", QoTextFile::kMemoryText);
    EXPECT_FALSE(tooFar.FindHeaderTag());
    // A comment that runs past the limit ends the search too.
    QoTextFile comment("/*" + std::string(QoTextFile::kHeaderSearchBytes, 'c') + "*/Velkora", QoTextFile::kMemoryText);
    EXPECT_FALSE(comment.FindHeaderTag());
}

TEST(QoTextFile, NextStartsNumberLeavesTheCharacterToBeRead)
{
    QoTextFile reader("  -1.5 word .5 # c\n+2", QoTextFile::kMemoryText);
    // Leading blanks are passed over and '-' counts as the start of a number; nothing is consumed,
    // so the next token is the whole -1.5.
    EXPECT_TRUE(reader.NextStartsNumber());
    EXPECT_EQ(Tokens(reader).front(), "-1.5");
    QoTextFile words(" word 5", QoTextFile::kMemoryText);
    EXPECT_FALSE(words.NextStartsNumber());
    EXPECT_EQ(Tokens(words), (std::vector<std::string>{"word", "5"}));
    QoTextFile empty("  # only a comment", QoTextFile::kMemoryText);
    EXPECT_FALSE(empty.NextStartsNumber());
}

TEST(QoTextFile, HostileBytesEndEveryReadWithinBounds)
{
    // Random texts over an alphabet rich in separators, comment marks, quotes and high bytes, read
    // with a random mix of operations: every read ends, tokens and lines stay within their limits,
    // and the reader reaches the end (within 2000 reads of at most 400 bytes).
    const char alphabet[] = "\t\n\r ,?#/*\"1.-eDx\x81\xe3\xff";
    std::uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1664525U + 1013904223U;
        // A linear congruential step with a fixed seed, so every run sees the same texts; the
        // shift drops the low bits, which repeat quickly in such a generator.
        return seed >> 8U;
    };
    for (int round = 0; round < 400; ++round) {
        std::string text;
        const std::size_t length = next() % 400;
        for (std::size_t i = 0; i < length; ++i) {
            text += alphabet[next() % (sizeof alphabet - 1)];
        }
        QoTextFile reader(text, QoTextFile::kMemoryText);
        std::string line;
        double value = 0.0;
        int steps = 0;
        // The 2000-step cap stops a reader that no longer moves; the AtEnd check after the loop
        // then fails that round.
        while (!reader.AtEnd() && steps < 2000) {
            char c = 0;
            switch (next() % 8) {
            case 0: reader.NextToken(); break;
            case 1: reader.ReadDouble(value); break;
            case 2: reader.ReadQuoted(); break;
            case 3: reader.ReadField(); break;
            case 4: reader.ReadLine(line, 10, (next() & 1U) != 0); break;
            case 5: reader.GetChar(c); break;
            case 6: reader.NextNonBlankChar(c); break;
            // ReadString writes to line too, with a smaller limit, so the 10-byte bound on line
            // still holds.
            default: reader.ReadString(line, 5); break;
            }
            ASSERT_LE(reader.Token().size(), QoTextFile::kMemoryCapacity);
            ASSERT_LE(line.size(), 10U);
            ++steps;
        }
        EXPECT_TRUE(reader.AtEnd()) << round;
        EXPECT_LE(reader.ErrorCodeCount(), QoTextFile::kMaxErrorCodes);
    }
}

TEST(QoTextFile, AMemoryTextEndsAtItsFirstNul)
{
    // The length 6 keeps the NUL and the 3 after it in the string; the reader stops at the NUL
    // anyway.
    const std::string text("1 2\0 3", 6);
    EXPECT_EQ(Tokens(text), (Strings{"1", "2"}));
}

}  // namespace
}  // namespace Brisol
