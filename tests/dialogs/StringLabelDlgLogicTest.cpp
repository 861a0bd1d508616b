// The String Label page: what a new label shows, the angle radios, bordering, the text source and
// number style states, fixed digits, the ratio rows and the OK step.
#include <gtest/gtest.h>

#include <string>

#include "dialogs/item/StringLabelDlgLogic.h"
#include "items/Multipoint_PlotData.h"

namespace Brisol {
namespace {

using S = StringLabelDlgLogic;

TEST(StringLabelPage, NewLabelDisablesAllButTheLabelsCheck)
{
    // A default label has plot off, so only the labels-drawn check is enabled.
    const PlotPointString label;
    S page(label);
    EXPECT_FALSE(page.State(S::kLabelsDrawn).checked);
    EXPECT_TRUE(page.State(S::kLabelsDrawn).enabled);
    for (const int id : {S::kTextSourceList, S::kNumberStyleList, S::kColumnFix, S::kDigitsBox, S::kDigitsSpin,
                         S::kIndexBox, S::kTextFormList, S::kAutoAngle, S::kInverse, S::kBordering, S::kLeadLine,
                         S::kFrameBox, S::kSameColour, S::kFrameColour, S::kFontColour, S::kSizeHeading}) {
        EXPECT_FALSE(page.State(id).enabled) << id;
    }
    EXPECT_FALSE(page.RatiosEnabled());
    EXPECT_EQ(page.TextSources().selected, 0);
    EXPECT_EQ(page.TextSources().entries[0], "1: Graph Chroma-Axis");
    EXPECT_EQ(page.NumberStyles().selected, 0);
    EXPECT_EQ(page.TextForms().selected, 0);
    EXPECT_TRUE(page.State(S::kAutoAngle).checked);
    EXPECT_TRUE(page.State(S::kColumnFix).checked);
    // Opening defaults: first list entries, auto angle, fixed digits at position 3, the label's
    // own colour, and 1.000 in every ratio row.
    EXPECT_EQ(page.DigitsPosition(), 3);
    EXPECT_TRUE(page.State(S::kSameColour).checked);
    for (const RatioRow& row : page.Ratios().rows) {
        EXPECT_EQ(row.box.Text(), " 1.000") << row.caption;
    }

    // Drawing labels enables the main controls. Font colour stays off while the label's own colour
    // is used, and frame colour stays off without a lead line or frame box. The index box stays
    // off until the source is the data index.
    page.OnLabelsDrawn(true);
    for (const int id : {S::kTextSourceList, S::kNumberStyleList, S::kColumnFix, S::kDigitsBox, S::kTextFormList,
                         S::kAutoAngle, S::kBordering, S::kLeadLine, S::kFrameBox, S::kSameColour}) {
        EXPECT_TRUE(page.State(id).enabled) << id;
    }
    EXPECT_FALSE(page.State(S::kFontColour).enabled);
    EXPECT_FALSE(page.State(S::kFrameColour).enabled);
    EXPECT_FALSE(page.State(S::kIndexBox).enabled);
}

TEST(StringLabelPage, AngleOpensOnTheNearestDirectionOrAuto)
{
    struct Case {
        double angle;
        bool automatic;
        int radio;  // -1: Auto
        double stored;
    };
    // round(angle / 45) takes halves away from zero; only 0 to 7 name a radio, so a full turn (360,
    // or anything from 337.5 on) opens on "Auto" as a negative angle does.
    const Case cases[] = {{100.0, false, 2, 100.0},  {400.0, false, -1, 0.0}, {-30.0, false, -1, 0.0},
                          {315.0, false, 7, 315.0},  {90.0, true, -1, 90.0},  {360.0, false, -1, 0.0},
                          {337.5, false, -1, 0.0},   {337.0, false, 7, 337.0}, {-22.5, false, -1, 0.0},
                          {-22.0, false, 0, -22.0}};
    // A radio is checked only when round(angle / 45) gives 0 to 7. Otherwise the stored angle is
    // reset to 0, unless automatic direction was already set, which keeps 90. For example, 100 /
    // 45 rounds to radio 2, and -22 / 45 rounds to 0 while keeping -22.
    for (const Case& c : cases) {
        PlotPointString label;
        label.plot = true;
        label.angle = c.angle;
        label.automaticDirection = c.automatic;
        const S page(label);
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(page.State(S::kAngleRadios[static_cast<std::size_t>(i)]).checked, i == c.radio) << c.angle;
        }
        EXPECT_EQ(page.State(S::kAutoAngle).checked, c.radio < 0) << c.angle;
        EXPECT_DOUBLE_EQ(page.Label().angle, c.stored) << c.angle;
    }

