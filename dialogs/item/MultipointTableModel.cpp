/*
 * Connects a Multipoint item's points to the table editor. FillTable copies each point's value
 * slots into six columns (a number and five values), StoreTable reads the edited cells back into
 * points, and Reload runs store, wavelength-grid resize, fill and column setup in that order. Menu
 * commands, the Delete key and the Copy and Paste buttons work on an S2d_fmap copy of the table,
 * replace the table and reload, returning the row to select or -1. The columns' edit flags also
 * build the paste layout that the paste form dialog shows.
 */
#include "dialogs/item/MultipointTableModel.h"

#include <algorithm>
#include <cstdio>
#include <span>

#include "controls/TableCommands.h"
#include "core/ClipboardText.h"
#include "core/StringTable.h"
#include "model/PrimaryColors.h"
#include "platform/StatusText.h"
#include "platform/UserPrompt.h"

namespace Brisol {

namespace {

constexpr int kColumns = 6;
constexpr int kNumberWidth = 40;
constexpr int kValueWidth = 75;
constexpr unsigned kOverwriteQuestion = 61206;
constexpr unsigned kRunQuestion = 131;
constexpr unsigned kFixedRowsText = 14308;
constexpr const char* kTooManyRows = "The table cannot hold that many rows.";

// The listed systems give a point two coordinates and every other scale type three, which sets how
// many default values a blank inserted row receives.
bool IsPlaneSystem(ScaleType type)
{
    switch (type) {
    case kScaleXy:
    case kScaleUv:
    case kScaleUvPrime:
    case kScaleCct1960:
    case kScaleCct1976:
    case kScaleSpectrum:
    case kScaleCct1960Old:
    case kScaleCct1976Mpcd:
    case kScaleXy1964:
        return true;
    default:
        return false;
    }
}

// The paste layout's name of a column: its first two characters, a one-character header after a
// blank.
std::string PasteName(const std::string& header)
{
    // Every name is two characters, to match charsPerName 2: "x" gives " x", "Rx" stays "Rx", and
    // "angle(deg)" gives "an".
    return header.size() == 1 ? " " + header : header.substr(0, 2);
}

}  // namespace

const std::vector<MultipointTableModel::MenuLine>& MultipointTableModel::Menu()
{
    // Each line pairs a command id with a string resource; {0, 0} lines carry no command.
    static const std::vector<MenuLine> lines{
        {kEdit, 180},       {0, 0},           {kCut, 181},          {kCopy, 179},
        {kPasteOver, 182},  {kPasteAbove, 183}, {kPasteBelow, 184}, {kDelete, 185},
        {0, 0},             {kInsertAbove, 186}, {kInsertBelow, 187}, {0, 0},
        {kSelectAll, 188},
    };
    return lines;
}

MultipointTableModel::MultipointTableModel(Multipoint_PlotData& item, TableEditorModel& table)
    : item_(item), table_(&table)
{
}

std::array<int, 5> MultipointTableModel::SlotsOfColumns(MultipointDataForm form) const
{
    if (form == MultipointDataForm::Point2D || form == MultipointDataForm::Point2DValue) {
        // In the 2D forms the third column reads slot 3 and the fourth reads slot 2, so the option
        // value of Point2DValue sits directly after x and y.
        return {0, 1, 3, 2, 4};
    }
    return {0, 1, 2, 3, 4};
}

int MultipointTableModel::ValuesPerPoint() const
{
    switch (item_.dataForm) {
    case MultipointDataForm::Point2D:
        return 2;
    case MultipointDataForm::Point2DValue:
    case MultipointDataForm::Point3D:
        return 3;
    case MultipointDataForm::Point3DValue:
        return 4;
    case MultipointDataForm::Point2DEllipse:
        return 5;
    }
    // Fallback for a form value outside the five listed.
    return 2;
}

std::vector<int> MultipointTableModel::TargetSlots() const
{
    const std::array<int, 5> slots = SlotsOfColumns(item_.dataForm);
    // The slots that copy and paste use are the first ValuesPerPoint of the column order; for
    // example, Point2DValue gives 0, 1 and 3.
    return {slots.begin(), slots.begin() + ValuesPerPoint()};
}

bool MultipointTableModel::SpectralGrid() const
{
    // A spectrum scale without wavelength pairs makes the rows a fixed wavelength grid whose
    // wavelengths this code sets.
    return item_.scaleType == kScaleSpectrum && !item_.relativeBase.wavelengthPairs;
}

int MultipointTableModel::CoordinateCount() const { return IsPlaneSystem(item_.scaleType) ? 2 : 3; }

bool MultipointTableModel::OpensRowEditor(int line) const
{
    // Only a point's first line opens the editor, for a row number up to Rows() inclusive.
    return line >= 0 && !table_->IsContinuationLine(line) && table_->RowOfLine(line) <= table_->Rows();
}

// --- Points and table ----------------------------------------------------------------------------

void MultipointTableModel::Reload(bool noReadBack)
{
    // Skipping the read-back keeps points just changed in item_, for example by a paste, from
    // being overwritten by the old cells.
    if (!noReadBack) {
        StoreTable();
    }
    table_->policy.addAllowed = !SpectralGrid();
    if (SpectralGrid()) {
        RelativeSystemBase& base = item_.relativeBase;
        // The sample count is clamped to 0..kMaxSpectrumSamples; points are resized only when the
        // count differs, and new points copy defaultPoint.
        base.sampleCount = std::clamp(base.sampleCount, 0, Multipoint_PlotData::kMaxSpectrumSamples);
        if (base.sampleCount != item_.StoredCount()) {
            item_.points.resize(static_cast<std::size_t>(base.sampleCount), item_.defaultPoint);
        }
        for (std::size_t i = 0; i < item_.points.size(); ++i) {
            // Point i's wavelength is start + i × step; with a start of 380 and a step of 5, point
            // 2 gets 390, whatever slot 0 held before.
            item_.points[i].s[0] = base.startWavelength + static_cast<double>(i) * base.wavelengthStep;
        }
    }
    FillTable();
    PrimaryColors captions;
    captions.SetScale(item_.scaleType);
    SetTableColumns({captions.first, captions.second, captions.third});
    table_->SetLinesPerRow(doubleSpace ? 1 : 0);
}

void MultipointTableModel::FillTable()
{
    const int rows = item_.StoredCount();
    S2d_fmap table(kColumns, rows);
    const std::array<int, 5> slots = SlotsOfColumns(item_.dataForm);
    for (int r = 0; r < rows; ++r) {
        const MultipointPoint& point = item_.points[static_cast<std::size_t>(r)];
        // Column 0 holds the zero-based row index, which StoreTable never reads back.
        table.Cell(r, 0) = r;
        for (int k = 1; k < kColumns; ++k) {
            table.Cell(r, k) = point.s[static_cast<std::size_t>(slots[static_cast<std::size_t>(k - 1)])];
        }
    }
    table_->ReplaceTable(table);
    // Remembers the column order used, so StoreTable maps cells back by that order even after
    // dataForm changes.
    filledForm_ = item_.dataForm;
}

void MultipointTableModel::StoreTable()
{
    const S2d_fmap& table = table_->Table();
    // A table with any other column count counts as empty, so every point is cleared.
    const int rows = table.Columns() == kColumns ? table.Rows() : 0;
    const std::array<int, 5> slots = SlotsOfColumns(filledForm_);
    // Each point restarts from defaultPoint, so slots without a column take the default values;
    // slots 5 and 6 are then zeroed.
    item_.points.assign(static_cast<std::size_t>(rows), item_.defaultPoint);
    for (int r = 0; r < rows; ++r) {
        MultipointPoint& point = item_.points[static_cast<std::size_t>(r)];
        for (int k = 1; k < kColumns; ++k) {
            point.s[static_cast<std::size_t>(slots[static_cast<std::size_t>(k - 1)])] = table.Cell(r, k);
        }
        point.s[5] = 0.0;
        point.s[6] = 0.0;
    }
}

void MultipointTableModel::SetTableColumns(const std::array<std::string, 3>& captions)
{
    const MultipointDataForm form = item_.dataForm;
    const bool ellipse = form == MultipointDataForm::Point2DEllipse;
    std::string third = captions[2];
    if (form == MultipointDataForm::Point2DValue) {
        third = "option";
    } else if (ellipse) {
        third = "Rx";
    }
    // The fourth header is "option" for Point3DValue and "Ry" for an ellipse, otherwise "z"; the
    // fifth is "angle(deg)" only for an ellipse.
    const std::string fourth = form == MultipointDataForm::Point3DValue ? "option" : ellipse ? "Ry" : "z";
    const std::string fifth = ellipse ? "angle(deg)" : "z";
    table_->SetColumnHeaders(kColumns, {"No", captions[0], captions[1], third, fourth, fifth});
    std::vector<TableColumn>& columns = table_->Columns();
    columns[0].width = kNumberWidth;
    // On a wavelength grid the wavelength column cannot be edited.
    columns[1].editable = !SpectralGrid();
    columns[3].editable = form != MultipointDataForm::Point2D;
    columns[4].editable = form == MultipointDataForm::Point3DValue || ellipse;
    columns[5].editable = ellipse;
    for (std::size_t k = 1; k < columns.size(); ++k) {
        columns[k].width = kValueWidth;
    }
    layout_ = {};
    layout_.charsPerName = 2;
    // Counts editable, titled columns from the first value column, stopping at the first one that
    // fails; Point2D gives 2 components, because column 3 is not editable.
    for (std::size_t k = 1; k < columns.size() && columns[k].editable && !columns[k].title.empty(); ++k) {
        ++layout_.components;
        layout_.names += PasteName(columns[k].title);
    }
}

// --- Menu ----------------------------------------------------------------------------------------

bool MultipointTableModel::CommandEnabled(int id, const TableLineSelectNumberList& selection) const
{
    // Select All is always available; every other command needs a selected data row.
    if (id == kSelectAll) {
        return true;
    }
    if (!selection.AnyDataRowSelected()) {
        return false;
    }
    // Any spectrum scale, with or without wavelength pairs, keeps only Edit, Copy and Paste Over.
    if (item_.scaleType == kScaleSpectrum) {
        return id == kEdit || id == kCopy || id == kPasteOver;
    }
    return true;
}

int MultipointTableModel::DeleteRows(const TableLineSelectNumberList& selection)
{
    S2d_fmap table = table_->Table();
    // A negative result returns here, with the editor's table untouched.
    const int first = DeleteSelectedRows(table, selection);
    if (first < 0) {
        return -1;
    }
    table_->ReplaceTable(table);
    // Reload(false) reads the replaced table back into the points before refilling it, which
    // renumbers column 0.
    Reload(false);
    return first;
}

int MultipointTableModel::RunCommand(int id, const TableLineSelectNumberList& selection)
{
    if (!CommandEnabled(id, selection)) {
        return -1;
    }
    // Commands edit a copy; the editor's table is replaced only after a step succeeds.
    S2d_fmap table = table_->Table();
    const int values = ValuesPerPoint();
    switch (id) {
    case kCopy:
        CopySelectedRows(table, selection, values);
        // Copy changes nothing, so there is no row to select.
        return -1;
    case kCut:
        CopySelectedRows(table, selection, values);
        return DeleteRows(selection);
    case kDelete:
        return DeleteRows(selection);
    case kPasteOver:
        if (!PasteOverSelectedRows(table, selection, values)) {
            return -1;
        }
        table_->ReplaceTable(table);
        Reload(false);
        return FirstMarkedEntry(selection);
    case kPasteAbove:
        return InsertPasteAt(FirstMarkedEntry(selection));
    case kPasteBelow:
        // Paste Below inserts after the selection; its position depends on the row count and on
        // the lines per row.
        return InsertPasteAt(InsertionPointAfterSelection(selection, table.Rows(), table_->LinesPerRow()));
    case kInsertAbove:
    case kInsertBelow: {
        const int position = id == kInsertAbove
                                 ? FirstMarkedEntry(selection)
                                 : InsertionPointAfterSelection(selection, table.Rows(), table_->LinesPerRow());
        // The blank row takes the default point's first two or three values, following
        // CoordinateCount.
        const std::span<const double> nulls(item_.defaultPoint.s.data(), static_cast<std::size_t>(CoordinateCount()));
        const int row = InsertBlankRow(table, position, nulls);
        if (row < 0) {
            return -1;
        }
        table_->ReplaceTable(table);
        Reload(false);
        return row;
    }
    default:
        return -1;
    }
}

int MultipointTableModel::OnDeleteKey(const TableLineSelectNumberList& selection)
{
    if (!selection.AnyDataRowSelected()) {
        return -1;
    }
    // The rows of a wavelength grid are fixed: deleting one would move every later intensity to
    // its neighbour's wavelength.
    if (SpectralGrid()) {
        SetStatusMessage(LoadResString(kFixedRowsText));
        return -1;
    }
    // Anything other than Yes cancels the deletion.
    if (AskYesNo("Delete " + LoadResString(kRunQuestion), {}, MessageIcon::None) != MessageAnswer::Yes) {
        return -1;
    }
    return DeleteRows(selection);
}

int MultipointTableModel::InsertPasteAt(int position)
{
    if (position < 0) {
        return -1;
    }
    S2d_fmap table = table_->Table();
    // When no rows are inserted, the table stays as it was.
    if (InsertClipboardRows(table, position, ValuesPerPoint()) == 0) {
        return -1;
    }
    table_->ReplaceTable(table);
    Reload(false);
    // The selection is clamped to the row count: position 10 in an 8-row table selects row 8.
    return std::min(position, table.Rows());
}

// --- Copy and paste of all points ----------------------------------------------------------------

std::string MultipointTableModel::CopyText() const
{
    const std::vector<int> slots = TargetSlots();
    std::string text;
    // Reserves about twelve characters per value.
    text.reserve(item_.points.size() * slots.size() * 12U);
    char cell[40];
    for (const MultipointPoint& point : item_.points) {
        for (std::size_t j = 0; j < slots.size(); ++j) {
            // %.15g writes at most 15 significant digits, which fits the 40-byte buffer.
            const int length = std::snprintf(cell, sizeof cell, "%.15g", point.s[static_cast<std::size_t>(slots[j])]);
            text.append(cell, static_cast<std::size_t>(length));
            // Values are separated by tabs and each point ends its line; a Point2D point (0.31,
            // 0.33) gives "0.31\t0.33\n".
            text.push_back(j + 1 < slots.size() ? '\t' : '\n');
        }
    }
    return text;
}

void MultipointTableModel::OnCopyButton()
{
    // The table is stored first, so the copied text includes cell edits not yet read back.
    StoreTable();
    // With no points the clipboard is left unchanged.
    if (!item_.points.empty()) {
        SetClipboardText(CopyText());
    }
}

void MultipointTableModel::OnPasteButton(NestedDialogPort& nested)
{
    // What was typed into the table is kept whatever the paste does.
    StoreTable();
    // On a wavelength grid no form is asked; the clipboard's numbers go straight in as
    // intensities.
    if (SpectralGrid()) {
        PasteIntensities();
    } else {
        MultipointPasteFormRequest request;
        request.layout1 = layout_;
        MultipointPasteFormAnswer answer;
        if (nested.MultipointPasteForm(request, answer)) {
            // Form A (1) reads in row order, one point per line.
            PasteNumbers(answer.mode, answer.form == 1);
        }
    }
    // true, so the points just pasted are not overwritten by the old cells.
    Reload(true);
}

void MultipointTableModel::PasteIntensities()
{
    const std::optional<PastedNumbers> numbers = NumbersToPaste();
    if (!numbers) {
        return;
    }
    for (std::size_t i = 0; i < item_.points.size(); ++i) {
        MultipointPoint& point = item_.points[i];
        if (i < numbers->values.size()) {
            // Number i becomes point i's intensity and slots 2 onward are zeroed, keeping the
            // wavelength; points past the numbers reset to defaultPoint, and extra numbers are
            // ignored.
            point.s[1] = numbers->values[i];
            std::fill(point.s.begin() + 2, point.s.end(), 0.0);
        } else {
            point = item_.defaultPoint;
        }
    }
    SayNumbersTaken(*numbers, item_.points.size(), MissingValues::Delimiter);
}

void MultipointTableModel::PasteByRowOrder(int mode)
{
    StoreTable();
    PasteNumbers(mode, true);
    Reload(true);
}

void MultipointTableModel::PasteByColumnOrder(int mode)
{
    StoreTable();
    PasteNumbers(mode, false);
    Reload(true);
}

void MultipointTableModel::PasteNumbers(int mode, bool byRows)
{
    const std::optional<PastedNumbers> pasted = NumbersToPaste();
    if (!pasted) {
        return;
    }
    const std::vector<double>& numbers = pasted->values;
    std::vector<MultipointPoint>& points = item_.points;
    // Replace asks before overwriting unless the table is empty or holds a single point with zero
    // in slots 0 and 1.
    if (mode == 0) {
        const bool holdsData = points.size() > 1 || (points.size() == 1 && (points[0].s[0] != 0.0 || points[0].s[1] != 0.0));
        if (holdsData && AskOkCancel(LoadResString(kOverwriteQuestion), {}, MessageIcon::None) != MessageAnswer::Ok) {
            return;
        }
    }
    const std::vector<int> slots = TargetSlots();
    const std::size_t perPoint = slots.size();
    const std::size_t count = points.size();
    // Replace starts at 0 and append at the end; the delimiter mode leaves one point as a gap
    // unless the table is empty, so with 4 points append starts at 4 and the delimiter mode at 5.
    const std::size_t first = mode == 0 ? 0 : mode == 1 ? count : count == 0 ? 0 : count + 1;
    // Rounds up: 7 numbers at 2 per point make 4 points, and the last point's missing value
    // becomes 0.
    const std::size_t added = (numbers.size() + perPoint - 1) / perPoint;
    // A paste whose rows would exceed the table's cell limit over six columns is refused.
    if (first + added > S2d_fmap::kMaxCells / kColumns) {
        ShowMessageBox(kTooManyRows);
        return;
    }
    if (first == 0) {
        // Replace discards every old point.
        points.assign(added, item_.defaultPoint);
    } else {
        points.resize(first + added, item_.defaultPoint);
        // One delimiter between the old points and the pasted ones.
        points[first - 1] = mode == 2 ? item_.defaultPoint : points[first - 1];
    }
    for (std::size_t p = 0; p < added; ++p) {
        MultipointPoint& point = points[first + p];
        for (std::size_t j = 0; j < perPoint; ++j) {
            // For 3 points of 2 values, row order reads x0 y0 x1 y1 x2 y2 and column order reads
            // x0 x1 x2 y0 y1 y2.
            const std::size_t index = byRows ? p * perPoint + j : j * added + p;
            point.s[static_cast<std::size_t>(slots[j])] = index < numbers.size() ? numbers[index] : 0.0;
        }
        // In row order, 2D points also have the slots outside their columns zeroed: slots 2 and 3
        // for Point2D, slot 2 for Point2DValue.
        if (byRows && item_.dataForm == MultipointDataForm::Point2D) {
            point.s[2] = 0.0;
            point.s[3] = 0.0;
        } else if (byRows && item_.dataForm == MultipointDataForm::Point2DValue) {
            point.s[2] = 0.0;
        }
    }
    // A line of the text holds a point (row order) or one component of every point.
    SayNumbersTaken(*pasted, added * perPoint, MissingValues::Zero, byRows ? perPoint : added);
}

}  // namespace Brisol
