#pragma once
// The document's clipboard, deletion and option commands in the main window: the view's side of
// the option commands' port and the routes from the menus and the item list's menu. Commands whose
// dialog this build lacks stay unconnected (greyed).
#include <QObject>
#include <memory>

#include "app/document/EditCommands.h"
#include "app/document/OptionCommands.h"
#include "app/document/OptionViewPort.h"

namespace Brisol {

class CMainFrame;
class CVelkoraDoc;
class CVelkoraView;
class DialogCatalog;
class ItemListRoutes;
class ItemSelectPort;
class OptionDialogPort;

// The dialogs the commands open; a port may be null while its dialogs are missing from the catalog.
struct EditCommandDialogs {
    const DialogCatalog* catalog = nullptr;
    ItemSelectPort* itemSelect = nullptr;
    OptionDialogPort* options = nullptr;
    bool registryInUse = false;  // the run keeps its settings in the native store
};

class EditCommandRoutes final : public QObject, public OptionViewPort {
    Q_OBJECT
public:
    // Owned by `frame`; the item list is reached through `items`.
    EditCommandRoutes(CMainFrame& frame, CVelkoraView& view, CVelkoraDoc& document, ItemListRoutes& items,
                      const EditCommandDialogs& dialogs);
    ~EditCommandRoutes() override;

    EditCommands& Edit() { return edit_; }
    // The option commands; null without the option dialogs' port.
    OptionCommands* Options() { return options_.get(); }

    // OptionViewPort
    bool BeginBusy() override;
    void EndBusy() override;
    ViewSettings& Settings() override;
    BitmapConditionSettings& BitmapConditions() override;
    void ApplyScreenSettings() override;
    void RebuildItemListColumns() override;
    void ApplyFormLayout(int formNumber) override;

private:
    CVelkoraView& view_;
    ItemListRoutes& items_;
    EditCommands edit_;
    std::unique_ptr<OptionCommands> options_;
};

// Connects Cut, Copy, Paste, Select and Delete, the item list's Delete All and the Option menu of
// `frame` to the document's commands; answers the routes (owned by the frame).
EditCommandRoutes* ConnectEditCommands(CMainFrame& frame, CVelkoraView& view, CVelkoraDoc& document,
                                       ItemListRoutes& items, const EditCommandDialogs& dialogs);

}  // namespace Brisol
