#pragma once
// The colour-matching functions of a standard observer as read-only views of the compiled tables.
#include "data/CmfTables.h"

namespace Brisol {

// One colour-matching function (x̄, ȳ or z̄): sample i lies at Start() + i * Step() nanometres.
// It refers to the compiled table without owning it; a default table is empty.
class ColorMatchingTable {
public:
    using Component = double data::CmfRow::*;

    ColorMatchingTable() = default;
    ColorMatchingTable(const data::CmfRow* rows, int count, Component component)
        : rows_(rows), count_(count), component_(component)
    {
    }

    int Count() const { return count_; }
    double Start() const { return static_cast<double>(data::kCmfFirstWavelength); }
    double Step() const { return 1.0; }
    // Sample i, 0 <= i < Count().
    double operator[](int i) const { return rows_[i].*component_; }

private:
    const data::CmfRow* rows_ = nullptr;
    int count_ = 0;
    Component component_ = &data::CmfRow::x;
};

// The three functions of one observer.
struct ColorMatchingSet {
    ColorMatchingTable x;
    ColorMatchingTable y;
    ColorMatchingTable z;
};

// The CIE 1964 10-degree functions for observer 10, the CIE 1931 2-degree ones for any other value.
inline ColorMatchingSet ObserverColorMatching(int observer)
{
    const data::CmfRow* rows = observer == 10 ? data::kCie1964Cmf10deg : data::kCie1931Cmf2deg;
    return {ColorMatchingTable(rows, data::kCmfRowCount, &data::CmfRow::x),
            ColorMatchingTable(rows, data::kCmfRowCount, &data::CmfRow::y),
            ColorMatchingTable(rows, data::kCmfRowCount, &data::CmfRow::z)};
}

}  // namespace Brisol
