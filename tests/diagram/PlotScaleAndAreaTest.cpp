/*
 * Tests a plot area's defaults, its copying, and its text block. Some blocks come from WriteText
 * and are read back through ReadText; others are written by hand in older keyword forms, at given
 * data versions, with overlong names, or with faults. ReadWritten keeps only the text after the
 * GSCALE keyword, writes it to a temporary file and reads it at data version 35, then restores the
 * global version. ReadBlock, from the shared support, reads an inline block at an optional
 * version. ChangedArea sets a wide spread of fields to chosen values, and ExpectSameArea compares
 * two areas.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include <unistd.h>

#include "BlockReadSupport.h"
#include "items/RGBW_Item.h"
#include "model/PlotScaleAndArea.h"

namespace Brisol {
namespace {

using test::ReadBlock;

// Reads a block written by WriteText from a file (tokens of up to 1024 bytes): the reader starts
// after the keyword GSCALE.
test::BlockReadResult ReadWritten(PlotScaleAndArea& area, const std::string& written)
{
    const std::string keyword = "GSCALE ";
    const std::size_t at = written.find(keyword);
    // The keyword must start within the first three bytes. A missing keyword gives npos, which
    // also fails this check.
    EXPECT_LE(at, 2U);
    // The test name and process id in the path keep tests and parallel processes from sharing one
    // file.
    const std::string path = testing::TempDir() + testing::UnitTest::GetInstance()->current_test_info()->name() +
                             std::to_string(::getpid()) + "_area_block.txt";
    {
        // The inner scope closes the stream, so the text is flushed before QoTextFile opens the
        // same path.
        std::ofstream out(path, std::ios::binary);
        out << written.substr(at + keyword.size());
    }
    // DataVersion is global state: it is saved here and put back after the read, so later tests
    // see their own version.
    const int before = DataVersion.Get();
    DataVersion.Set(35);
    QoTextFile file(path);
    test::BlockReadResult result;
    result.ok = area.ReadText(file);
    // The error count is taken apart from the result, so a read can succeed and still report
    // errors.
    result.errorCount = file.ErrorCount();
    DataVersion.Set(before);
    std::remove(path.c_str());
    return result;
}

// Quotes, a backslash, comment marks and a hash in the name exercise escaping in both WriteText
// and ReadText.
PlotScaleAndArea ChangedArea()
{
    PlotScaleAndArea area;
    area.scaleType = kScaleLab;
    area.background.paint = false;
    area.background.paintWhiteX = 0.31;
    area.polarPlot = true;
    area.yAxisNameRotated = true;
    area.name = "Area \"A\" #1 /* x */ \\q";
    area.xMin = -0.1;
    area.yMin = 1.0 / 3.0;
    area.xMax = 120.5;
    area.yMax = 1e-7;
    area.sizeFactor2 = 2.5;
    area.gridLink = false;
    // The grid is reset first, so only the fields set below differ from a value-initialised grid.
    area.xGrid = {};
    area.xGrid.ticks = false;
    area.xGrid.step = 0.25;
    area.xGrid.origin = -3.0;
    area.xGrid.automaticStep = false;
    area.xGrid.fineness = 3.5;
    area.xGrid.subDivisions = 7;
    area.yGrid.mainGrid = false;
    area.yGrid.subGrid = false;
    area.sizeFactor1 = 1.25;
    area.linePattern = 1.5;
    area.sizeFactor3 = 0.75;
    area.extraSpace = {1.1, 1.2, 1.3, 1.4};
    area.referenceSize = 612;
    area.commentMode = 3;
    area.reserve = 9;
    RelativeSystemBase& base = area.relativeBase;
    base.labBaseKind = RelativeSystemBase::kLabWhiteOnRgbw;
    base.whiteX = 0.95;
    base.whiteY = 1.0;
    base.whiteZ = 1.09;
    base.baseItem = 12;
    base.fixedLightness = 60.0;
    base.gainMethod = 8;
    base.applyRgb = false;
    base.cAA = 0.1;
    base.c0 = 90.0;
    base.keepEquation = true;
    base.equationNumber = 4;
    base.hsvBaseKind = RelativeSystemBase::kHsvRgbOnRgbw;
    base.primaries = {0.4, 0.2, 0.01, 0.35, 0.7, 0.1, 0.2, 0.07, 0.95, 0, 0, 0};
    base.hsvBaseItem = 3;
    base.hsvValue = 0.5;
    base.hsvTransferForm = 2;
    base.gamma = 2.4;
    base.rgbLevelMax = {1023, 1023, 4095};
    base.wavelengthPairs = true;
    base.spectrumItem = 6;
    base.startWavelength = 360;
    base.wavelengthStep = 5;
    base.sampleCount = 95;
    base.intensityScale = 0.01;
    // RenderSpace returns a reference, so these assignments change the area's own render space.
    RGBW_PlotData& space = area.RenderSpace();
    // Leading and doubled spaces check that whitespace in the name survives the round trip.
    space.name = "  my  space";
    space.scaleType = kScaleLab;
    space.triples[RGBW_PlotData::kRed] = {53, 80, 67};
    return area;
}

