/*
 * Tests ChromaDiagramProperty's text block. WriteText writes a fixed ten-line block ending in
 * CHROMA_END, and ReadText reads it through ReadBlock under a chosen file version. The tests cover
 * the defaults, the shared copy from SharedChromaDiagramProperty, CopyFrom and a decimal-comma
 * locale. They also cover how older versions read the density flag, GRID_TRANS, CIELAB clipping
 * and the version 2 layout, and a failing read counts one error.
 */
#include "model/ChromaDiagramProperty.h"

#include <gtest/gtest.h>

#include <clocale>

namespace Brisol {
namespace {

// Doubles are written with 17 significant digits, so 0.1, 0.3127 and 0.329 appear as their nearest
// binary values.
constexpr const char* kDefaultBlock =
    "\t1\n"
    "\t\t0\t-2\t2\n"
    "\t\t0\t2\t0.31269999999999998\t0.32900000000000001\n"
    "\t\t0\t1\n"
    "\tGRID\t0.10000000000000001\tBottom\n"
    "\tMIXRATIO\t0 1\n"
    "\tGRID_TRANS\t30\n"
    "\tCIELAB_BGCLIP\t0\n"
    "\tCENTER_MONO_COLOR\t0\n"
    "\tCHROMA_END\n";

TEST(ChromaDiagramPropertyTest, DefaultRecordWritesTheTenLineBlock)
{
    std::string out;
    ChromaDiagramProperty().WriteText(out);
    EXPECT_EQ(out, kDefaultBlock);
}

TEST(ChromaDiagramPropertyTest, DensityIsNotWritten)
{
    ChromaDiagramProperty half;
    // Density never reaches the written block, so a changed density writes the same text as the
    // defaults.
    half.density = 0.5;
    std::string a;
    std::string b;
    half.WriteText(a);
    ChromaDiagramProperty().WriteText(b);
    EXPECT_EQ(a, b);
}

TEST(ChromaDiagramPropertyTest, SharedCopyStartsWithTheDefaults)
{
    ChromaDiagramProperty edited = SharedChromaDiagramProperty().Get();
    std::string out;
    edited.WriteText(out);
    EXPECT_EQ(out, kDefaultBlock);
    edited.gridVisibility = 55;
    SharedChromaDiagramProperty().Set(edited);
    EXPECT_EQ(SharedChromaDiagramProperty().Get().gridVisibility, 55);
    // Puts the defaults back so the shared copy does not carry 55 into other tests.
    SharedChromaDiagramProperty().Set(ChromaDiagramProperty());
}

TEST(ChromaDiagramPropertyTest, CopyFromCopiesEverySetting)
{
    ChromaDiagramProperty source;
    source.paint = false;
    source.gridPosition = GridPosition::TopOfItem;
    source.density = 0.25;
    source.paintWhiteX = 0.31;
    source.centreMonoColour = true;
    ChromaDiagramProperty target;
    target.CopyFrom(source);
    std::string a;
    std::string b;
    source.WriteText(a);
    target.WriteText(b);
    EXPECT_EQ(a, b);
    EXPECT_EQ(target.density, 0.25);
    // Copying a record onto itself keeps its settings.
    target.CopyFrom(target);
    EXPECT_EQ(target.gridPosition, GridPosition::TopOfItem);
}

}  // namespace
}  // namespace Brisol

#include "tests/diagram/BlockReadSupport.h"

