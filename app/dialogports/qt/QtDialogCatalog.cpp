#include "app/dialogports/qt/QtDialogCatalog.h"

namespace Brisol {

bool QtDialogCatalog::Exists(DialogKind kind) const
{
    // One case per dialog: its owner turns it on once the window is built.
    switch (kind) {
    case DialogKind::ItemEditor:
        return false;
    case DialogKind::ItemSelect:
        return false;
    case DialogKind::MacAdamGen:
        return false;
    case DialogKind::MacAdamListEdit:
        return false;
    case DialogKind::ChromaticityCalc:
        return false;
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
        return false;
    case DialogKind::LegendFormat:
        return false;
    }
    return false;
}

}  // namespace Brisol
