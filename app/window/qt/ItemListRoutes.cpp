/*
 * Ties the main window's item list, its context menu, the form's item buttons and the item menu
 * commands to one commands_ object. ItemListRoutes keeps a map from list-menu id to handler. The
 * constructor fills the built-in entries, further ones arrive through ConnectListEntry, and the
 * context menu is built from this map each time it opens. The methods under ItemListView serve as
 * the commands' side of the list: they forward busy state, graph updates, rows, selection and
 * scrolling to the view and its ItemListCtrl. Editor-backed entries and the two MacAdam commands
 * are connected only when commands_ reports them present, so the rest stay disabled.
 */
#include "app/window/qt/ItemListRoutes.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QScrollBar>

#include "app/document/VelkoraDoc.h"
#include "app/state/CommandIds.h"
#include "app/view/ItemListMenu.h"
#include "app/view/qt/VelkoraView.h"
#include "app/window/qt/MainFrame.h"
#include "core/StringTable.h"
#include "dialogs/item/qt/ItemListCtrl.h"
#include "model/ItemListTable.h"

namespace Brisol {
namespace {

// Main-menu commands of the items.
constexpr unsigned kItemEditCommand = 32806;
// Connected only when commands_ reports the matching MacAdam tool as present.
constexpr unsigned kMacAdam25Command = 32834;
constexpr unsigned kArbitraryMacAdamCommand = 32838;

// One kind of item to insert. It is reachable from the main menu and from the list's menu, and
// also from a form button when button holds a nonzero control id.
struct InsertRoute {
    unsigned menuCommand;
    unsigned listEntry;
    int button;  // 0: none on the form
    ItemKind kind;
};

constexpr InsertRoute kInsertRoutes[] = {
    {32791, ItemListMenu::kAddRgbw, 1044, ItemKind::Rgbw},
    {32792, ItemListMenu::kAddMultipoint, 1052, ItemKind::Multipoint},
    {32793, ItemListMenu::kAddOverlap, 1053, ItemKind::Overlap},
    {32850, ItemListMenu::kAddColorDifference, 1054, ItemKind::ColorDifference},
    {32871, ItemListMenu::kAddDataTransformation, 0, ItemKind::RgbwExtend},
    {32794, ItemListMenu::kAddBlackbodyLocus, 0, ItemKind::BlackbodyLocus},
    {32795, ItemListMenu::kAddSpectrumLocus, 0, ItemKind::SpectrumLocus},
    {32876, ItemListMenu::kAddItemBundler, 0, ItemKind::MultiBundle},
};

// A main-menu command carried out from the list's menu: its action, when it is offered.
std::function<void()> TriggerAction(CMainFrame& frame, unsigned id)
{
    // The action is looked up on each trigger, so a list entry follows the main command's current
    // enabled state. A missing or disabled action does nothing.
    return [&frame, id] {
        if (QAction* action = frame.Action(id); action != nullptr && action->isEnabled()) {
            action->trigger();
        }
    };
}

}  // namespace

ItemListRoutes::ItemListRoutes(CMainFrame& frame, CVelkoraView& view, CVelkoraDoc& document,
                               ItemDialogPort& dialogs, const DialogCatalog& catalog)
    : view_(view),
      document_(document),
      list_(*view.ItemList()),
      commands_(document, *this, dialogs, catalog, view.Settings())
{
    // Copy and Paste in the list go through the main-menu actions rather than calling commands_
    // directly.
    entries_[ItemListMenu::kCopy] = TriggerAction(frame, Command::kCopy);
    entries_[ItemListMenu::kPaste] = TriggerAction(frame, Command::kPaste);
    entries_[ItemListMenu::kDelete] = [this] { commands_.OnDeleteItem(); };
    // Without any editor, Edit gets no handler, so BuildListMenu shows it disabled.
    if (commands_.EditorsExist()) {
        entries_[ItemListMenu::kEdit] = [this] { commands_.OnEditItem(false); };
    }
    for (const InsertRoute& route : kInsertRoutes) {
        if (commands_.EditorExists(route.kind)) {
            entries_[route.listEntry] = [this, kind = route.kind] { commands_.OnInsertItem(kind); };
        }
    }
    ConnectList();
    ConnectButtons();
    ConnectMenuCommands(frame);
}

// The model's checkChanged callback captures this. Clearing it here stops the list from calling
// into a destroyed object.
ItemListRoutes::~ItemListRoutes() { list_.Model().checkChanged = nullptr; }

void ItemListRoutes::ConnectListEntry(unsigned id, std::function<void()> handler) { entries_[id] = std::move(handler); }

// Returns null for an id without a handler, which BuildListMenu treats as disabled.
std::function<void()> ItemListRoutes::EntryHandler(unsigned id) const
{
    const auto found = entries_.find(id);
    return found != entries_.end() ? found->second : nullptr;
}

void ItemListRoutes::ConnectList()
{
    // A tick in a row's check box goes to the commands, and their answer is returned to the model.
    list_.Model().checkChanged = [this](int row, bool ticked) { return commands_.OnPlotFlagChanged(row, ticked); };
    connect(&list_, &ItemListCtrl::contextMenuAt, this, &ItemListRoutes::ShowListMenu);
    connect(&list_, &ItemListCtrl::deletePressed, this, [this] { commands_.OnDeleteItem(); });
    connect(&list_, &ItemListCtrl::rowDragStarted, this, &ItemListRoutes::StartRowDrag);
    connect(&list_, &ItemListCtrl::rowDropped, this, &ItemListRoutes::DropRow);
    if (commands_.EditorsExist()) {
        connect(&list_, &ItemListCtrl::enterPressed, this, [this] { commands_.OnEditItem(false); });
        // A double-click passes true to OnEditItem, while Enter, the menu entry and the main
        // command pass false.
        connect(&list_, &QAbstractItemView::doubleClicked, this, [this] { commands_.OnEditItem(true); });
    }
}

void ItemListRoutes::ConnectButtons()
{
    for (const InsertRoute& route : kInsertRoutes) {
        // Routes with button 0, such as the loci and the bundler, have no form button.
        if (route.button == 0) {
            continue;
        }
        // A button whose editor is missing is disabled but still connected. Controls 1067 and 1068
        // below move the selected item up and down.
        auto* button = static_cast<QAbstractButton*>(view_.Control(route.button));
        button->setEnabled(commands_.EditorExists(route.kind));
        connect(button, &QAbstractButton::clicked, this, [this, kind = route.kind] { commands_.OnInsertItem(kind); });
    }
    connect(static_cast<QAbstractButton*>(view_.Control(1067)), &QAbstractButton::clicked, this,
            [this] { commands_.OnItemUp(); });
    connect(static_cast<QAbstractButton*>(view_.Control(1068)), &QAbstractButton::clicked, this,
            [this] { commands_.OnItemDown(); });
}

void ItemListRoutes::ConnectMenuCommands(CMainFrame& frame)
{
    // The main menu's Delete takes the busy state itself around DeleteSelectedItem. The list's
    // Delete key calls OnDeleteItem instead.
    frame.ConnectCommand(Command::kDelete, [this] {
        if (BeginBusy()) {
            commands_.DeleteSelectedItem();
            EndBusy();
        }
    });
    for (const InsertRoute& route : kInsertRoutes) {
        if (commands_.EditorExists(route.kind)) {
            frame.ConnectCommand(route.menuCommand, [this, kind = route.kind] { commands_.OnInsertItem(kind); });
        }
    }
    if (commands_.EditorsExist()) {
        frame.ConnectCommand(kItemEditCommand, [this] { commands_.OnEditItem(false); });
    }
    if (commands_.MacAdamGenExists()) {
        frame.ConnectCommand(kMacAdam25Command, [this] { commands_.OnInsertMacAdam25(); });
    }
    if (commands_.MacAdamListEditExists()) {
        frame.ConnectCommand(kArbitraryMacAdamCommand, [this] { commands_.OnInsertArbitraryMacAdam(); });
    }
}

// --- The list's menu -----------------------------------------------------------------------------

std::unique_ptr<QMenu> ItemListRoutes::BuildListMenu()
{
    auto menu = std::make_unique<QMenu>();
    // Whether a row is selected is read once, before any entry is built.
    const bool rowSelected = commands_.RowSelected();
    for (const ItemListMenu::Entry& entry : ItemListMenu::Entries()) {
        QAction* action = menu->addAction(QString::fromStdString(LoadResString(entry.text)));
        action->setData(entry.id);
        std::function<void()> handler = EntryHandler(entry.id);
        // Edit opens only the editors this build has.
        const bool editable = entry.id != ItemListMenu::kEdit || commands_.SelectedItemEditable();
        // An entry is enabled only when it has a handler, passes the editability check if it is
        // Edit, and ItemListMenu::Offered allows it for the current selection.
        action->setEnabled(handler != nullptr && editable && ItemListMenu::Offered(entry.id, rowSelected));
        // The handler is copied into the connection, so a later ConnectListEntry does not change a
        // menu that is already built.
        if (handler) {
            // After the menu has closed and given the busy state back.
            connect(action, &QAction::triggered, this, [handler] { handler(); }, Qt::QueuedConnection);
        }
        if (entry.separatorAfter) {
            menu->addSeparator();
        }
    }
    return menu;
}

void ItemListRoutes::ShowListMenu(QPoint globalPosition)
{
    if (!BeginBusy()) {
        return;
    }
    // The busy state is held only while the selection is checked and the menu is built. It is
    // released before exec, which blocks until the menu closes, so the queued handlers run with
    // the busy state free.
    commands_.CheckSelectionForMenu();
    std::unique_ptr<QMenu> menu = BuildListMenu();
    EndBusy();
    menu->exec(globalPosition);
}

// --- Row drag ------------------------------------------------------------------------------------

void ItemListRoutes::StartRowDrag()
{
    if (!BeginBusy()) {
        return;
    }
    // The drag image is made from the selected row. A null image starts no drag, but the busy
    // state is still given back.
    if (commands_.CanDragSelectedRow()) {
        const QImage image = list_.RowDragImage(list_.SelectedRow());
        if (!image.isNull()) {
            list_.BeginRowDrag(image);
        }
    }
    EndBusy();
}

void ItemListRoutes::DropRow(double rowPosition, bool copy)
{
    // The drop changes the diagram: never while a render reads it.
    if (!BeginBusy()) {
        return;
    }
    // Both arguments pass unchanged to the commands, while the busy state is held.
    commands_.DropListItem(copy, rowPosition);
    EndBusy();
}

// --- ItemListView --------------------------------------------------------------------------------

bool ItemListRoutes::BeginBusy() { return view_.BeginBusy(false); }

void ItemListRoutes::EndBusy() { view_.EndBusy(); }

void ItemListRoutes::UpdateGraph(int level) { view_.UpdateGraph(level); }

// The rows come from the document's diagram, numbered according to the view's setting.
void ItemListRoutes::RefillItemList()
{
    ItemListFill fill;
    fill.numberByStaticId = view_.Settings().numberByStaticId;
    fill.hideBundlerMembers = true;  // the main list leaves out what a bundler hides
    list_.SetRows(FillItemList(document_.Diagram(), fill));
}

// Gives the item index of each row in list order, so a row number maps to its diagram item.
std::vector<int> ItemListRoutes::RowItems() const
{
    std::vector<int> rows;
    for (const ItemListRow& row : list_.Model().Rows()) {
        rows.push_back(row.itemIndex);
    }
    return rows;
}

int ItemListRoutes::SelectedRow() const { return list_.SelectedRow(); }

void ItemListRoutes::SelectRow(int row) { list_.SelectRow(row); }

void ItemListRoutes::EnsureRowVisible(int row)
{
    // Out-of-range rows, including -1, are ignored.
    if (row >= 0 && row < list_.Model().rowCount()) {
        list_.scrollTo(list_.Model().index(row, 0));
    }
}

// Stored and restored as the raw value of the vertical scroll bar.
int ItemListRoutes::ListScrollPosition() const { return list_.verticalScrollBar()->value(); }

void ItemListRoutes::RestoreListScroll(int position) { list_.verticalScrollBar()->setValue(position); }

std::unique_ptr<ItemListRoutes> ConnectItemCommands(CMainFrame& frame, CVelkoraView& view, CVelkoraDoc& document,
                                                    ItemDialogPort& dialogs, const DialogCatalog& catalog)
{
    return std::make_unique<ItemListRoutes>(frame, view, document, dialogs, catalog);
}

std::unique_ptr<ItemListRoutes> ConnectItemCommands(CMainFrame& frame, CVelkoraView& view, CVelkoraDoc& document)
{
    // A single static AbsentItemDialogs serves as both the dialog port and the catalog for every
    // call to this overload, so no editor-backed entry is connected.
    static AbsentItemDialogs absent;
    return ConnectItemCommands(frame, view, document, absent, absent);
}

}  // namespace Brisol
