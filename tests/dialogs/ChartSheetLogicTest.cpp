// The graph-area sheet's pages, headless: the coordinate-system page's questions, range conversion,
// defaults, OK checks, base description and drawing; the name and magnitude page's radios, group
// frame and preview; the grid page's boxes, bars, synchronisation and polar captions; the column
// width dialog's limits.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/StandardRgbSystem.h"
#include "core/StringTable.h"
#include "dialogs/option/CChartAxisDlgLogic.h"
#include "dialogs/option/CChartGridDlgLogic.h"
#include "dialogs/option/CChartPropDlgLogic.h"
#include "dialogs/option/ChangeColumnWidthLogic.h"
#include "items/RGBW_Item.h"
#include "model/ChromaticityFigure.h"
#include "model/PlotScaleAndArea.h"
#include "platform/RecordingPorts.h"
#include "tests/dialogs/FakeNestedDialogs.h"

namespace Brisol {
namespace {

using A = CChartAxisDlgLogic;

// Open rewrites the page fields, then builds a new logic on them. The logic edits the fixture's
// page in place, and fields that Open does not set, such as relativeBase and polarPlot, carry over
// from earlier steps of the same test.
class AxisPageTest : public ::testing::Test {
protected:
    // The page opened on an area of `type` with the x,y default range.
    A& Open(ScaleType type, double xMin = 0.0, double xMax = 0.75, double yMin = 0.0, double yMax = 0.85)
    {
        page.scaleType = type;
        page.xMin = xMin;
        page.xMax = xMax;
        page.yMin = yMin;
        page.yMax = yMax;
        // Set on every Open; the base dialog is handed this diagram, as the base-button test
        // checks.
        request.diagram = &diagram;
        logic = std::make_unique<A>(page, request, shared, nested);
        logic->Initialize();
        return *logic;
    }

