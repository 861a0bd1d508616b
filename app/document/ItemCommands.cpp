/*
 * Turns the item list's commands into edits of the document's diagram. Most handlers take the
 * view's busy state, resolve the selected row to an item position through the view's
 * row-to-position map, change the diagram's items, then refill the list, redraw and publish.
 * Insertion takes a prototype from the new-item form or the kind table, places it at position 0
 * and opens its editor, taking it back on Cancel. Reordering keeps every item's orderIndex equal
 * to its list position. Insertions and drop moves that fail or change nothing drop the undo step
 * they pushed.
 */
#include "app/document/ItemCommands.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "app/document/EditCommands.h"
#include "app/document/VelkoraDoc.h"
#include "app/state/ViewSettings.h"
#include "core/CFormat.h"
#include "core/StringTable.h"
#include "items/BBLocus_PlotForm.h"
#include "items/DifferencePlotData.h"
#include "items/ExtendPlotItem.h"
#include "items/MacAdamInsertion.h"
#include "items/MultipointBundling.h"
#include "items/Multipoint_PlotData.h"
#include "items/OverlapPlotData.h"
#include "items/RGBW_Item.h"
#include "items/SglWave_PlotForm.h"
#include "model/PointChromaData.h"
#include "platform/StatusText.h"
#include "platform/UserPrompt.h"

