#pragma once
// The program's general table of doubles: a spectrum is one row of samples on a wavelength axis,
// point lists and clipboard tables are many rows of a few columns.
#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/S2dAxis.h"

namespace Brisol {

class SelectNumberList;

class S2d_fmap {
public:
    // The most cells a table holds; a larger size is refused like exhausted memory.
    static constexpr std::size_t kMaxCells = std::size_t{1} << 27;

    S2d_fmap() = default;
    // One row of `columns` zero samples.
    explicit S2d_fmap(int columns) : S2d_fmap(columns, 1) {}
    // A zero-filled table; a negative size gives an empty table.
    S2d_fmap(int columns, int rows);
    // Copies follow Assign.
    S2d_fmap(const S2d_fmap& other) { Assign(other); }
    S2d_fmap& operator=(const S2d_fmap& other)
    {
        Assign(other);
        return *this;
    }

    int Columns() const { return columns_; }
    int Rows() const { return rows_; }
    bool HasCells() const { return Data() != nullptr; }
    // The size of the storage held: the counts while the table has cells, 0 otherwise.
    int AllocatedColumns() const { return HasCells() ? columns_ : 0; }
    int AllocatedRows() const { return HasCells() ? rows_ : 0; }

    // Cell (row, column); both must lie inside the table.
    double& Cell(int row, int column) { return Data()[Index(row, column)]; }
    double Cell(int row, int column) const { return Data()[Index(row, column)]; }
    // A row's cells; empty for a row outside the table.
    std::span<double> Row(int row);
    std::span<const double> Row(int row) const;
    // The samples of a one-row table (row 0).
    std::span<const double> Samples() const { return Row(0); }

    // One row of `columns`, or that size. A negative size frees the table (false). Cells of exactly
    // the requested size stay as they are; otherwise new zero-filled cells replace them. A size with
    // a zero count keeps the counts and holds no cells (true). Exhausted memory, or more than
    // kMaxCells cells: no cells, counts 0, false.
    bool Allocate(int columns) { return Allocate(columns, 1); }
    bool Allocate(int columns, int rows);
    // Frees the side arrays and the cells (a borrowed table only forgets its storage); counts
    // become 0. True when owned cells were freed.
    bool Free();
    // Points the table at `columns` x `rows` cells, row-major, that belong to the caller and must
    // outlive the use; the table writes cells in place and never frees them. Operations that change
    // the size first copy the cells into storage of the table's own. A negative or zero count or no
    // storage frees the table (false).
    bool Borrow(double* cells, int columns, int rows);
    // True while the cells belong to someone else.
    bool IsBorrowed() const { return borrowed_ != nullptr; }
    // Deep copy of the counts, both axes, the mode value, the flags, the side arrays and the
    // cells, into cells of the table's own; the names are not copied.
    void Assign(const S2d_fmap& other);
    // New size keeping every value that still fits, new cells 0; false for a negative size.
    bool Resize(int columns, int rows);
    // One more zero row before `row` (row == Rows() appends); nothing for a row outside 0..Rows().
    void InsertRow(int row);
    // Removes a column; a table with one column or none is left unchanged.
    void RemoveColumn(int column);
    // Inserts all rows of `other` before row `start` (0 to Rows()); its cells beyond this table's
    // width are dropped and missing ones are 0. Nothing for a start outside that range or an other
    // table without rows.
    void InsertRowsFrom(const S2d_fmap& other, int start);
    // Removes every row whose flag is selected, keeping the order of the others; true when a row
    // was removed.
    bool RemoveFlaggedRows(const SelectNumberList& selection);
    // The selected rows, in order and of the same width; null when none is selected.
    std::unique_ptr<S2d_fmap> ExtractFlaggedRows(const SelectNumberList& selection) const;
    // On a one-row table of more than 145 columns, removes the first 145 samples and moves the
    // column axis start on by 145 steps; false (unchanged) otherwise.
    bool DropLeading145();
    // Puts the table on the clipboard as text (see TableToText); false when the table has no row
    // or no column or the clipboard refuses it.
    bool CopyToClipboard() const;

    S2dAxis columnAxis;
    S2dAxis rowAxis;
    std::string name;
    std::string secondName;
    // Side arrays for the table's users, absent (empty) by default: one value per column and one
    // record of three values per row. The table owns, copies and frees them; its row and column
    // operations leave them as they are.
    std::vector<double> columnSide;
    std::vector<std::array<double, 3>> rowSide;
    // A mode value and two flags that the table's users may set; the table only copies them.
    int mode = 1;
    bool firstFlag = true;
    bool secondFlag = true;

private:
    double* Data() { return borrowed_ != nullptr ? borrowed_ : (cells_.empty() ? nullptr : cells_.data()); }
    const double* Data() const
    {
        return borrowed_ != nullptr ? borrowed_ : (cells_.empty() ? nullptr : cells_.data());
    }
    // A borrowed table takes a copy of its cells, so that they may be replaced.
    void OwnCells();
    std::size_t Index(int row, int column) const
    {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(column);
    }

    int columns_ = 0;
    int rows_ = 0;
    std::vector<double> cells_;  // row-major; empty while the table has no cells of its own
    double* borrowed_ = nullptr;  // the caller's cells while the table is borrowed
};

}  // namespace Brisol