    RecordingPorts ports;
    ChromaticityFigure diagram;
    FakeNestedDialogs nested;
    ChartAxisPage page;
    ChartSheetRequest request;
    ChartSheetShared shared;
    std::unique_ptr<A> logic;
};

TEST_F(AxisPageTest, ChangingBetweenChromaticitySystemsConvertsTheRangeOnYesAndCapsItsMaxima)
{
    struct Case {
        int position;
        ScaleType type;
        double xMax;
        double yMax;
    };
    // The rows 1 and 2 of the system list are u,v and u',v'. yMax matches the CIE v formula at the
    // corner (0.75, 0.85): 6 × 0.85 / (−2 × 0.75 + 12 × 0.85 + 3) = 5.1 / 11.7, and v' uses 9 in
    // place of 6. xMax ends at 0.7 in both cases.
    for (const Case& c : {Case{1, kScaleUv, 0.7, 5.1 / 11.7}, Case{2, kScaleUvPrime, 0.7, 7.65 / 11.7}}) {
        A& axis = Open(kScaleXy);
        // Queued before the call because the question is asked inside OnSystemSelected.
        ports.QueueAnswer(MessageAnswer::Yes);
        axis.OnSystemSelected(c.position);
        EXPECT_EQ(page.scaleType, c.type);
        EXPECT_DOUBLE_EQ(page.xMin, 0.0);
        EXPECT_DOUBLE_EQ(page.xMax, c.xMax);
        EXPECT_DOUBLE_EQ(page.yMin, 0.0);
        EXPECT_NEAR(page.yMax, c.yMax, 1e-12);
        ASSERT_FALSE(ports.Messages().empty());
        EXPECT_EQ(ports.Messages().back().buttons, MessageButtons::YesNoCancel);
        ports.Clear();
    }
}

TEST_F(AxisPageTest, CancelOnTheRangeQuestionRestoresTheSystemAndItsRow)
{
    A& axis = Open(kScaleXy);
    ports.QueueAnswer(MessageAnswer::Cancel);
    // Cancel restores both the scale type and the list row, and leaves the range as it was.
    axis.OnSystemSelected(1);
    EXPECT_EQ(page.scaleType, kScaleXy);
    EXPECT_EQ(axis.SystemListPosition(), 0);
    EXPECT_DOUBLE_EQ(page.xMax, 0.75);
    // The next change is measured from x,y again.
    ports.QueueAnswer(MessageAnswer::No);
    axis.OnSystemSelected(2);
    EXPECT_EQ(page.scaleType, kScaleUvPrime);
    EXPECT_DOUBLE_EQ(page.xMax, 0.75);
}

TEST_F(AxisPageTest, LeavingLabAsksNothingAndEnteringItWithNoSetsPolarOffAndKeepsTheBase)
{
    A& lab = Open(kScaleLab, -150, 150, -150, 150);
    EXPECT_TRUE(ports.Messages().empty());
    // Leaving Lab asks nothing and keeps the Lab range.
    lab.OnSystemSelected(0);
    EXPECT_TRUE(ports.Messages().empty());
    EXPECT_EQ(page.scaleType, kScaleXy);
    EXPECT_DOUBLE_EQ(page.xMin, -150.0);

    // Set after the first Open; it survives into the next Open because page is a fixture member.
    page.relativeBase.whiteX = 95.047;
    const RelativeSystemBase before = page.relativeBase;
    A& xy = Open(kScaleXy);
    page.polarPlot = true;
    ports.QueueAnswer(MessageAnswer::No);
    // Entering Lab turns polar off on the page and in the shared state. With the answer No, no
    // base dialog opens and the base is left unchanged.
    xy.OnSystemSelected(3);
    EXPECT_EQ(page.scaleType, kScaleLab);
    EXPECT_FALSE(page.polarPlot);
    EXPECT_FALSE(shared.polarGridMode);
    EXPECT_EQ(page.relativeBase.whiteX, before.whiteX);
    EXPECT_TRUE(nested.labBaseProps.empty());
    ASSERT_EQ(ports.Messages().size(), 1u);
    EXPECT_EQ(ports.Messages()[0].text, "Set L*a*b*\n Base Space\nRun this operation. Yes/No");
    EXPECT_EQ(xy.State(A::kBaseButton).text, "Set L*a*b*\n Base Space\n");
    EXPECT_EQ(xy.State(A::kYMaxCaption).text, "Vertical\n Maximum");
    EXPECT_EQ(xy.State(A::kXMinCaption).text, "Hrizontal\n Minimum");
}

TEST_F(AxisPageTest, HsvTurnsPolarOnAndGreysTheNameRotation)
{
    A& axis = Open(kScaleXy);
    ports.QueueAnswer(MessageAnswer::No);
    // Row 4 is HSV: polar turns on, name rotation is greyed and the Z box shows. Turning polar off
    // enables rotation again.
    axis.OnSystemSelected(4);
    EXPECT_EQ(page.scaleType, kScaleHsvCone);
    EXPECT_TRUE(page.polarPlot);
    EXPECT_TRUE(shared.polarGridMode);
    EXPECT_FALSE(axis.State(A::kNameRotate).enabled);
    EXPECT_TRUE(axis.State(A::kZValue).visible);
    EXPECT_EQ(axis.State(A::kZCaption).text, "Z axis =\n  Valu");
    axis.OnPolar(false);
    EXPECT_FALSE(shared.polarGridMode);
    EXPECT_TRUE(axis.State(A::kNameRotate).enabled);
}

TEST_F(AxisPageTest, DefaultOnLabStoresLightness50AtOk)
{
    // Gain method 1 shows the Z box holding the fixed lightness.
    page.relativeBase.gainMethod = 1;
    page.relativeBase.fixedLightness = 20.0;
    A& axis = Open(kScaleLab, -10, 10, -10, 10);
    EXPECT_DOUBLE_EQ(axis.BoxVariable(A::kZValue), 20.0);
    EXPECT_TRUE(axis.State(A::kZValue).visible);
    EXPECT_EQ(axis.BoxFormat(), "%8.4f");
    // The default range is ±150 and sets Z to 50, but only the box changes; the base gets 50 at
    // OkStep.
    axis.OnDefaultRange();
    EXPECT_DOUBLE_EQ(page.xMin, -150.0);
    EXPECT_DOUBLE_EQ(page.yMax, 150.0);
    EXPECT_DOUBLE_EQ(axis.BoxVariable(A::kZValue), 50.0);
    axis.OkStep();
    EXPECT_DOUBLE_EQ(page.relativeBase.fixedLightness, 50.0);
}

TEST_F(AxisPageTest, OkPutsEachAxisInOrderAndEqualEndsWarnAndKeepTheOldRange)
{
    A& swap = Open(kScaleXy, 0.1, 0.6, 0.0, 0.8);
    // Reversed ends are swapped at OK without any message.
    page.xMin = 0.7;
    page.xMax = 0.2;
    swap.OkStep();
    EXPECT_DOUBLE_EQ(page.xMin, 0.2);
    EXPECT_DOUBLE_EQ(page.xMax, 0.7);
    EXPECT_TRUE(ports.Messages().empty());

    page.relativeBase.gainMethod = 1;
    A& equal = Open(kScaleLab, -100, 100, -90, 90);
    // Equal x ends warn once and bring back the x range from Open, -100 to 100. The reversed y
    // ends are still swapped, and Z is still stored.
    page.xMin = 5.0;
    page.xMax = 5.0;
    page.yMin = 40.0;
    page.yMax = -40.0;
    equal.BoxVariable(A::kZValue) = 70.0;
    equal.OkStep();
    ASSERT_EQ(ports.MessageTexts().size(), 1u);
    EXPECT_EQ(ports.MessageTexts()[0], "The min-value of X axis equal to max-value.  It is ignore condition. ");
    EXPECT_DOUBLE_EQ(page.xMin, -100.0);
    EXPECT_DOUBLE_EQ(page.xMax, 100.0);
    EXPECT_DOUBLE_EQ(page.yMin, -40.0);
    EXPECT_DOUBLE_EQ(page.yMax, 40.0);
    EXPECT_DOUBLE_EQ(page.relativeBase.fixedLightness, 70.0);
}

TEST_F(AxisPageTest, ASystemTheListLacksOpensWithNoRowAndGoesBackUnchanged)
{
    A& axis = Open(kScaleXyz, 0, 1, 0, 1);
    // XYZ has no row, so the list shows none; opening asks nothing and OK keeps the type.
    EXPECT_EQ(axis.SystemListPosition(), -1);
    EXPECT_EQ(page.scaleType, kScaleXyz);
    EXPECT_TRUE(ports.Messages().empty());
    axis.OkStep();
    EXPECT_EQ(page.scaleType, kScaleXyz);
}

TEST_F(AxisPageTest, LchOpensAsLabAndAsksTheBaseQuestion)
{
    // Queued before Open: opening on Lch switches to Lab at row 3 and asks a Yes/No question
    // during Initialize.
    ports.QueueAnswer(MessageAnswer::No);
    A& axis = Open(kScaleLch, -150, 150, -150, 150);
    EXPECT_EQ(page.scaleType, kScaleLab);
    EXPECT_EQ(axis.SystemListPosition(), 3);
    ASSERT_EQ(ports.Messages().size(), 1u);
    EXPECT_EQ(ports.Messages()[0].buttons, MessageButtons::YesNo);
}

TEST_F(AxisPageTest, TheBaseDescriptionNamesTheWhiteAndTurnsRedWhenTheBaseCannotBeConfigured)
{
    RelativeSystemBase& base = page.relativeBase;
    base.labBaseKind = RelativeSystemBase::kLabDval;
    base.whiteX = 95.047;
    base.whiteY = 100.0;
    base.whiteZ = 108.883;
    base.gainMethod = 1;
    A& axis = Open(kScaleLab, -150, 150, -150, 150);
    EXPECT_EQ(axis.State(A::kBaseText).text,
              "Set Value\n X=95.047\n Y=100\n Z=108.883\n Coordinate transform by L* = constant");
    EXPECT_FALSE(axis.DescriptionRed());

    // A zero white X adds the error line to the description and turns it red.
    base.whiteX = 0.0;
    A& broken = Open(kScaleLab, -150, 150, -150, 150);
    EXPECT_EQ(broken.State(A::kBaseText).text, "Set Value\n X=0\n Y=100\n Z=108.883\n Coordinate transform by L* = "
                                                "constant\n\nThere is error in the scale condition");
    EXPECT_TRUE(broken.DescriptionRed());

    // The transform that is not ready yet is named in the interface language.
    base.whiteX = 95.047;
    // Gain method 8 names the transform as not ready, in the interface language. Only the prefix
    // is compared, so whatever follows it is not checked.
    base.gainMethod = 8;
    for (const auto& [language, transform] :
         {std::pair{UiLanguage::English, "Coordinate transform: not ready yet"},
          std::pair{UiLanguage::Japanese, "Coordinate transform ちょっとまって"}}) {
        SetUiLanguageOverride(language);
        const std::string expected = std::string("Set Value\n X=95.047\n Y=100\n Z=108.883\n \n ") + transform;
        EXPECT_EQ(Open(kScaleLab, -150, 150, -150, 150).State(A::kBaseText).text.substr(0, expected.size()), expected);
    }
    SetUiLanguageOverride(std::nullopt);
}

TEST_F(AxisPageTest, TheBaseButtonIsGreyedWithoutItsDialogAndItsOkAloneWritesTheCopy)
{
    nested.missing = {NestedDialog::LabBaseProp};
    A& missing = Open(kScaleLab, -150, 150, -150, 150);
    // A missing base dialog keeps the button visible but disabled.
    EXPECT_TRUE(missing.State(A::kBaseButton).visible);
    EXPECT_FALSE(missing.State(A::kBaseButton).enabled);

    nested.missing.clear();
    A& axis = Open(kScaleLab, -150, 150, -150, 150);
    EXPECT_TRUE(axis.State(A::kBaseButton).enabled);
    nested.baseAnswer.whiteX = 96.42;
    // A cancelled base dialog leaves the page's white at its default of 0; only the OK that
    // follows writes the answer.
    nested.ok = false;
    axis.OnBaseButton();
    EXPECT_EQ(page.relativeBase.whiteX, 0.0);
    nested.ok = true;
    axis.OnBaseButton();
    EXPECT_EQ(page.relativeBase.whiteX, 96.42);
    ASSERT_EQ(nested.labBaseProps.size(), 2u);
    EXPECT_EQ(nested.labBaseProps[1].diagram, &diagram);
    EXPECT_TRUE(nested.labBaseProps[1].transformControls);
}

TEST_F(AxisPageTest, ThePreviewDrawsTheAxesAndTheZArrowOnlyForPlanes)
{
    // The x,y preview has seven polylines; the first is the filled area, drawn with four corner
    // points.
    const DialogPicture flat = Open(kScaleXy).Preview();
    ASSERT_FALSE(flat.polylines.empty());
    const PicturePolyline& area = flat.polylines[0];
    EXPECT_TRUE(area.filled);
    ASSERT_EQ(area.points.size(), 4u);
    EXPECT_EQ(area.points[0], (PicturePoint{340, 230}));
    EXPECT_EQ(area.points[2], (PicturePoint{620, 31}));
    EXPECT_EQ(flat.polylines.size(), 7u);

    const DialogPicture plane = Open(kScaleLab, -150, 150, -150, 150).Preview();
    // A plane adds two polylines; index 7 is the filled six-point Z arrow.
    ASSERT_EQ(plane.polylines.size(), 9u);
    const PicturePolyline& arrow = plane.polylines[7];
    EXPECT_TRUE(arrow.filled);
    ASSERT_EQ(arrow.points.size(), 6u);
    EXPECT_EQ(arrow.points[0], (PicturePoint{350, 247}));
    EXPECT_EQ(arrow.points[3], (PicturePoint{326, 206}));
}

TEST_F(AxisPageTest, TheZBoxJoinsTheFocusRingOnlyWhileInUse)
{
    // Gain method 5 hides the Z box, and the focus ring skips it.
    page.relativeBase.gainMethod = 5;
    A& axis = Open(kScaleLab, -150, 150, -150, 150);
    EXPECT_FALSE(axis.State(A::kZValue).visible);
    EXPECT_EQ(axis.NextBox(A::kXMin), A::kYMax);
    EXPECT_EQ(axis.PreviousBox(A::kYMax), A::kXMin);
    // Changed without reopening; the next NextBox already includes Z, so the ring is worked out on
    // every call. The ring ends by wrapping from XMax back to XMin.
    page.relativeBase.gainMethod = 1;
    EXPECT_EQ(axis.NextBox(A::kXMin), A::kZValue);
    EXPECT_EQ(axis.NextBox(A::kZValue), A::kYMax);
    EXPECT_EQ(axis.NextBox(A::kYMin), A::kXMax);
    EXPECT_EQ(axis.NextBox(A::kXMax), A::kXMin);
}

// --- Name and magnitude page ---------------------------------------------------------------------

using P = CChartPropDlgLogic;

class PropPageTest : public ::testing::Test {
protected:
    // The page needs a rendering-space item to preview; the request keeps a pointer to the presets
    // member, which outlives every logic built in a test.
    PropPageTest()
    {
        page.renderSpace = std::make_shared<RGBW_PlotData>();
        ListStandardRgbSystems(presets);
        request.presets = &presets;
    }

