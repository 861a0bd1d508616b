#pragma once
// The item selection dialog: the diagram's items in the item list and its user graph areas in a
// second list, each with check boxes and Select All / Select Non, and the auto-import check of the
// import, over ItemSelectDlgLogic.
#include "controls/qt/BGColorFixDlg.h"
#include "dialogs/item/ItemSelectDlgLogic.h"

class QStandardItemModel;

namespace Brisol {

class ItemListCtrl;

class ItemSelectDlg : public BGColorFixDlg {
    Q_OBJECT
public:
    explicit ItemSelectDlg(ItemSelectDlgLogic& logic, QWidget* parent = nullptr);

private:
    QWidget* MakeItemGroup();
    QWidget* MakeAreaGroup();
    // Shows the logic's area checks; the list's change notices are ignored meanwhile.
    void ShowAreaChecks();

    ItemSelectDlgLogic& logic_;
    ItemListCtrl* items_ = nullptr;
    QStandardItemModel* areas_ = nullptr;
    bool fillingAreas_ = false;
};

}  // namespace Brisol
