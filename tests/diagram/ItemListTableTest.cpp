/*
 * Builds items into the fixture's diagram, fills the item list table and compares each row's text
 * cells, kind image, check state and item mapping. Column setup is checked on its own: widths
 * across modes and DPI scales, headers across interface languages, and the image number for each
 * kind. Rows come from FillItemList with an ItemListFill. The fill chooses numbering by static id
 * or order index, hiding of bundle members, a filter of accepted kinds, and an optional renderer
 * with a prepare callback. A test that wants every item counted as drawn must set the drawn flags
 * itself, as MarkAllDrawn does.
 */
#include "model/ItemListTable.h"

#include "MultipointTestSupport.h"
#include "core/StringTable.h"
#include "items/DifferencePlotData.h"
#include "items/ExtendPlotItem.h"
#include "items/MultipointBundling.h"
#include "items/OverlapPlotData.h"
#include "items/RGBW_Item.h"
#include "items/SglWave_PlotForm.h"

namespace Brisol::testing_multipoint {
namespace {

using Cells = std::vector<std::string>;

class ItemListTableTest : public MultipointFixture {
protected:
    // The reference is taken before the pointer is moved into the diagram, because afterwards item
    // is empty; the returned reference lets a test go on setting fields on the appended object.
    template <typename Item>
    Item& Add(std::unique_ptr<Item> item)
    {
        Item& added = *item;
        EXPECT_TRUE(diagram.AppendItem(std::move(item), true));
        return added;
    }

    // Members are item static ids, as the bundle tests show: {1, 3} names the first and third
    // items, and an id with no item is still kept in the list.
    MultipointBundle& AddBundler(std::vector<int> members, bool hide, bool active = true)
    {
        auto bundle = std::make_unique<MultipointBundle>();
        bundle->memberIds = std::move(members);
        bundle->hideMembers = hide;
        bundle->active = active;
        return Add(std::move(bundle));
    }

    // Every item drawn by the last render.
    void MarkAllDrawn()
    {
        // Sizes the drawn flags to the item count and sets each one, so no shown item gets the
        // leading "!" that marks shown-but-not-drawn rows.
        diagram.drawnItems.Resize(static_cast<int>(diagram.items.size()));
        for (int i = 0; i < diagram.drawnItems.Count(); ++i) {
            diagram.drawnItems.SetFlag(i, 1);
        }
    }

    // True numbers rows and references by static id, false by order index; tests below compare
    // both, e.g. a reference shows "ref. 1" or "ref. 0".
    std::vector<ItemListRow> Fill(bool byStaticId = true)
    {
        ItemListFill fill;
        fill.numberByStaticId = byStaticId;
        return FillItemList(diagram, fill);
    }