    RecordingPorts ports;
    FakeNestedDialogs nested;
    std::vector<RgbwPreset> presets;
    ChartPropPage page;
    ChartSheetRequest request;
};

TEST_F(PropPageTest, CommentLevelThreeShowsStandardAndStaysUntilARadioIsClicked)
{
    // Level 3 shows the Standard radio checked but is kept as 3 until a radio is clicked: Standard
    // then writes 2, and Graph name only writes 0.
    page.commentMode = 3;
    P logic(page, request, nested);
    EXPECT_TRUE(logic.State(P::kStandardInfo).checked);
    EXPECT_EQ(logic.State(P::kStandardInfo).text, "Standard information");
    EXPECT_EQ(logic.State(P::kCommentCaption).text, "The comment of coordinate system on graph");
    EXPECT_FALSE(logic.State(P::kMinimumInfo).checked);
    EXPECT_EQ(page.commentMode, 3);
    logic.OnCommentRadio(P::kStandardInfo);
    EXPECT_EQ(page.commentMode, 2);
    logic.OnCommentRadio(P::kGraphNameOnly);
    EXPECT_EQ(page.commentMode, 0);
}

TEST_F(PropPageTest, TheRowsBindTheEditedValuesAndLeaveTheSecondSizeAndReferenceAlone)
{
    page.secondSize = 1.7;
    page.referenceSize = 640;
    P logic(page, request, nested);
    std::vector<P::RatioGroup> groups = logic.RatioGroups();
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].bound, (std::vector<double*>{&page.axisMagnification, &page.itemMagnification}));
    // Group 0 binds the two magnifications, with 62 as its first row's maximum.
    EXPECT_EQ(groups[0].settings[0].maximum, 62);
    EXPECT_EQ(groups[1].captions, (std::vector<std::string>{"Left", "Bottom", "Right", "Top"}));
    // Each width row edits the margin of its own side, as the area stores and the renderer reads it.
    using Side = PlotScaleAndArea::Side;
    EXPECT_EQ(groups[1].bound, (std::vector<double*>{&page.extraSpace[Side::kLeft], &page.extraSpace[Side::kBottom],
                                                     &page.extraSpace[Side::kRight], &page.extraSpace[Side::kTop]}));
    EXPECT_EQ(groups[2].bound, (std::vector<double*>{&page.linePattern}));
    for (const P::RatioGroup& group : groups) {
        for (double* bound : group.bound) {
            // No row may edit the second size, which has to come through unchanged.
            EXPECT_NE(bound, &page.secondSize);
        }
    }
}

