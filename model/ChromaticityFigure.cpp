/*
 * Owns the diagram's plot items and its list of graph areas, with the index of the current area.
 * Items live in list order, and each item's orderIndex is kept equal to its position: insertion
 * sets the wanted indices and sorts by them, while removal renumbers and clears Overlap and Color
 * Difference references to the removed static id. The area list is expected to end with three
 * default areas of the xy, uv and u'v' scales. After a removal, the current index falls back to
 * whichever of these matches the scale of the removed current area, or else to the first area.
 * CopyFrom clones every item, so each copy owns its own items.
 */
#include "model/ChromaticityFigure.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <utility>

#include "core/CFormat.h"
#include "core/SaturatedInt.h"
#include "core/StandardRgbSystem.h"
#include "core/StringTable.h"
#include "items/DifferencePlotData.h"
#include "items/MultipointBundling.h"
#include "items/OverlapPlotData.h"
#include "items/RGBW_Item.h"
#include "model/ColorPlotData.h"
#include "model/StaticIdAllocator.h"
#include "platform/UserPrompt.h"

namespace Brisol {
namespace {

// "ChromaticityFigure::init() must be called with empty data"
constexpr unsigned kInitOnEmptyDataText = 14306;

}  // namespace

ChromaticityFigure::ChromaticityFigure()
{
    // init runs first so that the grid switches, fine step and element size it sets are in place
    // when BuildDefaultGraphAreas derives the default grids from them.
    init();
    BuildDefaultGraphAreas();
    // With the three defaults appended last, AreaCount() - 3 selects the xy default.
    currentArea = AreaCount() - 3;
}

ChromaticityFigure::~ChromaticityFigure() = default;

void ChromaticityFigure::init()
{
    // Re-initialising a figure that still holds items is reported, and then the items are dropped.
    if (!items.empty()) {
        ShowMessageBox(LoadResString(kInitOnEmptyDataText));
        FreeItems();
    }
    geometryStale = true;
    modified = false;
    fontStyle.faceName = "Arial";
    mainGrid = true;
    subGrid = true;
    fineGridStep = 0.05;
    defaultLuminance = 1.0;
    elementSize = 2;
    gridWidthFactor = 1;
    significantDigits = 8;
}

void ChromaticityFigure::CopyFrom(const ChromaticityFigure& source)
{
    if (&source == this) {
        return;
    }
    modified = source.modified;
    geometryStale = source.geometryStale;
    fontStyle = source.fontStyle;
    mainGrid = source.mainGrid;
    subGrid = source.subGrid;
    elementSize = source.elementSize;
    fineGridStep = source.fineGridStep;
    gridWidthFactor = source.gridWidthFactor;
    defaultLuminance = source.defaultLuminance;
    significantDigits = source.significantDigits;
    ditherCell = source.ditherCell;
    dithering = source.dithering;
    style.CopyFrom(source.style);
    drawnItems.Assign(source.drawnItems);
    filePath = source.filePath;
    // A copy starts with no renderer in preparation, whatever the source had.
    preparingRenderer = nullptr;
    // Existing items are dropped and each source item is cloned, so the copy and the source own
    // separate items.
    FreeItems();
    items.reserve(source.items.size());
    for (const auto& item : source.items) {
        items.push_back(item->Clone());
    }
    areas = source.areas;
    // The index is checked against the copied areas; an out-of-range one becomes 0, or -1 when
    // there are no areas.
    const bool inRange = source.currentArea >= 0 && source.currentArea < AreaCount();
    currentArea = inRange ? source.currentArea : (areas.empty() ? -1 : 0);
}

// --- Items ------------------------------------------------------------------------------------------

void ChromaticityFigure::RenumberOrder()
{
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i]->orderIndex = static_cast<int>(i);
    }
}

void ChromaticityFigure::TouchItems()
{
    modified = true;
    geometryStale = true;
    for (const auto& item : items) {
        item->geometryKept = false;
    }
}

