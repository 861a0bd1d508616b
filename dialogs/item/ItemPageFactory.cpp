/*
 * Maps each page kind to the logic class that edits it and hands each page only the parts of the
 * context it needs. Has answers true for every kind in the enumeration, so it never hides a page
 * by itself. Make can still return null when the edited item is not of the class a page needs, and
 * the launcher then leaves that page out of the sheet.
 */
#include "dialogs/item/ItemPageFactory.h"

#include "dialogs/item/CColorPlotDataEditLogic.h"
#include "dialogs/item/CMultipointDataDlgLogic.h"
#include "dialogs/item/ColorDiffDlg2Logic.h"
#include "dialogs/item/ColorTempPlotDlgLogic.h"
#include "dialogs/item/ItemExtensionDlgLogic.h"
#include "dialogs/item/ItemOptionDlgLogic.h"
#include "dialogs/item/ListDataEditDlgLogic.h"
#include "dialogs/item/MultiBundleDlgLogic.h"
#include "dialogs/item/OverlapAreaEditLogic.h"
#include "dialogs/item/PlotStyleEditLogic.h"
#include "dialogs/item/StringLabelDlgLogic.h"
#include "dialogs/item/WaveAndTempNameDlgLogic.h"
#include "dialogs/item/WaveLengthMarkDlgLogic.h"
#include "model/ChromaticityFigure.h"

namespace Brisol {

namespace {

// The item's place in its diagram's list; 0 without a diagram.
int ListPosition(const ColorPlotData& item, const ChromaticityFigure* diagram)
{
    // The item is found by object identity, not by id. An item missing from the list gets 0, the
    // same as the first item.
    if (diagram != nullptr) {
        for (std::size_t i = 0; i < diagram->items.size(); ++i) {
            if (diagram->items[i].get() == &item) {
                return static_cast<int>(i);
            }
        }
    }
    return 0;
}

}  // namespace

bool BuiltItemPages::Has(ItemPageKind page) const
{
    // Every value of the enumeration is listed; only a value outside it falls to false.
    switch (page) {
    case ItemPageKind::RgbwData:
    case ItemPageKind::ItemOption:
    case ItemPageKind::MultipointData:
    case ItemPageKind::LocusName:
    case ItemPageKind::LocusMarking:
    case ItemPageKind::DuvLine:
    case ItemPageKind::LocusList:
    case ItemPageKind::LineMark:
    case ItemPageKind::StringLabel:
    case ItemPageKind::Overlap:
    case ItemPageKind::ColorDiffFormula:
    case ItemPageKind::DataTransformation:
    case ItemPageKind::ItemBundler:
        return true;
    default:
        return false;
    }
}

std::unique_ptr<ItemPageLogic> BuiltItemPages::Make(ItemPageKind page, const ItemPageContext& context) const
{
    switch (page) {
    case ItemPageKind::RgbwData:
        // A page tied to an item class checks that class with dynamic_cast. A mismatched item
        // gives null rather than a page built on the wrong data.
        if (const auto* rgbw = dynamic_cast<const RGBW_PlotData*>(&context.item); rgbw != nullptr) {
            return std::make_unique<CColorPlotDataEditLogic>(*rgbw, context.shared.diagram,
                                                             context.shared.numberByStaticId, context.presets,
                                                             context.nested);
        }
        return nullptr;
    case ItemPageKind::ItemOption:
        // The option page works on any item. It needs the kind to decide on the paste button, and
        // the shared record to hand that answer to the launcher.
        return std::make_unique<ItemOptionDlgLogic>(context.item, context.kind, context.shared, context.nested);
    case ItemPageKind::MultipointData:
        if (const auto* multipoint = dynamic_cast<const Multipoint_PlotData*>(&context.item); multipoint != nullptr) {
            return std::make_unique<CMultipointDataDlgLogic>(*multipoint, context.shared, context.nested);
        }
        return nullptr;
    case ItemPageKind::LocusName:
        // The name page receives the numbering mode and the item's list position for its number
        // text.
        return std::make_unique<WaveAndTempNameDlgLogic>(context.item, context.shared.numberByStaticId,
                                                         ListPosition(context.item, context.shared.diagram));
    case ItemPageKind::LocusMarking:
        if (const auto* locus = dynamic_cast<const NumericLabelForm*>(&context.item); locus != nullptr) {
            return std::make_unique<WaveLengthMarkDlgLogic>(*locus);
        }
        return nullptr;
    case ItemPageKind::DuvLine:
        if (const auto* blackbody = dynamic_cast<const BBLocus_PlotForm*>(&context.item); blackbody != nullptr) {
            return std::make_unique<ColorTempPlotDlgLogic>(*blackbody, context.nested);
        }
        return nullptr;
    case ItemPageKind::LocusList:
        if (const auto* locus = dynamic_cast<const NumericLabelForm*>(&context.item); locus != nullptr) {
            return std::make_unique<ListDataEditDlgLogic>(*locus, context.shared);
        }
        return nullptr;
    case ItemPageKind::LineMark:
        if (const auto* point = dynamic_cast<const PointChromaData*>(&context.item); point != nullptr) {
            return std::make_unique<PlotStyleEditLogic>(*point, context.shared, context.nested);
        }
        return nullptr;
    case ItemPageKind::StringLabel:
        // The label page is built from the item's label alone.
        return std::make_unique<StringLabelDlgLogic>(context.item.label);
    case ItemPageKind::Overlap:
        // Overlap is tried before Difference; either class gets the same page logic through its
        // own constructor.
        if (const auto* overlap = dynamic_cast<const Overlap_PlotData*>(&context.item); overlap != nullptr) {
            return std::make_unique<OverlapAreaEditLogic>(*overlap, context.shared);
        }
        if (const auto* difference = dynamic_cast<const Difference_PlotData*>(&context.item); difference != nullptr) {
            return std::make_unique<OverlapAreaEditLogic>(*difference, context.shared);
        }
        return nullptr;
    case ItemPageKind::ColorDiffFormula:
        if (const auto* difference = dynamic_cast<const Difference_PlotData*>(&context.item); difference != nullptr) {
            // The formula page takes the compact flag from the shared record.
            return std::make_unique<ColorDiffDlg2Logic>(*difference, context.shared.compact);
        }
        return nullptr;
    case ItemPageKind::DataTransformation:
        // The transformation page accepts any item. Its ReplacementItem is what the launcher uses
        // to swap the item object after OK.
        return std::make_unique<ItemExtensionDlgLogic>(context.item, context.shared, context.nested);
    case ItemPageKind::ItemBundler:
        if (const auto* bundle = dynamic_cast<const MultipointBundle*>(&context.item); bundle != nullptr) {
            return std::make_unique<MultiBundleDlgLogic>(*bundle, context.shared);
        }
        return nullptr;
    // Any other value produces no page.
    default:
        return nullptr;
    }
}

}  // namespace Brisol
