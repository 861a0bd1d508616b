/*
 * Shows the item selection dialog modally over the parent on a logic built from the request, and
 * fills the answer only when the user presses OK.
 */
#include "app/window/qt/QtItemSelect.h"

#include "dialogs/item/ItemSelectDlgLogic.h"
#include "dialogs/item/qt/ItemSelectDlg.h"

namespace Brisol {

bool QtItemSelect::RunItemSelect(const ItemSelectRequest& request, ItemSelectAnswer& answer)
{
    ItemSelectDlgLogic logic(request);
    ItemSelectDlg dialog(logic, parent_);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    answer = logic.Answer();
    return true;
}

}  // namespace Brisol
