#pragma once
// The dialogs the document and view commands open, and which of them this build has. A command
// whose dialog is missing is greyed; the headless tests answer every dialog through fakes.
#include "model/ItemKind.h"

namespace Brisol {

enum class DialogKind {
    // Item dialogs (ItemDialogPort.h); ItemEditor: the editor of at least one item kind
    ItemEditor,
    ItemSelect,
    MacAdamGen,
    MacAdamListEdit,
    ChromaticityCalc,
    // Option dialogs (OptionDialogPort.h)
    ViewOption,
    ProcessOption,
    InputOption,
    UpdateTimingOption,
    TheOthersOption,
    InitialSetSelect,
    EditNewdata,
    DataSaveOption,
    BitmapRenderingColor,
    // Graph-area dialogs (ChartDialogPort.h, ChromaViewPort.h)
    ChartSheet,
    ChromaView,
    // ICC import (IccImportPort.h)
    IccpImport,
    // Style dialogs (StyleDialogPort.h)
    GraphStyleSheet,
    LegendFormat,
};

class DialogCatalog {
public:
    virtual ~DialogCatalog() = default;
    virtual bool Exists(DialogKind kind) const = 0;
    // The editor of items of `kind`; by default every kind has one when any has.
    virtual bool ItemEditorExists(ItemKind kind) const
    {
        static_cast<void>(kind);
        return Exists(DialogKind::ItemEditor);
    }
};

}  // namespace Brisol
