#pragma once
// An image-like map of small cells (bytes, colour triples): `Width()` columns along x by `Height()`
// rows along y, each axis with its own record, cell (column, row) in row `row`. The renderer keeps
// its visible-area mask and its byte tables in such maps.
#include <algorithm>
#include <cstddef>
#include <new>
#include <span>
#include <stdexcept>
#include <vector>

#include "core/S2dAxis.h"

namespace Brisol {

template <typename T>
class GenericSimple2DMap {
public:
    // The most cells a map holds; a larger size is refused like exhausted memory.
    static constexpr std::size_t kMaxCells = std::size_t{1} << 28;
    // The width of a map constructed from a row count alone.
    static constexpr int kDefaultWidth = 256;

    GenericSimple2DMap() = default;
    // `rows` rows of kDefaultWidth cells.
    explicit GenericSimple2DMap(int rows) : GenericSimple2DMap(kDefaultWidth, rows) {}
    // `width` x `height` cells, value-initialised (zero); a size below 1 gives an empty map.
    GenericSimple2DMap(int width, int height) { Allocate(width, height); }
    GenericSimple2DMap(const GenericSimple2DMap&) = default;
    GenericSimple2DMap(GenericSimple2DMap&&) noexcept = default;
    GenericSimple2DMap& operator=(const GenericSimple2DMap&) = default;
    GenericSimple2DMap& operator=(GenericSimple2DMap&&) noexcept = default;
    virtual ~GenericSimple2DMap() = default;

    // New rows of `width` x `height` zero cells in place of the old ones; the axes stay. A size below
    // 1, more than kMaxCells cells or exhausted memory leave the map empty and answer false.
    bool Allocate(int width, int height)
    {
        FreeRows();
        if (width < 1 || height < 1) {
            return false;
        }
        const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
        if (count > kMaxCells) {
            return false;
        }
        try {
            cells_.assign(count, T{});
        } catch (const std::bad_alloc&) {
            return false;
        } catch (const std::length_error&) {
            return false;
        }
        width_ = width;
        height_ = height;
        return true;
    }

    // Frees every row; width and height become 0. False when nothing was allocated.
    bool FreeRows()
    {
        const bool had = !cells_.empty();
        std::vector<T>().swap(cells_);
        width_ = 0;
        height_ = 0;
        return had;
    }

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool HasRows() const { return !cells_.empty(); }

    // Row `row`, Width() cells; empty for a row outside the map.
    std::span<T> Row(int row)
    {
        if (row < 0 || row >= height_) {
            return {};
        }
        return {cells_.data() + Offset(0, row), static_cast<std::size_t>(width_)};
    }
    std::span<const T> Row(int row) const
    {
        if (row < 0 || row >= height_) {
            return {};
        }
        return {cells_.data() + Offset(0, row), static_cast<std::size_t>(width_)};
    }
    // Row 0.
    std::span<T> FirstRow() { return Row(0); }
    std::span<const T> FirstRow() const { return Row(0); }

    // Cell (column, row); both must lie inside the map.
    T& At(int column, int row) { return cells_[Offset(column, row)]; }
    const T& At(int column, int row) const { return cells_[Offset(column, row)]; }
    // Cell (column, row), or `outside` for a position outside the map.
    T CellOr(int column, int row, T outside) const
    {
        if (column < 0 || row < 0 || column >= width_ || row >= height_) {
            return outside;
        }
        return cells_[Offset(column, row)];
    }
    // Every cell set to `value`.
    void Fill(const T& value) { std::fill(cells_.begin(), cells_.end(), value); }

    S2dAxis xAxis;
    S2dAxis yAxis;

private:
    std::size_t Offset(int column, int row) const
    {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(column);
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<T> cells_;  // row-major; empty while the map has no rows
};

}  // namespace Brisol
