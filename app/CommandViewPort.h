#pragma once
// What the edit and option commands of the document need of the view: its busy state, the item
// list (selected row, which item each row shows), the graph update and the settings the option
// dialogs edit. Qt-free: the window's view implements it, tests record it.
namespace Brisol {

struct BitmapConditionSettings;
struct ViewSettings;

class CommandViewPort {
public:
    virtual ~CommandViewPort() = default;

    // --- Busy state ------------------------------------------------------------------------------
    // Takes the busy state for one command; false (after a beep) when the view is busy.
    virtual bool BeginBusy() = 0;
    virtual void EndBusy() = 0;

    // --- Item list -------------------------------------------------------------------------------
    // The selected row, or -1.
    virtual int SelectedRow() const = 0;
    // Selects `row` (-1: none) and repaints the list.
    virtual void SetSelectedRow(int row) = 0;
    virtual int RowCount() const = 0;
    // The position in the diagram's item list of the item that `row` shows; -1 outside the rows.
    virtual int ItemIndexOfRow(int row) const = 0;
    // Empties the list and fills it again from the diagram as it stands.
    virtual void RefillItemList() = 0;
    virtual void EnsureRowVisible(int row) = 0;

    // --- Graph update ----------------------------------------------------------------------------
    // Renders when `level` plus the update rule asks for it.
    virtual void UpdateGraph(int level) = 0;

    // --- Settings --------------------------------------------------------------------------------
    virtual ViewSettings& Settings() = 0;
    virtual BitmapConditionSettings& BitmapConditions() = 0;
    // The picture sizes and ratios of the settings were changed: the layout takes them.
    virtual void ApplyScreenSettings() = 0;
    // The item list's width mode changed: the list is emptied, its columns rebuilt and refilled.
    virtual void RebuildItemListColumns() = 0;
    // Lays the form out in `formNumber` and forces a graph update.
    virtual void ApplyFormLayout(int formNumber) = 0;
};

}  // namespace Brisol