    // The range is inclusive at both ends, so Columns(row, 4, 12) gives nine cells; there is no
    // bounds check, so last must be below the row's cell count.
    static Cells Columns(const ItemListRow& row, int first, int last)
    {
        return Cells(row.cells.begin() + first, row.cells.begin() + last + 1);
    }
};

TEST(ItemListColumns, WidthsFollowTheModeAndTheDpiScale)
{
    struct Case {
        int mode;
        double scale;
        int name;
        int value;
        int image;
        int icon;
    };
    // Each width is the base width times the scale, rounded to nearest: mode 3 at 1.5 gives 200 to
    // 300, 80 to 120 and 29 × 1.5 + 0.5 = 44, with the icon 16 to 24. Mode 0 is expected to use
    // mode 2's base widths (140 × 0.5 = 70), while the icon side stays 16 at scale 0.5.
    const Case cases[] = {
        {1, 1.0, 100, 60, 29, 16}, {2, 1.0, 140, 65, 29, 16}, {3, 1.0, 200, 80, 29, 16},
        {3, 1.5, 300, 120, 44, 24}, {0, 0.5, 70, 33, 15, 16},  // 65 x 0.5 + 0.5 truncates to 33
    };
    for (const Case& c : cases) {
        const ItemListLayout layout = SetupItemListColumns(false, c.scale, c.mode);
        EXPECT_EQ(layout.columns[3].width, c.name) << c.mode << " " << c.scale;
        EXPECT_EQ(layout.columns[5].width, c.value) << c.mode << " " << c.scale;
        EXPECT_EQ(layout.columns[18].width, c.value) << c.mode << " " << c.scale;
        EXPECT_EQ(layout.columns[0].width, c.image) << c.mode << " " << c.scale;
        EXPECT_EQ(layout.iconSide, c.icon) << c.mode << " " << c.scale;
    }
    // The first argument selects the select form, which changes the head image and uses ticked
    // icon 477 instead of 478; column 2 is an image-only, centred column and column 0 is not
    // centred.
    const ItemListLayout select = SetupItemListColumns(true, 1.0, 2);
    EXPECT_EQ(select.headImage, 2);
    EXPECT_EQ(select.tickedIcon, 477);
    EXPECT_EQ(SetupItemListColumns(false, 1.0, 2).tickedIcon, 478);
    EXPECT_EQ(select.columns[1].header, "  No");
    EXPECT_EQ(select.columns[3].header, "  Name");
    EXPECT_EQ(select.columns[12].header, "Wy");
    EXPECT_EQ(select.columns[14].header, "lineColor");
    EXPECT_TRUE(select.columns[2].imageOnly && select.columns[2].centred);
    EXPECT_FALSE(select.columns[0].centred);
}

TEST(ItemListColumns, HeadersFollowTheInterfaceLanguage)
{
    struct Case {
        UiLanguage language;
        int column;
        const char* header;
    };
    // Only some headers are translated: column 5 stays "Rx" in Japanese and column 0 has an empty
    // header in both languages.
    const Case cases[] = {
        {UiLanguage::English, 1, "  No"},     {UiLanguage::English, 3, "  Name"},  {UiLanguage::English, 13, "Line width"},
        {UiLanguage::English, 18, "MarkColor2"}, {UiLanguage::Japanese, 1, "  番号"}, {UiLanguage::Japanese, 3, "  名前"},
        {UiLanguage::Japanese, 4, "スケール"}, {UiLanguage::Japanese, 14, "線の色"}, {UiLanguage::Japanese, 5, "Rx"},
        {UiLanguage::Japanese, 0, ""},
    };
    for (const Case& c : cases) {
        SetUiLanguageOverride(c.language);
        EXPECT_EQ(SetupItemListColumns(false, 1.0, 2).columns[static_cast<std::size_t>(c.column)].header, c.header)
            << c.column;
    }
    // Resets the override so the Japanese setting of the last case does not carry into later
    // tests.
    SetUiLanguageOverride(std::nullopt);
}

TEST(ItemListColumns, KindImages)
{
    // Each drawable kind has its own image from 3 to 11, while Base and NumericLabel both fall
    // back to 0.
    const std::pair<ItemKind, int> cases[] = {
        {ItemKind::Rgbw, 3},           {ItemKind::Multipoint, 4},     {ItemKind::Overlap, 5},
        {ItemKind::ColorDifference, 6}, {ItemKind::RgbwExtend, 7},    {ItemKind::MultiExtend, 8},
        {ItemKind::SpectrumLocus, 9},  {ItemKind::BlackbodyLocus, 10}, {ItemKind::MultiBundle, 11},
        {ItemKind::Base, 0},           {ItemKind::NumericLabel, 0},
    };
    for (const auto& [kind, image] : cases) {
        EXPECT_EQ(ItemListImage(kind), image) << static_cast<int>(kind);
    }
}

// Only flag 0 is set: item 2 is shown but undrawn and gets "!" in its number cell, while the
// hidden item 3 and the bundler at index 3 keep a plain number. A row's checked state follows the
// item's plot flag, so only row 2 is unchecked.
TEST_F(ItemListTableTest, ShownItemsNotDrawnAreFlaggedButNeverABundler)
{
    Add(MakeItem(0, {{0.3, 0.3}}));                       // 1: drawn
    Add(MakeItem(0, {{0.3, 0.3}}));                       // 2: shown, not drawn
    Add(MakeItem(0, {{0.3, 0.3}})).plot = false;          // 3: hidden
    AddBundler({}, false);                                // 4: bundler, never drawn
    diagram.drawnItems.Resize(4);
    diagram.drawnItems.SetFlag(0, 1);
    const std::vector<ItemListRow> rows = Fill();
    ASSERT_EQ(rows.size(), 4U);
    const char* numbers[] = {"    1", "!   2", "    3", "    4"};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].cells[1], numbers[i]) << i;
        EXPECT_EQ(rows[i].itemIndex, static_cast<int>(i));
        EXPECT_EQ(rows[i].checked, i != 2) << i;
    }
    EXPECT_EQ(rows[0].image, 4);
    EXPECT_EQ(rows[3].image, 11);
}

