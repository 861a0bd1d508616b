/*
 * Checks how RGBW_PlotData writes and reads its text block. It covers the exact layout a new item
 * writes, a byte-identical rewrite after reading, what each older data version carries, and that
 * malformed blocks fail with one counted error. Read sets the process-wide DataVersion before
 * parsing an in-memory QoTextFile. For that reason SetUp and TearDown put the version back to the
 * current one, and SetUp also clears the shared read-error state. Tests build text with Block,
 * feed it to Read, and compare the fields or the rewritten text.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/CharBuffer.h"
#include "core/ProcessSharedValues.h"
#include "core/QoTextFile.h"
#include "items/RGBW_Item.h"

namespace Brisol {
namespace {

// The newest data version. Of the versions tried below, only this one makes the reader expect the
// trailing reference line.
constexpr int kCurrentVersion = 35;

class RgbwBlockTest : public testing::Test {
protected:
    void SetUp() override
    {
        DataVersion.Set(kCurrentVersion);
        ClearReadError();
    }
    // Read changes the global version, so it is restored here even when a test stops early on a
    // failed assertion.
    void TearDown() override { DataVersion.Set(kCurrentVersion); }

    static std::string Block(const RGBW_PlotData& item)
    {
        std::string out;
        item.WriteText(out);
        return out;
    }

    // Reads `text` as an RGBW block of a file of data version `version`.
    static bool Read(RGBW_PlotData& item, const std::string& text, int version, int* errors = nullptr)
    {
        // The reader branches on this global, so it has to be set before the file is opened and
        // read.
        DataVersion.Set(version);
        QoTextFile file(text, QoTextFile::kMemoryText);
        const bool ok = item.ReadText(file);
        if (errors != nullptr) {
            *errors = file.ErrorCount();
        }
        return ok;
    }
};

TEST_F(RgbwBlockTest, NewPairItemWritesSixLines)
{
    RGBW_PlotData item;
    item.scaleType = kScaleXy;
    // The layout is the mode word (2 for pairs), eight reals for four pairs, three flags, the
    // gamma line, an empty line and the reference. The default gamma 1.6 is written with enough
    // digits, 1.6000000000000001, to read back as the same double.
    EXPECT_EQ(Block(item), "2 \n"
                           " 0 0 0 0 0 0 0 0\n"
                           " 0 0 0\n"
                           " PAINT_GAMMA_FORM sRGB 1.6000000000000001\n"
                           "\n"
                           " reference -1\n");
    std::string tag;
    item.WriteTag(tag);
    EXPECT_EQ(tag, "RGBW\n");
}

TEST_F(RgbwBlockTest, WrittenBlocksReadBackEqual)
{
    RGBW_PlotData pairsItem;
    pairsItem.scaleType = kScaleUvPrime;
    pairsItem.pairs[RGBW_PlotData::kRed] = {0.4507, 0.5229};
    pairsItem.pairs[RGBW_PlotData::kGreen] = {0.125, 0.5625};
    pairsItem.pairs[RGBW_PlotData::kBlue] = {0.1754, 0.1579};
    pairsItem.pairs[RGBW_PlotData::kWhite] = {1.0 / 3.0, 0.1};
    pairsItem.whiteOnlyMarking = true;
    pairsItem.referenceId = 0x12;
    ASSERT_TRUE(pairsItem.SetGamma(RGBW_PlotData::kGammaValue, 2.4));

    RGBW_PlotData triplesItem;
    triplesItem.scaleType = kScaleLab;
    triplesItem.triples = {
        {{53.2, 80.1, 67.2}, {87.7, -86.2, 83.2}, {32.3, 79.2, -107.9}, {100, 0, 0}, {0.1, 0.2, 0.3}}};
    triplesItem.whiteSum = true;
    triplesItem.labPlot = true;
    ASSERT_TRUE(triplesItem.SetGamma(RGBW_PlotData::kGamma22, 2.2000000000000002));

    // One item of each mode goes through the same write, read and rewrite cycle.
    for (const RGBW_PlotData* original : {&pairsItem, &triplesItem}) {
        const std::string text = Block(*original);
        RGBW_PlotData copy;
        // The block holds only a mode word and no scale type, so the copy takes the original's
        // scale type before reading.
        copy.scaleType = original->scaleType;
        ASSERT_TRUE(Read(copy, text, kCurrentVersion)) << text;
        // The rewritten text must match byte for byte, which also covers fields not compared one
        // by one below.
        EXPECT_EQ(Block(copy), text);
        EXPECT_EQ(copy.pairs[RGBW_PlotData::kWhite], original->pairs[RGBW_PlotData::kWhite]);
        EXPECT_EQ(copy.triples[RGBW_PlotData::kBlack].third, original->triples[RGBW_PlotData::kBlack].third);
        EXPECT_EQ(copy.whiteSum, original->whiteSum);
        EXPECT_EQ(copy.whiteOnlyMarking, original->whiteOnlyMarking);
        EXPECT_EQ(copy.labPlot, original->labPlot);
        EXPECT_EQ(copy.referenceId, original->referenceId);
        EXPECT_EQ(copy.GammaFormValue(), original->GammaFormValue());
        EXPECT_EQ(copy.GammaValue(), original->GammaValue());
    }
}

TEST_F(RgbwBlockTest, OlderVersionsReadWhatTheyCarry)
{
    // Version 4: eight reals without a mode word, then the white-only marking flag only.
    RGBW_PlotData v4;
    // These fields are set beforehand so the test can show that reading an old version resets them
    // to the defaults instead of keeping them.
    v4.whiteSum = v4.labPlot = true;
    v4.referenceId = 9;
    ASSERT_TRUE(v4.SetGamma(RGBW_PlotData::kGamma22, 2.2));
    ASSERT_TRUE(Read(v4, "0.64 0.33 0.3 0.6 0.15 0.06 0.3127 0.329\n 1\n", 4));
    EXPECT_EQ(v4.pairs[RGBW_PlotData::kWhite], (Point2D{0.3127, 0.329}));
    EXPECT_TRUE(v4.whiteOnlyMarking);
    EXPECT_FALSE(v4.whiteSum);
    EXPECT_FALSE(v4.labPlot);
    EXPECT_EQ(v4.GammaFormValue(), RGBW_PlotData::kGammaSrgb);
    EXPECT_EQ(v4.GammaValue(), 1.6);
    EXPECT_EQ(v4.referenceId, -1);

    // Version 22, mode 3: twelve reals and no black; no W-sum flag.
    RGBW_PlotData v22;
    v22.triples[RGBW_PlotData::kBlack] = {5, 5, 5};
    // Mode 3 reads four triples in R, G, B, W order, so the twelfth real is the white's third
    // value. The black the version does not carry is reset to zero. The one flag is the white-only
    // marking, and the word Gval selects kGammaValue.
    ASSERT_TRUE(Read(v22, "3 \n 1 2 3 4 5 6 7 8 9 10 11 12\n 0\n PAINT_GAMMA_FORM Gval 1.8\n", 22));
    EXPECT_EQ(v22.triples[RGBW_PlotData::kWhite].third, 12.0);
    EXPECT_EQ(v22.triples[RGBW_PlotData::kBlack].first, 0.0);
    EXPECT_FALSE(v22.whiteSum);
    EXPECT_EQ(v22.GammaFormValue(), RGBW_PlotData::kGammaValue);
    EXPECT_EQ(v22.GammaValue(), 1.8);

    // Version 24 carries the W-sum flag but not the L*a*b* plot flag.
    RGBW_PlotData v24;
    v24.labPlot = true;
    // The two flags are read in the order W-sum, then white-only marking. The word G2.2 selects
    // kGamma22.
    ASSERT_TRUE(Read(v24, "2 \n 1 2 3 4 5 6 7 8\n 1 0\n PAINT_GAMMA_FORM G2.2 2.2000000000000002\n", 24));
    EXPECT_TRUE(v24.whiteSum);
    EXPECT_FALSE(v24.whiteOnlyMarking);
    EXPECT_FALSE(v24.labPlot);
    EXPECT_EQ(v24.GammaFormValue(), RGBW_PlotData::kGamma22);
    EXPECT_EQ(v24.GammaValue(), 2.2000000000000002);

    // Version 34 ends after the gamma value; flags are read with any non-zero value as set, and
    // the word sRGB keeps the value written with it.
    RGBW_PlotData v34;
    v34.referenceId = 4;
    // The reader splits on whitespace rather than on lines, so a block written on one line also
    // parses. The middle flag 7 sets the white-only marking. The reference, which this version
    // lacks, falls back to -1.
    ASSERT_TRUE(Read(v34, "2 1 2 3 4 5 6 7 8 0 7 0 PAINT_GAMMA_FORM sRGB 3.5", 34));
    EXPECT_TRUE(v34.whiteOnlyMarking);
    EXPECT_EQ(v34.referenceId, -1);
    EXPECT_EQ(v34.GammaFormValue(), RGBW_PlotData::kGammaSrgb);
    EXPECT_EQ(v34.GammaValue(), 3.5);

    // The reference id is an integer with automatic base.
    RGBW_PlotData v35;
    // Under automatic base the leading zero makes 010 octal, which gives 8.
    ASSERT_TRUE(Read(v35, "2 1 2 3 4 5 6 7 8 0 0 0 PAINT_GAMMA_FORM sRGB 1.6 reference 010", 35));
    EXPECT_EQ(v35.referenceId, 8);
}

TEST_F(RgbwBlockTest, MalformedBlocksFailAndAreCounted)
{
    struct Case {
        const char* name;
        const char* text;
    };
    // Each case breaks a different step: the mode word, the count of reals, a real's syntax,
    // either keyword, or the gamma word. An empty block fails at the start.
    const Case cases[] = {
        {"unknown mode", "7 \n 1 2 3 4 5 6 7 8\n 0 0 0\n PAINT_GAMMA_FORM sRGB 1.6\n\n reference -1\n"},
        {"missing real", "2 \n 1 2 3 4 5 6 7\n"},
        {"word for a real", "2 \n 1 2 3 4 five 6 7 8\n 0 0 0\n"},
        {"no gamma keyword", "2 \n 1 2 3 4 5 6 7 8\n 0 0 0\n GAMMA sRGB 1.6\n\n reference -1\n"},
        {"gamma word ERROR", "2 \n 1 2 3 4 5 6 7 8\n 0 0 0\n PAINT_GAMMA_FORM ERROR 1.6\n\n reference -1\n"},
        {"no reference keyword", "2 \n 1 2 3 4 5 6 7 8\n 0 0 0\n PAINT_GAMMA_FORM sRGB 1.6\n\n ref -1\n"},
        {"empty block", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The error state is shared across cases, so it is cleared each time; otherwise
        // IsReadErrorRecorded would pass on an earlier case's error.
        ClearReadError();
        RGBW_PlotData item;
        int errors = 0;
        EXPECT_FALSE(Read(item, c.text, kCurrentVersion, &errors));
        EXPECT_EQ(errors, 1);
        EXPECT_TRUE(IsReadErrorRecorded());
        // rfind with start 0 checks only whether the message begins with the item's prefix.
        EXPECT_EQ(std::string(ReadErrorText().Text()).rfind("RGBW_Item(", 0), 0U) << ReadErrorText().Text();
    }
}

TEST_F(RgbwBlockTest, ValuesReadBeforeAFailureStay)
{
    RGBW_PlotData item;
    // The gamma word Gx is not one the reader accepts, so reading fails only after the reals and
    // flags have been stored.
    EXPECT_FALSE(Read(item, "2 \n 1 2 3 4 5 6 7 8\n 1 0 0\n PAINT_GAMMA_FORM Gx 1.6\n", kCurrentVersion));
    EXPECT_EQ(item.pairs[RGBW_PlotData::kWhite], (Point2D{7, 8}));
    EXPECT_TRUE(item.whiteSum);
    // The gamma form read failed, so it keeps the default.
    EXPECT_EQ(item.GammaFormValue(), RGBW_PlotData::kGammaSrgb);
}

}  // namespace
}  // namespace Brisol
