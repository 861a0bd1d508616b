#include "dialogs/item/ItemListCtrlLogic.h"

#include <cstddef>
#include <vector>

#include "model/ItemListTable.h"

namespace Brisol {

namespace {

// The cells that label the ratio cell to their right.
constexpr std::string_view kAreaRatioLabel = "area/B=";
constexpr std::string_view kTargetRatioLabel = "tgt/B =";
// Ratio cells stand from this column on.
constexpr int kFirstRatioColumn = 4;

constexpr ItemListCellColors kAreaRatio{0xFFFFFF, 0x000000};
constexpr ItemListCellColors kTargetRatio{0xFF0000, 0xFFFFFF};
// By row state, current then not current.
constexpr ItemListCellColors kMarked[2] = {{0xC8C8FF, 0xF09696}, {0x0040A8, 0xD2D2D2}};
constexpr ItemListCellColors kNormal[2] = {{0xFFFFFF, 0xFF9933}, {0x000000, 0xFFFFFF}};
constexpr ItemListCellColors kDimmed[2] = {{0xFFFFFF, 0xF09696}, {0x5E5E5E, 0xD2D2D2}};

// The byte offsets at which the UTF-8 text's characters end.
std::vector<std::size_t> CharacterEnds(const std::string& text)
{
    std::vector<std::size_t> ends;
    for (std::size_t i = 1; i <= text.size(); ++i) {
        if (i == text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            ends.push_back(i);
        }
    }
    return ends;
}

}  // namespace

std::optional<int> ItemListCtrlLogic::OnSelect(int selected)
{
    if (selected == currentRow_) {
        return std::nullopt;
    }
    const int former = currentRow_;
    currentRow_ = selected;
    if (former < 0) {
        return std::nullopt;
    }
    return former;
}

int ItemListCtrlLogic::CheckImageLeft(int columnWidth, int imageWidth) { return (columnWidth - imageWidth) / 3; }

ItemListCellColors ItemListCtrlLogic::CellColors(const ItemListRow& row, int rowIndex, int column) const
{
    if (column >= kFirstRatioColumn && column < kItemListColumnCount) {
        const std::string& left = row.cells[static_cast<std::size_t>(column - 1)];
        if (left == kAreaRatioLabel) {
            return kAreaRatio;
        }
        if (left == kTargetRatioLabel) {
            return kTargetRatio;
        }
    }
    const std::size_t current = rowIndex == currentRow_ ? 0 : 1;
    if (row.cells[1].starts_with('!')) {
        return kMarked[current];
    }
    const bool normal = row.checked != invertedCheck;
    return normal ? kNormal[current] : kDimmed[current];
}

FittedCellText ItemListCtrlLogic::FitText(const std::string& text, int cellWidth, const TextMeasure& measure)
{
    const long long room = 2LL * cellWidth - kFitMargin;
    const auto fits = [&](std::string_view part) { return measure(part) <= room; };
    if (fits(text)) {
        return {text, false};
    }
    // The widths grow with the length, so the longest beginning that fits is found by halving.
    const std::vector<std::size_t> ends = CharacterEnds(text);
    if (ends.empty()) {
        return {text, false};
    }
    std::size_t low = 0;  // a beginning of one character is kept even when it does not fit
    std::size_t high = ends.size() - 1;
    while (low < high) {
        const std::size_t middle = (low + high + 1) / 2;
        if (fits(std::string_view(text).substr(0, ends[middle]))) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return {text.substr(0, ends[low]), true};
}

std::optional<ItemListCheckClick> ItemListCtrlLogic::OnClick(int row, int column, bool checked)
{
    if (row < 0 || column != 0) {
        return std::nullopt;
    }
    return ItemListCheckClick{row, !checked};
}

}  // namespace Brisol
