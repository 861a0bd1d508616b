// The main console style dialog: the figure boxes' limits and the main width they lead to, the
// bars' ends, the font and anti-aliasing radios, and which controls each sizing mode enables.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/StringTable.h"
#include "dialogs/option/ViewOptionEditLogic.h"
#include "platform/RecordingPorts.h"

namespace Brisol {
namespace {

using V = ViewOptionEditLogic;

// Baseline figures the cases start from: total 800, main 550, height 500 and a main share of 0.8,
// so a main width worked out from the share is 0.8 times the total.
ViewOptionValues Stored()
{
    ViewOptionValues values;
    values.bitmapWidth = 800;
    values.mainWidth = 550;
    values.height = 500;
    values.mainWidthRatio = 0.8;
    return values;
}

// Each case types one text into one box and checks all three figures afterwards. With a stored
// main of 800, typing 500 as total clamps it to 801 (main + 1), and the main becomes 0.8 × 801 =
// 640.8, which comes back as 640. A main of 10000 pushes the total to 10001 and the main to 8000.
// Text that is not a number keeps the old figure and beeps once. Even then the main is worked out
// again: 0.8 × 800 = 640. A typed height leaves the main at its stored 550.
TEST(ViewOptionEdit, TypedFiguresAreClampedAndTheMainWidthFollowsTheShare)
{
    // mainWidth is stored before the typing, box and text are what is typed, and total, main,
    // height and beeps are the expected results.
    const struct {
        const char* name;
        int mainWidth;
        int box;
        const char* text;
        int total, main, height;
        int beeps;
    } cases[] = {
        {"total sets main by the share", 550, V::kTotalWidth, "1000", 1000, 800, 500, 0},
        {"total below main + 1 clamps, then main is 80 % of it", 800, V::kTotalWidth, "500", 801, 640, 500, 0},
        {"total not a number keeps the total", 550, V::kTotalWidth, "abc", 800, 640, 500, 1},
        {"total at the top", 550, V::kTotalWidth, "20000", 10000, 8000, 500, 0},
        {"main at the top pushes the total past it", 10000, V::kTotalWidth, "900", 10001, 8000, 500, 0},
        {"height below 60", 550, V::kHeight, "12", 800, 550, 60, 0},
        {"height not a number", 550, V::kHeight, "x1", 800, 550, 500, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh recorder for each case, so the beep count checked belongs to that case alone.
        RecordingPorts ports;
        ViewOptionValues values = Stored();
        values.mainWidth = c.mainWidth;
        V logic(values);
        logic.OnEditDone(c.box, c.text);
        EXPECT_EQ(logic.Values().bitmapWidth, c.total);
        EXPECT_EQ(logic.Values().mainWidth, c.main);
        EXPECT_EQ(logic.Values().height, c.height);
        EXPECT_EQ(ports.BeepCount(), c.beeps);
        // The boxes must show the clamped and derived figures as plain integers, not the text that
        // was typed.
        EXPECT_EQ(logic.Text(V::kTotalWidth), std::to_string(c.total));
        EXPECT_EQ(logic.Text(V::kMainWidth), std::to_string(c.main));
    }
}

// End codes reach the bar's limits: the share runs from 20 to 100 and the width trim from 50 to
// 200. From the stored share of 80, a page left moves to 70. From the height trim's start, a line
// right lands on 101. A thumb position of 10 on the height trim comes back as 50, the low end.
TEST(ViewOptionEdit, BarsStopAtTheirEndsAndShowTheirShares)
{
    const struct {
        int bar;
        BarCode code;
        int thumb;
        int position;
        int text;
        const char* shown;
    } cases[] = {
        {V::kShareBar, BarCode::LeftEnd, 0, 20, V::kShareText, "20 %"},
        {V::kShareBar, BarCode::RightEnd, 0, 100, V::kShareText, "100 %"},
        {V::kShareBar, BarCode::PageLeft, 0, 70, V::kShareText, "70 %"},
        {V::kShareBar, BarCode::ThumbTrack, 33, 33, V::kShareText, "33 %"},
        {V::kWidthTrimBar, BarCode::LeftEnd, 0, 50, V::kWidthTrimText, "width  50 %"},
        {V::kWidthTrimBar, BarCode::RightEnd, 0, 200, V::kWidthTrimText, "width  200 %"},
        {V::kHeightTrimBar, BarCode::LineRight, 0, 101, V::kHeightTrimText, "height 101 %"},
        {V::kHeightTrimBar, BarCode::ThumbPosition, 10, 50, V::kHeightTrimText, "height 50 %"},
    };
    for (const auto& c : cases) {
        V logic(Stored());
        logic.OnScroll(c.bar, c.code, c.thumb);
        EXPECT_EQ(logic.Position(c.bar), c.position) << c.shown;
        // The width caption carries two spaces so that it lines up with "height".
        EXPECT_EQ(logic.Text(c.text), c.shown);
    }
    // The share bar drives the stored values too: a position of 20 gives a ratio of 0.2 and a main
    // of 0.2 × 800 = 160. The width trim at 50 is stored as 0.5.
    V logic(Stored());
    logic.OnScroll(V::kShareBar, BarCode::LeftEnd, 0);
    EXPECT_DOUBLE_EQ(logic.Values().mainWidthRatio, 0.2);
    EXPECT_EQ(logic.Values().mainWidth, 160);
    logic.OnScroll(V::kWidthTrimBar, BarCode::LeftEnd, 0);
    EXPECT_DOUBLE_EQ(logic.Values().widthTrimming, 0.5);
}

// Stored font codes map onto three radios: 0 checks none, 1 the gothic radio, 4 the bold radio,
// and 2, 3 and 5 the system radio.
TEST(ViewOptionEdit, FontRadiosShowWhatTheyCanAndKeepTheRest)
{
    const struct {
        int stored;
        int checked;  // 0: none
    } cases[] = {{0, 0}, {1, V::kGothicFont}, {2, V::kSystemFont}, {3, V::kSystemFont}, {4, V::kBoldFont},
                 {5, V::kSystemFont}};
    for (const auto& c : cases) {
        ViewOptionValues values = Stored();
        values.itemDialogFont = c.stored;
        const V logic(values);
        // Exactly the expected radio is checked and every other one is unchecked.
        for (const int radio : {V::kGothicFont, V::kBoldFont, V::kSystemFont}) {
            EXPECT_EQ(logic.Checked(radio), radio == c.checked) << c.stored << " " << radio;
        }
        // Showing the radios must not rewrite the stored code, so a stored 2 or 3 survives until a
        // radio is clicked.
        EXPECT_EQ(logic.Values().itemDialogFont, c.stored);
    }
    V logic(Stored());
    // Clicking writes one code per radio: bold gives 4 and system gives 5, whatever code the
    // system radio was shown for.
    logic.OnClicked(V::kBoldFont);
    EXPECT_EQ(logic.Values().itemDialogFont, 4);
    logic.OnClicked(V::kSystemFont);
    EXPECT_EQ(logic.Values().itemDialogFont, 5);
    // The gothic radio's two-line caption follows the UI language override.
    for (const auto& [language, text] : {std::pair{UiLanguage::English, "MS UI Gothic\nvertically reduced"},
                                         std::pair{UiLanguage::Japanese, "MS UI Gothic\n縦縮小"}}) {
        SetUiLanguageOverride(language);
        const std::vector<OptionControl> controls = V(Stored()).Controls();
        const auto gothic = std::find_if(controls.begin(), controls.end(),
                                         [](const OptionControl& c) { return c.id == V::kGothicFont; });
        ASSERT_NE(gothic, controls.end());
        EXPECT_EQ(gothic->text, text);
    }
    // The override is cleared so that later tests see the default language.
    SetUiLanguageOverride(std::nullopt);
}

// Each radio writes its own field and stays checked afterwards. The anti-alias factor starts at 3,
// so the first two cases change it and the third keeps it.
TEST(ViewOptionEdit, RadiosSetLayoutWidthAndAntiAliasing)
{
    const struct {
        int radio;
        // A pointer to member lets one loop check different int fields of the values.
        int ViewOptionValues::*value;
        int expected;
    } cases[] = {
        {V::kNoAntiAlias, &ViewOptionValues::antiAliasFactor, 1}, {V::kAntiAlias2, &ViewOptionValues::antiAliasFactor, 2},
        {V::kAntiAlias3, &ViewOptionValues::antiAliasFactor, 3},  {V::kForm2, &ViewOptionValues::formNumber, 2},
        {V::kNarrow, &ViewOptionValues::itemListWidth, 1},        {V::kWide, &ViewOptionValues::itemListWidth, 3},
    };
    for (const auto& c : cases) {
        ViewOptionValues values = Stored();
        values.antiAliasFactor = 3;
        V logic(values);
        logic.OnClicked(c.radio);
        EXPECT_EQ(logic.Values().*c.value, c.expected) << c.radio;
        EXPECT_TRUE(logic.Checked(c.radio));
    }
    // A form number that neither form radio stands for leaves both of them unchecked.
    ViewOptionValues values = Stored();
    values.formNumber = 7;
    const V logic(values);
    EXPECT_FALSE(logic.Checked(V::kForm1) || logic.Checked(V::kForm2));
}

// The two sizing radios split the controls. The total and height boxes are enabled only for fixed
// figures. The trim bars, their texts and the trim caption are enabled only when the size comes
// from the window. The same logic object is switched both ways in turn.
TEST(ViewOptionEdit, TheSizingModeEnablesItsOwnControls)
{
    ViewOptionValues values = Stored();
    values.automaticSize = true;
    V logic(values);
    const int figures[] = {V::kTotalWidth, V::kHeight};
    const int window[] = {V::kWidthTrimBar, V::kWidthTrimText, V::kHeightTrimBar, V::kHeightTrimText, V::kTrimCaption};
    for (const bool fromWindow : {true, false}) {
        logic.OnClicked(fromWindow ? V::kFromWindow : V::kFixedFigures);
        EXPECT_EQ(logic.Values().automaticSize, fromWindow);
        EXPECT_EQ(logic.Checked(V::kFromWindow), fromWindow);
        for (const int id : figures) {
            EXPECT_EQ(logic.Enabled(id), !fromWindow) << id;
        }
        for (const int id : window) {
            EXPECT_EQ(logic.Enabled(id), fromWindow) << id;
        }
    }
}

// The share caption has its English text, and every group control carries some text.
TEST(ViewOptionEdit, ControlsCarryTheirTexts)
{
    SetUiLanguageOverride(UiLanguage::English);
    const V logic(Stored());
    bool foundShare = false;
    for (const OptionControl& control : logic.Controls()) {
        if (control.id == V::kShareCaption) {
            foundShare = true;
            EXPECT_EQ(control.text, "The maximum percentage of the main graph : Main/(Main+Legend)");
        }
        if (control.kind == OptionControlKind::Group) {
            EXPECT_FALSE(control.text.empty()) << control.id;
        }
    }
    EXPECT_TRUE(foundShare);
    // The override is cleared again so that it does not leak into other tests.
    SetUiLanguageOverride(std::nullopt);
}

}  // namespace
}  // namespace Brisol
