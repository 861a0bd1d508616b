#pragma once
// The item option page: the summary-column check boxes, the "white" button and the paste button,
// made at run time where ItemOptionDlgLogic places them.
#include "controls/qt/CResizeSheet.h"
#include "dialogs/item/ItemOptionDlgLogic.h"

namespace Brisol {

class ItemOptionDlg : public CResizePage {
    Q_OBJECT
public:
    explicit ItemOptionDlg(ItemOptionDlgLogic& logic, QWidget* parent = nullptr);

protected:
    void InitPage() override;
    void OkStep() override { logic_.OkStep(); }

private:
    ItemOptionDlgLogic& logic_;
};

}  // namespace Brisol