// The written texts are compared first, covering every field WriteText emits; the direct checks
// then name the field that differs.
void ExpectSameArea(const PlotScaleAndArea& actual, const PlotScaleAndArea& expected)
{
    std::string a;
    std::string e;
    actual.WriteText(a);
    expected.WriteText(e);
    EXPECT_EQ(a, e);
    EXPECT_EQ(actual.name, expected.name);
    EXPECT_EQ(actual.scaleType, expected.scaleType);
    EXPECT_EQ(actual.xGrid, expected.xGrid);
    EXPECT_EQ(actual.yGrid, expected.yGrid);
    EXPECT_EQ(actual.extraSpace, expected.extraSpace);
    EXPECT_EQ(actual.RenderSpace().name, expected.RenderSpace().name);
    EXPECT_EQ(actual.RenderSpace().scaleType, expected.RenderSpace().scaleType);
    EXPECT_EQ(actual.relativeBase.primaries, expected.relativeBase.primaries);
}

TEST(PlotScaleAndArea, NewAreaHasTheDefaults)
{
    const PlotScaleAndArea area;
    EXPECT_EQ(area.name, "CIE1931 XYZ");
    EXPECT_EQ(area.xMax, 0.75);
    EXPECT_EQ(area.yMax, 0.85);
    EXPECT_EQ(area.dashFactor, 2.0);
    EXPECT_EQ(area.referenceSize, 530);
    EXPECT_EQ(area.commentMode, 1);
    EXPECT_EQ(area.relativeBase.gainMethod, 5);
    EXPECT_EQ(area.RenderSpace().name, "ROMM RGB");
    EXPECT_EQ(area.RenderSpace().scaleType, kScaleXyz);
    EXPECT_EQ(area.RenderSpace().triples[RGBW_PlotData::kWhite].first, 0.96429567642957);
}

// The test expects SetScaleDefaults to overwrite the name, yMax, referenceSize and subDivisions,
// but to keep the origin and sizeFactor3 set by hand.
TEST(PlotScaleAndArea, ScaleDefaultsSetOnlyTheirFields)
{
    PlotScaleAndArea area;
    area.xGrid.origin = 0.5;
    area.xGrid.subDivisions = 9;
    area.sizeFactor3 = 3.0;
    area.SetScaleDefaults(kScaleUv);
    EXPECT_EQ(area.name, "CIE1960 UCS");
    EXPECT_EQ(area.yMax, 0.4);
    EXPECT_EQ(area.referenceSize, 720);
    EXPECT_EQ(area.xGrid.subDivisions, 2);
    EXPECT_EQ(area.xGrid.origin, 0.5);
    EXPECT_EQ(area.sizeFactor3, 3.0);
    area.SetScaleDefaults(kScaleLab);
    // The call with kScaleLab is expected to leave scaleType as kScaleUv.
    EXPECT_EQ(area.scaleType, kScaleUv);
}

TEST(PlotScaleAndArea, CopyTakesEveryField)
{
    const PlotScaleAndArea source = ChangedArea();
    PlotScaleAndArea copy;
    copy = source;
    // Self-assignment must leave every field intact.
    copy = copy;
    ExpectSameArea(copy, source);
    // Distinct addresses show the copy owns its own render space rather than sharing the source's.
    EXPECT_NE(&copy.RenderSpace(), &source.RenderSpace());
}

TEST(PlotScaleAndArea, WrittenAreaReadsBackEqual)
{
    const PlotScaleAndArea written = ChangedArea();
    std::string text;
    written.WriteText(text);
    PlotScaleAndArea read;
    const auto result = ReadWritten(read, text);
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.errorCount, 0);
    ExpectSameArea(read, written);
}

