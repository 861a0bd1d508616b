// The one-row dialog's rules, the view table's selection, the rubber band, control layout, button
// images, group box captions, display scale and font faces.
#include <gtest/gtest.h>

#include "controls/AreaSelectFrame.h"
#include "controls/ControlPainting.h"
#include "controls/DialogBackground.h"
#include "controls/DpiScaling.h"
#include "controls/TableEditOneLogic.h"
#include "controls/TableViewSelection.h"
#include "controls/ViewControlPositionGroup.h"
#include "core/CFormat.h"
#include "core/ProcessSharedValues.h"
#include "core/StringTable.h"
#include "platform/RecordingPorts.h"

namespace Brisol {
namespace {

TEST(TableEditOneLogic, SizeCopyAndPaste)
{
    // RecordingPorts catch the clipboard and the messages, and the English override fixes the
    // message texts; the override is taken off at the end.
    RecordingPorts ports;
    SetUiLanguageOverride(UiLanguage::English);
    WinDPI_Scaling dpi;
    TableEditOneLogic dialog;
    dialog.SetCount(3);
    // The dialog is wider for three values (690) than for one (600).
    EXPECT_EQ(dialog.Size(dpi).width, 690);
    dialog.SetCount(1);
    EXPECT_EQ(dialog.Size(dpi).width, 600);
    EXPECT_EQ(dialog.Size(dpi).height, 210);

    dialog.SetCount(3);
    dialog.values = {1, 2.5, 3};
    // Values are joined by tabs and written in their shortest form: 2.5, not 2.500000.
    EXPECT_EQ(dialog.CopyText(), "1\t2.5\t3");
    ASSERT_TRUE(dialog.Copy());
    EXPECT_EQ(ports.Clipboard(), "1\t2.5\t3");

    dialog.SetCount(4);
    dialog.values = {1, 2, 3, 4};
    // Two numbers for four boxes: Paste returns the count it pasted, fills the first two boxes and
    // leaves 3 and 4 in place, with a message saying so.
    ports.SetClipboard("8\t9\n");
    EXPECT_EQ(dialog.Paste(), 2);
    EXPECT_EQ(dialog.values, (std::vector<double>{8, 9, 3, 4}));
    // A value that is not finite rejects the whole paste, which returns 0; an empty clipboard also
    // returns 0, and neither changes the values.
    ports.SetClipboard("1 2 inf 4");
    EXPECT_EQ(dialog.Paste(), 0);
    ports.SetClipboard(std::nullopt);
    EXPECT_EQ(dialog.Paste(), 0);
    EXPECT_EQ(dialog.values, (std::vector<double>{8, 9, 3, 4}));
    // One message for each of the three pastes, in the order they were made.
    EXPECT_EQ(ports.MessageTexts(),
              (std::vector<std::string>{"The clipboard held 2 of the 4 numbers needed: "
                                        "the missing values were not pasted.",
                                        "\"inf\" on line 1 reads as a number that is not finite "
                                        "or lies beyond the range of numbers: nothing was pasted.",
                                        "No text data on the Clipboard"}));
    SetUiLanguageOverride(std::nullopt);
}

TEST(TableViewSelection, CornersInEitherOrderGiveTheSameText)
{
    // The callback receives row and column, so the text shows which cells were taken.
    auto cell = [](int row, int column) { return CFormat("r%dc%d", row, column); };
    TableViewSelection a;
    a.MoveCurrentCell({3, 5}, false);
    a.MoveCurrentCell({1, 2}, true);
    TableViewSelection b;
    b.MoveCurrentCell({1, 2}, false);
    b.MoveCurrentCell({3, 5}, true);
    // The same rectangle results whichever corner is the anchor.
    EXPECT_EQ(a.SelectionText(cell), b.SelectionText(cell));
    // The expected prefix begins at row 2, column 1, puts a tab between cells and "\r\n" after
    // each row.
    EXPECT_EQ(b.SelectionText(cell).substr(0, 22), "r2c1\tr2c2\tr2c3\r\nr3c1\tr");
}

TEST(TableViewSelection, ArrowsStayOutOfTheHeaderColumnAndShiftExtends)
{
    TableViewSelection selection;
    selection.columns = 4;
    selection.rows = 3;
    EXPECT_FALSE(selection.Arrow(ArrowKey::Left, false));  // no anchor yet
    selection.MoveCurrentCell({1, 0}, false);
    // Left from this cell leaves the current cell where it is.
    selection.Arrow(ArrowKey::Left, false);
    EXPECT_EQ(selection.current, (CellPos{1, 0}));
    selection.Arrow(ArrowKey::Down, true);
    selection.Arrow(ArrowKey::Right, true);
    // Shift with an arrow moves only the current cell and keeps the anchor.
    EXPECT_EQ(selection.anchor, (CellPos{1, 0}));
    EXPECT_EQ(selection.current, (CellPos{2, 1}));
    selection.Arrow(ArrowKey::Down, false);
    // An arrow without Shift brings the anchor along, so the selection shrinks to one cell.
    EXPECT_EQ(selection.anchor, selection.current);
    // With three rows, row 2 is the last, so Down from it stays there.
    selection.Arrow(ArrowKey::Down, false);
    EXPECT_EQ(selection.current.row, 2);
}

TEST(AreaSelectFrame, EdgesStartMarkerAndTheWayBack)
{
    AreaSelectFrame frame;
    frame.SetMinimumCorner(10, 10);
    // The minimum corner clamps x from 5 to 10, while y 20 already lies beyond it.
    frame.Begin(5, 20);
    EXPECT_EQ(frame.StartPoint(), (std::array<int, 2>{10, 20}));
    ASSERT_TRUE(frame.MoveTo(10, 40));  // one pixel wide
    for (const FramePixel& p : frame.EdgePixels()) {
        EXPECT_TRUE(p.y == 20 || p.y == 40) << p.y;
    }
    // A frame with no width has only its top and bottom pixels, one each.
    EXPECT_EQ(frame.EdgePixels().size(), 2U);
    EXPECT_FALSE(frame.MoveTo(10, 20));  // back on the start
    // A frame with no extent draws nothing and MoveTo reports false.
    EXPECT_TRUE(frame.EdgePixels().empty());

    ASSERT_TRUE(frame.MoveTo(19, 22));
    const std::vector<FramePixel> dashed = frame.EdgePixels();
    // From (10,20) to (19,22): 10 pixels along the top, 1 on the right between the rows 20 and 22,
    // 10 along the bottom and 1 on the left.
    ASSERT_EQ(dashed.size(), 10U + 1U + 10U + 1U);
    EXPECT_EQ(dashed[0].colour, 0x00FFFFU);
    // The dash follows x the same way as the pressed colours below: x = 14 gives 14 mod 8 = 6, not
    // below 4, hence the second colour.
    EXPECT_EQ(dashed[4].colour, 0x004040U);
    EXPECT_EQ(dashed[10].x, 19);  // the right edge follows the top edge
    frame.SetPressed(true);
    const std::vector<FramePixel> pressed = frame.EdgePixels();
    // Pressing changes only the colours, never the pixels drawn.
    ASSERT_EQ(pressed.size(), dashed.size());
    EXPECT_EQ(pressed[0].colour, 0xFFBABAU);  // x = 10: 10 mod 8 is below 4
    // 12 mod 8 is 4, not below 4, so x = 12 takes the second colour.
    EXPECT_EQ(pressed[2].colour, 0x800000U);  // x = 12
}

TEST(AreaSelectFrame, StartMarkerIsAWhiteCrossWithBlackEdges)
{
    const auto& marker = AreaSelectFrame::StartMarker();
    EXPECT_EQ(marker[6][0], 1);
    EXPECT_EQ(marker[0][6], 1);
    EXPECT_EQ(marker[5][0], 2);
    EXPECT_EQ(marker[0][7], 2);
    EXPECT_EQ(marker[5][6], 1);
    EXPECT_EQ(marker[0][0], 0);
}

TEST(ViewControlPositionGroup, ScalesEveryEntryInUse)
{
    ViewControlPositionGroup group;
    group.SetCount(2);
    group.entries[0].base = {10, 10, 20, 21};
    group.entries[1].base = {1, 1, 1, 1};
    group.inUse = 1;
    group.verticalFactor = 0.85;
    // Only entries below `inUse` are scaled: 10 × 1.5 = 15, 10 × 2.0 × 0.85 = 17, 20 × 1.5 = 30,
    // and 21 × 2.0 × 0.85 = 35.7 becomes 36; the second entry keeps its default rectangle.
    group.ScaleRects(1.5, 2.0);
    EXPECT_EQ(group.entries[0].current, (ControlRect{15, 17, 30, 36}));
    EXPECT_EQ(group.entries[0].scaled, group.entries[0].current);
    EXPECT_EQ(group.entries[1].current, ControlRect{});
}

TEST(ControlPainting, ADisabledButtonShowsItsDisabledImageWhileHovered)
{
    // Disabled beats hover, with or without stretch; pressed beats disabled; and a focused stretch
    // button with no focused image shows the normal one.
    EXPECT_EQ(ChooseButtonImage({.disabled = true, .hover = true}), ButtonImage::Disabled);
    EXPECT_EQ(ChooseButtonImage({.disabled = true, .hover = true, .stretch = true}), ButtonImage::Disabled);
    EXPECT_EQ(ChooseButtonImage({.disabled = true, .pressed = true}), ButtonImage::Selected);
    EXPECT_EQ(ChooseButtonImage({.hover = true}), ButtonImage::Hover);
    EXPECT_EQ(ChooseButtonImage({.focused = true, .stretch = true, .hasFocused = false}), ButtonImage::Normal);
}

TEST(ControlPainting, GroupBoxCaptionBands)
{
    // For a width of 200 and a caption of 50, Left starts at 10 while Right ends 12 short of the
    // edge, so the two margins differ; with the flag set the centred band is 56 wide.
    EXPECT_EQ(GroupBoxCaptionBand(CaptionAlign::Centre, false, 200, 50, 8, 1.0F).left, 73);
    EXPECT_EQ(GroupBoxCaptionBand(CaptionAlign::Left, false, 200, 50, 8, 1.0F).left, 10);
    const CaptionBand right = GroupBoxCaptionBand(CaptionAlign::Right, false, 200, 50, 8, 1.0F);
    EXPECT_EQ(right.left + right.width, 200 - 12);
    EXPECT_EQ(GroupBoxCaptionBand(CaptionAlign::Centre, true, 200, 50, 8, 1.0F).width, 56);
}

TEST(ControlPainting, CellColoursOfTheTables)
{
    EXPECT_EQ(EditTableCellColours(0, 0, false, 0).background, 0xD2D2D2);
    EXPECT_EQ(EditTableCellColours(0, 1, true, 0).text, 0x5E5E5E);
    EXPECT_EQ(EditTableCellColours(0, 1, false, 0).background, 0xFFFFFF);
    // With the last argument 1, the background is -1 instead of a colour value.
    EXPECT_EQ(EditTableCellColours(1, 1, false, 1).background, -1);
    EXPECT_EQ(ViewTableCellColours(true, false).text, 0x000080);
}

TEST(WinDPI_Scaling, AnUnmeasuredScaleIsOne)
{
    // The scale is shared by the whole process, so the test sets it at its start and puts it back
    // to zero at its end.
    ProcessDpiScale.Set({0.0, 0.0});
    WinDPI_Scaling dpi;
    dpi.xScale = 3.0;
    // A measured component of zero or below loads as 1.0, replacing whatever the object held
    // before, here 3.0.
    dpi.LoadProcessScale();
    EXPECT_EQ(dpi.xScale, 1.0);
    EXPECT_EQ(dpi.yScale, 1.0);
    ProcessDpiScale.Set({1.25, -1.0});
    dpi.LoadProcessScale();
    EXPECT_EQ(dpi.xScale, 1.25);
    EXPECT_EQ(dpi.yScale, 1.0);
    // 10.2 × 1.25 = 12.75, rounded to 13.
    EXPECT_EQ(dpi.ScaleX(10.2), 13);
    ProcessDpiScale.Set({0.0, 0.0});
}

TEST(UiFontFace, FacesOfTheOriginalSystemMapOntoInstalledOnes)
{
    EXPECT_EQ(MapUiFontFace("Arial", 400).family, "Liberation Sans");
    const UiFontFace gothic = MapUiFontFace("MS UI Gothic", 400);
    EXPECT_EQ(gothic.family, "Liberation Sans");
    EXPECT_EQ(gothic.substitute, "Noto Sans CJK JP");
    EXPECT_EQ(MapUiFontFace("Meiryo UI", 400).family, "Noto Sans CJK JP");
    const UiFontFace semibold = MapUiFontFace("Yu Gothic UI Semibold", 400);
    EXPECT_EQ(semibold.family, "Noto Sans CJK JP");
    // The "Semibold" suffix gives weight 600; an empty face keeps the weight asked for, 700.
    EXPECT_EQ(semibold.weight, 600);
    const UiFontFace none = MapUiFontFace("", 700);
    EXPECT_EQ(none.family, "Liberation Sans");
    EXPECT_EQ(none.substitute, "Noto Sans CJK JP");
    EXPECT_EQ(none.weight, 700);
    // A face name longer than 31 characters is cut to 31.
    EXPECT_EQ(MapUiFontFace(std::string(40, 'F'), 400).family, std::string(31, 'F'));
}

TEST(DialogBackground, TakesTheSharedColourWhenBuilt)
{
    const DialogBackground initial = DialogBackground::Current();
    EXPECT_EQ(initial.colour, 0xD8E9ECU);
    // The colour keeps red in the lowest byte: 0xEC = 236, 0xE9 = 233, 0xD8 = 216.
    EXPECT_EQ(initial.Red(), 236);
    EXPECT_EQ(initial.Green(), 233);
    EXPECT_EQ(initial.Blue(), 216);
    EXPECT_TRUE(initial.fixed);
}

}  // namespace
}  // namespace Brisol
