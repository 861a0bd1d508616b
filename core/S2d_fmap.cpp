/*
 * Stores a row-major table of doubles, either in its own vector or in caller memory it borrows;
 * Data() uses the borrowed pointer whenever it is set. Operations that replace cells first call
 * OwnCells to copy borrowed memory into the vector. They then build a fresh vector through
 * MakeCells and swap it in, so a failed allocation leaves the old cells in place. Counts change
 * only after the old cells are read, because Index and Row use the current column count.
 */
#include "core/S2d_fmap.h"

#include <algorithm>
#include <new>
#include <stdexcept>

#include "core/ClipboardText.h"
#include "core/SelectNumberList.h"

namespace Brisol {
namespace {

constexpr int kLeadingSamples = 145;

// A zero-filled array of columns x rows cells, or false when it is too large or memory runs out.
bool MakeCells(int columns, int rows, std::vector<double>& cells)
{
    // The product is taken in size_t, so two large int counts are multiplied without int overflow
    // before the cap is checked.
    const std::size_t count = static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows);
    if (count > S2d_fmap::kMaxCells) {
        return false;
    }
    // The cells are built in a local vector and then swapped in, so on failure `cells` keeps what
    // it held.
    try {
        std::vector<double> fresh(count, 0.0);
        cells.swap(fresh);
    } catch (const std::bad_alloc&) {
        return false;
    } catch (const std::length_error&) {
        return false;
    }
    return true;
}

}  // namespace

S2d_fmap::S2d_fmap(int columns, int rows)
{
    Allocate(columns, rows);
}

std::span<double> S2d_fmap::Row(int row)
{
    // An empty span covers both a row out of range and a table that has counts but no cells.
    if (row < 0 || row >= rows_ || !HasCells()) {
        return {};
    }
    return {Data() + Index(row, 0), static_cast<std::size_t>(columns_)};
}

std::span<const double> S2d_fmap::Row(int row) const
{
    if (row < 0 || row >= rows_ || !HasCells()) {
        return {};
    }
    return {Data() + Index(row, 0), static_cast<std::size_t>(columns_)};
}

void S2d_fmap::OwnCells()
{
    if (borrowed_ == nullptr) {
        return;
    }
    // The pointer is cleared first so that Data() stops seeing it. If the copy cannot be
    // allocated, the table ends empty with counts 0.
    const double* cells = borrowed_;
    borrowed_ = nullptr;
    if (!MakeCells(columns_, rows_, cells_)) {
        columns_ = 0;
        rows_ = 0;
        return;
    }
    std::copy_n(cells, cells_.size(), cells_.begin());
}

bool S2d_fmap::Allocate(int columns, int rows)
{
    if (columns < 0 || rows < 0) {
        Free();
        return false;
    }
    // The same size with cells keeps the values, borrowed ones included. Any other shape discards
    // them even when the cell count matches, as with 2 x 3 to 3 x 2.
    if (columns == columns_ && rows == rows_ && HasCells()) {
        return true;
    }
    borrowed_ = nullptr;
    cells_.clear();
    if (columns == 0 || rows == 0) {
        columns_ = columns;
        rows_ = rows;
        return true;
    }
    if (!MakeCells(columns, rows, cells_)) {
        Free();
        return false;
    }
    columns_ = columns;
    rows_ = rows;
    return true;
}

bool S2d_fmap::Free()
{
    // This is taken before release, so a borrowed or cell-less table answers false.
    const bool hadOwnCells = !cells_.empty();
    // Swapping with an empty vector also releases the capacity, which clear() would keep.
    std::vector<double>().swap(cells_);
    borrowed_ = nullptr;
    std::vector<double>().swap(columnSide);
    std::vector<std::array<double, 3>>().swap(rowSide);
    columns_ = 0;
    rows_ = 0;
    return hadOwnCells;
}

bool S2d_fmap::Borrow(double* cells, int columns, int rows)
{
    // The table is freed first, so a refused borrow leaves it empty rather than as it was.
    Free();
    if (cells == nullptr || columns < 1 || rows < 1 ||
        static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows) > kMaxCells) {
        return false;
    }
    borrowed_ = cells;
    columns_ = columns;
    rows_ = rows;
    return true;
}

void S2d_fmap::Assign(const S2d_fmap& other)
{
    if (&other == this) {
        return;
    }
    columns_ = other.columns_;
    rows_ = other.rows_;
    columnAxis = other.columnAxis;
    rowAxis = other.rowAxis;
    columnSide = other.columnSide;
    rowSide = other.rowSide;
    mode = other.mode;
    firstFlag = other.firstFlag;
    secondFlag = other.secondFlag;
    borrowed_ = nullptr;
    if (other.HasCells()) {
        const double* cells = other.Data();
        // Cells are read through other.Data(), so a borrowed source ends up copied into this
        // table's own storage.
        cells_.assign(cells, cells + static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_));
    } else {
        cells_.clear();
    }
}

