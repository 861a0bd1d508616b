// The Line & Mark page of point items: control states, the width and size bars and boxes, edging
// and complementary background, marks and line colour, shapes and Random Reset, fill kinds and
// their dialogs, the previews and what OK writes back.
#include <gtest/gtest.h>

#include <climits>
#include <deque>
#include <string>

#include "dialogs/item/PlotStyleEditLogic.h"
#include "items/DifferencePlotData.h"
#include "items/Multipoint_PlotData.h"
#include "items/OverlapPlotData.h"
#include "items/RGBW_Item.h"
#include "model/DistinctMarker.h"
#include "model/LineStyle.h"
#include "platform/RecordingPorts.h"
#include "platform/qt/QtCanvas.h"
#include "tests/dialogs/FakeNestedDialogs.h"

namespace Brisol {
namespace {

using P = PlotStyleEditLogic;

// Draws in the order a test scripts them; 0.5 once the script is used up.
class ScriptedDraws final : public MarkerRandomSource {
public:
    explicit ScriptedDraws(std::deque<double> draws) : draws_(std::move(draws)) {}
    double Next() override
    {
        // Once the script runs out, every draw returns 0.5, so extra draws still get a fixed value
        // instead of failing.
        if (draws_.empty()) {
            return 0.5;
        }
        const double next = draws_.front();
        draws_.pop_front();
        return next;
    }
    // Reseed does nothing, so a reset can't restart or change the scripted draws.
    void Reseed(int) override {}

private:
    std::deque<double> draws_;
};

class PlotStylePage : public ::testing::Test {
protected:
    // Sets shared.gamutItem before building the page because the page reads it when built: with 1
    // the fill-kind list has 4 entries. Every page shares the fixture's shared, nested and draws,
    // so the draw script is used up across all pages of one test.
    std::unique_ptr<P> Open(const PointChromaData& item, int gamut = 0)
    {
        shared.gamutItem = gamut;
        return std::make_unique<P>(item, shared, nested, &draws);
    }
    std::string BoxText(P& page, int row) { return page.Sizes().rows[static_cast<std::size_t>(row)].box.Text(); }
    int BarPosition(P& page, int row) { return page.Sizes().rows[static_cast<std::size_t>(row)].bar.position; }
    // Types `text` into a row's box and leaves it.
    void Type(P& page, int row, const std::string& text)
    {
        // The text goes into the box first; OnSizeCommitted then reads the rows, so the two calls
        // must stay in this order.
        page.Sizes().rows[static_cast<std::size_t>(row)].box.Commit(text);
        page.OnSizeCommitted();
    }