// Static ids run 1 to 6 in order. With hiding on, bundler 4 removes items 1 and 3, and bundler 6
// removes bundler 5 even though 6 is inactive, leaving items 2, 4 and 6 at indexes 1, 3 and 5.
TEST_F(ItemListTableTest, HiddenBundleMembersHaveNoRow)
{
    Add(MakeItem(0, {{0.3, 0.3}}));  // 1
    Add(MakeItem(0, {{0.3, 0.3}}));  // 2
    Add(MakeItem(0, {{0.3, 0.3}}));  // 3
    AddBundler({1, 3}, true);        // 4 hides its members
    AddBundler({2}, false);          // 5 shows its member
    AddBundler({5}, true, false);    // 6 inactive, hides the other bundler
    ItemListFill fill;
    fill.hideBundlerMembers = true;
    std::vector<ItemListRow> rows = FillItemList(diagram, fill);
    std::vector<std::pair<int, int>> map;
    for (const ItemListRow& row : rows) {
        map.emplace_back(row.itemIndex, row.staticId);
    }
    EXPECT_EQ(map, (std::vector<std::pair<int, int>>{{1, 2}, {3, 4}, {5, 6}}));
    // A bundler row shows "  * * * ", then Hide or Show, then member ids from column 6 on, with "
    // -  " for empty slots; the inactive bundler 6 shows "NonOp." in place of Hide/Show.
    EXPECT_EQ(Columns(rows[1], 4, 8), (Cells{"  * * * ", "Hide", "1", "3", "  -  "}));
    EXPECT_EQ(rows[1].cells[18], "  -  ");
    EXPECT_EQ(rows[2].cells[5], "NonOp.");

    // Without hiding every item has a row, and bundler 5 reads "Show" because it does not hide its
    // members.
    fill.hideBundlerMembers = false;
    rows = FillItemList(diagram, fill);
    ASSERT_EQ(rows.size(), 6U);
    EXPECT_EQ(rows[4].cells[5], "Show");
}

// Fourteen member ids against twelve slots in columns 6 to 17: ids 110 and 111 are not listed, and
// column 18 stays "  -  ".
TEST_F(ItemListTableTest, BundlerShowsTwelveMembersByPosition)
{
    Add(MakeItem(0, {{0.3, 0.3}}));  // 1
    std::vector<int> members{1, 77};
    for (int id = 100; id < 112; ++id) {
        members.push_back(id);
    }
    AddBundler(members, false);
    const std::vector<ItemListRow> rows = Fill(false);
    // By position: item 1 sits at 0, the absent ids are -1; only the first twelve are listed.
    EXPECT_EQ(Columns(rows[1], 6, 18), (Cells{"0", "-1", "-1", "-1", "-1", "-1", "-1", "-1", "-1", "-1", "-1",
                                               "-1", "  -  "}));
    EXPECT_EQ(rows[1].cells[1], "    1");  // the order index
}

