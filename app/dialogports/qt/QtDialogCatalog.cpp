/*
 * Answers which dialogs this build has. Every dialog kind answers true except the item editor,
 * which exists only when at least one of the listed item kinds has a built sheet.
 */
#include "app/dialogports/qt/QtDialogCatalog.h"

#include "dialogs/item/ItemSheetLauncher.h"

namespace Brisol {

namespace {

// The item kinds checked for the item editor; a kind left out of this list never makes ItemEditor
// exist, even when its sheet is built.
constexpr ItemKind kEditedKinds[] = {ItemKind::Rgbw,          ItemKind::Multipoint,     ItemKind::MultiBundle,
                                     ItemKind::Overlap,       ItemKind::ColorDifference, ItemKind::RgbwExtend,
                                     ItemKind::MultiExtend,   ItemKind::SpectrumLocus,  ItemKind::BlackbodyLocus};

}  // namespace

// Asks the sheet launcher whether the built item pages cover this kind, in place of the base
// class's single answer for all kinds.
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
        return true;
    case DialogKind::MacAdamGen:
        return true;
    case DialogKind::MacAdamListEdit:
        return true;
    case DialogKind::ChromaticityCalc:
        return true;
    case DialogKind::ViewOption:
    case DialogKind::ProcessOption:
    case DialogKind::InputOption:
    case DialogKind::UpdateTimingOption:
    case DialogKind::TheOthersOption:
    case DialogKind::InitialSetSelect:
    case DialogKind::EditNewdata:
    case DialogKind::DataSaveOption:
    case DialogKind::BitmapRenderingColor:
        return true;
    case DialogKind::ChartSheet:
        return true;
    case DialogKind::ChromaView:
        return true;
    case DialogKind::IccpImport:
        return true;
    case DialogKind::GraphStyleSheet:
        return true;
    case DialogKind::LegendFormat:
        return true;
    }
    // Reached only by a value outside the enumeration.
    return false;
}

}  // namespace Brisol