    RecordingPorts ports;
    FakeNestedDialogs nested;
    ItemSheetShared shared;
    // Three scripted draws, then 0.5 for each further draw.
    ScriptedDraws draws{{0.3, 0.6, 0.9}};
};

TEST_F(PlotStylePage, DefaultMultipointStyle)
{
    Multipoint_PlotData item;
    const auto page = Open(item);
    for (const int row : {P::kLineWidthRow, P::kMarkSizeRow, P::kOutlineWidthRow}) {
        // Each box shows the value divided by a base. The default line width of 7.0 and the
        // default mark size of 5.0 both show as " 1.000".
        EXPECT_EQ(BoxText(*page, row), " 1.000") << row;
    }
    EXPECT_EQ(BarPosition(*page, P::kLineWidthRow), 40);
    EXPECT_EQ(BarPosition(*page, P::kOutlineWidthRow), 40);
    EXPECT_EQ(BarPosition(*page, P::kMarkSizeRow), 50);
    // The automatic outline width is on, so its box and bar are disabled.
    EXPECT_TRUE(page->State(P::kAutoWidth).checked);
    EXPECT_FALSE(page->State(P::kOutlineWidthBox).enabled);
    EXPECT_FALSE(page->State(P::kOutlineWidthBar).enabled);
    EXPECT_EQ(page->PaintForms().selected, 1);
    EXPECT_EQ(page->PaintForms().entries[1], "2: Line");
    EXPECT_EQ(page->Shapes().selected, 0);
    EXPECT_EQ(page->Shapes().entries[0], " 1: Circle");
    EXPECT_EQ(page->FillKinds().entries, (std::vector<std::string>{"1: SOLID", "2:Background"}));
    EXPECT_EQ(page->FillPercentText(), "0 %");
    EXPECT_EQ(page->TransmittancePercentText(), "0 %");
    EXPECT_FALSE(page->State(P::kWhiteOnly).visible);
    EXPECT_FALSE(page->State(P::kExcludedArea).visible);
    EXPECT_TRUE(page->State(P::kAreaFill).visible);
    // Area fill off: its controls wait for it.
    for (const int id : {P::kFillKindList, P::kFillDialog, P::kFillTransmittanceBar, P::kHsvNote}) {
        EXPECT_FALSE(page->State(id).enabled) << id;
    }
}

TEST_F(PlotStylePage, WidthAndSizeBarsStepByTheirRatio)
{
    Multipoint_PlotData item;
    const auto page = Open(item);
    // One LineUp multiplies by 1.1: the line width goes from 7.0 to 7.7 and the box shows "
    // 1.100". The bar moves from 40 down to 39, so lower positions mean larger values.
    EXPECT_EQ(page->OnSizeScroll(P::kLineWidthRow, ScrollCode::LineUp, 0), " 1.100");
    EXPECT_DOUBLE_EQ(page->Working().lineWidth, 7.7);
    EXPECT_EQ(BarPosition(*page, P::kLineWidthRow), 39);
    // Bottom sets the bar to its last position, 80. A LineDown there stays at 80.
    page->OnSizeScroll(P::kLineWidthRow, ScrollCode::Bottom, 0);
    EXPECT_EQ(BarPosition(*page, P::kLineWidthRow), 80);
    page->OnSizeScroll(P::kLineWidthRow, ScrollCode::LineDown, 0);
    EXPECT_EQ(BarPosition(*page, P::kLineWidthRow), 80);
    // A PageUp on the mark bar moves it from 50 to 48.
    page->OnSizeScroll(P::kMarkSizeRow, ScrollCode::PageUp, 0);
    EXPECT_EQ(BarPosition(*page, P::kMarkSizeRow), 48);
}

TEST_F(PlotStylePage, TypedValuesCommitOnlyWhenEdited)
{
    struct Case {
        int row;
        std::string typed;
        double value;
        int bar;
        int beeps;
    };
    // For the mark row, "2" times the base of 5 stores 10.0 and puts the bar at 36. "abc" beeps
    // once and keeps 5.0 at bar 50. For the line row, "-1" times 7 stores -7.0 and puts the bar at
    // its end, 80.
    const Case cases[] = {
        {P::kMarkSizeRow, "2", 10.0, 36, 0},
        {P::kMarkSizeRow, "abc", 5.0, 50, 1},
        // Values of zero or below are kept as typed; the bar stands at its smallest end.
        {P::kMarkSizeRow, "0", 0.0, 100, 0},
        {P::kLineWidthRow, "-1", -7.0, 80, 0},
    };
    for (const Case& c : cases) {
        Multipoint_PlotData item;
        const auto page = Open(item);
        ports.Clear();
        Type(*page, c.row, c.typed);
        const PointChromaData& w = page->Working();
        EXPECT_DOUBLE_EQ(c.row == P::kMarkSizeRow ? w.marker->size : w.lineWidth, c.value) << c.typed;
        EXPECT_EQ(BarPosition(*page, c.row), c.bar) << c.typed;
        EXPECT_EQ(ports.BeepCount(), c.beeps) << c.typed;
    }

    // A width of 8 shows as 1.143; passing through the box leaves 8.
    Multipoint_PlotData item;
    item.lineWidth = 8.0;
    const auto page = Open(item);
    EXPECT_EQ(BoxText(*page, P::kLineWidthRow), " 1.143");
    // 8 / 7 = 1.142857 shows as " 1.143". Typing that same text back leaves 8.0 instead of 1.143 *
    // 7 = 8.001, because unchanged text isn't applied.
    Type(*page, P::kLineWidthRow, " 1.143");
    EXPECT_DOUBLE_EQ(page->Working().lineWidth, 8.0);
}

TEST_F(PlotStylePage, EdgingWidthsAndTheComplementaryBox)
{
    struct Case {
        bool mark;
        int stored;
        int width;
        int radio;
    };
    // A width from a file may be any int, the most negative one included.
    const Case cases[] = {{false, -50, 50, 2}, {false, 0, 3, 0}, {true, 2, 3, 0}, {true, -10, 10, 1},
                          {false, INT_MIN, INT_MAX, 2}};
    for (const Case& c : cases) {
        Multipoint_PlotData item;
        (c.mark ? item.shadow2 : item.shadow1) = c.stored;
        const auto page = Open(item);
        c.mark ? page->OnMarkEdging(true) : page->OnLineEdging(true);
        EXPECT_EQ(c.mark ? page->Working().shadow2 : page->Working().shadow1, c.width) << c.stored;
        const auto& radios = c.mark ? P::kMarkEdgingRadios : P::kLineEdgingRadios;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(page->State(radios[static_cast<std::size_t>(i)]).checked, i == c.radio) << c.stored;
            EXPECT_TRUE(page->State(radios[static_cast<std::size_t>(i)]).enabled);
        }
        // While either edging is on, the complementary switch is disabled.
        EXPECT_FALSE(page->State(P::kComplementary).enabled);
    }

