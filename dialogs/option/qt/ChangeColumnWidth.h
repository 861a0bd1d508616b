#pragma once
// The summary table's column-width dialog: one whole-number box (control 1547) under its prompt,
// OK and Cancel; a width typed just before OK is taken.
#include "controls/qt/BGColorFixDlg.h"
#include "dialogs/option/ChangeColumnWidthLogic.h"

namespace Brisol {

class ChangeColumnWidth : public BGColorFixDlg {
    Q_OBJECT
public:
    explicit ChangeColumnWidth(ChangeColumnWidthLogic& logic, QWidget* parent = nullptr);
};

}  // namespace Brisol
