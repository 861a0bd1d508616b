/*
 * Tests ChromaticityFigure::ImportFrom, which copies the chosen items and areas of one diagram
 * into another. The fixture resets the target to two Multipoint items, ids 1 and 2, plus the
 * default areas, with its modified and geometry flags cleared. Import turns index lists into
 * SelectNumberList flags sized to the source. The tests check that copies go in front in source
 * order and get fresh ids, that references such as overlap bases and targets, difference pairs,
 * extend sources, bundle members and relative bases are moved onto the copies or set to -1, and
 * that refusals change nothing. The diagram, the ports and the renderer come from
 * MultipointFixture.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "MultipointTestSupport.h"
#include "items/DifferencePlotData.h"
#include "items/ExtendPlotItem.h"
#include "items/MultipointBundling.h"
#include "items/OverlapPlotData.h"
#include "items/RGBW_Item.h"
#include "model/ChromaticityFigure.h"
#include "model/ColorPlotData.h"
#include "platform/RecordingPorts.h"

namespace Brisol::testing_multipoint {
namespace {

SelectNumberList Flags(int count, std::initializer_list<int> selected)
{
    // The list has one flag per source entry, and each selected index is set to 1.
    SelectNumberList flags(count);
    for (const int index : selected) {
        flags.SetFlag(index, 1);
    }
    return flags;
}

// Adds the item under a new static id with `name`; answers the id.
int Add(ChromaticityFigure& diagram, std::unique_ptr<ColorPlotData> item, const std::string& name)
{
    item->name = name;
    EXPECT_TRUE(diagram.AppendItem(std::move(item), true));
    // AppendItem adds at the back, so back() is the item just added, now carrying its new id.
    return diagram.items.back()->staticId;
}

std::vector<std::string> Names(const ChromaticityFigure& diagram)
{
    std::vector<std::string> names;
    for (const auto& item : diagram.items) {
        names.push_back(item->name);
    }
    return names;
}

std::vector<int> Ids(const ChromaticityFigure& diagram)
{
    std::vector<int> ids;
    for (const auto& item : diagram.items) {
        ids.push_back(item->staticId);
    }
    return ids;
}

// The names of the items that the item's references name in `diagram` ("?" for none).
std::vector<std::string> ReferredNames(ChromaticityFigure& diagram, ColorPlotData& item)
{
    std::vector<std::string> names;
    // ItemReferences gives a pointer to each id the item refers to, in a fixed order that the
    // expected name lists below follow.
    for (const int* id : item.ItemReferences()) {
        const ColorPlotData* referred = diagram.FindItemById(*id);
        // An id that names no item, such as -1, shows as "?".
        names.push_back(referred != nullptr ? referred->name : "?");
    }
    return names;
}

class ImportTest : public MultipointFixture {
protected:
    void SetUp() override
    {
        MultipointFixture::SetUp();
        // The fixture's own setup runs first, and then the target gets its known starting state.
        ResetTarget();
    }

    // The diagram imported into: two items with ids 1 and 2, the default areas, nothing modified.
    void ResetTarget()
    {
        // Items and areas are both cleared and the defaults rebuilt, so each case starts from
        // three areas with area 0 current.
        diagram.FreeItems();
        diagram.areas.clear();
        diagram.BuildDefaultGraphAreas();
        diagram.currentArea = 0;
        Add(diagram, std::make_unique<Multipoint_PlotData>(), "old 1");
        Add(diagram, std::make_unique<Multipoint_PlotData>(), "old 2");
        // The flags are cleared, and geometryKept is set on every item, so a test can see which
        // ones the import changes.
        diagram.modified = false;
        diagram.geometryStale = false;
        for (const auto& item : diagram.items) {
            item->geometryKept = true;
        }
    }

    bool Import(std::initializer_list<int> items, std::initializer_list<int> areas, bool withReferences)
    {
        // The flag counts always match the source sizes; the refusal test passes wrong counts
        // directly.
        return diagram.ImportFrom(source, Flags(static_cast<int>(source.items.size()), items),
                                  Flags(source.AreaCount(), areas), withReferences);
    }

    ColorPlotData& Named(const std::string& name)
    {
        for (const auto& item : diagram.items) {
            if (item->name == name) {
                return *item;
            }
        }
        // ADD_FAILURE lets the test go on, so the front item is returned as a usable reference.
        ADD_FAILURE() << "no item " << name;
        return *diagram.items.front();
    }

    ChromaticityFigure source;
};

TEST_F(ImportTest, CopiesStandInFrontInSourceOrderWithIdsGivenFromTheLast)
{
    Add(source, std::make_unique<Multipoint_PlotData>(), "first");
    Add(source, std::make_unique<RGBW_PlotData>(), "second");
    Add(source, std::make_unique<Multipoint_PlotData>(), "not chosen");
    ASSERT_TRUE(Import({0, 1}, {}, true));
    EXPECT_EQ(Names(diagram), (std::vector<std::string>{"first", "second", "old 1", "old 2"}));
    // The target's highest id is 2. Ids are handed out from the last copy up: "second" gets 3 and
    // "first" gets 4.
    EXPECT_EQ(Ids(diagram), (std::vector<int>{4, 3, 1, 2}));
    EXPECT_EQ(diagram.items[1]->GetKind(), ItemKind::Rgbw);
    for (std::size_t i = 0; i < diagram.items.size(); ++i) {
        EXPECT_EQ(diagram.items[i]->orderIndex, static_cast<int>(i));
        EXPECT_FALSE(diagram.items[i]->geometryKept);
    }
    EXPECT_TRUE(diagram.modified);
    EXPECT_TRUE(diagram.geometryStale);
    EXPECT_EQ(diagram.AreaCount(), 3);
    EXPECT_TRUE(ports.MessageTexts().empty());
}

TEST_F(ImportTest, OverlapAloneBringsItsBaseAndTargetUnderTheirNewIds)
{
    const int base = Add(source, std::make_unique<Multipoint_PlotData>(), "base");
    Add(source, std::make_unique<Multipoint_PlotData>(), "unrelated");
    const int target = Add(source, std::make_unique<Multipoint_PlotData>(), "target");
    auto overlap = std::make_unique<Overlap_PlotData>();
    overlap->baseId = base;
    overlap->targetId = target;
    Add(source, std::move(overlap), "overlap");
    ASSERT_TRUE(Import({3}, {}, true));
    EXPECT_EQ(Names(diagram), (std::vector<std::string>{"base", "target", "overlap", "old 1", "old 2"}));
    // Three copies take ids 3, 4 and 5 from the last one up, so overlap is 3, target is 4 and base
    // is 5, and the copy's references are rewritten to 5 and 4.
    EXPECT_EQ(Ids(diagram), (std::vector<int>{5, 4, 3, 1, 2}));
    auto& copy = dynamic_cast<Overlap_PlotData&>(Named("overlap"));
    EXPECT_EQ(copy.baseId, 5);
    EXPECT_EQ(copy.targetId, 4);
}

// Every kind that refers to other items, chosen alone: with references the copies it refers to
// come along under new ids; without, its references become -1 and never name the old items 1 and 2.
TEST_F(ImportTest, EveryReferringKindWithAndWithoutItsReferences)
{
    const int m1 = Add(source, std::make_unique<Multipoint_PlotData>(), "m1");
    const int m2 = Add(source, std::make_unique<Multipoint_PlotData>(), "m2");
    const int rgbw = Add(source, std::make_unique<RGBW_PlotData>(), "rgbw");
    auto difference = std::make_unique<Difference_PlotData>();
    difference->referenceId = m1;
    difference->sampleId = m2;
    Add(source, std::move(difference), "difference");
    auto multiExtend = std::make_unique<Multi_ExtendData>();
    multiExtend->sourceId = m2;
    Add(source, std::move(multiExtend), "multi extend");
    auto rgbwExtend = std::make_unique<RGBW_ExtendData>();
    rgbwExtend->sourceId = rgbw;
    Add(source, std::move(rgbwExtend), "rgbw extend");
    auto rgbwReferring = std::make_unique<RGBW_PlotData>();
    rgbwReferring->referenceId = m1;
    Add(source, std::move(rgbwReferring), "rgbw referring");
    auto bundle = std::make_unique<MultipointBundle>();
    bundle->memberIds = {m2, m1};
    Add(source, std::move(bundle), "bundle");
    auto oneItem = std::make_unique<Difference_PlotData>();
    oneItem->oneItem = true;
    oneItem->referenceId = m2;
    oneItem->sampleId = m1;  // not used in one-item mode: not brought along
    Add(source, std::move(oneItem), "one item");
    auto spectrum = std::make_unique<Multipoint_PlotData>();
    spectrum->scaleType = kScaleSpectrum;
    spectrum->relativeBase.spectrumItem = m1;
    Add(source, std::move(spectrum), "spectrum");

    struct Case {
        std::string chosen;
        std::vector<std::string> referred;
        std::size_t brought;
    };
    // `referred` lists the names in ItemReferences order. `brought` counts the chosen item plus
    // its copied references. The rgbw extend's first reference names no item, so it reads "?".
    const std::vector<Case> cases = {
        {"difference", {"m1", "m2"}, 3},
        {"multi extend", {"m2"}, 2},
        {"rgbw extend", {"?", "rgbw"}, 2},
        {"rgbw referring", {"m1"}, 2},
        {"bundle", {"m2", "m1"}, 3},
        {"one item", {"m2"}, 2},
        {"spectrum", {"m1"}, 2},
    };
    for (const Case& c : cases) {
        for (const bool withReferences : {true, false}) {
            SCOPED_TRACE(c.chosen + (withReferences ? " with references" : " alone"));
            ResetTarget();
            int index = 0;
            // Finds the source index of the chosen item by name.
            while (source.items[static_cast<std::size_t>(index)]->name != c.chosen) {
                ++index;
            }
            ASSERT_TRUE(Import({index}, {}, withReferences));
            ColorPlotData& copy = Named(c.chosen);
            if (withReferences) {
                EXPECT_EQ(diagram.items.size(), 2 + c.brought);
                EXPECT_EQ(ReferredNames(diagram, copy), c.referred);
            } else {
                // Alone means only the chosen copy joins the two old items.
                EXPECT_EQ(diagram.items.size(), 3U);
                for (const int* id : copy.ItemReferences()) {
                    EXPECT_EQ(*id, -1);
                }
            }
        }
    }
}

TEST_F(ImportTest, OverlapBringsTheWholeChainThroughADataTransformation)
{
    const int rgbw = Add(source, std::make_unique<RGBW_PlotData>(), "rgbw");
    auto extend = std::make_unique<RGBW_ExtendData>();
    extend->sourceId = rgbw;
    const int extendId = Add(source, std::move(extend), "extend");
    const int square = Add(source, std::make_unique<Multipoint_PlotData>(), "square");
    auto overlap = std::make_unique<Overlap_PlotData>();
    overlap->baseId = extendId;
    overlap->targetId = square;
    const int overlapId = Add(source, std::move(overlap), "overlap");
    // The chosen overlap refers to the first one and to itself: the walk still ends.
    auto loop = std::make_unique<Overlap_PlotData>();
    loop->baseId = overlapId;
    // overlapId + 1 is the id the loop item gets next, so it refers to itself.
    loop->targetId = overlapId + 1;
    Add(source, std::move(loop), "loop");

    // Choosing only the loop brings overlap, extend, square and rgbw as well, all copied in source
    // order ahead of the old items.
    ASSERT_TRUE(Import({4}, {}, true));
    EXPECT_EQ(Names(diagram),
              (std::vector<std::string>{"rgbw", "extend", "square", "overlap", "loop", "old 1", "old 2"}));
    EXPECT_EQ(ReferredNames(diagram, Named("extend")), (std::vector<std::string>{"?", "rgbw"}));
    EXPECT_EQ(ReferredNames(diagram, Named("overlap")), (std::vector<std::string>{"extend", "square"}));
    EXPECT_EQ(ReferredNames(diagram, Named("loop")), (std::vector<std::string>{"overlap", "loop"}));
}

TEST_F(ImportTest, BaseRgbwItemsOfItemsAndAreasComeAlongAndTheFirstAreaIsCurrent)
{
    const int labBase = Add(source, std::make_unique<RGBW_PlotData>(), "lab base");
    const int hsvBase = Add(source, std::make_unique<RGBW_PlotData>(), "hsv base");
    auto labItem = std::make_unique<Multipoint_PlotData>();
    labItem->workingScaleType = kScaleLab;
    labItem->relativeBase.labBaseKind = RelativeSystemBase::kLabWhiteOnRgbw;
    labItem->relativeBase.baseItem = labBase;
    Add(source, std::move(labItem), "lab item");
    Add(source, std::make_unique<Multipoint_PlotData>(), "unrelated");
    source.InsertGraphArea();
    source.areas.front().scaleType = kScaleHsvCone;
    source.areas.front().relativeBase.hsvBaseKind = RelativeSystemBase::kHsvRgbOnRgbw;
    source.areas.front().relativeBase.hsvBaseItem = hsvBase;
    source.areas.front().name = "hsv area";
    source.InsertGraphArea();
    source.areas.front().name = "plain area";

    // Without references: the base items are brought all the same.
    ASSERT_TRUE(Import({2}, {0, 1, 3}, false));
    EXPECT_EQ(Names(diagram), (std::vector<std::string>{"lab base", "hsv base", "lab item", "old 1", "old 2"}));
    EXPECT_EQ(Named("lab item").relativeBase.baseItem, Named("lab base").staticId);
    ASSERT_EQ(diagram.AreaCount(), 6);
    EXPECT_EQ(diagram.areas[0].name, "plain area");
    EXPECT_EQ(diagram.areas[1].name, "hsv area");
    EXPECT_EQ(diagram.areas[1].relativeBase.hsvBaseItem, Named("hsv base").staticId);
    EXPECT_EQ(diagram.areas[2].scaleType, kScaleUv);
    EXPECT_EQ(diagram.currentArea, 0);

    // Areas alone: something was added.
    ResetTarget();
    diagram.currentArea = 2;
    // Area 4 of the source has kScaleUvPrime. Its copy lands at the front and becomes current,
    // replacing index 2.
    ASSERT_TRUE(Import({}, {4}, true));
    EXPECT_EQ(diagram.currentArea, 0);
    EXPECT_EQ(diagram.areas[0].scaleType, kScaleUvPrime);
    EXPECT_TRUE(diagram.modified);
}

TEST_F(ImportTest, RefusalsLeaveTheDiagramAsItWas)
{
    Add(source, std::make_unique<Multipoint_PlotData>(), "a");
    Add(source, std::make_unique<Multipoint_PlotData>(), "b");
    const auto unchanged = [&](const std::vector<std::string>& names) {
        EXPECT_EQ(Names(diagram), names);
        EXPECT_EQ(diagram.AreaCount(), 3);
        EXPECT_FALSE(diagram.modified);
        EXPECT_TRUE(diagram.items.front()->geometryKept);
    };
    // One item flag for two source items is refused with "Import item", and four area flags for
    // three areas with "Import area". Choosing nothing at all returns false with no message.
    EXPECT_FALSE(diagram.ImportFrom(source, Flags(1, {0}), Flags(3, {}), true));
    EXPECT_FALSE(diagram.ImportFrom(source, Flags(2, {0}), Flags(4, {0}), true));
    EXPECT_FALSE(Import({}, {}, true));
    EXPECT_EQ(ports.MessageTexts(),
              (std::vector<std::string>{"Bad Number Much : Import item", "Bad Number Much : Import area"}));
    unchanged({"old 1", "old 2"});

    // Room for two more ids: three items are refused whole, two fit.
    ports.Clear();
    diagram.FreeItems();
    for (int id = 1; id <= ChromaticityFigure::kMaxStaticId - 2; ++id) {
        auto item = std::make_unique<ColorPlotData>();
        item->staticId = id;
        item->geometryKept = true;
        diagram.items.push_back(std::move(item));
    }
    Add(source, std::make_unique<Multipoint_PlotData>(), "c");
    const std::vector<std::string> before = Names(diagram);
    // Three chosen items need three new ids where only two remain, so the whole import is refused
    // and reports the overflow.
    EXPECT_FALSE(Import({0, 1, 2}, {0}, true));
    EXPECT_EQ(ports.MessageTexts(),
              (std::vector<std::string>{"Data Number overflow !! : SetColorDataID:ChromaticityFigure "}));
    unchanged(before);
    // Two items fit exactly, and the first copy takes kMaxStaticId.
    ASSERT_TRUE(Import({0, 2}, {}, true));
    EXPECT_EQ(diagram.items[0]->staticId, ChromaticityFigure::kMaxStaticId);
    EXPECT_EQ(diagram.items[1]->staticId, ChromaticityFigure::kMaxStaticId - 1);
}

TEST_F(ImportTest, ADiagramImportsFromItself)
{
    auto overlap = std::make_unique<Overlap_PlotData>();
    overlap->baseId = 1;
    overlap->targetId = 2;
    Add(diagram, std::move(overlap), "overlap");
    // Importing from itself with the overlap (index 2) chosen copies ids 1 and 2 as well. The
    // copies get 6, 5 and 4, and the new overlap refers to 6 and 5, not to the originals.
    ASSERT_TRUE(diagram.ImportFrom(diagram, Flags(3, {2}), Flags(3, {}), true));
    EXPECT_EQ(Names(diagram), (std::vector<std::string>{"old 1", "old 2", "overlap", "old 1", "old 2", "overlap"}));
    EXPECT_EQ(Ids(diagram), (std::vector<int>{6, 5, 4, 1, 2, 3}));
    EXPECT_EQ(ReferredNames(diagram, *diagram.items[2]), (std::vector<std::string>{"old 1", "old 2"}));
    const auto& copy = dynamic_cast<const Overlap_PlotData&>(*diagram.items[2]);
    EXPECT_EQ(copy.baseId, 6);
    EXPECT_EQ(copy.targetId, 5);
}

// The copies own everything they need: with the source diagram gone they prepare and compute the
// overlap through the diagram they were imported into.
TEST_F(ImportTest, CopiesPrepareAfterTheSourceIsFreed)
{
    SetArea(5);
    SetPlaneRange(-1.0, 3.0);
    auto other = std::make_unique<ChromaticityFigure>();
    const auto square = [&](double a, const std::string& name) {
        auto item = MakeItem(5, {{50, a, 0}, {50, a + 1, 0}, {50, a + 1, 1}, {50, a, 1}});
        item->relativeBase.labBaseKind = RelativeSystemBase::kLabExclude;
        item->closed = true;
        item->areaPainted = true;
        return Add(*other, std::move(item), name);
    };
    const int base = square(0.0, "base");
    const int target = square(0.5, "target");
    auto overlap = std::make_unique<Overlap_PlotData>();
    overlap->baseId = base;
    overlap->targetId = target;
    Add(*other, std::move(overlap), "overlap");
    // The source prepared once, so that its items hold engines and found items of their own.
    ASSERT_TRUE(other->items[2]->Prepare(renderer, *other, 0, true));
    ASSERT_TRUE(diagram.ImportFrom(*other, Flags(3, {2}), Flags(3, {}), true));
    // Freeing the source before the copy prepares proves the copy no longer needs the source
    // diagram.
    other.reset();

    auto& copy = dynamic_cast<Overlap_PlotData&>(Named("overlap"));
    ASSERT_TRUE(copy.Prepare(renderer, diagram, 0, true)) << copy.errorText << copy.objectErrorText;
    bool valid = false;
    // The base spans 0 to 1 and the target 0.5 to 1.5 in the second coordinate, both 0 to 1 in the
    // third, so the overlap is 0.5 by 1, an area of 0.5.
    EXPECT_NEAR(copy.GetTotalArea(valid), 0.5, 1e-9);
    EXPECT_TRUE(valid);
}

}  // namespace
}  // namespace Brisol::testing_multipoint
