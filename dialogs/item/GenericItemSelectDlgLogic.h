#pragma once
// What the item-selection dialog decides: one RGBW, Multipoint or Data Transformation item of the
// diagram (never the opener's own), taken from the list as soon as a row is selected, and "Rest
// Item" to choose none. OK answers the id of the item last taken, or the id it was opened with
// when no row was taken; -1 after "Rest Item" or for an id that no item carries.
#include <string>
#include <vector>

#include "dialogs/NestedDialogPort.h"
#include "model/ItemSelectTable.h"

namespace Brisol {

class GenericItemSelectDlgLogic {
public:
    static constexpr int kList = 1022;
    static constexpr int kRest = 1102;
    static constexpr int kLabel = 1545;

    explicit GenericItemSelectDlgLogic(const GenericItemSelectRequest& request);

    static std::string Caption() { return "Item Select"; }
    std::vector<ListColumn> Columns() const;
    const std::vector<ItemSelectRow>& Rows() const { return rows_; }
    // The chosen item's number; empty for none.
    std::string LabelText() const;
    // The row of the chosen item; -1 when it is not listed.
    int ChosenRow() const;

    // The list's selection moved to `row` (-1: none).
    void OnRowSelected(int row);
    void OnRest();
    GenericItemSelectAnswer Answer() const;

private:
    GenericItemSelectRequest request_;
    std::vector<ItemSelectRow> rows_;
    int chosenId_;
    bool reset_;
};

}  // namespace Brisol
