// Import of chosen items and graph areas of another diagram (read from a data file into a
// temporary diagram) into this one.
#include "model/ChromaticityFigure.h"

#include <iterator>
#include <map>
#include <set>
#include <unordered_map>

#include "items/RGBW_Item.h"
#include "model/ColorPlotData.h"
#include "model/StaticIdAllocator.h"
#include "platform/UserPrompt.h"

namespace Brisol {
namespace {

// The base ids of a relative record that name an RGBW item under `scaleType`: the L*a*b* base in
// the L*a*b* and L*C*h systems, the HSV base in the two HSV systems.
std::vector<int*> BaseReferences(RelativeSystemBase& base, int scaleType)
{
    std::vector<int*> ids;
    const bool labSystem = scaleType == kScaleLab || scaleType == kScaleLch;
    if (labSystem && (base.labBaseKind == RelativeSystemBase::kLabRgbOnRgbw ||
                      base.labBaseKind == RelativeSystemBase::kLabWhiteOnRgbw)) {
        ids.push_back(&base.baseItem);
    }
    const bool hsvSystem = scaleType == kScaleHsvCone || scaleType == kScaleHsvCylinder;
    if (hsvSystem && base.hsvBaseKind == RelativeSystemBase::kHsvRgbOnRgbw) {
        ids.push_back(&base.hsvBaseItem);
    }
    return ids;
}

// Sets each id to the new id of the item it named; an item that did not come along leaves -1, so
// that no reference names an unrelated item of this diagram.
void Renumber(const std::vector<int*>& fields, const std::map<int, int>& newIds)
{
    for (int* id : fields) {
        if (*id < 1) {
            continue;
        }
        const auto found = newIds.find(*id);
        *id = found != newIds.end() ? found->second : -1;
    }
}

}  // namespace

bool ChromaticityFigure::ImportFrom(ChromaticityFigure& source, const SelectNumberList& itemFlags,
                                    const SelectNumberList& areaFlags, bool withReferences)
{
    if (itemFlags.Count() != static_cast<int>(source.items.size())) {
        ShowMessageBox("Bad Number Much : Import item");
        return false;
    }
    if (areaFlags.Count() != source.AreaCount()) {
        ShowMessageBox("Bad Number Much : Import area");
        return false;
    }

    // The source's items by static id, the first of several with one id (as a lookup finds it),
    // so that following the references costs no walk of the list each.
    std::unordered_map<int, ColorPlotData*> byId;
    for (const auto& item : source.items) {
        byId.emplace(item->staticId, item.get());
    }
    const auto findById = [&byId](int id) -> ColorPlotData* {
        const auto found = byId.find(id);
        return found != byId.end() ? found->second : nullptr;
    };
    const auto findRgbwById = [&findById](int id) -> ColorPlotData* {
        ColorPlotData* item = findById(id);
        return item != nullptr && IsRgbwKind(item->GetKind()) ? item : nullptr;
    };

    // The chosen items, and what they bring along, until nothing new is reached.
    std::set<const ColorPlotData*> chosen;
    std::vector<ColorPlotData*> pending;
    const auto choose = [&](ColorPlotData* item) {
        if (item != nullptr && chosen.insert(item).second) {
            pending.push_back(item);
        }
    };
    const auto chooseBaseItems = [&](RelativeSystemBase& base, int scaleType) {
        for (const int* id : BaseReferences(base, scaleType)) {
            choose(findRgbwById(*id));
        }
    };
    for (std::size_t i = 0; i < source.items.size(); ++i) {
        if (itemFlags.IsSelected(static_cast<int>(i))) {
            choose(source.items[i].get());
        }
    }
    for (std::size_t i = 0; i < source.areas.size(); ++i) {
        if (areaFlags.IsSelected(static_cast<int>(i))) {
            chooseBaseItems(source.areas[i].relativeBase, source.areas[i].scaleType);
        }
    }
    while (!pending.empty()) {
        ColorPlotData* item = pending.back();
        pending.pop_back();
        chooseBaseItems(item->relativeBase, item->workingScaleType);
        if (withReferences) {
            for (const int* id : item->ItemReferences()) {
                choose(*id >= 1 ? findById(*id) : nullptr);
            }
        }
    }

    // Everything is copied and every new id found before this diagram changes (which also lets a
    // diagram import from itself).
    std::vector<std::unique_ptr<ColorPlotData>> copies;
    std::vector<int> oldIds;
    for (const auto& item : source.items) {
        if (chosen.count(item.get()) != 0) {
            copies.push_back(item->Clone());
            oldIds.push_back(item->staticId);
            if (!copies.back()) {
                return false;
            }
        }
    }
    std::vector<PlotScaleAndArea> newAreas;
    for (std::size_t i = 0; i < source.areas.size(); ++i) {
        if (areaFlags.IsSelected(static_cast<int>(i))) {
            newAreas.push_back(source.areas[i]);
        }
    }
    // The copies take the lowest free ids from the last to the first. Walking backwards, the first
    // of several source items with one id (the one its references name) is renumbered last.
    std::map<int, int> newIds;
    StaticIdAllocator ids(items);
    for (std::size_t k = copies.size(); k-- > 0;) {
        const int id = ids.Take();
        if (id == 0) {
            ShowMessageBox("Data Number overflow !! : SetColorDataID:ChromaticityFigure ");
            return false;
        }
        copies[k]->staticId = id;
        newIds[oldIds[k]] = id;
    }

    for (const auto& copy : copies) {
        Renumber(copy->ItemReferences(), newIds);
        Renumber(BaseReferences(copy->relativeBase, copy->workingScaleType), newIds);
    }
    for (PlotScaleAndArea& area : newAreas) {
        Renumber(BaseReferences(area.relativeBase, area.scaleType), newIds);
    }
    const bool added = !copies.empty() || !newAreas.empty();
    items.insert(items.begin(), std::make_move_iterator(copies.begin()), std::make_move_iterator(copies.end()));
    RenumberOrder();
    if (!newAreas.empty()) {
        areas.insert(areas.begin(), newAreas.begin(), newAreas.end());
        currentArea = 0;
    }
    if (added) {
        TouchItems();
    }
    return added;
}

void ChromaticityFigure::DropMissingReferences(ColorPlotData& item) const
{
    std::vector<int*> fields = item.ItemReferences();
    const std::vector<int*> base = BaseReferences(item.relativeBase, item.workingScaleType);
    fields.insert(fields.end(), base.begin(), base.end());
    for (int* id : fields) {
        if (*id >= 1 && FindItemById(*id) == nullptr) {
            *id = -1;
        }
    }
}

}  // namespace Brisol
