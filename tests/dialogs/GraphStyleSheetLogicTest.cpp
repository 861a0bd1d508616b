// The pages of the graph style sheet: B/W Inverse and the envelope on the colour page, the clip
// level, switches, grid styles and space rows of the style page, the size ratio and the font
// dialog of the font page.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <utility>

#include "dialogs/option/FontSelectVDlgLogic.h"
#include "dialogs/option/GraphColorDlgLogic.h"
#include "dialogs/option/GraphStyleEditLogic.h"
#include "platform/RecordingPorts.h"
#include "tests/dialogs/FakeNestedDialogs.h"

namespace Brisol {
namespace {

using C = GraphColorDlgLogic;
using S = GraphStyleEditLogic;

// Each colour member gets a distinct value, starting at 0x102030 and rising by 0x010101 per
// member, so the members can be told apart after an inversion.
GraphStyleSheetPages PagesWithColours()
{
    GraphStyleSheetPages pages;
    int value = 0x102030;
    for (const auto colour : kGraphStyleColours) {
        // kGraphStyleColours holds pointers to GraphViewProperty members, and each one is applied
        // to the colour page with .*.
        pages.colourPage.*colour = value;
        value += 0x010101;
    }
    return pages;
}

TEST(GraphColorDlg, InverseTwiceRestoresTheColoursAndLeavesTheLocus)
{
    GraphStyleSheetPages pages = PagesWithColours();
    const GraphViewProperty before = pages.colourPage;
    C logic(pages);
    logic.OnInverse();
    logic.OnInverse();
    // WriteTo copies the logic's state back into the pages, which the checks then read.
    logic.WriteTo(pages);
    for (const auto colour : kGraphStyleColours) {
        EXPECT_EQ(pages.colourPage.*colour, before.*colour);
    }
    // After an even number of inversions invertSpectrumLocus is false.
    EXPECT_FALSE(pages.invertSpectrumLocus);
}

TEST(GraphColorDlg, InverseOnceInvertsEveryColourAndTheLocusOnlyWithTheEnvelope)
{
    // The same steps run once with the envelope on and once with it off, and the colours invert
    // either way.
    for (const bool envelope : {true, false}) {
        GraphStyleSheetPages pages = PagesWithColours();
        const GraphViewProperty before = pages.colourPage;
        C logic(pages);
        // A new colour page starts with the envelope on.
        EXPECT_TRUE(logic.Envelope());
        logic.OnEnvelope(envelope);
        logic.OnInverse();
        logic.WriteTo(pages);
        for (const auto colour : kGraphStyleColours) {
            // Inverting gives 0xFFFFFF minus the colour; for example, the first member 0x102030
            // becomes 0xEFDFCF.
            EXPECT_EQ(pages.colourPage.*colour, 0xFFFFFF - before.*colour) << envelope;
        }
        // The locus flag is set only when the envelope is on.
        EXPECT_EQ(pages.invertSpectrumLocus, envelope);
    }
}

TEST(GraphColorDlg, RowsStandInTwoLines)
{
    // Rows 0 and 4 share the line at y 50, and rows 5 and 10 share the line at y 230.
    const std::array<std::pair<int, int>, 4> expected{{{10, 50}, {410, 50}, {40, 230}, {540, 230}}};
    const std::array<std::size_t, 4> rows{0, 4, 5, 10};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        int x = 0;
        int y = 0;
        C::RowOrigin(rows[i], x, y);
        EXPECT_EQ(std::pair(x, y), expected[i]) << rows[i];
    }
    // These are the control ids of the first and the last of the eleven rows checked here.
    EXPECT_EQ(C::kRows[0].id, 125);
    EXPECT_EQ(C::kRows[10].id, 327);
}

TEST(GraphStyleEdit, ClipLevelSwitchesAndGridStyles)
{
    GraphViewProperty style;
    style.clipLevel = 3;
    style.mainGridStyle = 7;
    style.subGridStyle = 9;
    // The second argument decides whether the space group can be edited, as the next test shows.
    S logic(style, true);
    EXPECT_TRUE(logic.Checked(S::kClipL3));
    EXPECT_FALSE(logic.Checked(S::kClipL0));
    // Picking L0 writes 0 straight into the caller's style.
    logic.OnClipLevel(S::kClipL0);
    EXPECT_EQ(style.clipLevel, 0);
    EXPECT_EQ(logic.StyleList(S::kMainGridList).selected, 7);
    // A stored style of 9 shows at list position 8, as LineStyleListOf maps it.
    EXPECT_EQ(logic.StyleList(S::kSubGridList).selected, 8);
    style.mainGridStyle = kLineFigArrow1;
    // The list reads the record each time it is asked, so changing the style after construction
    // changes the selection.
    EXPECT_FALSE(logic.StyleList(S::kMainGridList).selected.has_value());
    EXPECT_EQ(style.mainGridStyle, kLineFigArrow1);  // stays until the user picks
    logic.OnStyleSelected(S::kMainGridList, 8);
    EXPECT_EQ(style.mainGridStyle, kLineArrow);

    // "Axis Plot" is the origin axes of CLIP_AREA, "Fringe Plot" the fringe margin of FRINGE.
    logic.OnCheck(S::kAxisPlot, false);
    logic.OnCheck(S::kFringePlot, true);
    // Unchecking Axis Plot clears originAxesPlot, and checking Fringe Plot sets fringeMarginPlot.
    EXPECT_FALSE(style.originAxesPlot);
    EXPECT_TRUE(style.fringeMarginPlot);
    EXPECT_FALSE(logic.Checked(S::kAxisPlot));
    EXPECT_TRUE(logic.Checked(S::kFringePlot));
}

TEST(GraphStyleEdit, GroupsAreBoundToTheCopyWithANewRecordsBases)
{
    GraphViewProperty style;
    style.frameWidth = 14.0;
    S user(style, false);
    // With false, the space group is disabled while the line widths stay editable.
    EXPECT_FALSE(user.GroupEnabled(S::kSpaces));
    EXPECT_TRUE(user.GroupEnabled(S::kLineWidths));
    EXPECT_TRUE(S(style, true).GroupEnabled(S::kSpaces));
    const S::RowGroup widths = user.Rows(S::kLineWidths);
    ASSERT_EQ(widths.bound.size(), 3U);
    // The rows point at the members of the caller's style, not at a copy.
    EXPECT_EQ(widths.bound[0], &style.frameWidth);
    // The base comes from a new record, so it is 7.0 even though the style holds 14.0.
    EXPECT_EQ(widths.bases[0], 7.0);
    EXPECT_EQ(user.Rows(S::kFontSizes).captions.size(), 6U);
    // There are six font size rows, and the fifth has the base 24.0.
    EXPECT_EQ(user.Rows(S::kFontSizes).bases[4], 24.0);
    EXPECT_EQ(user.Rows(S::kSpaces).bound[1], &style.spaceBottom);
}

TEST(FontSelectVDlg, TheSizeRatioStaysWithinATenthAndTen)
{
    RecordingPorts ports;
    FakeNestedDialogs nested;
    GraphFontStyle font;
    FontSelectVDlgLogic logic(font, nested);
    // The default ratio of 1.0 shows as " 1.00".
    EXPECT_EQ(logic.sizeBox.Text(), " 1.00");
    struct Case {
        const char* typed;
        double stored;
        int beeps;
    };
    // Out-of-range values are clamped to 10 or 0.1 with one beep, and unreadable text beeps and
    // keeps the last value; this is why "abc" comes after "2.5" and expects 2.5.
    for (const Case c : {Case{"12", 10.0, 1}, Case{"0.05", 0.1, 1}, Case{"2.5", 2.5, 0}, Case{"abc", 2.5, 1}}) {
        // The recorder is cleared for each case, so every beep count stands alone.
        ports.Clear();
        logic.sizeBox.Commit(c.typed);
        EXPECT_EQ(font.sizeRatio, c.stored) << c.typed;
        EXPECT_EQ(ports.BeepCount(), c.beeps) << c.typed;
    }
}

TEST(FontSelectVDlg, TheFontDialogChangesFaceBoldAndItalicOnOkOnly)
{
    FakeNestedDialogs nested;
    GraphFontStyle font;
    font.faceName = "Arial";
    font.sizeRatio = 1.5;
    FontSelectVDlgLogic logic(font, nested);
    nested.styleFont = {"Liberation Serif", true, true};
    nested.ok = false;
    EXPECT_FALSE(logic.OnFontChange());
    EXPECT_EQ(font.faceName, "Arial");
    nested.ok = true;
    ASSERT_TRUE(logic.OnFontChange());
    // Both calls opened the fake dialog; the second one was still given Arial, because the
    // cancelled first call changed nothing.
    ASSERT_EQ(nested.styleFonts.size(), 2U);
    EXPECT_EQ(nested.styleFonts[1].faceName, "Arial");
    EXPECT_EQ(font.faceName, "Liberation Serif");
    EXPECT_TRUE(font.bold);
    EXPECT_TRUE(font.italic);
    // The font dialog never touches the size ratio.
    EXPECT_EQ(font.sizeRatio, 1.5);
}

}  // namespace
}  // namespace Brisol
