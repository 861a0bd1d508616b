#pragma once
// The last page of both locus sheets: the locus's two-value list (the numbered wavelengths, or the
// isotemperature lines' temperatures, each with its sub-division value) as a three-column table
// (row number, value, sub-division), whether the item uses the list, and the table's double
// spacing. The whole list goes to and comes from the clipboard as pairs of numbers. OK copies the
// list and the apply flag into the item; the double spacing goes back to the view after Cancel too.
#include <string>
#include <vector>

#include "core/NonlinearGridPoint.h"
#include "core/S2d_fmap.h"
#include "dialogs/item/ItemPageLogic.h"

namespace Brisol {

class NumericLabelForm;

class ListDataEditDlgLogic final : public ItemPageLogic {
public:
    static constexpr int kList = 1022;
    static constexpr int kDoubleSpace = 1080;
    static constexpr int kApply = 1081;
    static constexpr int kCellEditor = 1087;
    static constexpr int kPaste = 1218;
    static constexpr int kCopy = 1219;
    static constexpr int kNote = 1231;
    static constexpr int kColumns = 3;

    ListDataEditDlgLogic(const NumericLabelForm& locus, ItemSheetShared& shared);

    // The list as the table shows it: row i holds (i, value, sub-division).
    const S2d_fmap& Table() const { return table_; }
    // The column titles: "No", the value's, "sub div.".
    std::vector<std::string> Headers() const;
    // Column widths in logical pixels.
    static std::vector<int> ColumnWidths() { return {40, 85, 75}; }
    const std::string& Note() const { return note_; }
    bool Apply() const { return apply_; }
    bool DoubleSpace() const { return shared_.doubleSpace; }
    // The list, its double spacing and both buttons are usable while the item uses the list.
    bool ListEnabled() const { return apply_; }
    // The menu entries' fixed texts, Edit to Select All Data.
    static std::vector<std::string> MenuTexts();

    void OnApply(bool on) { apply_ = on; }
    void OnDoubleSpace(bool on) { shared_.doubleSpace = on; }
    // A table edited in the list: taken unless it holds more rows than a list can, which is said
    // and refused (false).
    bool TakeTable(const S2d_fmap& table);
    // Button Paste: the clipboard's numbers in pairs replace the list, after a question when the
    // list holds two rows or more; one message says what the reading left out (a word that
    // stopped it, a last row without its step, lines of one number). False when nothing changed.
    bool OnPaste();
    // Button Copy: every row as "value TAB sub-division LF".
    std::string CopyText() const;
    bool OnCopy() const;

    // The list as the table holds it.
    NonlinearGridPoint List() const;

    void WriteBack(ColorPlotData& item, ItemSheetShared& shared) const override;

private:
    void ListToTable(const NonlinearGridPoint& list);

    ItemSheetShared& shared_;
    bool blackbody_ = false;
    bool apply_ = true;
    std::string note_;
    S2d_fmap table_{kColumns, 0};
};

}  // namespace Brisol
