#pragma once
// The item commands reach the window: the item list's context menu, keys, double click, check
// boxes and row drag, the form's insert and UP/DOWN buttons, and the main menu's item commands.
// The list and the view serve the commands as their ItemListView.
#include <QObject>
#include <functional>
#include <map>
#include <memory>

#include "app/document/ItemCommands.h"

class QMenu;

namespace Brisol {

class CMainFrame;
class CVelkoraDoc;
class CVelkoraView;
class ItemListCtrl;

class ItemListRoutes final : public QObject, public ItemListView {
    Q_OBJECT
public:
    ItemListRoutes(CMainFrame& frame, CVelkoraView& view, CVelkoraDoc& document, ItemDialogPort& dialogs,
                   const DialogCatalog& catalog);
    ~ItemListRoutes() override;

    ItemCommands& Commands() { return commands_; }
    // Makes list-menu entry `id` (one that other commands carry out, such as the summaries) run
    // `handler`; an entry without a handler is greyed.
    void ConnectListEntry(unsigned id, std::function<void()> handler);
    // The list's context menu as offered for the present selection.
    std::unique_ptr<QMenu> BuildListMenu();

    // ItemListView
    bool BeginBusy() override;
    void EndBusy() override;
    void UpdateGraph(int level) override;
    void RefillItemList() override;
    std::vector<int> RowItems() const override;
    int SelectedRow() const override;
    void SelectRow(int row) override;
    void EnsureRowVisible(int row) override;
    int ListScrollPosition() const override;
    void RestoreListScroll(int position) override;

private:
    void ConnectList();
    void ConnectButtons();
    void ConnectMenuCommands(CMainFrame& frame);
    void ShowListMenu(QPoint globalPosition);
    void StartRowDrag();
    void DropRow(double rowPosition, bool copy);
    // The handler of list-menu entry `id`, or none.
    std::function<void()> EntryHandler(unsigned id) const;

    CVelkoraView& view_;
    CVelkoraDoc& document_;
    ItemListCtrl& list_;
    ItemCommands commands_;
    std::map<unsigned, std::function<void()>> entries_;
};

// The routes over the main window with the dialogs that this build has.
std::unique_ptr<ItemListRoutes> ConnectItemCommands(CMainFrame& frame, CVelkoraView& view, CVelkoraDoc& document,
                                                    ItemDialogPort& dialogs, const DialogCatalog& catalog);
// The same while no item dialog window is built (AbsentItemDialogs).
std::unique_ptr<ItemListRoutes> ConnectItemCommands(CMainFrame& frame, CVelkoraView& view, CVelkoraDoc& document);

}  // namespace Brisol
