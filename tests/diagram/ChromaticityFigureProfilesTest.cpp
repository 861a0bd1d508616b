/*
 * Checks how ChromaticityFigure fills a ColorSystemExchange engine from a RelativeSystemBase
 * record. It covers HSV bases taken from RGBW items, the gamma transfer form, lightness gain
 * methods, and stored whites and primaries for the Lab and HSV output types. The fixture supplies
 * the diagram, renderer and recorded ports and adds sRGB-valued RGBW items. The engine and record
 * fields are set per test before each Configure or SetPrimaries call. Results are read back
 * through the engine's getters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ColorSystemExchange.h"
#include "items/RGBW_Item.h"
#include "tests/diagram/RecordingRendererSupport.h"

namespace Brisol {
namespace {

class ProfilesTest : public test::RecordingRendererTest {
protected:
    // An sRGB RGBW item with static id `id`, given as XYZ tristimulus values.
    RGBW_PlotData& AddSrgbItem(int id)
    {
        // Fills the four triples with sRGB's red, green and blue XYZ columns and the D65 white,
        // all tagged as XYZ. Tests can then check single components such as red X 0.4124 or white
        // Z 1.089.
        auto item = std::make_unique<RGBW_PlotData>();
        item->staticId = id;
        item->scaleType = kScaleXyz;
        item->triples[RGBW_PlotData::kRed] = {0.4124, 0.2126, 0.0193};
        item->triples[RGBW_PlotData::kGreen] = {0.3576, 0.7152, 0.1192};
        item->triples[RGBW_PlotData::kBlue] = {0.1805, 0.0722, 0.9505};
        item->triples[RGBW_PlotData::kWhite] = {0.9505, 1.0, 1.089};
        // The reference is taken before the move; it stays valid while the diagram keeps the item,
        // because moving the unique_ptr does not relocate the object it owns.
        RGBW_PlotData& added = *item;
        diagram.AppendItem(std::move(item), false);
        return added;
    }

    ColorSystemExchange engine;
    RelativeSystemBase record;
};

TEST_F(ProfilesTest, RgbwHsvBaseNeedsItsItemARendererAndADepthWithinTheLimit)
{
    record.hsvBaseKind = RelativeSystemBase::kHsvRgbOnRgbw;
    record.hsvBaseItem = 42;
    engine.SetHasRgbSystem(true);
    // No item has id 42 yet, so the call fails and also clears the engine's RGB-system flag that
    // was set just before.
    EXPECT_FALSE(diagram.SetPrimariesFromRgbwItem(engine, record, 0));
    EXPECT_FALSE(engine.HasRgbSystem());
    AddSrgbItem(42);
    EXPECT_FALSE(diagram.SetPrimariesFromRgbwItem(engine, record, 0));  // no renderer preparing
    diagram.preparingRenderer = &renderer;
    // With item and renderer both present, a depth of 101 is still refused, while depth 0 succeeds
    // on the next line.
    EXPECT_FALSE(diagram.SetPrimariesFromRgbwItem(engine, record, 101));
    EXPECT_TRUE(diagram.SetPrimariesFromRgbwItem(engine, record, 0));
    // None of the refusals above posts a message.
    EXPECT_TRUE(ports.MessageTexts().empty());
}

TEST_F(ProfilesTest, GammaValueFormWithoutAPositiveGammaIsLinear)
{
    // Twelve values: three XYZ columns (red, green, blue) and a zero fourth triple. The checked
    // white below equals the column sum, e.g. X 0.4124+0.3576+0.1805 = 0.9505 and Z
    // 0.0193+0.1192+0.9505 = 1.089.
    record.primaries = {0.4124, 0.2126, 0.0193, 0.3576, 0.7152, 0.1192, 0.1805, 0.0722, 0.9505, 0, 0, 0};
    record.hsvValue = 0.7;
    // Both a zero and a negative gamma must fall back to the linear decode and encode functions.
    for (double gamma : {0.0, -1.0}) {
        record.hsvTransferForm = 2;
        record.gamma = gamma;
        ASSERT_TRUE(diagram.ConfigureHsvProfile(engine, record, 0));
        EXPECT_EQ(engine.GetDecode(), &ColorSystemExchange::GammaLinear) << gamma;
        EXPECT_EQ(engine.GetEncode(), &ColorSystemExchange::GammaLinear) << gamma;
    }
    EXPECT_EQ(engine.FixedValue(), 0.7);
    EXPECT_NEAR(engine.WhiteXyz().first, 0.9505, 1e-12);
    EXPECT_NEAR(engine.WhiteXyz().third, 1.089, 1e-12);
}

TEST_F(ProfilesTest, RgbwBasesGiveWhiteAndPrimaries)
{
    AddSrgbItem(5);
    record.labBaseKind = RelativeSystemBase::kLabRgbOnRgbw;
    record.baseItem = 5;
    // An L*a*b* base on RGBW item 5 gives the engine both the white and the RGB system from that
    // item's triples.
    ASSERT_TRUE(diagram.ConfigureCoordinateProf(engine, record, kScaleLab));
    EXPECT_TRUE(engine.HasWhite());
    EXPECT_NEAR(engine.WhiteXyz().third, 1.089, 1e-9);
    EXPECT_TRUE(engine.HasRgbSystem());
    EXPECT_NEAR(engine.RgbToXyz()[0], 0.4124, 1e-9);

    // The HSV base is prepared through the renderer that prepares the diagram.
    ColorSystemExchange hsv;
    record.hsvBaseKind = RelativeSystemBase::kHsvRgbOnRgbw;
    record.hsvBaseItem = 5;
    diagram.preparingRenderer = &renderer;
    // The HSV cylinder output reads the same item, which is why preparingRenderer has to be set
    // first.
    ASSERT_TRUE(diagram.ConfigureCoordinateProf(hsv, record, kScaleHsvCylinder));
    EXPECT_TRUE(hsv.HasRgbSystem());
    EXPECT_NEAR(hsv.RgbToXyz()[4], 0.7152, 1e-9);
    EXPECT_NEAR(hsv.WhiteXyz().second, 1.0, 1e-9);
}

TEST(ChromaticityFigureProfiles, ProfilesOfLabOutputs)
{
    RecordingPorts ports;
    ChromaticityFigure diagram;
    ColorSystemExchange engine;
    RelativeSystemBase record;
    // Fails at once for output type 5 when the depth argument is 101.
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
    // This equation value of 104 comes from cAA 1 and equationA0 2 under gain method 8.
    EXPECT_EQ(engine.LightnessEquation()[5], 104.0);
    EXPECT_EQ(engine.GetGainFunction(), &ColorSystemExchange::GainLightnessLinearEq);
    EXPECT_EQ(engine.FixedLightness(), 40.0);
    EXPECT_TRUE(engine.HasWhite());
    record.keepEquation = true;
    record.c0 = 50.0;
    // With keepEquation set, a new c0 and output type 6 leave the stored equation unchanged at
    // 104.
    ASSERT_TRUE(diagram.ConfigureCoordinateProf(engine, record, 6));
    EXPECT_EQ(engine.LightnessEquation()[5], 104.0);

    // A stored white with a zero component fails and clears the white.
    record.whiteZ = 0.0;
    // whiteZ of zero makes the call fail. The engine's white flag, set by the previous call, is
    // cleared.
    EXPECT_FALSE(diagram.ConfigureCoordinateProf(engine, record, 5));
    EXPECT_FALSE(engine.HasWhite());

    // Other outputs only get the XYZ-sum gain; an unknown gain method is refused with a message.
    record.gainMethod = 7;
    // Output type 0 does not look at gainMethod 7 and gets the XYZ-sum gain. Output type 5 refuses
    // the same record and posts the message checked below.
    EXPECT_TRUE(diagram.ConfigureCoordinateProf(engine, record, 0));
    EXPECT_EQ(engine.GetGainFunction(), &ColorSystemExchange::GainXyzSum);
    EXPECT_FALSE(diagram.ConfigureCoordinateProf(engine, record, 5));
    EXPECT_EQ(ports.MessageTexts(), std::vector<std::string>{"Bad gainMethod : ConfigureCoordinateProf"});
}

TEST(ChromaticityFigureProfiles, ProfilesOfHsvOutputs)
{
    RecordingPorts ports;
    ChromaticityFigure diagram;
    ColorSystemExchange engine;
    RelativeSystemBase record;
    record.hsvValue = 0.5;
    // Stored primaries: sRGB's XYZ columns.
    record.primaries = {0.4124, 0.2126, 0.0193, 0.3576, 0.7152, 0.1192, 0.1805, 0.0722, 0.9505, 0, 0, 0};
    // Output type 9 builds the RGB system from the stored primaries. White Y is their Y sum,
    // 0.2126+0.7152+0.0722 = 1.0.
    ASSERT_TRUE(diagram.ConfigureCoordinateProf(engine, record, 9));
    EXPECT_TRUE(engine.HasRgbSystem());
    EXPECT_EQ(engine.FixedValue(), 0.5);
    EXPECT_NEAR(engine.WhiteXyz().second, 1.0, 1e-12);
    record.primaries.fill(0.0);
    // With all primaries zero, output type 8 fails. An RGBW HSV base with no matching item also
    // fails and clears the RGB system. Only kHsvExclude succeeds, with the XYZ-sum gain.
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