bool ChromaticityFigure::AppendItem(std::unique_ptr<ColorPlotData> item, bool giveId)
{
    if (!item) {
        return false;
    }
    if (giveId) {
        // An id of 0 from the allocator means no free static id is left; the item is then refused
        // and, being owned here, destroyed on return.
        const int id = StaticIdAllocator(items).Take();
        if (id == 0) {
            ReportStaticIdsExhausted();
            return false;
        }
        item->staticId = id;
    }
    // Appending at the end, so the order index is the old item count.
    item->orderIndex = static_cast<int>(items.size());
    items.push_back(std::move(item));
    TouchItems();
    return true;
}

bool ChromaticityFigure::InsertItem(std::unique_ptr<ColorPlotData> item, int position)
{
    const int count = static_cast<int>(items.size());
    // Valid positions run from 0 to count inclusive, where count means after the last item.
    if (count > 0 && (position < 0 || position > count)) {
        return false;
    }
    if (!AppendItem(std::move(item), true)) {
        return false;
    }
    // On an empty list the new item is the first whatever position was asked.
    const int target = count > 0 ? position : 0;
    // Example: with three items and position 1, the new item gets order 1, the items at 1 and 2
    // move to 2 and 3, and the sort places the new item at index 1.
    items.back()->orderIndex = target;
    for (int p = target; p < count; ++p) {
        items[static_cast<std::size_t>(p)]->orderIndex = p + 1;
    }
    SortItemsByOrder();
    return true;
}

bool ChromaticityFigure::RemoveItem(int position)
{
    if (position < 0 || position >= static_cast<int>(items.size())) {
        return false;
    }
    // The static id is read before erasing, since the item is destroyed by the erase.
    const int removed = items[static_cast<std::size_t>(position)]->staticId;
    items.erase(items.begin() + position);
    // Positions after the removed item shift down by one, so the order indices are renumbered to
    // match.
    RenumberOrder();
    // Overlap and Color Difference items lose their references to the removed item.
    for (const auto& item : items) {
        // A reference equal to the removed id becomes -1; references of other item kinds are not
        // touched.
        if (item->GetKind() == ItemKind::Overlap) {
            auto& overlap = static_cast<Overlap_PlotData&>(*item);
            for (int* id : {&overlap.baseId, &overlap.targetId}) {
                *id = *id == removed ? -1 : *id;
            }
        } else if (item->GetKind() == ItemKind::ColorDifference) {
            auto& difference = static_cast<Difference_PlotData&>(*item);
            for (int* id : {&difference.referenceId, &difference.sampleId}) {
                *id = *id == removed ? -1 : *id;
            }
        }
    }
    return true;
}

bool ChromaticityFigure::RemoveSelectedItems(const SelectNumberList& flags)
{
    const int count = static_cast<int>(items.size());
    int selected = 0;
    // The selection is counted over the flag list's own length, which may differ from the item
    // count; more selections than items are refused.
    for (int i = 0; i < flags.Count(); ++i) {
        selected += flags.IsSelected(i) ? 1 : 0;
    }
    if (count == 0 || selected == 0 || selected > count) {
        return false;
    }
    // Only the flags for existing positions decide whether every item is selected.
    bool all = true;
    for (int i = 0; i < count; ++i) {
        all = all && flags.IsSelected(i);
    }
    if (all) {
        FreeItems();
        return true;
    }
    // Removing from the back keeps the positions of the items not yet visited valid.
    for (int i = count - 1; i >= 0; --i) {
        if (flags.IsSelected(i)) {
            RemoveItem(i);
        }
    }
    return true;
}

void ChromaticityFigure::FreeItems()
{
    items.clear();
}

bool ChromaticityFigure::SortItemsByOrder()
{
    // Fewer than two items need no sort, and false then means nothing was done.
    if (items.size() < 2) {
        return false;
    }
    // An exchange sort: for each slot, any later item with a smaller order index is swapped in, so
    // once slot i is done it holds the smallest remaining index.
    for (std::size_t i = 0; i < items.size(); ++i) {
        for (std::size_t j = i + 1; j < items.size(); ++j) {
            if (items[j]->orderIndex < items[i]->orderIndex) {
                std::swap(items[i], items[j]);
            }
        }
    }
    return true;
}