// The scale type picks the label and which point components are shown. Type 0 shows components 0
// and 1 with four decimals and a leading space, type 3 shows components 4 and 5 in shortest form,
// type 10 shows components 2 and 4, and type 8 shows components 0 and 1 with six decimals. Only
// two points exist, so the last four of the eight value columns are "  -  ".
TEST_F(ItemListTableTest, MultipointShowsItsFirstFourPointsByInputSystem)
{
    struct Case {
        int type;
        MultipointPoint first;
        MultipointPoint second;
        Cells values;  // columns 4 to 12
    };
    const Case cases[] = {
        {0, {{0.3127, 0.329}}, {{0.64, 0.33}},
         {"1931/1964", " 0.3127", " 0.3290", " 0.6400", " 0.3300", "  -  ", "  -  ", "  -  ", "  -  "}},
        {3, {{0, 0, 0, 0, 95.047, 100, 108.883}}, {{0, 0, 0, 0, 41.24, 21.26, 1.93}},
         {" XYZ ", "95.047", "100", "41.24", "21.26", "  -  ", "  -  ", "  -  ", "  -  "}},
        {10, {{0, 0, 6504, 0, 0.0032}}, {{0, 0, 2856, 0, 0}},
         {"Tc duv", "6504.000000", "0.003200", "2856.000000", "0.000000", "  -  ", "  -  ", "  -  ", "  -  "}},
        {8, {{120, 0.5, 0.25}}, {{240, 1, 1}},
         {" HSV_cone ", "120.000000", "0.500000", "240.000000", "1.000000", "  -  ", "  -  ", "  -  ", "  -  "}},
    };
    for (const Case& c : cases) {
        // Clears the diagram between cases so each fill yields exactly one row.
        diagram.FreeItems();
        auto item = std::make_unique<Multipoint_PlotData>();
        item->scaleType = c.type;
        item->points = {c.first, c.second};
        Add(std::move(item));
        const std::vector<ItemListRow> rows = Fill();
        ASSERT_EQ(rows.size(), 1U);
        EXPECT_EQ(Columns(rows[0], 4, 12), c.values) << c.type;
    }
}

// The end wavelength is start + step × (count − 1) = 380 + 5 × 80 = 780.
TEST_F(ItemListTableTest, SpectrumItemShowsItsWavelengthRange)
{
    auto item = std::make_unique<Multipoint_PlotData>();
    item->scaleType = kScaleSpectrum;
    item->relativeBase.startWavelength = 380.0;
    item->relativeBase.wavelengthStep = 5.0;
    item->relativeBase.sampleCount = 81;
    item->points.resize(3);
    Add(std::move(item));
    const std::vector<ItemListRow> rows = Fill();
    EXPECT_EQ(Columns(rows[0], 4, 12), (Cells{"Spectrum", "380.000000", "780.000000", "0.000000", "0.000000",
                                              "0.000000", "0.000000", "  -  ", "  -  "}));
}

// Columns 13 to 18 hold the line width with six decimals, the line colour as uppercase hex with
// "0X", the marker name and size, then the outline and fill colours; an outline of 0 is written as
// "00000000" without the prefix.
TEST_F(ItemListTableTest, PointItemsShowTheirStyle)
{
    Multipoint_PlotData& item = Add(MakeItem(0, {{0.3, 0.3}}));
    item.name = "measured";
    item.lineWidth = 3.5;
    item.lineColour = 0x123456;
    item.marker = std::make_unique<PlotHexagonMarking>();
    item.marker->size = 4.0;
    item.marker->outlineColour = 0;
    item.marker->fillColour = 0xABCDEF;
    const std::vector<ItemListRow> rows = Fill();
    EXPECT_EQ(rows[0].cells[3], "measured");
    EXPECT_EQ(Columns(rows[0], 13, 18),
              (Cells{"3.500000", "0X123456", "hexagon", "4.000000", "00000000", "0XABCDEF"}));
}

