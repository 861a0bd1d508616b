#pragma once
// The point table of the Multipoint data page, without widgets: the points of the working item
// (in display form) shown as a table of six columns (row number, five point slots chosen by the
// data form), read back into the points, the column records and the paste layout, the wavelength
// grid of spectral points, the context menu's commands, the copy texts and the pastes. Every
// change of the table is followed by a read-back into the points, every change of the points by a
// refill of the table, so that the two never drift.
#include <array>
#include <string>
#include <vector>

#include "controls/TableEditorModel.h"
#include "dialogs/NestedDialogPort.h"
#include "items/Multipoint_PlotData.h"

namespace Brisol {

class MultipointTableModel {
public:
    // Context-menu commands, by their ids.
    enum Command : int {
        kEdit = 106,
        kCut = 107,
        kCopy = 108,
        kPasteOver = 109,
        kPasteAbove = 110,
        kPasteBelow = 149,
        kDelete = 150,
        kInsertAbove = 151,
        kInsertBelow = 165,
        kSelectAll = 166,
    };
    // One line of the context menu: a command and its string id; id 0 is a separator.
    struct MenuLine {
        int id;
        unsigned text;
    };
    static const std::vector<MenuLine>& Menu();

    MultipointTableModel(Multipoint_PlotData& item, TableEditorModel& table);
    // The table editor that shows the table from now on (a widget's); the next reload fills it.
    void Bind(TableEditorModel& table) { table_ = &table; }
    TableEditorModel& Editor() { return *table_; }
    const TableEditorModel& Editor() const { return *table_; }

    // Brings the table and its columns up to date with the points; unless `noReadBack`, the table
    // goes into the points first.
    void Reload(bool noReadBack);
    // The table's rows become the points.
    void StoreTable();
    // The points become the table's rows.
    void FillTable();
    // The six column records from the three captions of the input system, and the paste layout.
    void SetTableColumns(const std::array<std::string, 3>& captions);

    const PasteLayout& Layout() const { return layout_; }
    // Values per point in the data form: 2 for POINT2D, 3 with a value or in three components, 4
    // with both, 5 with an ellipse.
    int ValuesPerPoint() const;
    // Spectral points on a grid of equal steps: the wavelengths are computed, no row is added.
    bool SpectralGrid() const;
    // The components of a coordinate: 2 on the planes, 3 in the three-component systems.
    int CoordinateCount() const;
    // Whether a double click on list line `line` opens the row editor (the first line of a row).
    bool OpensRowEditor(int line) const;

    // The menu's enabled commands for `selection` (the rows marked when it was opened).
    bool CommandEnabled(int id, const TableLineSelectNumberList& selection) const;
    // Runs a command on the rows marked in `selection`; answers the row to select afterwards, -1
    // for none. Edit and Select All are the widget's.
    int RunCommand(int id, const TableLineSelectNumberList& selection);
    // The Delete key with rows selected: asks, then deletes; answers as RunCommand. Refused on a
    // wavelength grid, which the status text then says.
    int OnDeleteKey(const TableLineSelectNumberList& selection);

    // The Copy button's text: one line per point, each ending in "\n".
    std::string CopyText() const;
    void OnCopyButton();
    // The Paste button: a spectral grid takes intensities, any other table asks the paste form.
    void OnPasteButton(NestedDialogPort& nested);
    // `mode`: 0 replace, 1 append, 2 append after a delimiter.
    void PasteByRowOrder(int mode);
    void PasteByColumnOrder(int mode);
    // Inserts the clipboard rows before row `position`; answers the row to select, -1 when nothing
    // was inserted.
    int InsertPasteAt(int position);

    bool doubleSpace = false;

private:
    std::array<int, 5> SlotsOfColumns(MultipointDataForm form) const;
    std::vector<int> TargetSlots() const;
    void PasteNumbers(int mode, bool byRows);
    void PasteIntensities();
    int DeleteRows(const TableLineSelectNumberList& selection);

    Multipoint_PlotData& item_;
    TableEditorModel* table_;
    PasteLayout layout_;
    // The data form the table was filled with: a read-back maps the columns by it.
    MultipointDataForm filledForm_ = MultipointDataForm::Point2D;
};

}  // namespace Brisol
