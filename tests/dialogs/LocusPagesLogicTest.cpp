// The pages of the two locus sheets that edit the item's form: its name page (plot flag, name,
// number, transmittance bar), its marking page (line and number settings, two logarithmic size
// bars) and the blackbody locus's duv line page (duv values, counts and four line styles). A box
// that is only passed through never rewrites its value; nothing reaches the item before OK.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "dialogs/item/ColorTempPlotDlgLogic.h"
#include "dialogs/item/WaveAndTempNameDlgLogic.h"
#include "dialogs/item/WaveLengthMarkDlgLogic.h"
#include "items/BBLocus_PlotForm.h"
#include "items/SglWave_PlotForm.h"
#include "platform/RecordingPorts.h"
#include "tests/dialogs/FakeNestedDialogs.h"

namespace Brisol {
namespace {

using N = WaveAndTempNameDlgLogic;
using M = WaveLengthMarkDlgLogic;
using D = ColorTempPlotDlgLogic;

// --- Name page -----------------------------------------------------------------------------------

TEST(LocusNamePage, TransmittanceShowsWholePercentsAndTheBarEndsAreExact)
{
    struct Case {
        double transmittance;
        int position;
        const char* text;
    };
    // The text and position are the transmittance in whole percent, rounded: 0.004 gives 0, 0.005
    // gives 1 and 0.996 gives 100. Values outside 0 to 1 are held at 0 or 100.
    for (const Case& c : {Case{0.004, 0, "0 %"}, Case{0.005, 1, "1 %"}, Case{0.996, 100, "100 %"},
                          Case{0.5, 50, "50 %"}, Case{1.7, 100, "100 %"}, Case{-0.3, 0, "0 %"}}) {
        SglWave_PlotForm locus;
        locus.transmittance = c.transmittance;
        const N page(locus, true, 0);
        EXPECT_EQ(page.TransmittancePosition(), c.position) << c.transmittance;
        EXPECT_EQ(page.TransmittanceText(), c.text) << c.transmittance;
    }
    SglWave_PlotForm locus;
    locus.transmittance = 0.37;
    N page(locus, true, 0);
    struct Move {
        ScrollCode code;
        int thumb;
        int position;
    };
    // Starting at 37: LineDown adds 1 (38), PageUp takes 10 (28), a thumb at 150 is held at 100,
    // and Top gives 0. LineUp stays at 0, PageDown adds 10 (10), and None leaves the position.
    for (const Move& m : {Move{ScrollCode::LineDown, 0, 38}, Move{ScrollCode::PageUp, 0, 28},
                          Move{ScrollCode::Thumb, 150, 100}, Move{ScrollCode::Top, 0, 0},
                          Move{ScrollCode::LineUp, 0, 0}, Move{ScrollCode::PageDown, 0, 10},
                          Move{ScrollCode::None, 0, 10}}) {
        EXPECT_EQ(page.OnTransmittanceScroll(m.code, m.thumb), m.position);
    }
    // The bar ends map exactly to 0.0 and 1.0.
    page.OnTransmittanceScroll(ScrollCode::Top, 0);
    EXPECT_EQ(page.Transmittance(), 0.0);
    page.OnTransmittanceScroll(ScrollCode::Bottom, 0);
    EXPECT_EQ(page.Transmittance(), 1.0);
    EXPECT_EQ(page.TransmittanceText(), "100 %");
}

TEST(LocusNamePage, NumberFollowsTheViewsNumberingAndOkWritesTheFourValues)
{
    BBLocus_PlotForm locus;
    locus.staticId = 7;
    locus.name = "Planck";
    // With the second argument true, the number is the item's staticId 7; with false, it is the
    // index 3 passed in.
    EXPECT_EQ(N(locus, true, 3).NumberText(), "No.7");
    EXPECT_EQ(N(locus, false, 3).NumberText(), "No.3");

    N page(locus, true, 0);
    EXPECT_EQ(page.Name(), "Planck");
    EXPECT_TRUE(page.PlanesOnly());
    page.OnNameEdited("Locus");
    page.OnPlot(false);
    page.OnPlanesOnly(false);
    // A thumb position of 40 becomes a transmittance of 0.4, which OK writes back.
    page.OnTransmittanceScroll(ScrollCode::Thumb, 40);
    EXPECT_EQ(locus.name, "Planck");  // nothing before OK

    ItemSheetShared shared;
    page.WriteBack(locus, shared);
    EXPECT_EQ(locus.name, "Locus");
    EXPECT_FALSE(locus.plot);
    EXPECT_FALSE(locus.chromaticityPlanesOnly);
    EXPECT_DOUBLE_EQ(locus.transmittance, 0.4);
}

// --- Marking page --------------------------------------------------------------------------------

TEST(LocusMarkingPage, FontSizeBoxAndBarFollowTheStandardSize)
{
    RecordingPorts ports;
    SglWave_PlotForm locus;
    M page(locus);
    // The text is the size as a multiple of the standard size, 10 for this locus: a font size of
    // 20 reads " 2.000".
    EXPECT_EQ(page.FontSize().position, 40);  // the standard size stands at the centre
    EXPECT_EQ(page.FontSize().text, " 1.000");

    page.OnFontEdited("2");
    // A ratio of 2 moves the bar from 40 to 26, so lower positions stand for larger sizes.
    EXPECT_EQ(page.FontSize().position, 26);
    EXPECT_EQ(page.FontSize().text, " 2.000");
    EXPECT_DOUBLE_EQ(page.Working().label.fontSize, 20.0);

    // LineUp moves the bar to 25 and turns the size into 21.0.
    EXPECT_EQ(page.OnFontScroll(ScrollCode::LineUp, 0), 25);
    EXPECT_DOUBLE_EQ(page.Working().label.fontSize, 21.0);
    EXPECT_EQ(page.FontSize().text, " 2.100");

    // Text that is not a number beeps once and leaves the size, the text and the position
    // unchanged.
    page.OnFontEdited("abc");
    EXPECT_EQ(ports.BeepCount(), 1);
    EXPECT_DOUBLE_EQ(page.Working().label.fontSize, 21.0);
    EXPECT_EQ(page.FontSize().text, " 2.100");
    EXPECT_EQ(page.FontSize().position, 25);

    // The blackbody locus's numbers are smaller by standard.
    BBLocus_PlotForm blackbody;
    M small(blackbody);
    // The blackbody standard is 7, so "2" gives 14.0. The bar still stands at 26 because it
    // follows the ratio, not the size.
    small.OnFontEdited("2");
    EXPECT_DOUBLE_EQ(small.Working().label.fontSize, 14.0);
    EXPECT_EQ(small.FontSize().position, 26);
}

TEST(LocusMarkingPage, WidthBoxKeepsUntypedValuesAndSizesOfZeroOrBelow)
{
    RecordingPorts ports;
    SglWave_PlotForm locus;
    locus.mainLineWidth = 4.0 * 1.2345678;
    M page(locus);
    // The width shows as a multiple of 4 rounded to three places. Sending back exactly the shown
    // text counts as passing through and keeps the unrounded width.
    EXPECT_EQ(page.Width().text, " 1.235");
    page.OnWidthEdited(" 1.235");  // passed through, not typed
    EXPECT_DOUBLE_EQ(page.Working().mainLineWidth, 4.0 * 1.2345678);

    struct Case {
        const char* typed;
        double width;
        int position;
        const char* shown;
    };
    // The typed ratio times 4 gives the width. Zero and below are stored as typed but put the bar
    // at its bottom, 80; 1000 puts it at 0. None of these beep.
    for (const Case& c : {Case{"1", 4.0, 54, " 1.000"}, Case{"2", 8.0, 47, " 2.000"}, Case{"0", 0.0, 80, " 0.000"},
                          Case{"-1", -4.0, 80, "-1.000"}, Case{"1000", 4000.0, 0, "1000.000"}}) {
        page.OnWidthEdited(c.typed);
        EXPECT_DOUBLE_EQ(page.Working().mainLineWidth, c.width) << c.typed;
        EXPECT_EQ(page.Width().position, c.position) << c.typed;
        EXPECT_EQ(page.Width().text, c.shown) << c.typed;
    }
    // A thumb at 54 gives ratio 1, a width of 4.0. PageDown adds 5 (59), and Bottom gives 80.
    EXPECT_EQ(page.OnWidthScroll(ScrollCode::Thumb, 54), 54);
    EXPECT_DOUBLE_EQ(page.Working().mainLineWidth, 4.0);
    EXPECT_EQ(page.OnWidthScroll(ScrollCode::PageDown, 0), 59);
    EXPECT_EQ(page.OnWidthScroll(ScrollCode::Bottom, 0), 80);
    EXPECT_EQ(ports.BeepCount(), 0);
}

TEST(LocusMarkingPage, ColoursListsAndFlagsGoBackOnlyOnOk)
{
    SglWave_PlotForm locus;
    locus.mainLineColour = 0x0A14FF;
    locus.label.sameColour = true;
    locus.SetMarkType(NumericLabelForm::kCircle);
    M page(locus);
    EXPECT_FALSE(page.Blackbody());
    // 0x0A14FF reads as 255, 20 and 10, low byte first, each padded to three characters.
    EXPECT_EQ(page.ChannelTexts(M::Colour::Line), (std::array<std::string, 3>{"255", " 20", " 10"}));
    EXPECT_FALSE(page.OwnColoursEnabled());
    // Mark type kCircle opens as graduation selection 1.
    EXPECT_EQ(page.GraduationSelection(), 1);
    EXPECT_EQ(M::GraduationLines()[2], "2: Bar");
    // The three channel box ids of the graduation colour.
    EXPECT_EQ(M::IdsOf(M::Colour::Graduation).channels, (std::array<int, 3>{1182, 1183, 1184}));

    page.OnSameColour(false);
    EXPECT_TRUE(page.OwnColoursEnabled());
    page.OnColourChosen(M::Colour::Font, 0x123456);
    page.OnColourChosen(M::Colour::Graduation, 0x00FF00);
    page.OnGraduationForm(2);
    // Form 2 stays chosen, and OK writes it as kPline.
    page.OnGraduationForm(-1);  // no selection keeps the form
    page.OnBordering(true);
    page.OnLinePlot(false);
    page.OnLabelPlot(true);
    page.OnDirectionInverse(true);
    page.OnFontEdited("1.5");
    EXPECT_EQ(locus.label.fontColour, 0);  // nothing before OK

    ItemSheetShared shared;
    page.WriteBack(locus, shared);
    EXPECT_EQ(locus.label.fontColour, 0x123456);
    EXPECT_EQ(locus.label.leadColour, 0x00FF00);
    EXPECT_FALSE(locus.label.sameColour);
    EXPECT_EQ(locus.GetMarkType(), NumericLabelForm::kPline);
    // Turning bordering on gives a borderWidth of 20.
    EXPECT_EQ(locus.label.borderWidth, 20);
    EXPECT_FALSE(locus.mainLineOn);
    EXPECT_TRUE(locus.label.plot);
    EXPECT_TRUE(locus.fontInversion);
    // The typed 1.5 times the standard size 10 gives 15.
    EXPECT_DOUBLE_EQ(locus.label.fontSize, 15.0);
}

TEST(LocusMarkingPage, BlackbodyLabelFormGoesBackWithTheForm)
{
    BBLocus_PlotForm locus;
    locus.SetNumberLabels(2);
    M page(locus);
    EXPECT_TRUE(page.Blackbody());
    EXPECT_EQ(page.LabelForm(), 2);
    // The blackbody page also opens with its bar at the centre, 40.
    EXPECT_EQ(page.FontSize().position, 40);
    page.OnLabelForm(0);
    ItemSheetShared shared;
    page.WriteBack(locus, shared);
    EXPECT_EQ(locus.GetNumberLabels(), 0);
}

// --- Duv line page -------------------------------------------------------------------------------

TEST(DuvLinePage, TypedValuesAreTakenOnlyWhenTheyAreNumbers)
{
    RecordingPorts ports;
    FakeNestedDialogs nested;
    BBLocus_PlotForm locus;
    locus.duvStart = -0.0123456;
    D page(locus, nested);
    // The start is shown rounded to five decimals, and the count right-aligned in three
    // characters.
    EXPECT_EQ(page.FirstDuvText(), "-0.01235");
    EXPECT_EQ(page.CountText(), "  3");
    page.OnFirstDuvEdited("-0.01235");  // passed through
    EXPECT_DOUBLE_EQ(page.Record().duvStart, -0.0123456);

    struct Count {
        const char* typed;
        int count;
        const char* shown;
    };
    // Counts below 2 are raised to 2, "010" is read as 8 and "4.7" is cut to 4. "abc" keeps 4 with
    // the only beep, and 5000 is held at 1000.
    for (const Count& c : {Count{"1", 2, "  2"}, Count{"0", 2, "  2"}, Count{"7", 7, "  7"}, Count{"010", 8, "  8"},
                           Count{"4.7", 4, "  4"}, Count{"abc", 4, "  4"}, Count{"5000", 1000, "1000"}}) {
        page.OnCountEdited(c.typed);
        EXPECT_EQ(page.Record().duvCount, c.count) << c.typed;
        EXPECT_EQ(page.CountText(), c.shown) << c.typed;
    }
    EXPECT_EQ(ports.BeepCount(), 1);

    struct Step {
        const char* typed;
        double step;
        const char* shown;
    };
    // "1e-3" is taken as 0.001. "+0.01" is refused with a beep and keeps 0.001, which makes the
    // second beep.
    for (const Step& s : {Step{"-0.005", -0.005, "-0.00500"}, Step{"1e-3", 0.001, " 0.00100"},
                          Step{"+0.01", 0.001, " 0.00100"}}) {
        page.OnStepEdited(s.typed);
        EXPECT_DOUBLE_EQ(page.Record().duvStep, s.step) << s.typed;
        EXPECT_EQ(page.StepText(), s.shown) << s.typed;
    }
    EXPECT_EQ(ports.BeepCount(), 2);
}

TEST(DuvLinePage, ButtonsNeedTheLinesDrawnTheirStyleShownAndTheDialog)
{
    FakeNestedDialogs nested;
    BBLocus_PlotForm locus;
    locus.gridOn = false;
    locus.duvSubdivisions = 0;
    locus.minorDuv.visible = false;
    D page(locus, nested);
    // Zero subdivisions is shown as 1 sub-line.
    EXPECT_EQ(page.SubLines(), 1);
    const std::vector<D::Line> lines{D::Line::DuvMain, D::Line::DuvSub, D::Line::TempMain, D::Line::TempSub};
    EXPECT_FALSE(page.BoxesEnabled());
    for (const D::Line line : lines) {
        EXPECT_FALSE(page.ButtonEnabled(line));
    }
    page.OnPlot(true);
    EXPECT_TRUE(page.BoxesEnabled());
    EXPECT_EQ((std::vector<bool>{page.ButtonEnabled(lines[0]), page.ButtonEnabled(lines[1]),
                                 page.ButtonEnabled(lines[2]), page.ButtonEnabled(lines[3])}),
              (std::vector<bool>{true, false, true, true}));
    page.OnStyleCheck(D::Line::DuvSub, true);
    EXPECT_TRUE(page.ButtonEnabled(D::Line::DuvSub));

    // Without the line style dialog, every button is grey and OnStyleButton returns false without
    // asking for any dialog.
    nested.missing.insert(NestedDialog::LineStyle);
    for (const D::Line line : lines) {
        EXPECT_FALSE(page.ButtonEnabled(line));
        EXPECT_FALSE(page.OnStyleButton(line));
    }
    EXPECT_TRUE(nested.lineStyles.empty());
}

TEST(DuvLinePage, LineStyleDialogEditsACopyAndOkWritesOnlyThePagesSettings)
{
    FakeNestedDialogs nested;
    BBLocus_PlotForm locus;
    locus.gridOn = true;
    D page(locus, nested);
    nested.lineStyle.width = 2.0;
    nested.lineStyle.colour = 0xFF;
    nested.lineStyle.style = kLineDash;
    nested.lineStyle.spare = 3.0;
    nested.ok = false;
    // A cancelled dialog still returns false and leaves the page's style as it was.
    EXPECT_FALSE(page.OnStyleButton(D::Line::DuvMain));
    EXPECT_DOUBLE_EQ(page.StyleOf(D::Line::DuvMain).width, locus.majorDuv.width);
    nested.ok = true;
    EXPECT_TRUE(page.OnStyleButton(D::Line::TempSub));
    // Both requests reached the fake, the cancelled one included.
    ASSERT_EQ(nested.lineStyles.size(), 2U);
    // The dialog is handed the page's current style, and on OK its answer replaces that style.
    EXPECT_EQ(nested.lineStyles[1].line.style, kLineDot);  // the style as it was
    EXPECT_EQ(page.StyleOf(D::Line::TempSub).colour, 0xFF);
    EXPECT_EQ(locus.minorIsotemperature.colour, 0);  // nothing before OK

    page.OnSubLines(25);
    page.OnFirstDuvEdited("-0.03");
    BBLocus_PlotForm target;
    target.name = "kept";
    ItemSheetShared shared;
    page.WriteBack(target, shared);
    EXPECT_EQ(target.minorIsotemperature.style, kLineDash);
    EXPECT_DOUBLE_EQ(target.minorIsotemperature.spare, 3.0);
    // The 25 sub-lines are stored as 20.
    EXPECT_EQ(target.duvSubdivisions, 20);
    EXPECT_DOUBLE_EQ(target.duvStart, -0.03);
    EXPECT_TRUE(target.gridOn);
    // WriteBack to another item writes only the page's fields, so the target keeps its own name.
    EXPECT_EQ(target.name, "kept");
}

}  // namespace
}  // namespace Brisol
