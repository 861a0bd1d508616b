/*
 * Tests how clipboard text becomes RGBW and Multipoint items of a ChromaticityFigure. Each test
 * builds a four-item diagram with PasteFixture::MakeDiagram, puts text on the RecordingPorts
 * clipboard, and calls PasteRgbwItems, PasteMultipointByRows or PasteMultipointByColumns for the
 * template. It then reads back names, static ids, order indices and point values through the small
 * helpers, along with the status, message and progress texts the ports recorded. SetUp and
 * TearDown clear the shared RGBW paste table and pin the UI language to English, so the expected
 * message strings compare verbatim and no table rows carry from one test into the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "core/CFormat.h"
#include "core/ScaleType.h"
#include "core/StringTable.h"
#include "items/Multipoint_PlotData.h"
#include "items/RGBW_Item.h"
#include "model/ChromaticityFigure.h"
#include "model/RgbwPasteTable.h"
#include "platform/RecordingPorts.h"

namespace Brisol {
namespace {

using PasteOptions = ChromaticityFigure::PasteOptions;

// Builds a named two-coordinate xy Multipoint item. ResetNullValues runs last, after the scale
// type and data form are set; tests that change either of them call it again.
std::unique_ptr<Multipoint_PlotData> NewMultipoint(const std::string& name)
{
    auto item = std::make_unique<Multipoint_PlotData>();
    item->name = name;
    item->scaleType = kScaleXy;
    item->dataForm = MultipointDataForm::Point2D;
    item->ResetNullValues();
    return item;
}

// Default options with names switched on, so the first field of each row, or the first line when
// pasting by columns, is read as an item name and not as a number.
PasteOptions NamesFirst()
{
    PasteOptions options;
    options.names = true;
    return options;
}

// One field of every item, in list order.
template <class Field>
std::vector<Field> Each(const ChromaticityFigure& diagram, Field ColorPlotData::*field)
{
    // Reads through a member pointer of the ColorPlotData base, so the same helper serves every
    // item type the list holds.
    std::vector<Field> values;
    for (const auto& item : diagram.items) {
        values.push_back((*item).*field);
    }
    return values;
}

std::vector<std::string> Names(const ChromaticityFigure& diagram)
{
    return Each(diagram, &ColorPlotData::name);
}

std::vector<int> Ids(const ChromaticityFigure& diagram)
{
    return Each(diagram, &ColorPlotData::staticId);
}

// The order indices number the list positions.
void ExpectOrderIsPosition(const ChromaticityFigure& diagram)
{
    // Fills 0, 1, 2, … up to the item count, so a diagram of six items must carry order indices
    // {0, 1, 2, 3, 4, 5}.
    std::vector<int> positions(diagram.items.size());
    std::iota(positions.begin(), positions.end(), 0);
    EXPECT_EQ(Each(diagram, &ColorPlotData::orderIndex), positions);
}

// The first two numbers of each point.
std::vector<double> PointXy(const ColorPlotData& item)
{
    std::vector<double> values;
    // The static_cast has no runtime check, so callers pass only Multipoint items. Two points come
    // out flat as four numbers: x0, y0, x1, y1.
    for (const MultipointPoint& point : static_cast<const Multipoint_PlotData&>(item).points) {
        values.push_back(point.s[0]);
        values.push_back(point.s[1]);
    }
    return values;
}

void ExpectTriple(const ColorTriple& actual, const ColorTriple& expected)
{
    // Compares the three parts one by one, so a failure shows which component differs.
    EXPECT_EQ(actual.first, expected.first);
    EXPECT_EQ(actual.second, expected.second);
    EXPECT_EQ(actual.third, expected.third);
}

// A diagram of four items, "a" and "b" (ids 1, 2), the template "t" (id 3) at position 2, and "z"
// (id 4).
class PasteFixture : public testing::Test {
protected:
    void SetUp() override
    {
        // The RGBW paste table is shared state: it is emptied before each test so that row counts,
        // such as the zero the refusal test expects, start from nothing.
        ClearRgbwPasteTable();
        SetUiLanguageOverride(UiLanguage::English);
    }
    void TearDown() override
    {
        // Clears the table again and drops the language override, so later tests see neither.
        ClearRgbwPasteTable();
        SetUiLanguageOverride(std::nullopt);
    }

    template <class Template>
    Template& MakeDiagram(ChromaticityFigure& target, std::unique_ptr<Template> templateItem)
    {
        // The reference is taken before the unique_ptr is moved into the diagram, which then owns
        // the item; the reference stays valid for as long as the diagram holds it.
        Template& result = *templateItem;
        templateItem->name = "t";
        // The four appends give the order a, b, template, z, which puts the template at position 2
        // and leaves 3 and 4 for copies or the next item.
        EXPECT_TRUE(target.AppendItem(NewMultipoint("a"), true));
        EXPECT_TRUE(target.AppendItem(NewMultipoint("b"), true));
        EXPECT_TRUE(target.AppendItem(std::move(templateItem), true));
        EXPECT_TRUE(target.AppendItem(NewMultipoint("z"), true));
        // Cleared so that a test can tell whether a paste set the flag or left it false.
        target.modified = false;
        return result;
    }

    // Stands in for clipboard, status bar, message box and progress display: tests load the
    // clipboard here and read back what the paste reported.
    RecordingPorts ports;
    ChromaticityFigure diagram;
};

std::unique_ptr<RGBW_PlotData> NewRgbw(ScaleType type)
{
    auto item = std::make_unique<RGBW_PlotData>();
    item->scaleType = type;
    // Both the scale type and the working scale type get the same value, so the item starts in the
    // layout the test names, xy or XYZ.
    item->workingScaleType = type;
    return item;
}

// Form 1 reads one item per line: the pairs for red, green and blue, then white. The template
// takes the first line and the copies follow it in line order.
TEST_F(PasteFixture, RgbwRowsFollowTheTemplateInRowOrder)
{
    RGBW_PlotData& templateItem = MakeDiagram(diagram, NewRgbw(kScaleXy));
    ports.SetClipboard("sRGB\t0.64\t0.33\t0.30\t0.60\t0.15\t0.06\t0.3127\t0.3290\r\n"
                       "P3\t0.68\t0.32\t0.265\t0.69\t0.15\t0.06\t0.314\t0.351\r\n"
                       "\t0.1\t0.2\r\n");  // a leading TAB is no empty cell: 0.1 stands as the name
    // PasteRgbwItems is given 3 where the Multipoint pastes get position 2; both name the
    // template. The pair {1, true} is form 1 with the name column.
    ASSERT_TRUE(diagram.PasteRgbwItems(3, {1, true}, {}));

    EXPECT_EQ(Names(diagram), (std::vector<std::string>{"a", "b", "sRGB", "P3", "0.1", "z"}));
    // The copies get the next unused static ids, 5 and 6, while z keeps 4 even though it moves to
    // the end of the list.
    EXPECT_EQ(Ids(diagram), (std::vector<int>{1, 2, 3, 5, 6, 4}));
    EXPECT_EQ(diagram.items[2].get(), &templateItem);
    ExpectOrderIsPosition(diagram);
    // The count includes the template itself: one template plus two copies makes 3.
    EXPECT_EQ(ports.StatusTexts(), (std::vector<std::string>{"Data paste 3 items"}));
    EXPECT_TRUE(diagram.modified);

    EXPECT_EQ(templateItem.pairs[RGBW_PlotData::kWhite], (Point2D{0.3127, 0.3290}));
    const auto& p3 = static_cast<const RGBW_PlotData&>(*diagram.items[3]);
    EXPECT_EQ(p3.pairs[RGBW_PlotData::kGreen], (Point2D{0.265, 0.69}));
    const auto& third = static_cast<const RGBW_PlotData&>(*diagram.items[4]);
    // The third line gives only one number after its name, so red x is 0.2 and red y falls to 0.
    EXPECT_EQ(third.pairs[RGBW_PlotData::kRed], (Point2D{0.2, 0.0}));
}

// Without names, each item is called "paste" plus its zero-based line index.
TEST_F(PasteFixture, RgbwRowsWithoutNamesAreNamedByRow)
{
    MakeDiagram(diagram, NewRgbw(kScaleXy));
    ports.SetClipboard("0.64 0.33\n0.68 0.32\n");
    ASSERT_TRUE(diagram.PasteRgbwItems(3, {2, false}, {}));
    EXPECT_EQ(Names(diagram), (std::vector<std::string>{"a", "b", "paste 0", "paste 1", "z"}));
    // Form 2 takes the white first.
    const auto& second = static_cast<const RGBW_PlotData&>(*diagram.items[3]);
    EXPECT_EQ(second.pairs[RGBW_PlotData::kWhite], (Point2D{0.68, 0.32}));
}

// An XYZ item takes twelve numbers. In form 1 they fill red, green, blue and white in turn, three
// each.
TEST_F(PasteFixture, TwelveXyzValuesFillEveryPointInBothLayouts)
{
    RGBW_PlotData& templateItem = MakeDiagram(diagram, NewRgbw(kScaleXyz));
    ports.SetClipboard("41.24 21.26 1.93 35.76 71.52 11.92 18.05 7.22 95.05 95.05 100 108.9\n");
    ASSERT_TRUE(diagram.PasteRgbwItems(3, {1, false}, {}));
    ExpectTriple(templateItem.triples[RGBW_PlotData::kRed], {41.24, 21.26, 1.93});
    ExpectTriple(templateItem.triples[RGBW_PlotData::kBlue], {18.05, 7.22, 95.05});
    ExpectTriple(templateItem.triples[RGBW_PlotData::kWhite], {95.05, 100, 108.9});

    // Form 4: one line per value, white first, one column per item under a line of names.
    std::string text = "D65\tE\n";
    for (int line = 1; line <= 12; ++line) {
        text += std::to_string(line) + "\t" + std::to_string(line * 10) + "\n";
    }
    ports.SetClipboard(text);
    ASSERT_TRUE(diagram.PasteRgbwItems(3, {4, true}, {}));
    EXPECT_EQ(templateItem.name, "D65");
    ExpectTriple(templateItem.triples[RGBW_PlotData::kWhite], {1, 2, 3});
    ExpectTriple(templateItem.triples[RGBW_PlotData::kBlue], {10, 11, 12});
    const auto& copy = static_cast<const RGBW_PlotData&>(*diagram.items[3]);
    EXPECT_EQ(copy.name, "E");
    ExpectTriple(copy.triples[RGBW_PlotData::kRed], {40, 50, 60});
}

TEST_F(PasteFixture, RgbwPasteRefusesAMissingOrWrongTemplateAndAnEmptyClipboard)
{
    RGBW_PlotData& templateItem = MakeDiagram(diagram, NewRgbw(kScaleXy));
    ports.SetClipboard("0.64 0.33\n");
    // Nine names no item and 1 names a Multipoint item. Both refusals come before the clipboard is
    // read, so no status text is shown.
    EXPECT_FALSE(diagram.PasteRgbwItems(9, {1, false}, {}));
    EXPECT_FALSE(diagram.PasteRgbwItems(1, {1, false}, {}));  // a Multipoint item
    EXPECT_TRUE(ports.StatusTexts().empty());

    // With no clipboard text the paste fails, but it still reports 0 items. Nothing is renamed or
    // added, and the modified flag stays false.
    ports.SetClipboard(std::nullopt);
    EXPECT_FALSE(diagram.PasteRgbwItems(3, {1, false}, {}));
    EXPECT_EQ(ports.StatusTexts(), (std::vector<std::string>{"Data paste 0 items"}));
    EXPECT_EQ(templateItem.name, "t");
    EXPECT_EQ(diagram.items.size(), 4U);
    EXPECT_FALSE(diagram.modified);
}

// Fills the diagram up with Multipoint items so that only the `free` highest static ids are free.
void LeaveFreeIds(ChromaticityFigure& diagram, int free)
{
    // Slot 0 is never used; the vector has kMaxStaticId + 1 entries so that the highest id can
    // serve as an index.
    std::vector<bool> taken(ChromaticityFigure::kMaxStaticId + 1, false);
    for (const auto& item : diagram.items) {
        taken[static_cast<std::size_t>(item->staticId)] = true;
    }
    for (int id = 1; id <= ChromaticityFigure::kMaxStaticId - free; ++id) {
        if (!taken[static_cast<std::size_t>(id)]) {
            diagram.items.push_back(NewMultipoint("full"));
            diagram.items.back()->staticId = id;
        }
    }
}

// Each text holds five data sets. The template takes the first, and each free id can take one
// copy, so min(5, free + 1) items are made. With free = 2, that is 3 made and 2 left out.
TEST_F(PasteFixture, DataSetsBeyondTheFreeStaticIdsAreLeftOutAndSaidSo)
{
    constexpr int kMax = ChromaticityFigure::kMaxStaticId;
    const std::string lines = "0.1 0.2\n0.3 0.4\n0.5 0.6\n0.7 0.8\n0.9 1.0\n";
    const std::string columns = "0.1 0.3 0.5 0.7 0.9\n0.2 0.4 0.6 0.8 1.0\n";
    // An RGBW item takes eight numbers.
    std::string rgbwLines;
    std::string rgbwColumns;
    for (int set = 0; set < 8; ++set) {
        // Only the first five of the eight loop passes add an RGBW line, so rgbwLines holds five
        // lines of eight numbers. rgbwColumns holds eight lines of five numbers, that is, five
        // columns.
        rgbwLines += set < 5 ? "0.64 0.33 0.3 0.6 0.15 0.06 0.3127 0.329\n" : "";
        rgbwColumns += "0.1 0.2 0.3 0.4 0.5\n";
    }
    const std::string noIdLeft = CFormat("A diagram holds at most %d items: there is no free item number for more.", kMax);
    struct Case {
        const char* what;
        bool rgbw;
        int form;        // RGBW paste form
        bool transpose;  // Multipoint paste by columns
        const std::string& text;
        int free;
        const char* left;  // what the message says was made and left out; none: no message
    };
    const Case cases[] = {
        {"RGBW lines", true, 1, false, rgbwLines, 2, "3 items were made from the clipboard text, and 2 lines of it were left out."},
        {"RGBW columns", true, 3, false, rgbwColumns, 2, "3 items were made from the clipboard text, and 2 columns of it were left out."},
        {"Multipoint lines", false, 0, false, lines, 2, "3 items were made from the clipboard text, and 2 lines of it were left out."},
        {"Multipoint columns", false, 0, true, columns, 2, "3 items were made from the clipboard text, and 2 columns of it were left out."},
        {"no id free", false, 0, false, lines, 0, "1 items were made from the clipboard text, and 4 lines of it were left out."},
        {"ids enough", true, 1, false, rgbwLines, 4, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChromaticityFigure target;
        ports.Clear();
        std::unique_ptr<Multipoint_PlotData> points = NewMultipoint("t");
        Multipoint_PlotData* multipoint = points.get();
        // The conditional evaluates one branch only, so points is moved only in the Multipoint
        // cases. The raw multipoint pointer, taken before the move, still points at that item once
        // the target owns it.
        ColorPlotData& templateItem =
            c.rgbw ? static_cast<ColorPlotData&>(MakeDiagram(target, NewRgbw(kScaleXy)))
                   : static_cast<ColorPlotData&>(MakeDiagram(target, std::move(points)));
        LeaveFreeIds(target, c.free);
        ports.SetClipboard(c.text);
        PasteOptions options;
        options.distinctMarkers = true;
        if (c.rgbw) {
            ASSERT_TRUE(target.PasteRgbwItems(3, {c.form, false}, options));
        } else if (c.transpose) {
            ASSERT_TRUE(target.PasteMultipointByColumns(2, *multipoint, options));
        } else {
            ASSERT_TRUE(target.PasteMultipointByRows(2, *multipoint, options));
        }
        // The diagram held kMax − free items after filling. Adding made − 1 copies gives the
        // expected size. For free = 2 that is kMax − 2 + 2 items.
        const int made = std::min(5, c.free + 1);
        ASSERT_EQ(target.items.size(), static_cast<std::size_t>(kMax - c.free + made - 1));
        // The copies took the free ids, next to the item pasted onto.
        const int first = c.transpose ? 2 : 3;
        for (int k = 0; k < made - 1; ++k) {
            EXPECT_EQ(target.items[static_cast<std::size_t>(first + k)]->staticId,
                      c.transpose ? kMax - k - (c.free - made + 1) : kMax - c.free + 1 + k);
        }
        EXPECT_EQ(target.items[static_cast<std::size_t>(c.transpose ? 2 + made - 1 : 2)].get(), &templateItem);
        ExpectOrderIsPosition(target);
        // One message, which stays until read: no word of an overflow.
        const std::vector<std::string> expected =
            c.left != nullptr ? std::vector<std::string>{std::string(c.left) + "\n" + noIdLeft} : std::vector<std::string>{};
        EXPECT_EQ(ports.MessageTexts(), expected);
    }
}

TEST_F(PasteFixture, RgbwRowsBeyondTheTableAreLeftOutAndSaidSo)
{
    MakeDiagram(diagram, NewRgbw(kScaleXy));
    std::string text;
    // Makes kMaxRows + 6 lines, each one a full RGBW data set. The table keeps kMaxRows of them,
    // and the message counts the remaining 6 as left out.
    for (int row = 0; row < RgbwPasteTable::kMaxRows + 6; ++row) {
        text += "0.64 0.33 0.3 0.6 0.15 0.06 0.3127 0.329\n";
    }
    ports.SetClipboard(text);
    ASSERT_TRUE(diagram.PasteRgbwItems(3, {1, false}, {}));
    // The four items, plus kMaxRows − 1 copies (the template takes one row), give 3 + kMaxRows
    // items.
    EXPECT_EQ(diagram.items.size(), static_cast<std::size_t>(3 + RgbwPasteTable::kMaxRows));
    EXPECT_EQ(ports.StatusTexts(), (std::vector<std::string>{"Data paste 999 items"}));
    EXPECT_EQ(ports.MessageTexts(),
              (std::vector<std::string>{"999 items were made from the clipboard text, and 6 lines of it were left out.\n"
                                        "Several RGBW items are made from at most 999 data sets at a time."}));
}

TEST_F(PasteFixture, APasteTellsItsProgressUpToItsEnd)
{
    Multipoint_PlotData& templateItem = MakeDiagram(diagram, NewMultipoint("t"));
    std::string text;
    for (int line = 0; line < 400; ++line) {
        text += "0.1 0.2\n";
    }
    ports.SetClipboard(text);
    PasteOptions options;
    // Progress goes only to the reporter named in the options. Here that is the recording ports,
    // so every step is kept.
    options.progress = &ports;
    ASSERT_TRUE(diagram.PasteMultipointByRows(2, templateItem, options));
    const std::vector<RecordedProgress> progress = ports.Progress();
    // Two title texts come first, then the percent steps.
    ASSERT_GE(progress.size(), 3U);
    EXPECT_EQ(progress[0].text, "Items from the clipboard");
    EXPECT_EQ(progress[1].text, "Making items from the clipboard text");
    int last = -1;
    int percents = 0;
    for (const RecordedProgress& step : progress) {
        if (step.kind == RecordedProgress::Kind::Percent) {
            // Each percent step must be strictly higher than the last one, so no value is reported
            // twice and none goes back down.
            EXPECT_GT(step.value, last) << "each percent is told once, rising";
            last = step.value;
            ++percents;
        }
    }
    EXPECT_EQ(last, 100);
    EXPECT_GT(percents, 50) << "the percent moves as the lines are read";
}

TEST_F(PasteFixture, RandomMarkersAndLinesRepeatWithTheSeed)
{
    // Both pastes use seed 42 and the same text, so the copies in the two diagrams must match.
    // Only fillAllowed differs between them.
    const auto paste = [](ChromaticityFigure& target, RecordingPorts& clipboard, bool fillAllowed) {
        clipboard.SetClipboard("0.64 0.33\n0.68 0.32\n0.7 0.3\n");
        PasteOptions options;
        options.fillAllowed = fillAllowed;
        options.distinctMarkers = true;
        options.randomLines = true;
        options.seed = 42;
        EXPECT_TRUE(target.PasteRgbwItems(3, {1, false}, options));
    };
    const RGBW_PlotData& templateItem = MakeDiagram(diagram, NewRgbw(kScaleXy));
    const MarkerShape templateShape = templateItem.marker->GetShapeId();
    paste(diagram, ports, false);
    ChromaticityFigure other;
    MakeDiagram(other, NewRgbw(kScaleXy));
    paste(other, ports, true);

    // The template keeps its marker and line; the copies' markers and lines repeat with the seed.
    EXPECT_EQ(templateItem.marker->GetShapeId(), templateShape);
    for (std::size_t i = 3; i < 5; ++i) {
        const auto& first = static_cast<const PointChromaData&>(*diagram.items[i]);
        const auto& second = static_cast<const PointChromaData&>(*other.items[i]);
        EXPECT_EQ(first.marker->GetShapeId(), second.marker->GetShapeId());
        EXPECT_EQ(first.marker->outlineColour, second.marker->outlineColour);
        // A copy's line takes the colour of its marker outline.
        EXPECT_EQ(first.lineColour, first.marker->outlineColour);
        EXPECT_EQ(first.lineStyle, second.lineStyle);
        EXPECT_EQ(first.lineWidth, second.lineWidth);
        // Only with fill allowed may the new markers be filled.
        EXPECT_EQ(first.marker->paintMode, MarkerPaintMode::Outline);
        EXPECT_EQ(second.marker->paintMode, MarkerPaintMode::FillAndOutline);
    }
}

// Three columns: the template takes the first, and copies for columns 2 and 3 go in front of it in
// reverse order. The template is renamed "paste 0".
TEST_F(PasteFixture, ColumnsMakeOneItemEachInFrontOfTheTemplate)
{
    Multipoint_PlotData& templateItem = MakeDiagram(diagram, NewMultipoint("t"));
    ports.SetClipboard("0.1\t0.2\t0.3\n0.4\t0.5\t0.6\n0.7\t0.8\n");
    ASSERT_TRUE(diagram.PasteMultipointByColumns(2, templateItem, {}));
    EXPECT_EQ(Names(diagram), (std::vector<std::string>{"a", "b", "paste 2", "paste 1", "paste 0", "z"}));
    EXPECT_EQ(diagram.items[4].get(), &templateItem);
    ExpectOrderIsPosition(diagram);
    // A column's values are read in pairs: 0.1 and 0.4 make one point, and 0.7 starts a second one
    // whose y comes from the default point. The two-value third column gives exactly one point.
    EXPECT_EQ(PointXy(templateItem), (std::vector<double>{0.1, 0.4, 0.7, templateItem.defaultPoint.s[1]}));
    EXPECT_EQ(PointXy(*diagram.items[3]), (std::vector<double>{0.2, 0.5, 0.8, templateItem.defaultPoint.s[1]}));
    EXPECT_EQ(PointXy(*diagram.items[2]), (std::vector<double>{0.3, 0.6}));
    EXPECT_TRUE(diagram.modified);
}

TEST_F(PasteFixture, ColumnsTakeNamesFromTheFirstLine)
{
    Multipoint_PlotData& templateItem = MakeDiagram(diagram, NewMultipoint("t"));
    // Five points are allocated first, to show that the paste replaces the stored points rather
    // than adding to them.
    templateItem.AllocatePoints(5);
    ports.SetClipboard("red,,blue\n0.1,0.2,0.3\n\n0.4,,0.6x\n");
    ASSERT_TRUE(diagram.PasteMultipointByColumns(2, templateItem, NamesFirst()));
    // An empty name cell leaves the column's item its "paste" name; an empty value cell is skipped
    // (its point lacks that value, which is said), a blank line is no row, and a value that is no
    // number counts 0, as in a paste by rows.
    EXPECT_EQ(Names(diagram), (std::vector<std::string>{"a", "b", "blue", "paste 1", "red", "z"}));
    EXPECT_EQ(PointXy(templateItem), (std::vector<double>{0.1, 0.4}));
    EXPECT_EQ(PointXy(*diagram.items[3]), (std::vector<double>{0.2, templateItem.defaultPoint.s[1]}));
    EXPECT_EQ(PointXy(*diagram.items[2]), (std::vector<double>{0.3, 0.0}));
    EXPECT_EQ(ports.MessageTexts(),
              (std::vector<std::string>{"Items that got fewer numbers than they take, the missing values set to 0: "
                                        "\"paste 1\" (1 of 2)\nWords in number cells were read as 0: \"0.6x\" on "
                                        "line 4"}));
}

TEST_F(PasteFixture, SpectrumColumnsHoldOnePointPerSample)
{
    auto spectrum = NewMultipoint("t");
    spectrum->scaleType = kScaleSpectrum;
    // With four samples, each column fills one point per sample, and the value goes in s[5]. Of
    // the five lines, only the first four are stored.
    spectrum->relativeBase.sampleCount = 4;
    Multipoint_PlotData& templateItem = MakeDiagram(diagram, std::move(spectrum));
    ports.SetClipboard("1 5\n2 6\n3 7\n4 8\n9 10\n");
    ASSERT_TRUE(diagram.PasteMultipointByColumns(2, templateItem, {}));
    ASSERT_EQ(templateItem.StoredCount(), 4);
    EXPECT_EQ(templateItem.points[3].s[5], 4.0);
    const auto& copy = static_cast<const Multipoint_PlotData&>(*diagram.items[2]);
    ASSERT_EQ(copy.StoredCount(), 4);
    EXPECT_EQ(copy.points[0].s[5], 5.0);
}

TEST_F(PasteFixture, RowsFollowTheTemplateInLineOrder)
{
    Multipoint_PlotData& templateItem = MakeDiagram(diagram, NewMultipoint("t"));
    ports.SetClipboard("first 0.1 0.2 0.3 0.4\r\n\r\n,abc 1D-1 1.2.3 +2\r\nthird\r\n");
    ASSERT_TRUE(diagram.PasteMultipointByRows(2, templateItem, NamesFirst()));
    EXPECT_EQ(Names(diagram), (std::vector<std::string>{"a", "b", "first", "paste 1", "third", "z"}));
    // The two copies get ids 5 and 6, as in the RGBW case.
    EXPECT_EQ(Ids(diagram), (std::vector<int>{1, 2, 3, 5, 6, 4}));
    EXPECT_EQ(diagram.items[2].get(), &templateItem);
    ExpectOrderIsPosition(diagram);
    EXPECT_EQ(PointXy(templateItem), (std::vector<double>{0.1, 0.2, 0.3, 0.4}));
    // A blank line is no item; an empty name field gives no name; fields that are no numbers count 0.
    EXPECT_EQ(PointXy(*diagram.items[3]), (std::vector<double>{0.0, 0.1, 0.0, 2.0}));
    EXPECT_TRUE(PointXy(*diagram.items[4]).empty());
}

TEST_F(PasteFixture, RowsKeepTheFirst3000NumbersOfALineAndSaySo)
{
    const auto numbers = [](int count) {
        std::string line;
        for (int i = 1; i <= count; ++i) {
            line += std::to_string(i) + "\t";
        }
        return line + "\n";
    };
    Multipoint_PlotData& templateItem = MakeDiagram(diagram, NewMultipoint("t"));
    // 3000 numbers make 1500 points. The second line has 6000 numbers and is cut to the same 1500
    // points, and one message reports the cut.
    ports.SetClipboard(numbers(3000) + numbers(6000));
    ASSERT_TRUE(diagram.PasteMultipointByRows(2, templateItem, {}));
    ASSERT_EQ(templateItem.StoredCount(), 1500);
    EXPECT_EQ(templateItem.points.back().s[1], 3000.0);
    EXPECT_EQ(templateItem.name, "paste 0");
    ASSERT_EQ(diagram.items.size(), 5U);
    const auto& second = static_cast<const Multipoint_PlotData&>(*diagram.items[3]);
    ASSERT_EQ(second.StoredCount(), 1500);
    EXPECT_EQ(second.points.back().s[1], 3000.0);
    EXPECT_EQ(ports.MessageTexts(), std::vector<std::string>{"A line held more than 3000 numbers: the rest was not pasted"});

    // A line of exactly 3000 numbers loses nothing and says nothing.
    ports.SetClipboard(numbers(3000));
    ASSERT_TRUE(diagram.PasteMultipointByRows(2, templateItem, {}));
    // The ports were not cleared, so the one message left is the earlier one: the exact-3000 line
    // added no message.
    EXPECT_EQ(ports.MessageTexts().size(), 1U);
}

TEST_F(PasteFixture, MultipointPasteNeedsTextAndTheTemplateAtItsPosition)
{
    Multipoint_PlotData& templateItem = MakeDiagram(diagram, NewMultipoint("t"));
    templateItem.AllocatePoints(2);
    ports.SetClipboard("0.1 0.2\n");
    // Position 1 holds "b" and position 4 lies past the last item. Neither is the template, so
    // both pastes are refused, and no message is shown.
    EXPECT_FALSE(diagram.PasteMultipointByRows(1, templateItem, {}));
    EXPECT_FALSE(diagram.PasteMultipointByColumns(4, templateItem, {}));
    EXPECT_TRUE(ports.MessageTexts().empty());

    // No text, empty text and text of only spaces and newlines all count as an empty clipboard.
    // Each of the two paste methods then reports the same failure once.
    for (const std::optional<std::string>& text : {std::optional<std::string>{}, std::optional<std::string>{""},
                                                   std::optional<std::string>{" \n\n"}}) {
        ports.Clear();
        ports.SetClipboard(text);
        EXPECT_FALSE(diagram.PasteMultipointByRows(2, templateItem, {}));
        EXPECT_FALSE(diagram.PasteMultipointByColumns(2, templateItem, {}));
        EXPECT_EQ(ports.MessageTexts(), (std::vector<std::string>(2, "fail in getting clipboard (NULL)")));
    }
    EXPECT_EQ(templateItem.name, "t");
    EXPECT_EQ(templateItem.StoredCount(), 2);
    EXPECT_EQ(diagram.items.size(), 4U);
    EXPECT_FALSE(diagram.modified);
}

// Rows as a spreadsheet copies them: a name that holds spaces, then its cells, TAB-separated.
TEST_F(PasteFixture, NamesWithSpacesRunToTheTabInEveryLayout)
{
    RGBW_PlotData& rgbw = MakeDiagram(diagram, NewRgbw(kScaleXy));
    ports.SetClipboard("Adobe RGB\t0.64\t0.33\t0.21\t0.71\t0.15\t0.06\t0.3127\t0.3290\r\n"
                       "DCI P3\t0.68\t0.32\t0.265\t0.69\t0.15\t0.06\t0.314\t0.351\r\n");
    // The name runs up to the first TAB, so "Adobe RGB" stays one name and its spaces do not split
    // it into fields.
    ASSERT_TRUE(diagram.PasteRgbwItems(3, {1, true}, {}));
    EXPECT_EQ(Names(diagram), (std::vector<std::string>{"a", "b", "Adobe RGB", "DCI P3", "z"}));
    EXPECT_EQ(rgbw.pairs[RGBW_PlotData::kRed], (Point2D{0.64, 0.33}));
    EXPECT_EQ(rgbw.pairs[RGBW_PlotData::kWhite], (Point2D{0.3127, 0.3290}));
    // One column per item under a line of names.
    ports.SetClipboard("Adobe RGB\tDCI P3\n0.64\t0.68\n0.33\t0.32\n");
    // Form 3 with names: each column is one item under its name. Two values per column give only 2
    // of an item's 8 numbers, which the message reports for both items.
    ASSERT_TRUE(diagram.PasteRgbwItems(3, {3, true}, {}));
    EXPECT_EQ(rgbw.name, "Adobe RGB");
    EXPECT_EQ(diagram.items[3]->name, "DCI P3");
    EXPECT_EQ(static_cast<const RGBW_PlotData&>(*diagram.items[3]).pairs[RGBW_PlotData::kRed], (Point2D{0.68, 0.32}));
    EXPECT_EQ(ports.MessageTexts(),
              std::vector<std::string>{"Items that got fewer numbers than they take, the missing values set to 0: "
                                       "\"Adobe RGB\" (2 of 8), \"DCI P3\" (2 of 8)"});
    ports.Clear();

    ChromaticityFigure rows;
    Multipoint_PlotData& byRows = MakeDiagram(rows, NewMultipoint("t"));
    ports.SetClipboard("Set A\t0.1\t0.2\t0.3\t0.4\nSet B\t0.5\t0.6\n");
    ASSERT_TRUE(rows.PasteMultipointByRows(2, byRows, NamesFirst()));
    EXPECT_EQ(Names(rows), (std::vector<std::string>{"a", "b", "Set A", "Set B", "z"}));
    EXPECT_EQ(PointXy(byRows), (std::vector<double>{0.1, 0.2, 0.3, 0.4}));
    // Only the name runs to the TAB: the numbers after it may stand apart by spaces.
    ChromaticityFigure spaced;
    Multipoint_PlotData& bySpaces = MakeDiagram(spaced, NewMultipoint("t"));
    ports.SetClipboard("Set A\t0.1 0.2 0.3 0.4\n");
    // After the TAB, spaces separate numbers again, so the four values still make two points.
    ASSERT_TRUE(spaced.PasteMultipointByRows(2, bySpaces, NamesFirst()));
    EXPECT_EQ(bySpaces.name, "Set A");
    EXPECT_EQ(PointXy(bySpaces), (std::vector<double>{0.1, 0.2, 0.3, 0.4}));

    ChromaticityFigure columns;
    Multipoint_PlotData& byColumns = MakeDiagram(columns, NewMultipoint("t"));
    ports.SetClipboard("Set A\tSet B\n0.1\t0.5\n0.2\t0.6\n");
    ASSERT_TRUE(columns.PasteMultipointByColumns(2, byColumns, NamesFirst()));
    // As with the other column pastes, the second column's item goes in front of the template.
    EXPECT_EQ(Names(columns), (std::vector<std::string>{"a", "b", "Set B", "Set A", "z"}));
    EXPECT_EQ(PointXy(byColumns), (std::vector<double>{0.1, 0.2}));
    EXPECT_TRUE(ports.MessageTexts().empty());
}

TEST_F(PasteFixture, WordsReadAsZeroAreSaidWithTheirLines)
{
    RGBW_PlotData& rgbw = MakeDiagram(diagram, NewRgbw(kScaleXy));
    // Without the name column a line's first cell is a value, so a name there is read as 0.
    ports.SetClipboard("Adobe RGB 0.64 0.33\n0.68 0.32\n0.7 x 0.3\n");
    ASSERT_TRUE(diagram.PasteRgbwItems(3, {1, false}, {}));
    EXPECT_EQ(rgbw.pairs[RGBW_PlotData::kRed], (Point2D{0.0, 0.0}));
    EXPECT_EQ(ports.MessageTexts(),
              (std::vector<std::string>{"Items that got fewer numbers than they take, the missing values set to 0: "
                                        "\"paste 0\" (4 of 8), \"paste 1\" (2 of 8), \"paste 2\" (3 of 8)\nWords in "
                                        "number cells were read as 0: \"Adobe\" on line 1, \"RGB\" on line 1, \"x\" "
                                        "on line 3"}));

    ports.Clear();
    ChromaticityFigure rows;
    Multipoint_PlotData& byRows = MakeDiagram(rows, NewMultipoint("t"));
    ports.SetClipboard("0.1 0.2\n\n0.3 n/a\n");
    ASSERT_TRUE(rows.PasteMultipointByRows(2, byRows, {}));
    EXPECT_EQ(PointXy(*rows.items[3]), (std::vector<double>{0.3, 0.0}));
    EXPECT_EQ(ports.MessageTexts(),
              (std::vector<std::string>{"Words in number cells were read as 0: \"n/a\" on line 3"}));

    // With lines left out as well, one message says both.
    ports.Clear();
    ChromaticityFigure full;
    Multipoint_PlotData& crowded = MakeDiagram(full, NewMultipoint("t"));
    // With no id free, only the template is filled. The one message lists, in order, the left-out
    // line, the missing free id and the word read as 0.
    LeaveFreeIds(full, 0);
    ports.SetClipboard("0.1 x\n0.3 0.4\n");
    ASSERT_TRUE(full.PasteMultipointByRows(2, crowded, {}));
    EXPECT_EQ(ports.MessageTexts(),
              (std::vector<std::string>{CFormat("1 items were made from the clipboard text, and 1 lines of it were left out.\n"
                                                "A diagram holds at most %d items: there is no free item number for more.\n"
                                                "Words in number cells were read as 0: \"x\" on line 1",
                                                ChromaticityFigure::kMaxStaticId)}));
}

// Each path that makes several items says which items got values set to 0 for want of numbers.
TEST_F(PasteFixture, ItemsThatGotFewerNumbersThanTheyTakeAreNamed)
{
    // The shared prefix of the message. Each case adds the short items, each with how many numbers
    // it got out of the count it takes.
    const std::string zero = "Items that got fewer numbers than they take, the missing values set to 0: ";
    enum class Path { RgbwRows, RgbwColumns, MultipointRows, MultipointColumns };
    struct Case {
        const char* what;
        Path path;
        ScaleType type;
        bool names;
        const char* text;
        std::string message;
    };
    const Case cases[] = {
        {"RGBW, names off", Path::RgbwRows, kScaleXy, false, "0.64\t0.33\t0.3", zero + "\"paste 0\" (3 of 8)"},
        {"RGBW, a full and a short row", Path::RgbwRows, kScaleXyz, true,
         "sRGB 41.24 21.26 1.93 35.76 71.52 11.92 18.05 7.22 95.05 95.05 100 108.9\nhalf 1 2 3 4 5 6\n",
         zero + "\"half\" (6 of 12)"},
        {"RGBW columns, a short line", Path::RgbwColumns, kScaleXy, false,
         "0.64 0.68\n0.33 0.32\n0.3\n0.6 0.69\n0.15 0.15\n0.06 0.06\n0.3127 0.314\n0.329 0.351\n",
         zero + "\"paste 1\" (7 of 8)"},
        {"Multipoint rows, names on, an XYZ item", Path::MultipointRows, kScaleXyz, true, "x\ty\n0.3\t0.3\n",
         zero + "\"x\" (1 of 3), \"0.3\" (1 of 3)\nWords in number cells were read as 0: \"y\" on line 1"},
        {"Multipoint rows, a name that reads as a number", Path::MultipointRows, kScaleXy, true, "0x1p3\t0.3",
         zero + "\"0x1p3\" (1 of 2)"},
        {"Multipoint columns, a short column", Path::MultipointColumns, kScaleXy, true, "p\tq\n1\t5\n2\t6\n3\t7\n4\n",
         zero + "\"q\" (3 of 4)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChromaticityFigure target;
        ports.Clear();
        ports.SetClipboard(c.text);
        PasteOptions options;
        options.names = c.names;
        if (c.path == Path::RgbwRows || c.path == Path::RgbwColumns) {
            // The template type comes from the case, so an XYZ RGBW item takes 12 numbers and the
            // xy layout takes 8.
            MakeDiagram(target, NewRgbw(c.type));
            ASSERT_TRUE(target.PasteRgbwItems(3, {c.path == Path::RgbwRows ? 1 : 3, c.names}, options));
        } else {
            auto item = NewMultipoint("t");
            item->scaleType = c.type;
            // An XYZ item gets three-coordinate points, and ResetNullValues runs again for the new
            // form.
            item->dataForm = c.type == kScaleXyz ? MultipointDataForm::Point3D : MultipointDataForm::Point2D;
            item->ResetNullValues();
            Multipoint_PlotData& templateItem = MakeDiagram(target, std::move(item));
            ASSERT_TRUE(c.path == Path::MultipointRows ? target.PasteMultipointByRows(2, templateItem, options)
                                                       : target.PasteMultipointByColumns(2, templateItem, options));
        }
        EXPECT_EQ(ports.MessageTexts(), std::vector<std::string>{c.message});
    }
    // An item whose missing values take those of its delimiter point says so.
    ports.Clear();
    auto lab = NewMultipoint("t");
    lab->scaleType = kScaleLab;
    lab->dataForm = MultipointDataForm::Point3D;
    lab->ResetNullValues();
    Multipoint_PlotData& labItem = MakeDiagram(diagram, std::move(lab));
    // Four numbers fill one Lab point fully and give the second only its first value. The rest
    // comes from the default point, and the message says so rather than reporting them as 0.
    ports.SetClipboard("50 10 20 60\n");
    ASSERT_TRUE(diagram.PasteMultipointByRows(2, labItem, {}));
    ASSERT_EQ(labItem.StoredCount(), 2);
    EXPECT_EQ(labItem.points[1].s[1], labItem.defaultPoint.s[1]);
    EXPECT_EQ(ports.MessageTexts(),
              std::vector<std::string>{"Items that got fewer numbers than they take, the missing values set to those "
                                       "of the delimiter point: \"paste 0\" (4 of 6)"});
}

TEST_F(PasteFixture, NumbersBeyondWhatAnRgbwItemTakesAreSaidWithTheirLines)
{
    // x and y a colour: an item takes eight numbers, and decimal commas make sixteen of them.
    RGBW_PlotData& rgbw = MakeDiagram(diagram, NewRgbw(kScaleXy));
    ports.SetClipboard("sRGB\t0,64\t0,33\t0,30\t0,60\t0,15\t0,06\t0,3127\t0,329\r\n"
                       "P3\t0.68\t0.32\t0.265\t0.69\t0.15\t0.06\t0.314\t0.351\r\n");
    ASSERT_TRUE(diagram.PasteRgbwItems(3, {1, true}, {}));
    EXPECT_EQ(rgbw.pairs[RGBW_PlotData::kRed], (Point2D{0, 64}));
    EXPECT_EQ(ports.MessageTexts(),
              std::vector<std::string>{"Numbers beyond what the paste takes were left unused: 8 (lines: 1). A comma "
                                       "separates numbers, so a decimal comma splits one number in two; a shifted "
                                       "column does the same."});
}

TEST_F(PasteFixture, ANumberBeyondRangeOrBytesThatAreNoTextRefuseThePasteWhole)
{
    // The texts, in order: a number beyond range, "nan", "-inf", a NUL byte inside the text, and
    // bytes that are no text. Each one must stop the whole paste before any item changes.
    const std::string refusedTexts[] = {
        "0.64\t0.33\t1e400\t0.6\t0.15\t0.06\t0.3127\t0.329",
        "0.64 0.33\nnan 0.6\n",
        "0.64 0.33\n0.3 0.6 -inf\n",
        std::string("0.64\0 0.33", 10),
        "\xef\xbf\xbd\xef\xbf\xbd" "0.64 0.33",
    };
    RGBW_PlotData& rgbw = MakeDiagram(diagram, NewRgbw(kScaleXy));
    // Setting values first makes any change visible: red, the points and the names must be just as
    // they were after every refused paste.
    rgbw.pairs[RGBW_PlotData::kRed] = {0.7, 0.3};
    ChromaticityFigure multipoint;
    Multipoint_PlotData& points = MakeDiagram(multipoint, NewMultipoint("t"));
    points.AllocatePoints(1);
    points.points[0].s[0] = 0.5;
    const std::vector<double> pointsBefore = PointXy(points);
    for (const std::string& text : refusedTexts) {
        ports.Clear();
        ports.SetClipboard(text);
        EXPECT_FALSE(diagram.PasteRgbwItems(3, {1, false}, {})) << text;
        EXPECT_FALSE(multipoint.PasteMultipointByRows(2, points, {})) << text;
        EXPECT_FALSE(multipoint.PasteMultipointByColumns(2, points, {})) << text;
        // One message each, naming what refused the text, and nothing changed.
        ASSERT_EQ(ports.MessageTexts().size(), 3U) << text;
        EXPECT_NE(ports.MessageTexts()[0].find("nothing was pasted"), std::string::npos) << text;
        EXPECT_EQ(ports.MessageTexts()[1], ports.MessageTexts()[0]);
        EXPECT_EQ(ports.MessageTexts()[2], ports.MessageTexts()[0]);
        EXPECT_TRUE(ports.StatusTexts().empty()) << text;
        EXPECT_EQ(TheRgbwPasteTable().RowCount(), 0) << text;
    }
    EXPECT_EQ(rgbw.pairs[RGBW_PlotData::kRed], (Point2D{0.7, 0.3}));
    EXPECT_EQ(rgbw.name, "t");
    EXPECT_EQ(PointXy(points), pointsBefore);
    EXPECT_EQ(points.name, "t");
    EXPECT_EQ(diagram.items.size(), 4U);
    EXPECT_EQ(multipoint.items.size(), 4U);
    EXPECT_FALSE(diagram.modified);
    EXPECT_FALSE(multipoint.modified);
}

}  // namespace
}  // namespace Brisol
