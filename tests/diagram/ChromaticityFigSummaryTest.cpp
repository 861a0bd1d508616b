/*
 * Tests how a chromaticity figure builds its summary text from its items. The SummaryItem stub
 * lets each test set whether preparation succeeds, whether the item draws marks, whether its
 * summary lists anything and which item ids it refers to, and it records the ChromaDataSummaryConv
 * context it was given. The fixture adds stubs to the figure's item list, sets the summary mode
 * and gives the renderer the current area's scale type before calling MakeSummaryText, which must
 * succeed. The cases cover marked-passage filtering, the normal head, batch output, L*a*b* and HSV
 * area heads, item selection and numbering, error lines for failing items, and an area with no
 * summary.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "items/OverlapPlotData.h"
#include "model/ChromaDataSummaryConv.h"
#include "model/ChromaticityFigure.h"
#include "model/ColorPlotData.h"
#include "model/SummaryTextOptions.h"
#include "platform/RecordingPorts.h"
#include "render/GraphBitmap.h"

namespace Brisol {
namespace {

// An item whose preparation answers as told and whose summary is one marked line.
class SummaryItem final : public ColorPlotData {
public:
    // The id goes into staticId, which the figure prints as Data_No.<id> when numbering by static
    // id.
    SummaryItem(int id, std::string itemName, ItemKind itemKind = ItemKind::Multipoint)
        : kind(itemKind)
    {
        staticId = id;
        name = std::move(itemName);
    }
    // Answers with the prepares flag and turns drawable into canDrawMarks; on failure it copies
    // failureText into errorText, and an empty failureText leaves the figure to name the reason
    // itself.
    bool Prepare(GraphBitmap&, ChromaticityFigure&, int, bool) override
    {
        canDrawMarks = drawable;
        if (!prepares) {
            errorText = failureText;
        }
        return prepares;
    }
    // Hands out pointers into references; each entry is an id the figure looks up among its items.
    std::vector<int*> ItemReferences() override
    {
        std::vector<int*> ids;
        for (int& id : references) {
            ids.push_back(&id);
        }
        return ids;
    }
    // The context is copied before lists is checked, so tests can inspect it even when nothing is
    // listed.
    bool WriteSummary(ChromaDataSummaryConv& summary, GraphBitmap&, std::string& text) override
    {
        seen = summary;
        if (!lists) {
            return false;
        }
        // With one {-passage and two [-passages, mode 0 drops only the markers
        // ("hidden\tgone\tkept"), while mode 1 drops "{hidden\t" and "[gone", giving "line of
        // a\t\tkept".
        summary.diagram->AppendSummaryText(text, "line of " + name + "\t{hidden\t[gone\tkept\n");
        return true;
    }
    const char* GetKindName() const override { return "Kind"; }
    ItemKind GetKind() const override { return kind; }

    ItemKind kind;
    bool prepares = true;
    bool drawable = true;
    // An item with lists false still prepares; what the figure prints for it then depends on its
    // kind.
    bool lists = true;  // false: prepares, yet its summary has nothing to list
    std::string failureText = "no input";
    std::vector<int> references;
    // The context of the last WriteSummary call, default until the item is summarised.
    ChromaDataSummaryConv seen;
};

class ChromaticityFigSummaryTest : public ::testing::Test {
protected:
    SummaryItem& Add(int id, const std::string& itemName, ItemKind kind = ItemKind::Multipoint)
    {
        auto item = std::make_unique<SummaryItem>(id, itemName, kind);
        SummaryItem& ref = *item;
        diagram.items.push_back(std::move(item));
        return ref;
    }
    // The renderer gets the current area's scale type before each call; text starts as "stale" so
    // each result shows that MakeSummaryText replaces the text instead of appending to it.
    std::string Summary(int mode)
    {
        diagram.summaryMode = mode;
        renderer.SetScaleType(diagram.CurrentAreaScaleType());
        renderer.SetOutputScaleType(diagram.CurrentAreaScaleType());
        std::string text = "stale";
        EXPECT_TRUE(diagram.MakeSummaryText(renderer, text, options));
        return text;
    }

    // Collects the messages the figure posts; the refused-area test reads them back.
    RecordingPorts ports;
    ChromaticityFigure diagram;
    GraphBitmap renderer;
    SummaryTextOptions options;
};

TEST(ChromaticityFigSummary, AppendKeepsOrDropsMarkedPassagesByMode)
{
    struct Case {
        int mode;
        std::string_view piece;
        std::string_view appended;
    };
    // Mode 1 drops a {-passage together with the tab that ends it but a [-passage without it; mode
    // 0 drops only the markers; mode 2 appends nothing.
    const Case cases[] = {
        {1, "a\t{b\tc", "a\tc"},
        {1, "a\t[b\tc", "a\t\tc"},
        {0, "a\t{b\tc", "a\tb\tc"},
        {0, "a\t[b\tc", "a\tb\tc"},
        // A passage stops before a line end and runs to the end of the text.
        {1, "a{b\nc[d\re[f\ag{h", "a\nc\re\ag"},
        {1, "[", ""},
        {2, "a\tb", ""},
    };
    // One figure serves every case; only summaryMode changes between them.
    ChromaticityFigure diagram;
    for (const Case& c : cases) {
        diagram.summaryMode = c.mode;
        std::string text = ">";
        diagram.AppendSummaryText(text, c.piece);
        EXPECT_EQ(text, ">" + std::string(c.appended)) << c.mode << " " << c.piece;
    }
}

TEST_F(ChromaticityFigSummaryTest, NormalSummaryHasTheHeadAndOneSectionPerItem)
{
    Add(7, "first");
    Add(3, "second");
    options.title = "Velkora Version 1.000";
    options.fileLine = "File :\t/tmp/a.vkd";
    // Data_No. then shows the ids 7 and 3 while the sections keep the items' list order.
    options.numberByStaticId = true;
    const std::string text = Summary(0);
    // The date varies, so only the head up to it is checked and the comparison resumes after the
    // date line's end.
    ASSERT_EQ(text.rfind("*\tSummary : Velkora Version 1.000\n\nDate :\t ", 0), 0u) << text;
    const std::size_t after = text.find('\n', std::string("*\tSummary : Velkora Version 1.000\n\nDate :\t ").size());
    EXPECT_EQ(text.substr(after + 1),
              "File :\t/tmp/a.vkd\n\nArea name :\tCIE1931 XYZ\nCoordinate :\tCIE1931 XYZ\n"
              "\n \nData_No.7\tKind\tfirst\nline of first\thidden\tgone\tkept\n"
              "\n \nData_No.3\tKind\tsecond\nline of second\thidden\tgone\tkept\n\n");
}

TEST_F(ChromaticityFigSummaryTest, BatchSummaryHoldsOnlyTheItemLines)
{
    Add(1, "a");
    Add(2, "b");
    // Batch mode has no head and no section lines: only each item's filtered line.
    EXPECT_EQ(Summary(1), "line of a\t\tkept\nline of b\t\tkept\n");
}

TEST_F(ChromaticityFigSummaryTest, EmptyDiagramAndHeaderOff)
{
    // An empty figure gives a single space in batch mode.
    EXPECT_EQ(Summary(1), " ");
    options.withoutHeader = true;
    const std::string text = Summary(0);
    EXPECT_EQ(text.rfind("Date :\t ", 0), 0u) << text;
    // The date line and the final line end only.
    EXPECT_EQ(text.size(), std::string("Date :\t 2026/01/02 03:04:05\n\n").size()) << text;
}

TEST_F(ChromaticityFigSummaryTest, CoordinateLineNamesTheObserver)
{
    // An observer field of 10 renames the coordinate line; area 2 is the UCS area, named on both
    // lines.
    diagram.areas[0].background.observerField = 10;
    EXPECT_NE(Summary(0).find("Coordinate :\tCIE1964 XYZ\n"), std::string::npos);
    diagram.currentArea = 2;
    EXPECT_NE(Summary(0).find("Area name :\tCIE1976 UCS\nCoordinate :\tCIE1976 UCS\n"), std::string::npos);
}

// The head of an L*a*b* or HSV area describes the area with the renderer's caption lines, in
// which the white and the primaries are those of the area's relative-system settings.
TEST_F(ChromaticityFigSummaryTest, LabAreaHeadHoldsTheCaptionOfItsBase)
{
    SummaryItem& item = Add(1, "a");
    PlotScaleAndArea& area = diagram.areas[0];
    // The head below comes from the base white and the fixed lightness, with gain method 1 set on
    // both the area and the renderer.
    area.scaleType = kScaleLab;
    area.name = "Lab area";
    area.relativeBase.labBaseKind = RelativeSystemBase::kLabDval;
    area.relativeBase.whiteX = 95.047;
    area.relativeBase.whiteY = 100.0;
    area.relativeBase.whiteZ = 108.883;
    area.relativeBase.gainMethod = 1;
    area.relativeBase.fixedLightness = 60.0;
    renderer.SetAreaGainMethod(1);
    std::string text = Summary(0);
    const std::string head = "Area name :\tLab area\n"
                             "CIE1976 L*a*b*     a*,b* Plot\n"
                             "   base Tristimulus   Xm= 95.047  Ym= 100  Zm= 108.883\n\n"
                             "  Caution: Plot No-Luminance Chromatic DATA\n"
                             "         by Lightness is constant  L* = 60  \n"
                             "\n"
                             "\n \nData_No.0\tKind\ta\n";
    EXPECT_NE(text.find(head), std::string::npos) << text;
    EXPECT_EQ(item.seen.componentNames[1], "a*");
    // The reference area stays 0 for an L*a*b* area, unlike the 0.1582 of an x, y area.
    EXPECT_EQ(item.seen.referenceArea, 0.0);

    // Shown as L*C*h, with the 10-degree observer.
    area.background.observerField = 10;
    // Polar display renames the second and third components C* and h and changes the caption line.
    renderer.SetPolar(true);
    text = Summary(0);
    EXPECT_NE(text.find("Area name :\tLab area\nCIE L*C*h     h,C* Plot       field 10 deg. \n"), std::string::npos)
        << text;
    EXPECT_EQ(item.seen.componentNames[1], "C*");
    EXPECT_EQ(item.seen.componentNames[2], "h");

    // A batch summary keeps only the item's lines.
    EXPECT_EQ(Summary(1), "line of a\t\tkept\n");
}

TEST_F(ChromaticityFigSummaryTest, HsvAreaHeadListsItsPrimaries)
{
    Add(1, "a");
    PlotScaleAndArea& area = diagram.areas[0];
    area.scaleType = kScaleHsvCylinder;
    area.name = "HSV area";
    area.relativeBase.hsvBaseKind = RelativeSystemBase::kHsvDval;
    // Three X, Y, Z triples for R, G and B, then three zeros; only the first nine appear in the
    // head.
    area.relativeBase.primaries = {41.24, 21.26, 1.93, 35.76, 71.52, 11.92, 18.05, 7.22, 95.05, 0.0, 0.0, 0.0};
    area.relativeBase.hsvValue = 0.75;
    const std::string expected = "Area name :\tHSV area\n"
                                 "HSV cylinder model  HS Plot  Valu=0.75\n"
                                 "    Primary RGB Tristimulus\n"
                                 "     R :  X= 41.24  Y= 21.26  Z= 1.93\n"
                                 "     G :  X= 35.76  Y= 71.52  Z= 11.92\n"
                                 "     B :  X= 18.05  Y= 7.22  Z= 95.05\n"
                                 "\n \nData_No.0\tKind\ta\n";
    std::string text = Summary(0);
    EXPECT_NE(text.find(expected), std::string::npos) << text;
    // Switching to the cone model changes only the model line of the head.
    area.scaleType = kScaleHsvCone;
    text = Summary(0);
    EXPECT_NE(text.find("Area name :\tHSV area\nHSV cone model  HS Plot  Valu=0.75\n"), std::string::npos) << text;
}

TEST_F(ChromaticityFigSummaryTest, ItemRangeNumberingAndPlottedOnly)
{
    Add(11, "a");
    Add(12, "b").plot = false;
    Add(13, "c");
    options.withoutHeader = true;
    // An index outside the item list selects every item, numbered by position from 0.
    options.itemIndex = 5;  // outside the list: every item
    std::string text = Summary(0);
    EXPECT_NE(text.find("Data_No.0\tKind\ta"), std::string::npos);
    EXPECT_NE(text.find("Data_No.1\tKind\tb"), std::string::npos);
    EXPECT_NE(text.find("Data_No.2\tKind\tc"), std::string::npos);

    // Item b, whose plot is false, is skipped while c keeps its position number 2.
    options.plottedOnly = true;
    text = Summary(0);
    EXPECT_EQ(text.find("\tb\n"), std::string::npos);
    EXPECT_NE(text.find("Data_No.2\tKind\tc"), std::string::npos);

    // Index 2 selects item c alone.
    options.itemIndex = 2;
    EXPECT_EQ(Summary(1), "line of c\t\tkept\n");
}

TEST_F(ChromaticityFigSummaryTest, ItemsThatCannotBeSummarisedGetErrorLinesInBothModes)
{
    Add(1, "failing").prepares = false;
    Add(2, "undrawable").drawable = false;
    Add(3, "base", ItemKind::NumericLabel).prepares = false;
    Add(4, "locus", ItemKind::SpectrumLocus).prepares = false;
    Add(5, "empty").lists = false;
    Add(6, "bundler", ItemKind::MultiBundle).lists = false;
    // In list order: a failed item gets its errorText, an undrawable one the not-drawn message, a
    // NumericLabel failure "Error of item", a SpectrumLocus failure only the message line, the
    // non-listing Multipoint nothing, and the non-listing MultiBundle the not-drawn message.
    const std::string expected = "!! Initialization error of item\nmessage: no input\n"
                                 "!! Initialization error of item\n"
                                 "message: The item is not drawn in this coordinate system\n"
                                 "!! Error of item\nmessage: no input\n"
                                 "message: no input\n"
                                 "!! Initialization error of item\n"
                                 "message: The item is not drawn in this coordinate system\n";
    EXPECT_EQ(Summary(1), expected);
    options.withoutHeader = true;
    const std::string normal = Summary(0);
    // In normal mode an item's error lines follow its section line.
    EXPECT_NE(normal.find("Data_No.0\tKind\tfailing\n!! Initialization error of item\nmessage: no input\n"),
              std::string::npos)
        << normal;
}

TEST_F(ChromaticityFigSummaryTest, FailuresWithoutErrorTextNameTheStepThatFailed)
{
    struct Case {
        std::vector<int> references;
        const char* reason;
    };
    // No references or id 0 name preparation; an unknown id 77 is missing; a reference to the
    // failing or the undrawable item cannot be shown; a reference to the shown item alone means
    // the item could not be made from it.
    const Case cases[] = {
        {{}, "The item could not be prepared in this coordinate system"},
        {{0}, "The item could not be prepared in this coordinate system"},
        {{77}, "An item it refers to is missing"},
        {{1, 2}, "The items it refers to cannot be shown in this coordinate system"},
        {{3}, "The items it refers to cannot be shown in this coordinate system"},
        {{1}, "The item cannot be made from the items it refers to in this coordinate system"},
    };
    Add(1, "shown");
    Add(2, "failing").prepares = false;
    Add(3, "undrawable").drawable = false;
    for (const Case& c : cases) {
        // The silent item is fourth, so index 3 selects it alone; it is popped after each case so
        // the next case adds a fresh one.
        SummaryItem& silent = Add(10, "silent");
        silent.prepares = false;
        silent.failureText.clear();
        silent.references = c.references;
        options.itemIndex = 3;
        EXPECT_EQ(Summary(1), std::string("!! Initialization error of item\nmessage: ") + c.reason + "\n");
        diagram.items.pop_back();
    }
}

TEST_F(ChromaticityFigSummaryTest, OverlapWithoutItsItemsNamesTheCause)
{
    // An overlap item with no items to combine fails preparation; only the heading's start and the
    // presence of a message line are checked.
    diagram.items.push_back(std::make_unique<Overlap_PlotData>());
    const std::string text = Summary(1);
    EXPECT_EQ(text.rfind("!! Initialization error of item : ", 0), 0u) << text;
    EXPECT_NE(text.find("\nmessage: "), std::string::npos) << text;
}

TEST_F(ChromaticityFigSummaryTest, SummaryContextCarriesTheAreaAndTheNtscTriangle)
{
    SummaryItem& item = Add(1, "a");
    // Both flags must reach the item's context unchanged.
    options.jisCct = true;
    options.areaPercent = true;
    Summary(1);
    EXPECT_EQ(item.seen.scaleType, 0);
    EXPECT_EQ(item.seen.componentNames[0], "x");
    EXPECT_EQ(item.seen.componentNames[1], "y");
    EXPECT_TRUE(item.seen.jisCct);
    EXPECT_TRUE(item.seen.areaPercent);
    EXPECT_FALSE(item.seen.xyzForm);
    EXPECT_EQ(item.seen.diagram, &diagram);
    // Half the cross product of (G - R) and (B - R) in x, y.
    EXPECT_NEAR(item.seen.referenceArea, 0.1582, 1e-12);
    EXPECT_NEAR(item.seen.referenceTriangle.A().x, 0.67, 1e-12);
}

TEST_F(ChromaticityFigSummaryTest, AreaWithoutSummaryIsRefused)
{
    // A plain XYZ area has no summary: the call fails, leaves the text empty and posts one message
    // through the ports.
    diagram.areas[0].scaleType = kScaleXyz;
    renderer.SetScaleType(kScaleXyz);
    std::string text;
    EXPECT_FALSE(diagram.MakeSummaryText(renderer, text, options));
    EXPECT_TRUE(text.empty());
    EXPECT_EQ(ports.MessageTexts(), std::vector<std::string>{"This is not effective Coordinate"});
}

}  // namespace
}  // namespace Brisol
