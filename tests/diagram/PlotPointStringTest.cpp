/*
 * Tests the text block form of a point label and its number formatting. Written serialises a label
 * with WriteText, and Body strips the opening line so ReadBlock can parse the rest as the reader
 * expects. Round trips compare the rewritten text with the original. Other tests check the default
 * block, reading under file version 14, skipping unknown words, clamping digit counts, which
 * settings CopySettings carries over, and how FormatValues lays out two or three values in each
 * number style.
 */
#include "model/PlotPointString.h"

#include <gtest/gtest.h>

#include "tests/diagram/BlockReadSupport.h"

namespace Brisol {
namespace {

using test::ReadBlock;

// Returns the whole block WriteText produces, opening word included, so tests can compare
// serialised text directly.
std::string Written(const PlotPointString& label)
{
    std::string out;
    label.WriteText(out);
    return out;
}

// The reader is called after the opening word.
std::string Body(const std::string& block)
{
    // Drops exactly the opening line, leaving the words that ReadBlock expects to parse.
    return block.substr(std::string("STRING_LABEL\n").size());
}

TEST(PlotPointStringTest, DefaultBlock)
{
    // A default label writes every word with its default values, and the block ends with
    // STRING_END.
    EXPECT_EQ(Written(PlotPointString()),
              "STRING_LABEL\n"
              "\tPLOT 0\n"
              "\tFORM HORIZE\n"
              "\tFONT\t10.000000 0 0\n"
              "\tANGLE\t0.0000000000 1\n"
              "\tDIST\t5 0\n"
              "\tDIRECT\t0\n"
              "\tOBJ GraphChroma\n"
              "\tCHROMA KAKOK   \t1\t3\n"
              "\tLEAD 0 0 0\n"
              "\t\t1.000000 0\n"
              "\tDOT\t0 0\n"
              "\tSAMECOLOR\t1\n"
              "\tSTRING_END\n");
}

TEST(PlotPointStringTest, NumberFormat)
{
    PlotPointString label;
    // The fixed format's width is digits + 3: 3 digits give %6.3f and 0 digits give %3.0f. Without
    // fixed digits, the full %.17g is used.
    EXPECT_EQ(label.GetNumberFormat(), "%6.3f");
    label.digits = 0;
    EXPECT_EQ(label.GetNumberFormat(), "%3.0f");
    label.fixedDigits = false;
    EXPECT_EQ(label.GetNumberFormat(), "%.17g");
}

TEST(PlotPointStringTest, EveryWordRoundTrips)
{
    // Covers 5 forms by 6 text sources, 30 labels in all, cycling the three number styles through
    // source % 3. Every non-default setting must survive write, read and write again.
    for (int form = 0; form < 5; ++form) {
        for (int source = 0; source < 6; ++source) {
            PlotPointString label;
            label.plot = true;
            label.form = static_cast<LabelForm>(form);
            label.textSource = static_cast<LabelTextSource>(source);
            label.numberStyle = static_cast<LabelNumberStyle>(source % 3);
            label.indexStart = 7;
            label.fontSize = 12.5;
            label.fontColour = 0x0000FF;
            label.borderWidth = 40;
            label.angle = 33.25;
            label.automaticDirection = false;
            label.distance = 0.1;
            label.distanceFlag = true;
            label.inverted = true;
            label.fixedDigits = false;
            label.digits = 5;
            label.leadLine = true;
            label.box = true;
            label.boxFilled = true;
            label.leadWidth = 2.5;
            label.leadColour = 0x00FF00;
            label.dot = true;
            label.dotSize = 1.5;
            label.sameColour = false;
            PlotPointString read;
            ASSERT_TRUE(ReadBlock(read, Body(Written(label))).ok) << form << " " << source;
            EXPECT_EQ(Written(read), Written(label));
        }
    }
}

TEST(PlotPointStringTest, Version14HasNoBorderAndNoBoxFill)
{
    PlotPointString label;
    label.borderWidth = 9;
    label.boxFilled = true;
    // Read as version 14, the label's earlier border width and box fill are reset to 0 and false.
    // LEAD here carries the lead line flag, box flag, width and colour in that order.
    const auto result = ReadBlock(label, "FONT 12 255 LEAD 1 1 2.0 65280 DOT 1 3 STRING_END", 14);
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(label.fontSize, 12.0);
    EXPECT_EQ(label.fontColour, 255);
    EXPECT_EQ(label.borderWidth, 0);
    EXPECT_TRUE(label.leadLine);
    EXPECT_TRUE(label.box);
    EXPECT_FALSE(label.boxFilled);
    EXPECT_EQ(label.leadWidth, 2.0);
    EXPECT_EQ(label.leadColour, 65280);
    EXPECT_TRUE(label.dot);
}

TEST(PlotPointStringTest, UnknownWordsAreSkippedBadValuesFail)
{
    PlotPointString label;
    ASSERT_TRUE(ReadBlock(label, "FUTURE PLOT 1 STRING_END").ok);
    EXPECT_TRUE(label.plot);
    // Without STRING_END, the block ends at the end of the input and the read still succeeds.
    EXPECT_TRUE(ReadBlock(label, "PLOT 0").ok);  // the end of the input ends the block
    EXPECT_FALSE(label.plot);
    // Each block holds one unknown keyword or unreadable value, so reading fails with exactly one
    // error.
    for (const char* block : {"FORM SIDEWAYS", "OBJ Colour", "CHROMA ROUND 1 3", "OBJ DataIndex", "ANGLE 45",
                              "LEAD 1 1 1 wide 0"}) {
        PlotPointString bad;
        const auto result = ReadBlock(bad, block);
        EXPECT_FALSE(result.ok) << block;
        EXPECT_EQ(result.errorCount, 1) << block;
    }
}

TEST(PlotPointStringTest, DigitsFromAFileAreClamped)
{
    PlotPointString label;
    // A digit count of 400 is clamped to 17, giving a width of 17 + 3 = 20; a negative count is
    // clamped to 0.
    ASSERT_TRUE(ReadBlock(label, "CHROMA NUMO 1 400 STRING_END").ok);
    EXPECT_EQ(label.digits, 17);
    EXPECT_EQ(label.GetNumberFormat(), "%20.17f");
    ASSERT_TRUE(ReadBlock(label, "CHROMA NUMO 1 -3 STRING_END").ok);
    EXPECT_EQ(label.digits, 0);
}

TEST(PlotPointStringTest, CopySettingsLeavesWorkingColourAndBorderMode)
{
    PlotPointString source;
    source.form = LabelForm::Radius;
    source.distanceUnit = 3.0;
    source.shiftText = true;
    source.sameColourValue = 0x123456;
    source.borderMode = 4;
    PlotPointString target;
    // The target keeps its own sameColourValue and borderMode, while form, distanceUnit and
    // shiftText come from the source.
    target.CopySettings(source);
    EXPECT_EQ(target.form, LabelForm::Radius);
    EXPECT_EQ(target.distanceUnit, 3.0);
    EXPECT_TRUE(target.shiftText);
    EXPECT_EQ(target.sameColourValue, 0);
    EXPECT_EQ(target.borderMode, 1);
}

}  // namespace
}  // namespace Brisol

namespace Brisol {
namespace {

TEST(PlotPointStringTest, FormatValuesByNumberStyle)
{
    PlotPointString label;
    const double xy[] = {0.3127, 0.329};
    const double lab[] = {50.0, -2.5, 10.25};
    // In the default style, two or three values are parenthesised and comma-separated. Kannma
    // drops the parentheses, and Numo with free digits separates values by two spaces and prints
    // them with %.17g.
    EXPECT_EQ(label.FormatValues(xy), "( 0.313,  0.329)");
    EXPECT_EQ(label.FormatValues(lab), "(50.000, -2.500, 10.250)");
    label.numberStyle = LabelNumberStyle::Kannma;
    EXPECT_EQ(label.FormatValues(lab), "50.000, -2.500, 10.250");
    label.numberStyle = LabelNumberStyle::Numo;
    label.fixedDigits = false;
    EXPECT_EQ(label.FormatValues(xy), "0.31269999999999998  0.32900000000000001");
}

}  // namespace
}  // namespace Brisol
