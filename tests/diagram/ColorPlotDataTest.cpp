/*
 * Checks the base plotted item: its defaults, preparation, copying, color-system set-up and the
 * table that decides which parts an item may draw in a given output system. ReferringItem makes an
 * item prepare the items it names one nesting level deeper, which exercises the nesting limit of
 * the base Prepare. It also keeps a settable kind, so the plottability checks can pose as any item
 * kind. The fixture's renderer and diagram come from RecordingRendererTest, and Add puts owned
 * items into that diagram.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "core/ColorSystemExchange.h"
#include "core/QoTextFile.h"
#include "model/ColorPlotData.h"
#include "model/PointChromaData.h"
#include "tests/diagram/RecordingRendererSupport.h"

namespace Brisol {
namespace {

// An item that takes its values from other items: it prepares each of them first, one level deeper.
class ReferringItem final : public ColorPlotData {
public:
    // The base preparation runs first, and its failures are logged in baseFailures. Each
    // referenced id is then looked up and prepared at nesting + 1. A missing id or a failed
    // reference sets "reference failed" and stops the loop.
    bool Prepare(GraphBitmap& renderer, ChromaticityFigure& diagram, int nesting, bool force) override
    {
        if (!ColorPlotData::Prepare(renderer, diagram, nesting, force)) {
            baseFailures.push_back(errorText);
            return false;
        }
        for (const int id : references) {
            ColorPlotData* source = diagram.FindItemById(id);
            if (source == nullptr || !source->Prepare(renderer, diagram, nesting + 1, force)) {
                errorText = "reference failed";
                return false;
            }
        }
        return true;
    }
    ItemKind GetKind() const override { return kind; }

    std::vector<int> references;
    std::vector<std::string> baseFailures;  // error texts of the failed base preparations
    // Overlap is the default kind, so ReferringItem answers a real kind unless a test sets
    // another.
    ItemKind kind = ItemKind::Overlap;
};

class ColorPlotDataTest : public test::RecordingRendererTest {
protected:
    // The returned reference points to the heap object owned by the unique_ptr, so it stays valid
    // when later push_backs move the vector's storage.
    ReferringItem& Add(int id, std::vector<int> references)
    {
        auto item = std::make_unique<ReferringItem>();
        item->staticId = id;
        item->references = std::move(references);
        ReferringItem& kept = *item;
        diagram.items.push_back(std::move(item));
        return kept;
    }

};

TEST_F(ColorPlotDataTest, NewBaseItemAnswersTheBaseDefaults)
{
    ColorPlotData item;
    EXPECT_EQ(item.GetKind(), ItemKind::Base);
    EXPECT_EQ(item.GetKindName(), nullptr);
    // A base item answers its defaults: no kind name, no summary names (-1, vector untouched), no
    // clone, zero mark margin, and a ReadBody that refuses even a point end word.
    EXPECT_EQ(item.GetFreeBlueLevel(), 225);
    std::vector<std::string> names;
    EXPECT_EQ(item.GetSummaryItemNames(names), -1);
    EXPECT_TRUE(names.empty());
    EXPECT_EQ(item.GetMarkMargin(renderer), 0);
    EXPECT_EQ(item.Clone(), nullptr);
    EXPECT_TRUE(item.ClearInput());
    QoTextFile file("POINT_END\n", QoTextFile::kMemoryText);
    EXPECT_FALSE(item.ReadBody(file));
    EXPECT_EQ(item.significantDigits, 14);
    EXPECT_EQ(item.scaleType, 3);
    EXPECT_EQ(item.workingScaleType, 3);
    EXPECT_EQ(item.name, "-");
    EXPECT_TRUE(item.plot);
    EXPECT_FALSE(item.legend);
    // Of the four summary flags only 1 and 2 start selected.
    ASSERT_EQ(item.summaryFlags.Count(), 4);
    EXPECT_FALSE(item.summaryFlags.IsSelected(0));
    EXPECT_TRUE(item.summaryFlags.IsSelected(1));
    EXPECT_TRUE(item.summaryFlags.IsSelected(2));
    EXPECT_FALSE(item.summaryFlags.IsSelected(3));
    item.staticId = 7;
    // SetDefaults also resets the id, to 0.
    item.SetDefaults();
    EXPECT_EQ(item.staticId, 0);
}

TEST_F(ColorPlotDataTest, PreparationBuildsTheNumberFormatAndSetsTheCanDrawFlags)
{
    ColorPlotData item;
    item.errorText = "old";
    // Preparation takes its digit count from the diagram: 8 there becomes the format "%.8g" on the
    // item. It also clears old error text and sets all three can-draw flags.
    diagram.significantDigits = 8;
    ASSERT_TRUE(item.Prepare(renderer, diagram, 0, true));
    EXPECT_EQ(item.numberFormat, "%.8g");
    EXPECT_EQ(item.significantDigits, 8);
    EXPECT_TRUE(item.errorText.empty());
    EXPECT_TRUE(item.canDrawMarks && item.canDrawLines && item.canPaintArea);
}

TEST_F(ColorPlotDataTest, TwoItemsReferringToEachOtherFailAtTheTwentyFirstLevel)
{
    // Items 1 and 2 name each other. Item 1 is prepared at the even levels 0, 2, ..., 20 and item
    // 2 at the odd ones, so item 2 reaches level 21 and fails in the base Prepare. Each level
    // above it then fails with "reference failed".
    ReferringItem& first = Add(1, {2});
    ReferringItem& second = Add(2, {1});
    EXPECT_FALSE(first.Prepare(renderer, diagram, 0, true));
    // Levels 0 .. 20 pass; the item prepared at level 21 (the second, as levels alternate) fails.
    EXPECT_EQ(second.baseFailures, std::vector<std::string>{"initial item count overflow 21"});
    EXPECT_TRUE(first.baseFailures.empty());
    EXPECT_EQ(first.errorText, "reference failed");

    ColorPlotData alone;
    // The limit lies between 20 and 21, and the error text names the level that overflowed.
    EXPECT_TRUE(alone.Prepare(renderer, diagram, 20, true));
    EXPECT_FALSE(alone.Prepare(renderer, diagram, 21, true));
    EXPECT_EQ(alone.errorText, "initial item count overflow 21");
}

TEST_F(ColorPlotDataTest, DeepBalancedTreesAndLongChainsOfValidReferencesPrepare)
{
    // Seven overlaps in a balanced tree over eight leaves: every item is prepared once per path,
    // and the depth never exceeds 3.
    for (int id = 1; id <= 7; ++id) {
        // Item id refers to 2·id and 2·id + 1. Items 2–3 sit at level 1, 4–7 at 2 and the leaves
        // 8–15 at 3, well below the limit even though shared paths prepare items again.
        Add(id, {2 * id, 2 * id + 1});
    }
    for (int id = 8; id <= 15; ++id) {
        Add(id, {});
    }
    EXPECT_TRUE(diagram.items[0]->Prepare(renderer, diagram, 0, true));

    // A chain of 21 items reaches depth 20: still valid.
    ChromaticityFigure chain;
    // Item id is prepared at level id - 1, so the last of the 21 items sits at level 20, the
    // deepest allowed.
    for (int id = 1; id <= 21; ++id) {
        auto item = std::make_unique<ReferringItem>();
        item->staticId = id;
        if (id < 21) {
            item->references = {id + 1};
        }
        chain.items.push_back(std::move(item));
    }
    EXPECT_TRUE(chain.items[0]->Prepare(renderer, chain, 0, true));
}

TEST_F(ColorPlotDataTest, ApplyNumberFormatReplacesEveryDefaultFormat)
{
    ColorPlotData item;
    diagram.significantDigits = 8;
    ASSERT_TRUE(item.Prepare(renderer, diagram, 0, true));
    // Every "%.15g" becomes the prepared "%.8g", including two that touch, while %d and %.15f
    // stay. Text without the default format, and the empty string, come back unchanged.
    EXPECT_EQ(item.ApplyNumberFormat("x=%.15g\ty=%.15g %d %.15f\n"), "x=%.8g\ty=%.8g %d %.15f\n");
    EXPECT_EQ(item.ApplyNumberFormat("no format here"), "no format here");
    EXPECT_EQ(item.ApplyNumberFormat(""), "");
    EXPECT_EQ(item.ApplyNumberFormat("%.15g%.15g"), "%.8g%.8g");
}

TEST_F(ColorPlotDataTest, CopyTakesTheBaseFieldsButNotThePreparationState)
{
    // The source is prepared with 6 digits, so the copy shows whether the digit count is carried
    // over while the format string and converter are not.
    ColorPlotData source;
    diagram.significantDigits = 6;
    ASSERT_TRUE(source.Prepare(renderer, diagram, 0, true));
    source.staticId = 12;
    source.name = "name";
    source.legendText = "legend";
    source.geometryKept = true;
    source.scaleType = 5;
    source.workingScaleType = 5;
    source.dominantWhiteX = 0.31;
    source.relativeBase.fixedLightness = 70.0;
    source.summaryFlags.SetFlag(3, 1);
    ColorPlotData copy;
    copy.CopyFrom(source);
    EXPECT_EQ(copy.staticId, 12);
    EXPECT_EQ(copy.name, "name");
    EXPECT_EQ(copy.legendText, "legend");
    EXPECT_EQ(copy.significantDigits, 6);
    EXPECT_EQ(copy.workingScaleType, 5);
    EXPECT_EQ(copy.dominantWhiteX, 0.31);
    EXPECT_EQ(copy.relativeBase.fixedLightness, 70.0);
    EXPECT_TRUE(copy.summaryFlags.IsSelected(3));
    EXPECT_FALSE(copy.geometryKept);
    EXPECT_TRUE(copy.numberFormat.empty());
    EXPECT_EQ(copy.converter, nullptr);
    // Copying an item onto itself keeps its fields.
    copy.CopyFrom(copy);
    EXPECT_EQ(copy.name, "name");
}

// An L*a*b* item whose base white is stored: its working engine takes L*a*b* values through its own
// base engine into the x,y area.
std::unique_ptr<PointChromaData> MakeLabItem()
{
    // Scale type 5 with a stored L*a*b* base white, given as XYZ, lets the item convert with its
    // own base engine.
    auto item = std::make_unique<PointChromaData>();
    item->scaleType = 5;
    item->workingScaleType = 5;
    item->relativeBase.labBaseKind = RelativeSystemBase::kLabDval;
    item->relativeBase.whiteX = 0.95047;
    item->relativeBase.whiteY = 1.0;
    item->relativeBase.whiteZ = 1.08883;
    return item;
}

TEST_F(ColorPlotDataTest, SetUpLinksTheItemsOwnBaseEngineAndLeavesTheRenderersAlone)
{
    auto item = MakeLabItem();
    // Set-up gives the item a converter and links its engine's input side to its own baseEngine.
    // The renderer's engine keeps its own input side.
    ASSERT_TRUE(item->SetupColorSystem(renderer, diagram, 0));
    EXPECT_NE(item->converter, nullptr);
    EXPECT_EQ(item->engine.InputSide(), &item->baseEngine);
    EXPECT_TRUE(renderer.Engine().IsOwnInputSide());
    // L* 100, a* 0, b* 0 is the white: x,y of D65.
    const ColorTriple white = item->engine.Convert(100.0, 0.0, 0.0);
    EXPECT_NEAR(white.first, 0.3127, 1e-4);
    EXPECT_NEAR(white.second, 0.3290, 1e-4);
}

TEST_F(ColorPlotDataTest, ACloneConvertsAfterTheOriginalIsFreed)
{
    auto item = MakeLabItem();
    ASSERT_TRUE(item->SetupColorSystem(renderer, diagram, 0));
    // After the original is freed, the clone's engines still own their input sides, and a new
    // set-up links the clone's engine to the clone's own baseEngine.
    std::unique_ptr<ColorPlotData> clone = item->Clone();
    const auto* copy = dynamic_cast<PointChromaData*>(clone.get());
    ASSERT_NE(copy, nullptr);
    item.reset();
    // The copy's engines are its own: nothing points into the freed item.
    EXPECT_TRUE(copy->engine.IsOwnInputSide());
    EXPECT_TRUE(copy->baseEngine.IsOwnInputSide());
    ASSERT_TRUE(clone->SetupColorSystem(renderer, diagram, 0));
    EXPECT_EQ(clone->engine.InputSide(), &clone->baseEngine);
    const ColorTriple white = clone->engine.Convert(100.0, 0.0, 0.0);
    EXPECT_NEAR(white.first, 0.3127, 1e-4);

    // A whole diagram copied item by item (as the undo ring copies it), the original freed.
    auto original = std::make_unique<ChromaticityFigure>();
    original->items.push_back(MakeLabItem());
    ASSERT_TRUE(original->items[0]->SetupColorSystem(renderer, *original, 0));
    ChromaticityFigure copyDiagram;
    for (const auto& source : original->items) {
        // Each item is copied with Clone into a second diagram; the copy must convert to finite
        // values before its own set-up and give D65's y after it.
        copyDiagram.items.push_back(source->Clone());
    }
    original.reset();
    ColorPlotData& copied = *copyDiagram.items[0];
    const ColorTriple again = copied.engine.Convert(100.0, 0.0, 0.0);  // before any new set-up
    EXPECT_TRUE(std::isfinite(again.first));
    ASSERT_TRUE(copied.SetupColorSystem(renderer, copyDiagram, 0));
    EXPECT_NEAR(copied.engine.Convert(100.0, 0.0, 0.0).second, 0.3290, 1e-4);
}

TEST_F(ColorPlotDataTest, ExcludedBasesConvertOnlyIntoTheirOwnSystem)
{
    PointChromaData lab;
    lab.workingScaleType = 5;
    lab.relativeBase.labBaseKind = RelativeSystemBase::kLabExclude;
    // An excluded L*a*b* base refuses set-up for output type 0 but succeeds for type 5. The engine
    // then keeps its own input side and holds a white.
    EXPECT_FALSE(lab.SetupColorSystem(renderer, diagram, 0));
    ASSERT_TRUE(lab.SetupColorSystem(renderer, diagram, 5));
    EXPECT_TRUE(lab.engine.IsOwnInputSide());
    EXPECT_TRUE(lab.engine.HasWhite());

    PointChromaData hsv;
    hsv.workingScaleType = 9;
    hsv.relativeBase.hsvBaseKind = RelativeSystemBase::kHsvExclude;
    // An excluded HSV base sets up for type 9 and gives the engine an RGB system.
    ASSERT_TRUE(hsv.SetupColorSystem(renderer, diagram, 9));
    EXPECT_TRUE(hsv.engine.HasRgbSystem());
}

// One table row: the item kind, the item's working scale type, the renderer's output type and
// legend-sample mode, then the expected CheckPlottable answer and the three can-draw flags it
// should leave.
struct PlottableCase {
    ItemKind kind;
    int workingType;
    int outputType;
    bool legendSample;
    bool answer;
    bool marks;
    bool lines;
    bool area;
};

TEST_F(ColorPlotDataTest, PlottabilityFollowsTheKindAndTheOutputSystem)
{
    const PlottableCase cases[] = {
        // An XYZ item in an L*a*b* area: the Multipoint kind draws everything, Color Difference no area.
        {ItemKind::Multipoint, 3, 5, false, true, true, true, true},
        {ItemKind::ColorDifference, 3, 5, false, true, true, true, false},
        // A 2-D item in L*a*b*: Multipoint paints only its area, Color Difference nothing.
        {ItemKind::Multipoint, 0, 5, false, true, false, false, true},
        {ItemKind::ColorDifference, 0, 5, false, false, false, false, false},
        {ItemKind::SpectrumLocus, 0, 5, false, false, false, false, false},
        {ItemKind::RgbwExtend, 0, 6, false, true, true, true, true},
        {ItemKind::Rgbw, 0, 5, false, false, false, false, false},
        {ItemKind::Rgbw, 3, 5, false, true, true, false, false},
        {ItemKind::NumericLabel, 3, 5, false, false, false, false, false},
        // HSV areas need an RGB system on the item's engine.
        {ItemKind::Multipoint, 3, 9, false, false, false, false, false},
        // Other areas, and the legend samples, draw everything.
        {ItemKind::Multipoint, 0, 0, false, true, true, true, true},
        {ItemKind::ColorDifference, 0, 5, true, true, true, true, true},
    };
    for (const PlottableCase& c : cases) {
        // A fresh ReferringItem per row, so flags from an earlier row cannot carry over.
        ReferringItem item;
        item.kind = c.kind;
        item.workingScaleType = c.workingType;
        renderer.SetOutputScaleType(c.outputType);
        renderer.SetLegendSampleMode(c.legendSample);
        SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(c.kind) << " from " << c.workingType
                                        << " to " << c.outputType);
        // The answer is not just all three flags: Rgbw from type 3 to 5 answers true with marks
        // and lines but no area.
        EXPECT_EQ(item.CheckPlottable(renderer), c.answer);
        EXPECT_EQ(item.canDrawMarks, c.marks);
        EXPECT_EQ(item.canDrawLines, c.lines);
        EXPECT_EQ(item.canPaintArea, c.area);
    }
}

TEST_F(ColorPlotDataTest, TwoDimensionalItemsWithoutAGainFunctionDrawOnlyOnChromaticityPlanes)
{
    // Without a gain function, a 2-D Multipoint item (working type 0) draws only on the listed
    // planes. Unlike the table row with the default renderer, it answers false for output type 5.
    renderer.Engine().SetGainFunction(nullptr);
    ReferringItem item;
    item.kind = ItemKind::Multipoint;
    item.workingScaleType = 0;
    for (const int type : {0, 1, 2, 10, 11, 15, 16, 20}) {
        renderer.SetOutputScaleType(type);
        EXPECT_TRUE(item.CheckPlottable(renderer)) << type;
    }
    for (const int type : {3, 4, 5, 7}) {
        renderer.SetOutputScaleType(type);
        EXPECT_FALSE(item.CheckPlottable(renderer)) << type;
    }
}

}  // namespace
}  // namespace Brisol
