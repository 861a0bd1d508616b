/*
 * Checks that a RelativeSystemBase writes its Lab base and HSV base parts as text and reads them
 * back, and that reading older data versions sets the values those versions lack. ReadBoth sets
 * the process-wide DataVersion, then reads both parts in turn from one memory text.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/ProcessSharedValues.h"
#include "core/QoTextFile.h"
#include "model/RelativeSystemBase.h"

namespace Brisol {
namespace {

class RelativeSystemBaseTest : public testing::Test {
protected:
    // ReadBoth changes the shared DataVersion, so each test puts back version 35 to keep it from
    // reaching later tests.
    void TearDown() override { DataVersion.Set(35); }

    static bool ReadBoth(RelativeSystemBase& base, const std::string& text, int version)
    {
        DataVersion.Set(version);
        QoTextFile file(text, QoTextFile::kMemoryText);
        // The Lab part comes first in the text; if it fails, the HSV part is not read.
        return base.ReadLabBase(file) && base.ReadHsvBase(file);
    }
};

TEST_F(RelativeSystemBaseTest, BothPartsReadBackEqual)
{
    RelativeSystemBase base;
    base.labBaseKind = RelativeSystemBase::kLabWhiteOnRgbw;
    base.baseItem = 4;
    base.applyRgb = false;
    base.whiteX = 0.9642;
    base.whiteY = 1.0;
    base.whiteZ = 0.8249;
    base.fixedLightness = 62.5;
    base.cAB = 0.25;
    base.c0 = 99.0;
    base.keepEquation = true;
    base.equationNumber = 3;
    base.hsvBaseKind = RelativeSystemBase::kHsvExclude;
    base.hsvBaseItem = 7;
    base.hsvValue = 0.8;
    base.primaries[4] = 0.7;
    base.hsvTransferForm = 2;
    base.gamma = 1.8;
    base.rgbLevelMax = {1023.0, 1023.0, 1023.0};
    base.wavelengthPairs = true;
    base.sampleCount = 81;
    base.startWavelength = 380.0;
    base.wavelengthStep = 5.0;
    base.intensityScale = 0.5;
    base.spectrumItem = 2;
    std::string written;
    base.WriteLabBase(written, false);
    base.WriteHsvBase(written);
    // With `false`, the Lab part starts with the base kind and item, then the ApplyRGB line.
    EXPECT_EQ(written.rfind("\t\tWonRGBW\t4\n\tApplyRGB\t0\n", 0), 0U) << written;
    EXPECT_NE(written.find(" HSV_GAMMA_FORM Gval 1.8\n"), std::string::npos) << written;

    RelativeSystemBase copy;
    // Writing the read copy again must give the same text, so every field the writers keep
    // round-trips.
    ASSERT_TRUE(ReadBoth(copy, written, 35));
    std::string again;
    copy.WriteLabBase(again, false);
    copy.WriteHsvBase(again);
    EXPECT_EQ(again, written);

    std::string area;
    // With `true`, the Lab part also holds the MAX_1_RGB line.
    base.WriteLabBase(area, true);
    EXPECT_NE(area.find("\n\n\t\tMAX_1_RGB\n"), std::string::npos) << area;
}

TEST_F(RelativeSystemBaseTest, OlderFilesLeaveOutTheLaterParts)
{
    // Version 9: no ApplyRGB, no equation, no transfer form, levels or spectral settings.
    RelativeSystemBase base;
    // A value other than 100, so the later check shows the version 9 reader sets c0 rather than
    // leaving it.
    base.c0 = 5.0;
    ASSERT_TRUE(ReadBoth(base, "DVAL -1 0.95 1 1.09 50  RGBonRGBW 3 0.9 1 2 3 4 5 6 7 8 9", 9));
    EXPECT_TRUE(base.applyRgb);
    EXPECT_EQ(base.c0, 100.0);
    EXPECT_EQ(base.hsvBaseKind, RelativeSystemBase::kHsvRgbOnRgbw);
    EXPECT_EQ(base.hsvValue, 0.9);
    EXPECT_EQ(base.primaries[8], 9.0);
    EXPECT_EQ(base.gamma, 1.6);
    EXPECT_EQ(base.sampleCount, 480);

    RelativeSystemBase v32;
    ASSERT_TRUE(ReadBoth(v32,
                         "Exclude 1 ApplyRGB 1 1 1 1 50 0 0 0 0 0 0 0 100 0 1 0 "
                         "DVAL -1 1 0 0 0 0 0 0 0 0 0 HSV_GAMMA_FORM G2.2 2.2 RGB_LEVEL_MAX 1 2 3 "
                         "SPECTRAL_INTENSITY 0 401 380 1 -1",
                         32));
    EXPECT_EQ(v32.labBaseKind, RelativeSystemBase::kLabExclude);
    // The G2.2 form in this text reads as transfer form 1.
    EXPECT_EQ(v32.hsvTransferForm, 1);
    EXPECT_EQ(v32.rgbLevelMax[2], 3.0);
    EXPECT_EQ(v32.intensityScale, 1.0);
    EXPECT_EQ(v32.spectrumItem, -1);

    RelativeSystemBase bad;
    DataVersion.Set(35);
    // An unknown base kind word fails the Lab read and counts one error in the file.
    QoTextFile file("Included 1", QoTextFile::kMemoryText);
    EXPECT_FALSE(bad.ReadLabBase(file));
    EXPECT_EQ(file.ErrorCount(), 1);
}

}  // namespace
}  // namespace Brisol