TEST_F(PropPageTest, TheGroupCaptionsStandOnThePageWhereTheTemplateCentresThem)
{
    P logic(page, request, nested);
    const std::vector<P::RatioGroup> groups = logic.RatioGroups();
    ASSERT_EQ(groups.size(), 3u);
    // "Graph elements size": the span from 80 pixels left of the first row to 250 right of it.
    const ControlRect sizes = groups[0].captionRect;
    EXPECT_EQ(sizes.left, 0);
    // 10 − 80 + 10 + 250 = 190, with the left edge at 0; every caption's left edge must be on the
    // page.
    EXPECT_EQ(sizes.left + sizes.right, 10 - 80 + 10 + 250);
    for (const P::RatioGroup& group : groups) {
        EXPECT_GE(group.captionRect.left, 0);
    }
}

TEST_F(PropPageTest, TheRenderGroupFramesTheButton)
{
    P logic(page, request, nested);
    bool found = false;
    for (const PlacedControl& placed : logic.Layout()) {
        if (placed.id == P::kRenderGroup) {
            found = true;
            EXPECT_EQ(placed.rect, (ControlRect{277, 325, 635, 450}));
        }
    }
    EXPECT_TRUE(found);
}

TEST_F(PropPageTest, ThePreviewShowsBarsAndARingOrACrossForPrimariesThatCannotBeComputed)
{
    page.renderSpace->scaleType = kScaleXy;
    page.renderSpace->pairs = {{{0.64, 0.33}, {0.30, 0.60}, {0.15, 0.06}, {0.3127, 0.3290}, {}}};
    P logic(page, request, nested);
    const DialogPicture good = logic.Preview();
    EXPECT_EQ(good.polylines.size(), 3u);
    ASSERT_EQ(good.discs.size(), 1u);
    // Good primaries give three bars and one disc with a ring of 4.
    EXPECT_EQ(good.discs[0].ring, 4);

    // The sheet cancelled: the copy and the preview stay.
    nested.ok = false;
    logic.OnRenderSpace();
    EXPECT_EQ(nested.renderingSpaces, 1);
    EXPECT_EQ(logic.Preview().discs.size(), 1u);

    // With no primaries the preview draws a cross instead of a disc: the second polyline has
    // colour 0x0000FF and width 4.
    page.renderSpace->pairs = {};
    const DialogPicture cross = logic.Preview();
    EXPECT_TRUE(cross.discs.empty());
    ASSERT_EQ(cross.polylines.size(), 3u);
    EXPECT_TRUE(cross.polylines[0].filled);
    EXPECT_EQ(cross.polylines[1].colour, 0x0000FFu);
    EXPECT_EQ(cross.polylines[1].width, 4);
}

