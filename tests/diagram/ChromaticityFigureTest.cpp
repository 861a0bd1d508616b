#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ColorSystemExchange.h"
#include "model/ChromaticityFigure.h"
#include "model/RelativeSystemBase.h"
#include "platform/RecordingPorts.h"

namespace Brisol {
namespace {

TEST(ChromaticityFigureTest, ProfilesOfLabOutputs)
{
    RecordingPorts ports;
    ChromaticityFigure diagram;
    ColorSystemExchange engine;
    RelativeSystemBase record;
    EXPECT_FALSE(diagram.ConfigureCoordinateProf(engine, record, 5, 101));

    // Gain method 8 takes the record's equation, moved to its origin.
    record.gainMethod = 8;
    record.cAA = 1.0;
    record.equationA0 = 2.0;
    record.whiteX = 0.95;
    record.whiteY = 1.0;
    record.whiteZ = 1.09;
    record.fixedLightness = 40.0;
    ASSERT_TRUE(diagram.ConfigureCoordinateProf(engine, record, 5));
    EXPECT_EQ(engine.LightnessEquation()[5], 104.0);
    EXPECT_EQ(engine.GetGainFunction(), &ColorSystemExchange::GainLightnessLinearEq);
    EXPECT_EQ(engine.FixedLightness(), 40.0);
    EXPECT_TRUE(engine.HasWhite());
    record.keepEquation = true;
    record.c0 = 50.0;
    ASSERT_TRUE(diagram.ConfigureCoordinateProf(engine, record, 6));
    EXPECT_EQ(engine.LightnessEquation()[5], 104.0);

    // A stored white with a zero component fails and clears the white.
    record.whiteZ = 0.0;
    EXPECT_FALSE(diagram.ConfigureCoordinateProf(engine, record, 5));
    EXPECT_FALSE(engine.HasWhite());

    // Other outputs only get the XYZ-sum gain; an unknown gain method is refused with a message.
    record.gainMethod = 7;
    EXPECT_TRUE(diagram.ConfigureCoordinateProf(engine, record, 0));
    EXPECT_EQ(engine.GetGainFunction(), &ColorSystemExchange::GainXyzSum);
    EXPECT_FALSE(diagram.ConfigureCoordinateProf(engine, record, 5));
    EXPECT_EQ(ports.MessageTexts(), std::vector<std::string>{"Bad gainMethod : ConfigureCoordinateProf"});
}

TEST(ChromaticityFigureTest, ProfilesOfHsvOutputs)
{
    RecordingPorts ports;
    ChromaticityFigure diagram;
    ColorSystemExchange engine;
    RelativeSystemBase record;
    record.hsvValue = 0.5;
    // Stored primaries: sRGB's XYZ columns.
    record.primaries = {0.4124, 0.2126, 0.0193, 0.3576, 0.7152, 0.1192, 0.1805, 0.0722, 0.9505, 0, 0, 0};
    ASSERT_TRUE(diagram.ConfigureCoordinateProf(engine, record, 9));
    EXPECT_TRUE(engine.HasRgbSystem());
    EXPECT_EQ(engine.FixedValue(), 0.5);
    EXPECT_NEAR(engine.WhiteXyz().second, 1.0, 1e-12);
    record.primaries.fill(0.0);
    EXPECT_FALSE(diagram.ConfigureCoordinateProf(engine, record, 8));
    record.hsvBaseKind = RelativeSystemBase::kHsvRgbOnRgbw;
    EXPECT_FALSE(diagram.ConfigureCoordinateProf(engine, record, 8));
    EXPECT_FALSE(engine.HasRgbSystem());
    record.hsvBaseKind = RelativeSystemBase::kHsvExclude;
    EXPECT_TRUE(diagram.ConfigureCoordinateProf(engine, record, 8));
    EXPECT_EQ(engine.GetGainFunction(), &ColorSystemExchange::GainXyzSum);
}

}  // namespace
}  // namespace Brisol