namespace Brisol {
namespace {

using test::ReadBlock;

std::string Written(const ChromaDiagramProperty& record)
{
    std::string out;
    record.WriteText(out);
    return out;
}

TEST(ChromaDiagramPropertyReadTest, DefaultBlockReadsBackEqual)
{
    ChromaDiagramProperty record;
    record.density = 0.5;  // a current file leaves the density alone
    const auto result = ReadBlock(record, kDefaultBlock);
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(result.errorCount, 0);
    EXPECT_EQ(Written(record), kDefaultBlock);
    EXPECT_EQ(record.density, 0.5);
}

TEST(ChromaDiagramPropertyReadTest, BlockIsTheSameUnderADecimalCommaLocale)
{
    // Under the German locale, writing and reading must still use decimal points; the test needs
    // that locale installed and resets to "C" at the end.
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "locales-all is not installed";
    EXPECT_EQ(Written(ChromaDiagramProperty()), kDefaultBlock);
    ChromaDiagramProperty record;
    record.paintWhiteX = 0.25;
    EXPECT_TRUE(ReadBlock(record, kDefaultBlock).ok);
    EXPECT_EQ(record.paintWhiteX, 0.3127);
    std::setlocale(LC_ALL, "C");
}

TEST(ChromaDiagramPropertyReadTest, ChangedRecordRoundTrips)
{
    ChromaDiagramProperty source;
    source.paint = false;
    source.gridPosition = GridPosition::OnChroma;
    // A value with 15 significant digits must survive the round trip exactly.
    source.gridTransparency = 0.123456789012345;
    source.transmittance = 0.25;
    source.gridVisibility = 77;
    source.centreWhity = true;
    source.mixRatio = 2;
    source.mixValue = 0.7;
    source.paintGain = -1;
    source.paintGainMinimum = -3;
    source.paintGainMaximum = 4;
    source.cielabClip = true;
    source.observerField = 10;
    source.paintWhiteX = 0.34567;
    source.paintWhiteY = 0.35851;
    source.centreMonoColour = true;
    ChromaDiagramProperty target;
    ASSERT_TRUE(ReadBlock(target, Written(source)).ok);
    EXPECT_EQ(Written(target), Written(source));
    EXPECT_EQ(target.gridTransparency, source.gridTransparency);
}

TEST(ChromaDiagramPropertyReadTest, DensityFlagByVersion)
{
    // Blocks with no keyword sections. Under version 15 the flag 0 gives density 0.6 and 1 gives
    // 1.0. Under version 21 the flag leaves density at 0.8, and version 8 has no flag but still
    // gives 0.6.
    const std::string head = "1 0 -2 2 0 2 0.3127 0.329 0 ";
    struct Case {
        int version;
        std::string flag;
        double density;
    };
    for (const Case& c : {Case{15, "0", 0.6}, Case{15, "1", 1.0}, Case{21, "0", 0.8}, Case{8, "", 0.6}}) {
        ChromaDiagramProperty record;
        record.density = 0.8;
        const auto result = ReadBlock(record, head + c.flag + " CHROMA_END", c.version);
        EXPECT_TRUE(result.ok) << c.version;
        EXPECT_EQ(record.density, c.density) << c.version << " " << c.flag;
    }
}

TEST(ChromaDiagramPropertyReadTest, GridTransByVersion)
{
    const std::string head = "1 0 -2 2 0 2 0.3127 0.329 0 1 GRID_TRANS ";
    struct Case {
        int version;
        const char* value;
        int visibility;
    };
    // Before version 13, GRID_TRANS is a switch, with 1 giving visibility 40 and 0 giving 0; from
    // 13 on the value is the visibility itself.
    for (const Case& c : {Case{12, "1", 40}, Case{12, "0", 0}, Case{13, "1", 1}, Case{35, "55", 55}}) {
        ChromaDiagramProperty record;
        ASSERT_TRUE(ReadBlock(record, head + c.value + " CHROMA_END", c.version).ok);
        EXPECT_EQ(record.gridVisibility, c.visibility) << c.version << " " << c.value;
    }
}

TEST(ChromaDiagramPropertyReadTest, CielabClipBeforeVersion17)
{
    const std::string block = "1 0 -2 2 0 2 0.3127 0.329 0 1 CHROMA_END";
    ChromaDiagramProperty v16;
    ASSERT_TRUE(ReadBlock(v16, block, 16).ok);
    // Before version 17 a block that does not mention it turns CIELAB clipping on; from 17 it
    // stays off.
    EXPECT_TRUE(v16.cielabClip);
    ChromaDiagramProperty v17;
    ASSERT_TRUE(ReadBlock(v17, block, 17).ok);
    EXPECT_FALSE(v17.cielabClip);
}

TEST(ChromaDiagramPropertyReadTest, FailuresCountOneError)
{
    const std::string head = "1 0 -2 2 0 2 0.3127 0.329 0 1 ";
    // An unknown grid position, a lower-case keyword, DENSITY in a current file, a missing
    // position and a non-numeric mix ratio each fail with one error.
    for (const std::string tail : {"GRID 0.1 Middle", "grid 0.1 Bottom", "DENSITY 0.5", "GRID 0.1", "MIXRATIO x 1"}) {
        ChromaDiagramProperty record;
        const auto result = ReadBlock(record, head + tail + " CHROMA_END");
        EXPECT_FALSE(result.ok) << tail;
        EXPECT_EQ(result.errorCount, 1) << tail;
    }
    ChromaDiagramProperty record;
    EXPECT_FALSE(ReadBlock(record, "1 0 -2 two").ok);
}

TEST(ChromaDiagramPropertyReadTest, EndOfInputEndsTheBlock)
{
    ChromaDiagramProperty record;
    // Without CHROMA_END, the end of input closes the block and the values already read are kept.
    const auto result = ReadBlock(record, "0 0 -2 2 0 2 0.3127 0.329 0 1 GRID_TRANS 12");
    EXPECT_TRUE(result.ok);
    EXPECT_FALSE(record.paint);
    EXPECT_EQ(record.gridVisibility, 12);
}

TEST(ChromaDiagramPropertyReadTest, Version2Layout)
{
    ChromaDiagramProperty record;
    const auto result =
        ReadBlock(record, "1 1 0 -2 2 0.5 10 0.31 0.32 1 0 DENSITY 0.75 GRID_TRANS 1 CHROMA_END", 2);
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(record.gridTransparency, 0.3);
    EXPECT_EQ(record.transmittance, 0.5);
    EXPECT_EQ(record.observerField, 10);
    EXPECT_TRUE(record.centreWhity);
    EXPECT_EQ(record.gridPosition, GridPosition::OnChroma);
    EXPECT_TRUE(record.cielabClip);
    EXPECT_EQ(record.density, 0.75);
    EXPECT_EQ(record.gridVisibility, 40);
    ChromaDiagramProperty withGrid;
    EXPECT_FALSE(ReadBlock(withGrid, "1 1 0 -2 2 0.5 10 0.31 0.32 1 1 GRID 0.1 Bottom", 2).ok);
}

}  // namespace
}  // namespace Brisol