TEST_F(PropPageTest, TheRenderButtonIsGreyedWithoutTheDataPage)
{
    nested.missing = {NestedDialog::RenderingColorSpace};
    P logic(page, request, nested);
    EXPECT_FALSE(logic.State(P::kRenderSpace).enabled);
    // With the dialog missing, the handler does not open it, so the count stays 0.
    logic.OnRenderSpace();
    EXPECT_EQ(nested.renderingSpaces, 0);
}

// --- Grid page -------------------------------------------------------------------------------------

using G = CChartGridDlgLogic;

// No logic member; each test builds one on page and shared, and shared is where the polar flag set
// by the axis page arrives.
class GridPageTest : public ::testing::Test {
protected:
    RecordingPorts ports;
    ChartGridPage page;
    ChartSheetShared shared;
};

TEST_F(GridPageTest, DivisionsOutsideTheBarAreShownAndStoredWithinIt)
{
    page.xGrid.subDivisions = 0;
    page.yGrid.subDivisions = 25;
    G logic(page, shared);
    // Initialize clamps the divisions into the bar's range of 1 to 20: 0 becomes 1 and 25 becomes
    // 20.
    logic.Initialize();
    EXPECT_EQ(page.xGrid.subDivisions, 1);
    EXPECT_EQ(page.yGrid.subDivisions, 20);
    EXPECT_EQ(logic.State(G::kYDivisionText).text, "1/20");
    struct Case {
        ScrollCode code;
        int thumb;
        int divisions;
    };
    // Applied in turn from 20: LineUp gives 19, PageDown stops at 20, PageUp gives 16, Top gives
    // 1, LineUp at 1 stays 1, and Thumb gives its own position, 7.
    for (const Case& c : {Case{ScrollCode::LineUp, 0, 19}, Case{ScrollCode::PageDown, 0, 20},
                          Case{ScrollCode::PageUp, 0, 16}, Case{ScrollCode::Top, 0, 1},
                          Case{ScrollCode::LineUp, 0, 1}, Case{ScrollCode::Thumb, 7, 7}}) {
        logic.OnDivisionScroll(1, c.code, c.thumb);
        EXPECT_EQ(page.yGrid.subDivisions, c.divisions);
    }
}

