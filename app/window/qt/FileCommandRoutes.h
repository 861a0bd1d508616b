#pragma once
// The file commands in the main window: New's neighbours Open and Save As, the recent files at the
// end of the File menu, Import and Import ICC Profile (offered only while their dialogs exist), and
// the About box.
#include "app/dialogports/FileDialogPort.h"

namespace Brisol {

class CMainFrame;
class CVelkoraDoc;
class CVelkoraView;
class DialogCatalog;
class IccImportPort;
class ItemSelectPort;

// The ports the commands go through; a null file-dialog port means the Qt file dialogs.
struct FileCommandPorts {
    FileDialogPort* files = nullptr;
    ItemSelectPort* itemSelect = nullptr;
    IccImportPort* icc = nullptr;
};

// Connects the commands; what it makes lives as long as `frame`.
void ConnectFileCommands(CMainFrame& frame, CVelkoraView& view, CVelkoraDoc& document, const DialogCatalog& dialogs,
                         FileCommandPorts ports = {});

}  // namespace Brisol
