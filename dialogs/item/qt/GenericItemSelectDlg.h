#pragma once
// "Item Select": the list of items that may be chosen, the chosen item's number, "Rest Item", OK
// and Cancel, over GenericItemSelectDlgLogic. Selecting a row takes it at once.
#include "controls/qt/BGColorFixDlg.h"
#include "dialogs/item/GenericItemSelectDlgLogic.h"

namespace Brisol {

class GenericItemSelectDlg : public BGColorFixDlg {
    Q_OBJECT
public:
    explicit GenericItemSelectDlg(GenericItemSelectDlgLogic& logic, QWidget* parent = nullptr);

private:
    GenericItemSelectDlgLogic& logic_;
};

}  // namespace Brisol
