// The header rows of the installed colord sRGB profile, date and name formatting, the clipboard
// text of the rows, and refused files.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "icc/GetGamutDataOfIccProfile.h"
#include "icc/IccProfileHeader.h"
#include "icc/IccSignatureNames.h"
#include "tests/icc/IccTestProfiles.h"

namespace Brisol {
namespace {

std::string ValueOf(const std::vector<IccHeaderRow>& rows, const std::string& item)
{
    for (const IccHeaderRow& row : rows) {
        if (row.item == item) {
            return row.value;
        }
    }
    return "<missing>";
}

TEST(IccHeader, ColordSrgbRows)
{
    GetGamutDataOfIccProfile reader;
    std::string reason;
    ASSERT_TRUE(reader.Open(test::kColordSrgbPath, reason)) << reason;
    ColorTriple illuminant;
    ASSERT_TRUE(reader.ReadHeaderText(illuminant));
    const auto& rows = reader.headerText;
    ASSERT_EQ(rows.size(), 17u);
    const std::vector<std::pair<std::string, std::string>> expected{
        {"Profile Size", "20420"},
        {"Suggested CMM", "Little CMS"},
        {"Version", "4.4.0"},
        {"Type of Profile", "DisplayClass"},
        {"Data Color Space", "RgbData"},
        {"PCS Color Space", "XYZData"},
        {"Creation Date", "3/2/2023  10:45:31"},
        {"magic", "1633907568"},
        {"Primary Platform", "Apple Computer, Inc."},
        {"Device manufactore", "0"},
        {"Rendering Intent", "Perceptual"},
        {"illuminant", "X=0.9642, Y=1.0000, Z=0.8249"},
        {"Creator", "'lcms' (0x6C636D73)"},
        {"profileID", "6209e0ee-e05d1da9-df7b4e3c-2da33f62"},
    };
    for (const auto& [item, value] : expected) {
        EXPECT_EQ(ValueOf(rows, item), value) << item;
    }
    EXPECT_EQ(rows[9].item, "Flags");
    EXPECT_EQ(rows[12].item, "Attributes");
    EXPECT_NEAR(illuminant.second, 1.0, 1e-12);
    const std::string text = HeaderRowsText(rows);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 17);
    EXPECT_EQ(text.substr(0, 19), "Profile Size\t20420\n");
}

TEST(IccHeader, DateIsMonthFirstWithTwoBlanks)
{
    std::vector<std::uint8_t> bytes(128, 0);
    const std::uint16_t date[6] = {2024, 3, 5, 7, 8, 9};
    for (int i = 0; i < 6; ++i) {
        bytes[24 + 2 * i] = static_cast<std::uint8_t>(date[i] >> 8);
        bytes[25 + 2 * i] = static_cast<std::uint8_t>(date[i] & 0xFF);
    }
    IccProfileHeader header;
    ASSERT_TRUE(ParseIccProfileHeader(bytes, header));
    EXPECT_EQ(MakeHeaderRows(header)[6].value, "3/5/2024  07:08:09");
    EXPECT_FALSE(ParseIccProfileHeader(std::span(bytes).first(127), header));
}

TEST(IccHeader, NamesAndUnknownSignatures)
{
    EXPECT_EQ(SignatureText(FourCc("abcd")), "'abcd' (0x61626364)");
    EXPECT_EQ(SignatureText(0x00FF4142u), "'??AB' (0x00FF4142)");
    EXPECT_EQ(ColorSpaceName(FourCc("abcd")), "'abcd' (0x61626364)");
    EXPECT_EQ(CmmName(FourCc("zzzz")), "'zzzz' (0x7A7A7A7A)");
    EXPECT_EQ(DeviceClassName(FourCc("scnr")), "InputClass");
    EXPECT_EQ(DeviceClassName(FourCc("abcd")), "Unknown");
    EXPECT_EQ(VersionText(0x02100000u), "2.1.0");
    EXPECT_EQ(VersionText(0x04300000u), "4.3.0");
    EXPECT_EQ(RenderingIntentName(1), "Relative Colorimetric");
    EXPECT_EQ(RenderingIntentName(7), "Unknown (7)");
    EXPECT_EQ(ProfileFlagsText(3), "Embedded, Not independent");
    EXPECT_EQ(DeviceAttributesText(0), "Reflective, Glossy, Positive, Color");
}

TEST(IccHeader, BadFilesAreRefusedWithAReason)
{
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "velkora_icc_header_test";
    std::filesystem::create_directories(dir);
    const auto write = [&](const std::string& name, const std::string& bytes) {
        std::ofstream(dir / name, std::ios::binary) << bytes;
        return (dir / name).string();
    };
    struct Case {
        std::string path;
        std::string reasonPart;
    };
    const std::vector<Case> cases{
        {(dir / "missing.icc").string(), "does not exist"},
        {dir.string(), "not a regular file"},
        {write("short.icc", std::string(127, 'x')), "shorter"},
        {write("garbage.icc", std::string(4000, 'x')), "not an ICC profile"},
    };
    for (const Case& c : cases) {
        GetGamutDataOfIccProfile reader;
        std::string reason;
        EXPECT_FALSE(reader.Open(c.path, reason)) << c.path;
        EXPECT_NE(reason.find(c.reasonPart), std::string::npos) << reason;
        EXPECT_FALSE(reader.IsOpen());
        ColorTriple illuminant{7, 7, 7};
        EXPECT_FALSE(reader.ReadHeaderText(illuminant));
        EXPECT_EQ(illuminant.first, 7);
    }
    GetGamutDataOfIccProfile reader;
    std::string reason;
    EXPECT_FALSE(reader.OpenBytes(std::vector<std::uint8_t>(GetGamutDataOfIccProfile::kMaxFileSize + 1), reason));
    EXPECT_NE(reason.find("64 MiB"), std::string::npos);
    std::filesystem::remove_all(dir);
}

TEST(IccHeader, Utf8PathOpens)
{
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "velkora_icc_ユニコード";
    std::filesystem::create_directories(dir);
    const std::vector<std::uint8_t> bytes = test::MakeIccProfile(test::MatrixDisplay());
    std::ofstream(dir / "表示.icc", std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                             static_cast<std::streamsize>(bytes.size()));
    GetGamutDataOfIccProfile reader;
    std::string reason;
    EXPECT_TRUE(reader.Open((dir / "表示.icc").string(), reason)) << reason;
    EXPECT_EQ(reader.deviceClass, FourCc("mntr"));
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace Brisol
