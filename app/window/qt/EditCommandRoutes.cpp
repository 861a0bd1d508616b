/*
 * Builds the Edit and Option menu routes and lends the view to the option commands.
 * EditCommandRoutes takes the frame as its Qt parent and holds EditCommands over the document and
 * the item routes. Only when an option dialog port is given does it also hold OptionCommands,
 * which call back through this object's OptionViewPort methods. Those methods forward to the view,
 * so the option commands share the busy state and settings with the rest of the window.
 * ConnectEditCommands then connects each dialog-backed command only when its dialog is in the
 * catalog.
 */
#include "app/window/qt/EditCommandRoutes.h"

#include "app/dialogports/DialogCatalog.h"
#include "app/state/CommandIds.h"
#include "app/view/ItemListMenu.h"
#include "app/view/qt/VelkoraView.h"
#include "app/window/qt/ItemListRoutes.h"
#include "app/window/qt/MainFrame.h"
#include "dialogs/item/qt/ItemListCtrl.h"

namespace Brisol {

namespace {

// Id of the Edit menu's Select and Delete. The item list reaches the same handler under its own
// ItemListMenu id.
constexpr unsigned kSelectAndDelete = 32822;

// One option command: its menu id, the dialog it needs in the catalog, and the OptionCommands
// member it calls.
struct OptionRoute {
    unsigned id;
    DialogKind kind;
    void (OptionCommands::*command)();
};

constexpr OptionRoute kOptionRoutes[] = {
    {32844, DialogKind::DataSaveOption, &OptionCommands::OnSaveOption},
    {32778, DialogKind::ViewOption, &OptionCommands::OnOptionView},
    {32867, DialogKind::ProcessOption, &OptionCommands::OnOptionProcessing},
    {32779, DialogKind::InputOption, &OptionCommands::OnOptionInput},
    {32827, DialogKind::UpdateTimingOption, &OptionCommands::OnOptionUpdate},
    {32816, DialogKind::TheOthersOption, &OptionCommands::OnOptionEtc},
    {32862, DialogKind::InitialSetSelect, &OptionCommands::OnOptionRegistry},
    {32859, DialogKind::EditNewdata, &OptionCommands::OnInitialDataFormat},
};

}  // namespace

EditCommandRoutes::EditCommandRoutes(CMainFrame& frame, CVelkoraView& view, CVelkoraDoc& document,
                                     ItemListRoutes& items, const EditCommandDialogs& dialogs)
    : QObject(&frame), view_(view), items_(items), edit_(document, items, items.Commands(), view.Settings())
{
    // A null options port leaves options_ null, and ConnectEditCommands then connects no Option
    // entry at all.
    if (dialogs.options != nullptr) {
        options_ = std::make_unique<OptionCommands>(document, *this, *dialogs.options, dialogs.registryInUse);
    }
}

EditCommandRoutes::~EditCommandRoutes() = default;

bool EditCommandRoutes::BeginBusy() { return view_.BeginBusy(false); }

void EditCommandRoutes::EndBusy() { view_.EndBusy(); }

ViewSettings& EditCommandRoutes::Settings() { return view_.Settings(); }

BitmapConditionSettings& EditCommandRoutes::BitmapConditions() { return view_.BitmapConditions(); }

void EditCommandRoutes::ApplyScreenSettings() { view_.ApplyScreenSettings(); }

// The rows are cleared first, the columns are rebuilt at scale 1.0 with the width from the view's
// settings, and the rows are then refilled from the document through the item routes.
void EditCommandRoutes::RebuildItemListColumns()
{
    ItemListCtrl& list = *view_.ItemList();
    list.SetRows({});
    list.SetupColumns(1.0, view_.Settings().itemListWidth);
    items_.RefillItemList();
}

void EditCommandRoutes::ApplyFormLayout(int formNumber) { view_.SetLayoutMode(formNumber, true); }

EditCommandRoutes* ConnectEditCommands(CMainFrame& frame, CVelkoraView& view, CVelkoraDoc& document,
                                       ItemListRoutes& items, const EditCommandDialogs& dialogs)
{
    auto* routes = new EditCommandRoutes(frame, view, document, items, dialogs);
    EditCommands& edit = routes->Edit();
    frame.ConnectCommand(Command::kCut, [&edit] { edit.OnEditCut(); });
    frame.ConnectCommand(Command::kCopy, [&edit] { edit.OnEditCopy(); });
    frame.ConnectCommand(Command::kPaste, [&edit] { edit.OnEditPaste(); });
    items.ConnectListEntry(ItemListMenu::kDeleteAll, [&edit] { edit.OnDeleteAllItems(); });
    // The lambda captures dialogs by reference but is only used within this call, never stored. A
    // null catalog counts as a missing dialog.
    const auto exists = [&dialogs](DialogKind kind) { return dialogs.catalog != nullptr && dialogs.catalog->Exists(kind); };
    // Select and Delete is offered in the Edit menu and the item list's menu alike, both by whether
    // its selection dialog exists.
    if (dialogs.itemSelect != nullptr && exists(DialogKind::ItemSelect)) {
        ItemSelectPort* select = dialogs.itemSelect;
        const auto selectAndDelete = [&edit, select] { edit.OnSelectAndDelete(*select); };
        frame.ConnectCommand(kSelectAndDelete, selectAndDelete);
        items.ConnectListEntry(ItemListMenu::kSelectAndDelete, selectAndDelete);
    }
    if (OptionCommands* options = routes->Options()) {
        for (const OptionRoute& route : kOptionRoutes) {
            if (exists(route.kind)) {
                // The member pointer is copied into each handler, so every connected entry calls
                // its own member on the same OptionCommands.
                frame.ConnectCommand(route.id, [options, command = route.command] { (options->*command)(); });
            }
        }
    }
    return routes;
}

}  // namespace Brisol