    Multipoint_PlotData item;
    // A non-zero lineOverlay shows the complementary switch checked and keeps the transmittance
    // bar disabled.
    item.lineOverlay = 0.3;
    const auto page = Open(item);
    EXPECT_TRUE(page->State(P::kComplementary).checked);
    EXPECT_FALSE(page->State(P::kTransmittanceBar).enabled);
    page->OnLineEdging(true);
    EXPECT_FALSE(page->State(P::kComplementary).enabled);
    EXPECT_TRUE(page->State(P::kTransmittanceBar).enabled);
    page->OnLineEdging(false);
    // Turning edging off keeps the width 3 as -3, the same sign rule the cases above read back.
    EXPECT_EQ(page->Working().shadow1, -3);
    EXPECT_TRUE(page->State(P::kComplementary).enabled);
    EXPECT_TRUE(page->State(P::kComplementary).checked);
    EXPECT_FALSE(page->State(P::kTransmittanceBar).enabled);
    // Unchecking complementary sets lineOverlay to 0 and hands control back to the transmittance
    // bar.
    page->OnComplementary(false);
    EXPECT_DOUBLE_EQ(page->Working().lineOverlay, 0.0);
    EXPECT_TRUE(page->State(P::kTransmittanceBar).enabled);
}

TEST_F(PlotStylePage, MarksOffTakesTheLineColourOverAndDisablesTheMarkColumn)
{
    Multipoint_PlotData item;
    // While the line colour follows the marks, the line colour button is disabled.
    item.lineColourFromMarker = true;
    const auto page = Open(item);
    EXPECT_FALSE(page->State(P::kLineColour).enabled);
    page->OnMarksDrawn(false);
    EXPECT_FALSE(page->State(P::kLineFollowsMarks).checked);
    // Turning marks off clears the follow switch and copies the default mark's outline colour,
    // 0xFF0000, into the line colour, which enables the line colour button.
    EXPECT_EQ(page->Working().lineColour, 0xFF0000);
    EXPECT_TRUE(page->State(P::kLineColour).enabled);
    for (const int id : {P::kShapeList, P::kPaintFormList, P::kMarkSizeBox, P::kAutoWidth, P::kRandomReset,
                         P::kFillColour, P::kOutlineColour, P::kMarkEdging}) {
        EXPECT_FALSE(page->State(id).enabled) << id;
    }
    page->OnLineDrawn(false);
    for (const int id : {P::kLineWidthBox, P::kLineWidthBar, P::kLineStyleList, P::kLineColour, P::kLineEdging}) {
        EXPECT_FALSE(page->State(id).enabled) << id;
    }

    // Unchecking the follow box takes the colour the line showed: the fill for fill-only marks.
    Multipoint_PlotData filled;
    filled.lineColourFromMarker = true;
    filled.marker->paintMode = MarkerPaintMode::Fill;
    const auto second = Open(filled);
    EXPECT_TRUE(second->State(P::kFillColour).enabled);
    EXPECT_FALSE(second->State(P::kOutlineColour).enabled);
    second->OnLineFollowsMarks(false);
    // A fill-only mark draws no outline, so the line takes the fill colour, 0x0080FF, instead.
    EXPECT_EQ(second->Working().lineColour, 0x0080FF);
}

TEST_F(PlotStylePage, ShapeChangeAndRandomResetKeepWhatTheyShould)
{
    Multipoint_PlotData item;
    item.marker->size = 7.5;
    item.marker->outlineWidth = 3.0;
    item.marker->automaticOutlineWidth = false;
    item.marker->fillColour = 0x123456;
    item.marker->outlineColour = 0x654321;
    item.marker->paintMode = MarkerPaintMode::FillAndOutline;
    item.marker->reserved[0] = 4.0;
    const auto page = Open(item);
    ASSERT_EQ(page->Shapes().entries[8], " 9: Hexagon");
    // List index 8 is the hexagon. Only the shape changes; size, outline width, its automatic
    // flag, both colours, the paint mode and reserved[0] are carried over.
    page->OnShape(8);
    const PlotPointMarking& hexagon = *page->Working().marker;
    EXPECT_EQ(hexagon.GetShapeId(), MarkerShape::Hexagon);
    EXPECT_DOUBLE_EQ(hexagon.size, 7.5);
    EXPECT_DOUBLE_EQ(hexagon.outlineWidth, 3.0);
    EXPECT_FALSE(hexagon.automaticOutlineWidth);
    EXPECT_EQ(hexagon.fillColour, 0x123456);
    EXPECT_EQ(hexagon.outlineColour, 0x654321);
    EXPECT_EQ(hexagon.paintMode, MarkerPaintMode::FillAndOutline);
    EXPECT_DOUBLE_EQ(hexagon.reserved[0], 4.0);
    EXPECT_EQ(page->Shapes().selected, 8);
    // The boxes follow the new marker.
    Type(*page, P::kMarkSizeRow, "2");
    EXPECT_DOUBLE_EQ(page->Working().marker->size, 10.0);

    // Random Reset uses the scripted draws. It keeps the size 10.0, the outline width 3.0 and the
    // manual outline flag, and moves the paint form back to index 1, "2: Line".
    page->OnRandomReset();
    const PlotPointMarking& random = *page->Working().marker;
    EXPECT_DOUBLE_EQ(random.size, 10.0);
    EXPECT_DOUBLE_EQ(random.outlineWidth, 3.0);
    EXPECT_FALSE(random.automaticOutlineWidth);
    EXPECT_EQ(page->PaintForms().selected, 1);
    EXPECT_EQ(page->PaintForms().entries[1], "2: Line");

    ports.Clear();
    // Index 10 is past the shape list, so the page reports an error message and leaves the marker
    // as it is.
    page->OnShape(10);
    EXPECT_EQ(ports.MessageTexts(), (std::vector<std::string>{"OnLbnSelchangeListMarkform select error"}));
}

TEST_F(PlotStylePage, LineStylesThroughTheSharedList)
{
    Multipoint_PlotData item;
    item.lineStyle = 10;
    const auto page = Open(item);
    // Style 10 has no entry among the nine, so nothing is selected and the stored 10 stays until a
    // pick.
    EXPECT_FALSE(page->LineStyles().selected.has_value());
    EXPECT_EQ(page->Working().lineStyle, 10);
    ASSERT_EQ(page->LineStyles().entries.size(), 9U);
    EXPECT_EQ(page->LineStyles().entries[8], "LINE_ARROW");
    // Index 8 stores 9 while index 0 stores 0, so the index and the stored style aren't a plain
    // offset of each other.
    page->OnLineStyle(8);
    EXPECT_EQ(page->Working().lineStyle, 9);
    page->OnLineStyle(0);
    EXPECT_EQ(page->Working().lineStyle, 0);
}

TEST_F(PlotStylePage, KindsShowTheirOwnControls)
{
    RGBW_PlotData rgbw;
    rgbw.whiteOnlyMarking = true;
    // A gamut page, opened with 1, lists 4 fill kinds and shows the white-only switch checked from
    // the item.
    const auto gamut = Open(rgbw, 1);
    EXPECT_EQ(gamut->FillKinds().entries.size(), 4U);
    EXPECT_TRUE(gamut->State(P::kWhiteOnly).visible);
    EXPECT_TRUE(gamut->State(P::kWhiteOnly).checked);
    gamut->OnWhiteOnly(false);
    RGBW_PlotData target;
    target.whiteOnlyMarking = true;
    // WriteBack copies the cleared white-only flag into a target that had it set.
    gamut->WriteBack(target, shared);
    EXPECT_FALSE(target.whiteOnlyMarking);

    Overlap_PlotData overlap;
    overlap.areaPainted = false;
    overlap.targetFill = true;
    // On an overlap item, the excluded-area switch is shown and checked from targetFill, but
    // disabled until area fill is turned on.
    const auto excluded = Open(overlap);
    EXPECT_TRUE(excluded->State(P::kExcludedArea).visible);
    EXPECT_TRUE(excluded->State(P::kExcludedArea).checked);
    EXPECT_FALSE(excluded->State(P::kExcludedArea).enabled);
    excluded->OnAreaFill(true);
    EXPECT_TRUE(excluded->State(P::kExcludedArea).enabled);
    excluded->OnExcludedArea(false);
    Overlap_PlotData overlapTarget;
    overlapTarget.targetFill = true;
    excluded->WriteBack(overlapTarget, shared);
    EXPECT_FALSE(overlapTarget.targetFill);

    Difference_PlotData difference;
    // A difference item shows no area-fill controls at all.
    const auto none = Open(difference);
    for (const int id : {P::kAreaFill, P::kFillKindList, P::kFillDialog, P::kHsvNote}) {
        EXPECT_FALSE(none->State(id).visible) << id;
    }
}

TEST_F(PlotStylePage, GamutFillKindsFollowTheFlagAtEachActivation)
{
    Multipoint_PlotData item;
    // TriangleShade isn't among the two kinds of a non-gamut item, so index 0, SOLID, is shown and
    // WriteBack stores Solid.
    item.fillKind = ItemFillKind::TriangleShade;
    item.areaPainted = true;
    const auto page = Open(item);
    EXPECT_EQ(page->FillKinds().selected, 0);
    EXPECT_EQ(page->FillKinds().entries[0], "1: SOLID");
    Multipoint_PlotData target;
    page->WriteBack(target, shared);
    EXPECT_EQ(target.fillKind, ItemFillKind::Solid);

    // A transformation item whose data page turns it into a gamut item.
    shared.gamutItem = 1;
    // OnActivate reads shared.gamutItem again, so a change made on the data page takes effect
    // here: the list grows to 4 entries.
    page->OnActivate();
    EXPECT_EQ(page->FillKinds().entries.size(), 4U);
    EXPECT_TRUE(page->State(P::kWhiteOnly).visible);
    // Index 3 changes the fill transmittance caption to the grid text.
    page->OnFillKind(3);
    EXPECT_EQ(page->FillTransmittanceCaption(), "Transmittance for grid");
    shared.gamutItem = 0;
    // Leaving gamut mode again resets the gamut-only kind to Solid at index 0 and restores the
    // background caption.
    page->OnActivate();
    EXPECT_EQ(page->FillKinds().selected, 0);
    EXPECT_EQ(page->Working().fillKind, ItemFillKind::Solid);
    EXPECT_FALSE(page->State(P::kWhiteOnly).visible);
    EXPECT_EQ(page->FillTransmittanceCaption(), "Transmittance for background");
}

TEST_F(PlotStylePage, FillDialogOfTheKindEditsTheCopy)
{
    Multipoint_PlotData item;
    item.areaPainted = true;
    item.fillSettings.areaColour = 0x112233;
    const auto page = Open(item);
    EXPECT_TRUE(page->State(P::kFillDialog).enabled);
    nested.solidColor.colour = 0x445566;
    // The dialog gets the working colour 0x112233 and its 0x445566 goes into the working copy. The
    // item passed to Open keeps 0x112233.
    page->OnFillDialog();
    ASSERT_EQ(nested.solidColors.size(), 1U);
    EXPECT_EQ(nested.solidColors[0].colour, 0x112233U);
    EXPECT_EQ(page->Working().fillSettings.areaColour, 0x445566);
    EXPECT_EQ(item.fillSettings.areaColour, 0x112233);

    page->OnFillKind(1);
    nested.ok = false;
    page->OnFillDialog();
    // Kind 1 opens the chromatic fill dialog, which is recorded even though ok false cancels it.
    EXPECT_EQ(nested.chromaticFills.size(), 1U);

    FakeNestedDialogs lacking;
    lacking.missing.insert(NestedDialog::ChromaticFill);
    item.fillKind = ItemFillKind::Chromatic;
    // Built without a draw source. With the chromatic dialog missing, its fill button is greyed
    // for the Chromatic kind.
    const P greyed(item, shared, lacking);
    EXPECT_FALSE(greyed.State(P::kFillDialog).enabled);
}

TEST_F(PlotStylePage, TransmittanceBars)
{
    Multipoint_PlotData item;
    item.transmittance = 0.996;
    const auto page = Open(item);
    // 0.996 is 99.6 %, which rounds to position 100.
    EXPECT_EQ(page->TransmittancePosition(), 100);
    for (int i = 0; i < 13; ++i) {
        // Each LineDown on the fill bar adds 0.01 from 0, so thirteen steps give 0.13 and "13 %".
        page->OnFillTransmittanceScroll(ScrollCode::LineDown, 0);
    }
    EXPECT_DOUBLE_EQ(page->Working().fillSettings.transmittance, 0.13);
    EXPECT_EQ(page->FillPercentText(), "13 %");
    // A PageUp moves 10 positions, from 13 to 3.
    page->OnFillTransmittanceScroll(ScrollCode::PageUp, 0);
    EXPECT_EQ(page->FillTransmittancePosition(), 3);
    // Top on the item's transmittance bar sets -1.0, shown as "-100 %".
    page->OnTransmittanceScroll(ScrollCode::Top, 0);
    EXPECT_EQ(page->TransmittancePercentText(), "-100 %");
    EXPECT_DOUBLE_EQ(page->Working().transmittance, -1.0);
}

TEST_F(PlotStylePage, NothingReachesTheItemBeforeWriteBackAndTheDataPagesFieldsStay)
{
    Multipoint_PlotData item;
    const auto page = Open(item);
    page->OnSizeScroll(P::kLineWidthRow, ScrollCode::LineUp, 0);
    page->OnShape(3);
    page->OnAreaFill(true);
    // Edits stay in the page's working copy until WriteBack; the item the page was opened from is
    // unchanged.
    EXPECT_DOUBLE_EQ(item.lineWidth, 7.0);
    EXPECT_EQ(item.marker->GetShapeId(), MarkerShape::Circle);
    EXPECT_FALSE(item.areaPainted);
    Multipoint_PlotData target;
    // What the data page wrote back before this page.
    target.digitsValue = 7;
    target.closedOutline = !item.closedOutline;
    // WriteBack stores this page's 7.7 width, the X shape from index 3 and the area fill. It
    // leaves digitsValue and closedOutline as the data page set them.
    page->WriteBack(target, shared);
    EXPECT_DOUBLE_EQ(target.lineWidth, 7.7);
    EXPECT_EQ(target.marker->GetShapeId(), MarkerShape::X);
    EXPECT_TRUE(target.areaPainted);
    EXPECT_EQ(target.digitsValue, 7);
    EXPECT_EQ(target.closedOutline, !item.closedOutline);
}

std::uint32_t Pixel(const Bitmap24& image, int x, int y)
{
    // Three bytes per pixel, read from the start of row y.
    const std::uint8_t* p = image.Row(y) + 3 * x;
    // Byte 2 goes high and byte 0 low. The default blue mark counts as 0x0000FF, so byte 0 holds
    // blue and results read 0x00RRGGBB, the reverse of the items' 0x00BBGGRR.
    return static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[1]) << 8 | p[0];
}

