#include "dialogs/item/ItemPageFactory.h"

#include "dialogs/item/CColorPlotDataEditLogic.h"
#include "dialogs/item/CMultipointDataDlgLogic.h"
#include "dialogs/item/ItemOptionDlgLogic.h"

namespace Brisol {

bool BuiltItemPages::Has(ItemPageKind page) const
{
    return page == ItemPageKind::RgbwData || page == ItemPageKind::ItemOption || page == ItemPageKind::MultipointData;
}

std::unique_ptr<ItemPageLogic> BuiltItemPages::Make(ItemPageKind page, const ItemPageContext& context) const
{
    switch (page) {
    case ItemPageKind::RgbwData:
        if (const auto* rgbw = dynamic_cast<const RGBW_PlotData*>(&context.item); rgbw != nullptr) {
            return std::make_unique<CColorPlotDataEditLogic>(*rgbw, context.shared.diagram,
                                                             context.shared.numberByStaticId, context.presets,
                                                             context.nested);
        }
        return nullptr;
    case ItemPageKind::ItemOption:
        return std::make_unique<ItemOptionDlgLogic>(context.item, context.kind, context.shared, context.nested);
    case ItemPageKind::MultipointData:
        if (const auto* multipoint = dynamic_cast<const Multipoint_PlotData*>(&context.item); multipoint != nullptr) {
            return std::make_unique<CMultipointDataDlgLogic>(*multipoint, context.shared, context.nested);
        }
        return nullptr;
    default:
        return nullptr;
    }
}

}  // namespace Brisol
