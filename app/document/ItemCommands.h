#pragma once
// The view's item commands: inserting an item of each kind and opening its editor, editing the
// selected item, the MacAdam ellipse sets, deleting an item, reordering the list with UP and DOWN,
// the plot check box, and dropping a dragged row (move, or copy with Ctrl). Qt-free: the item list
// and the busy state are reached through ItemListView, the dialogs through ItemDialogPort.
#include <span>
#include <string>

#include "app/dialogports/DialogCatalog.h"
#include "app/dialogports/ItemDialogPort.h"
#include "app/document/ItemListView.h"
#include "core/MThreadAccData.h"
#include "items/MacAdamInsertion.h"
#include "model/ItemKind.h"

namespace Brisol {

class CVelkoraDoc;
class ColorPlotData;
struct ViewSettings;

// Undo labels (string ids) of the item commands.
inline constexpr unsigned kUndoDeletePlotItem = 249;
inline constexpr unsigned kUndoItemOrder = 283;
inline constexpr unsigned kUndoPlotFlag = 288;
inline constexpr unsigned kUndoDropCopy = 306;
inline constexpr unsigned kUndoDropMove = 307;
inline constexpr unsigned kNotValidItemText = 127;
inline constexpr unsigned kReallyDeleteItemText = 262;

// The row a dragged row `dragged` lands on when dropped at `rowPosition` (the pointer's height in
// rows from the list's first row, fractional); may lie outside the list.
int DropTargetRow(int dragged, double rowPosition, bool copy, int rowCount);

class ItemCommands {
public:
    ItemCommands(CVelkoraDoc& document, ItemListView& view, ItemDialogPort& dialogs, const DialogCatalog& catalog,
                 ViewSettings& settings);

    // Whether a command can open its dialog (otherwise it is greyed): the editor of some kind, of
    // `kind`, of the selected row's item.
    bool EditorsExist() const { return catalog_.Exists(DialogKind::ItemEditor); }
    bool EditorExists(ItemKind kind) const { return catalog_.ItemEditorExists(kind); }
    bool SelectedItemEditable() const;
    bool MacAdamGenExists() const { return catalog_.Exists(DialogKind::MacAdamGen); }
    // The selected row lies in the list (whether or not its item is valid).
    bool RowSelected() const;

    // --- Insertion and editing (the caller holds the busy state) --------------------------------
    // Inserts a new item of `kind` (RGBW, Multipoint, Overlap, Color Difference, Spectrum Locus,
    // Blackbody Locus, Item Bundler, RGBW Data Transformation) at list position 0 and opens its
    // editor; Cancel takes it out again. True when the item stays.
    bool InsertItem(ItemKind kind);
    // A marker unlike those of the point items present, when "MARKRANDOM" is on.
    void AssignRandomMarker(ColorPlotData& item);
    // Opens the editor of the item at `position`; true on OK. Kinds without an editor answer false.
    bool EditItemByKind(int position, bool newItem, bool fromListDoubleClick);
    // The editor of the selected row's item; false when none was opened.
    bool EditSelectedItem(bool fromListDoubleClick);
    void EditItemAt(int position, int row, bool fromListDoubleClick);
    // The 25 MacAdam 1942 (or 6 IEC) ellipses at `magnification` as a new Multipoint item.
    bool InsertMacAdam25Items(double magnification, bool iecSource);
    // Ellipses interpolated at the given points as a new Multipoint item.
    bool InsertArbitraryMacAdamItems(std::span<const MacAdamPosition> positions);
    // The selected row's item position when the row lies in the list and its item is valid; -1
    // otherwise, after message 127 when the row lies in the list.
    int SelectedItemPosition();
    void DeleteSelectedItem();
    // Asks "Item No.n : name" and string 262 first.
    void DeleteItemWithConfirm();

    // --- Command handlers (each takes the busy state) ---------------------------------------------
    void OnInsertItem(ItemKind kind);
    void OnEditItem(bool fromListDoubleClick);
    void OnDeleteItem();
    // "Original 25 MacAdam ellipses": the set dialog, then the insertion.
    void OnInsertMacAdam25();
    // "Arbitrary MacAdam ellipse": the note, the table of points, then the insertion.
    void OnInsertArbitraryMacAdam();
    bool MacAdamListEditExists() const { return catalog_.Exists(DialogKind::MacAdamListEdit); }
    void OnItemUp() { MoveSelectedRow(-1); }
    void OnItemDown() { MoveSelectedRow(+1); }
    // The plot check box of `row` was set to `checked`; false when the change is refused.
    bool OnPlotFlagChanged(int row, bool checked);
    // Before the item list's menu: message 127 when the selected row shows no valid item.
    void CheckSelectionForMenu();
    // A row drag may start: the selected row shows a valid item (else message 127).
    bool CanDragSelectedRow();
    // The dragged (selected) row was dropped at `rowPosition`; `copy` with Ctrl held.
    void DropListItem(bool copy, double rowPosition);

    MThreadAccData<int>& ItemSheetPage() { return sheetPage_; }

private:
    int ItemPositionOfRow(int row) const;
    void MoveSelectedRow(int step);
    // Shows `row` after an insert or a drop: visible and selected, then unselected unless the
    // selection is to be kept.
    void ShowChangedRow(int row);
    // After a new item went to list position 0: published, drawn, and row 0 shown.
    void ShowInsertedItem();
    // Takes back the snapshot of a refused or cancelled edit, or the item at position 0 when undo is
    // off and no snapshot was taken.
    void TakeBackInsertion(bool snapshotTaken);
    // Takes the busy state for a command that edits options; a refusal says so in the status bar.
    bool BeginOptionBusy();
    // Runs `command` inside the busy state.
    template <typename Command>
    void WhileBusy(Command&& command);

    CVelkoraDoc& document_;
    ItemListView& view_;
    ItemDialogPort& dialogs_;
    const DialogCatalog& catalog_;
    ViewSettings& settings_;
    MThreadAccData<int> sheetPage_{0};
};

}  // namespace Brisol