std::unique_ptr<ColorPlotData> ChromaticityFigure::CloneFirstItemOfKind(ItemKind kind) const
{
    // The first match in list order is cloned; the figure keeps its own item.
    for (const auto& item : items) {
        if (item->GetKind() == kind) {
            return item->Clone();
        }
    }
    return nullptr;
}

ColorPlotData* ChromaticityFigure::FindItemById(int staticId) const
{
    for (const auto& item : items) {
        if (item->staticId == staticId) {
            return item.get();
        }
    }
    return nullptr;
}

RGBW_PlotData* ChromaticityFigure::FindRgbwItemById(int staticId) const
{
    ColorPlotData* item = FindItemById(staticId);
    // The kind is checked before the cast, and the dynamic_cast still yields null if the object is
    // not of that class.
    if (item == nullptr || !IsRgbwKind(item->GetKind())) {
        return nullptr;
    }
    return dynamic_cast<RGBW_PlotData*>(item);
}

std::vector<std::uint8_t> ChromaticityFigure::MarkBundlerMembers(bool hidingOnly) const
{
    // One mark per item position, set to 1 for an item whose static id any qualifying bundle
    // lists; an item in several bundles is marked once.
    std::vector<std::uint8_t> marks(items.size(), 0);
    for (const auto& item : items) {
        if (item->GetKind() != ItemKind::MultiBundle) {
            continue;
        }
        const auto* bundle = dynamic_cast<const MultipointBundle*>(item.get());
        // With hidingOnly, only bundles that hide their members count.
        if (bundle == nullptr || (hidingOnly && !bundle->hideMembers)) {
            continue;
        }
        const std::vector<int>& members = bundle->memberIds;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (std::find(members.begin(), members.end(), items[i]->staticId) != members.end()) {
                marks[i] = 1;
            }
        }
    }
    return marks;
}

void ChromaticityFigure::DeselectAllItems()
{
    for (const auto& item : items) {
        item->selected = false;
    }
    selectionChanged = true;
}

void ChromaticityFigure::CollectRgbwPresets(std::vector<RgbwPreset>& presets) const
{
    presets.clear();
    for (const auto& item : items) {
        if (item->GetKind() != ItemKind::Rgbw) {
            continue;
        }
        auto& rgbw = static_cast<RGBW_PlotData&>(*item);
        // Only the pair and triple input modes make a preset; items in other modes are skipped.
        const RgbwInputMode mode = rgbw.LoadInputs();
        if (mode != kRgbwPairs && mode != kRgbwTriples) {
            continue;
        }
        RgbwPreset preset;
        preset.scaleType = rgbw.workingScaleType;
        preset.name = rgbw.name;
        ColorTriple* values[] = {&preset.r, &preset.g, &preset.b, &preset.w};
        bool any = false;
        // Slots without input keep the preset's default value, and in pair mode the third
        // component is set to 0.
        for (std::size_t i = 0; i < 4; ++i) {
            if (!rgbw.present[i]) {
                continue;
            }
            any = true;
            if (mode == kRgbwPairs) {
                *values[i] = {rgbw.pairs[i].x, rgbw.pairs[i].y, 0.0};
            } else {
                *values[i] = rgbw.triples[i];
            }
        }
        // An item with no present slot adds no preset.
        if (any) {
            presets.push_back(preset);
        }
    }
}

// --- Graph areas ------------------------------------------------------------------------------------

PlotScaleAndArea* ChromaticityFigure::GetCurrentGraphArea()
{
    // An out-of-range index is reported and the first area is returned, but currentArea is not
    // changed, so each such call reports again.
    if (areas.empty()) {
        return nullptr;
    }
    if (currentArea < 0) {
        ShowMessageBox(" Not init  plotForm ");
        return &areas.front();
    }
    if (currentArea >= AreaCount()) {
        ShowMessageBox(" Over area plotForm ");
        return &areas.front();
    }
    return &areas[static_cast<std::size_t>(currentArea)];
}