    PlotPointString label;
    S page(label);
    // Radio 3 gives 3 × 45 = 135 and clears automatic direction. OnAutoAngle sets it again but
    // keeps 135.
    page.OnAngle(3);
    EXPECT_DOUBLE_EQ(page.Label().angle, 135.0);
    EXPECT_FALSE(page.Label().automaticDirection);
    page.OnAutoAngle();
    EXPECT_TRUE(page.Label().automaticDirection);
    EXPECT_DOUBLE_EQ(page.Label().angle, 135.0);
}

TEST(StringLabelPage, Bordering)
{
    // Widths 10, 20 and 40 check the radios in order, and 0 turns bordering off and disables the
    // radios. A width of 15, matching none of these, checks the third radio.
    struct Case {
        int width;
        bool on;
        int radio;
    };
    // Fine, Medium, Broad stand as 1218, 1220, 1219.
    const Case cases[] = {{0, false, -1}, {10, true, 0}, {20, true, 1}, {40, true, 2}, {15, true, 2}};
    for (const Case& c : cases) {
        PlotPointString label;
        label.plot = true;
        label.borderWidth = c.width;
        S page(label);
        EXPECT_EQ(page.State(S::kBordering).checked, c.on) << c.width;
        for (int i = 0; i < 3; ++i) {
            const S::ControlState& radio = page.State(S::kBorderingRadios[static_cast<std::size_t>(i)]);
            EXPECT_EQ(radio.checked, i == c.radio) << c.width;
            EXPECT_EQ(radio.enabled, c.on) << c.width;
        }
        // Switching bordering off and on again resets the width to 10 and checks the first radio.
        if (c.width == 15) {
            page.OnBordering(false);
            page.OnBordering(true);
            EXPECT_EQ(page.Label().borderWidth, 10);
            EXPECT_TRUE(page.State(S::kBorderingRadios[0]).checked);
        }
    }
}

TEST(StringLabelPage, TextSourceDecidesNumberStyleAndIndex)
{
    PlotPointString label;
    label.plot = true;
    S page(label);
    // Source 4, the data index, disables the number style and fixed digits and enables the index
    // box and its label.
    page.OnTextSource(4);
    EXPECT_EQ(page.Label().textSource, LabelTextSource::DataIndex);
    EXPECT_FALSE(page.State(S::kNumberStyleList).enabled);
    EXPECT_FALSE(page.State(S::kColumnFix).enabled);
    EXPECT_TRUE(page.State(S::kIndexBox).enabled);
    EXPECT_TRUE(page.State(S::kIndexLabel).enabled);
    // Initialize is needed first, because OkStep reads the index text only from a shown page.
    // Unreadable text gives 0.
    page.Initialize();
    page.OnIndexText("abc");
    page.OkStep();
    EXPECT_EQ(page.Label().indexStart, 0);
    // Leading zero: octal, as the program always read it.
    page.OnIndexText("010");
    page.OkStep();
    EXPECT_EQ(page.Label().indexStart, 8);

    // Source 5 (no string) disables the index box. Source 2 (option value) enables the number
    // style again.
    page.OnTextSource(5);
    EXPECT_EQ(page.Label().textSource, LabelTextSource::NoString);
    EXPECT_FALSE(page.State(S::kIndexBox).enabled);
    EXPECT_EQ(page.TextSources().selected, 5);
    page.OnTextSource(2);
    EXPECT_EQ(page.Label().textSource, LabelTextSource::OptionValue);
    EXPECT_TRUE(page.State(S::kNumberStyleList).enabled);
}

TEST(StringLabelPage, ColumnFixCanBeSwitchedOnAgain)
{
    PlotPointString label;
    label.plot = true;
    S page(label);
    // Turning fixed digits off disables the digits box and spin, but the check itself stays
    // enabled.
    page.OnColumnFix(false);
    EXPECT_TRUE(page.State(S::kColumnFix).enabled);
    EXPECT_FALSE(page.State(S::kDigitsBox).enabled);
    EXPECT_FALSE(page.State(S::kDigitsSpin).enabled);
    page.OnColumnFix(true);
    EXPECT_TRUE(page.State(S::kDigitsBox).enabled);
    EXPECT_TRUE(page.State(S::kDigitsSpin).enabled);
}

TEST(StringLabelPage, FormThreeHasNoEntryAndStays)
{
    PlotPointString label;
    label.form = LabelForm::HzRect;
    S page(label);
    // HzRect has no list entry. The list shows entry 0 while the label keeps HzRect until another
    // form is picked, and entry 3 then gives CenterAll.
    EXPECT_EQ(page.TextForms().selected, 0);
    EXPECT_EQ(page.Label().form, LabelForm::HzRect);
    page.OnTextForm(3);
    EXPECT_EQ(page.Label().form, LabelForm::CenterAll);
}

TEST(StringLabelPage, RatioRowsStepAroundTheDefaults)
{
    PlotPointString label;
    S page(label);
    // One line up from 1.000 steps the font-size row by 0.02 to 1.020 and the font size to 10.2.
    // The line-width row steps by 0.1 to 1.100, giving a lead width of 1.1.
    EXPECT_EQ(page.OnRatioScroll(S::kFontSizeRow, ScrollCode::LineUp, 0), " 1.020");
    EXPECT_DOUBLE_EQ(page.Label().fontSize, 10.2);
    EXPECT_EQ(page.OnRatioScroll(S::kLineWidthRow, ScrollCode::LineUp, 0), " 1.100");
    EXPECT_DOUBLE_EQ(page.Label().leadWidth, 1.1);
}

TEST(StringLabelPage, OkTakesDigitsAndIndexOnlyFromAShownPage)
{
    Multipoint_PlotData item;
    item.label.digits = 5;
    item.label.indexStart = 7;
    // Without Initialize, OkStep ignores the spin's 9 and WriteBack keeps the stored digits 5 and
    // index 7.
    S unseen(item.label);
    unseen.OnDigitsSpin(9);
    unseen.OkStep();
    ItemSheetShared shared;
    Multipoint_PlotData target;
    unseen.WriteBack(target, shared);
    EXPECT_EQ(target.label.digits, 5);
    EXPECT_EQ(target.label.indexStart, 7);

    S shown(item.label);
    shown.Initialize();
    // On a shown page the spin's 25 is limited to 20. Plot and box reach the target, while the
    // item the page was built from keeps plot off.
    shown.OnDigitsSpin(25);
    shown.OnLabelsDrawn(true);
    shown.OnFrameBox(true);
    shown.OkStep();
    shown.WriteBack(target, shared);
    EXPECT_EQ(target.label.digits, 20);
    EXPECT_TRUE(target.label.plot);
    EXPECT_TRUE(target.label.box);
    EXPECT_FALSE(item.label.plot);
}

TEST(StringLabelPage, FrameColourFollowsLeadLineAndFrameBox)
{
    PlotPointString label;
    label.plot = true;
    S page(label);
    // A lead line alone enables frame colour, but the frame-line check waits for the frame box,
    // which enables and checks it. With both off, frame colour is disabled, and dropping the
    // label's own colour enables font colour.
    page.OnLeadLine(true);
    EXPECT_TRUE(page.State(S::kFrameColour).enabled);
    EXPECT_FALSE(page.State(S::kFrameLine).enabled);
    page.OnFrameBox(true);
    EXPECT_TRUE(page.State(S::kFrameLine).enabled);
    EXPECT_TRUE(page.State(S::kFrameLine).checked);
    page.OnLeadLine(false);
    page.OnFrameBox(false);
    EXPECT_FALSE(page.State(S::kFrameColour).enabled);
    page.OnSameColour(false);
    EXPECT_TRUE(page.State(S::kFontColour).enabled);
}

}  // namespace
}  // namespace Brisol
