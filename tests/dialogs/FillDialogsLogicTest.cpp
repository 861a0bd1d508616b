// The four fill dialogs of a point item: what each shows of its record, what its controls store,
// and the copies between an item and the records by fill kind.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "dialogs/option/ItemFillCopy.h"
#include "dialogs/option/RGBpaintConditionLogic.h"
#include "dialogs/option/SolidColorDlgLogic.h"
#include "dialogs/option/TriangleShadeLogic.h"
#include "dialogs/option/VisibleAreaPropDlgLogic.h"
#include "items/Multipoint_PlotData.h"
#include "items/RGBW_Item.h"
#include "tests/dialogs/FakeNestedDialogs.h"

namespace Brisol {
namespace {

using V = VisibleAreaPropDlgLogic;
using P = RGBpaintConditionLogic;

TEST(SolidColorDlg, ANewItemsSolidFillIsRed)
{
    Multipoint_PlotData item;
    ItemFillRecords records;
    // Zeroed first so the red below must come from the item, not from the record.
    records.solid = 0;
    CopyItemFillToRecords(item, records);
    const SolidColorDlgLogic logic({records.solid, false});
    // Red sits in the low byte, 255, and every higher byte is 0.
    EXPECT_EQ(logic.colour & 0xFF, 255U);
    EXPECT_EQ(logic.colour >> 8, 0U);
}

TEST(TriangleShade, ANewRgbwItemsCornersAreRedGreenBlueAndGoBackByteForByte)
{
    RGBW_PlotData item;
    item.fillKind = ItemFillKind::TriangleShade;
    ItemFillRecords records;
    // Cleared so the corners must come from the item.
    records.triangle.corners = {};
    CopyItemFillToRecords(item, records);
    const TriangleShadeLogic logic(records.triangle);
    EXPECT_EQ(logic.colours[0], 0x0000FFU);  // "Red" R 255
    EXPECT_EQ(logic.colours[1], 0x00FF00U);  // "Green" G 255
    EXPECT_EQ(logic.colours[2], 0xFF0000U);  // "Blue" B 255
    // Reading the corners back gives exactly the item's shade colours.
    EXPECT_EQ(logic.Answer().corners, item.fillSettings.shadeColours);

    TriangleShadeLogic edited(TriangleShadeRecord{{{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}}});
    // Corner bytes {1, 2, 3} pack with the first byte highest, 0x010203, and Answer unpacks
    // 0xAABBCC the same way, into {0xAA, 0xBB, 0xCC}.
    EXPECT_EQ(edited.colours[0], 0x010203U);
    edited.colours[2] = 0xAABBCC;
    const ShadeCorners expected{{{1, 2, 3}, {4, 5, 6}, {0xAA, 0xBB, 0xCC}}};
    EXPECT_EQ(edited.Answer().corners, expected);
}

TEST(VisibleAreaPropDlg, TheDensityBarHasFourLevels)
{
    FakeNestedDialogs nested;
    struct Case {
        double density;
        int level;
    };
    // Densities below 0 or above 1 clamp to levels 0 and 4. The cases fit rounding density × 4 to
    // the nearest level: 0.6 → 2.4 → 2, and 0.125 → 0.5 → 1.
    for (const Case c : {Case{0.6, 2}, Case{1.0, 4}, Case{0.0, 0}, Case{0.125, 1}, Case{-3.0, 0}, Case{9.0, 4}}) {
        ChromaticFillRequest request;
        request.fill.density = c.density;
        const V logic(request, nested);
        EXPECT_EQ(logic.Text(V::kDensityText), std::to_string(c.level)) << c.density;
    }
    ChromaticFillRequest request;
    request.fill.density = 0.0;
    V logic(request, nested);
    // The bar runs upward: density 0 puts the thumb at the maximum position, and the minimum
    // position gives density 1.0, level 4.
    EXPECT_EQ(logic.DensityBar().position, logic.DensityBar().maximumPosition);  // the thumb at the bottom
    logic.OnDensityScroll(ScrollCode::Thumb, logic.DensityBar().minimumPosition);
    EXPECT_EQ(logic.Answer().density, 1.0);
    EXPECT_EQ(logic.Text(V::kDensityText), "4");
    // One line down from the top drops one level, from 1.0 to 0.75.
    logic.OnDensityScroll(ScrollCode::LineDown, 0);
    EXPECT_EQ(logic.Answer().density, 0.75);
}

TEST(VisibleAreaPropDlg, ChecksRadiosAndTheCentreMonoColourOfRgbwItems)
{
    FakeNestedDialogs nested;
    ChromaticFillRequest request;
    // A mix ratio of 7 shows with kMixNone checked; choosing kMix2 then stores 2.
    request.fill.mixRatio = 7;
    request.gamutItem = true;
    V rgbw(request, nested);
    // An RGBW item offers no centre mono colour; a multipoint item does.
    EXPECT_FALSE(rgbw.Visible(V::kMonoColour));
    EXPECT_TRUE(rgbw.Checked(V::kMixNone));
    rgbw.OnRadio(V::kMix2);
    EXPECT_EQ(rgbw.Answer().mixRatio, 2);
    rgbw.OnCheck(V::kCielabClip, true);
    rgbw.OnCheck(V::kWhity, true);
    EXPECT_TRUE(rgbw.Answer().cielabClip);
    EXPECT_TRUE(rgbw.Answer().centreWhity);

    // The request is reused with only gamutItem changed. Its white was never set, so the white
    // text shows 0.3127, 0.3290.
    request.gamutItem = false;
    V multipoint(request, nested);
    EXPECT_TRUE(multipoint.Visible(V::kMonoColour));
    multipoint.OnCheck(V::kMonoColour, true);
    EXPECT_TRUE(multipoint.Answer().centreMonoColour);
    EXPECT_EQ(multipoint.Text(V::kWhiteText), " 0.3127 , 0.3290");
}

TEST(VisibleAreaPropDlg, TheGainBarRunsOverTheItemsRangeOrIsDisabled)
{
    FakeNestedDialogs nested;
    ChromaticFillRequest request;
    request.fill.paintGain = 1;
    V logic(request, nested);
    ASSERT_TRUE(logic.Enabled(V::kGainBar));
    EXPECT_EQ(logic.GainBar().ValueAt(logic.GainBar().position), 1);
    // As with density, the minimum position is the top of the range; here it gives a gain of 2.
    logic.OnGainScroll(ScrollCode::Thumb, logic.GainBar().minimumPosition);
    EXPECT_EQ(logic.Answer().paintGain, 2);
    EXPECT_EQ(logic.Text(V::kGainText), "2");

    // A range with no width (3 to 3) and a very wide one (−6000 to 6000) both disable the bar. A
    // scroll is then ignored and the gain stays 1.
    for (const auto& [minimum, maximum] : {std::pair{3, 3}, std::pair{-6000, 6000}}) {
        request.fill.gainMinimum = minimum;
        request.fill.gainMaximum = maximum;
        V hostile(request, nested);
        EXPECT_FALSE(hostile.Enabled(V::kGainBar)) << minimum;
        hostile.OnGainScroll(ScrollCode::Thumb, 1);
        EXPECT_EQ(hostile.Answer().paintGain, 1);
        EXPECT_EQ(hostile.Text(V::kGainText), "1");
    }
}

TEST(VisibleAreaPropDlg, ThePaintWhiteComesFromTheWhitePositionDialog)
{
    FakeNestedDialogs nested;
    nested.whitePosition.values = {0.31, 0.33, 0};
    // A default request: the white position dialog is sent the default x of 0.3127, and the
    // scripted 0.31, 0.33 comes back as the shown text.
    V logic({}, nested);
    ASSERT_TRUE(logic.OnEditWhite());
    EXPECT_EQ(logic.Text(V::kWhiteText), " 0.3100 , 0.3300");
    ASSERT_EQ(nested.whitePositions.size(), 1U);
    EXPECT_EQ(nested.whitePositions[0].values[0], 0.3127);

    nested.missing.insert(NestedDialog::WhitePosition);
    // With the white position dialog missing, the edit button is greyed.
    EXPECT_FALSE(V({}, nested).Enabled(V::kEditWhite));
}

TEST(RGBpaintCondition, RadiosStoreTheirValuesAndTheGammaBoxFollowsTheForm)
{
    IntraSpaceRecord record;
    record.gammaValue = 1.8;
    P logic(record);
    // A record with only the gamma value set opens on the default space and sRGB gamma radios. The
    // gamma box is greyed but holds 1.8 to four decimals.
    EXPECT_TRUE(logic.Checked(P::kSpaceDefault));
    EXPECT_TRUE(logic.Checked(P::kGammaSrgb));
    EXPECT_FALSE(logic.Enabled(P::kGammaBox));
    EXPECT_EQ(logic.gammaBox.Text(), "1.8000");
    logic.OnRadio(P::kSpaceGraphArea);
    logic.OnRadio(P::kGamma22);
    EXPECT_FALSE(logic.Enabled(P::kGammaBox));
    logic.OnRadio(P::kGammaValueRadio);
    EXPECT_TRUE(logic.Enabled(P::kGammaBox));
    // A negative gamma is stored as 0.
    logic.gammaBox.Commit("-2");
    EXPECT_EQ(logic.Answer().gammaValue, 0.0);
    logic.gammaBox.Commit("2.4");
    // The three flags passed to OnOk land, in this order, in lightnessFixed, hatchOutOfGamut and
    // maximumLuminance.
    logic.OnOk(false, true, true);
    const IntraSpaceRecord& answer = logic.Answer();
    // The graph-area radio stores colour space 1, and the value radio stores gamma form 2.
    EXPECT_EQ(answer.colourSpace, 1);
    EXPECT_EQ(answer.gammaForm, 2);
    EXPECT_EQ(answer.gammaValue, 2.4);
    EXPECT_FALSE(answer.lightnessFixed);
    EXPECT_TRUE(answer.hatchOutOfGamut);
    EXPECT_TRUE(answer.maximumLuminance);
}

TEST(ItemFillCopy, TheIntraSpaceRowReachesTheItemAndItsDataFileBody)
{
    RGBW_PlotData item;
    item.fillKind = ItemFillKind::IntraSpace;
    ItemFillRecords records;
    CopyItemFillToRecords(item, records);
    // Colour space 1 reaches the item as the graph-area reference, and maximumLuminance reaches it
    // as intraFlag2.
    records.intra.colourSpace = 1;
    records.intra.maximumLuminance = true;
    records.intra.gammaForm = 2;
    records.intra.gammaValue = 2.4;
    CopyRecordsToItemFill(records, item);
    EXPECT_EQ(item.intraReference, IntraSpaceReference::GraphArea);
    EXPECT_TRUE(item.intraFlag2);
    EXPECT_EQ(item.GammaFormValue(), 2);
    EXPECT_EQ(item.GammaValue(), 2.4);
    std::string body;
    item.WriteBody(body);
    // The written body carries the intra-space row with the graph-area keyword.
    EXPECT_NE(body.find("IntraSpace 7   GRAPH_AREA"), std::string::npos) << body;

    // Only the row of the item's kind moves.
    item.fillKind = ItemFillKind::Chromatic;
    records.chromatic.density = 0.25;
    records.solid = 0x123456;
    CopyRecordsToItemFill(records, item);
    // The item's kind is now chromatic, so the chromatic density moves and the solid colour does
    // not.
    EXPECT_EQ(item.fillSettings.density, 0.25);
    EXPECT_NE(item.fillSettings.areaColour, 0x123456);
}

TEST(ItemFillCopy, EveryChromaticFillValueReachesTheItemAndComesBack)
{
    Multipoint_PlotData item;
    item.fillKind = ItemFillKind::Chromatic;
    item.fillSettings.paintGainMinimum = -3;
    item.fillSettings.paintGainMaximum = 4;
    ItemFillRecords records;
    CopyItemFillToRecords(item, records);
    // The item's gain range is copied into the record along with its other values.
    EXPECT_EQ(records.chromatic.gainMinimum, -3);
    EXPECT_EQ(records.chromatic.gainMaximum, 4);
    // Every value away from its default, as a user leaves the dialog; the item keeps them, so the
    // next opening shows them.
    ChromaticFillRecord& edited = records.chromatic;
    edited.density = 0.5;
    edited.centreWhity = true;
    edited.mixRatio = 2;
    edited.paintGain = -1;
    edited.cielabClip = true;
    edited.whiteX = 0.31;
    edited.whiteY = 0.33;
    edited.centreMonoColour = true;
    CopyRecordsToItemFill(records, item);
    // The paint white reaches the item's fill settings. A fresh set of records read from the item
    // then shows every edited value again.
    EXPECT_EQ(item.fillSettings.paintWhiteX, 0.31);
    ItemFillRecords reopened;
    CopyItemFillToRecords(item, reopened);
    const ChromaticFillRecord& shown = reopened.chromatic;
    EXPECT_EQ(shown.density, 0.5);
    EXPECT_TRUE(shown.centreWhity);
    EXPECT_EQ(shown.mixRatio, 2);
    EXPECT_EQ(shown.paintGain, -1);
    EXPECT_TRUE(shown.cielabClip);
    EXPECT_EQ(shown.whiteX, 0.31);
    EXPECT_EQ(shown.whiteY, 0.33);
    EXPECT_TRUE(shown.centreMonoColour);
}

}  // namespace
}  // namespace Brisol