namespace Brisol {
namespace {

// Undo label of "Add Multipoint Item", which the MacAdam sets share.
constexpr unsigned kUndoAddMultipoint = 245;
// The paint mode of a new item's random marker: outline only ("Pen").
constexpr int kRandomMarkerMode = 1;
// The note shown before the table of points of interpolated ellipses.
constexpr unsigned kArbitraryMacAdamNote = 133;

// One row of the insertion table: the kind, a string id that serves both as undo label and as the
// text of the cancel status, and the factory of a default item of that kind.
struct InsertKind {
    ItemKind kind;
    unsigned label;
    std::unique_ptr<ColorPlotData> (*make)();
};

template <typename Item>
std::unique_ptr<ColorPlotData> Make()
{
    return std::make_unique<Item>();
}

constexpr InsertKind kInsertKinds[] = {
    {ItemKind::Rgbw, 244, &Make<RGBW_PlotData>},
    {ItemKind::Multipoint, kUndoAddMultipoint, &Make<Multipoint_PlotData>},
    {ItemKind::Overlap, 246, &Make<Overlap_PlotData>},
    {ItemKind::ColorDifference, 193, &Make<Difference_PlotData>},
    {ItemKind::SpectrumLocus, 247, &Make<SglWave_PlotForm>},
    {ItemKind::BlackbodyLocus, 248, &Make<BBLocus_PlotForm>},
    {ItemKind::MultiBundle, 461, &Make<MultipointBundle>},
    {ItemKind::RgbwExtend, 403, &Make<RGBW_ExtendData>},
};

// Linear search of kInsertKinds; kinds not in the table answer nullptr, and InsertItem then
// refuses them.
const InsertKind* FindInsertKind(ItemKind kind)
{
    for (const InsertKind& entry : kInsertKinds) {
        if (entry.kind == kind) {
            return &entry;
        }
    }
    return nullptr;
}

// Gives every item its list position as order index (the list order is the drawing order).
void RenumberItems(ChromaticityFigure& diagram)
{
    for (std::size_t i = 0; i < diagram.items.size(); ++i) {
        diagram.items[i]->orderIndex = static_cast<int>(i);
    }
    diagram.modified = true;
}

// Puts the item at `from` to list position `to`, the items between moving up or down by one.
void MoveItem(ChromaticityFigure& diagram, int from, int to)
{
    // With items A B C D, moving from 1 to 3 rotates them to A C D B, and moving from 3 to 1
    // rotates them to A D B C.
    const auto first = diagram.items.begin();
    if (from < to) {
        std::rotate(first + from, first + from + 1, first + to + 1);
    } else {
        std::rotate(first + to, first + from, first + from + 1);
    }
    RenumberItems(diagram);
}

}  // namespace

// Dropped above the dragged row, the target is the row below the pointer: dragged 4 at 1.3 gives
// 2. Otherwise it is the row under the pointer, one further for a copy, capped at the last row for
// a move and at rowCount for a copy: with 5 rows, a copy at 5.2 gives 6, capped to 5, just past
// the list.
int DropTargetRow(int dragged, double rowPosition, bool copy, int rowCount)
{
    if (dragged > rowPosition) {
        return static_cast<int>(std::floor(rowPosition + 1.0));
    }
    const int row = static_cast<int>(std::floor(rowPosition)) + (copy ? 1 : 0);
    return std::min(row, copy ? rowCount : rowCount - 1);
}

ItemCommands::ItemCommands(CVelkoraDoc& document, ItemListView& view, ItemDialogPort& dialogs,
                           const DialogCatalog& catalog, ViewSettings& settings)
    : document_(document), view_(view), dialogs_(dialogs), catalog_(catalog), settings_(settings)
{
}

template <typename Command>
void ItemCommands::WhileBusy(Command&& command)
{
    // A refused busy state skips the command silently; EndBusy runs only after BeginBusy
    // succeeded.
    if (!view_.BeginBusy()) {
        return;
    }
    command();
    view_.EndBusy();
}

// --- Rows and selection --------------------------------------------------------------------------

int ItemCommands::ItemPositionOfRow(int row) const
{
    const std::vector<int> rows = view_.RowItems();
    // A row outside the view's row list and a row mapped to a position outside the diagram's items
    // both answer -1.
    if (row < 0 || row >= static_cast<int>(rows.size())) {
        return -1;
    }
    const int position = rows[static_cast<std::size_t>(row)];
    return position >= 0 && position < static_cast<int>(document_.Diagram().items.size()) ? position : -1;
}

bool ItemCommands::SelectedItemEditable() const
{
    if (!RowSelected()) {
        return false;
    }
    const int position = ItemPositionOfRow(view_.SelectedRow());
    return position >= 0 && EditorExists(document_.Diagram().items[static_cast<std::size_t>(position)]->GetKind());
}

bool ItemCommands::RowSelected() const
{
    const int row = view_.SelectedRow();
    return row >= 0 && row < static_cast<int>(view_.RowItems().size());
}

int ItemCommands::SelectedItemPosition()
{
    if (!RowSelected()) {
        return -1;
    }
    const int position = ItemPositionOfRow(view_.SelectedRow());
    if (position < 0) {
        ShowMessageBox(LoadResString(kNotValidItemText));
    }
    return position;
}

void ItemCommands::ShowChangedRow(int row)
{
    view_.EnsureRowVisible(row);
    view_.SelectRow(row);
    if (!settings_.selectAfterInsert) {
        view_.SelectRow(-1);
    }
}

void ItemCommands::ShowInsertedItem()
{
    document_.PublishDataChanged();
    view_.UpdateGraph(1);
    view_.RefillItemList();
    // Each insertion here puts its item at list position 0, and row 0 is the one shown.
    ShowChangedRow(0);
}

void ItemCommands::CheckSelectionForMenu() { SelectedItemPosition(); }

// --- Insertion and editing -----------------------------------------------------------------------

void ItemCommands::TakeBackInsertion(bool snapshotTaken)
{
    // Dropping the snapshot undoes the insertion; without one, the item is still at position 0
    // where InsertItem put it, so it is removed directly.
    if (snapshotTaken) {
        document_.DropUndoStep();
    } else {
        document_.Diagram().RemoveItem(0);
    }
}

void ItemCommands::AssignRandomMarker(ColorPlotData& item)
{
    auto* point = dynamic_cast<PointChromaData*>(&item);
    if (!settings_.randomMarker || point == nullptr) {
        return;
    }
    // The new marker keeps the old marker's visibility, and a point without a marker counts as
    // visible; the line colour then follows the new marker's outline.
    const bool shown = point->marker ? point->marker->visible : true;
    point->marker = document_.Diagram().MakeDistinctMarker(kRandomMarkerMode, false, true);
    point->marker->visible = shown;
    point->lineColour = point->marker->outlineColour;
}

bool ItemCommands::InsertItem(ItemKind kind)
{
    // EditorExists is checked up front, so a kind without an editor is refused before any undo
    // step is pushed.
    const InsertKind* entry = FindInsertKind(kind);
    if (entry == nullptr || !EditorExists(kind)) {
        return false;
    }
    const std::string label = LoadResString(entry->label);
    const bool snapshot = document_.PushUndo(entry->label);
    std::unique_ptr<ColorPlotData> item;
    const CVelkoraDoc::UserForm& form = document_.NewItemForm();
    // A loaded new-item form that is switched on supplies a clone of its first item of this kind,
    // with its input cleared; otherwise, or when the form has none, the table's factory makes a
    // default item.
    if (document_.applyNewItemForm && form.loaded) {
        item = form.diagram.CloneFirstItemOfKind(kind);
        if (item) {
            item->ClearInput();
        }
    }
    if (!item) {
        item = entry->make();
    }
    AssignRandomMarker(*item);
    if (!document_.Diagram().InsertItem(std::move(item), 0)) {
        // The diagram refused it (no free static id) and said so.
        if (snapshot) {
            document_.DropUndoStep();
        }
        return false;
    }
    // The shared sheet page is set to 0 before the new item's editor opens, and EditItemByKind
    // hands its address to the dialog in the request.
    sheetPage_.Set(0);
    if (!EditItemByKind(0, true, false)) {
        TakeBackInsertion(snapshot);
        SetStatusMessage("Cancel:" + label, false);
        return false;
    }
    ShowInsertedItem();
    return true;
}

bool ItemCommands::EditItemByKind(int position, bool newItem, bool fromListDoubleClick)
{
    ChromaticityFigure& diagram = document_.Diagram();
    // Out-of-range positions and kinds without an editor answer false without opening anything.
    if (position < 0 || position >= static_cast<int>(diagram.items.size())) {
        return false;
    }
    const ItemKind kind = diagram.items[static_cast<std::size_t>(position)]->GetKind();
    if (!EditorExists(kind)) {
        return false;
    }
    ItemEditRequest request;
    request.diagram = &diagram;
    request.position = position;
    request.kind = kind;
    request.newItem = newItem;
    request.fromListDoubleClick = fromListDoubleClick;
    request.sheetPage = &sheetPage_;
    return dialogs_.EditItem(request);
}

bool ItemCommands::EditSelectedItem(bool fromListDoubleClick)
{
    const int position = SelectedItemPosition();
    if (position < 0) {
        return false;
    }
    EditItemAt(position, view_.SelectedRow(), fromListDoubleClick);
    return true;
}

void ItemCommands::EditItemAt(int position, int row, bool fromListDoubleClick)
{
    const int scroll = view_.ListScrollPosition();
    // The list scroll is saved before the dialog and restored after it, whether the edit was
    // confirmed or not; the graph is redrawn only on OK.
    if (EditItemByKind(position, false, fromListDoubleClick)) {
        view_.UpdateGraph(1);
    }
    view_.RestoreListScroll(scroll);
    if (row >= 0) {
        ShowChangedRow(row);
    }
}

bool ItemCommands::InsertMacAdam25Items(double magnification, bool iecSource)
{
    const bool snapshot = document_.PushUndo(kUndoAddMultipoint);
    // Qualified with Brisol:: because the unqualified name would find this member function first.
    if (!Brisol::InsertMacAdam25Items(document_.Diagram(), magnification, iecSource)) {
        if (snapshot) {
            document_.DropUndoStep();
        }
        return false;
    }
    ShowInsertedItem();
    return true;
}

bool ItemCommands::InsertArbitraryMacAdamItems(std::span<const MacAdamPosition> positions)
{
    const bool snapshot = document_.PushUndo(kUndoAddMultipoint);
    if (!Brisol::InsertArbitraryMacAdamItems(document_.Diagram(), positions)) {
        if (snapshot) {
            document_.DropUndoStep();
        }
        return false;
    }
    ShowInsertedItem();
    return true;
}

void ItemCommands::DeleteSelectedItem()
{
    const int position = SelectedItemPosition();
    if (position < 0) {
        return;
    }
    document_.PushUndo(kUndoDeletePlotItem);
    // The scroll is read before the removal so the list can return to it after RefillItemList.
    const int scroll = view_.ListScrollPosition();
    document_.Diagram().RemoveItem(position);
    document_.PublishDataChanged();
    view_.UpdateGraph(2);
    view_.RefillItemList();
    view_.RestoreListScroll(scroll);
}

void ItemCommands::DeleteItemWithConfirm()
{
    const int position = SelectedItemPosition();
    if (position < 0) {
        return;
    }
    const ColorPlotData& item = *document_.Diagram().items[static_cast<std::size_t>(position)];
    // The shown number is the item's static id or its list position, as numberByStaticId picks.
    const int number = settings_.numberByStaticId ? item.staticId : position;
    const std::string text = CFormat("Item No.%d : %s\n\n", number, item.name.c_str()) + LoadResString(kReallyDeleteItemText);
    if (AskOkCancel(text) == MessageAnswer::Ok) {
        // DeleteSelectedItem reads the selection again, so it deletes whatever is selected once
        // the dialog closes.
        DeleteSelectedItem();
    }
}

// --- Command handlers ----------------------------------------------------------------------------

void ItemCommands::OnInsertItem(ItemKind kind)
{
    WhileBusy([&] { InsertItem(kind); });
}

void ItemCommands::OnEditItem(bool fromListDoubleClick)
{
    WhileBusy([&] { EditSelectedItem(fromListDoubleClick); });
}

void ItemCommands::OnDeleteItem()
{
    // The deletion changes the diagram: never while a render reads it.
    WhileBusy([&] { DeleteItemWithConfirm(); });
}

bool ItemCommands::BeginOptionBusy()
{
    if (!view_.BeginBusy()) {
        SetStatusMessage("For data in use, edit save option has been canceled.", false);
        return false;
    }
    return true;
}

void ItemCommands::OnInsertMacAdam25()
{
    if (!BeginOptionBusy()) {
        return;
    }
    const MacAdamGenRequest request;
    MacAdamGenAnswer answer;
    if (dialogs_.MacAdamGen(request, answer)) {
        InsertMacAdam25Items(answer.magnification, answer.iecSource);
    }
    // EndBusy runs whether or not the dialog was confirmed, pairing with the BeginOptionBusy
    // above.
    view_.EndBusy();
}

void ItemCommands::OnInsertArbitraryMacAdam()
{
    if (!BeginOptionBusy()) {
        return;
    }
    ShowMessageBox(LoadResString(kArbitraryMacAdamNote));
    MacAdamListRequest request;
    request.doubleSpace = settings_.doubleSpace;
    MacAdamListAnswer answer;
    if (dialogs_.MacAdamListEdit(request, answer)) {
        const S2d_fmap& table = answer.table;
        // The table must have four columns; column 0 is not read, and columns 1 to 3 of each row
        // make one position.
        if (table.Columns() != 4) {
            ShowMessageBox("Bad map size of MacAdamListEdit output");
        } else {
            // doubleSpace is kept only when the table has the right shape.
            settings_.doubleSpace = answer.doubleSpace;
            std::vector<MacAdamPosition> positions;
            for (int row = 0; table.HasCells() && row < table.Rows(); ++row) {
                positions.push_back({table.Cell(row, 1), table.Cell(row, 2), table.Cell(row, 3)});
            }
            // An empty table makes no insertion, so no undo step is pushed.
            if (positions.empty()) {
                ShowMessageBox("There is no points of the MacAdam ellipses");
            } else {
                InsertArbitraryMacAdamItems(positions);
            }
        }
    }
    view_.EndBusy();
}

void ItemCommands::MoveSelectedRow(int step)
{
    WhileBusy([&] {
        const int position = SelectedItemPosition();
        if (position < 0) {
            return;
        }
        // The step moves the selection by one row; a target outside the list leaves everything
        // unchanged and pushes no undo step.
        const int target = view_.SelectedRow() + step;
        if (target < 0 || target >= static_cast<int>(view_.RowItems().size())) {
            return;
        }
        const int other = ItemPositionOfRow(target);
        if (other < 0) {
            ShowMessageBox(LoadResString(kNotValidItemText));
            return;
        }
        document_.PushUndo(kUndoItemOrder);
        ChromaticityFigure& diagram = document_.Diagram();
        // The two items, found through the view's row mapping, exchange places in the diagram, and
        // every orderIndex is then renumbered.
        std::swap(diagram.items[static_cast<std::size_t>(position)], diagram.items[static_cast<std::size_t>(other)]);
        RenumberItems(diagram);
        view_.RefillItemList();
        view_.UpdateGraph(-1);
        view_.EnsureRowVisible(target);
        // The target row is selected so the selection follows the moved item.
        view_.SelectRow(target);
        document_.PublishDataChanged();
    });
}

bool ItemCommands::OnPlotFlagChanged(int row, bool checked)
{
    const int position = ItemPositionOfRow(row);
    // An invalid row or a refused busy state answers false, telling the caller the change is
    // refused.
    if (position < 0 || !view_.BeginBusy()) {
        return false;
    }
    // An undo step is pushed only when the flag really changes; the change is published in either
    // case.
    if (document_.Diagram().items[static_cast<std::size_t>(position)]->plot != checked) {
        document_.PushUndo(kUndoPlotFlag);
        document_.Diagram().items[static_cast<std::size_t>(position)]->plot = checked;
        document_.Diagram().modified = true;
    }
    document_.PublishDataChanged();
    view_.EndBusy();
    return true;
}

bool ItemCommands::CanDragSelectedRow() { return SelectedItemPosition() >= 0; }

void ItemCommands::DropListItem(bool copy, double rowPosition)
{
    const int position = SelectedItemPosition();
    if (position < 0) {
        return;
    }
    const int dragged = view_.SelectedRow();
    const std::vector<int> rows = view_.RowItems();
    const int rowCount = static_cast<int>(rows.size());
    const int row = DropTargetRow(dragged, rowPosition, copy, rowCount);
    int target = 0;
    // A row inside the list targets the position of that row's item. Beyond the list, the last
    // row's item is taken when the pointer lies at or below the dragged row, and position 0
    // otherwise.
    if (row >= 0 && row < rowCount) {
        target = rows[static_cast<std::size_t>(row)];
    } else if (dragged <= rowPosition) {
        target = rows.back();
    }
    ChromaticityFigure* diagram = &document_.Diagram();
    const int count = static_cast<int>(diagram->items.size());
    if (copy) {
        const bool snapshot = document_.PushUndo(kUndoDropCopy);
        // The diagram is fetched again after PushUndo, and the copy is made from that one and
        // inserted into it.
        diagram = &document_.Diagram();
        if (!diagram->InsertItem(MakeItemCopy(*diagram->items[static_cast<std::size_t>(position)], *diagram), target) &&
            snapshot) {
            document_.DropUndoStep();
        }
    } else {
        const bool snapshot = document_.PushUndo(kUndoDropMove);
        // A target or source outside the item count taken before PushUndo, or a drop on the item's
        // own position, moves nothing and drops the undo step.
        if (target < 0 || position >= count || target >= count || position == target) {
            if (snapshot) {
                document_.DropUndoStep();
            }
        } else {
            MoveItem(document_.Diagram(), position, target);
        }
    }
    // The list is refilled and the landing row shown even when nothing changed; the row may lie
    // outside the list.
    view_.RefillItemList();
    ShowChangedRow(row);
    document_.PublishDataChanged();
}

}  // namespace Brisol