bool S2d_fmap::Resize(int columns, int rows)
{
    if (columns < 0 || rows < 0) {
        return false;
    }
    OwnCells();
    std::vector<double> fresh;
    if (columns > 0 && rows > 0 && !MakeCells(columns, rows, fresh)) {
        return false;
    }
    if (!cells_.empty()) {
        // The counts are still the old ones here, so Index(r, 0) finds old rows. Going from 3 x 2
        // to 2 x 4 keeps 2 rows of 2 columns, and old row 1 moves from offset 3 to new offset 2.
        const int keepRows = std::min(rows, rows_);
        const int keepColumns = std::min(columns, columns_);
        for (int r = 0; r < keepRows; ++r) {
            std::copy_n(cells_.begin() + static_cast<std::ptrdiff_t>(Index(r, 0)), keepColumns,
                        fresh.begin() + static_cast<std::ptrdiff_t>(r) * columns);
        }
    }
    cells_.swap(fresh);
    columns_ = columns;
    rows_ = rows;
    return true;
}

void S2d_fmap::InsertRow(int row)
{
    if (row < 0 || row > rows_) {
        return;
    }
    // A one-row zero table of the same width lets InsertRowsFrom do the work. On a table without
    // columns only the row count grows.
    S2d_fmap blank(columns_, 1);
    InsertRowsFrom(blank, row);
}

void S2d_fmap::RemoveColumn(int column)
{
    if (columns_ <= 1 || column < 0 || column >= columns_) {
        return;
    }
    OwnCells();
    std::vector<double> fresh;
    fresh.reserve(static_cast<std::size_t>(columns_ - 1) * static_cast<std::size_t>(rows_));
    for (int r = 0; r < rows_; ++r) {
        // Copies every cell except those of the removed column; for example, 2 x 3 without column
        // 1 keeps cells 0, 2, 3 and 5.
        for (int c = 0; c < columns_; ++c) {
            if (c != column) {
                fresh.push_back(Cell(r, c));
            }
        }
    }
    cells_.swap(fresh);
    --columns_;
}

void S2d_fmap::InsertRowsFrom(const S2d_fmap& other, int start)
{
    if (start < 0 || start > rows_ || other.rows_ <= 0 || &other == this) {
        return;
    }
    OwnCells();
    const int rows = rows_ + other.rows_;
    std::vector<double> fresh;
    if (columns_ > 0 && !MakeCells(columns_, rows, fresh)) {
        return;
    }
    // Cells of other past this width are skipped, and narrower rows leave the zeros from
    // MakeCells.
    const int copyColumns = std::min(columns_, other.columns_);
    for (int r = 0; r < rows && columns_ > 0; ++r) {
        double* target = fresh.data() + static_cast<std::size_t>(r) * static_cast<std::size_t>(columns_);
        // With 3 rows and 2 inserted at start 1, new rows 0 to 4 come from old 0, other 0, other
        // 1, old 1 and old 2.
        if (r < start) {
            std::copy_n(Row(r).data(), columns_, target);
        } else if (r < start + other.rows_) {
            if (copyColumns > 0) {
                std::copy_n(other.Row(r - start).data(), copyColumns, target);
            }
        } else {
            std::copy_n(Row(r - other.rows_).data(), columns_, target);
        }
    }
    cells_.swap(fresh);
    rows_ = rows;
}

bool S2d_fmap::RemoveFlaggedRows(const SelectNumberList& selection)
{
    OwnCells();
    if (cells_.empty()) {
        return false;
    }
    std::vector<double> kept;
    kept.reserve(cells_.size());
    int keptRows = 0;
    for (int r = 0; r < rows_; ++r) {
        if (!selection.IsSelected(r)) {
            const auto row = Row(r);
            kept.insert(kept.end(), row.begin(), row.end());
            ++keptRows;
        }
    }
    // When no row is selected, kept is discarded and the table is left as it was.
    if (keptRows == rows_) {
        return false;
    }
    cells_.swap(kept);
    rows_ = keptRows;
    return true;
}

std::unique_ptr<S2d_fmap> S2d_fmap::ExtractFlaggedRows(const SelectNumberList& selection) const
{
    int flagged = 0;
    for (int r = 0; r < rows_; ++r) {
        flagged += selection.IsSelected(r) ? 1 : 0;
    }
    if (flagged == 0) {
        return nullptr;
    }
    auto result = std::make_unique<S2d_fmap>(columns_, flagged);
    int target = 0;
    // If the result could not be allocated, the loop is skipped and a table with counts 0 is
    // returned.
    for (int r = 0; r < rows_ && result->HasCells(); ++r) {
        if (selection.IsSelected(r)) {
            std::copy_n(Row(r).data(), columns_, result->Row(target).data());
            ++target;
        }
    }
    return result;
}

bool S2d_fmap::DropLeading145()
{
    if (rows_ != 1 || columns_ <= kLeadingSamples || !HasCells()) {
        return false;
    }
    // The erase needs the table's own vector, so borrowed cells are copied first.
    OwnCells();
    cells_.erase(cells_.begin(), cells_.begin() + kLeadingSamples);
    columns_ -= kLeadingSamples;
    // The axis follows the samples, so start 0 with step 2 becomes start 290.
    columnAxis.start += kLeadingSamples * columnAxis.step;
    return true;
}

bool S2d_fmap::CopyToClipboard() const
{
    if (rows_ <= 0 || columns_ <= 0 || !HasCells()) {
        return false;
    }
    return SetClipboardText(TableToText(*this));
}

}  // namespace Brisol