TEST_F(GridPageTest, AStepTakesItsAbsoluteValueAndRefusesZeroAndText)
{
    G logic(page, shared);
    logic.Initialize();
    // A negative step is stored as its absolute value and still beeps once.
    logic.OnStepEdited(G::kXStep, "-0.05");
    EXPECT_DOUBLE_EQ(page.xGrid.step, 0.05);
    EXPECT_EQ(ports.BeepCount(), 1);
    // Zero and text beep and keep the last good step, bringing the count to 3.
    for (const char* text : {"0", "abc"}) {
        logic.OnStepEdited(G::kXStep, text);
        EXPECT_DOUBLE_EQ(page.xGrid.step, 0.05) << text;
    }
    EXPECT_EQ(ports.BeepCount(), 3);
    logic.OnOriginEdited(G::kYOrigin, "x");
    EXPECT_EQ(ports.BeepCount(), 4);
    // An origin keeps its sign: -0.3 is stored as typed.
    logic.OnOriginEdited(G::kYOrigin, "-0.3");
    EXPECT_DOUBLE_EQ(page.yGrid.origin, -0.3);
}

TEST_F(GridPageTest, TheSubStepIsStepOverDivisionsOrADashWithTheAutomaticGrid)
{
    page.xGrid.automaticStep = false;
    page.xGrid.step = 0.1;
    page.xGrid.subDivisions = 4;
    G logic(page, shared);
    logic.Initialize();
    // 0.1 / 4 = 0.025, right-aligned in the caption.
    EXPECT_EQ(logic.State(G::kXSubStep).text, "        0.025");
    EXPECT_TRUE(logic.State(G::kXStep).enabled);
    EXPECT_FALSE(logic.State(G::kXCoarse).enabled);
    // The automatic grid replaces the sub-step with a dash and greys the step and origin boxes.
    logic.OnCheck(G::kXAuto, true);
    EXPECT_EQ(logic.State(G::kXSubStep).text, " - ");
    EXPECT_FALSE(logic.State(G::kXStep).enabled);
    EXPECT_FALSE(logic.State(G::kXOrigin).enabled);
    EXPECT_TRUE(logic.AdjustEnabled(0));
}