// Only the first four of the five pairs fit the eight value columns. The second item refers to the
// first by static id, so its label names the reference and its values use the shortest form. With
// no marker set, column 15 still reads "Circle".
TEST_F(ItemListTableTest, RgbwShowsItsPointsOrItsReference)
{
    auto made = std::make_unique<RGBW_PlotData>();
    made->scaleType = kScaleXy;
    made->pairs = {Point2D{0.64, 0.33}, Point2D{0.3, 0.6}, Point2D{0.15, 0.06}, Point2D{0.3127, 0.329}, Point2D{}};
    RGBW_PlotData& own = Add(std::move(made));
    auto referring = std::make_unique<RGBW_PlotData>();
    referring->referenceId = own.staticId;
    referring->scaleType = kScaleXy;
    referring->pairs = own.pairs;
    Add(std::move(referring));
    const std::vector<ItemListRow> rows = Fill();
    EXPECT_EQ(Columns(rows[0], 4, 12), (Cells{"1931/1964", " 0.6400", " 0.3300", " 0.3000", " 0.6000", " 0.1500",
                                              " 0.0600", " 0.3127", " 0.3290"}));
    // A reference shows its number and writes the values in the shortest form.
    EXPECT_EQ(Columns(rows[1], 4, 6), (Cells{"ref. 1", "0.64", "0.33"}));
    EXPECT_EQ(Fill(false)[1].cells[4], "ref. 0");
    EXPECT_EQ(rows[0].cells[15], "Circle");
}

// Static ids 3 to 5 are overlaps and 6 to 8 differences.
TEST_F(ItemListTableTest, OverlapAndColorDifferenceNameTheirItems)
{
    Add(MakeItem(0, {{0.3, 0.3}}));  // 1
    Add(MakeItem(0, {{0.3, 0.3}}));  // 2
    const auto overlap = [&](int base, int target, const char* error) {
        auto item = std::make_unique<Overlap_PlotData>();
        item->baseId = base;
        item->targetId = target;
        item->objectErrorText = error;
        Add(std::move(item));
    };
    const auto difference = [&](int reference, int sample, bool oneItem, const char* error) {
        auto item = std::make_unique<Difference_PlotData>();
        item->referenceId = reference;
        item->sampleId = sample;
        item->oneItem = oneItem;
        item->objectErrorText = error;
        Add(std::move(item));
    };
    overlap(1, 2, "");
    overlap(1, -1, "");
    overlap(-1, -1, "Overlap Object Error");
    difference(1, 2, false, "");
    difference(2, -1, true, "");
    difference(1, -1, false, "Difference Object Error");

    const std::vector<ItemListRow> rows = Fill();
    ASSERT_EQ(rows.size(), 8U);
    // Without a renderer no overlap measures exist, so columns 6 to 12 are all "  -  ".
    const Cells noMeasures(7, "  -  ");
    // The overlap pair is written target first, then base; a missing target shows "  -  " before
    // the base id, and error text replaces the pair.
    EXPECT_EQ(Columns(rows[2], 4, 5), (Cells{"tgt,Base =", " 2, 1"}));
    EXPECT_EQ(Columns(rows[2], 6, 12), noMeasures);
    EXPECT_EQ(rows[3].cells[5], "  -   1");
    EXPECT_EQ(rows[4].cells[5], "Overlap Object Error");
    // A one-item difference repeats the sample id as its reference (row 6 shows 2 for both), and a
    // difference with error text puts the text in the sample cell and leaves the reference cell
    // empty.
    EXPECT_EQ(Columns(rows[5], 4, 8), (Cells{"sample =", "2", "refer =", "1", "  -  "}));
    EXPECT_EQ(Columns(rows[6], 4, 7), (Cells{"sample =", "2", "refer =", "2"}));
    EXPECT_EQ(Columns(rows[7], 4, 7), (Cells{"sample =", "Difference Object Error", "refer =", ""}));
    EXPECT_EQ(Columns(rows[5], 12, 13), (Cells{"  -  ", "7.000000"}));  // the arrow line's width
}

