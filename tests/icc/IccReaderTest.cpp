// Tags, adaptation, loop-back and device corners of installed and generated profiles.
#include <gtest/gtest.h>

#include <lcms2.h>

#include <functional>
#include <string>
#include <vector>

#include "core/BradfordMatrix.h"
#include "core/StringTable.h"
#include "icc/GetGamutDataOfIccProfile.h"
#include "tests/icc/IccTestProfiles.h"

namespace Brisol {
namespace {

struct Tags {
    std::array<ColorTriple, 3> colorants{};
    ColorTriple mediaWhite{};
    ColorTriple blackPoint{};
    ColorTriple actualWhite{};
    MMatrixUt adaptation;
    double luminance = 1.0;
};

void ExpectNear(const ColorTriple& actual, const ColorTriple& expected, double tolerance, const char* what = "")
{
    EXPECT_NEAR(actual.first, expected.first, tolerance) << what;
    EXPECT_NEAR(actual.second, expected.second, tolerance) << what;
    EXPECT_NEAR(actual.third, expected.third, tolerance) << what;
}

void OpenPath(GetGamutDataOfIccProfile& reader, const std::string& path)
{
    std::string reason;
    ASSERT_TRUE(reader.Open(path, reason)) << reason;
}

void OpenFixture(GetGamutDataOfIccProfile& reader, const test::IccFixture& fixture)
{
    std::string reason;
    ASSERT_TRUE(reader.OpenBytes(test::MakeIccProfile(fixture), reason)) << reason;
}

Tags ReadTags(GetGamutDataOfIccProfile& reader)
{
    Tags t;
    EXPECT_TRUE(reader.ReadColorantTags(t.colorants, t.mediaWhite, t.blackPoint, t.actualWhite, t.adaptation,
                                        t.luminance));
    return t;
}

TEST(IccReader, ColordSrgbTakesItsChadAndGivesTheActualWhite)
{
    GetGamutDataOfIccProfile reader;
    OpenPath(reader, test::kColordSrgbPath);
    const Tags t = ReadTags(reader);
    ASSERT_TRUE(reader.hasChad);
    ASSERT_TRUE(reader.adaptationUsable);
    ExpectNear(t.actualWhite, {0.95016, 1.00000, 1.08827}, 1e-5, "actual white");
    // The stored matrix is the tag's matrix transposed.
    cmsHPROFILE profile = cmsOpenProfileFromFile(test::kColordSrgbPath, "r");
    ASSERT_NE(profile, nullptr);
    const auto* chad = static_cast<const cmsFloat64Number*>(cmsReadTag(profile, cmsSigChromaticAdaptationTag));
    ASSERT_NE(chad, nullptr);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            EXPECT_DOUBLE_EQ(reader.adaptation(j, i), chad[3 * i + j]);
            EXPECT_DOUBLE_EQ(t.adaptation(j, i), chad[3 * i + j]);
        }
    }
    cmsCloseProfile(profile);
    ColorTriple white = t.actualWhite;
    reader.ApplyAdaptation(white);
    ExpectNear(white, t.mediaWhite, 1e-9, "actual white back to the media white");
}

TEST(IccReader, SystemSrgbBuildsABradfordMatrixToD50)
{
    GetGamutDataOfIccProfile reader;
    OpenPath(reader, test::kSystemSrgbPath);
    const Tags t = ReadTags(reader);
    EXPECT_FALSE(reader.hasChad);
    ASSERT_TRUE(reader.adaptationUsable);
    ExpectNear(t.actualWhite, {0, 0, 0}, 0.0, "no actual white");
    ExpectNear(t.mediaWhite, {0.950150, 1.0, 1.088257}, 1e-6, "media white");
    ColorTriple white = t.mediaWhite;
    reader.ApplyAdaptation(white);
    ExpectNear(white, GetGamutDataOfIccProfile::kD50, 1e-9, "white to D50");
    ColorTriple colour{0.4, 0.3, 0.2};
    reader.ApplyAdaptation(colour);
    const cmsCIEXYZ source{t.mediaWhite.first, t.mediaWhite.second, t.mediaWhite.third};
    const cmsCIEXYZ value{0.4, 0.3, 0.2};
    cmsCIEXYZ library{};
    ASSERT_TRUE(cmsAdaptToIlluminant(&library, &source, cmsD50_XYZ(), &value));
    ExpectNear(colour, {library.X, library.Y, library.Z}, 1e-6, "as the library adapts");
    ExpectNear(colour, {0.416077, 0.305575, 0.151267}, 1e-6);
    reader.ApplyInverseAdaptation(colour);
    ExpectNear(colour, {0.4, 0.3, 0.2}, 1e-12, "and back");
}

