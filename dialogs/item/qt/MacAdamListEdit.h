#pragma once
// "Position and size to generate MacAdam ellipses": the table of positions with its menu, double
// spacing, Copy, Paste and Auto Fill, over MacAdamListEditLogic. Enter and Esc belong to the table's
// cell editor: outside it they do not end the dialog.
#include "controls/qt/BGColorFixDlg.h"
#include "dialogs/item/MacAdamListEditLogic.h"

namespace Brisol {

class TableDataEditCtrl;

class MacAdamListEdit : public BGColorFixDlg {
    Q_OBJECT
public:
    explicit MacAdamListEdit(MacAdamListEditLogic& logic, QWidget* parent = nullptr);

    TableDataEditCtrl& Table() { return *table_; }
    void accept() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ShowTable();

    MacAdamListEditLogic& logic_;
    TableDataEditCtrl* table_;
};

}  // namespace Brisol