TEST(PlotScaleAndArea, EveryScaleTypeAndGainMethodReadsBack)
{
    for (ScaleType type : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 20, 21, 23}) {
        PlotScaleAndArea area;
        area.scaleType = type;
        std::string text;
        area.WriteText(text);
        PlotScaleAndArea read;
        // Setting 99 first makes a read that never touches scaleType fail the check.
        read.scaleType = 99;
        ASSERT_TRUE(ReadWritten(read, text).ok);
        EXPECT_EQ(read.scaleType, type);
    }
    for (int method : {0, 1, 2, 3, 4, 5, 6, 8}) {
        PlotScaleAndArea area;
        area.relativeBase.gainMethod = method;
        std::string text;
        area.WriteText(text);
        PlotScaleAndArea read;
        ASSERT_TRUE(ReadWritten(read, text).ok);
        // The test expects gain method 6 to come back as 4; every other listed method reads back
        // unchanged.
        EXPECT_EQ(read.relativeBase.gainMethod, method == 6 ? 4 : method);
    }
}

TEST(PlotScaleAndArea, OlderWordsAreRead)
{
    struct Case {
        const char* text;
        ScaleType type;
        int gainMethod;
    };
    // Each older keyword pair must map to a current scale type. The gain method is expected as 4
    // in three cases and 8 for Lightness_linerEq.
    for (const Case& c : {Case{"\"a\" RGB_MediaData VIRTUAL_RGB END_AREA", kScaleRgbLevel, 4},
                          Case{"\"a\" Spectral_Intensity ASSIGNED_RGB END_AREA", kScaleSpectrum, 4},
                          Case{"\"a\" HSVmodel RADIUS_1_RGB END_AREA", kScaleHsvCylinder, 4},
                          Case{"\"a\" CIE1976UCS Lightness_linerEq END_AREA", kScaleUvPrime, 8}}) {
        PlotScaleAndArea area;
        ASSERT_TRUE(ReadBlock(area, c.text).ok) << c.text;
        EXPECT_EQ(area.scaleType, c.type) << c.text;
        EXPECT_EQ(area.relativeBase.gainMethod, c.gainMethod) << c.text;
    }
}

TEST(PlotScaleAndArea, ABlockWithOnlyTheNameChangesNothingElse)
{
    PlotScaleAndArea area = ChangedArea();
    const PlotScaleAndArea before = area;
    // The unknown word with its number, and the word after END_AREA, are expected to leave every
    // field but the name unchanged.
    ASSERT_TRUE(ReadBlock(area, "\"plain\" unknown_word 5 END_AREA VISION").ok);
    EXPECT_EQ(area.name, "plain");
    area.name = before.name;
    ExpectSameArea(area, before);
}

TEST(PlotScaleAndArea, CommentModeByVersion)
{
    struct Case {
        int version;
        int value;
        int mode;
        int errors;
    };
    // Each case is version, value, mode, errors. For example, version 17 with value 1 gives mode 2
    // and no error, while version 18 with value 1 keeps mode 1. An out-of-range 7, or 3 at version
    // 17, gives mode 2 and one error.
    for (const Case& c : {Case{17, 1, 2, 0}, Case{18, 1, 1, 0}, Case{35, 7, 2, 1}, Case{17, 3, 2, 1}}) {
        PlotScaleAndArea area;
        const auto result = ReadBlock(area, "\"a\" COMMPLOT " + std::to_string(c.value) + " END_AREA", c.version);
        ASSERT_TRUE(result.ok);
        EXPECT_EQ(area.commentMode, c.mode) << c.version << " " << c.value;
        EXPECT_EQ(result.errorCount, c.errors);
    }
}

TEST(PlotScaleAndArea, OlderSizeLineKeepsTheThirdFactor)
{
    PlotScaleAndArea area;
    area.sizeFactor3 = 0.5;
    // The older SIZE line has three numbers: factor 1, factor 2, then reference size. The third
    // factor is not read, so the 0.5 set above stays.
    ASSERT_TRUE(ReadBlock(area, "\"a\" SIZE 1.5 1 600 END_AREA").ok);
    EXPECT_EQ(area.sizeFactor1, 1.5);
    EXPECT_EQ(area.sizeFactor2, 1.0);
    EXPECT_EQ(area.referenceSize, 600);
    EXPECT_EQ(area.sizeFactor3, 0.5);
}

