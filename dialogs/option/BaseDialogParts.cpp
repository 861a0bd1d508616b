// The item list, item texts and checks of the L*a*b* and HSV base dialogs.
#include "dialogs/option/BaseDialogParts.h"

#include "controls/DpiScaling.h"
#include "core/CFormat.h"
#include "core/ColorSystemExchange.h"
#include "model/ChromaticityFigure.h"
#include "model/ColorPlotData.h"
#include "model/RelativeSystemBase.h"

namespace Brisol {

namespace {

// These are inclusive bounds of the scale types that ItemHasLuminance treats as carrying
// luminance.
constexpr int kFirstLuminanceScale = 3;
constexpr int kLastLuminanceScale = 9;

// This is the one bounds check shared by the lookups below. A null diagram or a position outside
// the item list gives nullptr, so callers answer -1 or placeholder text instead of indexing.
const ColorPlotData* ItemAt(const ChromaticityFigure* diagram, int position)
{
    if (diagram == nullptr || position < 0 || position >= static_cast<int>(diagram->items.size())) {
        return nullptr;
    }
    return diagram->items[static_cast<std::size_t>(position)].get();
}

}  // namespace

BaseItemList ListBaseItems(const ChromaticityFigure* diagram, bool numberByStaticId, int ownId,
                           const std::vector<ItemKind>& kinds)
{
    // Column widths follow the process's horizontal DPI factor.
    WinDPI_Scaling scale;
    scale.LoadProcessScale();
    BaseItemList list;
    list.columns = SetupItemSelectColumns(scale.xScale, false, false);
    // With no diagram, the list still has its columns but no rows.
    if (diagram != nullptr) {
        ItemSelectFilter filter;
        filter.kinds = kinds;
        // Excluding ownId keeps an item from being offered as its own base.
        filter.excludedId = ownId;
        list.rows = FillItemSelectList(diagram->items, numberByStaticId, filter);
    }
    return list;
}

std::vector<ItemKind> RgbwBaseKinds() { return {ItemKind::Rgbw, ItemKind::RgbwExtend}; }

int ItemPositionOf(const ChromaticityFigure* diagram, int staticId)
{
    if (diagram == nullptr) {
        return -1;
    }
    // This is a linear scan; if static ids repeat, the first match wins.
    for (std::size_t i = 0; i < diagram->items.size(); ++i) {
        if (diagram->items[i]->staticId == staticId) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int StaticIdAt(const ChromaticityFigure* diagram, int position)
{
    const ColorPlotData* item = ItemAt(diagram, position);
    return item != nullptr ? item->staticId : -1;
}

std::string ItemNumberText(const ChromaticityFigure* diagram, int position, bool numberByStaticId,
                           const char* format)
{
    const ColorPlotData* item = ItemAt(diagram, position);
    if (item == nullptr) {
        return "Item No.= _";
    }
    // The number shown is the static id or the list position, as the flag chooses.
    return CFormat(format, numberByStaticId ? item->staticId : position);
}

bool CheckBase(ChromaticityFigure* diagram, const RelativeSystemBase& base, int scaleType)
{
    if (diagram == nullptr) {
        return false;
    }
    // The engine is local and exists only for this check; only the configuration's success is
    // returned, with depth 0 as the last argument.
    ColorSystemExchange engine;
    return diagram->ConfigureCoordinateProf(engine, base, scaleType, 0);
}

bool ItemHasLuminance(const ChromaticityFigure* diagram, int position)
{
    const ColorPlotData* item = ItemAt(diagram, position);
    return item != nullptr && item->scaleType >= kFirstLuminanceScale && item->scaleType <= kLastLuminanceScale;
}

}  // namespace Brisol
