#pragma once
// The default-luminance dialog: its explanation and the radios " 1" and "100", over
// ChromaticityCalcDlgLogic.
#include "controls/qt/BGColorFixDlg.h"
#include "dialogs/item/ChromaticityCalcDlgLogic.h"

namespace Brisol {

class ChromaticityCalcDlg : public BGColorFixDlg {
    Q_OBJECT
public:
    explicit ChromaticityCalcDlg(ChromaticityCalcDlgLogic& logic, QWidget* parent = nullptr);

private:
    ChromaticityCalcDlgLogic& logic_;
};

}  // namespace Brisol
