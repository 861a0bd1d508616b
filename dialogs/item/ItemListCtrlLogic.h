#pragma once
// What the item list decides when it draws: which row is current (the selected one, drawn in the
// list's own colours), the fill behind a row, where the check image sits, each cell's text and
// background colour, how a long text is fitted to its cell, and what a click in the check column
// does. Colours are 0x00BBGGRR.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Brisol {

struct ItemListRow;

struct ItemListCellColors {
    std::uint32_t text = 0x000000;
    std::uint32_t background = 0xFFFFFF;
    bool operator==(const ItemListCellColors&) const = default;
};

struct FittedCellText {
    std::string text;
    bool cut = false;  // shortened: drawn left-aligned
};

struct ItemListCheckClick {
    int row = -1;
    bool checked = false;  // the check box's new state
};

class ItemListCtrlLogic {
public:
    // The width of a text in the cell's font, in pixels.
    using TextMeasure = std::function<int(std::string_view text)>;

    static constexpr std::uint32_t kHighlightFill = 0xFF9933;
    static constexpr std::uint32_t kWhite = 0xFFFFFF;
    // Room kept beside a fitted text: it is used whole while its width + this is at most twice the
    // cell's width.
    static constexpr int kFitMargin = 36;
    // The text starts this far from the cell's left edge.
    static constexpr int kTextIndent = 2;

    // A selection turns `selected` into the current row (-1: none). The answer is the former current
    // row when it changed and must be drawn again, else nothing.
    std::optional<int> OnSelect(int selected);
    int CurrentRow() const { return currentRow_; }

    // Which check state draws a row normal: clear while this is on, set while it is off.
    bool invertedCheck = true;

    // The fill behind a row: highlighted (the focus row) or white.
    static std::uint32_t RowFill(bool highlighted) { return highlighted ? kHighlightFill : kWhite; }
    // The check image's left edge in a check column `columnWidth` wide: a third into the free space.
    static int CheckImageLeft(int columnWidth, int imageWidth);

    // The colours of cell `column` of `row` (at position `rowIndex`).
    ItemListCellColors CellColors(const ItemListRow& row, int rowIndex, int column) const;

    // `text` as drawn in a cell `cellWidth` wide: unchanged while its width + 36 fits twice the cell,
    // else its longest such beginning (at least one character). The drawing adds an ellipsis where
    // the result still overflows the cell.
    static FittedCellText FitText(const std::string& text, int cellWidth, const TextMeasure& measure);

    // A click on `row` in `column`: in the check column it toggles the check (`checked` is its state
    // before) and reports the row and the new state; elsewhere nothing.
    static std::optional<ItemListCheckClick> OnClick(int row, int column, bool checked);

private:
    int currentRow_ = -1;
};

}  // namespace Brisol