TEST_F(PlotStylePage, PreviewsShowTheLineOnARampAndTheMarkOnTwoGrounds)
{
    // The previews are drawn through the installed canvas factory, so one must be in place before
    // Initialize; it is removed at the end of the test.
    InstallCanvasFactory(&QtCanvasFactory());
    Multipoint_PlotData item;
    const auto page = Open(item);
    ASSERT_EQ(page->PreviewSize(), 72);
    page->Initialize();
    const Bitmap24* line = page->Preview(PlotStylePreviews::kLine);
    ASSERT_NE(line, nullptr);
    // The renderer lays a 144 x 72 request out at the default area's aspect.
    const int n = line->Width();
    ASSERT_GT(n, 100);
    ASSERT_LE(n, 144);
    ASSERT_EQ(line->Height(), 72);
    // Fixed points of the line preview: 0x828282 in row 1 at the middle, and black at the top-left
    // area, both side edges at row 30, and the middle of row 0.
    EXPECT_EQ(Pixel(*line, n / 2, 1), 0x828282U);
    EXPECT_EQ(Pixel(*line, 5, 1), 0U);
    EXPECT_EQ(Pixel(*line, 0, 30), 0U);
    EXPECT_EQ(Pixel(*line, n - 1, 30), 0U);
    EXPECT_EQ(Pixel(*line, n / 2, 0), 0U);
    // The grey line crosses the middle of the picture.
    int grey = 0;
    // Column 20, rows 1..70, must contain at least one pixel of the 0x808080 line.
    for (int y = 1; y < 71; ++y) {
        grey += Pixel(*line, 20, y) == 0x808080U ? 1 : 0;
    }
    EXPECT_GT(grey, 0);

    const Bitmap24* dark = page->Preview(PlotStylePreviews::kDarkMark);
    ASSERT_NE(dark, nullptr);
    // The dark ground is 0x202020 inside, and the corner pixel is 0x808080.
    EXPECT_EQ(Pixel(*dark, 3, 3), 0x202020U);
    EXPECT_EQ(Pixel(*dark, 0, 0), 0x808080U);
    // The default mark is a blue outline (0xFF0000 is blue in 0x00BBGGRR).
    int blue = 0;
    for (int y = 0; y < dark->Height(); ++y) {
        for (int x = 0; x < dark->Width(); ++x) {
            blue += Pixel(*dark, x, y) == 0x0000FFU ? 1 : 0;
        }
    }
    EXPECT_GT(blue, 0);
    EXPECT_TRUE(page->MarkPreviewsShown());
    // Turning marks off hides both mark previews.
    page->OnMarksDrawn(false);
    EXPECT_FALSE(page->MarkPreviewsShown());
    InstallCanvasFactory(nullptr);
}

}  // namespace
}  // namespace Brisol
