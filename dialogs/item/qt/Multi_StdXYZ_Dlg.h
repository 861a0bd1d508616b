#pragma once
// The reference-XYZ dialog: the mode radios, Xn, Yn and Zn with Copy and Paste, and the standard
// illuminants with "Set" and the scale radios, over Multi_StdXYZ_DlgLogic.
#include <array>

#include "controls/qt/BGColorFixDlg.h"
#include "dialogs/item/Multi_StdXYZ_DlgLogic.h"

namespace Brisol {

class FloatEditBox;

class Multi_StdXYZ_Dlg : public BGColorFixDlg {
    Q_OBJECT
public:
    explicit Multi_StdXYZ_Dlg(Multi_StdXYZ_DlgLogic& logic, QWidget* parent = nullptr);

private:
    void ShowValues();
    void Refresh();

    Multi_StdXYZ_DlgLogic& logic_;
    std::array<FloatEditBox*, 3> values_{};
};

}  // namespace Brisol