// Numbering here is by order index, so sources 1 and 2 show as "No.0" and "No.1", and the missing
// source 7 shows " -  ".
TEST_F(ItemListTableTest, DataTransformationsShowSourceAndWhites)
{
    auto adapted = std::make_unique<RGBW_ExtendData>();
    adapted->sourceId = 7;  // no such item
    adapted->adaptationOn = true;
    adapted->sourceWhite = {0.3457, 0.3585, 0.0};
    adapted->targetWhite = {0.3127, 0.329, 0.0};
    Add(std::move(adapted));
    auto black = std::make_unique<RGBW_ExtendData>();
    black->sourceId = 1;
    black->adaptationOn = false;
    black->blackCorrectionOn = true;
    black->blackMode = 2;
    black->blackXyz = {0.25, 0.5, 0.125};
    Add(std::move(black));
    auto multi = std::make_unique<Multi_ExtendData>();
    multi->sourceId = 2;
    multi->whiteForm = WhiteForm::Tristimulus;
    multi->sourceWhite = {95.047, 100.0, 108.883};
    Add(std::move(multi));

    const std::vector<ItemListRow> rows = Fill(false);
    // With adaptation on, the source white xy is followed by "-->" and the target white xy, each
    // with four decimals.
    EXPECT_EQ(Columns(rows[0], 4, 12),
              (Cells{"source =", " -  ", " ", "0.3457", "0.3585", " ", "-->", "0.3127", "0.3290"}));
    // With adaptation off and black correction on, black mode 2 reads "RGB are maintained", and
    // the black XYZ is written six wide in shortest form.
    EXPECT_EQ(Columns(rows[1], 4, 12), (Cells{"source =", "No.0", "Add Black", "RGB are maintained", "Black=",
                                              "  0.25", "   0.5", " 0.125", " "}));
    // A target white of zeros is left blank.
    EXPECT_EQ(Columns(rows[2], 4, 12),
              (Cells{"source =", "No.1", "", "0.3127", "0.3290", " ", "-->", " ", " "}));
    EXPECT_EQ(rows[2].image, 8);
}

// With whiteFromSource set, the source white comes from the source item's fourth pair (0.3127,
// 0.3290) instead of the item's own sourceWhite, while the target white is still its own.
TEST_F(ItemListTableTest, RgbwTransformationTakesTheSourceWhiteFromItsSource)
{
    auto source = std::make_unique<RGBW_PlotData>();
    source->scaleType = kScaleXy;
    source->pairs = {Point2D{0.64, 0.33}, Point2D{0.3, 0.6}, Point2D{0.15, 0.06}, Point2D{0.3127, 0.329}, Point2D{}};
    const int sourceId = Add(std::move(source)).staticId;
    auto adapted = std::make_unique<RGBW_ExtendData>();
    adapted->sourceId = sourceId;
    adapted->whiteFromSource = true;
    adapted->sourceWhite = {0.3457, 0.3585, 0.0};  // not used
    adapted->targetWhite = {0.3457, 0.3585, 0.0};
    Add(std::move(adapted));
    const std::vector<ItemListRow> rows = Fill();
    EXPECT_EQ(Columns(rows[1], 5, 12), (Cells{"No.1", " ", "0.3127", "0.3290", " ", "-->", "0.3457", "0.3585"}));
}

// A spectrum locus form has no point values and no line style: the value columns are dashes, and
// style columns 13 to 18 are empty strings.
TEST_F(ItemListTableTest, OtherKindsShowNoValuesAndNoStyle)
{
    Add(std::make_unique<SglWave_PlotForm>());
    const std::vector<ItemListRow> rows = Fill();
    EXPECT_EQ(Columns(rows[0], 4, 18), (Cells{"  * * * ", "  -  ", "  -  ", "  -  ", "  -  ", "  -  ", "  -  ",
                                              "  -  ", "  -  ", "", "", "", "", "", ""}));
    EXPECT_EQ(rows[0].image, 9);
}

// acceptedKinds is a pointer to the kind list; rows keep item order and only the kinds named, so
// the multipoint item 1 has no row.
TEST_F(ItemListTableTest, AcceptedKindsFilterTheRows)
{
    Add(MakeItem(0, {{0.3, 0.3}}));
    Add(std::make_unique<RGBW_PlotData>());
    Add(std::make_unique<SglWave_PlotForm>());
    const std::vector<ItemKind> kinds{ItemKind::Rgbw, ItemKind::SpectrumLocus};
    ItemListFill fill;
    fill.acceptedKinds = &kinds;
    const std::vector<ItemListRow> rows = FillItemList(diagram, fill);
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[0].staticId, 2);
    EXPECT_EQ(rows[1].staticId, 3);
}

