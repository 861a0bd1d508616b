/*
 * Checks that a color-difference block is written as a fixed text layout and read back field for
 * field, including older data versions and malformed input. The Read helper switches the global
 * DataVersion for one parse and restores it afterwards. It clears the read error first, so
 * IsReadErrorRecorded reflects only that read. It parses the text from memory and also records the
 * file's error count and the token that follows the block. Sample gives a block whose three
 * equations differ in kind, enabled flag, parameters and chroma flag, so a round trip checks each
 * field.
 */
#include "items/ColorDiffBlock.h"

#include <gtest/gtest.h>

#include "core/CharBuffer.h"
#include "core/ProcessSharedValues.h"
#include "core/QoTextFile.h"

namespace Brisol {
namespace {

// Result of one parse: the reader's answer, the error count of the file, and the first token left
// unread after the block.
struct ReadOutcome {
    ColorDiffReadResult result;
    int errors;
    std::string rest;  // the next token after the block's lines
};

// Version 35 is the default, so most tests read the newest layout; the older-version test passes
// 19 and 29.
ReadOutcome Read(ColorDiffBlock& block, const std::string& text, int version = 35)
{
    // The previous version is saved and restored, so one test's version does not change later
    // tests.
    const int before = DataVersion.Get();
    DataVersion.Set(version);
    ClearReadError();
    QoTextFile file(text, QoTextFile::kMemoryText);
    ReadOutcome outcome{ReadColorDiffBlock(file, block), 0, {}};
    outcome.errors = file.ErrorCount();
    // A token is taken only when NextToken reports one; otherwise rest stays empty, as it does
    // when the data ends inside the block.
    if (file.NextToken() > 0) {
        outcome.rest = file.Token();
    }
    DataVersion.Set(before);
    return outcome;
}

ColorDiffBlock Sample()
{
    ColorDiffBlock block;
    block.referenceId = 12;
    block.sampleId = 7;
    block.oneItem = true;
    block.referenceFirst = false;
    block.equations = {{ColorDiffKind::CIE1976Lab_dEab, true, {1, 1, 1, 0.045, 0.015}, false},
                       {ColorDiffKind::CIE1976Lab_dE94, false, {2, 1.5, 0.1, 0.048, 0.014}, true},
                       {ColorDiffKind::AdamsNickerson, true, {0.1, 0.2, 0.3, 0.4, 0.5}, false}};
    return block;
}

TEST(ColorDiffBlock, WritesItsExactLines)
{
    ColorDiffBlock block = Sample();
    // Only the first two equations are kept, which keeps the expected text short. Parameters are
    // written at full double precision, so 0.045 appears as 0.044999999999999998 and 1.5 stays
    // 1.5.
    block.equations.resize(2);
    std::string out;
    WriteColorDiffBlock(out, block);
    EXPECT_EQ(out,
              " 12  7  1  0\n"
              "\t\tCIE1976Lab_dEab\t1\n\t\t1\t1\t1\t0.044999999999999998\t0.014999999999999999\n\t\t0\n"
              "\t\tCIE1976Lab_dE94\t0\n\t\t2\t1.5\t0.10000000000000001\t0.048000000000000001\t0.014\n\t\t1\n"
              "\t\tCOLOR_DIFF_EQ_END\n");
}

TEST(ColorDiffBlock, ReadsBackWhatItWrites)
{
    const ColorDiffBlock block = Sample();
    std::string out;
    WriteColorDiffBlock(out, block);
    ColorDiffBlock read;
    // Nine stale entries are placed in the list beforehand; the equality at the end proves the
    // read replaces the list with exactly three entries instead of appending.
    read.equations.resize(9);
    // The trailing BODY word shows the reader stops right after the end word and leaves the next
    // token in place.
    const ReadOutcome outcome = Read(read, out + "BODY\n");
    EXPECT_EQ(outcome.result, ColorDiffReadResult::BodyFollows);
    EXPECT_EQ(outcome.errors, 0);
    EXPECT_EQ(outcome.rest, "BODY");
    EXPECT_EQ(read.referenceId, 12);
    EXPECT_EQ(read.sampleId, 7);
    EXPECT_TRUE(read.oneItem);
    EXPECT_FALSE(read.referenceFirst);
    EXPECT_EQ(read.equations, block.equations);
}

TEST(ColorDiffBlock, OlderVersionsTakeTheNewEntryDefaults)
{
    // Version 19: no parameters and no chroma flag; version 29: parameters without the flag.
    ColorDiffBlock v19;
    ASSERT_EQ(Read(v19, " 1 2 0 1\n CIE1976Lab_dE94 1\n CMC_dE 0\n COLOR_DIFF_EQ_END\n", 19).result,
              ColorDiffReadResult::BodyFollows);
    ASSERT_EQ(v19.equations.size(), 2U);
    // Version 19 lines carry no parameters, so the entry keeps the new-entry parameter defaults.
    EXPECT_EQ(v19.equations[0].p, ColorDiffEquation{}.p);
    EXPECT_TRUE(v19.equations[0].enabled);
    EXPECT_EQ(v19.equations[1].kind, ColorDiffKind::CMC_dE);

    ColorDiffBlock v29;
    const ReadOutcome outcome =
        Read(v29, " 1 2 0 1\n CIE1976Lab_dE94 1\n 2 1 1 0.04 0.01\n COLOR_DIFF_EQ_END\n 1\n", 29);
    ASSERT_EQ(outcome.result, ColorDiffReadResult::BodyFollows);
    ASSERT_EQ(v29.equations.size(), 1U);
    EXPECT_EQ(v29.equations[0].p, (std::array<double, 5>{2, 1, 1, 0.04, 0.01}));
    EXPECT_FALSE(v29.equations[0].chromaFlag);
    EXPECT_EQ(outcome.rest, "1");  // the chroma flag is not taken before version 30
}

TEST(ColorDiffBlock, DataEndingInTheListLeavesTheBodyToFail)
{
    ColorDiffBlock block;
    // There is no end word, so the list ends with the data. The reader still answers BodyFollows
    // without an error and keeps the one entry it read.
    const ReadOutcome outcome = Read(block, " 1 2 0 1\n CIE1976Lab_dEab 1 1 1 1 0.045 0.015 0\n");
    EXPECT_EQ(outcome.result, ColorDiffReadResult::BodyFollows);
    EXPECT_EQ(outcome.errors, 0);
    EXPECT_EQ(block.equations.size(), 1U);
}

TEST(ColorDiffBlock, MissingIdsFailWithoutARecordedError)
{
    ColorDiffBlock block;
    // Only three of the four header numbers are present: the read fails but records no error text.
    const ReadOutcome outcome = Read(block, " 1 2 0\n");
    EXPECT_EQ(outcome.result, ColorDiffReadResult::Failed);
    EXPECT_FALSE(IsReadErrorRecorded());
}

TEST(ColorDiffBlock, BadEquationsAreRecordedReadErrors)
{
    // 201 characters is one over the word limit; the next test shows a 200-character word is
    // accepted as a word.
    const std::string longWord(201, 'W');
    const std::string cases[] = {
        " 1 2 0 1\n CIE1976Lab_dEab 1 1 1 1 0.045 0.015 0\n DE2000 1\n",  // unknown word
        " 1 2 0 1\n CMC_dE x\n",                                          // no enabled number
        " 1 2 0 1\n CMC_dE 1 1 1 1 0.045\n COLOR_DIFF_EQ_END\n",          // a parameter missing
        " 1 2 0 1\n CMC_dE 1 1 1 1 0.045 0.015 END\n",                    // chroma flag missing
        " 1 2 0 1\n " + longWord + " 1\n COLOR_DIFF_EQ_END\n",            // word over the limit
    };
    for (const std::string& text : cases) {
        ColorDiffBlock block;
        const ReadOutcome outcome = Read(block, text);
        EXPECT_EQ(outcome.result, ColorDiffReadResult::Failed) << text;
        EXPECT_EQ(outcome.errors, 1) << text;
        ASSERT_TRUE(IsReadErrorRecorded()) << text;
        // rfind at position 0 returning 0 means the error text starts with that prefix.
        EXPECT_EQ(std::string(ReadErrorText().Text()).rfind("DifferencePlotData(", 0), 0U) << text;
    }
}

TEST(ColorDiffBlock, WordOfTheLimitIsReadAndRefusedAsUnknown)
{
    ColorDiffBlock block;
    // A word of exactly 200 characters is read whole, then refused because it names no known kind;
    // that is still one error.
    const ReadOutcome outcome = Read(block, " 1 2 0 1\n " + std::string(200, 'W') + " 1\n");
    EXPECT_EQ(outcome.result, ColorDiffReadResult::Failed);
    EXPECT_EQ(outcome.errors, 1);
}

}  // namespace
}  // namespace Brisol
