#pragma once
// The Edit menu's item commands of the document: the one-item clipboard (Copy, Cut, Paste), Delete
// of the selected item, Delete All and the selection dialog's Delete. Each takes the view's busy
// state, its undo snapshot, edits, publishes the change and gives the busy state back; a command
// that changed nothing drops its snapshot.
#include <memory>

namespace Brisol {

class ChromaticityFigure;
class ColorPlotData;
class CommandViewPort;
class CVelkoraDoc;
class ItemSelectPort;

// Undo labels (string ids) of the deletions.
inline constexpr unsigned kUndoDeletePlotItem = 249;
inline constexpr unsigned kUndoDeleteAllPlotItems = 250;

// A copy of `item` for `diagram`: a clone named "copy :" and the item's name, whose references to
// items the diagram lacks name none (-1). Its static id is given when it is inserted.
std::unique_ptr<ColorPlotData> MakeItemCopy(const ColorPlotData& item, const ChromaticityFigure& diagram);

class EditCommands {
public:
    EditCommands(CVelkoraDoc& document, CommandViewPort& view) : document_(document), view_(view) {}

    // Copy: the selected row's item becomes the clipboard's (string 127 when the row names no item).
    void OnEditCopy();
    // Cut: Copy, then the selected item is deleted.
    void OnEditCut();
    // Paste: a copy of the clipboard's item at list position 0, one undo step "Paste Data"; the list
    // shows it at once, the graph at the next update.
    void OnEditPaste();
    // Delete (the Edit menu's): the selected item, without a question.
    void OnEditDelete();
    // Deletes the selected row's item as one undo step; nothing without a selected row, string 127
    // when the row names no item. The caller holds the busy state.
    void DeleteSelectedItem();
    // Delete All Plot Items, after the question 263; the diagram stays modified. On an empty diagram
    // the question is asked and nothing is recorded.
    void OnDeleteAllItems();
    // Item/GraphArea Select and Delete: the items and graph areas chosen in the selection dialog.
    void OnSelectAndDelete(ItemSelectPort& dialog);

private:
    // The list position of the selected row's item; -1 without a selected row, -2 (after string
    // 127) when the row names no item of the diagram.
    int SelectedItemIndex();
    // Takes back the snapshot of an edit that changed nothing, when one was `taken`.
    void DropSnapshot(bool taken);

    CVelkoraDoc& document_;
    CommandViewPort& view_;
};

}  // namespace Brisol
