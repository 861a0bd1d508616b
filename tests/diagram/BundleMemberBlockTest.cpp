/*
 * Tests the text form of BundleMemberBlock. WriteBundleMemberBlock writes two lines of flags, a
 * count and the ids, and ReadBundleMemberBlock reads them back and stops before the next token. A
 * bad read adds one error to the file and sets a read error text that begins
 * "MultipointBundling(", and the block's ids keep their old values. RemoveRepeatedIds is checked
 * on its own.
 */
#include "items/BundleMemberBlock.h"

#include <gtest/gtest.h>

#include "core/CharBuffer.h"
#include "core/QoTextFile.h"

namespace Brisol {
namespace {

struct ReadOutcome {
    bool ok;
    int errors;
    std::string rest;
};

// ClearReadError resets the shared error text before each read, and the token after the block is
// kept so a test can see where reading stopped.
ReadOutcome Read(BundleMemberBlock& block, const std::string& text)
{
    ClearReadError();
    QoTextFile file(text, QoTextFile::kMemoryText);
    ReadOutcome outcome{ReadBundleMemberBlock(file, block), 0, {}};
    outcome.errors = file.ErrorCount();
    if (file.NextToken() > 0) {
        outcome.rest = file.Token();
    }
    return outcome;
}

TEST(BundleMemberBlock, WritesAndReadsBack)
{
    BundleMemberBlock block;
    block.memberLegend = true;
    block.hideMembers = false;
    block.curved = true;
    block.memberIds = {3, 5, -1, 70000};
    std::string out;
    WriteBundleMemberBlock(out, block);
    // Four flags, then three flags, then the count 4 and the ids; the two defaulted true flags
    // (memberNameAsLegend, active) write as 1.
    EXPECT_EQ(out, " 1 1 1 0\n  0 1 0\n 4\n 3 5 -1 70000\n");

    BundleMemberBlock read;
    // active is cleared first, so reading it as true shows the written 1 replaced it.
    read.active = false;
    const ReadOutcome outcome = Read(read, out + "BODY");
    ASSERT_TRUE(outcome.ok);
    EXPECT_EQ(outcome.rest, "BODY");
    EXPECT_TRUE(read.memberLegend);
    EXPECT_TRUE(read.memberNameAsLegend);
    EXPECT_TRUE(read.active);
    EXPECT_FALSE(read.hideMembers);
    EXPECT_FALSE(read.closed);
    EXPECT_TRUE(read.curved);
    EXPECT_FALSE(read.split);
    EXPECT_EQ(read.memberIds, block.memberIds);
}

TEST(BundleMemberBlock, CountZeroReadsAnEmptyList)
{
    BundleMemberBlock block;
    block.memberIds = {1, 2};
    // The count 0 followed by an empty line reads as an empty list and replaces the earlier {1,
    // 2}.
    const ReadOutcome outcome = Read(block, " 0 1 1 1\n 0 0 0\n 0\n\nBODY");
    ASSERT_TRUE(outcome.ok);
    EXPECT_TRUE(block.memberIds.empty());
    EXPECT_EQ(outcome.rest, "BODY");
}

TEST(BundleMemberBlock, BadCountsAndMissingNumbersAreReadErrors)
{
    // Each text must fail with exactly one error: counts below 0 or above 100000, too few ids for
    // the count, or a missing flag.
    const char* cases[] = {
        " 0 1 1 1\n 0 0 0\n -1\n",             // negative count
        " 0 1 1 1\n 0 0 0\n 100001\n",         // count over the limit
        " 0 1 1 1\n 0 0 0\n 2147483647\n 1",   // huge count, one id
        " 0 1 1 1\n 0 0 0\n 3\n 1 2\n",        // an id missing
        " 0 1 1 1\n 0 0\n",                    // a flag missing
    };
    for (const char* text : cases) {
        BundleMemberBlock block;
        // Seeding {9} shows that a failed read leaves the ids unchanged.
        block.memberIds = {9};
        const ReadOutcome outcome = Read(block, text);
        EXPECT_FALSE(outcome.ok) << text;
        EXPECT_EQ(outcome.errors, 1) << text;
        EXPECT_EQ(std::string(ReadErrorText().Text()).rfind("MultipointBundling(", 0), 0U) << text;
        EXPECT_EQ(block.memberIds, std::vector<int>{9}) << text;
    }
}

TEST(BundleMemberBlock, RepeatedIdsRemovedInOrder)
{
    // The first occurrence of each id stays, in the original order.
    std::vector<int> ids{3, 5, 3, 7, 5};
    RemoveRepeatedIds(ids);
    EXPECT_EQ(ids, (std::vector<int>{3, 5, 7}));
    std::vector<int> none;
    RemoveRepeatedIds(none);
    EXPECT_TRUE(none.empty());
}

}  // namespace
}  // namespace Brisol
