#include "app/dialogports/qt/QtDialogCatalog.h"

#include "dialogs/item/ItemSheetLauncher.h"

namespace Brisol {

namespace {

constexpr ItemKind kEditedKinds[] = {ItemKind::Rgbw,          ItemKind::Multipoint,     ItemKind::MultiBundle,
                                     ItemKind::Overlap,       ItemKind::ColorDifference, ItemKind::RgbwExtend,
                                     ItemKind::MultiExtend,   ItemKind::SpectrumLocus,  ItemKind::BlackbodyLocus};

}  // namespace

bool QtDialogCatalog::ItemEditorExists(ItemKind kind) const { return ItemKindHasSheet(kind, BuiltItemPages()); }

bool QtDialogCatalog::Exists(DialogKind kind) const
{
    // One case per dialog: its owner turns it on once the window is built.
    switch (kind) {
    case DialogKind::ItemEditor:
        for (const ItemKind kind : kEditedKinds) {
            if (ItemEditorExists(kind)) {
                return true;
            }
        }
        return false;
    case DialogKind::ItemSelect:
        return false;
    case DialogKind::MacAdamGen:
        return true;
    case DialogKind::MacAdamListEdit:
        return true;
    case DialogKind::ChromaticityCalc:
        return true;
    case DialogKind::ViewOption:
        return false;
    case DialogKind::ProcessOption:
        return false;
    case DialogKind::InputOption:
        return false;
    case DialogKind::UpdateTimingOption:
        return false;
    case DialogKind::TheOthersOption:
        return false;
    case DialogKind::InitialSetSelect:
        return false;
    case DialogKind::EditNewdata:
        return false;
    case DialogKind::DataSaveOption:
        return false;
    case DialogKind::ChartSheet:
        return false;
    case DialogKind::ChromaView:
        return false;
    case DialogKind::IccpImport:
        return false;
    case DialogKind::GraphStyleSheet:
        return true;
    case DialogKind::LegendFormat:
        return true;
    }
    return false;
}

}  // namespace Brisol
