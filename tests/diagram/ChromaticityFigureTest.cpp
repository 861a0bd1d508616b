/*
 * Exercises ChromaticityFigure's item list and its graph areas. For items it covers static-id
 * assignment, insertion, removal with clearing of references, sorting by orderIndex, lookup,
 * cloning and RGBW presets. For areas it covers insertion, removal with a fallback choice of
 * current area, default grids, init and CopyFrom. Small helpers build RGBW items, read back the id
 * order and area names, and check that every item's orderIndex equals its list position. Several
 * tests also check the messages the diagram posts through RecordingPorts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/StandardRgbSystem.h"
#include "core/StringTable.h"
#include "items/DifferencePlotData.h"
#include "items/OverlapPlotData.h"
#include "items/RGBW_Item.h"
#include "model/ChromaticityFigure.h"
#include "model/ColorPlotData.h"
#include "platform/RecordingPorts.h"

namespace Brisol {
namespace {

// An id of 0 is what the tests pass when they let AppendItem or InsertItem assign the lowest free
// id.
std::unique_ptr<RGBW_PlotData> NewItem(int staticId = 0)
{
    auto item = std::make_unique<RGBW_PlotData>();
    item->staticId = staticId;
    return item;
}

std::vector<int> Ids(const ChromaticityFigure& diagram)
{
    std::vector<int> ids;
    for (const auto& item : diagram.items) {
        ids.push_back(item->staticId);
    }
    return ids;
}

// Add, insert, remove and sort must all keep orderIndex equal to the index in items.
void ExpectOrderIsPosition(const ChromaticityFigure& diagram)
{
    for (std::size_t i = 0; i < diagram.items.size(); ++i) {
        EXPECT_EQ(diagram.items[i]->orderIndex, static_cast<int>(i));
    }
}

std::vector<std::string> AreaNames(const ChromaticityFigure& diagram)
{
    std::vector<std::string> names;
    for (const PlotScaleAndArea& area : diagram.areas) {
        names.push_back(area.name);
    }
    return names;
}

// A diagram with user areas of the given scale types in front of the defaults.
void AddUserAreas(ChromaticityFigure& diagram, const std::vector<ScaleType>& types)
{
    // InsertGraphArea places its copy at the front, so inserting in reverse leaves the types in
    // the given order. For example {Lab, Uv, HsvCone} gives Lab, Uv, HsvCone, then the three
    // defaults.
    for (auto type = types.rbegin(); type != types.rend(); ++type) {
        diagram.InsertGraphArea();
        // The copy inherits the current area's settings; only its scale type is overwritten.
        diagram.areas.front().scaleType = *type;
    }
}

TEST(ChromaticityFigure, NewDiagramHasTheDefaults)
{
    const ChromaticityFigure diagram;
    EXPECT_EQ(AreaNames(diagram), (std::vector<std::string>{"CIE1931 XYZ", "CIE1960 UCS", "CIE1976 UCS"}));
    EXPECT_EQ(diagram.currentArea, 0);
    EXPECT_TRUE(diagram.items.empty());
    EXPECT_EQ(diagram.elementSize, 2);
    EXPECT_EQ(diagram.fineGridStep, 0.05);
    EXPECT_EQ(diagram.fontStyle.faceName, "Arial");
    EXPECT_FALSE(diagram.modified);
    EXPECT_TRUE(diagram.geometryStale);

    // Per default area: xMax, yMax and referenceSize. The spaces rows hold extraSpace for the four
    // sides.
    const double ranges[3][3] = {{0.75, 0.85, 530}, {0.65, 0.4, 720}, {0.65, 0.6, 600}};
    const double spaces[3][4] = {{1.0, 1.0, 1.0, 1.0}, {0.78, 1.0, 1.0, 0.78}, {1.0, 1.0, 1.0, 1.0}};
    for (int i = 0; i < 3; ++i) {
        const PlotScaleAndArea& area = diagram.areas[static_cast<std::size_t>(i)];
        EXPECT_EQ(area.scaleType, i);
        EXPECT_EQ(area.xMax, ranges[i][0]);
        EXPECT_EQ(area.yMax, ranges[i][1]);
        EXPECT_EQ(area.referenceSize, static_cast<int>(ranges[i][2]));
        EXPECT_EQ(area.xGrid.subDivisions, 2);
        EXPECT_EQ(area.yGrid.subDivisions, 2);
        EXPECT_EQ(area.sizeFactor1, 1.5);
        EXPECT_EQ(area.sizeFactor3, 1.5);
        EXPECT_EQ(area.linePattern, 1.2);
        for (int side = 0; side < 4; ++side) {
            EXPECT_DOUBLE_EQ(area.extraSpace[static_cast<std::size_t>(side)], spaces[i][side]) << i << " " << side;
        }
    }
}

TEST(ChromaticityFigure, NewItemsTakeTheLowestFreeId)
{
    ChromaticityFigure diagram;
    for (int id : {1, 2, 4}) {
        // Passing false keeps the given ids 1, 2 and 4, so the assigned item that follows fills
        // the gap with 3.
        ASSERT_TRUE(diagram.AppendItem(NewItem(id), false));
    }
    ASSERT_TRUE(diagram.AppendItem(NewItem(), true));
    EXPECT_EQ(Ids(diagram), (std::vector<int>{1, 2, 4, 3}));
    // Removing index 0 frees id 1, which the next assigned item then takes.
    ASSERT_TRUE(diagram.RemoveItem(0));
    ASSERT_TRUE(diagram.AppendItem(NewItem(), true));
    EXPECT_EQ(Ids(diagram), (std::vector<int>{2, 4, 3, 1}));
    ExpectOrderIsPosition(diagram);
    EXPECT_TRUE(diagram.modified);
}

TEST(ChromaticityFigure, AnItemIsRefusedWhenEveryIdIsTaken)
{
    RecordingPorts ports;
    ChromaticityFigure diagram;
    // Every id from 1 to kMaxStaticId is taken, so no new id can be found.
    for (int id = 1; id <= ChromaticityFigure::kMaxStaticId; ++id) {
        diagram.items.push_back(std::make_unique<ColorPlotData>());  // a light item
        diagram.items.back()->staticId = id;
    }
    EXPECT_FALSE(diagram.AppendItem(NewItem(), true));
    EXPECT_FALSE(diagram.InsertItem(NewItem(), 0));
    EXPECT_EQ(diagram.items.size(), static_cast<std::size_t>(ChromaticityFigure::kMaxStaticId));
    const std::string overflow = "Data Number overflow !! : SetColorDataID:ChromaticityFigure ";
    const std::string failed = "Faile in Data-ID setting process.  Exit This task";
    // Each refused call posts two messages, the overflow first and then the failure.
    const std::vector<std::string> expected{overflow, failed, overflow, failed};
    EXPECT_EQ(ports.MessageTexts(), expected);
}

TEST(ChromaticityFigure, InsertPlacesTheItemAndAnswersTrue)
{
    ChromaticityFigure diagram;
    // An empty list accepts any position. Later inserts get ids 1, 2, 3, 4 and land at the end,
    // front and index 2, giving 3, 1, 4, 2.
    EXPECT_TRUE(diagram.InsertItem(NewItem(), 5));  // any position on an empty list
    EXPECT_TRUE(diagram.InsertItem(NewItem(), 1));  // at the end
    EXPECT_TRUE(diagram.InsertItem(NewItem(), 0));  // in front
    EXPECT_TRUE(diagram.InsertItem(NewItem(), 2));
    EXPECT_EQ(Ids(diagram), (std::vector<int>{3, 1, 4, 2}));
    ExpectOrderIsPosition(diagram);
    // Negative positions and positions past the size (5 with four items) are refused and leave the
    // list unchanged.
    EXPECT_FALSE(diagram.InsertItem(NewItem(), -1));
    EXPECT_FALSE(diagram.InsertItem(NewItem(), 5));
    EXPECT_EQ(diagram.items.size(), 4U);
}

TEST(ChromaticityFigure, RemovalsKeepOrderAndRefuseBadInput)
{
    ChromaticityFigure diagram;
    for (int i = 0; i < 5; ++i) {
        diagram.AppendItem(NewItem(), true);
    }
    // Index 5 equals the item count and is refused like -1.
    EXPECT_FALSE(diagram.RemoveItem(5));
    EXPECT_FALSE(diagram.RemoveItem(-1));

    SelectNumberList none(5);
    // A list with no flags set removes nothing and answers false.
    EXPECT_FALSE(diagram.RemoveSelectedItems(none));
    SelectNumberList some(5);
    some.SetFlag(1, 1);
    some.SetFlag(3, 1);
    // Flags at 1 and 3 remove ids 2 and 4, leaving 1, 3, 5.
    EXPECT_TRUE(diagram.RemoveSelectedItems(some));
    EXPECT_EQ(Ids(diagram), (std::vector<int>{1, 3, 5}));
    ExpectOrderIsPosition(diagram);

    SelectNumberList tooMany(5);
    for (int i = 0; i < 5; ++i) {
        tooMany.SetFlag(i, 1);
    }
    // A five-entry list against three items is refused and nothing is removed.
    EXPECT_FALSE(diagram.RemoveSelectedItems(tooMany));
    SelectNumberList all(3);
    for (int i = 0; i < 3; ++i) {
        all.SetFlag(i, 1);
    }
    EXPECT_TRUE(diagram.RemoveSelectedItems(all));
    EXPECT_TRUE(diagram.items.empty());
}

TEST(ChromaticityFigure, RemovingAnItemClearsTheReferencesToIt)
{
    ChromaticityFigure diagram;
    diagram.AppendItem(NewItem(1), false);
    diagram.AppendItem(NewItem(2), false);
    auto overlap = std::make_unique<Overlap_PlotData>();
    overlap->baseId = 1;
    overlap->targetId = 2;
    diagram.AppendItem(std::move(overlap), true);
    auto difference = std::make_unique<Difference_PlotData>();
    difference->referenceId = 2;
    difference->sampleId = 1;
    diagram.AppendItem(std::move(difference), true);
    // Removing id 2 resets targetId and referenceId, which named it, to -1. References to id 1 are
    // left as they are. The two plot items move to indices 1 and 2.
    ASSERT_TRUE(diagram.RemoveItem(1));  // the item with id 2
    const auto& o = static_cast<const Overlap_PlotData&>(*diagram.items[1]);
    const auto& d = static_cast<const Difference_PlotData&>(*diagram.items[2]);
    EXPECT_EQ(o.baseId, 1);
    EXPECT_EQ(o.targetId, -1);
    EXPECT_EQ(d.referenceId, -1);
    EXPECT_EQ(d.sampleId, 1);
}

TEST(ChromaticityFigure, SortFollowsTheOrderIndex)
{
    ChromaticityFigure diagram;
    // Sorting an empty list answers false.
    EXPECT_FALSE(diagram.SortItemsByOrder());
    for (int i = 0; i < 3; ++i) {
        diagram.AppendItem(NewItem(), true);
    }
    // Swapping the first and last orderIndex makes the sort reverse the ids 1, 2, 3.
    std::swap(diagram.items[0]->orderIndex, diagram.items[2]->orderIndex);
    EXPECT_TRUE(diagram.SortItemsByOrder());
    EXPECT_EQ(Ids(diagram), (std::vector<int>{3, 2, 1}));
}

TEST(ChromaticityFigure, InitFreesTheItemsItDrops)
{
    // Each language pass checks that the warning follows the UI language override.
    for (const auto& [language, message] :
         {std::pair{UiLanguage::English, "ChromaticityFigure::init() must be called with empty data"},
          std::pair{UiLanguage::Japanese, "ChromaticityFigure::init() は　データ空で呼ぶ必要があります"}}) {
        SetUiLanguageOverride(language);
        RecordingPorts ports;
        ChromaticityFigure diagram;
        diagram.AppendItem(NewItem(), true);
        diagram.elementSize = 3;
        // init is called with an item present: it posts the warning, drops the item and resets
        // elementSize to 2.
        diagram.init();
        EXPECT_TRUE(diagram.items.empty());
        EXPECT_EQ(diagram.elementSize, 2);
        EXPECT_EQ(ports.MessageTexts(), std::vector<std::string>{message});
    }
    // Clears the override so later tests see the default language.
    SetUiLanguageOverride(std::nullopt);
}

TEST(ChromaticityFigure, FindsRgbwItemsAndClonesByKind)
{
    ChromaticityFigure diagram;
    diagram.AppendItem(NewItem(7), false);
    diagram.items.back()->name = "seven";
    EXPECT_NE(diagram.FindRgbwItemById(7), nullptr);
    EXPECT_EQ(diagram.FindRgbwItemById(8), nullptr);
    // The clone is a separate copy of the first RGBW item and keeps its name.
    const auto clone = diagram.CloneFirstItemOfKind(ItemKind::Rgbw);
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->name, "seven");
    EXPECT_EQ(diagram.CloneFirstItemOfKind(ItemKind::Multipoint), nullptr);
}

TEST(ChromaticityFigure, RgbwPresetsTakeTheSetValues)
{
    ChromaticityFigure diagram;
    auto item = NewItem(1);
    item->name = "pairs";
    item->scaleType = kScaleXy;
    item->pairs[RGBW_PlotData::kRed] = {0.64, 0.33};
    item->pairs[RGBW_PlotData::kWhite] = {0.3127, 0.329};
    diagram.AppendItem(std::move(item), false);
    diagram.AppendItem(NewItem(2), false);  // nothing set
    // The vector starts with three entries and is resized to the one item that has values set.
    // Unset pairs read as 0.0, as green's x shows.
    std::vector<RgbwPreset> presets(3);
    diagram.CollectRgbwPresets(presets);
    ASSERT_EQ(presets.size(), 1U);
    EXPECT_EQ(presets[0].name, "pairs");
    EXPECT_EQ(presets[0].r.first, 0.64);
    EXPECT_EQ(presets[0].g.first, 0.0);
    EXPECT_EQ(presets[0].w.second, 0.329);
}

TEST(ChromaticityFigure, InsertingAnAreaCopiesTheCurrentOne)
{
    ChromaticityFigure diagram;
    diagram.areas[0].xMax = 0.5;
    // The current area, index 0 with xMax 0.5, is copied to the front. currentArea stays 0 and so
    // points at the copy.
    diagram.InsertGraphArea();
    ASSERT_EQ(diagram.AreaCount(), 4);
    EXPECT_EQ(diagram.currentArea, 0);
    const PlotScaleAndArea& area = diagram.areas[0];
    EXPECT_EQ(area.xMax, 0.5);
    // Only the prefix and the "_004" suffix of the generated name are checked; the characters
    // between are not.
    EXPECT_EQ(area.name.substr(0, 10), "GraphArea_");
    EXPECT_EQ(area.name.substr(13), "_004");
    EXPECT_EQ(diagram.areas[1].name, "CIE1931 XYZ");

    // A copy of a default area gets extra spaces 1 and 4 of 1.0.
    diagram.currentArea = 2;
    diagram.InsertGraphArea();
    EXPECT_EQ(diagram.areas[0].scaleType, kScaleUv);
    EXPECT_EQ(diagram.areas[0].extraSpace[PlotScaleAndArea::kLeft], 1.0);
    EXPECT_EQ(diagram.areas[0].extraSpace[PlotScaleAndArea::kBottom], 1.0);
}

TEST(ChromaticityFigure, RemovingTheCurrentAreaFallsBackByScaleType)
{
    struct Case {
        ScaleType removed;
        int expected;  // the current index after the removal
    };
    // Three user areas and the defaults, the middle user area removed: 5 areas left.
    for (const Case& c : {Case{kScaleUv, 3}, Case{kScaleXy, 2}, Case{kScaleUvPrime, 4}, Case{kScaleLab, 0}}) {
        ChromaticityFigure diagram;
        AddUserAreas(diagram, {kScaleLab, c.removed, kScaleHsvCone});
        diagram.currentArea = 1;
        diagram.RemoveCurrentGraphArea();
        EXPECT_EQ(diagram.AreaCount(), 5);
        EXPECT_EQ(diagram.currentArea, c.expected) << c.removed;
    }
    // Starting from the three defaults, the third removal leaves no area, the index -1 and no
    // current area.
    ChromaticityFigure small;
    small.RemoveCurrentGraphArea();
    small.RemoveCurrentGraphArea();
    EXPECT_EQ(small.currentArea, 0);
    small.RemoveCurrentGraphArea();
    EXPECT_EQ(small.currentArea, -1);
    EXPECT_EQ(small.GetCurrentGraphArea(), nullptr);
    small.RemoveCurrentGraphArea();  // nothing left: nothing happens
}

TEST(ChromaticityFigure, RemovingSelectedAreasFallsBackToADefault)
{
    ChromaticityFigure diagram;
    AddUserAreas(diagram, {kScaleLab, kScaleUv, kScaleHsvCone});
    diagram.currentArea = 0;
    SelectNumberList flags(6);
    flags.SetFlag(0, 1);
    flags.SetFlag(2, 1);
    // Flags 0 and 2 remove the Lab and HSV cone user areas. The current area was the removed Lab,
    // so it becomes the x,y default at index 1.
    EXPECT_TRUE(diagram.RemoveSelectedGraphAreas(flags));
    EXPECT_EQ(diagram.AreaCount(), 4);
    EXPECT_EQ(diagram.currentArea, 1);  // L*a*b* removed: the x,y default
    EXPECT_EQ(diagram.areas[0].scaleType, kScaleUv);

    // The current area survives at its new position.
    SelectNumberList first(4);
    first.SetFlag(0, 1);
    diagram.currentArea = 2;
    // Removing index 0 while index 2 is current moves the current index to 1.
    EXPECT_TRUE(diagram.RemoveSelectedGraphAreas(first));
    EXPECT_EQ(diagram.currentArea, 1);
    // A three-entry list with no flags set removes nothing and answers false.
    EXPECT_FALSE(diagram.RemoveSelectedGraphAreas(SelectNumberList(3)));
}

TEST(ChromaticityFigure, CurrentAreaQueriesGuardTheIndex)
{
    RecordingPorts ports;
    ChromaticityFigure diagram;
    diagram.currentArea = -1;
    // An index of -1, or of 3 with three areas, returns the first area instead and posts the
    // matching message.
    EXPECT_EQ(diagram.GetCurrentGraphArea(), &diagram.areas[0]);
    diagram.currentArea = 3;
    EXPECT_EQ(diagram.GetCurrentGraphArea(), &diagram.areas[0]);
    EXPECT_EQ(ports.MessageTexts(), (std::vector<std::string>{" Not init  plotForm ", " Over area plotForm "}));
}

TEST(ChromaticityFigure, DefaultAreaGridNeedsThreeAreas)
{
    ChromaticityFigure diagram;
    // All three areas take the given settings, including sizeFactor1 0.82 and linePattern 1.0.
    EXPECT_TRUE(diagram.SetDefaultAreaGrid(false, true, 10, 0));
    for (const PlotScaleAndArea& area : diagram.areas) {
        EXPECT_FALSE(area.xGrid.mainGrid);
        EXPECT_EQ(area.yGrid.subDivisions, 10);
        EXPECT_EQ(area.sizeFactor1, 0.82);
        EXPECT_EQ(area.linePattern, 1.0);
    }
    diagram.RemoveCurrentGraphArea();
    diagram.areas[0].xGrid.subDivisions = 4;
    // With only two areas left the call is refused and leaves the areas untouched.
    EXPECT_FALSE(diagram.SetDefaultAreaGrid(true, true, 2, 2));
    EXPECT_EQ(diagram.areas[0].xGrid.subDivisions, 4);
}

TEST(ChromaticityFigure, CopyClonesAndKeepsTheIndexInRange)
{
    ChromaticityFigure source;
    source.AppendItem(NewItem(), true);
    source.items[0]->name = "first";
    AddUserAreas(source, {kScaleLab});
    source.currentArea = 1;
    source.elementSize = 3;
    source.filePath = "a.vkd";
    source.summaryMode = 1;

    ChromaticityFigure copy;
    // Items are cloned into new objects, while areas, currentArea, elementSize and filePath are
    // copied. summaryMode comes out as 0, not the source's 1.
    copy.CopyFrom(source);
    ASSERT_EQ(copy.items.size(), 1U);
    EXPECT_NE(copy.items[0].get(), source.items[0].get());
    EXPECT_EQ(copy.items[0]->name, "first");
    EXPECT_EQ(copy.AreaCount(), 4);
    EXPECT_EQ(copy.areas[0].scaleType, kScaleLab);
    EXPECT_EQ(copy.currentArea, 1);
    EXPECT_EQ(copy.elementSize, 3);
    EXPECT_EQ(copy.filePath, "a.vkd");
    EXPECT_EQ(copy.summaryMode, 0);

    // A source index of 9 lies outside the four areas, so the copy's index is reset to 0.
    source.currentArea = 9;
    copy.CopyFrom(source);
    EXPECT_EQ(copy.currentArea, 0);
}

}  // namespace
}  // namespace Brisol
