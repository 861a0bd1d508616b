#include "model/RgbwPasteTable.h"

#include "core/PasteReading.h"
#include "core/commDataContainerList.h"

namespace Brisol {

void RgbwPasteTable::Clear()
{
    rows_.clear();
    valueSlot_ = 0;
    leftOut_ = 0;
    wordLines_.clear();
}

double RgbwPasteTable::ValueOf(const commDataContainerList& line, int cell)
{
    const commDataContainer& value = line[cell];
    if (value.kind == commDataContainer::kText) {
        NoteLine(wordLines_, line.Line());
    }
    return value.kind == commDataContainer::kNumber ? value.value : 0.0;
}

bool RgbwPasteTable::StoreRow(const commDataContainerList& line, bool nameColumn)
{
    if (line.Count() == 0 || line[0].kind == commDataContainer::kEmpty) {
        return false;
    }
    if (RowCount() >= kMaxRows) {
        ++leftOut_;
        return true;
    }
    Row row;
    int first = 0;
    if (nameColumn && line[0].kind == commDataContainer::kText) {
        row.name = line[0].text;
        first = 1;
    }
    for (int k = 0; k < kValuesPerRow && first + k < line.Count(); ++k) {
        row.values[static_cast<std::size_t>(k)] = ValueOf(line, first + k);
    }
    rows_.push_back(std::move(row));
    return true;
}

bool RgbwPasteTable::StoreColumn(const commDataContainerList& line)
{
    if (rows_.empty()) {
        if (line.Count() == 0) {
            return true;
        }
        const bool names = line[0].kind == commDataContainer::kText;
        const int wanted = names ? commDataContainer::kText : commDataContainer::kNumber;
        for (int c = 0; c < line.Count() && line[c].kind == wanted; ++c) {
            if (c >= kMaxRows) {
                ++leftOut_;
                continue;
            }
            Row& row = rows_.emplace_back();
            if (names) {
                row.name = line[c].text;
            } else {
                row.values[0] = line[c].value;
            }
        }
        valueSlot_ = names || rows_.empty() ? 0 : 1;
        return true;
    }
    if (valueSlot_ < kValuesPerRow) {
        for (int c = 0; c < RowCount(); ++c) {
            rows_[static_cast<std::size_t>(c)].values[static_cast<std::size_t>(valueSlot_)] =
                c < line.Count() ? ValueOf(line, c) : 0.0;
        }
        ++valueSlot_;
    }
    return true;
}

RgbwPasteTable& TheRgbwPasteTable()
{
    static RgbwPasteTable table;
    return table;
}

void ClearRgbwPasteTable()
{
    TheRgbwPasteTable().Clear();
}

bool StoreRgbwPasteRow(const commDataContainerList& line, bool nameColumn)
{
    return TheRgbwPasteTable().StoreRow(line, nameColumn);
}

bool StoreRgbwPasteColumn(const commDataContainerList& line)
{
    return TheRgbwPasteTable().StoreColumn(line);
}

}  // namespace Brisol