// Two unit squares offset by 0.5 share an area of 0.5, which is 50% of the base's area of 1, and
// the target's own area is 100% of the base's. The expectations inside prepare require
// FillItemList to mark the geometry stale and clear geometryKept on every item before calling
// prepare once. Afterwards preparingRenderer must be back to null.
TEST_F(ItemListTableTest, RendererPreparesFirstAndMeasuresOverlaps)
{
    SetArea(5);
    SetPlaneRange(-1.0, 3.0);
    const auto square = [&](double a) {
        // Each square spans a to a + 1 in the second component and 0 to 1 in the third; closed and
        // areaPainted give it an area to measure.
        auto item = MakeItem(5, {{50, a, 0}, {50, a + 1, 0}, {50, a + 1, 1}, {50, a, 1}});
        item->relativeBase.labBaseKind = RelativeSystemBase::kLabExclude;
        item->closed = true;
        item->areaPainted = true;
        item->geometryKept = true;
        return Add(std::move(item)).staticId;
    };
    const int base = square(0.0);
    const int target = square(0.5);
    auto overlap = std::make_unique<Overlap_PlotData>();
    overlap->baseId = base;
    overlap->targetId = target;
    Add(std::move(overlap));
    diagram.areas.front().background.observerField = 10;
    diagram.geometryStale = false;
    diagram.preparingRenderer = &renderer;

    int prepared = 0;
    ItemListFill fill;
    fill.renderer = &renderer;
    // Prepares every item and marks all drawn, so row 3 is numbered "    3" with no "!".
    fill.prepare = [&](GraphBitmap& r, ChromaticityFigure& d) {
        EXPECT_EQ(&r, &renderer);
        EXPECT_TRUE(d.geometryStale);
        for (const auto& item : d.items) {
            EXPECT_FALSE(item->geometryKept);
            item->Prepare(r, d, 0, true);
        }
        MarkAllDrawn();
        ++prepared;
    };
    std::vector<ItemListRow> rows = FillItemList(diagram, fill);
    EXPECT_EQ(prepared, 1);
    EXPECT_EQ(diagram.preparingRenderer, nullptr);
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ(rows[2].cells[1], "    3");
    EXPECT_EQ(Columns(rows[2], 5, 12),
              (Cells{" 2, 1", "ov.area=", "0.5", "area/B=", "  50.0%", "tgt/B =", " 100.0%", "  -  "}));

    // A base without an area: no ratios and no overlap area.
    diagram.items[0]->plot = false;
    // With the base hidden and emptied it has no area, so the overlap area and both ratios show "
    // -".
    static_cast<Multipoint_PlotData&>(*diagram.items[0]).points.clear();
    rows = FillItemList(diagram, fill);
    EXPECT_EQ(Columns(rows[2], 7, 11), (Cells{"  -", "area/B=", "  -", "tgt/B =", "  -"}));
}

// Without a renderer the xy label stays "1931/1964"; with one, the label follows the first area's
// observerField: 10 gives "1964 xy", 2 gives "1931 xy".
TEST_F(ItemListTableTest, XyLabelNamesTheObserverOnlyWithARenderer)
{
    Add(MakeItem(0, {{0.3, 0.3}}));
    diagram.areas.front().background.observerField = 10;
    EXPECT_EQ(Fill()[0].cells[4], "1931/1964");
    ItemListFill fill;
    fill.renderer = &renderer;
    EXPECT_EQ(FillItemList(diagram, fill)[0].cells[4], "1964 xy");
    diagram.areas.front().background.observerField = 2;
    EXPECT_EQ(FillItemList(diagram, fill)[0].cells[4], "1931 xy");
}

}  // namespace
}  // namespace Brisol::testing_multipoint
