#pragma once
// The Edit menu's clipboard and deletion commands of the document: the one-item clipboard (Copy,
// Cut, Paste), Delete All and the selection dialog's Delete. Each takes the view's busy state, its
// undo snapshot, edits, publishes the change and gives the busy state back; a command that changed
// nothing drops its snapshot. Deleting the selected item is the item commands' own.
#include <memory>

namespace Brisol {

class ChromaticityFigure;
class ColorPlotData;
class CVelkoraDoc;
class ItemCommands;
class ItemListView;
class ItemSelectPort;
struct ViewSettings;

// Undo label (string id) of Delete All.
inline constexpr unsigned kUndoDeleteAllPlotItems = 250;

// A copy of `item` for `diagram`: a clone named "copy :" and the item's name, whose references to
// items the diagram lacks name none (-1). Its static id is given when it is inserted. Null when the
// item cannot be cloned.
std::unique_ptr<ColorPlotData> MakeItemCopy(const ColorPlotData& item, const ChromaticityFigure& diagram);

class EditCommands {
public:
    EditCommands(CVelkoraDoc& document, ItemListView& list, ItemCommands& items, const ViewSettings& settings)
        : document_(document), list_(list), items_(items), settings_(settings)
    {
    }

    // Copy: the selected row's item becomes the clipboard's (string 127 when the row names no item).
    void OnEditCopy();
    // Cut: Copy, then the selected item is deleted.
    void OnEditCut();
    // Paste: a copy of the clipboard's item at list position 0, one undo step "Paste Data"; the list
    // shows it at once, the graph at the next update.
    void OnEditPaste();
    // Delete All Plot Items, after the question 263; the diagram stays modified. On an empty diagram
    // the question is asked and nothing is recorded.
    void OnDeleteAllItems();
    // Item/GraphArea Select and Delete: the items and graph areas chosen in the selection dialog.
    void OnSelectAndDelete(ItemSelectPort& dialog);

private:
    // Takes back the snapshot of an edit that changed nothing, when one was `taken`.
    void DropSnapshot(bool taken);

    CVelkoraDoc& document_;
    ItemListView& list_;
    ItemCommands& items_;
    const ViewSettings& settings_;
};

}  // namespace Brisol