TEST(PlotScaleAndArea, SpectralLineByVersion)
{
    const std::string head = "\"a\" BASE_RGB DVAL -1 1.0 0 0 0 0 0 0 0 0 0 HSV_GAMMA_FORM sRGB 2.2 ";
    const std::string levels = "RGB_LEVEL_MAX 255 255 255 ";
    struct Case {
        int version;
        std::string tail;
        int sampleCount;
        double intensity;
        int spectrumItem;
    };
    // Version 30 has no spectral line, and the test expects 480 samples, scale 1 and item -1.
    // Versions 31 and 32 read five numbers ending in the item. Version 33 reads six numbers, with
    // the intensity scale 0.5 before the item.
    for (const Case& c : {Case{30, "END_AREA", 480, 1.0, -1},
                          Case{31, "SPECTRAL_INTENSITY 1 81 380 5 7 END_AREA", 81, 1.0, 7},
                          Case{32, "SPECTRAL_INTENSITY 1 81 380 5 7 END_AREA", 81, 1.0, 7},
                          Case{33, "SPECTRAL_INTENSITY 1 81 380 5 0.5 7 END_AREA", 81, 0.5, 7}}) {
        PlotScaleAndArea area;
        const auto result = ReadBlock(area, head + levels + c.tail, c.version);
        ASSERT_TRUE(result.ok) << c.version;
        EXPECT_EQ(result.errorCount, 0);
        EXPECT_EQ(area.relativeBase.sampleCount, c.sampleCount) << c.version;
        EXPECT_EQ(area.relativeBase.intensityScale, c.intensity) << c.version;
        EXPECT_EQ(area.relativeBase.spectrumItem, c.spectrumItem) << c.version;
    }
}

TEST(PlotScaleAndArea, RenderSpaceNameReadsWholeWithEitherLineEnd)
{
    PlotScaleAndArea written;
    written.RenderSpace().name = "ROMM RGB with spaces";
    std::string text;
    written.WriteText(text);
    std::string crlf;
    for (const char c : text) {
        // Every newline becomes CR LF, so the name line is read both ways.
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    }
    for (const std::string& form : {text, crlf}) {
        PlotScaleAndArea read;
        // Presetting another name shows the read really replaced it.
        read.RenderSpace().name = "other";
        ASSERT_TRUE(ReadWritten(read, form).ok);
        EXPECT_EQ(read.RenderSpace().name, "ROMM RGB with spaces");
        ExpectSameArea(read, written);
    }
    // An empty name stays empty.
    written.RenderSpace().name.clear();
    text.clear();
    written.WriteText(text);
    PlotScaleAndArea read;
    ASSERT_TRUE(ReadWritten(read, text).ok);
    EXPECT_EQ(read.RenderSpace().name, "");
}

TEST(PlotScaleAndArea, LongNamesReadBackAsWritten)
{
    PlotScaleAndArea written;
    // A 1024-byte token limit applies here. The test expects 512 quotes back, and 1013 of the 3000
    // render space bytes.
    written.name = std::string(600, '"');  // 1200 bytes escaped: cut to fit one token
    written.RenderSpace().name = std::string(3000, 'r');
    std::string text;
    written.WriteText(text);
    PlotScaleAndArea read;
    ASSERT_TRUE(ReadWritten(read, text).ok);
    EXPECT_EQ(read.name, std::string(512, '"'));
    EXPECT_EQ(read.RenderSpace().name.size(), 1013U);
    // Names that fit are kept whole.
    written.name = std::string(1024, 'n');
    text.clear();
    written.WriteText(text);
    ASSERT_TRUE(ReadWritten(read, text).ok);
    EXPECT_EQ(read.name, written.name);
}

TEST(PlotScaleAndArea, FailuresAreCounted)
{
    // Each block holds one fault: a name without quotes, a non-number in AREA, a GRID line, an
    // unknown BASE_NORMAL word, or a render space name split over lines. Each must fail with at
    // least one counted error.
    for (const char* text : {"no_quote END_AREA", "\"a\" AREA 1 2 x 4", "\"a\" GRID 1 1 1 1 1 1 2 0.1 0 2 1 2 0.1 0",
                             "\"a\" BASE_NORMAL Other 1", "\"a\" RENDER_SPACE\nname\n END_AREA"}) {
        PlotScaleAndArea area;
        const auto result = ReadBlock(area, text);
        EXPECT_FALSE(result.ok) << text;
        EXPECT_GE(result.errorCount, 1) << text;
    }
}

}  // namespace
}  // namespace Brisol
