#pragma once
// The locus list page: the list as an editable table with its context menu, the apply and double
// space checks, the Paste and Copy buttons and the note, over ListDataEditDlgLogic.
#include "controls/qt/CResizeSheet.h"
#include "dialogs/item/ListDataEditDlgLogic.h"

class QCheckBox;
class QPushButton;

namespace Brisol {

class TableDataEditCtrl;

class ListDataEditDlg : public CResizePage {
    Q_OBJECT
public:
    explicit ListDataEditDlg(ListDataEditDlgLogic& logic, QWidget* parent = nullptr);

    TableDataEditCtrl* List() const { return list_; }

protected:
    void InitPage() override;
    void OkStep() override;

private:
    // Shows the logic's table, one or two lines a row.
    void ShowTable();
    // Ends an open cell edit and hands the list's table to the logic.
    void TakeList();
    void Enable();

    ListDataEditDlgLogic& logic_;
    TableDataEditCtrl* list_ = nullptr;
    QCheckBox* doubleSpace_ = nullptr;
    QPushButton* paste_ = nullptr;
    QPushButton* copy_ = nullptr;
};

}  // namespace Brisol