ScaleType ChromaticityFigure::CurrentAreaScaleType() const
{
    if (currentArea >= 0 && currentArea < AreaCount()) {
        return areas[static_cast<std::size_t>(currentArea)].scaleType;
    }
    // Unlike GetCurrentGraphArea, this reports nothing: a bad index falls back to the first area's
    // scale, and an empty list to the xy scale.
    return areas.empty() ? kScaleXy : areas.front().scaleType;
}

void ChromaticityFigure::InsertGraphArea()
{
    const int oldCount = AreaCount();
    const int oldCurrent = currentArea;
    PlotScaleAndArea area;
    // The new area copies the current one; when the current one is among the last three, the
    // defaults, its left and bottom spaces are set to 1.0 (for example 5 areas with current 2,
    // since 5 - 2 = 3).
    if (const PlotScaleAndArea* current = GetCurrentGraphArea()) {
        area = *current;
        if (oldCount - oldCurrent <= 3) {
            area.extraSpace[PlotScaleAndArea::kLeft] = 1.0;
            area.extraSpace[PlotScaleAndArea::kBottom] = 1.0;
        }
    } else {
        area.SetScaleDefaults(kScaleXy);
        area.commentMode = 1;
    }
    // The new area goes first and becomes current; its name is made after the insertion, so the
    // count in the name includes the new area.
    areas.insert(areas.begin(), std::move(area));
    currentArea = 0;
    areas.front().name = MakeGraphAreaName();
}

void ChromaticityFigure::AppendGraphArea()
{
    PlotScaleAndArea area;
    if (const PlotScaleAndArea* current = GetCurrentGraphArea()) {
        area = *current;
    } else {
        area.SetScaleDefaults(kScaleXy);
    }
    areas.push_back(std::move(area));
    currentArea = AreaCount() - 1;
}

void ChromaticityFigure::RemoveCurrentGraphArea()
{
    const PlotScaleAndArea* current = GetCurrentGraphArea();
    if (current == nullptr) {
        return;
    }
    const ScaleType type = current->scaleType;
    // The index comes from the returned pointer, not from currentArea, because an out-of-range
    // currentArea makes GetCurrentGraphArea return the first area.
    const auto index = static_cast<std::size_t>(current - areas.data());
    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(index));
    const int count = AreaCount();
    if (count == 0) {
        currentArea = -1;
    } else if (count < 3) {
        currentArea = 0;
    } else if (type == kScaleXy) {
        currentArea = count - 3;
    } else if (type == kScaleUv) {
        currentArea = count - 2;
    } else if (type == kScaleUvPrime) {
        currentArea = count - 1;
    } else {
        currentArea = 0;
    }
}

bool ChromaticityFigure::RemoveSelectedGraphAreas(const SelectNumberList& flags)
{
    const int count = AreaCount();
    int selected = 0;
    for (int i = 0; i < count; ++i) {
        selected += flags.IsSelected(i) ? 1 : 0;
    }
    if (count == 0 || selected == 0) {
        return false;
    }
    // Selecting every area empties the list and leaves no current area.
    if (selected == count) {
        areas.clear();
        currentArea = -1;
        return true;
    }
    // The current area's scale is taken before the copy, so a replacement can be picked if the
    // current area is removed.
    const bool currentValid = currentArea >= 0 && currentArea < count;
    const ScaleType type = currentValid ? areas[static_cast<std::size_t>(currentArea)].scaleType : kScaleXy;
    int newCurrent = -1;
    std::vector<PlotScaleAndArea> kept;
    kept.reserve(static_cast<std::size_t>(count - selected));
    for (int i = 0; i < count; ++i) {
        if (flags.IsSelected(i)) {
            continue;
        }
        // A surviving current area stays current at its new position.
        if (i == currentArea) {
            newCurrent = static_cast<int>(kept.size());
        }
        kept.push_back(areas[static_cast<std::size_t>(i)]);
    }
    areas = std::move(kept);
    if (newCurrent < 0) {
        const int c = AreaCount();
        newCurrent = type == kScaleUv ? c - 2 : type == kScaleUvPrime ? c - 1 : c - 3;
        // Fewer areas than the defaults: the first, or none.
        newCurrent = std::max(newCurrent, c > 0 ? 0 : -1);
    }
    currentArea = newCurrent;
    return true;
}

