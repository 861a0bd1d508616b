/*
 * Tests the caption lines that GraphBitmap writes: the observer-field suffix, the L*a*b* caption
 * for each lightness rule with and without an RGB system, the polar L*C*h title, and the HSV
 * caption, which lists the primaries with the black offset added.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/ColorSystemExchange.h"
#include "render/GraphBitmap.h"

namespace Brisol {
namespace {

// sRGB primaries with the white at Y = 100.
const ColorTriple kRed{41.24, 21.26, 1.93};
// The Y values of the three primaries add up to 100.
const ColorTriple kGreen{35.76, 71.52, 11.92};
const ColorTriple kBlue{18.05, 7.22, 95.05};

constexpr char kCaution[] = "  Caution: Plot No-Luminance Chromatic DATA";
// The primaries are printed in their shortest form, as they are written in the constants above.
constexpr char kPrimaries[] =
    "Primary RGB light souce R=(41.24,21.26,1.93) G=(35.76,71.52,11.92) B=(18.05,7.22,95.05)";

TEST(GraphBitmapCaptions, FieldTextNamesOnlyTheTenDegreeObserver)
{
    // The 2-degree field adds nothing to a title.
    EXPECT_EQ(GraphBitmap::ObserverFieldText(2), "");
    EXPECT_EQ(GraphBitmap::ObserverFieldText(10), "       field 10 deg. ");
}

TEST(GraphBitmapCaptions, LabCaptionDescribesTheLightnessRule)
{
    struct Case {
        int rule;
        bool rgbSystem;
        bool answer;
        const char* line2;
        const char* line3;
        const char* line4;
    };
    const Case cases[] = {
        {0, true, true, "", "", ""},
        {1, false, true, kCaution, "         by Lightness is constant  L* = 62.5  ", ""},
        {2, false, true, kCaution, "CIE1976 L*a*b*   X+Y+Z = const  ", ""},
        {3, false, true, kCaution, "CIE1976 L*a*b*   X^2+Y^2+Z^2 = const  ", ""},
        {4, true, true, kCaution, "           by Lightness L* determines by Primary RGB : R^2+G^2+B^2 = 1",
         kPrimaries},
        {5, true, true, kCaution, "      by Lightness L* determines by Primary RGB : maximum R,G,B is 1",
         kPrimaries},
        {6, true, true, kCaution, "           by Lightness L* determines by Primary RGB : R^2+G^2+B^2 = 1",
         kPrimaries},
        // The rules of the RGB system say nothing without one.
        {4, false, true, "", "", ""},
        {5, false, true, "", "", ""},
        {6, false, true, "", "", ""},
        // A rule the caption does not know ends it after the white.
        {7, true, false, "", "", ""},
        {8, true, false, "", "", ""},
    };
    for (const Case& c : cases) {
        GraphBitmap renderer;
        renderer.Engine().SetWhiteXyz({95.047, 100.0, 108.883});
        renderer.Engine().SetFixedLightness(62.5);
        if (c.rgbSystem) {
            ASSERT_TRUE(renderer.Engine().SetRgbPrimaries(kRed, kGreen, kBlue, {}));
        }
        renderer.SetAreaGainMethod(c.rule);
        GraphBitmap::CaptionLines lines;
        // Every line starts as stale, so the check also shows that lines left empty are
        // overwritten.
        lines.fill("stale");
        // Unknown rules return false, but the title and the white line are still written.
        EXPECT_EQ(renderer.FormatLabCaption("", lines), c.answer) << c.rule;
        EXPECT_EQ(lines[0], "CIE1976 L*a*b*     a*,b* Plot") << c.rule;
        // The white is printed without trailing zeros, as Ym= 100, and the line ends with a
        // newline.
        EXPECT_EQ(lines[1], "   base Tristimulus   Xm= 95.047  Ym= 100  Zm= 108.883\n") << c.rule;
        EXPECT_EQ(lines[2], c.line2) << c.rule << " " << c.rgbSystem;
        EXPECT_EQ(lines[3], c.line3) << c.rule << " " << c.rgbSystem;
        EXPECT_EQ(lines[4], c.line4) << c.rule << " " << c.rgbSystem;
    }
}

TEST(GraphBitmapCaptions, LabCaptionOfThePolarFormCarriesTheFieldText)
{
    GraphBitmap renderer;
    renderer.SetPolar(true);
    renderer.SetAreaGainMethod(0);
    GraphBitmap::CaptionLines lines;
    EXPECT_TRUE(renderer.FormatLabCaption(GraphBitmap::ObserverFieldText(10), lines));
    // The polar form uses the L*C*h title and the h,C* plot name, with the field text appended.
    EXPECT_EQ(lines[0], "CIE L*C*h     h,C* Plot       field 10 deg. ");
    // A fresh engine's white.
    EXPECT_EQ(lines[1], "   base Tristimulus   Xm= 1  Ym= 1  Zm= 1\n");
}

TEST(GraphBitmapCaptions, HsvCaptionListsThePrimariesWithTheBlackOffset)
{
    GraphBitmap renderer;
    // A black offset of 0.5, 0.25 and 0 is passed with the primaries.
    ASSERT_TRUE(renderer.Engine().SetRgbPrimaries(kRed, kGreen, kBlue, {0.5, 0.25, 0.0}));
    renderer.Engine().SetFixedValue(0.5);
    GraphBitmap::CaptionLines lines;
    EXPECT_TRUE(renderer.FormatHsvCaption("", false, lines));
    // Each listed primary carries the black offset: R's X is 41.24 + 0.5 = 41.74 and its Y is
    // 21.26 + 0.25 = 21.51, while Z has no offset.
    const GraphBitmap::CaptionLines cone = {
        "HSV cone model  HS Plot  Valu=0.5",
        "    Primary RGB Tristimulus",
        "     R :  X= 41.74  Y= 21.51  Z= 1.93",
        "     G :  X= 36.26  Y= 71.77  Z= 11.92",
        "     B :  X= 18.55  Y= 7.47  Z= 95.05",
    };
    EXPECT_EQ(lines, cone);
    // The flag picks the cylinder title instead of the cone; the primary lines stay the same.
    EXPECT_TRUE(renderer.FormatHsvCaption(GraphBitmap::ObserverFieldText(10), true, lines));
    EXPECT_EQ(lines[0], "HSV cylinder model  HS Plot  Valu=0.5       field 10 deg. ");
    EXPECT_EQ(lines[2], cone[2]);
}

}  // namespace
}  // namespace Brisol
