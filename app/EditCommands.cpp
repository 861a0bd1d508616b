/*
 * Carries out the item edits on the document's diagram from the view's selection. Each command
 * takes the view's busy state and returns at once when the view is busy; every path that took it
 * gives it back. Edits push an undo step first, and PushUndo or PushUndoLabel answers whether a
 * snapshot was really taken, which DropSnapshot needs when the edit turns out to change nothing.
 * The clipboard is the document's single cloned item.
 */
#include "app/EditCommands.h"

#include <string>

#include "app/CommandViewPort.h"
#include "app/ItemSelectPort.h"
#include "app/VelkoraDoc.h"
#include "app/ViewSettings.h"
#include "core/SelectNumberList.h"
#include "core/StringTable.h"
#include "model/ChromaticityFigure.h"
#include "model/ColorPlotData.h"
#include "platform/UserPrompt.h"

namespace Brisol {

namespace {

constexpr unsigned kNoValidItemText = 127;
constexpr unsigned kDeleteAllQuestion = 263;
constexpr const char* kPasteLabel = "Paste Data";
constexpr const char* kDeleteSelectedLabel = "Delete Selected Item";
constexpr const char* kDeleteSelectionTitle = "Delete Item Selection";
constexpr const char* kCopyPrefix = "copy :";

// Builds a list of flags.size() entries, with flag 1 for each true entry and 0 for each false one,
// in the same order.
SelectNumberList ToSelection(const std::vector<bool>& flags)
{
    SelectNumberList list(static_cast<int>(flags.size()));
    for (std::size_t i = 0; i < flags.size(); ++i) {
        list.SetFlag(static_cast<int>(i), flags[i] ? 1 : 0);
    }
    return list;
}

}  // namespace

std::unique_ptr<ColorPlotData> MakeItemCopy(const ColorPlotData& item, const ChromaticityFigure& diagram)
{
    std::unique_ptr<ColorPlotData> copy = item.Clone();
    copy->name = kCopyPrefix + copy->name;
    // Runs on the copy only, after the rename; the clipboard item passed in is const and keeps all
    // its references for later pastes.
    diagram.DropMissingReferences(*copy);
    return copy;
}

void EditCommands::DropSnapshot(bool taken)
{
    // Without undo (batch runs) no snapshot was taken, and the newest step is another edit's.
    if (taken) {
        document_.DropUndoStep();
    }
}

int EditCommands::SelectedItemIndex()
{
    const int row = view_.SelectedRow();
    // A row outside 0..RowCount()-1, including -1 for none, answers -1 without a message; only a
    // row whose item index falls outside the diagram's items raises string 127.
    if (row < 0 || row >= view_.RowCount()) {
        return -1;
    }
    const int index = view_.ItemIndexOfRow(row);
    if (index < 0 || index >= static_cast<int>(document_.Diagram().items.size())) {
        ShowMessageBox(LoadResString(kNoValidItemText));
        return -2;
    }
    return index;
}

void EditCommands::OnEditCopy()
{
    if (!view_.BeginBusy()) {
        return;
    }
    const int index = SelectedItemIndex();
    if (index >= 0) {
        // The clipboard owns a clone separate from the diagram's item; with -1 or -2 the earlier
        // clipboard content stays.
        document_.clipboardItem = document_.Diagram().items[static_cast<std::size_t>(index)]->Clone();
        document_.clipboardFilled = true;
    }
    view_.EndBusy();
}

void EditCommands::OnEditCut()
{
    // Copy and Delete each take and give back the busy state on their own, so Cut holds it in two
    // separate steps.
    OnEditCopy();
    OnEditDelete();
}

void EditCommands::OnEditPaste()
{
    // Checked before the busy state is taken, so an empty clipboard shows its message even while
    // the view is busy.
    if (!document_.clipboardFilled || !document_.clipboardItem) {
        ShowMessageBox("There is no Paste-Data");
        return;
    }
    if (!view_.BeginBusy()) {
        return;
    }
    const bool snapshot = document_.PushUndoLabel(kPasteLabel, true);
    ChromaticityFigure& diagram = document_.Diagram();
    // The copy goes in at list position 0, and the view then refills, scrolls to and selects row
    // 0.
    if (!diagram.InsertItem(MakeItemCopy(*document_.clipboardItem, diagram), 0)) {
        // Every static id is taken (the model said so): nothing was added.
        DropSnapshot(snapshot);
        view_.EndBusy();
        return;
    }
    document_.PublishDataChanged();
    view_.RefillItemList();
    view_.EnsureRowVisible(0);
    view_.SetSelectedRow(0);
    // With selectAfterInsert off, the list ends with no row selected.
    if (!view_.Settings().selectAfterInsert) {
        view_.SetSelectedRow(-1);
    }
    view_.EndBusy();
}

void EditCommands::OnEditDelete()
{
    if (!view_.BeginBusy()) {
        return;
    }
    DeleteSelectedItem();
    view_.EndBusy();
}

void EditCommands::DeleteSelectedItem()
{
    const int index = SelectedItemIndex();
    // Both -1 (no row) and -2 (a row with no item) leave the diagram and the undo history
    // untouched.
    if (index < 0) {
        return;
    }
    // The undo step is pushed before the removal so that the snapshot still holds the item.
    document_.PushUndo(kUndoDeletePlotItem);
    document_.Diagram().RemoveItem(index);
    document_.PublishDataChanged();
    view_.UpdateGraph(2);
}

void EditCommands::OnDeleteAllItems()
{
    if (!view_.BeginBusy()) {
        return;
    }
    // The question comes before the emptiness check, so an empty diagram still asks it; after OK
    // the snapshot is taken and then dropped again.
    if (AskOkCancel(LoadResString(kDeleteAllQuestion)) == MessageAnswer::Ok) {
        const bool snapshot = document_.PushUndo(kUndoDeleteAllPlotItems);
        ChromaticityFigure& diagram = document_.Diagram();
        if (diagram.items.empty()) {
            DropSnapshot(snapshot);
        } else {
            // The diagram stays modified: closing must not drop the deletion unasked.
            diagram.FreeItems();
            document_.PublishDataChanged();
            view_.UpdateGraph(2);
        }
    }
    view_.EndBusy();
}

void EditCommands::OnSelectAndDelete(ItemSelectPort& dialog)
{
    if (!view_.BeginBusy()) {
        return;
    }
    ItemSelectRequest request;
    request.diagram = &document_.Diagram();
    request.importMode = false;
    request.title = kDeleteSelectionTitle;
    request.idealNumbers = view_.Settings().numberByStaticId;
    ItemSelectAnswer answer;
    if (dialog.RunItemSelect(request, answer)) {
        const bool snapshot = document_.PushUndoLabel(kDeleteSelectedLabel, true);
        ChromaticityFigure& diagram = document_.Diagram();
        // Items and graph areas are removed in two independent calls, and the edit counts as made
        // when either of them removed something.
        const bool itemsRemoved = diagram.RemoveSelectedItems(ToSelection(answer.items));
        const bool areasRemoved = diagram.RemoveSelectedGraphAreas(ToSelection(answer.areas));
        if (itemsRemoved || areasRemoved) {
            diagram.modified = true;
            diagram.DeselectAllItems();
            document_.pathIsCurrent = true;
            document_.PublishDataChanged();
            document_.RefreshView();
        } else {
            // Neither call removed anything, so this undo step would only restore an identical
            // diagram.
            DropSnapshot(snapshot);
        }
    }
    view_.EndBusy();
}

}  // namespace Brisol