void ChromaticityFigure::BuildDefaultGraphAreas()
{
    // currentArea is set to 0 so GetCurrentGraphArea does not report a negative index. Each append
    // then makes the new last area current, so each later append copies the area just added, and
    // the old index, at least 0, is restored afterwards.
    const int remembered = std::max(currentArea, 0);
    currentArea = 0;
    areas.reserve(areas.size() + 3);
    AppendGraphArea();
    areas.back().SetScaleDefaults(kScaleXy);
    AppendGraphArea();
    areas.back().SetScaleDefaults(kScaleUv);
    AppendGraphArea();
    areas.back().SetScaleDefaults(kScaleUvPrime);
    currentArea = remembered;
    // The +0.5 rounds the number of fine steps in one 0.1 main step; a zero fine step would divide
    // by zero, so it gets 2 subdivisions instead.
    const int divisions = fineGridStep == 0.0 ? 2 : SaturatedInt(0.1 / fineGridStep + 0.5);
    SetDefaultAreaGrid(mainGrid, subGrid, divisions, elementSize);
}

bool ChromaticityFigure::SetDefaultAreaGrid(bool mainGridOn, bool subGridOn, int subDivisions, int size)
{
    // The defaults are taken to be the last three areas, so with fewer than three there is nothing
    // to set.
    if (AreaCount() < 3) {
        return false;
    }
    struct SizeClass {
        double factor;
        double linePattern;
    };
    static constexpr SizeClass kSizes[] = {{0.82, 1.0}, {1.0, 1.0}, {1.5, 1.2}, {1.8, 1.5}};
    // Sizes 0 to 3 pick a size class; any other size uses class 1.
    const SizeClass sizeClass = size >= 0 && size <= 3 ? kSizes[size] : kSizes[1];
    for (auto area = areas.end() - 3; area != areas.end(); ++area) {
        for (GraphGridProperty* grid : {&area->xGrid, &area->yGrid}) {
            grid->ticks = true;
            grid->mainGrid = mainGridOn;
            grid->subGrid = subGridOn;
            grid->step = 0.1;
            grid->subDivisions = subDivisions;
        }
        area->polarPlot = false;
        area->yAxisNameRotated = false;
        area->extraSpace = {style.spaceLeft, style.spaceRight, style.spaceTop, style.spaceBottom};
        // The uv default gets 0.78 of the style's left and bottom spaces.
        if (area->scaleType == kScaleUv) {
            area->extraSpace[PlotScaleAndArea::kLeft] *= 0.78;
            area->extraSpace[PlotScaleAndArea::kBottom] *= 0.78;
        }
        area->sizeFactor1 = sizeClass.factor;
        area->sizeFactor3 = sizeClass.factor;
        area->linePattern = sizeClass.linePattern;
    }
    return true;
}

std::string ChromaticityFigure::MakeGraphAreaName() const
{
    FloatRandomGen generator;
    generator.Seed(SaturatedInt(std::abs(static_cast<double>(std::time(nullptr)))));
    // A draw rounded to 1000 is folded to 0 so the first field keeps three digits; the second
    // field is the area count, as in GraphArea_042_004.
    int r = SaturatedRound(generator.Next() * 1000.0);
    if (r == 1000) {
        r = 0;
    }
    return CFormat("GraphArea_%03d_%03d", r, AreaCount());
}

}  // namespace Brisol
