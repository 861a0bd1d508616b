/*
 * Carries out the Edit-menu clipboard and deletion commands against the document's diagram and
 * item list. Every command brackets its work in the list's BeginBusy/EndBusy and does nothing
 * while the list is busy. The clipboard is the document's clipboardItem together with its
 * clipboardFilled flag: Copy fills both, and Paste inserts a fresh MakeItemCopy of it. Edits push
 * an undo snapshot before touching the diagram, and hand it to DropSnapshot when nothing ended up
 * changed.
 */
#include "app/document/EditCommands.h"

#include <string>

#include "app/dialogports/ItemSelectPort.h"
#include "app/document/ItemCommands.h"
#include "app/document/ItemListView.h"
#include "app/document/VelkoraDoc.h"
#include "app/state/ViewSettings.h"
#include "core/SelectNumberList.h"
#include "core/StringTable.h"
#include "model/ChromaticityFigure.h"
#include "model/ColorPlotData.h"
#include "platform/UserPrompt.h"

namespace Brisol {

namespace {

constexpr unsigned kDeleteAllQuestion = 263;
constexpr const char* kPasteLabel = "Paste Data";
constexpr const char* kDeleteSelectedLabel = "Delete Selected Item";
constexpr const char* kDeleteSelectionTitle = "Delete Item Selection";
constexpr const char* kCopyPrefix = "copy :";

}  // namespace

std::unique_ptr<ColorPlotData> MakeItemCopy(const ColorPlotData& item, const ChromaticityFigure& diagram)
{
    std::unique_ptr<ColorPlotData> copy = item.Clone();
    if (!copy) {
        return nullptr;
    }
    copy->name = kCopyPrefix + copy->name;
    // The clipboard item may refer to items deleted since Copy, so its references are checked
    // against the diagram it goes into.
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

void EditCommands::OnEditCopy()
{
    if (!list_.BeginBusy()) {
        return;
    }
    const int index = items_.SelectedItemPosition();
    if (index >= 0) {
        // The clipboard owns its own clone, so a following Cut that deletes the listed item leaves
        // it in place. A negative position leaves the clipboard as it was.
        document_.clipboardItem = document_.Diagram().items[static_cast<std::size_t>(index)]->Clone();
        document_.clipboardFilled = true;
    }
    list_.EndBusy();
}

void EditCommands::OnEditCut()
{
    // OnEditCopy gives the busy state back before returning, hence the second BeginBusy here.
    OnEditCopy();
    if (list_.BeginBusy()) {
        items_.DeleteSelectedItem();
        list_.EndBusy();
    }
}

// OnEditPaste and PasteItem in one: the clipboard's item in front of the list, as one step.
void EditCommands::OnEditPaste()
{
    if (!document_.clipboardFilled || !document_.clipboardItem) {
        ShowMessageBox("There is no Paste-Data");
        return;
    }
    if (!list_.BeginBusy()) {
        return;
    }
    // Diagram() is read after the push. The returned flag says whether a snapshot exists to drop.
    const bool snapshot = document_.PushUndoLabel(kPasteLabel, true);
    ChromaticityFigure& diagram = document_.Diagram();
    // Each Paste makes a new copy: pasting an item named Red twice adds two items, each named copy
    // :Red.
    if (!diagram.InsertItem(MakeItemCopy(*document_.clipboardItem, diagram), 0)) {
        // Every static id is taken (the model said so): nothing was added.
        DropSnapshot(snapshot);
        list_.EndBusy();
        return;
    }
    document_.PublishDataChanged();
    list_.RefillItemList();
    list_.EnsureRowVisible(0);
    list_.SelectRow(0);
    if (!settings_.selectAfterInsert) {
        list_.SelectRow(-1);
    }
    list_.EndBusy();
}

void EditCommands::OnDeleteAllItems()
{
    if (!list_.BeginBusy()) {
        return;
    }
    if (AskOkCancel(LoadResString(kDeleteAllQuestion)) == MessageAnswer::Ok) {
        const bool snapshot = document_.PushUndo(kUndoDeleteAllPlotItems);
        ChromaticityFigure& diagram = document_.Diagram();
        if (diagram.items.empty()) {
            DropSnapshot(snapshot);
        } else {
            // The diagram stays modified: closing must not drop the deletion unasked.
            diagram.FreeItems();
            document_.PublishDataChanged();
            list_.UpdateGraph(2);
        }
    }
    list_.EndBusy();
}

void EditCommands::OnSelectAndDelete(ItemSelectPort& dialog)
{
    if (!list_.BeginBusy()) {
        return;
    }
    ItemSelectRequest request;
    request.diagram = &document_.Diagram();
    request.importMode = false;
    request.title = kDeleteSelectionTitle;
    // Numbering in the dialog follows the view setting for static-id numbers.
    request.idealNumbers = settings_.numberByStaticId;
    ItemSelectAnswer answer;
    if (dialog.RunItemSelect(request, answer)) {
        const bool snapshot = document_.PushUndoLabel(kDeleteSelectedLabel, true);
        ChromaticityFigure& diagram = document_.Diagram();
        // Both removals run before their results are combined, so areas are removed even when
        // items were.
        const bool itemsRemoved = diagram.RemoveSelectedItems(SelectNumberList::FromFlags(answer.items));
        const bool areasRemoved = diagram.RemoveSelectedGraphAreas(SelectNumberList::FromFlags(answer.areas));
        if (itemsRemoved || areasRemoved) {
            diagram.modified = true;
            diagram.DeselectAllItems();
            document_.pathIsCurrent = true;
            document_.PublishDataChanged();
            document_.RefreshView();
        } else {
            DropSnapshot(snapshot);
        }
    }
    list_.EndBusy();
}

}  // namespace Brisol