TEST_F(GridPageTest, SynchronisationDisablesTheYControlsButItsPlotAndGraduationChecks)
{
    page.gridLink = true;
    page.yGrid.automaticStep = false;
    G logic(page, shared);
    logic.Initialize();
    for (const int id : {G::kYAuto, G::kYStep, G::kYOrigin, G::kYSubStep, G::kYDivisions, G::kYDivisionText}) {
        EXPECT_FALSE(logic.State(id).enabled) << id;
    }
    for (const int id : {G::kYSubPlot, G::kYMainPlot, G::kYTicks}) {
        EXPECT_TRUE(logic.State(id).enabled) << id;
    }
    // With synchronisation on, Y cannot be adjusted even with its automatic step; unchecking
    // synchronisation allows it again.
    page.yGrid.automaticStep = true;
    EXPECT_FALSE(logic.AdjustEnabled(1));
    logic.OnCheck(G::kSync, false);
    EXPECT_TRUE(logic.AdjustEnabled(1));
    EXPECT_TRUE(logic.State(G::kYAuto).enabled);
}

TEST_F(GridPageTest, APolarAreaClearsTheSynchronisationAndRelabelsTheAxes)
{
    page.gridLink = true;
    G logic(page, shared);
    logic.Initialize();
    EXPECT_EQ(logic.State(G::kXGroup).text, "X axis");
    shared.polarGridMode = true;
    // Activate reads the polar flag from shared, clears the page's grid link, disables its check
    // and relabels both axis groups.
    logic.Activate();
    EXPECT_FALSE(page.gridLink);
    EXPECT_FALSE(logic.State(G::kSync).enabled);
    EXPECT_FALSE(logic.State(G::kSync).checked);
    EXPECT_EQ(logic.State(G::kXGroup).text, "Angle (degree) ");
    EXPECT_EQ(logic.State(G::kYGroup).text, "Radius");
}

TEST_F(GridPageTest, AllGridsOnAndOffLeaveTheGraduations)
{
    page.xGrid.ticks = false;
    G logic(page, shared);
    // Both grids of both axes are switched; each axis keeps its own graduation setting, which
    // stays off for x and on for y.
    logic.OnAllGrids(false);
    EXPECT_FALSE(page.xGrid.mainGrid || page.xGrid.subGrid || page.yGrid.mainGrid || page.yGrid.subGrid);
    logic.OnAllGrids(true);
    EXPECT_TRUE(page.xGrid.mainGrid && page.xGrid.subGrid && page.yGrid.mainGrid && page.yGrid.subGrid);
    EXPECT_FALSE(page.xGrid.ticks);
    EXPECT_TRUE(page.yGrid.ticks);
}

// --- Column width --------------------------------------------------------------------------------

TEST(ChangeColumnWidth, TheWidthIsTakenWithinTheTablesLimitsAndTextBeeps)
{
    // Made only so that beeps are recorded.
    RecordingPorts ports;
    struct Case {
        const char* typed;
        int answer;
    };
    // Starting from 80: 700 is capped at 500 and 5 is raised to 20. "wide" keeps 80 and makes the
    // test's only beep.
    for (const Case& c : {Case{"700", 500}, Case{"5", 20}, Case{"120", 120}, Case{"wide", 80}}) {
        ChangeColumnWidthLogic logic(80);
        logic.Box().Commit(c.typed);
        EXPECT_EQ(logic.Answer(), c.answer) << c.typed;
    }
    EXPECT_EQ(ports.BeepCount(), 1);
}

}  // namespace
}  // namespace Brisol
