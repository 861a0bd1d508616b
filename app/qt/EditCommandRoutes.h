#pragma once
// The document's edit and option commands in the main window: the view's side of their port and
// the routes from the menus. Commands whose dialog this build lacks stay unconnected (greyed).
#include <QObject>
#include <memory>

#include "app/CommandViewPort.h"
#include "app/EditCommands.h"
#include "app/OptionCommands.h"

namespace Brisol {

class CMainFrame;
class CVelkoraDoc;
class CVelkoraView;
class DialogCatalog;
class ItemSelectPort;
class OptionDialogPort;

// The dialogs the commands open; a port may be null while its dialogs are missing from the catalog.
struct EditCommandDialogs {
    const DialogCatalog* catalog = nullptr;
    ItemSelectPort* itemSelect = nullptr;
    OptionDialogPort* options = nullptr;
    bool registryInUse = false;  // the run keeps its settings in the native store
};

class EditCommandRoutes final : public QObject, public CommandViewPort {
    Q_OBJECT
public:
    // Owned by `frame`.
    EditCommandRoutes(CMainFrame& frame, CVelkoraView& view, CVelkoraDoc& document, const EditCommandDialogs& dialogs);
    ~EditCommandRoutes() override;

    // The item commands, for the item list's menu (Delete All) and its keys.
    EditCommands& Edit() { return edit_; }
    // The option commands; null without the option dialogs' port.
    OptionCommands* Options() { return options_.get(); }

    // CommandViewPort
    bool BeginBusy() override;
    void EndBusy() override;
    int SelectedRow() const override;
    void SetSelectedRow(int row) override;
    int RowCount() const override;
    int ItemIndexOfRow(int row) const override;
    void RefillItemList() override;
    void EnsureRowVisible(int row) override;
    void UpdateGraph(int level) override;
    ViewSettings& Settings() override;
    BitmapConditionSettings& BitmapConditions() override;
    void ApplyScreenSettings() override;
    void RebuildItemListColumns() override;
    void ApplyFormLayout(int formNumber) override;

private:
    CVelkoraView& view_;
    CVelkoraDoc& document_;
    EditCommands edit_;
    std::unique_ptr<OptionCommands> options_;
};

// Connects Cut, Copy, Paste, Delete, Select and Delete and the Option menu of `frame` to the
// document's commands over `view`; answers the routes (owned by the frame).
EditCommandRoutes* ConnectEditCommands(CMainFrame& frame, CVelkoraView& view, CVelkoraDoc& document,
                                       const EditCommandDialogs& dialogs);

}  // namespace Brisol