TEST(IccReader, BradfordFromD50ToD50IsTheIdentity)
{
    MMatrixUt d50;
    d50.SetSize(3, 1);
    d50(0, 0) = 0.9642;
    d50(0, 1) = 1.0;
    d50(0, 2) = 0.8249;
    MMatrixUt result;
    ASSERT_TRUE(MakeBradfordMatrix(d50, d50, result));
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            EXPECT_NEAR(result(i, j), i == j ? 1.0 : 0.0, 1e-12);
        }
    }
}

TEST(IccReader, TagsOfGeneratedProfiles)
{
    struct Case {
        const char* name;
        test::IccFixture fixture;
        bool usable;
        bool hasChad;
        double luminance;
        double blackY;
    };
    const std::vector<Case> cases{
        {"matrix display", test::MatrixDisplay(), true, true, 1.0, 0.0},
        {"black point", test::MatrixDisplayWithBlackPoint(), true, true, 1.0, 0.0104},
        {"luminance 80", test::MatrixDisplayWithLuminance(80.0), true, true, 80.0, 0.0},
        {"luminance 0 is ignored", test::MatrixDisplayWithLuminance(0.0), true, true, 1.0, 0.0},
        {"no white, no chad", test::MatrixDisplayWithoutWhiteOrChad(), false, false, 1.0, 0.0},
        {"chad without white", test::MatrixDisplayChadWithoutWhite(), true, true, 1.0, 0.0},
        {"paper white", test::MatrixPrinterPaperWhite(), true, false, 1.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GetGamutDataOfIccProfile reader;
        OpenFixture(reader, c.fixture);
        const Tags t = ReadTags(reader);
        EXPECT_EQ(reader.adaptationUsable, c.usable);
        EXPECT_EQ(reader.hasChad, c.hasChad);
        EXPECT_NEAR(t.luminance, c.luminance, 1e-4);
        EXPECT_NEAR(t.blackPoint.second, c.blackY, 1e-4);
        EXPECT_NEAR(t.colorants[0].first, 0.4361, 1e-3);
    }
}

TEST(IccReader, NoProfileChangesNothing)
{
    GetGamutDataOfIccProfile reader;
    Tags t;
    t.mediaWhite = {1, 2, 3};
    EXPECT_FALSE(reader.ReadColorantTags(t.colorants, t.mediaWhite, t.blackPoint, t.actualWhite, t.adaptation,
                                         t.luminance));
    EXPECT_EQ(t.mediaWhite.third, 3);
    EXPECT_FALSE(reader.BuildLoopBack());
    EXPECT_FALSE(reader.EvaluateLoopBackWhiteBlack());
    std::array<ColorTriple, kCornerCount> corners{};
    std::array<bool, kCornerCount> clipped{};
    EXPECT_FALSE(reader.EvaluateDeviceCorners(corners, clipped));
    MMatrixUt empty;
    reader.adaptation = empty;
    ColorTriple v{1, 1, 1};
    reader.ApplyAdaptation(v);
    ExpectNear(v, {0, 0, 0}, 0.0);
}

TEST(IccReader, LoopBackClampsToTheDevice)
{
    GetGamutDataOfIccProfile colord;
    OpenPath(colord, test::kColordSrgbPath);
    ASSERT_TRUE(colord.BuildLoopBack());
    const float in[3] = {0.9f, 0.2f, 0.1f};
    float out[3] = {};
    colord.LoopBack(in, out, 1);
    // Red at full, green at zero, blue at the clamped device value: red primary + lin(0.4361) blue.
    EXPECT_NEAR(out[0], 0.45868, 1e-4);
    EXPECT_NEAR(out[1], 0.23205, 1e-4);
    EXPECT_NEAR(out[2], 0.12784, 1e-4);

    GetGamutDataOfIccProfile system;
    OpenPath(system, test::kSystemSrgbPath);
    ASSERT_TRUE(system.BuildLoopBack());
    ASSERT_TRUE(system.EvaluateLoopBackWhiteBlack());
    ExpectNear(system.loopBackWhite, GetGamutDataOfIccProfile::kD50, 2e-5, "white");
    ExpectNear(system.loopBackBlack, {0, 0, 0}, 1e-7, "black");
}

TEST(IccReader, LoopBackIsRefusedWithoutADirectionToTheDevice)
{
    for (const test::IccFixture& fixture : {test::LabLutInputOnly(), test::CmykPrinter()}) {
        GetGamutDataOfIccProfile reader;
        OpenFixture(reader, fixture);
        EXPECT_FALSE(reader.BuildLoopBack());
        EXPECT_FALSE(reader.HasLoopBack());
        EXPECT_FALSE(reader.EvaluateLoopBackWhiteBlack());
    }
}

TEST(IccReader, CornersOfAnXyzPcsProfileAreNeverFlagged)
{
    GetGamutDataOfIccProfile reader;
    OpenPath(reader, test::kSystemSrgbPath);
    std::array<ColorTriple, kCornerCount> corners{};
    std::array<bool, kCornerCount> clipped{};
    ASSERT_TRUE(reader.EvaluateDeviceCorners(corners, clipped));
    ExpectNear(corners[kCornerRed], {0.435852, 0.222382, 0.013916}, 1e-5, "red");
    ExpectNear(corners[kCornerWhite], {0.96420, 1.00002, 0.82489}, 1e-5, "white");
    ExpectNear(corners[kCornerBlack], {0, 0, 0}, 1e-6, "black");
    for (bool flag : clipped) {
        EXPECT_FALSE(flag);
    }
}

TEST(IccReader, CornersOfLabLutProfilesFlagOnlyTheBlack)
{
    for (const test::IccFixture& fixture : {test::LabLutDisplay(), test::LabLutPrinterWithGamutTag()}) {
        GetGamutDataOfIccProfile reader;
        OpenFixture(reader, fixture);
        std::array<ColorTriple, kCornerCount> corners{};
        std::array<bool, kCornerCount> clipped{};
        ASSERT_TRUE(reader.EvaluateDeviceCorners(corners, clipped));
        EXPECT_EQ(clipped, (std::array<bool, kCornerCount>{false, false, false, false, true}));
        ExpectNear(corners[kCornerWhite], GetGamutDataOfIccProfile::kD50, 1e-3, "white");
        EXPECT_NEAR(corners[kCornerRed].second, 0.2224, 2e-3);
    }
}

TEST(IccReader, CornersOfACmykProfileAreRefused)
{
    GetGamutDataOfIccProfile reader;
    OpenFixture(reader, test::CmykPrinter());
    std::array<ColorTriple, kCornerCount> corners{};
    corners[0] = {5, 5, 5};
    std::array<bool, kCornerCount> clipped{};
    EXPECT_FALSE(reader.EvaluateDeviceCorners(corners, clipped));
    EXPECT_EQ(corners[0].first, 5);
}

// Bytes that are no whole profile are refused with the cause: a tag that reaches past the end of
// the profile is named, never left out to be told later as a missing media white.
TEST(IccReader, BrokenProfilesAreRefusedWithTheirCause)
{
    SetUiLanguageOverride(UiLanguage::English);
    const std::vector<std::uint8_t> good = test::MakeIccProfile(test::MatrixDisplay());
    const auto put32 = [](std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
        for (int i = 0; i < 4; ++i) {
            bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
        }
    };
    // Where the white point's tag entry lies in the tag table.
    std::size_t whiteEntry = 0;
    for (std::size_t entry = 132; entry + 12 <= good.size() && whiteEntry == 0; entry += 12) {
        if (std::string(good.begin() + static_cast<std::ptrdiff_t>(entry),
                        good.begin() + static_cast<std::ptrdiff_t>(entry) + 4) == "wtpt") {
            whiteEntry = entry;
        }
    }
    ASSERT_NE(whiteEntry, 0u);
    const std::string size = std::to_string(good.size());
    struct Case {
        const char* name;
        std::function<void(std::vector<std::uint8_t>&)> spoil;
        std::string reason;
    };
    const Case cases[] = {
        {"100 bytes", [](std::vector<std::uint8_t>& bytes) { bytes.resize(100); },
         "The file is shorter than an ICC profile header (128 bytes)."},
        {"a tag count of 0xFFFFFFFF", [&](std::vector<std::uint8_t>& bytes) { put32(bytes, 128, 0xFFFFFFFF); },
         "The tag table lists 4294967295 tags, more than the file of " + size + " bytes holds."},
        {"the white's offset past the end", [&](std::vector<std::uint8_t>& bytes) { put32(bytes, whiteEntry + 4, 1u << 20); },
         "The tag 'wtpt' (0x77747074) lies past the end of the profile (offset 1048576, size 20; the profile ends at "
         "byte " + size + ")."},
        {"the white's size past the end", [&](std::vector<std::uint8_t>& bytes) { put32(bytes, whiteEntry + 8, 0xFFFFFFF0); },
         "The tag 'wtpt' (0x77747074) lies past the end of the profile"},
        {"declared smaller than its tags", [&](std::vector<std::uint8_t>& bytes) { put32(bytes, 0, 200); },
         "lies past the end of the profile"},
        {"more than 64 MiB", [](std::vector<std::uint8_t>& bytes) { bytes.resize(GetGamutDataOfIccProfile::kMaxFileSize + 1); },
         "The file is larger than 64 MiB: it is not an ICC profile that can be imported."},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> bytes = good;
        c.spoil(bytes);
        GetGamutDataOfIccProfile reader;
        std::string reason;
        EXPECT_FALSE(reader.OpenBytes(std::move(bytes), reason)) << c.name;
        EXPECT_FALSE(reader.IsOpen()) << c.name;
        EXPECT_NE(reason.find(c.reason), std::string::npos) << c.name << ": " << reason;
    }
    GetGamutDataOfIccProfile reader;
    std::string reason;
    EXPECT_TRUE(reader.OpenBytes(good, reason)) << reason;
    SetUiLanguageOverride(std::nullopt);
}

}  // namespace
}  // namespace Brisol
